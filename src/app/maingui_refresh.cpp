// Main window: the parameter pages read back from the memory mirror.
#include "maingui.h"

void MainGUI::m_loadParamTimerTo()
{
}

void MainGUI::refreshParameterPages()
{
}

void MainGUI::refreshCorrectionTables()
{
}

void MainGUI::refreshMaps()
{
}

void MainGUI::refreshObdSettings()
{
}

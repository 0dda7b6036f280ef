// Main window: the OBD page.
#include "maingui.h"

void MainGUI::obdclearActionTimerTo()
{
}

void MainGUI::m_OBDUpdateTimerTo()
{
}

void MainGUI::refreshObdSettings()
{
}

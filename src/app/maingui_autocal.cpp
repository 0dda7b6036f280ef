// Main window: the auto-calibration page.
#include "maingui.h"

void MainGUI::m_autoupdateProgressTimerTo()
{
}

void MainGUI::m_autoupdateProcTimerTo()
{
}

void MainGUI::m_autoupdateVarTimerTo()
{
}

void MainGUI::m_runupdateProgressTimerTo()
{
}

// Main window: the gas-system fault page.
#include "maingui.h"

void MainGUI::clearActionTimerTo()
{
}

void MainGUI::updateMainTabIndex5TimerTo()
{
}

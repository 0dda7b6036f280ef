// Main window: what the window does as the link's run state changes.
#include "maingui.h"

void MainGUI::updateECUstate()
{
}

void MainGUI::bootloadRunStateChangedFun()
{
}

void MainGUI::ConnectInfoTimerTo()
{
}

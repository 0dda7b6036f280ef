// Main window: the parameter pages' edit slots and their value timers.
#include "maingui.h"

void MainGUI::m_EngPyhToothNumTimerTo()
{
}

void MainGUI::m_GasFuelTimeTimerTo()
{
}

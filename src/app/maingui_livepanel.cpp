// Main window: the live panel of engine values, lamps, gas level and injectors.
#include "maingui.h"

void MainGUI::rightGUIUpdataTimer1To()
{
}

void MainGUI::rightGUIUpdataTimerTo()
{
}

void MainGUI::m_gaspollTimerTo()
{
}

void MainGUI::m_conGasTimerTo()
{
}

void MainGUI::m_fastFlashTimerTo()
{
}

void MainGUI::gasLowTimerTo()
{
}

void MainGUI::gasFlashTimerTo()
{
}

void MainGUI::dalayTimerTo()
{
}

void MainGUI::resetLivePanel()
{
}

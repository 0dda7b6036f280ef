// Main window: the scope page.
#include "maingui.h"

void MainGUI::m_ScopeTimerTo()
{
}

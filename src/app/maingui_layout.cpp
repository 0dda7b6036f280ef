// Main window: engine, fuel and injection choices that reshape the pages.
#include "maingui.h"
#include "ui_maingui.h"

void MainGUI::RailTypeActionTimerTo()
{
}

void MainGUI::m_fuelActionTimerTo()
{
}

// Injector n can be switched when the engine has that cylinder; engine type 4
// shows every cylinder row.
void MainGUI::applyInjectorButtonRule()
{
    for (int n = 1; n <= InjectorCount; ++n)
        injectorButton(n)->setEnabled(n == 1 || n <= m_cylinderCount || m_engineType == 4);
}

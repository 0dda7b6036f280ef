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
    const QList<QToolButton *> buttons = {
        ui->m_ParacorrectDelegateBtn1, ui->m_ParacorrectDelegateBtn2, ui->m_ParacorrectDelegateBtn3,
        ui->m_ParacorrectDelegateBtn4, ui->m_ParacorrectDelegateBtn5, ui->m_ParacorrectDelegateBtn6,
        ui->m_ParacorrectDelegateBtn7, ui->m_ParacorrectDelegateBtn8,
    };
    for (int n = 1; n <= buttons.size(); ++n)
        buttons.at(n - 1)->setEnabled(n == 1 || n <= m_cylinderCount || m_engineType == 4);
}

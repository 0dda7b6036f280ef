// Main window: the five correction curves, their tables and charts.
#include "maingui.h"

void MainGUI::refreshCorrectionTables()
{
}

void MainGUI::rebasePressureCurve()
{
}

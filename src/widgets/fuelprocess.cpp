/*
 * Wraps a form whose progress bar moves only when a caller sets it.
 */
#include "fuelprocess.h"
#include "ui_fuelprocess.h"

fuelprocess::fuelprocess(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::fuelprocess)
{
    ui->setupUi(this);
}

fuelprocess::~fuelprocess()
{
    delete ui;
}

void fuelprocess::setProgress(int value)
{
    ui->progressBar->setValue(value);
}

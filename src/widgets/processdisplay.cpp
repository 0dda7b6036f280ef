#include "processdisplay.h"
#include "ui_processdisplay.h"

#include "ccpagreement.h"

#include <QDebug>
#include <QTimer>

processDisplay::processDisplay(QWidget *parent, CCPAgreement *ccp)
    : QWidget(nullptr)
    , ui(new Ui::processDisplay)
    , m_ccp(ccp)
    , m_timer(new QTimer(this))
{
    Q_UNUSED(parent)
    m_timer->setInterval(100);
    connect(m_timer, &QTimer::timeout, this, &processDisplay::UpdateStateInfTo);
    m_timer->start();
    ui->setupUi(this);
}

processDisplay::~processDisplay()
{
    delete ui;
}

void processDisplay::UpdateStateInfTo()
{
    const double progress = qMin(m_ccp->getCmdRunProgress(), 1.0);
    qDebug() << "progress" << progress;
    ui->progressBar->setValue(int(progress * 100));
    if (progress == 1.0) {
        ui->progressBar->setValue(0);
        m_timer->stop();
        close();
    }
}

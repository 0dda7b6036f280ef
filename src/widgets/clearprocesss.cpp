/*
 * Counts timer ticks into the progress bar; the timer starts with construction, not with showing,
 * and stops at the last step.
 */
#include "clearprocesss.h"
#include "ui_clearprocesss.h"

#include <QTimer>

namespace {
constexpr int LastStep = 100;
}

ClearProcesss::ClearProcesss(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ClearProcesss)
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(25);
    connect(m_timer, &QTimer::timeout, this, &ClearProcesss::ActionTimerTo);
    // Ticks come from the event loop, so none reaches ui before setupUi has run.
    m_timer->start();
    ui->setupUi(this);
}

ClearProcesss::~ClearProcesss()
{
    delete ui;
}

void ClearProcesss::ActionTimerTo()
{
    ++m_count;
    ui->progressBar->setValue(m_count);
    if (m_count == LastStep) {
        m_count = 0;
        // A hidden window has nothing left to count.
        m_timer->stop();
        close();
    }
}

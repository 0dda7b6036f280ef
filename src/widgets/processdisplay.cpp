#include "processdisplay.h"
#include "ui_processdisplay.h"

#include "ccpagreement.h"

#include <QCloseEvent>
#include <QLoggingCategory>
#include <QTimer>

namespace {
// The loading window's progress, ten lines a second while it is open. Off unless enabled
// with QT_LOGGING_RULES="gavro.loading.debug=true".
Q_LOGGING_CATEGORY(lcLoading, "gavro.loading", QtInfoMsg)

// Shown while a load's last command waits for its answer at the head of the queue.
constexpr double AwaitingLastAnswer = 0.99;
} // namespace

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
    // The window opens as its batch is queued, or just before (the upload that follows a
    // connection): the marks stand once the code that opened it is through.
    QTimer::singleShot(0, this, &processDisplay::takeBatch);
}

void processDisplay::takeBatch()
{
    if (!m_batch)
        m_batch = m_ccp->progressMarks();
}

bool processDisplay::followsRunningWork() const
{
    // A batch whose commands are all answered is over, even before the next tick closes this.
    return !m_followsNoWork && m_timer->isActive() && m_batch && !m_ccp->hasAnswered(m_batch->end);
}

void processDisplay::closeEvent(QCloseEvent *event)
{
    // The fitter's close while the batch runs: what is queued behind it still waits for it.
    if (m_timer->isActive()) {
        event->ignore();
        hide();
        return;
    }
    QWidget::closeEvent(event);
}

void processDisplay::joinLoad()
{
    takeBatch();
    m_batch->end = m_ccp->progressMarks().end;
}

processDisplay::~processDisplay()
{
    delete ui;
}

void processDisplay::followParamSetLoad()
{
    m_followsLoad = true;
    connect(m_ccp, &CCPAgreement::paramSetLoadCut, this, &processDisplay::stopAtCut, Qt::UniqueConnection);
}

void processDisplay::followNoWork()
{
    m_followsNoWork = true;
}

void processDisplay::stopAtCut()
{
    // A window already through stays as it ended.
    if (!m_timer->isActive())
        return;
    m_timer->stop();
    m_stoppedByCut = true;
}

void processDisplay::UpdateStateInfTo()
{
    takeBatch();
    // The queue's marks belong to another window's work, if any.
    double progress = m_followsNoWork ? 1.0 : qMin(m_ccp->progressThrough(*m_batch), 1.0);
    // Its own load's last answer: a load queued behind it keeps the load watch pending longer.
    if (progress == 1.0 && m_followsLoad && !m_ccp->hasAnswered(m_batch->end))
        progress = AwaitingLastAnswer;
    qCDebug(lcLoading) << "progress" << progress;
    ui->progressBar->setValue(int(progress * 100));
    if (progress == 1.0) {
        ui->progressBar->setValue(0);
        m_timer->stop();
        close();
    }
}

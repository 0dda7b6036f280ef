#include "ccptestw.h"
#include "ui_ccptestw.h"

#include "ccpagreement.h"

#include <QTimer>

namespace {
constexpr int Hexadecimal = 16;
constexpr int Decimal = 10;

// A text that is no number in range counts as 0.
qint32 numberIn(const QString &text, int base)
{
    return text.toInt(nullptr, base);
}
} // namespace

CCPTestW::CCPTestW(QWidget *parent, CCPAgreement *ccp)
    : QWidget(nullptr)
    , ui(new Ui::CCPTestW)
    , m_ccp(ccp)
    , m_timer(new QTimer(this))
{
    Q_UNUSED(parent)
    ui->setupUi(this);
    m_timer->setInterval(10);
    connect(m_timer, &QTimer::timeout, this, &CCPTestW::UpdateReadInfTo);
}

CCPTestW::~CCPTestW()
{
    delete ui;
}

void CCPTestW::on_ccpWriteBtn_clicked()
{
    const int base = ui->ccpWriteHexCon->isChecked() ? Hexadecimal : Decimal;
    const qint32 value = numberIn(ui->ccpWriteData->text(), base);
    const qint32 addr = numberIn(ui->ccpWriteAddr->text(), Hexadecimal);
    m_ccp->writeAdrValue(quint32(addr), value, qint8(ui->ccpWriteByteCnt->value()));
}

void CCPTestW::on_ccpReadBtn_clicked()
{
    const qint32 addr = numberIn(ui->ccpReadAddr->text(), Hexadecimal);
    m_readQueued = m_ccp->sendShortUploadCmd(quint32(addr), qint8(ui->ccpReadByteCnt->value()));
    m_readMark = m_ccp->lastQueuedCommand();
    m_timer->start();
}

bool CCPTestW::readRequestPending() const
{
    return m_readQueued && !m_ccp->hasAnswered(m_readMark);
}

void CCPTestW::UpdateReadInfTo()
{
    // The mirror holds the answer only once the request has been answered (or
    // given up with the link); showing it earlier would show the old content.
    if (readRequestPending())
        return;
    m_timer->stop();
    m_readQueued = false;
    const qint32 addr = numberIn(ui->ccpReadAddr->text(), Hexadecimal);
    const int value = m_ccp->getAdrValue(quint32(addr), qint8(ui->ccpReadByteCnt->value()));
    const int base = ui->ccpReadHexCon->isChecked() ? Hexadecimal : Decimal;
    ui->ccpReadData->setText(QString::number(qint64(value), base));
}

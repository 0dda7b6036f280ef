#include "update.h"
#include "ui_update.h"

#include "ccpagreement.h"
#include "downloadwarning.h"
#include "ownerplacement.h"
#include "windowlog.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QCompleter>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>

Update::Update(QWidget *parent, CCPAgreement *ccp)
    : QDialog(parent)
    , ui(new Ui::Update)
    , m_ccp(ccp)
    , m_timer(new QTimer(this))
{
    setModal(true);
    // The main window opens a new dialog for every update.
    setAttribute(Qt::WA_DeleteOnClose);
    m_ccp->s19DownloadClearInf();
    m_timer->setInterval(10);
    connect(m_timer, &QTimer::timeout, this, &Update::UpdateStateInfTo);
    m_timer->start();
    ui->setupUi(this);
    // The list is as narrow as the box: a long path keeps its end, the file's name, in view.
    ui->u_programeFileBox->view()->setTextElideMode(Qt::ElideLeft);

    m_fileDialog = new QFileDialog(this, Qt::Dialog);
    // Qt's own dialog behaves the same on every desktop and can be driven by tests.
    m_fileDialog->setOption(QFileDialog::DontUseNativeDialog);
    m_fileDialog->setFileMode(QFileDialog::ExistingFile);
    m_fileDialog->setNameFilter(tr("Firmware files (*.fw *.s19)"));
    m_fileDialog->setDirectory(m_ccp->getAppPath() + QStringLiteral("/Firmware/"));
    connect(m_fileDialog, &QFileDialog::fileSelected, this, &Update::m_firOpenSelected);
    connect(m_fileDialog, &QDialog::finished, this, &Update::closeFileDialogPopups);
}

Update::~Update()
{
    delete ui;
}

void Update::on_u_Choose_btn_clicked()
{
    m_fileDialog->show();
}

void Update::m_firOpenSelected()
{
    const QStringList files = m_fileDialog->selectedFiles();
    qCDebug(lcWindow) << "result==" << files;
    if (files.isEmpty())
        return;
    // The file just picked is the one 下载 flashes; earlier picks stay in the list
    // to go back to, each once.
    QComboBox *box = ui->u_programeFileBox;
    int picked = box->findText(files.first());
    if (picked < 0) {
        box->addItem(files.first());
        picked = box->count() - 1;
    }
    box->setCurrentIndex(picked);
}

// The name completion of the file dialog keeps its list open when a typed name
// is confirmed; left over the dialog, that list would take the fitter's next click, on 下载.
void Update::closeFileDialogPopups()
{
    const auto completers = m_fileDialog->findChildren<QCompleter *>();
    for (QCompleter *completer : completers) {
        if (completer->popup()->isVisible())
            completer->popup()->hide();
    }
}

void Update::on_u_Load_btn_clicked()
{
    const QString file = ui->u_programeFileBox->currentText();
    if (file.isEmpty()) {
        QMessageBox box(QMessageBox::Warning, tr("警告"), tr("请选择程序文件!"), QMessageBox::Yes);
        OwnerPlacement::keepOver(&box, this);
        box.exec();
        return;
    }
    ui->u_Load_btn->setEnabled(false);
    // The download's warnings appear as boxes while it runs, and it waits until each is closed.
    const DownloadWarning::Handler previous = DownloadWarning::setHandler([this](const QString &title, const QString &text) {
        QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok);
        OwnerPlacement::keepOver(&box, this);
        box.exec();
    });
    m_ccp->s19DownloadInt(file, DownloadNoRestore);
    DownloadWarning::setHandler(previous);
    ui->u_Load_btn->setEnabled(true);
    // A question still open has nothing left to stop.
    if (m_stopQuestion)
        m_stopQuestion->close();
    if (m_closeWhenStopped)
        close();
}

void Update::UpdateStateInfTo()
{
    // The range first, so that a value beyond the old maximum is not dropped.
    ui->u_Load_Bar->setMaximum(int(m_ccp->downloadFileSizeF()));
    ui->u_Load_Bar->setValue(int(m_ccp->downloadProsessF()));
    const QString status = m_ccp->downloadStateInfF();
    ui->u_LoadStateInf->setText(status);
    if (status == tr("下载成功")) {
        m_timer->stop();
        close();
    }
}

bool Update::downloadRunning() const
{
    return !ui->u_Load_btn->isEnabled();
}

void Update::closeEvent(QCloseEvent *event)
{
    if (downloadRunning()) {
        event->ignore();
        askToStopDownload();
        return;
    }
    QDialog::closeEvent(event);
}

void Update::reject()
{
    if (downloadRunning()) {
        askToStopDownload();
        return;
    }
    QDialog::reject();
}

void Update::askToStopDownload()
{
    if (m_stopQuestion) {
        m_stopQuestion->raise();
        return;
    }
    m_stopQuestion = new QMessageBox(QMessageBox::Question, tr("警告"), tr("正在下载程序，关闭将终止下载！"),
                                     QMessageBox::Yes | QMessageBox::No, this);
    m_stopQuestion->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_stopQuestion, &QMessageBox::finished, this, &Update::stopQuestionAnswered);
    m_stopQuestion->open();
}

void Update::stopQuestionAnswered(int button)
{
    if (button != QMessageBox::Yes || !downloadRunning())
        return;
    // The dialog stays until the download has returned, so that it cannot be
    // opened again and a second download started while this one unwinds.
    m_ccp->s19DownloadStop();
    m_closeWhenStopped = true;
}

#include "appfolder.h"
#include "ccpagreement.h"
#include "debuglog.h"
#include "ecubootloadersim.h"
#include "ecusimulator.h"
#include "eventwait.h"
#include "filedialoganswerer.h"
#include "modalboxcloser.h"
#include "runstatetestutil.h"
#include "srecordwriter.h"
#include "update.h"
#include "downloadwarning.h"
#include "testports.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {
QByteArray pattern(int size)
{
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes.append(char((i * 7 + 3) & 0xFF));
    return bytes;
}

enum class CloseBy { CloseBox, Escape };

void requestClose(QDialog *dialog, CloseBy how)
{
    if (how == CloseBy::Escape)
        QTest::keyClick(dialog, Qt::Key_Escape);
    else
        dialog->close(); // the close event the title bar's close box sends
}
} // namespace

Q_DECLARE_METATYPE(CloseBy)

// The firmware-update dialog, against the simulated ECU and boot loader.
class TestUpdate : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void pollStartsFromClearedState();
    void emptyFileBoxWarnsOnly();
    void chosenFilesGoIntoTheBox();
    void loadTakesTheFirstClickAfterBrowse();
    void idleCloseAsksNothing_data();
    void idleCloseAsksNothing();
    void flashesAndFollowsTheDownload();
    void closeDuringDownloadAsks_data();
    void closeDuringDownloadAsks();
    void downloadWarningIsABox_data();
    void downloadWarningIsABox();

private:
    void startEcu();
    QString writeFirmware(const QByteArray &data, quint16 start = FirmwareStart);
    Update *openDialog();
    void chooseFile(Update *dialog, const QString &path);
    void startDownload(Update *dialog, const QString &path);

    QTemporaryDir m_folder;
    std::unique_ptr<EcuSimulator> m_sim;
    std::unique_ptr<DebugLog> m_log;
    std::unique_ptr<CCPAgreement> m_ccp;
    std::unique_ptr<ModalBoxCloser> m_boxCloser;
    // Called with every message box that is the active modal widget; by default
    // each is recorded and closed.
    std::function<void(QMessageBox *)> m_onBox;
    QStringList m_boxes;
    static constexpr quint16 FirmwareStart = 0x8000;
};

void TestUpdate::init()
{
    QVERIFY(m_folder.isValid());
    AppFolder::setPath(m_folder.path());
    TestPorts::listNone();
    m_log = std::make_unique<DebugLog>();
    m_ccp = std::make_unique<CCPAgreement>();
    m_boxes.clear();
    m_onBox = [this](QMessageBox *box) {
        m_boxes.append(box->windowTitle() + "|" + box->text());
        box->close();
    };
    m_boxCloser = std::make_unique<ModalBoxCloser>();
    m_boxCloser->setAnswer([this](QMessageBox *box) { m_onBox(box); });
}

void TestUpdate::cleanup()
{
    m_boxCloser.reset();
    // Dialogs left open by a failed check; a dialog's own windows go with it.
    QList<QPointer<Update>> left;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (auto *dialog = qobject_cast<Update *>(window))
            left.append(dialog);
    }
    for (const QPointer<Update> &dialog : left)
        delete dialog.data();
    m_ccp.reset();
    m_sim.reset();
    m_log.reset();
    TestPorts::restore();
    AppFolder::setPath(QString());
}

void TestUpdate::startEcu()
{
    m_sim = std::make_unique<EcuSimulator>();
    QVERIFY(m_sim->start());
    m_sim->setLiveValuesRunning(false);
    TestPorts::listOnly(m_sim->portName());
    QVERIFY(reachOnline(*m_ccp, *m_sim));
    QVERIFY(waitUntil([this] { return m_ccp->cmdQueue().isEmpty(); }, 5000));
}

QString TestUpdate::writeFirmware(const QByteArray &data, quint16 start)
{
    QDir(m_folder.path()).mkpath("Firmware");
    const QString path = m_folder.filePath("Firmware/app.s19");
    QFile file(path);
    const QByteArray text = SRecordWriter::s1File(start, data);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return QString();
    return path;
}

Update *TestUpdate::openDialog()
{
    auto *dialog = new Update(nullptr, m_ccp.get());
    dialog->show();
    return dialog;
}

void TestUpdate::chooseFile(Update *dialog, const QString &path)
{
    QTest::mouseClick(dialog->findChild<QPushButton *>("u_Choose_btn"), Qt::LeftButton);
    auto *files = dialog->findChild<QFileDialog *>();
    QVERIFY(files);
    QVERIFY(waitUntil([files] { return files->isVisible(); }, 2000));
    QVERIFY(files->findChild<QLineEdit *>("fileNameEdit"));
    FileDialogAnswerer::answer(files, path);
    QVERIFY(!files->isVisible());
}

void TestUpdate::startDownload(Update *dialog, const QString &path)
{
    auto *box = dialog->findChild<QComboBox *>("u_programeFileBox");
    QTest::keyClicks(box->lineEdit(), path);
    // The whole download runs inside this click.
    QTest::mouseClick(dialog->findChild<QPushButton *>("u_Load_btn"), Qt::LeftButton);
}

void TestUpdate::pollStartsFromClearedState()
{
    QPointer<Update> dialog = openDialog();
    auto *status = dialog->findChild<QLabel *>("u_LoadStateInf");
    auto *bar = dialog->findChild<QProgressBar *>("u_Load_Bar");
    QCOMPARE(status->text(), QStringLiteral("n.a."));
    QVERIFY(waitUntil([status] { return status->text() != "n.a."; }, 2000));
    QCOMPARE(status->text(), m_ccp->downloadStateInfF());
    QCOMPARE(status->text(), QString());
    QCOMPARE(bar->maximum(), int(m_ccp->downloadFileSizeF()));
    QCOMPARE(bar->maximum(), 149500);
    QCOMPARE(bar->value(), 0);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("固件升级"));
    QVERIFY(dialog->isModal());
}

void TestUpdate::emptyFileBoxWarnsOnly()
{
    QPointer<Update> dialog = openDialog();
    QWidget *boxParent = dialog;
    QList<QMessageBox::StandardButtons> buttons;
    m_onBox = [&](QMessageBox *box) {
        m_boxes.append(box->windowTitle() + "|" + box->text());
        boxParent = box->parentWidget();
        buttons.append(box->standardButtons());
        QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
    };
    auto *load = dialog->findChild<QPushButton *>("u_Load_btn");
    QTest::mouseClick(load, Qt::LeftButton);

    QCOMPARE(m_boxes, QStringList{"警告|请选择程序文件!"});
    QCOMPARE(buttons, QList<QMessageBox::StandardButtons>{QMessageBox::Yes});
    QCOMPARE(boxParent, nullptr);
    QVERIFY(load->isEnabled());
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(m_ccp->downloadFileSizeF(), 149500u); // no download read a file
}

void TestUpdate::chosenFilesGoIntoTheBox()
{
    QDir(m_folder.path()).mkpath("Firmware");
    const QString first = m_folder.filePath("Firmware/first.s19");
    const QString second = m_folder.filePath("Firmware/second.fw");
    for (const QString &path : {first, second}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QPointer<Update> dialog = openDialog();
    auto *files = dialog->findChild<QFileDialog *>();
    QVERIFY(files);
    QCOMPARE(QDir(files->directory()).canonicalPath(), QDir(m_folder.filePath("Firmware")).canonicalPath());
    QCOMPARE(files->nameFilters(), QStringList{"Firmware files (*.fw *.s19)"});
    QVERIFY(!files->isModal());

    chooseFile(dialog, first);
    auto *box = dialog->findChild<QComboBox *>("u_programeFileBox");
    QCOMPARE(box->currentText(), first);
    QVERIFY(m_log->contains("result=="));
    // The file picked last is the one 下载 takes; the earlier one stays in the list.
    chooseFile(dialog, second);
    QCOMPARE(box->currentText(), second);
    QCOMPARE(box->count(), 2);
    QCOMPARE(box->itemText(0), first);
    QCOMPARE(box->itemText(1), second);
    QVERIFY(m_log->contains(second));
    // Picked again, over a path typed meanwhile: shown, and listed once.
    QTest::keyClicks(box->lineEdit(), "/typed.s19");
    chooseFile(dialog, first);
    QCOMPARE(box->currentText(), first);
    QCOMPARE(box->count(), 2);
}

// The fitter types the file's name into the file dialog, confirms, and clicks
// 下载 at once: a list the file dialog's name completion left open would take that click.
void TestUpdate::loadTakesTheFirstClickAfterBrowse()
{
    // A file the reader refuses at once: the download the click starts ends with a box.
    QVERIFY(QDir(m_folder.path()).mkpath("Firmware"));
    const QString path = m_folder.filePath("Firmware/app.s19");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("not an S-record\n") > 0);
    file.close();
    QPointer<Update> dialog = openDialog();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QTest::mouseClick(dialog->findChild<QPushButton *>("u_Choose_btn"), Qt::LeftButton);
    auto *files = dialog->findChild<QFileDialog *>();
    QVERIFY(QTest::qWaitForWindowExposed(files));
    auto *name = files->findChild<QLineEdit *>("fileNameEdit");
    QVERIFY(name);
    // The folder's files are read before the name is typed, as a fitter looks first.
    QTRY_VERIFY(FileDialogAnswerer::listedNames(files).contains("app.s19"));
    // Typed whole, the name shows in the completion's list; Return confirms.
    QTest::keyClicks(name, "app.s19");
    QTest::keyClick(name, Qt::Key_Return);
    QTRY_VERIFY(!files->isVisible());
    QCOMPARE(dialog->findChild<QComboBox *>("u_programeFileBox")->currentText(), path);

    // A real click, through the window system as the server's would come: a pop-up takes it first.
    auto *load = dialog->findChild<QPushButton *>("u_Load_btn");
    QSignalSpy clicks(load, &QPushButton::clicked);
    const QPoint at = load->mapTo(dialog, load->rect().center());
    QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

void TestUpdate::idleCloseAsksNothing_data()
{
    QTest::addColumn<CloseBy>("how");
    QTest::newRow("close box") << CloseBy::CloseBox;
    QTest::newRow("escape") << CloseBy::Escape;
}

void TestUpdate::idleCloseAsksNothing()
{
    QFETCH(CloseBy, how);
    QPointer<Update> dialog = openDialog();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    requestClose(dialog, how);
    QVERIFY(waitUntil([&] { return dialog.isNull(); }, 2000));
    QCOMPARE(m_boxes, QStringList());
}

void TestUpdate::flashesAndFollowsTheDownload()
{
    startEcu();
    // The dialog shows what its 10 ms poll read. A real download runs for many seconds;
    // here every answer comes later than one poll interval after its command, so a poll
    // falls between any two commands the boot loader takes, however busy the machine:
    // the poll's timer is due before the answer that lets the next command go.
    m_sim->setLateReply(15);
    const QByteArray data = pattern(1500);
    const QString path = writeFirmware(data);
    QVERIFY(!path.isEmpty());
    QPointer<Update> dialog = openDialog();
    auto *bar = dialog->findChild<QProgressBar *>("u_Load_Bar");
    auto *status = dialog->findChild<QLabel *>("u_LoadStateInf");

    // What the fitter sees each time the boot loader takes a command.
    QList<int> values;
    QList<int> maxima;
    QStringList statuses;
    connect(m_sim.get(), &EcuSimulator::bootCommandReceived, this, [&] {
        values.append(bar->value());
        maxima.append(bar->maximum());
        QVERIFY(uint(bar->value()) <= m_ccp->downloadProsessF());
        if (statuses.isEmpty() || statuses.last() != status->text())
            statuses.append(status->text());
    });
    QString lastShown;
    connect(dialog.data(), &QDialog::finished, this, [&] { lastShown = status->text(); });

    startDownload(dialog, path);
    QVERIFY(waitUntil([&] { return dialog.isNull(); }, 2000));

    QCOMPARE(m_boxes, QStringList());
    QCOMPARE(lastShown, QStringLiteral("下载成功"));
    QCOMPARE(m_sim->flash(FirmwareStart, data.size()).toHex(), data.toHex());
    QVERIFY(m_sim->markerWritten());
    QVERIFY(statuses.contains("建立通信..."));
    QCOMPARE(statuses.last(), QStringLiteral("正在下载数据..."));
    QCOMPARE(maxima.last(), data.size());
    QVERIFY(std::is_sorted(values.begin(), values.end()));
    QVERIFY(std::any_of(values.begin(), values.end(), [&](int v) { return v > 0 && v < data.size(); }));

    // The next dialog starts without the old success text, so it stays open.
    QPointer<Update> next = openDialog();
    auto *nextStatus = next->findChild<QLabel *>("u_LoadStateInf");
    QVERIFY(waitUntil([nextStatus] { return nextStatus->text() != "n.a."; }, 2000));
    QCOMPARE(nextStatus->text(), QString());
    QVERIFY(next && next->isVisible());
}

void TestUpdate::closeDuringDownloadAsks_data()
{
    QTest::addColumn<CloseBy>("how");
    QTest::addColumn<int>("answer"); // QMessageBox::StandardButton
    QTest::newRow("close box, no") << CloseBy::CloseBox << int(QMessageBox::No);
    QTest::newRow("escape, no") << CloseBy::Escape << int(QMessageBox::No);
    QTest::newRow("close box, yes") << CloseBy::CloseBox << int(QMessageBox::Yes);
    QTest::newRow("escape, yes") << CloseBy::Escape << int(QMessageBox::Yes);
}

void TestUpdate::closeDuringDownloadAsks()
{
    QFETCH(CloseBy, how);
    QFETCH(int, answer);
    startEcu();
    // Slow enough that the question stays open well past the programming time-out.
    m_sim->setLateReply(5, BootCommand::Program6);
    const QByteArray data = pattern(4000);
    const QString path = writeFirmware(data);
    QPointer<Update> dialog = openDialog();
    const QWidget *const opened = dialog;

    bool asked = false;
    connect(m_sim.get(), &EcuSimulator::bootCommandReceived, this, [&](const QByteArray &cro) {
        if (!asked && quint8(cro.at(0)) == BootCommand::Program6) {
            asked = true;
            requestClose(dialog, how);
        }
    });
    QElapsedTimer questionOpen;
    uint progressWhenAsked = 0;
    bool progressedWhileAsked = false;
    const QWidget *questionParent = nullptr;
    const auto recordAndClose = m_onBox;
    m_onBox = [&](QMessageBox *box) {
        if (box->text() != QStringLiteral("正在下载程序，关闭将终止下载！")) {
            recordAndClose(box);
            return;
        }
        if (!questionOpen.isValid()) {
            questionOpen.start();
            progressWhenAsked = m_ccp->downloadProsessF();
            questionParent = box->parentWidget();
            m_boxes.append(box->windowTitle() + "|" + box->text());
            QVERIFY(dialog && dialog->isVisible());
        }
        // Answer once the download has been served for longer than its time-out
        // with the question on screen; a stalled download is answered late.
        progressedWhileAsked = m_ccp->downloadProsessF() >= progressWhenAsked + 600;
        if ((questionOpen.elapsed() > 1500 && progressedWhileAsked) || questionOpen.elapsed() > 10000)
            QTest::mouseClick(box->button(QMessageBox::StandardButton(answer)), Qt::LeftButton);
    };

    startDownload(dialog, path);
    QVERIFY(waitUntil([&] { return dialog.isNull(); }, 5000));

    QVERIFY(progressedWhileAsked);
    QCOMPARE(m_boxes, QStringList{"警告|正在下载程序，关闭将终止下载！"});
    QCOMPARE(questionParent, opened);
    QCOMPARE(m_sim->markerWritten(), answer == int(QMessageBox::No));
    if (answer == int(QMessageBox::No))
        QCOMPARE(m_sim->flash(FirmwareStart, data.size()).toHex(), data.toHex());
    QCOMPARE(m_ccp->getSoftRunState(), char(PortSearch));
}

void TestUpdate::downloadWarningIsABox_data()
{
    QTest::addColumn<bool>("keyRefused");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("text"); // <file>: the firmware file's path
    QTest::addColumn<bool>("ecuReached");

    QTest::newRow("from the boot loader") << true << int(FirmwareStart) << "获取访问权限失败!" << true;
    // As a file made from a raw binary without an offset: refused before the ECU hears a word.
    QTest::newRow("from the firmware reader")
        << false << 0x0000
        << "固件文件无法使用，未进行下载：<file> 中地址 0x00000000 处的数据超出应用程序闪存（0x00008000 至 0x00167FFF）。"
        << false;
}

void TestUpdate::downloadWarningIsABox()
{
    QFETCH(bool, keyRefused);
    QFETCH(int, start);
    QFETCH(QString, text);
    QFETCH(bool, ecuReached);
    startEcu();
    m_sim->setKeyRefused(keyRefused);
    const QString path = writeFirmware(pattern(600), quint16(start));
    m_sim->clearLogs();
    QPointer<Update> dialog = openDialog();
    auto *load = dialog->findChild<QPushButton *>("u_Load_btn");
    bool runningWhileShown = false;
    QWidget *boxParent = dialog;
    m_onBox = [&](QMessageBox *box) {
        m_boxes.append(box->windowTitle() + "|" + box->text());
        runningWhileShown = !load->isEnabled();
        boxParent = box->parentWidget();
        QVERIFY(box->icon() == QMessageBox::Warning);
        box->close();
    };

    startDownload(dialog, path);
    // The download waited for the box: it was open while the download still ran.
    QCOMPARE(m_boxes, QStringList{"警告|" + text.replace("<file>", path)});
    QVERIFY(runningWhileShown);
    QCOMPARE(boxParent, nullptr);
    QVERIFY(load->isEnabled());
    QVERIFY(!m_sim->markerWritten());
    QCOMPARE(!m_sim->bootCommands().isEmpty(), ecuReached);
    QCOMPARE(!m_sim->memoryWrites().isEmpty(), ecuReached);
    // Once the dialog's download is over, warnings go to the log again.
    QVERIFY(!DownloadWarning::setHandler({}));
}

QTEST_MAIN(TestUpdate)
#include "tst_update.moc"

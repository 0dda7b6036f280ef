// The live panel's parameter-set buttons against the simulated ECU: save under
// the name typed (with .set added where it has no extension), saves that fail (on
// a full disk too) with the old file kept and the reason shown, load into the ECU
// with its loading window and page refresh, sets as editors and other tools leave
// them, the lines a load skipped, the factory restore after its question, the
// loads that are refused with their reason, the whole-set loads that the link
// cuts off, a load over a slow line with edits or a second load made meanwhile, and
// a load queued behind earlier work that a loading window followed: a load whose
// window the fitter closed, the connection's upload.
#include "ccpagreement.h"
#include "debuglog.h"
#include "ecumemorycheck.h"
#include "ecusimulator.h"
#include "filedialoganswerer.h"
#include "filesizelimit.h"
#include "formprobe.h"
#include "linkcut.h"
#include "loadingwindowwatch.h"
#include "maptestutil.h"
#include "modalanswerer.h"
#include "paramsetcodec.h"
#include "processdisplay.h"
#include "runstatetestutil.h"
#include "testfiles.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QtTest>

#include <algorithm>

namespace {
constexpr int WaitMs = 15000;
// Each DNLOAD's answer this late: a whole set takes some seconds to load.
constexpr int SlowLineDnloadMs = 4;
// Each SHORT_UP's answer this late: the connection's upload takes some seconds.
constexpr int SlowLineShortUpMs = 5;
// A loading window up over a load queued behind earlier work moves within this time.
constexpr int BarMovesMs = 3000;

QByteArray setText(const QString &path)
{
    QFile file(path);
    QByteArray text;
    QString error;
    if (!file.open(QIODevice::ReadOnly) || !ParamSetCodec::decode(file.readAll(), &text, &error))
        return QByteArray("<unreadable>");
    return text;
}

} // namespace

class TestParamSetCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void saveUnderTypedName_data();
    void saveUnderTypedName();
    void saveCancelled();
    void failedSaveWarns();
    void fullDiskSaveKeepsOldFile();
    void loadWritesAndRefreshes();
    void foreignSetLoads_data();
    void foreignSetLoads();
    void skippedLinesCounted();
    void refusedLoadChangesNothing_data();
    void refusedLoadChangesNothing();
    void factoryRestore_data();
    void factoryRestore();
    void refusedLocalSetNamed();
    void cutLoadWarns_data();
    void cutLoadWarns();
    void actionsDuringLoad_data();
    void actionsDuringLoad();
    void loadAfterClosedWindow_data();
    void loadAfterClosedWindow();
    void loadDuringUpload_data();
    void loadDuringUpload();

private:
    QPushButton *pushButton(const char *name) const;
    // Writes to the address of the ECU variable since the log was cleared.
    int writesTo(const QString &variable) const;
    bool load(const QString &path);
    // A whole-set load as the fitter chooses it: "load button" with a file, or
    // "factory restore" with its question answered yes.
    bool chooseLoad(const QString &how, const QString &path);
    // What the ECU is to hold: what it holds now with the sets laid over it in turn.
    bool meantAfter(EcuSimulator &meant, const QStringList &sets);
    // For a load queued behind earlier work that ends with the command earlierEnd:
    // what the fitter sees from the moment it was taken in until the loading
    // windows are gone. Empty when it is right, else what was wrong and what was seen.
    QString queuedLoadShown(const LoadingWindowWatch &windows, quint32 earlierEnd, const QString &earlier,
                            const QString &title);
    // The ECU holds what was meant, a set saved through 保存设定 holds what the ECU does,
    // and no loading window is left behind.
    void checkEndedLoad(const EcuSimulator &meant, const QString &savedName);

    std::unique_ptr<WindowFixture> m_fixture;
    EcuSimulator *m_sim = nullptr;
    QSpinBox *m_speedMax = nullptr;
};

void TestParamSetCommands::initTestCase()
{
    // A failed save's line asserted here is the files' line, off by default.
    DebugLog::switchOn({QStringLiteral("gavro.files")});
    m_fixture = std::make_unique<WindowFixture>(WindowFixture::Simulator);
    QVERIFY(m_fixture->isReady());
    m_sim = m_fixture->simulator();
    QVERIFY(m_sim->setVariable("HardwareVer", 500));
    // An LPG car: the refresh after connecting takes the fuel type the factory restore uses.
    QVERIFY(m_sim->setVariable("Eng_Fuel_Type_C", 1));
    QVERIFY(m_sim->setVariable("Eng_Speed_Max_C", 5800));
    QVERIFY(m_fixture->buildOnline());
    m_fixture->window()->activateWindow();
    m_speedMax = m_fixture->find<QSpinBox>(QStringLiteral("m_ParaengSpeedMaxC"));
    QVERIFY(m_speedMax);
    QCOMPARE(m_speedMax->value(), 5800);
}

void TestParamSetCommands::cleanupTestCase()
{
    m_fixture.reset();
}

QPushButton *TestParamSetCommands::pushButton(const char *name) const
{
    auto *button = m_fixture->find<QPushButton>(QString::fromLatin1(name));
    m_fixture->reveal(button);
    return button;
}

int TestParamSetCommands::writesTo(const QString &variable) const
{
    const auto address = quint32(m_fixture->window()->ccp()->varTable().value(variable).addr);
    int writes = 0;
    for (const MemoryWriteRecord &write : m_sim->memoryWrites())
        writes += write.address == address ? 1 : 0;
    return writes;
}

bool TestParamSetCommands::load(const QString &path)
{
    auto *dialog = m_fixture->window()->findChild<QFileDialog *>(QStringLiteral("m_setDialog"));
    FileDialogAnswerer answerer(path);
    QTest::mouseClick(pushButton("l_LoadParameter_btn"), Qt::LeftButton);
    const bool answered = QTest::qWaitFor([&] { return !answerer.dialogs().isEmpty() && !dialog->isVisible(); }, WaitMs);
    return answered && answerer.dialogs().first().endsWith(QStringLiteral("|set files (*.set)"));
}

void TestParamSetCommands::saveUnderTypedName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");

    QTest::newRow("without an extension") << "customer car" << "customer car.set";
    QTest::newRow("with .set") << "customer van.set" << "customer van.set";
}

// What is saved is what the load dialog shows under its filter.
void TestParamSetCommands::saveUnderTypedName()
{
    QFETCH(QString, typed);
    QFETCH(QString, saved);

    QVERIFY(m_fixture->setEcuValues({{"Eng_Speed_Max_C", 6200}}));
    // A folder of its own: the load dialog keeps what it read of a folder.
    const QString folder = m_fixture->filePath(QStringLiteral("saved sets ") + QLatin1String(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(folder));
    {
        FileDialogAnswerer answerer(folder + QLatin1Char('/') + typed);
        QTest::mouseClick(pushButton("l_SaveParameter_btn"), Qt::LeftButton);
        QCOMPARE(answerer.dialogs(), QStringList{QStringLiteral("保存|set files (*.set)")});
    }
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{saved});
    const QByteArray text = setText(folder + QLatin1Char('/') + saved);
    QVERIFY2(text.contains("\nEng_Speed_Max_C:6200\n"), text.left(200).constData());
    // Saving touches neither the ECU's memory nor the pages.
    QCOMPARE(writesTo(QStringLiteral("Eng_Speed_Max_C")), 0);

    auto *load = m_fixture->window()->findChild<QFileDialog *>(QStringLiteral("m_setDialog"));
    QTest::mouseClick(pushButton("l_LoadParameter_btn"), Qt::LeftButton);
    const auto closeLoad = qScopeGuard([load] { load->reject(); });
    QVERIFY(QTest::qWaitForWindowExposed(load));
    load->setDirectory(folder);
    QTRY_COMPARE_WITH_TIMEOUT(FileDialogAnswerer::listedNames(load), QStringList{saved}, WaitMs);
}

void TestParamSetCommands::saveCancelled()
{
    const QStringList before = QDir(m_fixture->folderPath()).entryList(QDir::Files);
    FileDialogAnswerer answerer{QString()};
    QTest::mouseClick(pushButton("l_SaveParameter_btn"), Qt::LeftButton);
    QCOMPARE(answerer.dialogs().size(), 1);
    QCOMPARE(QDir(m_fixture->folderPath()).entryList(QDir::Files), before);
}

void TestParamSetCommands::failedSaveWarns()
{
    // A folder where no file can be made, even by root.
    const QString path = QStringLiteral("/proc/gavro-customer.set");
    ModalAnswerer boxes;
    FileDialogAnswerer answerer(path);
    QTest::mouseClick(pushButton("l_SaveParameter_btn"), Qt::LeftButton);
    QCOMPARE(answerer.dialogs().size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes().size(), 1, WaitMs);
    // The file, then why: the system's own words.
    QCOMPARE(boxes.boxes().first(), QStringLiteral("警告|参数设定没有保存：%1\nNo such file or directory").arg(path));
    QVERIFY(!QFile::exists(path));
}

void TestParamSetCommands::fullDiskSaveKeepsOldFile()
{
    const QString path = m_fixture->filePath(QStringLiteral("kept.set"));
    const QByteArray old = ParamSetCodec::encode("Eng_Speed_Max_C:4000\n");
    QVERIFY(writeFileBytes(path, old));
    // The file dialog first asks whether to replace the file.
    ModalAnswerer boxes({QMessageBox::Yes, QMessageBox::Ok});
    {
        // A full disk, as a file-size limit below the set's size (some 10 KB).
        const FileSizeLimit fullDisk(4096);
        QVERIFY(fullDisk.isActive());
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^saveParamSet: .*File too large"));
        FileDialogAnswerer answerer(path);
        QTest::mouseClick(pushButton("l_SaveParameter_btn"), Qt::LeftButton);
        QCOMPARE(answerer.dialogs().size(), 1);
    }
    QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes().size(), 2, WaitMs);
    QCOMPARE(boxes.boxes().at(1), QStringLiteral("警告|参数设定没有保存：%1\nFile too large").arg(path));
    QCOMPARE(fileBytes(path), old);
    QCOMPARE(QDir(m_fixture->folderPath()).entryList({QStringLiteral("kept.set*")}, QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("kept.set")});
}

void TestParamSetCommands::loadWritesAndRefreshes()
{
    const QString path = m_fixture->filePath(QStringLiteral("load.set"));
    QVERIFY(writeFileBytes(path, ParamSetCodec::encode("Eng_Speed_Max_C:6100\n")));
    m_sim->clearLogs();
    LoadingWindowWatch windows;
    {
        const QSignalBlocker quiet(m_speedMax);
        m_speedMax->setValue(3000);
    }
    QVERIFY(load(path));
    QCOMPARE(windows.titles(), QStringList{QStringLiteral("载入设定中")});
    // The page shows the loaded value at once, from the mirror.
    QCOMPARE(m_speedMax->value(), 6100);
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->variable(QStringLiteral("Eng_Speed_Max_C")), 6100u, WaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!windows.window(0) || !windows.window(0)->isVisible(), WaitMs);

    // The same file again: written again, a second window.
    QVERIFY(load(path));
    QTRY_COMPARE_WITH_TIMEOUT(writesTo(QStringLiteral("Eng_Speed_Max_C")), 2, WaitMs);
    QCOMPARE(windows.titles(), (QStringList{QStringLiteral("载入设定中"), QStringLiteral("载入设定中")}));
}

void TestParamSetCommands::foreignSetLoads_data()
{
    QTest::addColumn<QByteArray>("content");
    const QByteArray text = "Eng_Speed_Max_C:6300\r\nGas_Press_Set_C: 61\r\n";
    QTest::newRow("text lines in CR LF, a blank after a colon") << ParamSetCodec::encode(text);
    QByteArray wrapped = "\xEF\xBB\xBF";
    const QByteArray b64 = ParamSetCodec::encode(text);
    for (int at = 0; at < b64.size(); at += 76)
        wrapped += b64.mid(at, 76) + "\r\n";
    QTest::newRow("byte-order mark, Base64 wrapped at 76 with CR LF") << wrapped;
}

// Such a set once loaded none of its values, with the loading window run through and no word.
void TestParamSetCommands::foreignSetLoads()
{
    QFETCH(QByteArray, content);
    const QString path = m_fixture->filePath(QStringLiteral("foreign.set"));
    QVERIFY(writeFileBytes(path, content));
    QVERIFY(m_fixture->settleLink());
    m_sim->clearLogs();
    LoadingWindowWatch windows;
    ModalAnswerer boxes;
    QVERIFY(load(path));
    QCOMPARE(windows.titles(), QStringList{QStringLiteral("载入设定中")});
    QCOMPARE(m_speedMax->value(), 6300);
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->variable(QStringLiteral("Eng_Speed_Max_C")), 6300u, WaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->variable(QStringLiteral("Gas_Press_Set_C")), 61u, WaitMs);
    QCOMPARE(boxes.boxes(), QStringList());
}

// A set loads what it can; the fitter is told how many lines it passed over.
void TestParamSetCommands::skippedLinesCounted()
{
    const QString path = m_fixture->filePath(QStringLiteral("partly.set"));
    QVERIFY(writeFileBytes(path, ParamSetCodec::encode("Eng_Speed_Max_C:6400\nGas_Press_Set_C:6O\nEngine_Type_C\n")));
    QVERIFY(m_fixture->settleLink());
    m_sim->clearLogs();
    LoadingWindowWatch windows;
    ModalAnswerer boxes;
    QVERIFY(load(path));
    QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes().size(), 1, WaitMs);
    QCOMPARE(boxes.boxes().first(), QStringLiteral("提示|参数设定已载入，但有 2 行格式不对，没有载入：%1").arg(path));
    QCOMPARE(windows.titles(), QStringList{QStringLiteral("载入设定中")});
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->variable(QStringLiteral("Eng_Speed_Max_C")), 6400u, WaitMs);
    QVERIFY(m_fixture->settleLink());
    QCOMPARE(writesTo(QStringLiteral("Gas_Press_Set_C")), 0);
    QCOMPARE(writesTo(QStringLiteral("Engine_Type_C")), 0);
}

void TestParamSetCommands::refusedLoadChangesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason"); // after the file's name in the box
    const QByteArray good = ParamSetCodec::encode("Eng_Speed_Max_C:4100\nGas_Press_Set_C:50\n");
    QTest::newRow("missing") << "missing.set" << QByteArray() << "No such file or directory";
    QTest::newRow("not Base64") << "text.set" << QByteArray("Eng_Speed_Max_C:4100\n")
                                << "最后一行没有行尾（文件可能不完整）。";
    QTest::newRow("cut short") << "short.set" << good.left(good.size() - 3)
                               << "Base64 文本的长度 105 不是 4 的倍数（文件可能不完整）。";
    QTest::newRow("empty") << "empty.set" << QByteArray("\n") << "文件中没有参数设定。";
    // Once reported as loaded, with its loading window run through.
    QTest::newRow("no line that can be used") << "unusable.set"
                                              << ParamSetCodec::encode("Eng_Speed_Max_C:4x00\nGas_Press_Set_C\nSystem_Reset_Con:165\n")
                                              << "文件中没有可以载入的参数，有 2 行格式不对。";
}

void TestParamSetCommands::refusedLoadChangesNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    const QString path = m_fixture->filePath(name);
    if (!content.isEmpty())
        QVERIFY(writeFileBytes(path, content));
    QVERIFY(m_fixture->settleLink());
    m_sim->clearLogs();
    const quint32 ecuValue = m_sim->variable(QStringLiteral("Eng_Speed_Max_C"));
    // A refresh would put the mirror's value back.
    {
        const QSignalBlocker quiet(m_speedMax);
        m_speedMax->setValue(3333);
    }
    LoadingWindowWatch windows;
    ModalAnswerer boxes;
    QVERIFY(load(path));
    QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes().size(), 1, WaitMs);
    QCOMPARE(boxes.boxes().first(), QStringLiteral("警告|参数设定没有载入：%1\n%2").arg(path, reason));
    QCOMPARE(windows.count(), 0);
    QCOMPARE(m_speedMax->value(), 3333);
    QVERIFY(m_fixture->settleLink());
    QCOMPARE(writesTo(QStringLiteral("Eng_Speed_Max_C")), 0);
    QCOMPARE(m_sim->variable(QStringLiteral("Eng_Speed_Max_C")), ecuValue);
}

void TestParamSetCommands::factoryRestore_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("no") << int(QMessageBox::No);
    QTest::newRow("yes") << int(QMessageBox::Yes);
}

void TestParamSetCommands::factoryRestore()
{
    QFETCH(int, answer);
    QVERIFY(m_fixture->setEcuValues({{"Gas_Press_Set_C", 77}}));
    m_sim->clearLogs();
    auto *fuel = m_fixture->find<QComboBox>(QStringLiteral("m_ParafuleTypeC"));
    {
        const QSignalBlocker quiet(fuel);
        fuel->setCurrentIndex(0);
    }
    LoadingWindowWatch windows;
    ModalAnswerer boxes{QMessageBox::StandardButton(answer)};
    QTest::mouseClick(pushButton("l_FactoryParameter_btn"), Qt::LeftButton);
    QCOMPARE(boxes.boxes(), QStringList{QStringLiteral("提示|确定恢复出厂设定吗？")});
    if (answer == QMessageBox::No) {
        QCOMPARE(windows.count(), 0);
        QVERIFY(m_fixture->settleLink());
        QCOMPARE(m_sim->memoryWrites().size(), 0);
        QCOMPARE(fuel->currentIndex(), 0);
        return;
    }
    QCOMPARE(windows.titles(), QStringList{QStringLiteral("载入出厂设定中")});
    // The LPG set of the ECU's hardware group, since the ECU's settings say LPG.
    QCOMPARE(fuel->currentIndex(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->variable(QStringLiteral("Gas_Press_Set_C")), 120u, WaitMs);
    QCOMPARE(m_sim->variable(QStringLiteral("Eng_Fuel_Type_C")), 1u);
}

// The set beside the program that the restore loads first: refused with its reason,
// while the factory set is loaded all the same.
void TestParamSetCommands::refusedLocalSetNamed()
{
    const QString local = m_fixture->filePath(QStringLiteral("default_CNG_1.set"));
    QVERIFY(writeFileBytes(local, ParamSetCodec::encode("Gas_Press_Set_C:abc\n")));
    const auto removeLocal = qScopeGuard([&] { QFile::remove(local); });
    QVERIFY(m_fixture->setEcuValues({{"Gas_Press_Set_C", 77}}));
    LoadingWindowWatch windows;
    ModalAnswerer boxes({QMessageBox::Yes, QMessageBox::Ok});
    QTest::mouseClick(pushButton("l_FactoryParameter_btn"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes().size(), 2, WaitMs);
    QCOMPARE(boxes.boxes().at(1), QStringLiteral("警告|参数设定没有载入：%1\n文件中没有可以载入的参数，有 1 行格式不对。").arg(local));
    QCOMPARE(windows.titles(), QStringList{QStringLiteral("载入出厂设定中")});
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->variable(QStringLiteral("Gas_Press_Set_C")), 120u, WaitMs);
}

void TestParamSetCommands::cutLoadWarns_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<bool>("unplug"); // else the ECU falls silent
    QTest::addColumn<QString>("title");
    for (bool unplug : {true, false}) {
        const char *cut = unplug ? "plug pulled" : "ECU silent";
        QTest::addRow("load button, %s", cut) << "load button" << unplug << "载入设定中";
        QTest::addRow("factory restore, %s", cut) << "factory restore" << unplug << "载入出厂设定中";
        QTest::addRow("fuel type, %s", cut) << "fuel type" << unplug << "载入出厂设定中";
    }
}

void TestParamSetCommands::cutLoadWarns()
{
    QFETCH(QString, trigger);
    QFETCH(bool, unplug);
    QFETCH(QString, title);
    const QString warning = QStringLiteral("警告|连接中断，参数设定没有完全载入。请在连接恢复后重新载入参数设定。");
    // Every set holds 6500; the cut comes before the load reaches the variable.
    // The load before may still be writing it.
    QVERIFY(m_fixture->settleLink());
    QVERIFY(m_fixture->setEcuValues({{"Eng_Speed_Max_C", 4500}}));
    QVERIFY(m_fixture->activateAfterLoading());
    const QString path = m_fixture->filePath(QStringLiteral("whole.set"));
    if (!QFile::exists(path))
        QVERIFY(QFile::copy(QStringLiteral(":/default_CNG_3.set"), path));
    m_sim->clearLogs();

    int writes = 0;
    LinkCut link(m_sim, unplug);
    QObject cutter; // the cut's connection ends with this test
    connect(m_sim, &EcuSimulator::memoryWritten, &cutter, [&] {
        if (++writes != 3)
            return;
        QMetaObject::invokeMethod(&cutter, [&] { link.cut(); }, Qt::QueuedConnection);
    });
    LoadingWindowWatch windows;
    const bool asked = trigger != QLatin1String("load button");
    ModalAnswerer boxes(asked ? QList<QMessageBox::StandardButton>{QMessageBox::Yes, QMessageBox::Ok}
                              : QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    // What the load's window shows while the fitter reads the warning.
    bool windowHeldOpen = false;
    int barAtWarning = -1;
    boxes.setBeforeAnswer([&] {
        processDisplay *window = windows.count() > 0 ? windows.window(0) : nullptr;
        if (boxes.boxes().last() != warning || !window)
            return;
        windowHeldOpen = window->isVisible() && window->stoppedByCut();
        barAtWarning = window->findChild<QProgressBar *>(QStringLiteral("progressBar"))->value();
    });

    if (trigger == QLatin1String("load button")) {
        QVERIFY(load(path));
    } else if (trigger == QLatin1String("factory restore")) {
        QTest::mouseClick(pushButton("l_FactoryParameter_btn"), Qt::LeftButton);
    } else {
        auto *fuel = m_fixture->find<QComboBox>(QStringLiteral("m_ParafuleTypeC"));
        m_fixture->reveal(fuel);
        chooseItem(fuel, fuel->currentIndex() == 0 ? 1 : 0);
    }
    QCOMPARE(windows.titles().value(0), title);
    // The page shows the set from the mirror until the link tells otherwise.
    QCOMPARE(m_speedMax->value(), 6500);

    QTRY_VERIFY_WITH_TIMEOUT(boxes.boxes().contains(warning), WaitMs);
    QVERIFY(windowHeldOpen);
    QVERIFY2(barAtWarning >= 0 && barAtWarning < 100, qPrintable(QString::number(barAtWarning)));
    // Answered, the warning takes the load's window with it.
    QTRY_VERIFY_WITH_TIMEOUT(!windows.window(0), WaitMs);
    QCOMPARE(boxes.boxes().count(warning), 1);
    QCOMPARE(boxes.boxes().size(), asked ? 2 : 1);

    // Back on the line the pages show what the ECU holds, and nothing more is said.
    QVERIFY(link.bringBack());
    QVERIFY(reachOnline(*m_fixture->window()->ccp(), *m_sim));
    QVERIFY(m_fixture->settleLink());
    QCOMPARE(m_sim->variable(QStringLiteral("Eng_Speed_Max_C")), 4500u);
    QCOMPARE(m_speedMax->value(), 4500);
    QCOMPARE(boxes.boxes().size(), asked ? 2 : 1);
    QVERIFY(!m_fixture->window()->ccp()->isParamSetLoadPending());
}

void TestParamSetCommands::actionsDuringLoad_data()
{
    QTest::addColumn<QString>("first");  // loaded through 载入设定
    QTest::addColumn<QString>("second"); // loaded through 载入设定 while the first runs, if any
    QTest::addColumn<bool>("edits");     // a parameter typed and a map cell edited while the first runs
    QTest::newRow("page and map edits") << ":/default_CNG_1.set" << QString() << true;
    QTest::newRow("second load") << ":/default_LPG_2.set" << ":/default_CNG_8.set" << false;
}

// Over a slow line, as the fitter sees it: one loading window, whose bar never goes back
// while the load runs (but to take in a second load), and then the ECU and a set saved
// from the mirror through 保存设定 hold the sets and every edit made meanwhile.
void TestParamSetCommands::actionsDuringLoad()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, edits);
    CCPAgreement *ccp = m_fixture->window()->ccp();
    QVERIFY(m_fixture->settleLink());
    QVERIFY(m_fixture->activateAfterLoading());

    // What the ECU is to hold: what it holds now, with the sets and the edits laid over it.
    EcuSimulator meant;
    meant.setMemory(EcuContract::MemoryStart, EcuMemoryCheck::wholeMemory(*m_sim));
    QStringList files;
    for (const QString &set : {first, second}) {
        if (set.isEmpty())
            continue;
        files << m_fixture->filePath(QFileInfo(set).fileName());
        if (!QFile::exists(files.last()))
            QVERIFY(QFile::copy(set, files.last()));
        QVERIFY(meant.loadParamSet(files.last()));
    }
    const QString coolant = QStringLiteral("Coolant_Temp_Min_C");
    const quint32 cell = quint32(ccp->getVarAdr(QStringLiteral("Inj_Gas_Plus_Gain_Map"))) + 4 * mapWidget::Columns + 6;
    if (edits) {
        // Edits to values the set does not hold already.
        QVERIFY(meant.variable(coolant) != 33u && meant.memory(cell, 1) != QByteArray(1, char(77)));
        QVERIFY(meant.setVariable(coolant, 33));
        meant.setMemory(cell, QByteArray(1, char(77)));
    }
    const auto ecuAgainstMeant = [&] {
        return EcuMemoryCheck::parameterDifferences(*ccp, *m_sim, QStringLiteral("ECU"), meant, QStringLiteral("meant"));
    };
    QVERIFY2(!ecuAgainstMeant().isEmpty(), "the ECU holds the set already");

    m_sim->setLateReply(SlowLineDnloadMs, CcpCommand::Dnload);
    const auto lineBack = qScopeGuard([this] { m_sim->setLateReply(0, CcpCommand::Dnload); });
    LoadingWindowWatch windows;
    QVERIFY(load(files.first()));
    QCOMPARE(windows.count(), 1);
    const QPointer<processDisplay> window = windows.window(0);
    auto *bar = window->findChild<QProgressBar *>(QStringLiteral("progressBar"));
    // The bar's values while the load runs; a second load starts a new run of them.
    QList<QList<int>> shown{{}};
    QObject recorder;
    connect(bar, &QProgressBar::valueChanged, &recorder, [&](int value) {
        if (ccp->isParamSetLoadPending())
            shown.last() << value;
    });
    const auto shownText = [&shown] {
        QStringList runs;
        for (const QList<int> &run : qAsConst(shown)) {
            QStringList values;
            for (int value : run)
                values << QString::number(value);
            runs << values.join(QLatin1Char(' '));
        }
        return runs.join(QStringLiteral(" | "));
    };
    QVERIFY(waitUntil([&] { return bar->value() > 0; }, WaitMs));

    if (edits) {
        // The fitter turns back to the main window and types there.
        m_fixture->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_fixture->window()));
        auto *coolantBox = m_fixture->find<QAbstractSpinBox>(QStringLiteral("m_ParacoolantTempMinC"));
        m_fixture->reveal(coolantBox);
        typeIntoSpinBox(coolantBox, QStringLiteral("33"));
        clickTab(m_fixture->tabBar(QStringLiteral("m_mainTabBar")), 3);
        mapWidget *map = m_fixture->map(QStringLiteral("m_gasoilRatioArea"));
        m_fixture->reveal(map);
        QVERIFY(enterCellValue(map, 4, 6, QStringLiteral("77")));
    }
    if (!second.isEmpty()) {
        // The bar takes in the second load the moment it is queued.
        auto *dialog = m_fixture->window()->findChild<QFileDialog *>(QStringLiteral("m_setDialog"));
        connect(dialog, &QFileDialog::fileSelected, &recorder, [&] { shown << QList<int>(); });
        QVERIFY(load(files.last()));
    }
    // All that was done while the first load ran.
    QVERIFY(window && window->isVisible() && ccp->isParamSetLoadPending());

    QVERIFY(waitUntil([&] { return !window || !window->isVisible(); }, 4 * WaitMs));
    QCOMPARE(windows.titles(), QStringList{QStringLiteral("载入设定中")});
    for (const QList<int> &run : qAsConst(shown))
        QVERIFY2(std::is_sorted(run.cbegin(), run.cend()), qPrintable(shownText()));
    QVERIFY2(std::any_of(shown.last().cbegin(), shown.last().cend(), [](int value) { return value > 0 && value < 100; }),
             qPrintable(shownText()));

    QVERIFY(m_fixture->settleLink());
    QCOMPARE(ecuAgainstMeant(), QString());
    const QString saved = m_fixture->filePath(QStringLiteral("after load %1.set").arg(QLatin1String(QTest::currentDataTag())));
    {
        FileDialogAnswerer answerer(saved);
        QTest::mouseClick(pushButton("l_SaveParameter_btn"), Qt::LeftButton);
        QCOMPARE(answerer.dialogs().size(), 1);
    }
    QCOMPARE(EcuMemoryCheck::setFileDifferences(*ccp, *m_sim, saved), QString());
}

bool TestParamSetCommands::chooseLoad(const QString &how, const QString &path)
{
    if (how == QLatin1String("load button"))
        return load(path);
    ModalAnswerer boxes(QMessageBox::Yes);
    QTest::mouseClick(pushButton("l_FactoryParameter_btn"), Qt::LeftButton);
    return boxes.boxes() == QStringList{QStringLiteral("提示|确定恢复出厂设定吗？")};
}

bool TestParamSetCommands::meantAfter(EcuSimulator &meant, const QStringList &sets)
{
    meant.setMemory(EcuContract::MemoryStart, EcuMemoryCheck::wholeMemory(*m_sim));
    for (const QString &set : sets) {
        if (!meant.loadParamSet(set))
            return false;
    }
    return true;
}

QString TestParamSetCommands::queuedLoadShown(const LoadingWindowWatch &windows, quint32 earlierEnd,
                                              const QString &earlier, const QString &title)
{
    CCPAgreement *ccp = m_fixture->window()->ccp();
    const int takenIn = windows.looks().size();
    const int valueAtTakeIn = windows.frontValue();
    if (ccp->hasAnswered(earlierEnd))
        return QStringLiteral("%1 was through before the load was taken in: the line is too fast for this test").arg(earlier);
    // What the front window showed as the load was taken in does not count, only what it shows next.
    const auto seenSinceTakeIn = [&] {
        const int value = windows.frontValue();
        return value != valueAtTakeIn ? value : -1;
    };
    waitUntil([&] { return seenSinceTakeIn() > 0 || ccp->hasAnswered(earlierEnd); }, BarMovesMs);
    const int firstSeen = seenSinceTakeIn();
    if (ccp->hasAnswered(earlierEnd))
        return QStringLiteral("no loading window up showed the load above 0 % until %1 was through: %2")
            .arg(earlier, windows.looksText(takenIn));
    if (firstSeen <= 0)
        return QStringLiteral("%1 ms after the load, with %2 still running, no loading window up shows it above 0 %: %3")
            .arg(BarMovesMs)
            .arg(earlier, windows.looksText(takenIn));
    if (const processDisplay *front = windows.frontWindow(); !front || front->windowTitle() != title)
        return QStringLiteral("the loading window up is not titled %1: %2").arg(title, windows.looksText(takenIn));
    waitUntil([&] { return windows.frontValue() > firstSeen || ccp->hasAnswered(earlierEnd); }, 4 * WaitMs);
    if (ccp->hasAnswered(earlierEnd))
        return QStringLiteral("the bar stood at %1 % until %2 was through: %3").arg(firstSeen).arg(earlier, windows.looksText(takenIn));

    if (!waitUntil([&] { return !windows.frontWindow(); }, 4 * WaitMs))
        return QStringLiteral("the loading window is still up: %1").arg(windows.looksText(takenIn));
    if (ccp->isParamSetLoadPending())
        return QStringLiteral("the loading window closed before the load was answered: %1").arg(windows.looksText(takenIn));

    // Taking the load in may set the bar back (a window shown again may first show where it
    // stood); once it has moved on, it never falls back.
    const QList<LoadingWindowWatch::Look> looks = windows.looks();
    bool movedOn = false;
    int before = -1;
    for (int i = takenIn; i < looks.size(); ++i) {
        const LoadingWindowWatch::Look &seen = looks.at(i);
        if (seen.up == 0)
            continue;
        if (before >= 0 && seen.value > before)
            movedOn = true;
        else if (movedOn && seen.value < before)
            return QStringLiteral("the bar fell back from %1 % to %2 % at %3 ms: %4")
                .arg(before)
                .arg(seen.value)
                .arg(seen.ms)
                .arg(windows.looksText(takenIn));
        before = seen.value;
    }
    if (windows.mostUpAtOnce() != 1)
        return QStringLiteral("%1 loading windows were up at once: %2").arg(windows.mostUpAtOnce()).arg(windows.looksText());
    return QString();
}

void TestParamSetCommands::checkEndedLoad(const EcuSimulator &meant, const QString &savedName)
{
    CCPAgreement *ccp = m_fixture->window()->ccp();
    QVERIFY(m_fixture->settleLink());
    QCOMPARE(EcuMemoryCheck::parameterDifferences(*ccp, *m_sim, QStringLiteral("ECU"), meant, QStringLiteral("meant")), QString());
    const QString saved = m_fixture->filePath(savedName);
    {
        FileDialogAnswerer answerer(saved);
        QTest::mouseClick(pushButton("l_SaveParameter_btn"), Qt::LeftButton);
        QCOMPARE(answerer.dialogs().size(), 1);
    }
    QCOMPARE(EcuMemoryCheck::setFileDifferences(*ccp, *m_sim, saved), QString());
    // Windows that ended or were closed do not pile up over the loads.
    const auto left = [this] { return m_fixture->window()->findChildren<processDisplay *>().size(); };
    QVERIFY2(waitUntil([&] { return left() == 0; }, WaitMs), qPrintable(QStringLiteral("%1 loading windows left").arg(left())));
}

namespace {
// A load queued behind earlier work, as chooseLoad takes it, the set it lays into the ECU and
// its window's title.
void addQueuedLoadRows()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("title");
    QTest::newRow("load button") << "load button" << ":/default_CNG_8.set" << "载入设定中";
    // The LPG set of the ECU's hardware group: by then the pages show an LPG car.
    QTest::newRow("factory restore") << "factory restore" << ":/default_LPG_5.set" << "载入出厂设定中";
}
} // namespace

void TestParamSetCommands::loadAfterClosedWindow_data()
{
    addQueuedLoadRows();
}

// The fitter closes the loading window while its load runs over a slow line and then
// chooses a second load: the window up for it moves within seconds while the first
// load's rest runs, never goes back, and closes once both are answered.
void TestParamSetCommands::loadAfterClosedWindow()
{
    QFETCH(QString, how);
    QFETCH(QString, set);
    QFETCH(QString, title);
    CCPAgreement *ccp = m_fixture->window()->ccp();
    QVERIFY(m_fixture->settleLink());
    QVERIFY(m_fixture->activateAfterLoading());
    // The set beside the program that a restore loads first; an earlier test may leave one.
    QFile::remove(m_fixture->filePath(QStringLiteral("default_CNG_1.set")));
    const QString first = m_fixture->filePath(QStringLiteral("first of two.set"));
    if (!QFile::exists(first))
        QVERIFY(QFile::copy(QStringLiteral(":/default_LPG_2.set"), first));
    const QString secondFile = m_fixture->filePath(QStringLiteral("second of two.set"));
    if (how == QLatin1String("load button") && !QFile::exists(secondFile))
        QVERIFY(QFile::copy(set, secondFile));
    EcuSimulator meant;
    QVERIFY(meantAfter(meant, {first, set}));

    m_sim->setLateReply(SlowLineDnloadMs, CcpCommand::Dnload);
    const auto lineBack = qScopeGuard([this] { m_sim->setLateReply(0, CcpCommand::Dnload); });
    LoadingWindowWatch windows;
    windows.startLooking();
    QVERIFY(load(first));
    const quint32 firstEnd = ccp->progressMarks().end;
    processDisplay *window = windows.frontWindow();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("载入设定中"));
    QVERIFY(waitUntil([&] { return windows.frontValue() > 0; }, WaitMs));
    // As the window manager asks when the fitter clicks the window's close button.
    window->close();
    // The main loop is through with the close before the fitter can reach 载入设定.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(!windows.frontWindow(), qPrintable(windows.looksText()));

    QVERIFY(chooseLoad(how, secondFile));
    const QString shown = queuedLoadShown(windows, firstEnd, QStringLiteral("the first load's rest"), title);
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
    checkEndedLoad(meant, QStringLiteral("after closed window %1.set").arg(QLatin1String(QTest::currentDataTag())));
}

void TestParamSetCommands::loadDuringUpload_data()
{
    addQueuedLoadRows();
}

// A load chosen while the connection's upload runs behind its loading window, over a
// line whose reads are answered late: one window up, moving while the upload's rest
// runs, which closes once the upload and the load are answered.
void TestParamSetCommands::loadDuringUpload()
{
    QFETCH(QString, how);
    QFETCH(QString, set);
    QFETCH(QString, title);
    CCPAgreement *ccp = m_fixture->window()->ccp();
    QVERIFY(m_fixture->settleLink());
    QVERIFY(m_fixture->activateAfterLoading());
    QFile::remove(m_fixture->filePath(QStringLiteral("default_CNG_1.set")));
    // An LPG car on the pages, whose factory restore loads the LPG set.
    QVERIFY(m_fixture->showEcuValues({{"Eng_Fuel_Type_C", 1}}));
    const QString file = m_fixture->filePath(QStringLiteral("during upload.set"));
    QFile::remove(file);
    QVERIFY(QFile::copy(set, file));
    EcuSimulator meant;
    QVERIFY(meantAfter(meant, {file}));

    LoadingWindowWatch windows;
    windows.startLooking();
    // The link lost and found again: the connection's upload, its reads answered late.
    m_sim->setSilent(true);
    const auto lineBack = qScopeGuard([this] {
        m_sim->setSilent(false);
        m_sim->setLateReply(0, CcpCommand::ShortUp);
    });
    QVERIFY(waitUntil([&] { return ccp->getSoftRunState() == LinkLost; }, 30000));
    m_sim->setLateReply(SlowLineShortUpMs, CcpCommand::ShortUp);
    m_sim->setSilent(false);
    const auto uploadShown = [&] {
        processDisplay *up = windows.frontWindow();
        return up && up->windowTitle() == QStringLiteral("数据加载中") && windows.frontValue() > 0;
    };
    QVERIFY2(waitUntil(uploadShown, 30000), qPrintable(windows.looksText()));
    QCOMPARE(ccp->getSoftRunState(), int(DataInit));
    const quint32 uploadEnd = ccp->progressMarks().end;

    QVERIFY(chooseLoad(how, file));
    const QString shown = queuedLoadShown(windows, uploadEnd, QStringLiteral("the upload's rest"), title);
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
    QVERIFY(reachOnline(*ccp, *m_sim));
    checkEndedLoad(meant, QStringLiteral("after upload %1.set").arg(QLatin1String(QTest::currentDataTag())));
}

QTEST_MAIN(TestParamSetCommands)
#include "tst_paramsetcommands.moc"

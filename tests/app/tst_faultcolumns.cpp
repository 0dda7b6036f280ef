// The columns of both fault tables with the longest fault texts, in each menu
// language: the code column as narrow as its codes and header need, the
// description the rest, every description whole within its row. Offscreen the
// window is its narrowest; with GAVRO_TEST_SCREEN (e.g. 1366x768) the test runs
// on an Xvfb screen of that size.
#include "ccpagreement.h"
#include "ecusimulator.h"
#include "eventwait.h"
#include "faultmemorysim.h"
#include "windowfixture.h"
#include "xvfbscreen.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QtTest>

class TestFaultColumns : public QObject
{
    Q_OBJECT
private slots:
    void longTexts_data();
    void longTexts();
};

namespace {

// The longest texts of the five languages' fault lists, stored faults gaining
// the stored-fault suffix, and a code without a text.
const QList<int> StoredGasFaults = {0x1b, 0x1c, 0x23};
const QList<int> CurrentGasFaults = {0x01, 0x1a, 0x1e, 0x1f, 0x24, 0x28, 0x21};
const QList<int> ObdCodes = {0x2439, 0x2434, 0x2757, 0x0667, 0x0171, 0x1a2b};
// What the header's section adds to its text (its margins, room for a sort mark).
constexpr int HeaderSlack = 40;

// What is wrong with the table's columns; empty when nothing is.
QString columnFaults(const QTableWidget *table)
{
    QStringList faults;
    const QHeaderView *header = table->horizontalHeader();
    const int codeWidth = table->columnWidth(0);
    const int descriptionWidth = table->columnWidth(1);
    if (table->horizontalScrollBar()->isVisible())
        faults << QStringLiteral("scrolls sideways");
    if (codeWidth + descriptionWidth != table->viewport()->width())
        faults << QStringLiteral("code %1 + description %2 px, view %3 px")
                      .arg(codeWidth)
                      .arg(descriptionWidth)
                      .arg(table->viewport()->width());

    const QFontMetrics cellFont(QApplication::font());
    int codeNeeds = QFontMetrics(header->font()).horizontalAdvance(table->horizontalHeaderItem(0)->text());
    // The item view's text margin on either side.
    const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    int rows = 0;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem *code = table->item(row, 0);
        const QTableWidgetItem *description = table->item(row, 1);
        if (!code || !description)
            continue;
        ++rows;
        codeNeeds = qMax(codeNeeds, cellFont.horizontalAdvance(code->text()) + 2 * margin);
        const QRect text = cellFont.boundingRect(QRect(0, 0, descriptionWidth - 2 * margin, 100000),
                                                 Qt::TextWordWrap | Qt::AlignHCenter, description->text());
        if (text.width() > descriptionWidth - 2 * margin || text.height() > table->rowHeight(row))
            faults << QStringLiteral("row %1 is %2 x %3 px, \"%4\" needs %5 x %6")
                          .arg(row)
                          .arg(descriptionWidth)
                          .arg(table->rowHeight(row))
                          .arg(description->text())
                          .arg(text.width())
                          .arg(text.height());
    }
    if (rows == 0)
        faults << QStringLiteral("no rows");
    if (codeWidth < codeNeeds || codeWidth > codeNeeds + HeaderSlack)
        faults << QStringLiteral("code column %1 px for %2 px of code or header").arg(codeWidth).arg(codeNeeds);
    return faults.join(QStringLiteral("; "));
}

} // namespace

void TestFaultColumns::longTexts_data()
{
    QTest::addColumn<QString>("code"); // empty: Chinese

    QTest::newRow("Chinese") << QString();
    QTest::newRow("English") << "LG_EN";
    QTest::newRow("Russian") << "LG_RU";
    QTest::newRow("Spanish") << "LG_SP";
    QTest::newRow("Turkish") << "LG_TU";
}

void TestFaultColumns::longTexts()
{
    QFETCH(QString, code);

    WindowFixture fixture(WindowFixture::Simulator);
    QVERIFY(fixture.isReady());
    if (!code.isEmpty()) {
        QVERIFY(fixture.setLanguageCode(code));
        QVERIFY(fixture.copyTranslation(code, GAVRO_PROGRAM_DIR));
    }
    FaultMemorySim *memory = fixture.simulator()->faultMemory();
    for (int n = 0; n < StoredGasFaults.size(); ++n)
        QVERIFY(memory->setGasFault(FaultMemorySim::Stored, n, quint8(StoredGasFaults.at(n)), n));
    for (int n = 0; n < CurrentGasFaults.size(); ++n)
        QVERIFY(memory->setGasFault(FaultMemorySim::Current, n, quint8(CurrentGasFaults.at(n)), n));
    for (int n = 0; n < ObdCodes.size(); ++n)
        QVERIFY(memory->setObdCode(n, quint16(ObdCodes.at(n))));

    CCPAgreement *ccp = fixture.startUp().ccp();
    // On a starved machine the first attempt may time out; the link tries again by itself.
    QVERIFY(waitUntil([ccp] { return ccp->getSoftRunState() == Online; }, 60000));
    // An ECU that keeps stored faults.
    QVERIFY(fixture.setEcuValues({{"HardwareVer", 650}, {"SoftwareVer", 387}}));

    clickTab(fixture.tabBar("m_mainTabBar"), 4);
    const auto *gasTable = fixture.find<QTableWidget>("m_GasDiagnosis_Tab");
    QVERIFY(fixture.runSettled("updateMainTabIndex5TimerTo", 3));
    QCOMPARE(fixture.faultRows("m_GasDiagnosis_Tab").size(), StoredGasFaults.size() + CurrentGasFaults.size());
    QTRY_COMPARE(columnFaults(gasTable), QString());

    clickTab(fixture.tabBar("m_mainTabBar"), 0);
    clickTab(fixture.tabBar("m_paraTabBar"), 4);
    // The table shows while the ECU reads the petrol faults.
    chooseItem(fixture.find<QComboBox>("m_OBDFaultGetEN_Com"), 1);
    QVERIFY(fixture.find<QWidget>("groupBox_4")->isVisible());
    const auto *obdTable = fixture.find<QTableWidget>("m_OilDiagnosis_Tab");
    QVERIFY(fixture.runSettled("m_OBDUpdateTimerTo", 2));
    QCOMPARE(fixture.faultRows("m_OilDiagnosis_Tab").size(), ObdCodes.size());
    QTRY_COMPARE(columnFaults(obdTable), QString());
}

// Under GAVRO_TEST_SCREEN the application is built on an Xvfb screen of that size.
int main(int argc, char *argv[])
{
    XvfbScreen screen;
    const QByteArray size = qgetenv("GAVRO_TEST_SCREEN");
    if (!size.isEmpty()) {
        if (!screen.start(size)) {
            qWarning("tst_faultcolumns: no Xvfb screen of %s", size.constData());
            return 1;
        }
        screen.useForApplication();
    }
    QApplication app(argc, argv);
    TestFaultColumns test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_faultcolumns.moc"

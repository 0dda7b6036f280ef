/*
 * Drives the value dialog with simulated key presses and mouse clicks and checks the signal it
 * emits, which carries an undo step, an edit mode and a scaled number. The map type set beforehand
 * picks the range hint, the scale and the step counter entry that is sent. Accepted input hides
 * the dialog and clears the field, while rejected input leaves both as they were and emits
 * nothing. The step counters are global, so they are reset before every test row.
 */
#include "mapchangevalue.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

// The value dialog of a map: what the fitter types becomes the number and mode
// sent to the editor.
class TestMapChangeValue : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void form();
    void rangeHint_data();
    void rangeHint();
    void confirmSendsScaledValue_data();
    void confirmSendsScaledValue();
    void confirmSendsStepCounter();
    void noNumberSendsNothing_data();
    void noNumberSendsNothing();
    void noModeSendsZero();
    void cancelSendsNothing();
    void typeOutsideMapsSendsNothing();

private:
    // Shows a dialog for one map type and records its signal. The member order matters: the spy
    // connects to the dialog in the initializer list, so the dialog has to be declared, and thus
    // constructed, before it.
    struct Dialog
    {
        explicit Dialog(int type)
            : spy(&dialog, &MapChangeValue::changeValue)
        {
            dialog.setMapType(type);
            dialog.show();
            input = dialog.findChild<QLineEdit *>("valInput");
        }
        void type(const QString &text) { QTest::keyClicks(input, text); }
        void confirm() { QTest::mouseClick(dialog.findChild<QPushButton *>("pushButton"), Qt::LeftButton); }

        MapChangeValue dialog;
        QSignalSpy spy;
        QLineEdit *input;
    };
};

void TestMapChangeValue::init()
{
    // The scaling test expects -1 as the sent step, while the step counter test stores 7 and 2
    // here. Without the reset, results would depend on the order of the tests.
    std::fill(std::begin(MapStepCounter), std::end(MapStepCounter), -1);
}

void TestMapChangeValue::form()
{
    MapChangeValue dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("MapChangeValue"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Map值修改"));
    QVERIFY(dialog.isModal());
    QCOMPARE(dialog.font().family(), QStringLiteral("微软雅黑"));
    QVERIFY(dialog.findChild<QLabel *>("label")->text().isEmpty());
    QCOMPARE(dialog.findChild<QGroupBox *>("groupBox")->title(), QStringLiteral("模式"));
    const QList<QPair<QString, QString>> buttons{
        {"valTypeAbs", "绝对值"}, {"valTypeLine", "线性比例"}, {"valTypePercent", "百分比"}};
    for (const auto &button : buttons) {
        auto *radio = dialog.findChild<QRadioButton *>(button.first);
        QCOMPARE(radio->text(), button.second);
        QCOMPARE(radio->font().family(), QStringLiteral("Times New Roman"));
        // Linear is the preset mode. Tests that type a number without clicking a mode rely on this
        // default.
        QCOMPARE(radio->isChecked(), button.first == QLatin1String("valTypeLine"));
    }
    QCOMPARE(dialog.findChild<QPushButton *>("pushButton")->text(), QStringLiteral("确定"));
    QCOMPARE(dialog.findChild<QPushButton *>("pushButton_2")->text(), QStringLiteral("取消"));
}

void TestMapChangeValue::rangeHint_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("hint");
    for (int type : {0, 3, 4, 8, 9})
        QTest::addRow("type %d", type) << type << "(0~255)";
    QTest::newRow("type 1") << 1 << "(-6~18)";
    QTest::newRow("type 2") << 2 << "(0~20)";
    QTest::newRow("type 5") << 5 << "(-2.5~0)";
    QTest::newRow("type 6") << 6 << "(0~2.55)";
    QTest::newRow("type 7") << 7 << "(0~2.55)";
}

void TestMapChangeValue::rangeHint()
{
    QFETCH(int, type);
    QFETCH(QString, hint);
    MapChangeValue dialog;
    dialog.setMapType(type);
    QCOMPARE(dialog.findChild<QLabel *>("label")->text(), hint);
    dialog.setMapType(10); // no map: the hint stays
    QCOMPARE(dialog.findChild<QLabel *>("label")->text(), hint);
}

void TestMapChangeValue::confirmSendsScaledValue_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("value");

    QTest::newRow("type 0 absolute as typed") << 0 << "valTypeAbs" << "12.7" << int(MapEditAbsolute) << 12.7;
    // The input is cut to two significant digits before scaling: 12.34 becomes 12, times 10 is
    // 120. In the next row -5.54 becomes -5.5 and is sent as -55.
    QTest::newRow("type 1 two digits times 10") << 1 << "valTypeLine" << "12.34" << int(MapEditLinear) << 120.0;
    QTest::newRow("type 1 negative") << 1 << "valTypeAbs" << "-5.54" << int(MapEditAbsolute) << -55.0;
    // Three digits are kept here: 12.345 becomes 12.3, times 1000 is 12300.
    QTest::newRow("type 2 three digits times 1000") << 2 << "valTypeAbs" << "12.345" << int(MapEditAbsolute) << 12300.0;
    QTest::newRow("type 5 times 100") << 5 << "valTypeLine" << "0.5" << int(MapEditLinear) << 50.0;
    // The scale applies to percentages too, so 10 percent leaves the dialog as 1000 and the
    // receiver has to divide by 100 again.
    QTest::newRow("type 6 percent 10") << 6 << "valTypePercent" << "10" << int(MapEditPercent) << 1000.0;
    QTest::newRow("type 7 two digits") << 7 << "valTypeAbs" << "1.234" << int(MapEditAbsolute) << 120.0;
    QTest::newRow("type 3 exponent") << 3 << "valTypeLine" << "1e2" << int(MapEditLinear) << 100.0;
    QTest::newRow("type 9 percent") << 9 << "valTypePercent" << "-20" << int(MapEditPercent) << -20.0;
}

void TestMapChangeValue::confirmSendsScaledValue()
{
    QFETCH(int, type);
    QFETCH(QString, button);
    QFETCH(QString, input);
    QFETCH(int, mode);
    QFETCH(double, value);

    Dialog d(type);
    QTest::mouseClick(d.dialog.findChild<QRadioButton *>(button), Qt::LeftButton);
    d.type(input);
    d.confirm();

    QCOMPARE(d.spy.count(), 1);
    const QList<QVariant> sent = d.spy.takeFirst();
    QCOMPARE(sent.at(0).toInt(), -1);
    QCOMPARE(sent.at(1).toInt(), mode);
    QCOMPARE(sent.at(2).toDouble(), value);
    QVERIFY(!d.dialog.isVisible());
    QVERIFY(d.input->text().isEmpty());
    // Reused: the mode stays, the next input starts empty.
    d.dialog.show();
    QVERIFY(d.dialog.findChild<QRadioButton *>(button)->isChecked());
}

void TestMapChangeValue::confirmSendsStepCounter()
{
    Dialog d(4);
    MapStepCounter[4] = 7;
    // A different value in the neighbouring entry shows that the step is looked up by the map
    // type.
    MapStepCounter[3] = 2;
    d.type("1");
    d.confirm();
    QCOMPARE(d.spy.count(), 1);
    QCOMPARE(d.spy.first().at(0).toInt(), 7);
}

void TestMapChangeValue::noNumberSendsNothing_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("empty") << "";
    QTest::newRow("comma as decimal separator") << "1,5";
    QTest::newRow("letters") << "abc";
    QTest::newRow("nan") << "nan";
    QTest::newRow("inf") << "inf";
    QTest::newRow("-inf") << "-inf";
    QTest::newRow("too large for a double") << "1e400";
    // This input is a finite double, but the scale of 1000 for type 2 pushes it past the largest
    // double. The check for infinity therefore has to cover the scaled result as well.
    QTest::newRow("infinite once scaled") << "1.7e308";
}

void TestMapChangeValue::noNumberSendsNothing()
{
    QFETCH(QString, input);
    Dialog d(2);
    d.type(input);
    d.confirm();
    QCOMPARE(d.spy.count(), 0);
    QVERIFY(d.dialog.isVisible());
    // The text stays for correction. The comparison also proves that the line edit took every
    // typed character, so the rejection happens on confirming.
    QCOMPARE(d.input->text(), input);
    QVERIFY(d.dialog.findChild<QRadioButton *>("valTypeLine")->isChecked());
}

void TestMapChangeValue::noModeSendsZero()
{
    Dialog d(0);
    for (auto *radio : d.dialog.findChildren<QRadioButton *>()) {
        // Qt ignores unchecking the checked button of an auto-exclusive group, so exclusivity has
        // to go first to reach the state without a mode.
        radio->setAutoExclusive(false);
        radio->setChecked(false);
    }
    d.type("42");
    d.confirm();
    QCOMPARE(d.spy.count(), 1);
    QCOMPARE(d.spy.first().at(1).toInt(), int(MapEditNone));
    QCOMPARE(d.spy.first().at(2).toDouble(), 0.0);
}

void TestMapChangeValue::cancelSendsNothing()
{
    Dialog d(0);
    d.type("42");
    QTest::mouseClick(d.dialog.findChild<QPushButton *>("pushButton_2"), Qt::LeftButton);
    QVERIFY(!d.dialog.isVisible());
    QCOMPARE(d.spy.count(), 0);
}

void TestMapChangeValue::typeOutsideMapsSendsNothing()
{
    // Valid types run from 0 to 9. The typed number is acceptable and linear is preset, which
    // leaves the type as the sole reason for sending nothing.
    Dialog d(10);
    d.type("42");
    d.confirm();
    QCOMPARE(d.spy.count(), 0);
    QVERIFY(d.dialog.isVisible());
    QCOMPARE(d.input->text(), QStringLiteral("42"));
}

// Widgets need the QApplication this macro creates. The moc file is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestMapChangeValue)
#include "tst_mapchangevalue.moc"

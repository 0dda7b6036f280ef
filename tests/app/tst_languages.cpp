// Start-up in each menu language: the built translation on the tab bars, menus and pages, and the fault texts.
#include "ccpagreement.h"
#include "ccptestutil.h"
#include "jsonreader.h"
#include "startup.h"
#include "tabbarform.h"
#include "windowfixture.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

class TestLanguages : public QObject
{
    Q_OBJECT
private slots:
    void startUpInLanguage_data();
    void startUpInLanguage();
};

namespace {

// The fault text that the window would show for the code in a slot of a fault list.
QString faultText(CCPAgreement &ccp, int type, int code)
{
    const bool obd = type == 1;
    const QString variable = obd ? QStringLiteral("obdDiagnosis") : QStringLiteral("Gas_Fault_Code_All");
    QByteArray bytes;
    if (obd)
        bytes.append(char(code >> 8));
    bytes.append(char(code & 0xFF));
    putMirror(ccp, quint32(ccp.getVarAdr(variable)), bytes);
    JsonReader reader;
    if (!reader.parse(ccp.getDiagnosisCode(type, 0)))
        return QStringLiteral("(no JSON)");
    return reader.result().toMap().value(QStringLiteral("errorString")).toString().trimmed();
}

} // namespace

void TestLanguages::startUpInLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("mainTabs");
    QTest::addColumn<QStringList>("parameterTabs");
    QTest::addColumn<QStringList>("menu"); // firmware update, language, help
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QStringList>("page"); // a label, a list's items, a live-panel button
    QTest::addColumn<QString>("gasFault"); // gas code 0x01
    QTest::addColumn<QString>("unknownObdFault");

    QTest::newRow("English") << "LG_EN"
                             << QStringList{"Parameters", "Auto calibration", "Curves", "Maps", "Diagnosis", "Scope"}
                             << QStringList{"Vehicle", "Changeover", "Sensors and actuators", "Advanced", "OBD"}
                             << QStringList{"Firmware update", "Language", "Help"}
                             << QStringList{"English", "Russian", "Spanish", "Turkish"}
                             << QStringList{"Engine type", "CNG", "LPG", "Load set", "Lambda"}
                             << "Cylinder 1 fuel injector no signal" << "Unknown fault";
    QTest::newRow("Russian") << "LG_RU"
                             << QStringList{"Параметры", "Автокалибровка", "Кривые", "Карты", "Диагностика",
                                            "Осциллограф"}
                             << QStringList{"Автомобиль", "Переключение", "Датчики", "Расширенные", "OBD"}
                             << QStringList{"Обновление прошивки", "Язык", "Справка"}
                             << QStringList{"Английский", "Русский", "Испанский", "Турецкий"}
                             << QStringList{"Тип двигателя", "Метан (CNG)", "Пропан (LPG)", "Загрузить", "Лямбда"}
                             << "Нет сигнала бензиновой форсунки цилиндра 1" << "Неизвестная ошибка";
    QTest::newRow("Spanish") << "LG_SP"
                             << QStringList{"Parámetros", "Autocalibración", "Curvas", "Mapas", "Diagnóstico",
                                            "Osciloscopio"}
                             << QStringList{"Vehículo", "Conmutación", "Sensores y actuadores", "Avanzado", "OBD"}
                             << QStringList{"Actualizar firmware", "Idioma", "Ayuda"}
                             << QStringList{"Inglés", "Ruso", "Español", "Turco"}
                             << QStringList{"Tipo de motor", "GNC", "GLP", "Cargar ajustes", "Sonda lambda"}
                             << "Inyector de gasolina del cilindro 1 sin señal" << "Fallo desconocido";
    // Turkish fitters read the English gas-fault texts.
    QTest::newRow("Turkish") << "LG_TU"
                             << QStringList{"Parametreler", "Otomatik kalibrasyon", "Eğriler", "Haritalar", "Teşhis",
                                            "Osiloskop"}
                             << QStringList{"Araç", "Geçiş", "Sensörler ve aktüatörler", "Gelişmiş", "OBD"}
                             << QStringList{"Yazılım güncelleme", "Dil", "Yardım"}
                             << QStringList{"İngilizce", "Rusça", "İspanyolca", "Türkçe"}
                             << QStringList{"Motor tipi", "CNG", "LPG", "Ayar yükle", "Lambda"}
                             << "Cylinder 1 fuel injector no signal" << "Bilinmeyen arıza";
}

// No adapter answers: the window opens once the link has given up, with its pages read from the mirror.
void TestLanguages::startUpInLanguage()
{
    QFETCH(QString, code);
    QFETCH(QStringList, mainTabs);
    QFETCH(QStringList, parameterTabs);
    QFETCH(QStringList, menu);
    QFETCH(QStringList, languages);
    QFETCH(QStringList, page);
    QFETCH(QString, gasFault);
    QFETCH(QString, unknownObdFault);

    WindowFixture fixture;
    QVERIFY(fixture.isReady());
    QVERIFY(fixture.setLanguageCode(code));
    const QString relative = QStringLiteral("language/%1/%1.qm").arg(code);
    QVERIFY(QDir(fixture.folderPath()).mkpath("language/" + code));
    QVERIFY(QFile::copy(QStringLiteral(GAVRO_PROGRAM_DIR "/") + relative, fixture.filePath(relative)));

    MainGUI &window = fixture.startUp();
    QCOMPARE(fixture.startup()->languageCode(), code);
    QCOMPARE(tabTexts(fixture.tabBar("m_mainTabBar")), mainTabs);
    QCOMPARE(tabTexts(fixture.tabBar("m_paraTabBar")), parameterTabs);

    QCOMPARE(fixture.action("m_upgradeAction")->text(), menu.at(0));
    QCOMPARE(fixture.menu("m_languageMenu")->title(), menu.at(1));
    QCOMPARE(fixture.action("m_helpAction")->text(), menu.at(2));
    QStringList offered;
    const auto entries = fixture.menu("m_languageMenu")->actions();
    for (const QAction *entry : entries)
        offered << entry->text();
    QCOMPARE(offered, languages);
    // Its own entry carries the tick.
    for (const QAction *entry : entries)
        QCOMPARE(!entry->icon().isNull(), entry->data().toString() == code);

    QCOMPARE(fixture.find<QLabel>("label_2")->text(), page.at(0));
    const QComboBox *fuel = fixture.find<QComboBox>("m_ParafuleTypeC");
    QCOMPARE(fuel->itemText(0), page.at(1));
    QCOMPARE(fuel->itemText(1), page.at(2));
    QCOMPARE(fixture.find<QPushButton>("l_LoadParameter_btn")->text(), page.at(3));
    // Set by the page refresh, not by the form.
    QTRY_COMPARE(fixture.find<QToolButton>("r_O2InVol_Btn")->text(), page.at(4));

    QCOMPARE(faultText(*window.ccp(), 2, 0x01), gasFault);
    QCOMPARE(faultText(*window.ccp(), 1, 0x0001), QStringLiteral("Fuel Volume Regulator Control Circuit/Open"));
    QCOMPARE(faultText(*window.ccp(), 1, 0x9999), unknownObdFault);
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"

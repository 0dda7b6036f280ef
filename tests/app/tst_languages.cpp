// Start-up in each menu language: the built translation on the tab bars, menus and pages, the fault texts, and
// Qt's own translation of the same language on the standard buttons and the file dialog.
#include "ccpagreement.h"
#include "ccptestutil.h"
#include "jsonreader.h"
#include "modalanswerer.h"
#include "startup.h"
#include "tabbarform.h"
#include "windowfixture.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

// Builds the main window afresh for each table row and compares the texts on screen with the
// strings the row expects. A row first gives its language code to a WindowFixture and copies the
// matching translation, and only then calls startUp, because the language is taken up during
// start-up. One test covers the program's own texts and the fault texts looked up through the
// window's CCPAgreement; the other covers the texts that Qt supplies to a message box and a file
// dialog. The fixture is local to the test method, so no row works on another row's window.
class TestLanguages : public QObject
{
    Q_OBJECT
private slots:
    void startUpInLanguage_data();
    void startUpInLanguage();
    void qtOwnTexts_data();
    void qtOwnTexts();
};

namespace {

// The fault text that the window would show for the code in a slot of a fault list.
QString faultText(CCPAgreement &ccp, int type, int code)
{
    // Type 1 is the OBD list with two bytes per code; every other type is handled as the gas list
    // with one byte per code. The callers pass 1 and 2.
    const bool obd = type == 1;
    const QString variable = obd ? QStringLiteral("obdDiagnosis") : QStringLiteral("Gas_Fault_Code_All");
    QByteArray bytes;
    // The high byte goes first: OBD code 0x0001 becomes the bytes 00 01, while gas code 0x01 is
    // the single byte 01.
    if (obd)
        bytes.append(char(code >> 8));
    bytes.append(char(code & 0xFF));
    // The code is planted in the mirror at the variable's own address, so the lookup needs no ECU.
    // It lands at the start of the list, which is why slot 0 is asked for below.
    putMirror(ccp, quint32(ccp.getVarAdr(variable)), bytes);
    JsonReader reader;
    if (!reader.parse(ccp.getDiagnosisCode(type, 0)))
        return QStringLiteral("(no JSON)");
    // A result without an errorString gives an empty text, which then fails the caller's
    // comparison.
    return reader.result().toMap().value(QStringLiteral("errorString")).toString().trimmed();
}

} // namespace

// The lists follow the order on screen and are compared whole, so a missing, additional or swapped
// tab fails the row. The values of a row must keep the order of the columns.
void TestLanguages::startUpInLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("mainTabs");
    QTest::addColumn<QStringList>("parameterTabs");
    QTest::addColumn<QStringList>("menu"); // firmware update, language, help
    QTest::addColumn<QStringList>("languages"); // the way back to Chinese is named in Chinese
    QTest::addColumn<QStringList>("page"); // a label, a list's items, a live-panel button
    QTest::addColumn<QString>("gasFault"); // gas code 0x01
    QTest::addColumn<QString>("unknownObdFault");

    QTest::newRow("English") << "LG_EN"
                             << QStringList{"Parameters", "Auto calibration", "Curves", "Maps", "Diagnosis", "Scope"}
                             << QStringList{"Vehicle", "Changeover", "Sensors and actuators", "Advanced", "OBD"}
                             << QStringList{"Firmware update", "Language", "Help"}
                             << QStringList{"中文", "English", "Russian", "Spanish", "Turkish"}
                             << QStringList{"Engine type", "CNG", "LPG", "Load set", "Lambda"}
                             << "Cylinder 1 fuel injector no signal" << "Unknown fault";
    QTest::newRow("Russian") << "LG_RU"
                             << QStringList{"Параметры", "Автокалибровка", "Кривые", "Карты", "Диагностика",
                                            "Осциллограф"}
                             << QStringList{"Автомобиль", "Переключение", "Датчики", "Расширенные", "OBD"}
                             << QStringList{"Обновление прошивки", "Язык", "Справка"}
                             << QStringList{"中文", "Английский", "Русский", "Испанский", "Турецкий"}
                             << QStringList{"Тип двигателя", "Метан (CNG)", "Пропан (LPG)", "Загрузить", "Лямбда"}
                             << "Нет сигнала бензиновой форсунки цилиндра 1" << "Неизвестная ошибка";
    QTest::newRow("Spanish") << "LG_SP"
                             << QStringList{"Parámetros", "Autocalibración", "Curvas", "Mapas", "Diagnóstico",
                                            "Osciloscopio"}
                             << QStringList{"Vehículo", "Conmutación", "Sensores y actuadores", "Avanzado", "OBD"}
                             << QStringList{"Actualizar firmware", "Idioma", "Ayuda"}
                             << QStringList{"中文", "Inglés", "Ruso", "Español", "Turco"}
                             << QStringList{"Tipo de motor", "GNC", "GLP", "Cargar ajustes", "Sonda lambda"}
                             << "Inyector de gasolina del cilindro 1 sin señal" << "Fallo desconocido";
    // Turkish fitters read the English gas-fault texts.
    QTest::newRow("Turkish") << "LG_TU"
                             << QStringList{"Parametreler", "Otomatik kalibrasyon", "Eğriler", "Haritalar", "Teşhis",
                                            "Osiloskop"}
                             << QStringList{"Araç", "Geçiş", "Sensörler ve aktüatörler", "Gelişmiş", "OBD"}
                             << QStringList{"Yazılım güncelleme", "Dil", "Yardım"}
                             << QStringList{"中文", "İngilizce", "Rusça", "İspanyolca", "Türkçe"}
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
    QVERIFY(fixture.copyTranslation(code, GAVRO_PROGRAM_DIR));

    MainGUI &window = fixture.startUp();
    // Checked before the texts: if start-up settled on another language, the failure names the
    // code and not a list of wrong tab texts.
    QCOMPARE(fixture.startup()->languageCode(), code);
    QCOMPARE(tabTexts(fixture.tabBar("m_mainTabBar")), mainTabs);
    QCOMPARE(tabTexts(fixture.tabBar("m_paraTabBar")), parameterTabs);

    QCOMPARE(fixture.action("m_upgradeAction")->text(), menu.at(0));
    QCOMPARE(fixture.menu("m_languageMenu")->title(), menu.at(1));
    QCOMPARE(fixture.action("m_helpAction")->text(), menu.at(2));
    QStringList offered;
    // The entries serve twice, for their texts and for their icons. In the Spanish row the entry
    // whose data is LG_SP must have an icon and the other four must have none.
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
    // A known OBD code has the same English text in all four rows, so the expected string is a
    // literal and not a column.
    QCOMPARE(faultText(*window.ccp(), 1, 0x0001), QStringLiteral("Fuel Volume Regulator Control Circuit/Open"));
    // 0x9999 is a code without a text of its own; the answer is then the translated fallback,
    // "Fallo desconocido" in the Spanish row.
    QCOMPARE(faultText(*window.ccp(), 1, 0x9999), unknownObdFault);
}

// The code and the presence of the translation vary separately, so a row can name a language whose
// translation is absent. The expected texts keep the & of the shortcut letter, since text()
// returns it too.
void TestLanguages::qtOwnTexts_data()
{
    QTest::addColumn<QString>("code"); // empty: no lang.ini
    QTest::addColumn<bool>("translated"); // the program's translation is beside it
    QTest::addColumn<QStringList>("buttons"); // Yes, No of a question
    QTest::addColumn<QStringList>("fileDialog"); // "Look in", "File name", Cancel

    // Shared by the first and the last row: no language code, and a code without its translation,
    // must lead to the same texts.
    const QStringList chineseButtons{"是(&Y)", "否(&N)"};
    const QStringList chineseDialog{"查找范围：", "文件名称(&N)：", "取消"};
    QTest::newRow("Chinese") << QString() << false << chineseButtons << chineseDialog;
    QTest::newRow("English") << "LG_EN" << true << QStringList{"&Yes", "&No"}
                             << QStringList{"Look in:", "File &name:", "Cancel"};
    QTest::newRow("Russian") << "LG_RU" << true << QStringList{"&Да", "&Нет"}
                             << QStringList{"Перейти к:", "&Имя файла:", "Отмена"};
    QTest::newRow("Spanish") << "LG_SP" << true << QStringList{"&Sí", "&No"}
                             << QStringList{"Ver en:", "&Nombre de fichero:", "Cancelar"};
    QTest::newRow("Turkish") << "LG_TU" << true << QStringList{"&Evet", "&Hayır"}
                             << QStringList{"Arama konumu:", "Dosya a&dı:", "İptal"};
    // The program's texts stay Chinese, and Qt's with them.
    QTest::newRow("Russian without its translation") << "LG_RU" << false << chineseButtons << chineseDialog;
}

// The factory restore's question and the parameter-set load dialog, opened with clicks.
void TestLanguages::qtOwnTexts()
{
    QFETCH(QString, code);
    QFETCH(bool, translated);
    QFETCH(QStringList, buttons);
    QFETCH(QStringList, fileDialog);

    WindowFixture fixture;
    QVERIFY(fixture.isReady());
    // An empty code is not passed on, so the first row starts with no language setting at all.
    if (!code.isEmpty())
        QVERIFY(fixture.setLanguageCode(code));
    if (translated)
        QVERIFY(fixture.copyTranslation(code, GAVRO_PROGRAM_DIR));
    fixture.startUp();

    QStringList shown;
    // Must exist before the click: the question is modal, and the click returns only once the box
    // has been answered. The answer No declines the factory restore.
    ModalAnswerer answerer(QMessageBox::No);
    // The button texts must be read while the box is still up. The lambda fills shown by
    // reference, which works because shown is declared ahead of the answerer and outlives it.
    answerer.setBeforeAnswer([&shown] {
        const auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        shown << box->button(QMessageBox::Yes)->text() << box->button(QMessageBox::No)->text();
    });
    QTest::mouseClick(fixture.find<QPushButton>("l_FactoryParameter_btn"), Qt::LeftButton);
    // Checked before the texts, so that a question that never came is reported as such and not as
    // an empty list.
    QCOMPARE(answerer.boxes().size(), 1);
    QCOMPARE(shown, buttons);

    QTest::mouseClick(fixture.find<QPushButton>("l_LoadParameter_btn"), Qt::LeftButton);
    // The dialog is found by its object name below the window. Unlike the question it does not
    // hold up the click, so its appearance is waited for.
    auto *dialog = fixture.window()->findChild<QFileDialog *>("m_setDialog");
    QTRY_VERIFY(dialog->isVisible());
    // These are the object names inside Qt's own widget dialog. The texts can be read this way
    // only while the dialog is built from Qt widgets and not handed to the platform's native one.
    const auto *buttonBox = dialog->findChild<QDialogButtonBox *>("buttonBox");
    QCOMPARE(QStringList({dialog->findChild<QLabel *>("lookInLabel")->text(),
                          dialog->findChild<QLabel *>("fileNameLabel")->text(),
                          buttonBox->button(QDialogButtonBox::Cancel)->text()}),
             fileDialog);
    // Closed without choosing a file, so that no dialog is left open when the fixture goes.
    dialog->reject();
}

// QTEST_MAIN creates the QApplication that the widgets need. The moc output is included after it
// because the Q_OBJECT class is declared in a .cpp.
QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"

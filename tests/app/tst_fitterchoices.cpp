// What the fitter chose is what the tool takes, and his files are where he
// looks, on an X screen with openbox (GAVRO_TEST_SCREEN, 1366x768 when unset),
// through real clicks and the real file dialogs, in a program folder laid out
// as the build lays out the one beside gavro: the firmware file picked or typed
// last is the one flashed; the firmware file dialog first opens in Firmware/;
// the save dialogs start in userdata/ though another file dialog was used
// elsewhere, and what is saved there is listed by the load; the language menu
// leads back to Chinese by the name 中文 in every language.
#include "ccpagreement.h"
#include "ecusimulator.h"
#include "eventwait.h"
#include "filedialoganswerer.h"
#include "srecordwriter.h"
#include "testfiles.h"
#include "update.h"
#include "windowfixture.h"
#include "xvfbscreen.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolButton>
#include <QtTest>

namespace {
constexpr int WaitMs = 15000;
constexpr quint16 FirmwareStart = 0x8000;

// What the fitter does with the update dialog's file box, in turn.
struct FileStep
{
    enum Kind { Pick, Type, ChooseInList };
    Kind kind;
    int file; // index into the firmware files
};

// Different bytes and sizes, so the flash tells which file went in.
QByteArray firmwareBytes(int file)
{
    QByteArray bytes;
    for (int i = 0; i < 1200 + 160 * file; ++i)
        bytes.append(char((i * 7 + 40 * file + 3) & 0xFF));
    return bytes;
}

QString canonical(const QString &folder)
{
    return QFileInfo(folder).canonicalFilePath();
}

// The window after the program's own start, in a folder with what the build
// places beside gavro, in the language given (Chinese when empty).
std::unique_ptr<WindowFixture> startedWindow(WindowFixture::Line line, const QString &code = QString())
{
    auto fixture = std::make_unique<WindowFixture>(line);
    if (!fixture->isReady() || !placeFittersFolders(QStringLiteral(GAVRO_PROGRAM_DIR), fixture->folderPath()))
        return nullptr;
    if (!code.isEmpty()
        && (!fixture->setLanguageCode(code) || !fixture->copyTranslation(code, QStringLiteral(GAVRO_PROGRAM_DIR))))
        return nullptr;
    fixture->startUp();
    if (!QTest::qWaitForWindowExposed(fixture->window()))
        return nullptr;
    return fixture;
}

// The update dialog, opened from the title-bar menu's entry, on the screen.
Update *openUpdate(const WindowFixture &fixture)
{
    fixture.action(QStringLiteral("m_upgradeAction"))->trigger();
    const auto dialogs = fixture.window()->findChildren<Update *>();
    if (dialogs.isEmpty() || !QTest::qWaitForWindowExposed(dialogs.last()))
        return nullptr;
    return dialogs.last();
}

// 浏览, and the file dialog it opens, on the screen.
QFileDialog *browse(Update *update)
{
    QTest::mouseClick(update->findChild<QPushButton *>(QStringLiteral("u_Choose_btn")), Qt::LeftButton);
    auto *files = update->findChild<QFileDialog *>();
    return files && QTest::qWaitForWindowExposed(files) ? files : nullptr;
}

// 浏览, then the file chosen in the file dialog.
bool pick(Update *update, const QString &path)
{
    QFileDialog *files = browse(update);
    if (!files)
        return false;
    FileDialogAnswerer::answer(files, path);
    return QTest::qWaitFor([files] { return !files->isVisible(); }, WaitMs);
}

// The path typed over what the box shows.
void typeInto(QComboBox *box, const QString &path)
{
    QTest::keyClick(box->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box->lineEdit(), path);
}

// The box's list opened with a click, and the entry chosen in it with the arrow
// keys and Return (a click on it so soon after the one that opened the list
// would be taken as that click's end).
bool chooseInList(QComboBox *box, const QString &path)
{
    const int row = box->findText(path);
    if (row < 0)
        return false;
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = true;
    const QRect arrow = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, arrow.center());
    QAbstractItemView *list = box->view();
    if (!QTest::qWaitForWindowExposed(list->window()))
        return false;
    for (int at = list->currentIndex().row(); at != row; at += at < row ? 1 : -1)
        QTest::keyClick(list, at < row ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Return);
    return QTest::qWaitFor([list] { return !list->isVisible(); }, WaitMs);
}

// A firmware file picked in another folder, and the update dialog closed: Qt's
// file dialogs remember that folder.
bool firmwarePickedElsewhere(const WindowFixture &fixture)
{
    const QString other = fixture.filePath(QStringLiteral("elsewhere/other.s19"));
    if (!QDir().mkpath(QFileInfo(other).path())
        || !writeFileBytes(other, SRecordWriter::s1File(FirmwareStart, firmwareBytes(0))))
        return false;
    QPointer<Update> update = openUpdate(fixture);
    if (!update || !pick(update, other))
        return false;
    update->close();
    return QTest::qWaitFor([&update] { return update.isNull(); }, WaitMs);
}

// The texts of the menu's entries.
QStringList entryTexts(const QMenu *menu)
{
    QStringList texts;
    const auto actions = menu->actions();
    for (const QAction *action : actions)
        texts << action->text();
    return texts;
}

} // namespace

Q_DECLARE_METATYPE(QList<FileStep>)

class TestFitterChoices : public QObject
{
    Q_OBJECT
private slots:
    void lastChosenFileIsFlashed_data();
    void lastChosenFileIsFlashed();
    void firmwareDialogFirstOpensInFirmware();
    void saveStartsWhereTheLoadLooks_data();
    void saveStartsWhereTheLoadLooks();
    void languageMenuLeadsBackToChinese_data();
    void languageMenuLeadsBackToChinese();
};

void TestFitterChoices::lastChosenFileIsFlashed_data()
{
    QTest::addColumn<QList<FileStep>>("steps");
    QTest::addColumn<int>("flashed");

    using S = FileStep;
    QTest::newRow("two picks") << QList<S>{{S::Pick, 0}, {S::Pick, 1}} << 1;
    QTest::newRow("two picks, the first again from the box's list")
        << QList<S>{{S::Pick, 0}, {S::Pick, 1}, {S::ChooseInList, 0}} << 0;
    QTest::newRow("a pick, a path typed, another pick") << QList<S>{{S::Pick, 0}, {S::Type, 2}, {S::Pick, 1}} << 1;
    QTest::newRow("two picks, then a path typed") << QList<S>{{S::Pick, 0}, {S::Pick, 1}, {S::Type, 2}} << 2;
    QTest::newRow("the first picked again") << QList<S>{{S::Pick, 0}, {S::Pick, 1}, {S::Pick, 0}} << 0;
}

// What 下载 flashes is what the box shows after the fitter's last step; the
// files picked stay in its list, each once.
void TestFitterChoices::lastChosenFileIsFlashed()
{
    QFETCH(QList<FileStep>, steps);
    QFETCH(int, flashed);

    const auto fixture = startedWindow(WindowFixture::Simulator);
    QVERIFY(fixture);
    CCPAgreement *ccp = fixture->window()->ccp();
    QVERIFY(waitUntil([ccp] { return ccp->getSoftRunState() == Online; }, 60000));
    // Two picked in one folder, the typed one in another (Firmware/ itself is another test's matter).
    const QStringList files = {fixture->filePath(QStringLiteral("picked/first.s19")),
                               fixture->filePath(QStringLiteral("picked/second.s19")),
                               fixture->filePath(QStringLiteral("typed/third.s19"))};
    QVERIFY(QDir().mkpath(fixture->filePath(QStringLiteral("picked"))));
    QVERIFY(QDir().mkpath(fixture->filePath(QStringLiteral("typed"))));
    for (int n = 0; n < files.size(); ++n)
        QVERIFY(writeFileBytes(files.at(n), SRecordWriter::s1File(FirmwareStart, firmwareBytes(n))));

    QPointer<Update> update = openUpdate(*fixture);
    QVERIFY(update);
    auto *box = update->findChild<QComboBox *>(QStringLiteral("u_programeFileBox"));
    QStringList picked;
    for (const FileStep &step : steps) {
        const QString &path = files.at(step.file);
        if (step.kind == FileStep::Pick) {
            QVERIFY(pick(update, path));
            if (!picked.contains(path))
                picked << path;
        } else if (step.kind == FileStep::Type) {
            typeInto(box, path);
        } else {
            QVERIFY(chooseInList(box, path));
        }
    }
    const QString shown = box->currentText();
    QStringList listed;
    for (int row = 0; row < box->count(); ++row)
        listed << box->itemText(row);

    // The whole download runs inside the click; on success the dialog closes.
    QTest::mouseClick(update->findChild<QPushButton *>(QStringLiteral("u_Load_btn")), Qt::LeftButton);
    QVERIFY(waitUntil([&update] { return update.isNull(); }, WaitMs));
    const QByteArray expected = firmwareBytes(flashed);
    QCOMPARE(fixture->simulator()->flash(FirmwareStart, expected.size()).toHex(), expected.toHex());
    QVERIFY(fixture->simulator()->markerWritten());
    QCOMPARE(shown, files.at(flashed));
    QCOMPARE(listed, picked);
}

// The folder the build placed beside gavro, with a fitter's firmware file in it.
void TestFitterChoices::firmwareDialogFirstOpensInFirmware()
{
    const auto fixture = startedWindow(WindowFixture::NoAdapter);
    QVERIFY(fixture);
    const QString firmware = fixture->filePath(QStringLiteral("Firmware"));
    QVERIFY2(QFileInfo(firmware).isDir(), "the build placed no Firmware/ beside gavro");
    QVERIFY(writeFileBytes(firmware + QStringLiteral("/app.s19"), SRecordWriter::s1File(FirmwareStart, firmwareBytes(0))));
    Update *update = openUpdate(*fixture);
    QVERIFY(update);
    QFileDialog *files = browse(update);
    QVERIFY(files);
    QCOMPARE(canonical(files->directory().absolutePath()), canonical(firmware));
    QTRY_COMPARE_WITH_TIMEOUT(FileDialogAnswerer::listedNames(files), QStringList{"app.s19"}, WaitMs);
    files->reject();
}

void TestFitterChoices::saveStartsWhereTheLoadLooks_data()
{
    QTest::addColumn<QString>("save"); // the buttons
    QTest::addColumn<QString>("load");
    QTest::addColumn<QString>("loadDialog");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");

    QTest::newRow("parameter set") << "l_SaveParameter_btn" << "l_LoadParameter_btn" << "m_setDialog"
                                   << "customer car" << "customer car.set";
    // The scope page is built although its tab stays hidden.
    QTest::newRow("scope recording") << "scop_Save" << "scope_load" << "m_scoDialog" << "idle run" << "idle run.sco";
}

// After a firmware pick elsewhere, the save dialog opens in userdata/; the name
// typed there saves into it, and the load dialog lists the file.
void TestFitterChoices::saveStartsWhereTheLoadLooks()
{
    QFETCH(QString, save);
    QFETCH(QString, load);
    QFETCH(QString, loadDialog);
    QFETCH(QString, typed);
    QFETCH(QString, saved);

    const auto fixture = startedWindow(WindowFixture::NoAdapter);
    QVERIFY(fixture);
    const QString userdata = fixture->filePath(QStringLiteral("userdata"));
    QVERIFY2(QFileInfo(userdata).isDir(), "the build placed no userdata/ beside gavro");
    QVERIFY(firmwarePickedElsewhere(*fixture));

    auto *saveButton = fixture->find<QPushButton>(save);
    fixture->reveal(saveButton);
    {
        FileDialogAnswerer answerer(typed);
        QTest::mouseClick(saveButton, Qt::LeftButton);
        QCOMPARE(answerer.folders().size(), 1);
        QCOMPARE(canonical(answerer.folders().first()), canonical(userdata));
    }
    QVERIFY2(QFileInfo(userdata + QLatin1Char('/') + saved).isFile(), qPrintable(saved));

    auto *loadButton = fixture->find<QPushButton>(load);
    fixture->reveal(loadButton);
    QTest::mouseClick(loadButton, Qt::LeftButton);
    auto *files = fixture->window()->findChild<QFileDialog *>(loadDialog);
    QVERIFY(QTest::qWaitForWindowExposed(files));
    QCOMPARE(canonical(files->directory().absolutePath()), canonical(userdata));
    QTRY_COMPARE_WITH_TIMEOUT(FileDialogAnswerer::listedNames(files), QStringList{saved}, WaitMs);
    files->reject();
}

void TestFitterChoices::languageMenuLeadsBackToChinese_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("entries"); // by code: LG_CN, LG_EN, LG_RU, LG_SP, LG_TU

    QTest::newRow("English") << "LG_EN" << QStringList{"中文", "English", "Russian", "Spanish", "Turkish"};
    QTest::newRow("Russian") << "LG_RU"
                             << QStringList{"中文", "Английский", "Русский", "Испанский", "Турецкий"};
}

// Opened as the fitter opens it: the title bar's triangle, then the language entry.
void TestFitterChoices::languageMenuLeadsBackToChinese()
{
    QFETCH(QString, code);
    QFETCH(QStringList, entries);

    const auto fixture = startedWindow(WindowFixture::NoAdapter, code);
    QVERIFY(fixture);
    QMenu *titleMenu = fixture->menu(QStringLiteral("m_titleMenu"));
    QMenu *languages = fixture->menu(QStringLiteral("m_languageMenu"));
    QStringList shown;
    // Runs inside the title menu's own event loop, which the press starts.
    QTimer open;
    open.setSingleShot(true);
    connect(&open, &QTimer::timeout, [&] {
        const auto closeMenus = qScopeGuard([titleMenu] { titleMenu->close(); });
        if (!waitUntil([titleMenu] { return QApplication::activePopupWidget() == titleMenu; }, WaitMs))
            return;
        QTest::mouseClick(titleMenu, Qt::LeftButton, Qt::NoModifier,
                          titleMenu->actionGeometry(languages->menuAction()).center());
        if (!waitUntil([languages] { return QApplication::activePopupWidget() == languages; }, WaitMs)
            || !QTest::qWaitForWindowExposed(languages))
            return;
        shown = entryTexts(languages);
        languages->close();
    });
    open.start(50);
    QTest::mousePress(fixture->find<QToolButton>(QStringLiteral("mainGUImenu")), Qt::LeftButton);
    QCOMPARE(shown, entries);
    QCOMPARE(languages->actions().first()->data().toString(), QStringLiteral("LG_CN"));
}

int main(int argc, char *argv[])
{
    return XvfbScreen::runTest<TestFitterChoices>(argc, argv, XvfbScreen::Openbox);
}

#include "tst_fitterchoices.moc"

#ifndef WINDOWFIXTURE_H
#define WINDOWFIXTURE_H

#include "maingui.h"
#include "unansweredboxwatch.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <QWidget>

#include <memory>

class EcuSimulator;
class QAction;
class QCheckBox;
class QComboBox;
class QMenu;
class QTimer;
class Startup;
class TabBarForm;
class mapWidget;

// The main window in a temporary application folder (language/, config/),
// with no adapter on any port or with the in-process simulator on a
// pseudo-terminal, through a link of its own, as the only port. Quitting and
// restarting are counted instead of done. Process-wide state the window
// touches is put back when the fixture ends: the application folder, the port lister, the map step
// counters, the quit and restart actions, the library paths and the
// translator of a start-up. A modal box that stays up unanswered fails the
// running test (UnansweredBoxWatch).
class WindowFixture
{
public:
    enum Line { NoAdapter, Simulator };

    explicit WindowFixture(Line line = NoAdapter);
    ~WindowFixture();
    WindowFixture(const WindowFixture &) = delete;
    WindowFixture &operator=(const WindowFixture &) = delete;

    // False when the folder or the simulator could not be set up.
    bool isReady() const { return m_ready; }
    QString folderPath() const { return m_folder.path(); }
    QString filePath(const QString &relative) const { return m_folder.filePath(relative); }
    // Writes language/lang.ini with LANGUAGE/lang = code.
    bool setLanguageCode(const QString &code);
    // Copies language/<code>/<code>.qm, as the build placed it beside the program in programDir.
    bool copyTranslation(const QString &code, const QString &programDir);

    // The window as the constructor leaves it, not shown.
    MainGUI &build();
    // The program's whole start: translation, splash, construction, the wait
    // for the link, the window shown.
    MainGUI &startUp();
    Startup *startup() const { return m_startup.get(); }
    // Shows the window and waits until it is on screen.
    bool show();
    // Builds and shows the window against the simulator and waits until the
    // link is Online with DAQ running; the simulator's values set before are
    // what the window uploads.
    bool buildOnline();

    MainGUI *window() const { return m_window.get(); }
    EcuSimulator *simulator() const { return m_sim.get(); }
    int quitCount() const { return m_quits; }
    int restartCount() const { return m_restarts; }

    // The window's own objects, by object name; the dialogs that the editors
    // and pages own have names of their own, which are skipped.
    template<typename T>
    T *find(const QString &name) const
    {
        if (!m_window)
            return nullptr;
        const auto found = m_window->findChildren<T *>(name);
        for (T *object : found) {
            if (!insideOtherWindow(object))
                return object;
        }
        return nullptr;
    }
    QTimer *timer(const QString &name) const;
    TabBarForm *tabBar(const QString &name) const;
    QAction *action(const QString &name) const;
    QMenu *menu(const QString &name) const;
    // The editor in a map page's scroll area.
    mapWidget *map(const QString &scrollArea) const;
    // Object names of the window's timers that run.
    QStringList runningTimers() const;

    // With the simulator, once the window is Online: sets ECU variables to raw
    // values and waits until the tool's mirror holds them, read over the link.
    bool setEcuValues(const QList<QPair<QString, quint32>> &values);
    // Waits until every command the tool queued so far has been answered: a
    // read queued behind them comes back.
    bool settleLink();
    // Fault pages (and any page that shows what it requested before).
    // Runs a slot of the window the given number of times, each after the
    // link has answered what the run before requested.
    bool runSettled(const char *slot, int runs);
    // "code|description" of each row of a fault table that has a cell filled, from the top.
    QStringList faultRows(const QString &table) const;
    // End of fault pages.
    // Map pages and auto-calibration.
    // With the simulator, once Online: lays bytes at
    // a variable's address in the ECU and waits until the mirror holds them.
    bool setEcuBytes(const QString &variable, const QByteArray &bytes);
    // The ECU's bytes of a whole variable.
    QByteArray ecuBytes(const QString &variable) const;
    // The raw values the tool wrote to a variable, oldest first: each logged write
    // that covers exactly its bytes.
    QList<qint64> writtenValues(const QString &variable) const;
    // Logged writes that touch any byte of the variable.
    int writesInto(const QString &variable) const;

    // Makes a widget reachable for the fitter: every stack above it turns to
    // its page, and it and every widget above it is shown and enabled.
    void reveal(QWidget *widget) const;

    // Shared by the parameter page tests.
    // The simulator's write log as (variable, raw value) by the tool's variable table.
    QList<QPair<QString, qint64>> namedWrites() const;
    // Waits for count writes, then until the link is idle, so a late extra write shows too.
    QList<QPair<QString, qint64>> namedWritesAfter(int count);
    // What the window shows: "widget:property" (shown, enabled, toolTip, index,
    // data, icon=picture or a Qt property), "maptab:N:shown" or "maptab:N:text".
    QVariant observed(const QString &key) const;
    // The boxes whose items depend on the firmware get placeholder items, as many
    // as the largest firmware offers; the speed sources carry the edit's numbering
    // 0 to 10 as data.
    void fillFirmwareLists();
    // Once Online: waits until the connection's loading window is gone, which
    // takes the focus while it is up, and activates the window for typing.
    bool activateAfterLoading();
    // For the parameter page choices: Online with the live values stopped (they
    // would move the inputs a test sets), the window active, the firmware lists full.
    bool buildOnlineForChoices();
    // Sets ECU values, refreshes the parameter pages from them and starts the
    // write log afresh once the refresh's own write has landed.
    bool showEcuValues(const QList<QPair<QString, quint32>> &values);

private:
    bool insideOtherWindow(const QObject *object) const;

    UnansweredBoxWatch m_boxWatch;
    QTemporaryDir m_folder;
    std::unique_ptr<EcuSimulator> m_sim;
    std::unique_ptr<Startup> m_startup;
    std::unique_ptr<MainGUI> m_window;
    QStringList m_libraryPaths;
    bool m_ready = false;
    int m_quits = 0;
    int m_restarts = 0;
    quint32 m_settleMark = 0;
};

// The texts of a tab bar's tabs, and whether each is shown.
QStringList tabTexts(const TabBarForm *bar);
QList<bool> tabsShown(const TabBarForm *bar);
// Clicks a tab the way the fitter does.
void clickTab(TabBarForm *bar, int index);
// The fitter's choice of an item with the box's own keys, from the item next
// to it (set quietly), so the box reports the choice as the fitter's.
void chooseItem(QComboBox *box, int index);
// A click on a check box's box, where it takes a click.
void clickCheckBox(QCheckBox *box);

#endif // WINDOWFIXTURE_H

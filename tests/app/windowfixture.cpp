/*
 * Runs the main window for a test inside a temporary application folder, with or without a
 * simulated ECU, and gives the test ways to drive its widgets and to read what reached the
 * simulator's memory. The constructor redirects program-wide state (application folder, quit and
 * restart actions, port list) before a window exists, and the destructor puts it back. A window
 * must be built before the lookups and the ECU helpers are used, and the latter also need the
 * simulator. They change the simulator's memory, ask the link to read it and then wait in
 * settleLink(), so a test compares only after the traffic has passed.
 */
#include "windowfixture.h"

#include "appfolder.h"
#include "ccpagreement.h"
#include "eventwait.h"
#include "btnform.h"
#include "ecusimulator.h"
#include "ecuvariables.h"
#include "formhost.h"
#include "maptestutil.h"
#include "processdisplay.h"
#include "programcontrol.h"
#include "runstatetestutil.h"
#include "startup.h"
#include "tabbarform.h"
#include "testports.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QScrollArea>
#include <QSettings>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

static void initResources()
{
    // The pictures and tables live in a static library's resource collection.
    Q_INIT_RESOURCE(rsc);
}

WindowFixture::WindowFixture(Line line)
    : m_libraryPaths(QCoreApplication::libraryPaths())
{
    initResources();
    if (!m_folder.isValid() || !QDir(m_folder.path()).mkpath(QStringLiteral("language"))
        || !QDir(m_folder.path()).mkpath(QStringLiteral("config")))
        return;
    AppFolder::setPath(m_folder.path());
    resetStepCounters();
    // Both actions capture this and only count, so a test that quits or restarts the program keeps
    // running. The destructor has to replace them before the fixture is gone.
    ProgramControl::setQuitAction([this] { ++m_quits; });
    ProgramControl::setRestartAction([this] { ++m_restarts; });
    if (line == Simulator) {
        m_sim = std::make_unique<EcuSimulator>();
        // A link of its own, outside the folder the file dialogs show: the
        // pseudo-terminal an unplug frees may go to another process, and a
        // replug must lead back to this simulator.
        if (!m_sim->start())
            return;
        TestPorts::listOnly(m_sim->portName());
    } else {
        TestPorts::listNone();
    }
    // Reached only once the folders exist and, if asked for, the simulator has started; each early
    // return above skips it.
    m_ready = true;
}

WindowFixture::~WindowFixture()
{
    // The window goes first, while the start-up object, the simulator and the counting actions it
    // may still use are alive. Only then is the program-wide state put back for the next fixture.
    m_window.reset();
    m_startup.reset();
    m_sim.reset();
    ProgramControl::setQuitAction({});
    ProgramControl::setRestartAction({});
    TestPorts::restore();
    AppFolder::setPath(QString());
    resetStepCounters();
    QCoreApplication::setLibraryPaths(m_libraryPaths);
}

bool WindowFixture::setLanguageCode(const QString &code)
{
    // sync() writes the file at once, so status() tells whether the write worked and a window
    // built next reads the new code.
    QSettings settings(filePath(QStringLiteral("language/lang.ini")), QSettings::IniFormat);
    settings.setValue(QStringLiteral("LANGUAGE/lang"), code);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

bool WindowFixture::copyTranslation(const QString &code, const QString &programDir)
{
    // Both places take the code: LG_EN gives language/LG_EN/LG_EN.qm, below the program folder as
    // well as below the fixture's. QFile::copy() does not overwrite, so a second copy of the same
    // code returns false.
    const QString relative = QStringLiteral("language/%1/%1.qm").arg(code);
    return QDir(folderPath()).mkpath(QStringLiteral("language/") + code)
           && QFile::copy(programDir + QLatin1Char('/') + relative, filePath(relative));
}

MainGUI &WindowFixture::build()
{
    // The fixture keeps ownership. On a second call the new window is constructed before the old
    // one is destroyed.
    m_window = std::make_unique<MainGUI>();
    return *m_window;
}

MainGUI &WindowFixture::startUp()
{
    // Kept as a member so that it outlives the window it hands over.
    m_startup = std::make_unique<Startup>();
    m_window = m_startup->start();
    return *m_window;
}

bool WindowFixture::show()
{
    m_window->show();
    return QTest::qWaitForWindowExposed(m_window.get());
}

bool WindowFixture::buildOnline()
{
    if (!m_sim)
        return false;
    build();
    return show() && reachOnline(*m_window->ccp(), *m_sim);
}

bool WindowFixture::insideOtherWindow(const QObject *object) const
{
    // Starts at the parent, so an object that is itself a dialog directly below the main window
    // gives false, while a button in that dialog gives true.
    for (const QObject *up = object->parent(); up && up != m_window.get(); up = up->parent()) {
        const auto *widget = qobject_cast<const QWidget *>(up);
        if (widget && widget->isWindow())
            return true;
    }
    return false;
}

QTimer *WindowFixture::timer(const QString &name) const
{
    return find<QTimer>(name);
}

TabBarForm *WindowFixture::tabBar(const QString &name) const
{
    return find<TabBarForm>(name);
}

QAction *WindowFixture::action(const QString &name) const
{
    return find<QAction>(name);
}

QMenu *WindowFixture::menu(const QString &name) const
{
    return find<QMenu>(name);
}

mapWidget *WindowFixture::map(const QString &scrollArea) const
{
    auto *area = find<QScrollArea>(scrollArea);
    return area ? qobject_cast<mapWidget *>(area->widget()) : nullptr;
}

QStringList WindowFixture::runningTimers() const
{
    QStringList names;
    // Direct children only: timers that belong to pages or dialogs are left out. The names are
    // sorted below, so the order of creation does not matter to a comparison.
    const auto timers = m_window->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
    for (const QTimer *timer : timers) {
        if (timer->isActive())
            names << timer->objectName();
    }
    names.sort();
    return names;
}

bool WindowFixture::setEcuValues(const QList<QPair<QString, quint32>> &values)
{
    for (const auto &value : values) {
        // Stops at the first name the simulator refuses; the values before it are already set.
        if (!m_sim->setVariable(value.first, value.second))
            return false;
        m_window->ccp()->addPollingOneVar(value.first);
    }
    return settleLink();
}

// The barrier for the other helpers: the mark is asked for last, so its arrival in the window's
// copy is taken as the sign that earlier requests are through. False if it does not arrive within
// 20 seconds.
bool WindowFixture::settleLink()
{
    // A variable that no page reads or writes, given a new value each time.
    const QString mark = QStringLiteral("HardwareVer_C");
    // 99 is followed by 100 and 100 by 1, so two marks in a row differ and the value left from the
    // last call cannot end the wait early.
    m_settleMark = m_settleMark % 100 + 1; // at most 100: the version line ignores it then
    m_sim->setVariable(mark, m_settleMark);
    CCPAgreement *ccp = m_window->ccp();
    ccp->addPollingOneVar(mark);
    return waitUntil([&] { return ccp->getVarValue(mark) == int(m_settleMark); }, 20000);
}

// Fault pages.
bool WindowFixture::runSettled(const char *slot, int runs)
{
    // Settles between runs but not after the last: three runs settle twice. False also when the
    // window has no such slot.
    for (int run = 0; run < runs; ++run) {
        if ((run > 0 && !settleLink()) || !QMetaObject::invokeMethod(m_window.get(), slot))
            return false;
    }
    return true;
}

QStringList WindowFixture::faultRows(const QString &table) const
{
    // A missing table gives an empty list. Rows without either item are skipped, and a row with
    // only the code 12 reads "12|".
    const auto *faults = find<QTableWidget>(table);
    QStringList rows;
    for (int row = 0; faults && row < faults->rowCount(); ++row) {
        const QTableWidgetItem *code = faults->item(row, 0);
        const QTableWidgetItem *description = faults->item(row, 1);
        if (code || description)
            rows << (code ? code->text() : QString()) + QLatin1Char('|') + (description ? description->text() : QString());
    }
    return rows;
}

// End of fault pages.
bool WindowFixture::setEcuBytes(const QString &variable, const QByteArray &bytes)
{
    CCPAgreement *ccp = m_window->ccp();
    const int address = ccp->getVarAdr(variable);
    // Address 0 counts as unknown. Longer data is refused because it would run into the memory
    // behind the variable; shorter data sets just its first bytes.
    if (address == 0 || ccp->varTable().value(variable).byte < bytes.size())
        return false;
    m_sim->setMemory(quint32(address), bytes);
    ccp->addPollingOneVar(variable);
    return settleLink();
}

QByteArray WindowFixture::ecuBytes(const QString &variable) const
{
    const VarInfo info = m_window->ccp()->varTable().value(variable);
    return m_sim->memory(quint32(info.addr), info.byte);
}

QList<qint64> WindowFixture::writtenValues(const QString &variable) const
{
    const VarInfo info = m_window->ccp()->varTable().value(variable);
    QList<qint64> values;
    const auto log = m_sim->memoryWrites();
    for (const MemoryWriteRecord &record : log) {
        // Only writes of the whole variable count; writesInto() also finds partial ones.
        if (record.address != quint32(info.addr) || record.bytes.size() != info.byte)
            continue;
        qint64 raw = 0;
        // The first byte is the highest: 01 02 gives 258. The cast to quint8 keeps a byte such as
        // FF from extending its sign over the bytes before it.
        for (char byte : record.bytes)
            raw = raw << 8 | quint8(byte);
        values << raw;
    }
    return values;
}

int WindowFixture::writesInto(const QString &variable) const
{
    const VarInfo info = m_window->ccp()->varTable().value(variable);
    // Ranges exclude their end: for four bytes at 100, a two-byte write at 103 overlaps and one at
    // 104 does not. The 64-bit sums cannot wrap at the top of the 32-bit address range.
    const qint64 start = quint32(info.addr);
    const qint64 end = start + info.byte;
    const auto log = m_sim->memoryWrites();
    return int(std::count_if(log.cbegin(), log.cend(), [start, end](const MemoryWriteRecord &record) {
        return qint64(record.address) < end && qint64(record.address) + record.bytes.size() > start;
    }));
}

void WindowFixture::reveal(QWidget *widget) const
{
    QWidget *child = widget;
    // child trails one level behind up, so at a stack it is the page that holds the widget. Going
    // on to the main window matters, since a widget stays invisible or disabled as long as an
    // ancestor is.
    for (QWidget *up = widget; up && up != m_window.get(); child = up, up = up->parentWidget()) {
        if (auto *stack = qobject_cast<QStackedWidget *>(up))
            stack->setCurrentWidget(child);
        if (up->isHidden())
            up->show();
        if (!up->isEnabled())
            up->setEnabled(true);
    }
}

// Shared by the parameter page tests.
QList<QPair<QString, qint64>> WindowFixture::namedWrites() const
{
    static const EcuVariables table;
    QList<QPair<QString, qint64>> writes;
    const auto log = m_sim->memoryWrites();
    for (const MemoryWriteRecord &record : log) {
        // The name used when no variable matches both address and length: a write at 7936 is then
        // listed as 0x1f00.
        QString name = QStringLiteral("0x%1").arg(record.address, 0, 16);
        for (auto it = table.varTable().cbegin(); it != table.varTable().cend(); ++it) {
            if (quint32(it->addr) == record.address && it->byte == record.bytes.size())
                name = it.key();
        }
        qint64 raw = 0;
        for (char byte : record.bytes)
            raw = raw << 8 | quint8(byte);
        writes.append({name, raw});
    }
    return writes;
}

QList<QPair<QString, qint64>> WindowFixture::namedWritesAfter(int count)
{
    // A time-out is not reported here: the caller gets the writes there are, and its comparison
    // shows what is missing. Settling afterwards lets surplus writes show up too.
    waitUntil([&] { return m_sim->memoryWrites().size() >= count; }, 20000);
    if (!settleLink())
        qWarning("the link did not settle");
    return namedWrites();
}

// Reads a state by a text key, so that tests can list expectations as data: "maptab:2:shown" for a
// tab, otherwise the widget's name, a colon and a property. "index" and "data" are for combo
// boxes, "icon=" for buttons. A missing widget gives a text that names it, which then appears in
// the failed comparison.
QVariant WindowFixture::observed(const QString &key) const
{
    const QStringList parts = key.split(QLatin1Char(':'));
    if (parts.first() == QLatin1String("maptab")) {
        TabBarForm *bar = tabBar("m_mapTabBar");
        const int tab = parts.at(1).toInt();
        if (parts.at(2) == QLatin1String("shown"))
            return tabsShown(bar).at(tab);
        return tabTexts(bar).at(tab);
    }
    auto *widget = find<QWidget>(parts.first());
    if (!widget)
        return QStringLiteral("no widget %1").arg(parts.first());
    // A picture's resource path holds a colon itself.
    const QString property = key.section(QLatin1Char(':'), 1);
    // isHidden() looks at the widget's own state, so one on a page that is not in front still
    // counts as shown.
    if (property == QLatin1String("shown"))
        return !widget->isHidden();
    if (property == QLatin1String("enabled"))
        return widget->isEnabled();
    if (property == QLatin1String("toolTip"))
        return widget->toolTip();
    if (property == QLatin1String("index"))
        return qobject_cast<QComboBox *>(widget)->currentIndex();
    if (property == QLatin1String("data"))
        return qobject_cast<QComboBox *>(widget)->currentData();
    if (property.startsWith(QLatin1String("icon=")))
        return showsPicture(qobject_cast<QAbstractButton *>(widget)->icon(), property.mid(5));
    // Other keys are read as Qt properties, such as "text"; an unknown one gives an invalid
    // QVariant.
    return widget->property(qPrintable(property));
}

void WindowFixture::fillFirmwareLists()
{
    const QList<QPair<const char *, int>> lists = {
        {"m_ParaengineTypeC", 5},        {"m_ParacylinderTypeC", 7}, {"m_ParafuelInjectType", 3},
        {"m_ParaoSenserTypeC", 6},       {"m_ParacrankshaftOutputSig", 3}, {"m_PararailTpyeC", 25},
        {"m_ParagasPresMeterTpyeC", 4},
    };
    for (const auto &list : lists) {
        auto *box = find<QComboBox>(list.first);
        // Only tops the list up: with two entries and a target of five it adds item 2, item 3 and
        // item 4, each named after its own index.
        while (box->count() < list.second)
            box->addItem(QStringLiteral("item %1").arg(box->count()));
    }
    auto *source = find<QComboBox>("m_ParainjSpeedNumC");
    source->clear();
    // Rebuilt with eleven entries whose index equals their data, 0 to 10.
    for (int data = 0; data <= 10; ++data)
        source->addItem(QStringLiteral("source %1").arg(data), data);
}

bool WindowFixture::activateAfterLoading()
{
    const auto loadingWindowUp = [this] {
        const auto windows = m_window->findChildren<processDisplay *>();
        return std::any_of(windows.cbegin(), windows.cend(), [](const processDisplay *w) { return w->isVisible(); });
    };
    // The keyboard focus that chooseItem() sets takes effect only in the active window, so
    // activation waits until no loading window is visible.
    if (!waitUntil([&] { return !loadingWindowUp(); }, 20000))
        return false;
    m_window->activateWindow();
    return QTest::qWaitForWindowActive(m_window.get());
}

bool WindowFixture::buildOnlineForChoices()
{
    if (!m_sim)
        return false;
    // Set before the window connects, so the link does not start out on running values.
    m_sim->setLiveValuesRunning(false);
    if (!buildOnline() || !activateAfterLoading())
        return false;
    fillFirmwareLists();
    return true;
}

bool WindowFixture::showEcuValues(const QList<QPair<QString, quint32>> &values)
{
    if (!setEcuValues(values) || !QMetaObject::invokeMethod(m_window.get(), "refreshParameterPages"))
        return false;
    // The refresh of engine type 4 writes its cylinder count.
    if (!settleLink())
        return false;
    // Cleared after settling, so the log holds only what the test itself causes, not the writes of
    // the refresh.
    m_sim->clearLogs();
    return true;
}

// The position in this list is the tab number that tabTexts(), tabsShown() and clickTab() share.
static QList<BtnForm *> tabButtons(const TabBarForm *bar)
{
    return bar->findChildren<BtnForm *>(QString(), Qt::FindDirectChildrenOnly);
}

QStringList tabTexts(const TabBarForm *bar)
{
    QStringList texts;
    for (const BtnForm *tab : tabButtons(bar))
        texts << tab->text();
    return texts;
}

QList<bool> tabsShown(const TabBarForm *bar)
{
    QList<bool> shown;
    for (const BtnForm *tab : tabButtons(bar))
        shown << !tab->isHidden();
    return shown;
}

void clickTab(TabBarForm *bar, int index)
{
    auto *button = tabButtons(bar).at(index)->findChild<QToolButton *>(QStringLiteral("btn"));
    QTest::mouseClick(button, Qt::LeftButton);
}

// Chooses as a user would, by keyboard: for entry 3 the box is put on 2 and Down is pressed, for
// entry 0 it is put on 1 and Up is pressed. Entry 0 therefore needs a second entry in the list.
void chooseItem(QComboBox *box, int index)
{
    {
        // Hides the preparing step from the window. The scope must end before the key press, whose
        // signals are the ones under test.
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(index > 0 ? index - 1 : 1);
    }
    box->setFocus();
    QTest::keyClick(box, index > 0 ? Qt::Key_Down : Qt::Key_Up);
}

void clickCheckBox(QCheckBox *box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    // Aims at the indicator, because a check box can be wider than its clickable part and its
    // middle may then miss.
    const QPoint centre = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center();
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, centre);
}

// The main window's slots bound by name to its form (on_<object>_<signal>): an object renamed
// in Designer fails here instead of leaving its slot silent for the fitter.
#include "debuglog.h"
#include "maingui.h"
#include "windowfixture.h"

#include <QMetaMethod>
#include <QtTest>

class TestSlotsByName : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void noSlotWithoutItsSignal();
    void everyOnSlotIsConnected();

private:
    std::unique_ptr<WindowFixture> m_fixture;
    QStringList m_buildWarnings;
};

void TestSlotsByName::initTestCase()
{
    m_fixture = std::make_unique<WindowFixture>();
    QVERIFY(m_fixture->isReady());
    DebugLog log;
    m_fixture->build();
    m_buildWarnings = log.warnings();
}

void TestSlotsByName::cleanupTestCase()
{
    m_fixture.reset();
}

// Qt tells of a slot whose object or signal the form no longer has only in a warning while
// the window is built.
void TestSlotsByName::noSlotWithoutItsSignal()
{
    const QStringList unmatched =
        m_buildWarnings.filter(QStringLiteral("QMetaObject::connectSlotsByName: No matching signal for"));
    QVERIFY2(unmatched.isEmpty(), qPrintable(unmatched.join(QLatin1Char('\n'))));
}

// As Qt reads the slot's name: an object of the window whose name follows "on_", and its
// signal after the next underscore that the slot's parameters fit. True when that signal was
// connected to the slot; the connection is removed on the way, Qt's only public test of one.
static bool disconnectBoundSignal(QObject *window, const QMetaMethod &slot)
{
    QList<QObject *> objects = window->findChildren<QObject *>();
    objects << window;
    for (QObject *object : qAsConst(objects)) {
        const QByteArray prefix = "on_" + object->objectName().toLatin1() + '_';
        if (object->objectName().isEmpty() || !slot.name().startsWith(prefix))
            continue;
        const QByteArray signalName = slot.name().mid(prefix.size());
        const QMetaObject *meta = object->metaObject();
        for (int i = 0; i < meta->methodCount(); ++i) {
            const QMetaMethod signal = meta->method(i);
            if (signal.methodType() == QMetaMethod::Signal && signal.name() == signalName
                && QMetaObject::checkConnectArgs(signal, slot) && QObject::disconnect(object, signal, window, slot))
                return true;
        }
    }
    return false;
}

void TestSlotsByName::everyOnSlotIsConnected()
{
    MainGUI *window = m_fixture->window();
    const QMetaObject &meta = MainGUI::staticMetaObject;
    QStringList bound;
    QStringList unconnected;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod slot = meta.method(i);
        // A slot with default arguments has a clone for each; Qt binds the full one.
        if (slot.methodType() != QMetaMethod::Slot || !slot.name().startsWith("on_")
            || (slot.attributes() & QMetaMethod::Cloned))
            continue;
        bound << QString::fromLatin1(slot.methodSignature());
        if (!disconnectBoundSignal(window, slot))
            unconnected << bound.last();
    }
    QVERIFY2(!bound.isEmpty(), "MainGUI has no slot named on_<object>_<signal>");
    QVERIFY2(unconnected.isEmpty(), qPrintable(QStringLiteral("not connected to the form: ") + unconnected.join(QStringLiteral(", "))));
}

QTEST_MAIN(TestSlotsByName)
#include "tst_slotsbyname.moc"

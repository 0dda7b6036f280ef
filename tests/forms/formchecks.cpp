/*
 * Runs the step button checks in order, with the null check first because the later ones
 * dereference the button.
 */
#include "formchecks.h"

#include "formhost.h"

#include <QFile>
#include <QTest>
#include <QToolButton>

void verifyStepButton(const QToolButton *button, const QString &picture)
{
    QVERIFY(button);
    QCOMPARE(button->minimumSize(), QSize(50, 50));
    QCOMPARE(button->maximumSize(), QSize(50, 50));
    QCOMPARE(button->iconSize(), QSize(50, 50));
    QVERIFY(button->autoRaise());
    QVERIFY(button->styleSheet().isEmpty());
    QVERIFY2(QFile::exists(picture), qPrintable(picture));
    QVERIFY(!button->icon().isNull());
    QVERIFY(showsPicture(button->icon(), picture));
    // If the two pictures were alike, the match above would also pass with the wrong one.
    QVERIFY(!showsPicture(QIcon(MinusPicture), PlusPicture));
}

#ifndef FORMCHECKS_H
#define FORMCHECKS_H

#include <QString>

class QToolButton;

// Checks that the tests of several pages share. They are called from a test
// function: a failed check ends the helper and fails the test.

// The pictures of the form's step buttons.
inline const QString MinusPicture = QStringLiteral(":/images/Minussign.png");
inline const QString PlusPicture = QStringLiteral(":/images/plus.png");

// A step button: 50 px square, raised only under the mouse, showing picture.
void verifyStepButton(const QToolButton *button, const QString &picture);

#endif // FORMCHECKS_H

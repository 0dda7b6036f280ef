#ifndef FORMPROBE_H
#define FORMPROBE_H

#include <QList>
#include <QString>

class QAbstractSpinBox;

// What a spin box showed and reported while a text was typed into it, and
// once Return confirmed the entry.
struct SpinBoxEntry
{
    bool watched = false;               // the box reports through valueChanged
    QString shownBeforeReturn;          // its text once typed
    double valueBeforeReturn = 0;
    QList<double> reportedWhileTyping;  // valueChanged, in order
    QList<double> reportedOnReturn;
    double valueAfterReturn = 0;
};

// Sets value through the box's own setter, which takes a whole number on a
// whole-number box, and returns the value the box keeps.
double setSpinBoxValue(QAbstractSpinBox *box, double value);

// Types text over the whole entry of a spin box on a shown form, with real
// key events, then presses Return.
SpinBoxEntry typeIntoSpinBox(QAbstractSpinBox *box, const QString &text);

#endif // FORMPROBE_H

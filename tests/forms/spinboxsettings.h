#ifndef SPINBOXSETTINGS_H
#define SPINBOXSETTINGS_H

class QAbstractSpinBox;

// The range settings of a spin box, read alike from a whole-number box
// (no decimals) and a double one.
struct SpinBoxSettings
{
    double minimum = 0;
    double maximum = 0;
    double step = 0;
    int decimals = 0;
    double value = 0;
    bool keyboardTracking = false;  // the form turns it off on nearly every box

    static SpinBoxSettings of(const QAbstractSpinBox *box);

    // The numbers compare as QCOMPARE compares doubles.
    bool operator==(const SpinBoxSettings &other) const;
};

// For the messages of QCOMPARE.
char *toString(const SpinBoxSettings &settings);

#endif // SPINBOXSETTINGS_H

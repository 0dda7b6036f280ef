/*
 * Reads the range settings of a spin box into one struct, compares two such structs and prints
 * them for test messages. A double box is tried first, then a whole-number box, whose integers are
 * widened to double so that one comparison serves both.
 */
#include "spinboxsettings.h"

#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QTest>

namespace {

// The tolerance of qFuzzyCompare shrinks with the smaller operand, so it cannot match 1e-13 to 0;
// qFuzzyIsNull can.
bool same(double actual, double expected)
{
    return qFuzzyIsNull(expected) ? qFuzzyIsNull(actual) : qFuzzyCompare(actual, expected);
}

} // namespace

SpinBoxSettings SpinBoxSettings::of(const QAbstractSpinBox *box)
{
    SpinBoxSettings settings;
    if (const auto *real = qobject_cast<const QDoubleSpinBox *>(box)) {
        settings = {real->minimum(), real->maximum(), real->singleStep(), real->decimals(), real->value()};
    } else if (const auto *whole = qobject_cast<const QSpinBox *>(box)) {
        settings = {double(whole->minimum()), double(whole->maximum()), double(whole->singleStep()), 0,
                    double(whole->value())};
    }
    // Read last, since the braced assignments above replace the whole struct and reset this flag.
    settings.keyboardTracking = box->keyboardTracking();
    return settings;
}

bool SpinBoxSettings::operator==(const SpinBoxSettings &other) const
{
    return same(minimum, other.minimum) && same(maximum, other.maximum) && same(step, other.step)
        && decimals == other.decimals && same(value, other.value) && keyboardTracking == other.keyboardTracking;
}

char *toString(const SpinBoxSettings &settings)
{
    return QTest::toString(QStringLiteral("%1..%2 step %3, %4 decimals, value %5, tracking %6")
                               .arg(settings.minimum)
                               .arg(settings.maximum)
                               .arg(settings.step)
                               .arg(settings.decimals)
                               .arg(settings.value)
                               .arg(settings.keyboardTracking ? "on" : "off"));
}

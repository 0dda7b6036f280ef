// The five correction curves: their ECU variables, units, limits, widgets and chart texts.
#include "correctiontable.h"

#include <QCoreApplication>

#include <cmath>
#include <iterator>

namespace {
// Formats for the shown and typed shown fields of the rows below.
constexpr auto F1 = CorrectionTable::OneDecimal;
constexpr auto Int = CorrectionTable::Whole;
constexpr auto G6 = CorrectionTable::Shortest;
constexpr bool Signed = true;
constexpr bool Unsigned = false;
// This is the bool for a row's whole flag; the format CorrectionTable::Whole goes by Int here.
constexpr bool Whole = true;
constexpr bool Decimal = false;
constexpr bool DragLimited = true;
// With DragFree, draggedValue ignores the two drag limits that follow, so the rows give them as 0,
// 0.
constexpr bool DragFree = false;

// Row: variable, width, signed, scale, offset, shown, typed shown, whole, typed range, drag range.
// Curves 1 and 2 share their axis variable.
const CorrectionTable Curves[] = {
    {{"Inj_Time_Gain_x", 2, Unsigned, 1000, 0, F1, G6, Decimal, 0, 35, DragFree, 0, 0},
     {"Inj_Time_RatioGain_Values", 1, Signed, 1, 178, Int, Int, Whole, 50, 200, DragLimited, 50, 200},
     "Inj_Time_RatioCorrect_EN_C",
     "m_SpeedCrec_Tab", "m_SpeedCrecClose_Btn", "m_SpeedCrecManul_Btn", "chartViewLayout_1",
     QT_TRANSLATE_NOOP("MainGUI", "脉宽[ms]"), QT_TRANSLATE_NOOP("MainGUI", "比例[%]"),
     QT_TRANSLATE_NOOP("MainGUI", "脉宽[ms]:%1\n比例[%]:%2"), 1, 0.1, 50, 200,
     Qt::AlignHCenter, {}, nullptr, nullptr, false},
    {{"Inj_Time_Gain_x", 2, Unsigned, 1000, 0, F1, G6, Decimal, 0, 35, DragLimited, 0.5, 30},
     {"Inj_Time_Gain_Values", 1, Signed, 10, 0, F1, F1, Decimal, 0, 5, DragLimited, -3, 5},
     "Inj_Time_Correct_EN_C",
     "m_PulseCrec_Tab", "m_PulseCrecClose_Btn", "m_PulseCrecManul_Btn", "chartViewLayout_2",
     QT_TRANSLATE_NOOP("MainGUI", "脉宽[ms]"), QT_TRANSLATE_NOOP("MainGUI", "修正[ms]"),
     QT_TRANSLATE_NOOP("MainGUI", "脉宽[ms]:%1\n修正[ms]:%2"), 0.1, 0.1, -3, 5,
     {}, {}, nullptr, "m_PulseCrec_Tab", false},
    {{"Press_Gain_x", 1, Unsigned, 100, 0, F1, G6, Decimal, 0.8, 2.1, DragFree, 0, 0},
     {"Press_Gain_Values", 1, Unsigned, 1, -100, Int, Int, Whole, -30, 50, DragLimited, -30, 50},
     "GasDiff_Correct_En_C",
     "m_Pressure_Tab", "m_PressureCrecClose_Btn", "m_PressureCrecManul_Btn", "chartViewLayout_3",
     QT_TRANSLATE_NOOP("MainGUI", "燃气压力[bar]"), QT_TRANSLATE_NOOP("MainGUI", "修正[%]"),
     QT_TRANSLATE_NOOP("MainGUI", "燃气压力[bar]:%1\n修正[%]:%2"), 1, 0.1, -30, 50,
     Qt::AlignHCenter, Qt::AlignVCenter, "on_m_Pressure_Tab", nullptr, true},
    {{"GasTemp_Gain_x", 1, Signed, 1, 0, Int, Int, Whole, -50, 100, DragFree, 0, 0},
     {"GasTemp_Gain_Values", 1, Unsigned, 1, -100, Int, Int, Whole, -50, 30, DragLimited, -50, 30},
     "Gas_Temp_Correct_EN_C",
     "m_TempCrec_Tab", "m_TempCrecClose_Btn", "m_TempCrecManul_Btn", "chartViewLayout_4",
     QT_TRANSLATE_NOOP("MainGUI", "气温[℃]"), QT_TRANSLATE_NOOP("MainGUI", "修正[%]"),
     QT_TRANSLATE_NOOP("MainGUI", "气温[℃]:%1\n修正[%]:%2"), 1, 1, -50, 30,
     {}, {}, nullptr, nullptr, false},
    {{"CoolantTemp_Gain_x", 1, Signed, 1, 0, Int, Int, Whole, -50, 100, DragFree, 0, 0},
     {"CoolantTemp_Gain_Values", 1, Unsigned, 1, -100, Int, Int, Whole, -50, 30, DragLimited, -50, 30},
     "Coolant_Temp_Correct_EN_C",
     "m_TempCrec_Tab_2", "m_Coolant_TempCrecClose_Btn", "m_Coolant_TempCrecManul_Btn", "chartViewLayout_5",
     QT_TRANSLATE_NOOP("MainGUI", "水温[℃]"), QT_TRANSLATE_NOOP("MainGUI", "修正[%]"),
     QT_TRANSLATE_NOOP("MainGUI", "水温[℃]:%1\n修正[%]:%2"), 1, 1, -50, 30,
     {}, {}, nullptr, nullptr, false},
};
} // namespace

// Inverse of shownValue. For Inj_Time_RatioGain_Values (one signed byte, scale 1, offset 178) a
// shown 50 becomes -128, the lowest the byte holds, and a shown 200 becomes 22.
qint64 CorrectionTable::Row::rawValue(double shownValue) const
{
    // The limits follow from the width: one byte holds -128 to 127 signed or 0 to 255 unsigned,
    // two unsigned bytes 0 to 65535. The shifts are done in 64 bits, so a four-byte element would
    // fit as well.
    const int bits = 8 * width;
    const qint64 lowest = isSigned ? -(qint64(1) << (bits - 1)) : 0;
    const qint64 highest = isSigned ? (qint64(1) << (bits - 1)) - 1 : (qint64(1) << bits) - 1;
    // Rounding, not truncating, keeps a product that lands just under a whole number from losing
    // one. The bound then stops a value out of range from wrapping round in the element.
    return qBound(lowest, qint64(std::llround((shownValue - offset) * scale)), highest);
}

double CorrectionTable::Row::typedValue(const QString &entry) const
{
    bool ok = false;
    double v = entry.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        v = 0;
    // Truncation goes towards zero: -12.7 becomes -12.
    if (whole)
        v = std::trunc(v);
    return qBound(typedMin, v, typedMax);
}

// Without limits this only rounds or truncates. With them, a point of Inj_Time_Gain_Values dragged
// to 5.6 comes back as 5.
double CorrectionTable::Row::draggedValue(double position) const
{
    // Going through the one-decimal text and back makes the value equal to what that text shows:
    // 1.26 becomes 1.3.
    double v = whole ? std::trunc(position) : text(position, OneDecimal).toDouble();
    if (dragLimited)
        v = qBound(dragMin, v, dragMax);
    return v;
}

QString CorrectionTable::Row::text(double value, Format format)
{
    switch (format) {
    case OneDecimal:
        return QString::number(value, 'f', 1);
    case Whole:
        // Rounds to the nearest, halves away from zero, unlike the truncation of typed and dragged
        // values: 2.5 gives "3".
        return QString::number(std::llround(value));
    case Shortest:
        break;
    }
    // Up to six significant digits without trailing zeros: 12.5 stays "12.5" and 12.0 becomes
    // "12".
    return QString::number(value, 'g', 6);
}

const QVector<CorrectionTable> &CorrectionTable::all()
{
    // Built on the first call and shared from then on, so the reference stays valid between calls.
    static const QVector<CorrectionTable> table(std::begin(Curves), std::end(Curves));
    return table;
}

QVector<CorrectionTexts> CorrectionTexts::translated()
{
    // Looked up afresh on each call, since the table holds only the source texts; texts fetched
    // before a language change keep the old language. The order is that of all(), so one index
    // serves both.
    QVector<CorrectionTexts> texts;
    for (const CorrectionTable &curve : CorrectionTable::all()) {
        texts.append({QCoreApplication::translate("MainGUI", curve.xTitle),
                      QCoreApplication::translate("MainGUI", curve.yTitle),
                      QCoreApplication::translate("MainGUI", curve.tipFormat)});
    }
    return texts;
}

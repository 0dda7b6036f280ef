/*
 * Turns a fault's snapshot into a row of texts. The headers, the array names and a row's cells all
 * come from walking SnapshotColumns in the same order, which keeps them aligned. A row first reads
 * which slot belongs to the fault's position, then takes that slot's element from each column's
 * array and formats it with its unit.
 */
#include "faultlistrow.h"

#include "ccpagreement.h"

namespace {
enum class Shown { Tenths, Hundredths, Whole, Temperature, Duration };

// These ten entries and the two text columns make up the twelve of ColumnCount, so adding or
// removing one means changing that too.
const struct SnapshotColumn
{
    const char *header;
    const char *array;
    int bytes; // per slot
    Shown shown;
    const char *unit;
} SnapshotColumns[] = {
    {QT_TRANSLATE_NOOP("MainGUI", "喷油脉宽"), "Gas_Fault_FuelTime", 1, Shown::Tenths, " ms"},
    {QT_TRANSLATE_NOOP("MainGUI", "喷气脉宽"), "Gas_Fault_GasTime", 1, Shown::Tenths, " ms"},
    {QT_TRANSLATE_NOOP("MainGUI", "转速"), "Gas_Fault_Speed", 2, Shown::Whole, " rpm"},
    {QT_TRANSLATE_NOOP("MainGUI", "板温"), "Gas_Fault_BordTemp", 1, Shown::Temperature, " ℃"},
    {QT_TRANSLATE_NOOP("MainGUI", "水温"), "Gas_Fault_WaterTemp", 1, Shown::Temperature, " ℃"},
    {QT_TRANSLATE_NOOP("MainGUI", "气温"), "Gas_Fault_GasTemp", 1, Shown::Temperature, " ℃"},
    {QT_TRANSLATE_NOOP("MainGUI", "真空"), "Gas_Fault_MapPress", 1, Shown::Hundredths, " bar"},
    {QT_TRANSLATE_NOOP("MainGUI", "压力"), "Gas_Fault_GasPress", 1, Shown::Hundredths, " bar"},
    {QT_TRANSLATE_NOOP("MainGUI", "电压"), "Gas_Fault_VBat", 1, Shown::Tenths, " V"},
    {QT_TRANSLATE_NOOP("MainGUI", "运行时间"), "Gas_Fault_RunTime", 4, Shown::Duration, ""},
};

// The stored set's arrays carry the same names with "_Old" added, as in Gas_Fault_Speed_Old.
QString ofSet(const char *array, FaultListRow::FaultSet set)
{
    return QLatin1String(array) + (set == FaultListRow::Stored ? QLatin1String("_Old") : QLatin1String(""));
}

QString shownText(Shown shown, quint32 raw)
{
    switch (shown) {
    case Shown::Tenths:
        return QString::number(raw / 10.0, 'f', 1);
    case Shown::Hundredths:
        return QString::number(raw / 100.0, 'f', 2);
    case Shown::Whole:
        return QString::number(raw);
    // So 254 shows as -1 and 245 as -10, while 128 is still read as it stands.
    case Shown::Temperature:
        // The ECU codes temperatures below zero from 255 down.
        return QString::number(raw > 128 ? int(raw) - 255 : int(raw));
    case Shown::Duration:
        break;
    }
    // Hours, minutes and seconds without padding: 3725 s shows as 1:2:5.
    return QStringLiteral("%1:%2:%3").arg(raw / 3600).arg(raw % 3600 / 60).arg(raw % 60);
}
} // namespace

QStringList FaultListRow::headers()
{
    QStringList texts = {tr("故障码"), tr("描述")};
    for (const SnapshotColumn &column : SnapshotColumns)
        texts << tr(column.header);
    return texts;
}

QStringList FaultListRow::arrays(FaultSet set)
{
    QStringList names = {ofSet("Gas_Fault_List", set)};
    for (const SnapshotColumn &column : SnapshotColumns)
        names << ofSet(column.array, set);
    return names;
}

FaultListRow FaultListRow::read(CCPAgreement &ccp, FaultSet set, int position, const QString &code,
                                const QString &description)
{
    FaultListRow row;
    row.m_cells << code << (set == Stored ? description + tr("（历史故障）") : description);
    // The position indexes only this list; the snapshot arrays are indexed by the slot found here.
    const int slot = ccp.getVarValue(ofSet("Gas_Fault_List", set), position, 1, 0);
    for (const SnapshotColumn &column : SnapshotColumns) {
        // The offset counts bytes, not elements: slot 3 lies at 6 in the two-byte speed array and
        // at 12 in the four-byte run time.
        const quint32 raw = quint32(ccp.getVarValue(ofSet(column.array, set), long(slot) * column.bytes,
                                                    uchar(column.bytes), 0));
        // The units are decoded as UTF-8 because ℃ is not ASCII.
        row.m_cells << shownText(column.shown, raw) + QString::fromUtf8(column.unit);
    }
    return row;
}

/*
 * Turns layout contents into values and strings that a test can compare. The placeOf() overloads
 * find an item's index and leave the rest to placeAt(), which layoutContents() also uses for
 * grids.
 */
#include "formlayouts.h"

#include <QGridLayout>
#include <QStyle>
#include <QTest>

namespace {

QString describe(const GridPlace &place)
{
    // Row 0, column 1, one row high and two columns wide reads "0,1 1x2".
    return QStringLiteral("%1,%2 %3x%4").arg(place.row).arg(place.column).arg(place.rowSpan).arg(place.columnSpan);
}

} // namespace

bool GridPlace::operator==(const GridPlace &other) const
{
    return row == other.row && column == other.column && rowSpan == other.rowSpan
        && columnSpan == other.columnSpan;
}

// QCOMPARE finds this overload by the argument's type and frees the returned string itself.
char *toString(const GridPlace &place)
{
    return QTest::toString(describe(place));
}

GridPlace placeAt(const QGridLayout *grid, int index)
{
    GridPlace place;
    // indexOf() gives -1 for an item the grid lacks, which fails this test and leaves the place at
    // its defaults.
    if (index >= 0 && index < grid->count())
        grid->getItemPosition(index, &place.row, &place.column, &place.rowSpan, &place.columnSpan);
    return place;
}

GridPlace placeOf(const QGridLayout *grid, QWidget *widget)
{
    return placeAt(grid, grid->indexOf(widget));
}

GridPlace placeOf(const QGridLayout *grid, QLayoutItem *item)
{
    return placeAt(grid, grid->indexOf(item));
}

QStringList layoutContents(const QLayout *layout)
{
    QStringList items;
    const auto *grid = qobject_cast<const QGridLayout *>(layout);
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        // An item that holds neither a widget nor a layout is taken for a spacer.
        QString entry = item->widget()   ? item->widget()->objectName()
                        : item->layout() ? item->layout()->objectName()
                                         : QStringLiteral("spacer");
        if (grid)
            entry += QLatin1Char('@') + describe(placeAt(grid, i));
        items << entry;
    }
    return items;
}

QMargins styleMargins(const QWidget *carrier, const QMargins &given)
{
    const QStyle *style = carrier->style();
    const auto side = [&](int value, QStyle::PixelMetric metric) {
        // Zero is a margin in its own right: given 0 the side stays 0, given -1 it becomes the
        // style's metric.
        return value >= 0 ? value : style->pixelMetric(metric, nullptr, carrier);
    };
    return QMargins(side(given.left(), QStyle::PM_LayoutLeftMargin), side(given.top(), QStyle::PM_LayoutTopMargin),
                    side(given.right(), QStyle::PM_LayoutRightMargin),
                    side(given.bottom(), QStyle::PM_LayoutBottomMargin));
}

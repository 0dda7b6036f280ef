#ifndef FORMLAYOUTS_H
#define FORMLAYOUTS_H

#include <QMargins>
#include <QMetaType>
#include <QStringList>

class QGridLayout;
class QLayout;
class QLayoutItem;
class QWidget;

// Where an item sits in a grid layout; -1 throughout for an item the grid
// does not hold.
struct GridPlace
{
    int row = -1;
    int column = -1;
    int rowSpan = -1;
    int columnSpan = -1;

    bool operator==(const GridPlace &other) const;
};

Q_DECLARE_METATYPE(GridPlace)

// For the messages of QCOMPARE.
char *toString(const GridPlace &place);

GridPlace placeAt(const QGridLayout *grid, int index);
GridPlace placeOf(const QGridLayout *grid, QWidget *widget);
GridPlace placeOf(const QGridLayout *grid, QLayoutItem *item);

// A layout's items in their order, each as its object's name or "spacer";
// in a grid followed by "@row,column rowSpanxcolumnSpan".
QStringList layoutContents(const QLayout *layout);

// Layout margins as the style resolves them for the widget carrying the
// layout: a side given as -1 takes the style's default.
QMargins styleMargins(const QWidget *carrier, const QMargins &given);

#endif // FORMLAYOUTS_H

#ifndef CORRECTIONTABLE_H
#define CORRECTIONTABLE_H

#include <QString>
#include <QVector>

#include <Qt>

// One correction curve of the ECU: a row of breakpoints (the axis) with one
// correction per breakpoint (the values), an on/off switch, and the widgets
// that show and edit it: a two-row table and a chart.
struct CorrectionTable
{
    static constexpr int Columns = 12;
    enum Format { OneDecimal, Whole, Shortest };

    // One row of the table: an ECU array of Columns elements. The table shows
    // raw / scale + offset; a shown value is written as the nearest whole
    // number to (shown - offset) x scale, kept inside what the element holds.
    struct Row
    {
        const char *variable;
        int width;
        bool isSigned;
        double scale;
        double offset;
        // The text a refresh or a drag shows, and the text a typed entry shows.
        Format shown;
        Format typedShown;
        // Entries and dragged positions are taken as whole numbers (truncated).
        bool whole;
        double typedMin;
        double typedMax;
        // Without a drag range the chart keeps a dragged point in its place.
        bool dragLimited;
        double dragMin;
        double dragMax;

        double shownValue(int raw) const { return raw / scale + offset; }
        QString shownText(int raw) const { return text(shownValue(raw), shown); }
        qint64 rawValue(double shownValue) const;
        // A typed text as a shown value, inside the typed range; not a number reads as 0.
        double typedValue(const QString &entry) const;
        // A dragged position (already one decimal) as a shown value.
        double draggedValue(double position) const;
        static QString text(double value, Format format);
    };

    Row axis;
    Row value;
    const char *enableVariable;

    const char *table;
    const char *offButton;
    const char *onButton;
    const char *chartLayout;
    // Translated with the context "MainGUI".
    const char *xTitle;
    const char *yTitle;
    const char *tipFormat;
    double yStep;
    double xStep;
    int yMin;
    int yMax;
    Qt::Alignment horizontalHeaderAlignment;
    Qt::Alignment verticalHeaderAlignment;
    // Log tags of a typed axis or value entry; null for none.
    const char *axisEntryLog;
    const char *valueEntryLog;
    // The pressure curve, which goes with the working pressure Gas_Press_Set_C.
    bool withWorkingPressure;

    // The five curves, in the order of the charts and of the correction tab bar.
    static const QVector<CorrectionTable> &all();
};

// The chart texts of one curve in the current translation.
struct CorrectionTexts
{
    QString xTitle;
    QString yTitle;
    QString tipFormat;

    static QVector<CorrectionTexts> translated();
};

#endif // CORRECTIONTABLE_H

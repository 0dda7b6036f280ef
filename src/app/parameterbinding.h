#ifndef PARAMETERBINDING_H
#define PARAMETERBINDING_H

#include <QVector>

// One parameter-page widget bound to one ECU variable. The widget shows
// (raw - offset) / factor; an edit writes shown x factor + offset, rounded to
// the nearest whole number or, for a unit the ECU counts in whole steps of
// the shown one, truncated toward zero. A check box shows raw != 0 and writes
// 1 or 0, a combo box's shown value is its index, a slider's its position.
struct ParameterBinding
{
    // Which stage of the page refresh sets the widget.
    // ObdStage: the OBD settings' refresh, the last step of a page refresh.
    enum Refresh { NotRefreshed, FirstStage, SecondStage, ObdStage };
    // How an edit's scaled value becomes the whole raw number.
    enum Whole { Rounded, Truncated };

    const char *widget;
    const char *variable;
    double factor;
    double offset;
    Refresh refresh;
    // The fitter's change writes the variable (sliders by their own rule).
    bool edits;
    // A line edit or label shows the raw value as text in this base.
    int textBase;
    Whole whole = Rounded;

    double shownValue(int raw) const { return (raw - offset) / factor; }
    qint64 rawValue(double shown) const;

    // Every bound widget of the parameter pages.
    static const QVector<ParameterBinding> &all();
};

#endif // PARAMETERBINDING_H

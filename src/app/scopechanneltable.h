#ifndef SCOPECHANNELTABLE_H
#define SCOPECHANNELTABLE_H

#include <QColor>

// The scope's recordable channels. A channel's row number is its graph index in
// every plot; each channel is drawn in one plot only.
struct ScopeChannel
{
    const char *variable;
    int plot;             // 0 to 4: scope, scope_2 .. scope_5
    const char *button;   // live-panel toggle; null for a channel nothing selects
    QRgb colour;
    int cylinder;         // 1 to 8 for a per-cylinder injection time, else 0
    bool drawnOnLoad;     // a recording file's samples of it are drawn as well as kept
};

// The five plots: form widget name and the value range they open with.
struct ScopePlot
{
    const char *widget;
    double lower;
    double upper;
};

class ScopeChannelTable
{
public:
    static constexpr int ChannelCount = 28;
    static constexpr int PlotCount = 5;
    static constexpr int InjectionPlot = 1;

    static const ScopeChannel Channels[ChannelCount];
    static const ScopePlot Plots[PlotCount];
    // The order in which a tick samples the plots and a recording file lists them.
    static const int RecordOrder[PlotCount];
    // The order in which the selection is rebuilt from the buttons (channel rows).
    static const int ButtonOrder[ChannelCount - 1];
};

#endif // SCOPECHANNELTABLE_H

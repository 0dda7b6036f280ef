/*
 * Derives the window's sizes from the work area, then the inner sizes from the window's.
 */
#include "windowgeometry.h"

#include <QtGlobal>

namespace {
constexpr int MinWidth = 960;
constexpr int MaxWidth = 1800;
// Below this work-area height the window takes nearly all of it.
constexpr int LowScreenHeight = 900;

// Cuts the fraction off: 0.88 of 1080 gives 950.
int share(double factor, int length)
{
    return int(factor * length);
}
} // namespace

WindowGeometry WindowGeometry::forWorkArea(const QSize &workArea)
{
    WindowGeometry g;
    // A width of 1920 gives 1536, 2560 is held to 1800, and 1000 is raised to 960.
    g.width = qBound(MinWidth, share(0.8, workArea.width()), MaxWidth);
    g.height = share(workArea.height() < LowScreenHeight ? 0.97 : 0.88, workArea.height());
    g.titleBarHeight = share(0.05, g.height);
    g.livePanelWidth = share(0.3, g.width);
    g.injectionTimesWidth = int(0.3 * g.width - 5);
    g.normalGroupWidth = share(0.6, g.width);
    g.maxGroupWidth = share(0.65, g.width);
    return g;
}

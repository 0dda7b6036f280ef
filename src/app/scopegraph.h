#ifndef SCOPEGRAPH_H
#define SCOPEGRAPH_H

#include <QImage>
#include <QVector>

#include <qcustomplot.h>

// A scope trace that stamps its markers from pictures of them instead of drawing each
// one. The scope shows a marker at every sample of the last ten seconds on every trace,
// ten times a second, and stroking a small antialiased outline costs Qt far more than
// copying a few pixels. The pictures are drawn with the painter's own settings at a
// sixteenth of a pixel's steps, so a stamped marker differs from a drawn one only where
// its edge falls between two such steps. Markers are drawn as usual where stamping could
// not give the same result: pictures and paths of the caller's own, vector output, no
// antialiasing, a painter that rotates, shears or fades, or blends in another way.
class ScopeGraph : public QCPGraph
{
public:
    ScopeGraph(QCPAxis *keyAxis, QCPAxis *valueAxis);

protected:
    void drawScatterPlot(QCPPainter *painter, const QVector<QPointF> &scatters,
                         const QCPScatterStyle &style) const override;

private:
    static constexpr int Steps = 16;

    bool stampable(const QCPPainter &painter, const QCPScatterStyle &style) const;
    // Forgets the pictures when the marker or the painter's settings changed.
    void keepPicturesFor(const QCPScatterStyle &style, const QCPPainter &painter, double scale) const;
    const QImage &picture(const QCPScatterStyle &style, int stepX, int stepY) const;

    // The pictures by sub-pixel step and what they were drawn with.
    mutable QVector<QImage> m_pictures;
    mutable QCPScatterStyle::ScatterShape m_shape = QCPScatterStyle::ssNone;
    mutable double m_size = 0.0;
    mutable QPen m_pen;
    mutable QBrush m_brush;
    mutable double m_scale = 0.0;
    mutable QPainter::RenderHints m_hints;
    mutable QCPPainter::PainterModes m_modes;
    // The marker's centre lies this many pixels from a picture's corner, plus its step.
    mutable int m_margin = 0;
};

#endif // SCOPEGRAPH_H

/*
 * Draws a trace's markers by copying small images kept from earlier calls. drawScatterPlot first
 * asks stampable whether copying is possible, then has keepPicturesFor match the cache to the
 * current style and painter, and only then fetches pictures. The cache is mutable state changed
 * inside const methods, so one graph must not be drawn from two threads at once.
 */
#include "scopegraph.h"

#include <cmath>

ScopeGraph::ScopeGraph(QCPAxis *keyAxis, QCPAxis *valueAxis)
    : QCPGraph(keyAxis, valueAxis)
{
}

void ScopeGraph::drawScatterPlot(QCPPainter *painter, const QVector<QPointF> &scatters,
                                 const QCPScatterStyle &style) const
{
    applyScattersAntialiasingHint(painter);
    if (!stampable(*painter, style)) {
        QCPGraph::drawScatterPlot(painter, scatters, style);
        return;
    }
    const QTransform device = painter->deviceTransform();
    keepPicturesFor(style, *painter, device.m11());
    painter->save();
    // Device pixels from here on, so that a picture's pixels fall on the device's.
    painter->setWorldTransform(device.inverted() * painter->worldTransform());
    // A marker at x = 10.3 goes to pixel 10, step 4 (0.3 * 16 = 4.8, cut). qMin catches a tiny
    // negative position, whose distance from its floor can round to 1.0 and give step 16.
    for (const QPointF &scatter : scatters) {
        const QPointF at = device.map(scatter);
        const double x = std::floor(at.x());
        const double y = std::floor(at.y());
        const int stepX = qMin(Steps - 1, int((at.x() - x) * Steps));
        const int stepY = qMin(Steps - 1, int((at.y() - y) * Steps));
        painter->drawImage(QPointF(x - m_margin, y - m_margin), picture(style, stepX, stepY));
    }
    painter->restore();
}

bool ScopeGraph::stampable(const QCPPainter &painter, const QCPScatterStyle &style) const
{
    const QTransform device = painter.deviceTransform();
    // Equal positive scales let the single number m_scale describe the device; a plain shift is
    // harmless, as it is already in the mapped positions.
    return style.shape() != QCPScatterStyle::ssPixmap && style.shape() != QCPScatterStyle::ssCustom
        && painter.antialiasing() && !painter.modes().testFlag(QCPPainter::pmVectorized)
        && device.type() <= QTransform::TxScale && device.m11() == device.m22() && device.m11() > 0
        && painter.opacity() == 1.0 && painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

void ScopeGraph::keepPicturesFor(const QCPScatterStyle &style, const QCPPainter &painter, double scale) const
{
    // The pen that applyTo will use: a style without its own takes the graph's, so a new graph
    // colour also renews the pictures.
    const QPen pen = style.isPenDefined() ? style.pen() : mPen;
    if (!m_pictures.isEmpty() && style.shape() == m_shape && style.size() == m_size && pen == m_pen
        && style.brush() == m_brush && scale == m_scale && painter.renderHints() == m_hints
        && painter.modes() == m_modes)
        return;
    m_shape = style.shape();
    m_size = style.size();
    m_pen = pen;
    m_brush = style.brush();
    m_scale = scale;
    m_hints = painter.renderHints();
    m_modes = painter.modes();
    // Room for the marker, its outline and the antialiased edge, at the device's scale.
    m_margin = int(std::ceil((m_size + qMax(1.0, pen.widthF())) / 2.0 * scale)) + 2;
    // Null images, filled by picture() on first use.
    m_pictures = QVector<QImage>(Steps * Steps);
}

// Needs keepPicturesFor first, which sizes the vector; the reference holds until the pictures are
// next replaced.
const QImage &ScopeGraph::picture(const QCPScatterStyle &style, int stepX, int stepY) const
{
    QImage &image = m_pictures[stepY * Steps + stepX];
    if (!image.isNull())
        return image;
    const int side = 2 * m_margin + 1;
    image = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QCPPainter painter(&image);
    painter.setModes(m_modes);
    // As the plot's painter draws: antialiased, which in QCustomPlot also moves by half a pixel.
    painter.setAntialiasing(true);
    painter.setRenderHints(m_hints);
    // The middle of the step, so no edge is more than a thirty-second of a pixel off.
    QTransform place;
    place.translate(m_margin + (stepX + 0.5) / Steps, m_margin + (stepY + 0.5) / Steps);
    place.scale(m_scale, m_scale);
    // Replaces the half-pixel move made by setAntialiasing. The plot painter's own move is already
    // in the mapped positions, so keeping this one would count it twice.
    painter.setWorldTransform(place);
    style.applyTo(&painter, mPen);
    style.drawShape(&painter, 0, 0);
    return image;
}

/*
 * Draws a text balloon whose body is sized from its text and whose tail runs to an anchor point.
 * The body is kept in item coordinates, the anchor in the parent's. The bounding box and the
 * painting both map the anchor afresh, so dragging moves the body while the tail's tip stays on
 * the point.
 */
#include "callout.h"

#include <QFontMetrics>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include <cmath>

namespace {
constexpr qreal TextInset = 5;
constexpr qreal CornerRadius = 5;
}

Callout::Callout(QGraphicsItem *parent)
    : QGraphicsItem(parent)
{
    m_font.setPointSize(8);
    m_font.setPixelSize(20);
}

void Callout::setText(const QString &text)
{
    m_text = text;
    const QFontMetrics metrics(m_font);
    // Without a wrap flag the 150 by 150 box does not limit the text. An 80 by 22 result at the
    // origin moves to (5, 5), and the body becomes 90 by 32 at (0, 0).
    m_textRect = metrics.boundingRect(QRect(0, 0, 150, 150), Qt::AlignLeft, m_text);
    m_textRect.translate(TextInset, TextInset);
    // Has to come before m_rect changes, because boundingRect() is built from it.
    prepareGeometryChange();
    m_rect = m_textRect.adjusted(-TextInset, -TextInset, TextInset, TextInset);
}

void Callout::setAnchor(QPointF point)
{
    m_anchor = point;
}

QRectF Callout::boundingRect() const
{
    const QPointF anchor = mapFromParent(m_anchor);
    QRectF rect;
    rect.setLeft(qMin(m_rect.left(), anchor.x()));
    rect.setRight(qMax(m_rect.right(), anchor.x()));
    rect.setTop(qMin(m_rect.top(), anchor.y()));
    rect.setBottom(qMax(m_rect.bottom(), anchor.y()));
    return rect;
}

// The tail leaves the body on the edge that faces the anchor, 10 to 20
// pixels in from the corner; at a corner it turns to the nearer edge.
QPainterPath Callout::tail(const QPointF &a) const
{
    const qreal left = m_rect.left();
    const qreal top = m_rect.top();
    const qreal w = m_rect.width();
    const qreal h = m_rect.height();
    const qreal cx = left + w / 2;
    const qreal cy = top + h / 2;

    const int above = a.y() <= top;
    const int aboveCenter = a.y() > top && a.y() <= cy;
    const int belowCenter = a.y() > cy && a.y() <= top + h;
    const int below = a.y() > top + h;
    const int onLeft = a.x() <= left;
    const int leftOfCenter = a.x() > left && a.x() <= cx;
    const int rightOfCenter = a.x() > cx && a.x() <= left + w;
    const int onRight = a.x() > left + w;

    // The flags are 0 or 1 and serve as factors. With a 100 by 40 body at (0, 0) and the anchor at
    // (70, 100), the corner is (100, 40) and the tail starts at (80, 40) and ends at (90, 40).
    const qreal x = (onRight + rightOfCenter) * w;
    const qreal y = (below + belowCenter) * h;
    const int corner = (above || below) && (onLeft || onRight);
    const int vertical = std::abs(a.x() - x) > std::abs(a.y() - y);
    const int horizontal = !vertical;

    const QPointF p1(x + 10 * leftOfCenter - 20 * rightOfCenter
                         + corner * horizontal * (10 * onLeft - 20 * onRight),
                     y + 10 * aboveCenter - 20 * belowCenter
                         + corner * vertical * (10 * above - 20 * below));
    const QPointF p2(x + 20 * leftOfCenter - 10 * rightOfCenter
                         + corner * horizontal * (20 * onLeft - 10 * onRight),
                     y + 20 * aboveCenter - 10 * belowCenter
                         + corner * vertical * (20 * above - 10 * below));
    QPainterPath path;
    path.moveTo(p1);
    path.lineTo(a);
    path.lineTo(p2);
    return path;
}

void Callout::paint(QPainter *painter, const QStyleOptionGraphicsItem * /*option*/, QWidget * /*widget*/)
{
    QPainterPath path;
    path.addRoundedRect(m_rect, CornerRadius, CornerRadius);
    const QPointF anchor = mapFromParent(m_anchor);
    // An anchor inside the body gets no tail. Otherwise simplified() merges both outlines, so no
    // line shows where the tail joins.
    if (!m_rect.contains(anchor)) {
        path.addPath(tail(anchor));
        path = path.simplified();
    }
    painter->setBrush(QColor(255, 255, 255));
    painter->drawPath(path);
    painter->drawText(m_textRect, m_text);
}

void Callout::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Accepting the press makes this item the mouse grabber, so the following moves arrive here.
    event->setAccepted(true);
}

void Callout::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        event->setAccepted(false);
        return;
    }
    // Keeps the grabbed spot under the pointer: pressed at (10, 10) and now at (15, 12), the
    // balloon moves by (5, 2).
    setPos(mapToParent(event->pos() - event->buttonDownPos(Qt::LeftButton)));
    event->setAccepted(true);
}

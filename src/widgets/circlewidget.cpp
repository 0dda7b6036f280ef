#include "circlewidget.h"

#include <QPainter>

CircleWidget::CircleWidget(QGraphicsItem *parent)
    : QGraphicsItem(parent)
{
}

void CircleWidget::setCenter(QPointF center)
{
    m_center = center;
}

// No area of its own: the ring takes no presses, and the chart repaints the
// whole view whenever it moves the ring.
QRectF CircleWidget::boundingRect() const
{
    return QRectF();
}

void CircleWidget::paint(QPainter *painter, const QStyleOptionGraphicsItem * /*option*/, QWidget * /*widget*/)
{
    const QPointF c = mapFromParent(m_center);
    painter->setPen(QPen(QColor(255, 0, 0), 2, Qt::SolidLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(QRect(int(c.x() - 9), int(c.y() - 9), 16, 16));
}

#ifndef CIRCLEWIDGET_H
#define CIRCLEWIDGET_H

#include <QGraphicsItem>

// The red ring that marks the selected point of a chart.
class CircleWidget : public QGraphicsItem
{
public:
    explicit CircleWidget(QGraphicsItem *parent);

    // The ring's centre, in the parent item's coordinates.
    void setCenter(QPointF center);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QPointF m_center;
};

#endif // CIRCLEWIDGET_H

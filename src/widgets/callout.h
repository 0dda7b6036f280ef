#ifndef CALLOUT_H
#define CALLOUT_H

#include <QFont>
#include <QGraphicsItem>
#include <QRectF>
#include <QString>

// A balloon with a tail pointing at a chart point, showing its coordinates.
class Callout : public QGraphicsItem
{
public:
    explicit Callout(QGraphicsItem *parent);

    void setText(const QString &text);
    QString text() const { return m_text; }
    // The point the tail points at, in the parent item's coordinates.
    void setAnchor(QPointF point);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QPainterPath tail(const QPointF &anchor) const;

    QString m_text;
    QRectF m_textRect;
    QRectF m_rect;
    QPointF m_anchor;
    QFont m_font;
};

#endif // CALLOUT_H

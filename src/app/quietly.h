#ifndef QUIETLY_H
#define QUIETLY_H

// Setting a widget from the value mirror without reaching its edit slot.
#include <QComboBox>
#include <QList>
#include <QSignalBlocker>
#include <QWidget>

template<typename Widget, typename Setter>
void setQuietly(Widget *widget, Setter set)
{
    const QSignalBlocker blocker(widget);
    set(widget);
}

inline void selectQuietly(QComboBox *box, int index)
{
    setQuietly(box, [index](QComboBox *b) { b->setCurrentIndex(index); });
}

inline void setShown(const QList<QWidget *> &widgets, bool shown)
{
    for (QWidget *widget : widgets)
        widget->setVisible(shown);
}

#endif // QUIETLY_H

#ifndef OWNERPLACEMENT_H
#define OWNERPLACEMENT_H

#include <QObject>
#include <QPointer>

class QWidget;

// Brings a window of its own (a progress window, a box without a parent) up
// over the window it belongs to, every time it is shown: centred on the owner,
// wholly on the owner's screen, and transient for it, so that the window
// manager keeps it in front of the owner instead of placing it where it likes.
class OwnerPlacement : public QObject
{
public:
    // From now on, for as long as the window lives. A plain window becomes a
    // dialog: X11 keeps only a dialog in front of the window it belongs to.
    static void keepOver(QWidget *window, QWidget *owner);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    OwnerPlacement(QWidget *window, QWidget *owner);
    void place();

    QWidget *m_window;
    QPointer<QWidget> m_owner;
    // From the show until the window is on the screen: a box settles its size in between.
    bool m_showing = false;
};

#endif // OWNERPLACEMENT_H

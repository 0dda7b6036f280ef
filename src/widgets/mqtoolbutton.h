#ifndef MQTOOLBUTTON_H
#define MQTOOLBUTTON_H

#include <QColor>
#include <QToolButton>

// A live-panel tool button with an on/off state and a small close box that
// stands just left of it while the channel is on. Clicking the close box
// counts as clicking the button.
class mQToolButton : public QToolButton
{
public:
    static constexpr int CloseBoxSize = 20;

    explicit mQToolButton(QWidget *parent);
    ~mQToolButton() override;

    void setState(bool on, QColor color, bool closable);
    bool state() const { return m_state; }
    // Called by the window whenever its layout may have moved the button.
    void placeCloseButton();

private:
    bool m_state = false;
    QToolButton *m_closeButton;
};

#endif // MQTOOLBUTTON_H

#include "mqtoolbutton.h"

#include <QPalette>

mQToolButton::mQToolButton(QWidget *parent)
    : QToolButton(parent)
    // A sibling, not a child, so that it can stand outside the button's area.
    , m_closeButton(new QToolButton(parent))
{
    setAutoRaise(true);
    m_closeButton->setText(QStringLiteral("\u00D7"));
    m_closeButton->setMaximumSize(CloseBoxSize, CloseBoxSize);
    m_closeButton->setStyleSheet(QStringLiteral("border:1px solid #999999;"));
    m_closeButton->hide();
    connect(m_closeButton, &QToolButton::clicked, this, &QToolButton::clicked);
}

// The close box belongs to the parent; without this it would stay behind,
// still clickable, when the button alone is deleted.
mQToolButton::~mQToolButton()
{
    delete m_closeButton;
}

void mQToolButton::setState(bool on, QColor color, bool closable)
{
    m_state = on;
    show();
    m_closeButton->setVisible(on && closable);
    QPalette palette;
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        palette.setBrush(QPalette::ColorGroup(group), QPalette::ButtonText, QBrush(color));
    m_closeButton->setPalette(palette);
    placeCloseButton();
    m_closeButton->raise();
    update();
}

void mQToolButton::placeCloseButton()
{
    m_closeButton->move(pos() - QPoint(CloseBoxSize, 0));
}

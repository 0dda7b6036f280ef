#include "tabbarform.h"
#include "ui_tabbarform.h"

#include "btnform.h"

#include <QFrame>

namespace {

const QString HiddenTabName = QStringLiteral("--");
// Gap left of the first tab, above the first row and after each widget.
constexpr int Gap = 2;

// Returns whether the widget had to move.
bool placeAt(QWidget *widget, const QPoint &pos)
{
    if (widget->pos() == pos)
        return false;
    widget->move(pos);
    return true;
}

} // namespace

TabBarForm::TabBarForm(const QStringList &names, QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::TabBarForm)
    , m_count(names.size())
{
    m_ui->setupUi(this);
    for (int i = 0; i < m_count; ++i) {
        auto *separator = new QFrame(this);
        separator->setFrameShape(QFrame::VLine);
        separator->setFrameShadow(QFrame::Raised);
        separator->setMaximumWidth(Gap);
        separator->setFixedHeight(m_rowHeight);
        m_separators.append(separator);

        auto *button = new BtnForm(i, names.at(i), this);
        button->setButtonHeight(m_rowHeight);
        m_buttons.append(button);

        const bool shown = names.at(i) != HiddenTabName;
        m_visibleMap[i] = shown ? 1 : 0;
        button->setVisible(shown);
        separator->setVisible(shown);

        connect(button, &BtnForm::idxChanged, this, &TabBarForm::idxChangedFun);
    }
    update();
}

TabBarForm::~TabBarForm()
{
    delete m_ui;
}

void TabBarForm::idxChangedFun(int idx)
{
    if (!isTab(idx))
        return;
    for (int i = 0; i < m_count; ++i)
        m_buttons.at(i)->setChecked(i == idx);
    emit idxChanged(idx);
}

void TabBarForm::setCurrentIndex(int idx)
{
    if (!isTab(idx))
        return;
    m_buttons.at(idx)->setChecked(true);
    emit idxChanged(idx);
}

// A new text changes the tab's width, so the bar is laid out again; otherwise
// a longer text would run into the next tab.
void TabBarForm::setTabText(int idx, const QString &text)
{
    if (!isTab(idx) || m_buttons.at(idx)->text() == text)
        return;
    m_buttons.at(idx)->setText(text);
    m_needRelayout = true;
    update();
}

void TabBarForm::setTabVisible(int idx, bool visible)
{
    if (!isTab(idx) || m_visibleMap.value(idx) == (visible ? 1 : 0))
        return;
    m_buttons.at(idx)->setVisible(visible);
    m_separators.at(idx)->setVisible(visible);
    m_visibleMap[idx] = visible ? 1 : 0;
    m_needRelayout = true;
}

void TabBarForm::paintEvent(QPaintEvent *event)
{
    if (m_needRelayout) {
        relayout();
        m_needRelayout = false;
    }
    QWidget::paintEvent(event);
}

// Row r starts r x m_rowHeight + Gap below the row before it (tops 2, 44,
// 126, ...); the bar's height is the last row's top plus one row.
void TabBarForm::relayout()
{
    const int barWidth = width();
    int x = Gap;
    int y = Gap;
    int row = 0;
    bool moved = false;
    for (int i = 0; i < m_count; ++i) {
        if (m_visibleMap.value(i) != 1)
            continue;
        BtnForm *button = m_buttons.at(i);
        QFrame *separator = m_separators.at(i);
        // The form's own size: as wide as its button's text needs.
        button->adjustSize();
        const int buttonSpan = button->width() + Gap;
        const int separatorSpan = separator->width() + Gap;
        if (x + buttonSpan + separatorSpan >= barWidth) {
            ++row;
            y += row * m_rowHeight + Gap;
            x = Gap;
        }
        moved |= placeAt(button, QPoint(x, y));
        x += buttonSpan;
        moved |= placeAt(separator, QPoint(x, y));
        x += separatorSpan;
    }
    if (moved)
        setFixedHeight(y + m_rowHeight);
}

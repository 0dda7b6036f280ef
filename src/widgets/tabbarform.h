#ifndef TABBARFORM_H
#define TABBARFORM_H

#include <QList>
#include <QMap>
#include <QStringList>
#include <QWidget>

class BtnForm;
class QFrame;

namespace Ui {
class TabBarForm;
}

// The tab bar above a stacked page area: one button form and one separator
// per tab, placed left to right and wrapped into further rows when the bar is
// too narrow. The bar fixes its own height to the rows it uses.
class TabBarForm : public QWidget
{
    Q_OBJECT
public:
    // A name "--" gives a tab that starts hidden.
    TabBarForm(const QStringList &names, QWidget *parent);
    ~TabBarForm() override;

    void setCurrentIndex(int idx);
    void setTabText(int idx, const QString &text);
    void setTabVisible(int idx, bool visible);
    void relayout();

signals:
    void idxChanged(int idx);

public slots:
    void idxChangedFun(int idx);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool isTab(int idx) const { return idx >= 0 && idx < m_count; }

    Ui::TabBarForm *m_ui;
    QList<BtnForm *> m_buttons;
    QList<QFrame *> m_separators;
    QMap<int, int> m_visibleMap;
    int m_count;
    int m_rowHeight = 40;
    bool m_needRelayout = true;
};

#endif // TABBARFORM_H

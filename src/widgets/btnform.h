#ifndef BTNFORM_H
#define BTNFORM_H

#include <QString>
#include <QWidget>

namespace Ui {
class BtnForm;
}

// One tab of the run-time tab bar: a checkable tool button that reports its
// tab index when clicked. The bar decides which tab stays checked.
class BtnForm : public QWidget
{
    Q_OBJECT
public:
    BtnForm(int index, const QString &text, QWidget *parent);
    ~BtnForm() override;

    QString text() const { return m_text; }
    void setText(const QString &text);
    void setChecked(bool checked);
    void setButtonHeight(int height);

signals:
    void idxChanged(int idx);

private slots:
    void on_btn_clicked(bool checked);

private:
    Ui::BtnForm *m_ui;
    int m_index;
    QString m_text;
};

#endif // BTNFORM_H

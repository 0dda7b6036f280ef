#ifndef CLEARPROCESSS_H
#define CLEARPROCESSS_H

#include <QWidget>

class QTimer;

namespace Ui {
class ClearProcesss;
}

// Runs its bar from 0 to 100 in 2.5 s by itself while faults are cleared,
// then closes (hides, is kept).
class ClearProcesss : public QWidget
{
    Q_OBJECT
public:
    explicit ClearProcesss(QWidget *parent = nullptr);
    ~ClearProcesss() override;

private slots:
    void ActionTimerTo();

private:
    Ui::ClearProcesss *ui;
    QTimer *m_timer;
    int m_count = 0;
};

#endif // CLEARPROCESSS_H

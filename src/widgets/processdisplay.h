#ifndef PROCESSDISPLAY_H
#define PROCESSDISPLAY_H

#include <QWidget>

class CCPAgreement;
class QTimer;

namespace Ui {
class processDisplay;
}

// Follows a batch of queued ECU commands and closes itself (hides, is kept)
// once the batch is through. Always a window of its own.
class processDisplay : public QWidget
{
    Q_OBJECT
public:
    // parent is not used: the window never sits inside another.
    processDisplay(QWidget *parent, CCPAgreement *ccp);
    ~processDisplay() override;

private slots:
    void UpdateStateInfTo();

private:
    Ui::processDisplay *ui;
    CCPAgreement *m_ccp;
    QTimer *m_timer;
};

#endif // PROCESSDISPLAY_H

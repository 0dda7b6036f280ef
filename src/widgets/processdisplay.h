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

    // For the window of a whole-set load just queued: it is through only once the
    // ECU has acknowledged the load's last command, and a load that the link cut
    // off stops the window where it was, open, without reaching the end.
    void followParamSetLoad();
    bool stoppedByCut() const { return m_stoppedByCut; }

private slots:
    void UpdateStateInfTo();
    void stopAtCut();

private:
    Ui::processDisplay *ui;
    CCPAgreement *m_ccp;
    QTimer *m_timer;
    bool m_followsLoad = false;
    bool m_stoppedByCut = false;
};

#endif // PROCESSDISPLAY_H

#ifndef PROCESSDISPLAY_H
#define PROCESSDISPLAY_H

#include "ccpcommandqueue.h"

#include <QWidget>

#include <optional>

class CCPAgreement;
class QTimer;

namespace Ui {
class processDisplay;
}

// Follows a batch of queued ECU commands and closes itself once the batch is through.
// Always a window of its own. It keeps the batch's marks for itself, so a batch marked
// while it is open (a map edit, another load) moves no bar of it back. Closed by the fitter
// while its batch runs, it only hides and goes on following, so a load queued behind that
// batch can bring it back with a bar that counts from the batch's start.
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
    // For a window that is to be seen but has no work behind it (the one a link loss
    // opens): whatever is queued, it closes on its first tick and no load joins it.
    void followNoWork();
    // Still following a batch (a load, the upload after a connection) that has not ended,
    // shown or closed by the fitter.
    bool followsRunningWork() const;
    // A load queued behind the batch this window follows: one bar for the two, to the end
    // of the new batch.
    void joinLoad();

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void UpdateStateInfTo();
    void stopAtCut();
    void takeBatch();

private:
    Ui::processDisplay *ui;
    CCPAgreement *m_ccp;
    QTimer *m_timer;
    bool m_followsLoad = false;
    bool m_followsNoWork = false;
    bool m_stoppedByCut = false;
    std::optional<ProgressMarks> m_batch;
};

#endif // PROCESSDISPLAY_H

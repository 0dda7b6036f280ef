#ifndef CCPTESTW_H
#define CCPTESTW_H

#include <QWidget>

class CCPAgreement;
class QTimer;

namespace Ui {
class CCPTestW;
}

// Debug window: reads and writes ECU memory by raw address. Always a window
// of its own; closing it only hides it.
class CCPTestW : public QWidget
{
    Q_OBJECT
public:
    // parent is not used: the window never sits inside another.
    CCPTestW(QWidget *parent, CCPAgreement *ccp);
    ~CCPTestW() override;

private slots:
    void on_ccpWriteBtn_clicked();
    void on_ccpReadBtn_clicked();
    void UpdateReadInfTo();

private:
    bool readRequestPending() const;

    Ui::CCPTestW *ui;
    CCPAgreement *m_ccp;
    QTimer *m_timer;
    // Command number of the read request not yet answered, if any.
    bool m_readQueued = false;
    // The counter's mark once the read was asked for: the read, or the waiting read it
    // joined, is answered when everything up to the mark is.
    quint32 m_readMark = 0;
};

#endif // CCPTESTW_H

#ifndef UPDATE_H
#define UPDATE_H

#include <QDialog>
#include <QPointer>

class CCPAgreement;
class QCloseEvent;
class QFileDialog;
class QMessageBox;
class QTimer;

namespace Ui {
class Update;
}

// The firmware-update dialog: picks a firmware file, runs the boot-loader
// download and follows its progress. Deletes itself when closed.
class Update : public QDialog
{
    Q_OBJECT
public:
    Update(QWidget *parent, CCPAgreement *ccp);
    ~Update() override;

public slots:
    // Escape lands here: it must not hide a running download.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_u_Choose_btn_clicked();
    void on_u_Load_btn_clicked();
    void UpdateStateInfTo();
    void m_firOpenSelected();

private:
    bool downloadRunning() const;
    void askToStopDownload();
    void closeFileDialogPopups();
    void stopQuestionAnswered(int button);

    Ui::Update *ui;
    CCPAgreement *m_ccp;
    QTimer *m_timer;
    QFileDialog *m_fileDialog;
    // Asked without a blocking loop of its own, so the download goes on meanwhile.
    QPointer<QMessageBox> m_stopQuestion;
    bool m_closeWhenStopped = false;
};

#endif // UPDATE_H

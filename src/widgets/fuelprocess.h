#ifndef FUELPROCESS_H
#define FUELPROCESS_H

#include <QDialog>

namespace Ui {
class fuelprocess;
}

// The progress of an injection-mode change, stepped by its caller.
class fuelprocess : public QDialog
{
    Q_OBJECT
public:
    explicit fuelprocess(QWidget *parent = nullptr);
    ~fuelprocess() override;

    // Values outside 0 to 5 leave the bar as it is.
    void setProgress(int value);

private:
    Ui::fuelprocess *ui;
};

#endif // FUELPROCESS_H

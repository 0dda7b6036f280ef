#ifndef MAPCHANGEVALUE_H
#define MAPCHANGEVALUE_H

#include <QDialog>

namespace Ui {
class MapChangeValue;
}

// The ten calibration maps of the ECU, each with its own editor.
constexpr int MapTypeCount = 10;

// How an edit applies the fitter's number to the selected cells.
enum MapEditMode {
    MapEditNone = 0,
    MapEditAbsolute = 1,
    MapEditLinear = 2,
    MapEditPercent = 3,
};

// The undo position of each map, shared by its value dialog (which sends it
// with every edit) and the main window's undo and redo buttons. -1 at start,
// so the first edit of a map goes to the head of its undo list.
extern int MapStepCounter[MapTypeCount];

// The factor between a cell's shown value and the number the value dialog
// sends: the dialog multiplies by it, the editor divides by it again.
int mapEditScale(int mapType);

// Asks for one number and the way to apply it to the selected map cells.
class MapChangeValue : public QDialog
{
    Q_OBJECT
public:
    explicit MapChangeValue(QWidget *parent = nullptr);
    ~MapChangeValue() override;

    void setMapType(int type);

signals:
    void changeValue(int step, int type, double val);

private slots:
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();

private:
    int checkedMode() const;

    Ui::MapChangeValue *ui;
    int m_mapType = 0;
};

#endif // MAPCHANGEVALUE_H

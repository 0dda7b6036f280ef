#ifndef MAPHEADCHANGE_H
#define MAPHEADCHANGE_H

#include <QDialog>
#include <QString>
#include <QStringList>

class CCPAgreement;
class QShowEvent;

namespace Ui {
class MapHeadChange;
}

// The ECU variables around one map: its two axes of twelve 2-byte breakpoints
// and the two live values that place the operating point on them.
struct MapAxisSet
{
    QString xAxis;
    QString yAxis;
    QString liveX;
    QString liveY;
    QString cornerText;
};

// Empty names for a type that is not a map.
MapAxisSet mapAxisSetFor(int mapType);

// A breakpoint's raw value divided by this is its shown value; 1 shows the integer.
int axisDivisor(const QString &axis);

// Edits the twelve column and twelve row breakpoints of one map.
class MapHeadChange : public QDialog
{
    Q_OBJECT
public:
    static constexpr int Breakpoints = 12;

    MapHeadChange(QWidget *parent, CCPAgreement *ccp, int mapType);
    ~MapHeadChange() override;

public slots:
    void updateAllValue(int index);

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void on_submit_clicked();
    void on_cancel_clicked();
    void on_xyTab_cellActivated(int row, int column);

private:
    QString axisOfRow(int row) const;
    void fillTable(int mapType);
    // False when the text is no valid breakpoint for the row; value is then untouched.
    bool breakpointFromText(int row, const QString &text, int &value) const;

    Ui::MapHeadChange *ui;
    CCPAgreement *m_ccp;
    int m_mapType;
    MapAxisSet m_axes;
    // What the last fill put into each cell, row 0 first.
    QStringList m_filledTexts;
};

#endif // MAPHEADCHANGE_H

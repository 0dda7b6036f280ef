#include "mapchangevalue.h"
#include "ui_mapchangevalue.h"

#include <cmath>

int MapStepCounter[MapTypeCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

namespace {
// What the fitter types for a map: the scale to the sent number, the significant
// digits kept before scaling (0: the number goes as typed) and the range hint.
struct MapInputRule
{
    int scale;
    int digits;
    const char *hint;
};

const MapInputRule InputRules[MapTypeCount] = {
    {1, 0, "(0~255)"},    {10, 2, "(-6~18)"},   {1000, 3, "(0~20)"},   {1, 0, "(0~255)"},
    {1, 0, "(0~255)"},    {100, 2, "(-2.5~0)"}, {100, 2, "(0~2.55)"},  {100, 2, "(0~2.55)"},
    {1, 0, "(0~255)"},    {1, 0, "(0~255)"},
};

bool isMapType(int type)
{
    return type >= 0 && type < MapTypeCount;
}
} // namespace

int mapEditScale(int mapType)
{
    return isMapType(mapType) ? InputRules[mapType].scale : 1;
}

MapChangeValue::MapChangeValue(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::MapChangeValue)
{
    ui->setupUi(this);
    setModal(true);
}

MapChangeValue::~MapChangeValue()
{
    delete ui;
}

void MapChangeValue::setMapType(int type)
{
    m_mapType = type;
    if (isMapType(type))
        ui->label->setText(QString::fromLatin1(InputRules[type].hint));
}

int MapChangeValue::checkedMode() const
{
    if (ui->valTypeAbs->isChecked())
        return MapEditAbsolute;
    if (ui->valTypeLine->isChecked())
        return MapEditLinear;
    if (ui->valTypePercent->isChecked())
        return MapEditPercent;
    return MapEditNone;
}

void MapChangeValue::on_pushButton_clicked()
{
    if (!isMapType(m_mapType))
        return;
    bool ok = false;
    double value = ui->valInput->text().toDouble(&ok);
    // A typo, "nan" or "inf" is no number: nothing goes to the cells, and the
    // text stays for the fitter to correct.
    if (!ok || !std::isfinite(value))
        return;
    const MapInputRule &rule = InputRules[m_mapType];
    if (rule.digits > 0)
        value = QString::number(value, 'g', rule.digits).toDouble() * rule.scale;
    if (!std::isfinite(value))
        return;

    ui->valInput->clear();
    ui->valInput->setFocus();
    const int mode = checkedMode();
    emit changeValue(MapStepCounter[m_mapType], mode, mode == MapEditNone ? 0.0 : value);
    close();
}

void MapChangeValue::on_pushButton_2_clicked()
{
    close();
}

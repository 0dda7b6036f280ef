// Main window: the ten map editors on their pages and which one's marker runs.
#include "maingui.h"
#include "ui_maingui.h"

#include "mapwidget.h"

#include <QDebug>
#include <QTimer>

namespace {

struct MapSpec
{
    const char *mapName;
    QScrollArea *Ui_MainGUI::*area;
    int cellBytes;
    int decimals;
    int maxValue;
    int minValue;
};

// Index = map type.
const MapSpec Maps[MainGUI::MapCount] = {
    {"Inj_Gas_Plus_Gain_Map", &Ui_MainGUI::m_gasoilRatioArea, 1, 0, 255, 0},
    {"Crank_Angle_Adv_Map", &Ui_MainGUI::m_crankAngleAdvArea, 1, 1, 18, -6},
    {"Inj_Oil_Res_Time_Map", &Ui_MainGUI::m_injOilResTimeArea, 2, 3, 20, 0},
    {"Ratio_Revi_Map", &Ui_MainGUI::m_gasOilRatioReviArea, 1, 0, 255, 0},
    {"Inj_Rail_Press_Gain_Map", &Ui_MainGUI::Inj_Rail_Press_Gain, 1, 0, 255, 0},
    {"Inj_Rail_Pressuer_Siu_Map", &Ui_MainGUI::rail_pressure_siu, 1, 2, 5, 0},
    {"Inj_Oil_Res_Time_Cor_Map", &Ui_MainGUI::rail_pressure_res_time, 1, 2, 2, 0},
    {"Inj_Oil_Res_Time_Cor_Map_1", &Ui_MainGUI::rail_pressure_res_time_1, 1, 2, 2, 0},
    {"Inj_Speed_MAP_GainB1_Map", &Ui_MainGUI::m_injspeedmapgainB1Area, 1, 0, 255, 0},
    {"Inj_Speed_MAP_GainB2_Map", &Ui_MainGUI::m_injspeedmapgainB2Area, 1, 0, 255, 0},
};

// The map type on each page of m_mapsWidget.
const int PageMapTypes[MainGUI::MapCount] = {0, 3, 4, 1, 2, 5, 6, 7, 8, 9};

} // namespace

void MainGUI::createMaps()
{
    for (int type = 0; type < MapCount; ++type) {
        const MapSpec &spec = Maps[type];
        auto *map = new mapWidget(this, m_ccp, type);
        map->m_cellBytes = spec.cellBytes;
        map->m_mapName = QString::fromLatin1(spec.mapName);
        map->m_decimals = spec.decimals;
        map->m_maxValue = spec.maxValue;
        map->m_minValue = spec.minValue;
        (ui->*spec.area)->setWidget(map);
        m_maps[type] = map;
    }
}

// A page outside the stack counts as the first.
int MainGUI::mapTypeOnPage(int page)
{
    return PageMapTypes[page >= 0 && page < MapCount ? page : 0];
}

void MainGUI::runMapMarker(int mapType)
{
    for (int type = 0; type < MapCount; ++type) {
        if (type == mapType)
            m_maps[type]->m_updataRedPointTimer->start();
        else
            m_maps[type]->m_updataRedPointTimer->stop();
    }
}

void MainGUI::on_m_mapsWidget_currentChanged(int index)
{
    runMapMarker(mapTypeOnPage(index));
    qDebug().noquote() << "on_MainTab_currentChanged" << QStringLiteral("3-%1").arg(index >= 0 && index < MapCount ? index : 0);
}

void MainGUI::refreshMaps()
{
}

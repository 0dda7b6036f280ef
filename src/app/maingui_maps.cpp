// Main window: the ten map editors on their pages, their buttons, their refresh and which one's marker runs.
#include "maingui.h"
#include "ui_maingui.h"

#include "ccpagreement.h"
#include "mapwidget.h"
#include "windowlog.h"

#include <QTimer>

namespace {

// The settings that createMaps copies onto one map's editor. The maximum stands before the
// minimum, so an entry ending in 18, -6 allows -6 to 18.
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

// Each page of m_mapsWidget: its map and the map's two axes (columns, rows),
// which a factory restore brings back with it.
struct MapPage
{
    // An index into Maps, not the page number: the two differ on pages 1 to 4.
    int mapType;
    // The axes are named as ECU variables and are shared between pages. Inj_Rmp_Values, for
    // example, is the column axis of every page except page 6.
    const char *columnAxis;
    const char *rowAxis;
};

// Index = page number. Page 1 shows map 3 and page 3 shows map 1, so any action that starts from a
// page must go through this table before it touches m_maps.
const MapPage MapPages[MainGUI::MapCount] = {
    {0, "Inj_Rmp_Values", "Inj_Oil_Plus_Wide_Values"},
    {3, "Inj_Rmp_Values", "Inj_Oil_Plus_Wide_Values_Cor"},
    {4, "Inj_Rmp_Values", "Inj_Oil_Press_AD_Values"},
    {1, "Inj_Rmp_Values", "Inj_Oil_Plus_Wide_Values"},
    {2, "Inj_Rmp_Values", "Inj_Oil_Plus_Wide_Values"},
    {5, "Inj_Rmp_Values", "Inj_Rail_Pressuer_Siu_MAP_Values"},
    {6, "Inj_Rail_Pressuer_Siu_MAP_Values", "Inj_Oil_Press_AD_Values"},
    {7, "Inj_Rmp_Values", "Inj_Oil_Press_AD_Values"},
    {8, "Inj_Rmp_Values", "Inj_Rail_Pressuer_Siu_MAP_Values"},
    {9, "Inj_Rmp_Values", "Inj_Rail_Pressuer_Siu_MAP_Values"},
};

// The order in which a refresh re-reads the maps.
const int RefreshOrder[MainGUI::MapCount] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 8};

// Page -1, which Qt reports when a stack has no current page, gives the first entry, as does 10 or
// more. Callers therefore need no range check of their own.
const MapPage &mapPage(int page)
{
    return MapPages[page >= 0 && page < MainGUI::MapCount ? page : 0];
}

} // namespace

// Must run before anything else here, because the other functions use m_maps without a null check.
void MainGUI::createMaps()
{
    for (int type = 0; type < MapCount; ++type) {
        const MapSpec &spec = Maps[type];
        auto *map = new mapWidget(this, m_ccp, type);
        // These fields are set after the constructor has run, so the constructor cannot make use
        // of them.
        map->m_cellBytes = spec.cellBytes;
        map->m_mapName = QString::fromLatin1(spec.mapName);
        map->m_decimals = spec.decimals;
        map->m_maxValue = spec.maxValue;
        map->m_minValue = spec.minValue;
        (ui->*spec.area)->setWidget(map);
        // Only a second pointer for quick access: the scroll area took ownership of the widget in
        // setWidget and deletes it.
        m_maps[type] = map;
    }
}

// A page outside the stack counts as the first.
int MainGUI::mapTypeOnPage(int page)
{
    return mapPage(page).mapType;
}

// Runs the marker timer of one map and stops the other nine, so that only the visible map is
// followed. A type that matches none of them stops all ten.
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
    // The index is limited in the same way as in mapPage, so the log names the page that was
    // really used: -1 is logged as "3-0".
    qCDebug(lcWindow).noquote() << "on_MainTab_currentChanged" << QStringLiteral("3-%1").arg(index >= 0 && index < MapCount ? index : 0);
}

void MainGUI::refreshMaps()
{
    for (int type : RefreshOrder) {
        m_maps[type]->updateMapValue(1);
        // The fitter cannot edit a map that has no memory of its own.
        m_maps[type]->setEnabled(mapHasOwnAddress(type));
    }
}

// When several maps report the same address, the one with the lowest type counts as its owner and
// the later ones as having none. If maps 6 and 7 shared an address, 6 would give true and 7 false.
// Type 0 has nothing before it and always gives true.
bool MainGUI::mapHasOwnAddress(int mapType) const
{
    const int address = m_ccp->getVarAdr(m_maps[mapType]->m_mapName);
    for (int earlier = 0; earlier < mapType; ++earlier) {
        if (m_ccp->getVarAdr(m_maps[earlier]->m_mapName) == address)
            return false;
    }
    return true;
}

// The counter is the position of the record the next undo replays, less one.
void MainGUI::undoMapOnPage(int page)
{
    const int type = mapTypeOnPage(page);
    // Counted per map type, not per page, and taken by reference so that the changes below are
    // kept.
    int &step = MapStepCounter[type];
    // Stepped up first and taken back if nothing was replayed. From -1, a successful undo replays
    // record 0 and leaves 0; a failed one ends at -1 again.
    ++step;
    if (!mapHasOwnAddress(type) || !m_maps[type]->replayStep(step, MapReplayUndo))
        --step;
}

void MainGUI::redoMapOnPage(int page)
{
    const int type = mapTypeOnPage(page);
    int &step = MapStepCounter[type];
    // The counter itself is the record undone last, so redo replays it and then steps down: from 1
    // it replays record 1 and leaves 0. There is no limit test here; replayStep returning false is
    // what leaves the counter alone.
    if (mapHasOwnAddress(type) && m_maps[type]->replayStep(step, MapReplayRedo))
        --step;
}

void MainGUI::restoreMapOnPage(int page)
{
    const MapPage &spec = mapPage(page);
    // A map without its own address shares it with an earlier one, so loading its factory values
    // would overwrite that other map.
    if (!mapHasOwnAddress(spec.mapType))
        return;
    mapWidget *map = m_maps[spec.mapType];
    // The braced list is evaluated from left to right: the map, the column axis, then the row
    // axis, with all results reported together. Since axes are shared, this restore also resets
    // them for other pages.
    reportParamSetLoads({m_ccp->loadFactoryParamSet(map->m_mapName),
                         m_ccp->loadFactoryParamSet(QString::fromLatin1(spec.columnAxis)),
                         m_ccp->loadFactoryParamSet(QString::fromLatin1(spec.rowAxis))});
    // Comes after the three loads, so that the editor is refreshed with the restored values.
    map->updateMapValue(1);
}

void MainGUI::showMapAxesOnPage(int page)
{
    // Unlike undo, redo and restore, this works without asking whether the map has its own
    // address.
    m_maps[mapTypeOnPage(page)]->showHeadChange();
}


// The buttons of each page, in page order: undo, redo, restore, axes.
void MainGUI::on_m_Map0Left_Btn_clicked() { undoMapOnPage(0); }
// The object names are no guide to the page; only the number passed on counts. Compare both before
// changing a slot, since a wrong number would alter another map.
void MainGUI::on_m_Map0Right_Btn_clicked() { redoMapOnPage(0); }
void MainGUI::on_m_Map0RstParamete_Btn_clicked() { restoreMapOnPage(0); }
void MainGUI::on_m_mapChangeNtn_clicked() { showMapAxesOnPage(0); }
void MainGUI::on_m_Map0Left_Btn_2_clicked() { undoMapOnPage(1); }
void MainGUI::on_m_Map0Right_Btn_2_clicked() { redoMapOnPage(1); }
void MainGUI::on_m_Map0RstParamete_Btn_2_clicked() { restoreMapOnPage(1); }
void MainGUI::on_m_mapChangeNtn_2_clicked() { showMapAxesOnPage(1); }
void MainGUI::on_toolButton_7_clicked() { undoMapOnPage(2); }
void MainGUI::on_toolButton_8_clicked() { redoMapOnPage(2); }
// The Map1 button with the suffix _2 belongs to page 2, while the one without a suffix belongs to
// page 3.
void MainGUI::on_m_Map1RstParamete_Btn_2_clicked() { restoreMapOnPage(2); }
void MainGUI::on_m_mapChangeNtn1_2_clicked() { showMapAxesOnPage(2); }
// On pages 3 and 4 the undo button has the higher number of the pair (4 and 3, 6 and 5). On the
// other toolButton pages the lower number is undo.
void MainGUI::on_toolButton_4_clicked() { undoMapOnPage(3); }
void MainGUI::on_toolButton_3_clicked() { redoMapOnPage(3); }
void MainGUI::on_m_Map1RstParamete_Btn_clicked() { restoreMapOnPage(3); }
void MainGUI::on_m_mapChangeNtn1_clicked() { showMapAxesOnPage(3); }
void MainGUI::on_toolButton_6_clicked() { undoMapOnPage(4); }
void MainGUI::on_toolButton_5_clicked() { redoMapOnPage(4); }
void MainGUI::on_m_Map2RstParamete_Btn_clicked() { restoreMapOnPage(4); }
void MainGUI::on_m_mapChangeNtn2_clicked() { showMapAxesOnPage(4); }
void MainGUI::on_toolButton_13_clicked() { undoMapOnPage(5); }
void MainGUI::on_toolButton_14_clicked() { redoMapOnPage(5); }
// Page 5 uses the suffix _4; from page 6 on the suffix equals the page number.
void MainGUI::on_m_Map2RstParamete_Btn_4_clicked() { restoreMapOnPage(5); }
void MainGUI::on_m_mapChangeNtn2_4_clicked() { showMapAxesOnPage(5); }
void MainGUI::on_toolButton_17_clicked() { undoMapOnPage(6); }
void MainGUI::on_toolButton_18_clicked() { redoMapOnPage(6); }
void MainGUI::on_m_Map2RstParamete_Btn_6_clicked() { restoreMapOnPage(6); }
void MainGUI::on_m_mapChangeNtn2_6_clicked() { showMapAxesOnPage(6); }
void MainGUI::on_toolButton_19_clicked() { undoMapOnPage(7); }
void MainGUI::on_toolButton_20_clicked() { redoMapOnPage(7); }
void MainGUI::on_m_Map2RstParamete_Btn_7_clicked() { restoreMapOnPage(7); }
void MainGUI::on_m_mapChangeNtn2_7_clicked() { showMapAxesOnPage(7); }
void MainGUI::on_toolButton_21_clicked() { undoMapOnPage(8); }
void MainGUI::on_toolButton_22_clicked() { redoMapOnPage(8); }
void MainGUI::on_m_Map2RstParamete_Btn_8_clicked() { restoreMapOnPage(8); }
void MainGUI::on_m_mapChangeNtn2_8_clicked() { showMapAxesOnPage(8); }
void MainGUI::on_toolButton_23_clicked() { undoMapOnPage(9); }
void MainGUI::on_toolButton_24_clicked() { redoMapOnPage(9); }
void MainGUI::on_m_Map2RstParamete_Btn_9_clicked() { restoreMapOnPage(9); }
void MainGUI::on_m_mapChangeNtn2_9_clicked() { showMapAxesOnPage(9); }

/*
 * Holds the fixed tables that tie each scope variable to its plot, button and colour. The tables
 * refer to one another by position: a channel's plot field indexes Plots, RecordOrder holds plot
 * indexes and ButtonOrder holds channel rows. Inserting or moving a row therefore means
 * renumbering every table that points at it.
 */
#include "scopechanneltable.h"

namespace {
// Sets full opacity in the top byte; rgb(0, 0, 240) gives 0xff0000f0. The parts are not masked, so
// each must lie in 0 to 255.
constexpr QRgb rgb(int r, int g, int b)
{
    return 0xff000000u | (QRgb(r) << 16) | (QRgb(g) << 8) | QRgb(b);
}
} // namespace

// Cylinder n has its oil time in row 8 + n and its gas time in row 16 + n. Each further cylinder
// is 20 darker: oil cylinder 3 is row 11 with blue 200.
const ScopeChannel ScopeChannelTable::Channels[ChannelCount] = {
    {"Eng_EngCircleAver_Speed", 0, "r_Speed_Btn", rgb(0xff, 0x00, 0x00), 0, true},
    {"Map_Pressure", 2, "r_MAPPressure_Btn", rgb(0xdf, 0x00, 0x00), 0, true},
    {"Gas_Pressure_Diff", 2, "r_GasPressure_Btn", rgb(0x00, 0x00, 0xff), 0, true},
    {"Gas_Pressure", 2, nullptr, rgb(0x00, 0xff, 0xff), 0, false},
    {"Gas_Temp", 3, "r_GasTmp_Btn", rgb(0x00, 0xd9, 0x9f), 0, true},
    {"Coolant_Temp", 3, "r_CoolTmp_Btn", rgb(0x9c, 0x00, 0xea), 0, true},
    {"ADInput_VBat_u16", 4, "r_BatteryVol_Btn", rgb(0xff, 0x00, 0xff), 0, true},
    {"Bank1_ShortTrim", 4, "r_ShortTrim_Btn", rgb(0x55, 0x00, 0x00), 0, true},
    {"Bank1_LongTrim", 4, "r_LongTrim_Btn", rgb(0x00, 0xaa, 0x00), 0, true},
    {"Inj_Oil_Time_New1", 1, "scop_Inj_Oil_Time_New_ENBtn", rgb(0, 0, 240), 1, true},
    {"Inj_Oil_Time_New2", 1, "scop_Inj_Oil_Time_New_ENBtn2", rgb(0, 0, 220), 2, true},
    {"Inj_Oil_Time_New3", 1, "scop_Inj_Oil_Time_New_ENBtn3", rgb(0, 0, 200), 3, true},
    {"Inj_Oil_Time_New4", 1, "scop_Inj_Oil_Time_New_ENBtn4", rgb(0, 0, 180), 4, true},
    {"Inj_Oil_Time_New5", 1, "scop_Inj_Oil_Time_New_ENBtn5", rgb(0, 0, 160), 5, true},
    {"Inj_Oil_Time_New6", 1, "scop_Inj_Oil_Time_New_ENBtn6", rgb(0, 0, 140), 6, true},
    {"Inj_Oil_Time_New7", 1, "scop_Inj_Oil_Time_New_ENBtn7", rgb(0, 0, 120), 7, true},
    {"Inj_Oil_Time_New8", 1, "scop_Inj_Oil_Time_New_ENBtn8", rgb(0, 0, 100), 8, true},
    {"Inj_Gas_Time_New1", 1, "scop_Inj_Gas_Time_New_ENBtn", rgb(240, 0, 0), 1, true},
    {"Inj_Gas_Time_New2", 1, "scop_Inj_Gas_Time_New_ENBtn2", rgb(220, 0, 0), 2, true},
    {"Inj_Gas_Time_New3", 1, "scop_Inj_Gas_Time_New_ENBtn3", rgb(200, 0, 0), 3, true},
    {"Inj_Gas_Time_New4", 1, "scop_Inj_Gas_Time_New_ENBtn4", rgb(180, 0, 0), 4, true},
    {"Inj_Gas_Time_New5", 1, "scop_Inj_Gas_Time_New_ENBtn5", rgb(160, 0, 0), 5, true},
    {"Inj_Gas_Time_New6", 1, "scop_Inj_Gas_Time_New_ENBtn6", rgb(140, 0, 0), 6, true},
    {"Inj_Gas_Time_New7", 1, "scop_Inj_Gas_Time_New_ENBtn7", rgb(120, 0, 0), 7, true},
    {"Inj_Gas_Time_New8", 1, "scop_Inj_Gas_Time_New_ENBtn8", rgb(100, 0, 0), 8, true},
    {"ADInput_O2In_u16", 4, "r_O2InVol_Btn", rgb(0xff, 0x14, 0x93), 0, true},
    {"ADInput_O2Out_u16", 4, "r_O2InVol_Btn_5", rgb(0xdc, 0x14, 0x3c), 0, true},
    {"Board_Temp", 3, "r_BoardTmp_Btn", rgb(0xef, 0x77, 0x00), 0, true},
};

// The value ranges in the order of the plot numbers used above.
const ScopePlot ScopeChannelTable::Plots[PlotCount] = {
    {"scope", 0, 6000},
    {"scope_2", 0, 25},
    {"scope_3", 0, 2.5},
    {"scope_4", 0, 100},
    {"scope_5", -25, 25},
};

// Holds each plot number once; plot 1, the injection times, comes fourth.
const int ScopeChannelTable::RecordOrder[PlotCount] = {0, 2, 3, 1, 4};

// One entry short of the channels: row 3 has no button, so it is left out.
const int ScopeChannelTable::ButtonOrder[ChannelCount - 1] = {
    0, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 27, 5, 4, 1, 2, 6, 25, 26, 7, 8,
};

// The parameter pages' widgets, the ECU variables they show and edit, and their units.
#include "parameterbinding.h"

#include <cmath>
#include <iterator>

namespace {
constexpr ParameterBinding::Refresh First = ParameterBinding::FirstStage;
constexpr ParameterBinding::Refresh Second = ParameterBinding::SecondStage;
constexpr ParameterBinding::Refresh Never = ParameterBinding::NotRefreshed;
constexpr ParameterBinding::Refresh Obd = ParameterBinding::ObdStage;
constexpr ParameterBinding::Whole Truncated = ParameterBinding::Truncated;
constexpr bool Edits = true;
constexpr bool ShowsOnly = false;

// factor: ECU units per shown unit. Rows that show only are edited elsewhere
// (their edits reshape pages or belong to other pages) or not at all.
const ParameterBinding Bindings[] = {
    // Vehicle page.
    {"m_ParastartStopFlagChkBox", "Start_Stop_Flag_C", 1, 0, First, Edits, 0},
    {"m_ParacrankshaftOutput", "Crankshaft_Output_Dir_C", 1, 0, First, Edits, 0},
    {"m_InjSimType", "Inj_Con_Type_C", 1, 0, First, Edits, 0},
    {"m_ParaInj_Fuel_Sequential_C", "Inj_Fuel_Sequential_C", 1, 0, First, Edits, 0},
    // Refreshed with the speed source it depends on.
    {"m_ParaspeedSignalTypeC1", "Speed_Signal_Type_C", 1, 0, Never, Edits, 0},
    {"jetTime", "Inj_Precharge_Time", 1, 0, Second, Edits, 0},
    {"jetAngle", "Inj_Gas_Adv_Agle_C", 10, 0, Second, Edits, 0},
    {"jetTime_4", "Inj_Res_Time_Min_C", 1, 0, Second, Edits, 0},
    {"CrankTime", "Eng_Crank_Out_Wide_C", 1, 0, Second, Edits, 0},
    {"CrankRate", "Eng_Crank_Out_Rate_C", 1, 0, Second, Edits, 0},
    {"CrankRateM", "Angle_step_num_m_C", 1, 0, Second, Edits, 0},
    {"CrankRateP", "Angle_step_num_p_C", 1, 0, Second, Edits, 0},
    {"jetIdenVot", "Petrol_Gas_Fix_En", 10, 0, Second, Edits, 0},
    {"jetDrvVot", "Inj_Drv_Vot_C", 10, 0, Second, Edits, 0},

    // Switch-over page.
    {"m_ParaengSpeedrelease", "Inj_SpeedLim_Max_C", 1, 0, First, Edits, 0},
    {"m_ParafuelChangetoGMAP", "Inj_MAPmax_C", 100, 0, First, Edits, 0},
    {"m_ParafuelChangetoPMAP", "Inj_MAPmin_C", 100, 0, First, Edits, 0},
    {"m_ParaToGasDelay", "Inj_Timetorelease_C", 1000, 0, First, Edits, 0},
    {"m_Paraenvehiclesp", "Inj_VehicleSp_C", 1, 0, First, Edits, 0},
    {"m_ParaengSpeedMinC", "Eng_Speed_Min_C", 1, 0, First, Edits, 0},
    {"m_ParaengSpeedMaxC", "Eng_Speed_Max_C", 1, 0, First, Edits, 0},
    {"m_ParafuelChangeEngSpeedC", "Fuel_Change_Eng_Speed_C", 1, 0, First, Edits, 0},
    {"m_ParacoolantTempMinC", "Coolant_Temp_Min_C", 1, 0, First, Edits, 0},
    {"m_ParafuelChangeCoolantTempC", "Fuel_Change_Coolant_Temp_C", 1, 0, First, Edits, 0},
    // A whole-number box: the refresh truncates the seconds.
    {"m_ParafuelChangeDelay", "Fuel_Change_Delay", 1000, 0, First, Edits, 0},
    {"m_ParafuelChangeTypeC", "Fuel_Change_Type_C", 1, 0, First, Edits, 0},
    {"m_ParagasPressureMinC", "Gas_Pressure_Min_C", 100, 0, First, Edits, 0},
    {"m_ParalowPressToOilDelay", "LowPress_Change_Delay", 1000, 0, First, Edits, 0},
    {"m_ParafuelChangeCylC", "Fuel_Change_Cyl_C", 1, 0, First, Edits, 0},

    // Sensors and actuators page.
    {"m_ParagaspressSenserTypeC", "Gas_Press_Diff_Flag_C", 1, 0, First, Edits, 0},
    {"m_ParagasPressDiffMod", "Map_Correction_Ritio_C", 1, 0, First, ShowsOnly, 0},
    {"m_ParacoolantTempSenserTypeC", "Coolant_Temp_Senser_Type_C", 1, 0, First, Edits, 0},
    {"m_ParagasTempSenserTypeC", "Gas_Temp_Senser_Type_C", 1, 0, First, Edits, 0},
    {"m_ParapressSenType", "GasPress_Senser_Type_C", 1, 0, First, Edits, 0},
    {"m_ParaSwitch_Type_C", "Switch_Type_C", 1, 0, First, Edits, 0},
    {"m_ParagasCylinderValveCon", "GasCylinder_Valve_Con_C", 1, 0, First, Edits, 0},
    {"railInjTpyeC", "Rail_Inj_Tpye_C", 1, 0, First, Edits, 0},
    {"m_ParagasLeakSensorConnetedC", "Gas_Leak_Sensor_Conneted_C", 1, 0, First, Edits, 0},
    {"m_Pararail_Hot", "Eng_Rail_Hot_E_C", 1, 0, Never, Edits, 0},
    {"m_ParaInj_Gas_Time_Min_C", "Inj_Gas_Time_Min_C", 1000, 0, Second, Edits, 0},
    {"m_ParaInj_Gas_Time_Max_C", "Inj_Gas_Time_Max_C", 1000, 0, Never, Edits, 0},
    {"m_Inj_Plus_Wide_Max_C", "Inj_Plus_Wide_Max_C", 1000, 0, Second, Edits, 0},
    {"m_Inj_Plus_Wide_Min_C", "Inj_Plus_Wide_Min_C", 1000, 0, Second, Edits, 0},
    {"m_Inj_Rail_Press_Max", "Inj_Rail_Press_Max", 10, 0, Second, Edits, 0},
    {"m_Inj_Rail_Press_Min", "Inj_Rail_Press_Min", 10, 0, Second, Edits, 0},
    {"m_Coefficient_A_C", "Coefficient_A_C", 1000, 0, Second, Edits, 0},
    // The ECU holds 100 for 0, 0 for 1 and 200 for -1.
    {"m_Coefficient_B_C", "Coefficient_B_C", -100, 100, Second, Edits, 0},
    {"m_INJ1_Correct", "INJ1_Correct", 1, 100, Second, Edits, 0},
    {"m_INJ2_Correct", "INJ2_Correct", 1, 100, Second, Edits, 0},
    {"m_INJ3_Correct", "INJ3_Correct", 1, 100, Second, Edits, 0},
    {"m_INJ4_Correct", "INJ4_Correct", 1, 100, Second, Edits, 0},
    {"m_INJ5_Correct", "INJ5_Correct", 1, 100, Second, Edits, 0},
    {"m_INJ6_Correct", "INJ6_Correct", 1, 100, Second, Edits, 0},
    {"m_INJ7_Correct", "INJ7_Correct", 1, 100, Second, Edits, 0},
    {"m_INJ8_Correct", "INJ8_Correct", 1, 100, Second, Edits, 0},
    {"m_O2Sensor_Discon", "UpSO2_uSetP_Map_En", 1, 0, Second, Edits, 0},
    {"m_O2emul_Enable", "O2Siu_En_Flag_C", 1, 0, Second, Edits, 0},
    {"m_O2emul_Value", "O2Siu_Diff_Num_C", 1, 0, Second, Edits, 0},

    // Advanced settings page.
    {"m_ACC_Fuel_Rich_En", "ACC_Fuel_Rich_En", 1, 0, First, Edits, 0},
    {"m_ParahotGasStartFlagChkBox", "Hot_Gas_Start_Flag_C", 1, 0, First, Edits, 0},
    {"m_Force_Gas_Box", "Force_Gas_En_C", 1, 0, First, Edits, 0},
    {"m_ParagasCylinderValveConCChkBox", "Gas_Full_Auto_Start_EN_C", 1, 0, First, Edits, 0},
    {"serverSet", "Service_time_limit", 1, 0, First, Edits, 0},
    {"serialNumber", "ECU_serial_number", 1, 0, First, ShowsOnly, 10},
    {"m_ACC_Fuel_Rich_Time", "ACC_Fuel_Rich_Fuel_Wide_C", 1000, 0, Never, Edits, 0},
    {"m_ACC_Fuel_Rich_Ct", "ACC_Fuel_Rich_Ct_C", 1, 0, Never, Edits, 0},
    {"m_ParainjFuelMuliEnC", "Fuel_Muli_Plus_Con_Flag_C", 1, 0, Second, ShowsOnly, 0},
    {"m_ParainjFuelMuliModfyEnC", "Inj_Muli_Plus_Con_En", 1, 0, Second, ShowsOnly, 0},
    {"m_ParainjMuliRitioC", "Inj_Muli_Ritio_C", 1, 0, Second, Edits, 0},
    {"m_Inj_Plus_Filter_C", "Inj_Plus_Filter_C", 1, 0, Second, Edits, 0},
    {"m_ParainjFuelMuliWideC", "Inj_Fuel_Muli_Wide_C", 1000, 0, Second, Edits, 0},

    // OBD page; the codes are written by their buttons.
    {"DTC_AutoCleared_Code_1", "DTC_Autocleared_Code0", 1, 0, First, ShowsOnly, 16},
    {"DTC_AutoCleared_Code_2", "DTC_Autocleared_Code1", 1, 0, First, ShowsOnly, 16},
    {"m_OBD_Clear_Speed", "OBD_Clear_Period", 1, 0, Second, Edits, 0},
    {"m_ParaOBD_Adaptive_Min_C", "OBD_Adaptive_Min_C", 1, 0, Second, Edits, 0},
    {"m_ParaOBD_Adaptive_Max_C", "OBD_Adaptive_Max_C", 1, 0, Second, Edits, 0},
    // The ECU counts whole tens of milliseconds: 155 ms is 15.
    {"m_OBD_Speed_C", "OBD_Speed_C", 0.1, 0, Second, Edits, 0, Truncated},
    // The OBD settings' refresh sets the boxes with rules of their own; the
    // firmware options set the clearing type, the adaptation and the start.
    {"m_OBDFailDiagnosisEN_Com", "en_ReqEOBD_C", 1, 0, Never, Edits, 0},
    {"m_OBDAutoClearEn_Box", "OBD_Fault_Auto_Clear_En", 1, 0, Never, Edits, 0},
    {"m_OBDAutoClearType_Box", "OBD_Clear_Type", 1, 0, Never, Edits, 0},
    {"m_OBDFaultGetEN_Com", "en_ReqPetrolDTC", 1, 0, Never, Edits, 0},
    {"m_OBDO2read_Con", "OBD_O2_En", 1, 0, Obd, Edits, 0},
    {"m_OBDAutoAdaptiveEn_Box", "OBD_Adaptive_En_C", 1, 0, Never, Edits, 0},
    {"m_OBDEnabletime_Box", "OBDEnabletime_C", 1, 0, Never, Edits, 0},

    // Gas-system diagnosis page; the OBD settings' refresh sets them too.
    {"m_gasDiaENC_Cek", "Gas_Dia_EN_C", 1, 0, Obd, Edits, 0},
    {"m_gasDiaDisC_Cek", "Dis_ClearGasFaultFlag_C", 1, 0, Obd, Edits, 0},

    // Correction pages; their edits belong to the correction tables.
    {"m_ParainjGasTotalGain1C", "Inj_Gas_Total_Gain1_C", 1, 0, First, ShowsOnly, 0},
    {"m_ParaInj_Compensation_Time_C", "Inj_Compensation_Time_C", 1000, 0, First, ShowsOnly, 0},
};
} // namespace

// The double nearest a tenth lies just above it, so a multiple of ten shown
// units truncates to its exact quotient, never one below.
qint64 ParameterBinding::rawValue(double shown) const
{
    const double scaled = shown * factor + offset;
    return whole == Truncated ? qint64(std::trunc(scaled)) : std::llround(scaled);
}

const QVector<ParameterBinding> &ParameterBinding::all()
{
    static const QVector<ParameterBinding> table(std::begin(Bindings), std::end(Bindings));
    return table;
}

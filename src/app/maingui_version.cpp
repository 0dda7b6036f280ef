// Main window: the version line and the items and fields that the ECU's hardware and firmware allow.
#include "maingui.h"
#include "ui_maingui.h"

#include "ccpagreement.h"
#include "quietly.h"
#include "tabbarform.h"

#include <QSignalBlocker>

#include <vector>

namespace {

// Holds no digit, so no mark in applyHardwareFamily matches it and a missing version ends at the
// last family.
const char NoVersion[] = "-.-.-";
// The tool's own version, shown at the end of the version line.
const char ToolVersion[] = "0.2.00";

// "0." and the value in hundredths: 123 is 0.1.23, 5 is 0.0.05.
QString versionText(int value)
{
    if (value == 0)
        return QString::fromLatin1(NoVersion);
    // The fixed two decimals keep the second dot that applyHardwareFamily searches for: 800 gives
    // 0.8.00, not 0.8.
    return QStringLiteral("0.") + QString::number(value * 0.01, 'f', 2);
}

// The text is the untranslated source; it goes through tr() when the box is filled.
struct SpeedItem
{
    const char *text;
    // Stored as the item's data, because row and value part where a list leaves items out: the
    // fifth row of CoilAndSensorSpeeds is index 4 but carries 7.
    int data;
};

// Outside MainGUI, so lupdate needs the texts' context named.
const std::vector<SpeedItem> CoilAndSensorSpeeds = {
    {QT_TRANSLATE_NOOP("MainGUI", "单点火线圈"), 0},  {QT_TRANSLATE_NOOP("MainGUI", "双点火线圈"), 1},
    {QT_TRANSLATE_NOOP("MainGUI", "转速传感器3"), 2}, {QT_TRANSLATE_NOOP("MainGUI", "转速传感器4"), 3},
    {QT_TRANSLATE_NOOP("MainGUI", "喷油信号"), 7},
};
// No gaps here, so row and data agree from 0 to 7.
const std::vector<SpeedItem> EightCylinderSpeeds = {
    {QT_TRANSLATE_NOOP("MainGUI", "单点火线圈"), 0},  {QT_TRANSLATE_NOOP("MainGUI", "双点火线圈"), 1},
    {QT_TRANSLATE_NOOP("MainGUI", "转速传感器3"), 2}, {QT_TRANSLATE_NOOP("MainGUI", "转速传感器4"), 3},
    {QT_TRANSLATE_NOOP("MainGUI", "转速传感器5"), 4}, {QT_TRANSLATE_NOOP("MainGUI", "转速传感器6"), 5},
    {QT_TRANSLATE_NOOP("MainGUI", "转速传感器8"), 6}, {QT_TRANSLATE_NOOP("MainGUI", "喷油信号"), 7},
};
// Skips 4 to 6 and 8, so the last item has index 5 and carries 9.
const std::vector<SpeedItem> CrankSpeeds = {
    {QT_TRANSLATE_NOOP("MainGUI", "单点火线圈"), 0},  {QT_TRANSLATE_NOOP("MainGUI", "双点火线圈"), 1},
    {QT_TRANSLATE_NOOP("MainGUI", "转速传感器3"), 2}, {QT_TRANSLATE_NOOP("MainGUI", "转速传感器4"), 3},
    {QT_TRANSLATE_NOOP("MainGUI", "喷油信号"), 7},    {QT_TRANSLATE_NOOP("MainGUI", "曲轴"), 9},
};

// Appended behind the four base items of m_ParaoSenserTypeC, so these become indexes 4 and 5.
// Changing the base list would shift them.
const QList<const char *> RailSensorTypes = {QT_TRANSLATE_NOOP("MainGUI", "轨压传感器"),
                                             QT_TRANSLATE_NOOP("MainGUI", "轨压传感器+仿真")};
// These follow the two base engine types as indexes 2 and 3; the "9." family adds D4-S as 4.
const QList<const char *> DirectInjectionEngines = {QT_TRANSLATE_NOOP("MainGUI", "标准直喷"),
                                                    QT_TRANSLATE_NOOP("MainGUI", "增压直喷")};

// The OBD options are offered from this software version on, per hardware generation.
const struct
{
    int generation;
    // In hundredths like SoftwareVer, so 350 is 0.3.50. A 0 also admits software 0, which is
    // displayed as no version.
    int minSoftware;
} ObdFirmware[] = {
    {1, 0}, {2, 0}, {4, 0}, {3, 350}, {6, 387}, {8, 339},
};

// A generation without a row, such as 5 or 9, is refused whatever its software. Generation 3 is
// refused at 349 and accepted at 350.
bool offersObdOptions(int generation, int software)
{
    for (const auto &row : ObdFirmware) {
        if (row.generation == generation && software >= row.minSoftware)
            return true;
    }
    return false;
}

// A widget shown with a value of the mirror: a combo box takes the raw value as
// its index; a spin box counts raw / divisor, in whole numbers (truncated) when
// it has no decimals.
void setFromMirror(QWidget *widget, int raw, int divisor)
{
    // Without the blocker, filling in the ECU's value would signal a change as if the user had
    // edited the widget.
    const QSignalBlocker blocker(widget);
    // A widget of another type is left as it is. A raw 1999 with divisor 1000 becomes 1 in a
    // whole-number box and 1.999 in a double one, rounded to that box's decimals.
    if (auto *box = qobject_cast<QComboBox *>(widget))
        box->setCurrentIndex(raw);
    else if (auto *spin = qobject_cast<QSpinBox *>(widget))
        spin->setValue(raw / divisor);
    else if (auto *doubleSpin = qobject_cast<QDoubleSpinBox *>(widget))
        doubleSpin->setValue(raw / double(divisor));
}

} // namespace

// Passes the very text it displays on to applyFirmwareOptions, so the format of the hardware
// version decides which family is chosen and can't be changed for looks alone.
void MainGUI::showVersionInfo()
{
    const int hardware = m_ccp->getVarValue(QStringLiteral("HardwareVer"));
    const int hardwareC = m_ccp->getVarValue(QStringLiteral("HardwareVer_C"));
    const int software = m_ccp->getVarValue(QStringLiteral("SoftwareVer"));
    // HardwareVer_C replaces HardwareVer only above 100, and a HardwareVer of 0 overrules both.
    // With 812 and 905 the text is 0.9.05; with 812 and 100 it stays 0.8.12.
    const QString hardwareText =
        hardware == 0 ? QString::fromLatin1(NoVersion) : versionText(hardwareC > 100 ? hardwareC : hardware);
    ui->eCUInfo->setText(QStringLiteral("TAVIKAUTOGAS   Hardware Ver ") + hardwareText
                         + QStringLiteral("   Firmware Ver ") + versionText(software)
                         + QStringLiteral("   Software Ver ") + QString::fromLatin1(ToolVersion));
    applyFirmwareOptions(hardwareText);
}

// Rebuilt from scratch on every call, so another ECU's options replace the last one's.
void MainGUI::applyFirmwareOptions(QString hardwareVersion)
{
    // The items common to all families, which applyHardwareFamily may extend. The first box is
    // listed empty so that it is cleared and blocked with the rest; its items are added further
    // down.
    const struct
    {
        QComboBox *box;
        QList<const char *> items;
    } baseLists[] = {
        {ui->m_ParainjSpeedNumC, {}},
        {ui->m_ParacrankshaftOutputSig, {"T511-13", "T511-17", "T518"}},
        {ui->m_PararailTpyeC, {"1 Ohm", "2 Ohm", "3 Ohm"}},
        {ui->m_ParagasPresMeterTpyeC, {"1050(5V)", QT_TR_NOOP("90欧姆"), QT_TR_NOOP("非标准"), QT_TR_NOOP("非标准反向")}},
        {ui->m_ParaengineTypeC, {QT_TR_NOOP("标准"), QT_TR_NOOP("增压")}},
        {ui->m_ParacylinderTypeC, {QT_TR_NOOP("1缸"), QT_TR_NOOP("2缸"), QT_TR_NOOP("3缸"), QT_TR_NOOP("4缸")}},
        {ui->m_ParafuelInjectType, {QT_TR_NOOP("顺序喷射"), QT_TR_NOOP("提前1缸"), QT_TR_NOOP("提前2缸")}},
        {ui->m_ParaoSenserTypeC,
         {QT_TR_NOOP("不连接"), QT_TR_NOOP("0-1V氧传感器"), QT_TR_NOOP("0-5V氧传感器"), QT_TR_NOOP("5-0V氧传感器")}},
    };
    // Rebuilding a list is no choice of the fitter's: no edit slot may see it.
    std::vector<QSignalBlocker> blockers;
    // The blockers live until this function returns, so they also cover the items added further
    // down and those from applyHardwareFamily.
    blockers.reserve(std::size(baseLists));
    for (const auto &list : baseLists) {
        // Blocked before clear(), which itself changes the current index. The selection is lost:
        // the first item added becomes current, and nothing here restores the former one.
        blockers.emplace_back(list.box);
        list.box->clear();
        for (const char *item : list.items)
            list.box->addItem(tr(item));
    }

    ui->frame_5->show();
    // Every field that some ECU lacks starts hidden; the conditions below show what this one has.
    QList<QWidget *> hidden = {
        ui->ECUstate_btn,
        ui->m_ECUstate,
        ui->label_108,
        ui->label_144,
        ui->m_ParaoSenserTypeC,
        ui->label_148,
        ui->m_ParagaspressSenserTypeC,
        ui->label_137,
        ui->m_ParagasLeakSensorConnetedC,
        ui->label_61,
        ui->railInjTpyeC,
        ui->m_OthSetGroupBox_5,
        ui->m_GasInfo_W_4,
        ui->m_GasInfo_W_3,
        ui->m_Inj_Rail_Press_Min,
        ui->m_Inj_Rail_Press_Max,
        ui->label_164,
        ui->label_161,
        ui->m_O2emul_Group,
        ui->r_ShortTrim_Btn_2,
        ui->r_LongTrim_Btn_2,
        ui->r_ShortTrim_txt_2,
        ui->r_LongTrim_txt_2,
        ui->serialNumEdit,
        ui->serialNumLab,
        ui->serialNumBtn,
        ui->jetTimeLab,
        ui->jetTime,
        ui->label_Inj_Siu_Type,
        ui->m_InjSimType,
        ui->r_TimingAdvancer_txt,
        ui->r_TimingAdvancer,
        ui->label_50,
        ui->groupBox_2,
        ui->m_OthSetGroupBox_4,
        ui->label_74,
        ui->m_ParaInj_Fuel_Sequential_C,
        ui->jetIdenVot_label,
        ui->jetIdenVot,
        ui->jetDrvVot_label,
        ui->jetDrvVot,
        ui->ClearRuntime_Button,
        ui->m_Force_Gas_Box,
        ui->m_Petrol_Gas_Fix_En_Box,
    };
    // Shown by the eight-cylinder families only; an earlier ECU's family may have shown them.
    hidden << cylinder5to8Widgets();
    // Has to come before applyHardwareFamily, which shows some of these widgets again; in the
    // other order its choice would be undone.
    setShown(hidden, false);
    for (int tab : {2, 5, 6})
        m_mapTabBar->setTabVisible(tab, false);

    // The reads answer the previous requests.
    m_ccp->addPollingOneVar(QStringLiteral("HardwareVer"));
    m_ccp->addPollingOneVar(QStringLiteral("SoftwareVer"));
    // Whole division: 812 gives generation 8. This reads HardwareVer alone, while the family
    // follows the version text, which may come from HardwareVer_C.
    const int generation = m_ccp->getVarValue(QStringLiteral("HardwareVer")) / 100;
    const int software = m_ccp->getVarValue(QStringLiteral("SoftwareVer"));
    const bool obdOffered = offersObdOptions(generation, software);

    // The binding table marks the widgets that take a value here as NotRefreshed, so the page
    // refresh leaves them to this function. Each divisor has to equal the factor in that table, or
    // an edit would write back in another unit.
    const struct
    {
        QList<QWidget *> widgets;
        const char *variable; // nullptr: shown without a value
        QWidget *valueWidget;
        int divisor;
    } obdOptions[] = {
        {{ui->m_OBDAutoAdaptiveEn_Box, ui->label_78}, "OBD_Adaptive_En_C", ui->m_OBDAutoAdaptiveEn_Box, 1},
        {{ui->m_OBDEnabletime_Box, ui->label_93}, "OBDEnabletime_C", ui->m_OBDEnabletime_Box, 1},
        {{ui->label_77, ui->m_OBDAutoClearType_Box}, "OBD_Clear_Type", ui->m_OBDAutoClearType_Box, 1},
        // Whole milliseconds.
        {{ui->label_45, ui->m_ParaInj_Gas_Time_Max_C}, "Inj_Gas_Time_Max_C", ui->m_ParaInj_Gas_Time_Max_C, 1000},
        {{ui->label_85, ui->m_ACC_Fuel_Rich_Time}, "ACC_Fuel_Rich_Fuel_Wide_C", ui->m_ACC_Fuel_Rich_Time, 1000},
        {{ui->label_83, ui->m_ACC_Fuel_Rich_Ct}, "ACC_Fuel_Rich_Ct_C", ui->m_ACC_Fuel_Rich_Ct, 1},
        {{ui->label_49, ui->m_Pararail_Hot}, "Eng_Rail_Hot_E_C", ui->m_Pararail_Hot, 1},
        {{ui->r_OBDAdaptive, ui->r_OBDAdaptive_txt, ui->label_51, ui->m_ParaOBD_Adaptive_Min_C,
          ui->m_ParaOBD_Adaptive_Max_C, ui->label_79, ui->label_81},
         nullptr,
         nullptr,
         1},
    };
    for (const auto &option : obdOptions) {
        // Shows or hides, so these widgets need no place in the hidden list above.
        setShown(option.widgets, obdOffered);
        // When the options aren't offered, the widgets keep their old values while hidden.
        if (obdOffered && option.variable)
            setFromMirror(option.valueWidget, m_ccp->getVarValue(QString::fromLatin1(option.variable)), option.divisor);
    }

    // Independent of obdOffered: the group appears for 1 and 3 and stays hidden for any other
    // value.
    const int autoClear = m_ccp->getVarValue(QStringLiteral("OBD_Fault_Auto_Clear_En"));
    if (autoClear == 1 || autoClear == 3)
        ui->m_OthSetGroupBox_4->show();
    ui->m_OilDiagnosis_Tab->setColumnWidth(0, 120);

    // Default speed items, with data 0, 7 and 10. They last only for a family whose speeds pointer
    // is null; the others clear the box and fill in their own list.
    ui->m_ParainjSpeedNumC->addItem(tr("OBD"), 0);
    ui->m_ParainjSpeedNumC->addItem(tr("喷油信号"), 7);
    // The digit is joined after translation, so both items share one translated text.
    ui->m_ParainjSpeedNumC->addItem(tr("喷油信号") + QLatin1Char('2'), 10);

    // Runs last because it appends to the base lists and shows widgets hidden above.
    applyHardwareFamily(hardwareVersion);
}

// The first family whose mark the hardware version text holds. A text 0.N.dd has
// one digit before its second dot, so at most one mark other than "0." can match.
void MainGUI::applyHardwareFamily(const QString &hardwareVersion)
{
    const QList<QWidget *> o2Row = {ui->label_144, ui->m_ParaoSenserTypeC};
    const QList<QWidget *> directInjection = {
        ui->label_Inj_Siu_Type, ui->m_InjSimType, ui->label_29,  ui->m_ParaInj_Gas_Time_Min_C, ui->jetTimeLab,
        ui->jetTime,            ui->jetIdenVot_label, ui->jetIdenVot, ui->jetDrvVot_label,  ui->jetDrvVot,
    };
    const QList<QWidget *> injectorDrive = {ui->label_61, ui->railInjTpyeC};
    // Appended behind the four base items, so 5, 6 and 8 cylinders get indexes 4, 5 and 6. The
    // index is therefore not the cylinder count less one.
    const QList<const char *> eightCylinders = {QT_TR_NOOP("5缸"), QT_TR_NOOP("6缸"), QT_TR_NOOP("8缸")};

    // The row with the null mark accepts every text, so it must stay last; a row placed behind it
    // would never be reached.
    const struct
    {
        // The dot is part of the mark, so the digits after the second dot can't match: 0.3.80
        // contains "3." but not "8.".
        const char *mark; // nullptr: none of the marks matched
        QList<QWidget *> shown;
        QList<QWidget *> hidden;
        const std::vector<SpeedItem> *speeds; // nullptr: the list keeps its items
        // Appended behind the three resistance items, so I-PLUS gets index 3.
        QList<const char *> railTypes;
        QList<const char *> cylinders;
        QList<const char *> engineTypes;
        QList<const char *> sensorTypes;
    } families[] = {
        {"1.",
         {ui->label_74, ui->m_ParaInj_Fuel_Sequential_C},
         {},
         nullptr,
         {"I-PLUS",         "Matrix",        "Matrix HD",     "Matrix XS15", "Matrix XS20", "Matrix HD 544 2ohm",
          "Matrix HS",      "Valtek",        "Valtek 30 3ohm", "Valtek 30 2ohm", "Valtek 34", "IG1 3ohm",
          "IG1 2ohm",       "IG3 2ohm",      "IG3 2.8ohm",    "IG5 3ohm",    "IG5 2ohm",    "Keihin",
          "HANA 1.9ohmm",   "HANA 1.3ohmm",  "OMVL Fast",     "Dymco 1.7"},
         {},
         {},
         {}},
        {"2.", {}, {}, &CoilAndSensorSpeeds, {}, {}, {}, {}},
        {"8.",
         o2Row + cylinder5to8Widgets(),
         {},
         &EightCylinderSpeeds,
         {},
         eightCylinders,
         {QT_TR_NOOP("标准混喷"), QT_TR_NOOP("增压混喷")},
         {}},
        {"9.",
         o2Row + cylinder5to8Widgets() + directInjection,
         injectorDrive,
         &EightCylinderSpeeds,
         {},
         eightCylinders,
         DirectInjectionEngines + QList<const char *>{"D4-S"},
         RailSensorTypes},
        {"5.", o2Row + injectorDrive, {}, &CrankSpeeds, {}, {}, {}, {}},
        {"3.", o2Row, {}, &CrankSpeeds, {}, {}, {}, {}},
        {nullptr,
         o2Row + directInjection + QList<QWidget *>{ui->jetTimeLab_4, ui->jetTime_4} + injectorDrive,
         {},
         &CrankSpeeds,
         {},
         {},
         DirectInjectionEngines,
         RailSensorTypes},
    };

    for (const auto &family : families) {
        // A null mark skips the test. Texts such as 0.4.10, or the one for no version, get that
        // far.
        if (family.mark && !hardwareVersion.contains(QLatin1String(family.mark)))
            continue;
        setShown(family.shown, true);
        setShown(family.hidden, false);
        const struct
        {
            QComboBox *box;
            // Refers to the list in the families table, which outlives this array, and so avoids a
            // copy.
            const QList<const char *> &items;
        } appended[] = {
            {ui->m_PararailTpyeC, family.railTypes},
            {ui->m_ParacylinderTypeC, family.cylinders},
            {ui->m_ParaengineTypeC, family.engineTypes},
            {ui->m_ParaoSenserTypeC, family.sensorTypes},
        };
        // Appends without clearing, so it relies on applyFirmwareOptions having just rebuilt the
        // base lists; a second call without that would double the items. An empty list leaves its
        // box unchanged.
        for (const auto &list : appended) {
            // On its end this blocker restores the state it found, so the box stays blocked while
            // the caller's own blocker lives.
            const QSignalBlocker blocker(list.box);
            for (const char *item : list.items)
                list.box->addItem(tr(item));
        }
        // The speed list is replaced rather than extended, as the default items would otherwise
        // appear twice.
        if (family.speeds) {
            const QSignalBlocker blocker(ui->m_ParainjSpeedNumC);
            ui->m_ParainjSpeedNumC->clear();
            for (const SpeedItem &item : *family.speeds)
                ui->m_ParainjSpeedNumC->addItem(tr(item.text), item.data);
        }
        // Only one family may apply; without the return the last row would be applied on top of
        // the match.
        return;
    }
}

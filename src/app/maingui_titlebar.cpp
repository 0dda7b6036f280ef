// Main window: the drawn title bar, its menu, the language switch and the window's event handlers.
#include "maingui.h"
#include "ui_maingui.h"

#include "ccpagreement.h"
#include "ccptestw.h"
#include "ecucontract.h"
#include "mapwidget.h"
#include "mqtoolbutton.h"
#include "programcontrol.h"
#include "tabbarform.h"
#include "update.h"
#include "windowlog.h"

#include <QAction>
#include <QDir>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>

namespace {

struct LanguageEntry
{
    const char *code;
    const char *name;
    // Named in the window's language. The way back to Chinese is named in
    // Chinese in every window: whoever needs it reads that name, not its translation.
    bool translated;
};

// The program's own language, the source texts, comes back by its code too.
const LanguageEntry Languages[] = {
    {"LG_CN", "中文", false},
    {"LG_TU", QT_TRANSLATE_NOOP("MainGUI", "土耳其语"), true},
    {"LG_EN", QT_TRANSLATE_NOOP("MainGUI", "英文"), true},
    {"LG_SP", QT_TRANSLATE_NOOP("MainGUI", "西班牙语"), true},
    {"LG_RU", QT_TRANSLATE_NOOP("MainGUI", "俄语"), true},
};

const QString SelectedIcon = QStringLiteral(":/images/select.png");

} // namespace

void MainGUI::setupTitleBar()
{
    const QPixmap logo(QStringLiteral(":/logo_tavik.ico"));
    ui->label_14->setPixmap(logo.scaled(ui->label_14->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    setWindowTitle(QStringLiteral("PIRLEN AUTO"));

    // Every live-panel channel button keeps its close box beside it.
    m_closeBoxButtons = {
        ui->r_Speed_Btn,
        ui->scop_Inj_Oil_Time_New_ENBtn, ui->scop_Inj_Oil_Time_New_ENBtn2, ui->scop_Inj_Oil_Time_New_ENBtn3,
        ui->scop_Inj_Oil_Time_New_ENBtn4, ui->scop_Inj_Oil_Time_New_ENBtn5, ui->scop_Inj_Oil_Time_New_ENBtn6,
        ui->scop_Inj_Oil_Time_New_ENBtn7, ui->scop_Inj_Oil_Time_New_ENBtn8,
        ui->scop_Inj_Gas_Time_New_ENBtn, ui->scop_Inj_Gas_Time_New_ENBtn2, ui->scop_Inj_Gas_Time_New_ENBtn3,
        ui->scop_Inj_Gas_Time_New_ENBtn4, ui->scop_Inj_Gas_Time_New_ENBtn5, ui->scop_Inj_Gas_Time_New_ENBtn6,
        ui->scop_Inj_Gas_Time_New_ENBtn7, ui->scop_Inj_Gas_Time_New_ENBtn8,
        ui->r_BoardTmp_Btn, ui->r_CoolTmp_Btn, ui->r_GasTmp_Btn, ui->r_MAPPressure_Btn, ui->r_GasPressure_Btn,
        ui->r_BatteryVol_Btn, ui->r_O2InVol_Btn, ui->r_O2InVol_Btn_5, ui->r_ShortTrim_Btn, ui->r_LongTrim_Btn,
    };
}

void MainGUI::buildMenus()
{
    struct ActionSpec
    {
        QAction *MainGUI::*action;
        const char *objectName;
        const char *text;
        const char *icon;
        void (MainGUI::*slot)();
    };
    const ActionSpec actions[] = {
        {&MainGUI::m_upgradeAction, "m_upgradeAction", QT_TR_NOOP("固件升级"), ":/images/system_upgrade.png",
         &MainGUI::upgrade_actionLabel},
        {&MainGUI::m_wiredAction, "m_wiredAction", QT_TR_NOOP("有线"), nullptr, nullptr},
        {&MainGUI::m_wirelessAction, "m_wirelessAction", QT_TR_NOOP("无线"), nullptr, nullptr},
        {&MainGUI::m_connectAction, "m_connectAction", QT_TR_NOOP("连接"), nullptr, &MainGUI::connect_actionLabel},
        {&MainGUI::m_disconnectAction, "m_disconnectAction", QT_TR_NOOP("断开"), nullptr,
         &MainGUI::disconnect_actionLabel},
        {&MainGUI::m_debugAction, "m_debugAction", QT_TR_NOOP("调试"), nullptr, &MainGUI::test_actionLabel},
        {&MainGUI::m_helpAction, "m_helpAction", QT_TR_NOOP("帮助"), ":/images/Help.png", &MainGUI::doc_actionLabel},
        {&MainGUI::m_writeDataAction, "m_writeDataAction", QT_TR_NOOP("写入数据"), nullptr,
         &MainGUI::save_actionLabel},
    };
    for (const ActionSpec &spec : actions) {
        auto *action = new QAction(tr(spec.text), this);
        action->setObjectName(QString::fromLatin1(spec.objectName));
        if (spec.icon)
            action->setIcon(QIcon(QString::fromLatin1(spec.icon)));
        if (spec.slot)
            connect(action, &QAction::triggered, this, spec.slot);
        this->*spec.action = action;
    }

    m_titleMenu = new QMenu(this);
    m_titleMenu->setObjectName(QStringLiteral("m_titleMenu"));
    LanguageTable languages;
    for (const LanguageEntry &entry : Languages)
        languages.insert(QString::fromLatin1(entry.code), entry.translated ? tr(entry.name) : QString::fromUtf8(entry.name));
    buildLanguageMenu(languages);

    // Built, but no widget offers these menus.
    m_connTypeMenu = new QMenu(tr("连接类型"), this);
    m_connTypeMenu->setObjectName(QStringLiteral("m_connTypeMenu"));
    m_connTypeMenu->addActions({m_wiredAction, m_wirelessAction});
    m_connCtrlMenu = new QMenu(tr("连接控制"), this);
    m_connCtrlMenu->setObjectName(QStringLiteral("m_connCtrlMenu"));
    m_connCtrlMenu->addActions({m_connectAction, m_disconnectAction});
    connect(m_connCtrlMenu, &QMenu::aboutToShow, this, &MainGUI::conPortCtrl_sub_menuShow);
    m_portMenu = new QMenu(tr("端口选择"), this);
    m_portMenu->setObjectName(QStringLiteral("m_portMenu"));

    m_titleMenu->addAction(m_upgradeAction);
    m_titleMenu->addMenu(m_languageMenu);
    for (int i = 0; i < 3; ++i)
        m_titleMenu->addSeparator();
    m_titleMenu->addAction(m_helpAction);
    connect(m_ccp, &CCPAgreement::bootloadRunStateChanged, this, &MainGUI::bootloadRunStateChangedFun);

    ui->mainGUImenu->setStyleSheet(QStringLiteral("QToolButton::menu-indicator{image:none;}"));
    ui->mainGUImenu->setIcon(QIcon(QStringLiteral(":/images/triangle.png")));
    ui->mainGUImenu->setPopupMode(QToolButton::InstantPopup);
    ui->mainGUImenu->setMenu(m_titleMenu);
}

void MainGUI::buildLanguageMenu(LanguageTable table)
{
    // Without a code the window speaks the source texts: Chinese.
    QString current = m_ccp->getLanguage();
    if (current.isEmpty())
        current = QStringLiteral("LG_CN");
    m_languageMenu = new QMenu(tr("语言"), this);
    m_languageMenu->setObjectName(QStringLiteral("m_languageMenu"));
    m_languageMenu->setIcon(QIcon(QStringLiteral(":/images/Language.png")));
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        auto *action = new QAction(it.value(), this);
        action->setData(it.key());
        m_languageMenu->addAction(action);
        if (it.key() == current) {
            action->setIcon(QIcon(SelectedIcon));
            m_currentLanguageAction = action;
        }
    }
    connect(m_languageMenu, &QMenu::triggered, this, &MainGUI::language_actionLabel);
}

// The new language is read at start-up, so the program starts again with it.
void MainGUI::language_actionLabel(QAction *action)
{
    if (!m_ccp->setLanguage(action->data().toString())) {
        // Restarting now would come back in the old language.
        QMessageBox::warning(this, tr("警告"), tr("无法保存语言设置，语言没有更改。"));
        return;
    }
    if (m_currentLanguageAction)
        m_currentLanguageAction->setIcon(QIcon());
    m_currentLanguageAction = action;
    action->setIcon(QIcon(SelectedIcon));
    ProgramControl::quit();
    ProgramControl::restart();
}

void MainGUI::upgrade_actionLabel()
{
    m_updateDialog = new Update(this, m_ccp);
    m_updateDialog->show();
}

void MainGUI::l_Update_btn_clicked()
{
    upgrade_actionLabel();
}

void MainGUI::doc_actionLabel()
{
    const QString folder = QStringLiteral("helpDoc");
    // Without a desktop opener (xdg-open) nothing would happen at all.
    if (!m_ccp->openDir(folder)) {
        QMessageBox::warning(this, tr("提示"),
                             tr("无法打开帮助文件夹：\n%1")
                                 .arg(QDir::toNativeSeparators(m_ccp->getAppPath() + QLatin1Char('/') + folder)));
    }
}

void MainGUI::test_actionLabel()
{
    m_ccpTestW->show();
}

void MainGUI::save_actionLabel()
{
    m_ccp->writeVarValue(QStringLiteral("Data_save_flag"), EcuContract::FlashSaveTriggerValue);
}

void MainGUI::connect_actionLabel()
{
    m_maps[0]->updateMapValue(1);
}

void MainGUI::disconnect_actionLabel()
{
    m_ccp->sendDisconnectCmd();
}

void MainGUI::conPortCtrl_sub_menuShow()
{
    const bool online = m_ccp->getSoftRunState() == Online;
    m_connectAction->setIcon(online ? QIcon(SelectedIcon) : QIcon());
    m_disconnectAction->setIcon(online ? QIcon() : QIcon(SelectedIcon));
}

void MainGUI::on_mainGUIclose_clicked()
{
    ProgramControl::quit();
}

void MainGUI::on_mainGUIminiz_clicked()
{
    showMinimized();
}

// The window's size is fixed, and a window manager does not maximise a window
// that cannot grow: the limits are lifted while it is maximised. Its minimum
// stays explicit, so the layouts give way on a screen lower than they would
// like, as they do in the normal window.
void MainGUI::on_mainGUImaxornor_clicked()
{
    if (!m_isMaximized) {
        ui->mainGUImaxornor->setIcon(QIcon(QStringLiteral(":/images/reduction.png")));
        m_isMaximized = true;
        setGroupBoxWidth(m_maxGroupWidth);
        setMinimumSize(size().boundedTo(screen()->availableGeometry().size()));
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        showMaximized();
    } else {
        ui->mainGUImaxornor->setIcon(QIcon(QStringLiteral(":/images/maximization.png")));
        m_isMaximized = false;
        setGroupBoxWidth(m_normalGroupWidth);
        // The size and place the window had before it was maximised, asked for
        // in one step: a resize where the maximised window stood, then a move,
        // would have the window manager show it in that corner for a moment.
        const QRect normal = normalGeometry();
        showNormal();
        setGeometry(normal);
        setFixedSize(normal.size());
    }
    update();
}

void MainGUI::setGroupBoxWidth(int width)
{
    for (TabBarForm *bar : {m_mainTabBar, m_paraTabBar, m_corrTabBar, m_mapTabBar})
        bar->update();
    const QList<QWidget *> boxes = {
        ui->m_BasicSetGroupBox, ui->groupBox,          ui->groupBox_2,         ui->m_ConvSetGroupBox,
        ui->m_OthSetGroupBox_2, ui->m_OthSetGroupBox_5, ui->m_OthSetGroupBox_3, ui->m_SensorSetGroupBox,
        ui->m_GasInfo_W,        ui->m_GasInfo_W_2,      ui->m_GasInfo_W_3,      ui->m_GasInfo_W_4,
        ui->m_O2emul_Group,     ui->m_OthSetGroupBox,   ui->m_StopCalGroupBox,  ui->groupBox_5,
        ui->groupBox_8,         ui->groupBox_9,         ui->groupBox_3,         ui->m_OilDisGroupBox,
        ui->m_OthSetGroupBox_4, ui->groupBox_4,         ui->m_GasDisGroupBox,
    };
    for (QWidget *box : boxes) {
        box->setMinimumWidth(width);
        box->setMaximumWidth(width);
    }
}

// Dragging the title bar with the left button alone moves the window.
bool MainGUI::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != ui->r_Speed_W_2)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        break;
    default:
        return false;
    }
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->buttons() != Qt::LeftButton)
        return false;
    if (event->type() == QEvent::MouseButtonPress)
        m_dragOffset = mouse->globalPos() - frameGeometry().topLeft();
    else if (event->type() == QEvent::MouseMove)
        move(mouse->globalPos() - m_dragOffset);
    return true;
}

void MainGUI::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return)
        qCDebug(lcWindow) << "case Qt::Key_Return:";
}

// A click beside a correction chart's point hides the charts' call-outs.
void MainGUI::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit chartCircleSgl(QPointF(0, 0), false);
}

// The layout may have moved the buttons; their close boxes are not in it.
void MainGUI::paintEvent(QPaintEvent *)
{
    for (mQToolButton *button : m_closeBoxButtons)
        button->placeCloseButton();
}

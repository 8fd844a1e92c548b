/*
 * Connects the menu items to their handlers and runs the Properties menu with its four display
 * switches. A switch is a string in G::Settings where "Y" means on and anything else off; a click
 * flips it, and Form_Resize then applies it to the controls. Items are found by name through
 * menuItem, and a null result is tolerated wherever it is used. Check marks are set from the
 * settings again at each opening, so changes made elsewhere show up. The switches and the About
 * box do nothing while G::Busy is set.
 */
#include "app/frmQuarn2011TLMain.h"

#include "app/Quarn2011TLGlobals.h"
#include "platform/forms/Controls.h"
#include "platform/runtime/Runtime.h"
#include "register/Quarn2011Register.h"
#include "webhelp/core/Quarn2011WebHelp.h"

#include <QAction>

using platform::Control;
namespace G = Quarn2011TLGlobals;

namespace {

// Share of the screen's width that the menu opens left of the window's
// right edge.
constexpr double kMenuScreenShare = 0.15;

// The four display switches of the Properties menu: item and setting.
struct DisplaySwitch {
    const char* item;
    // A pointer to member, not a value: it is applied to G::Settings at each opening, so the table
    // cannot go stale.
    QString Quarn2011TLGlobals::StartupSettings::*setting;
};
// Serves only the marks set in PropertiesMenuOpen. A further switch also needs a click handler and
// a row in connectMenus.
constexpr DisplaySwitch kDisplaySwitches[] = {
    {"mnuPropertiesToolbar", &Quarn2011TLGlobals::StartupSettings::ShowToolbar},
    {"mnuPropertiesAddress", &Quarn2011TLGlobals::StartupSettings::ShowAddress},
    {"mnuPropertiesStatus", &Quarn2011TLGlobals::StartupSettings::ShowStatus},
    {"mnuPropertiesHelp", &Quarn2011TLGlobals::StartupSettings::ShowHelp},
};

QString programFamily()
{
    return QStringLiteral("Quarn 2011");
}

} // namespace

QAction* frmQuarn2011TLMain::menuItem(const char* name) const
{
    // The cast gives null both for a name that is not found and for an object that is no QAction.
    return qobject_cast<QAction*>(control(QString::fromLatin1(name)).object());
}

void frmQuarn2011TLMain::connectMenus()
{
    using F = frmQuarn2011TLMain;
    const std::pair<const char*, void (F::*)()> handlers[] = {
        {"mnuEditCopy", &F::mnuEditCopy_Click},
        {"mnuPropertiesToolbar", &F::mnuPropertiesToolbar_Click},
        {"mnuPropertiesAddress", &F::mnuPropertiesAddress_Click},
        {"mnuPropertiesStatus", &F::mnuPropertiesStatus_Click},
        {"mnuPropertiesHelp", &F::mnuPropertiesHelp_Click},
        {"mnuPropertiesDialog", &F::mnuPropertiesDialog_Click},
        {"mnuPropertiesAbout", &F::mnuPropertiesAbout_Click},
    };
    for (const auto& [name, handler] : handlers) {
        if (QAction* item = menuItem(name)) {
            // The check marks follow the settings, never the click itself: a
            // refused click leaves the mark as it was.
            connect(item, &QAction::triggered, this, [this, item, handler] {
                // Qt flips a checkable item before it emits triggered, so this flips it back. With
                // help on, the click clears the mark, this line sets it again, and the handler
                // clears it with the setting; if G::Busy refuses the click, the mark stays set.
                // setChecked does not emit triggered, so the handler is not entered twice.
                if (item->isCheckable()) {
                    item->setChecked(!item->isChecked());
                }
                (this->*handler)();
            });
        }
    }
}

void frmQuarn2011TLMain::PropertiesMenuOpen()
{
    // 1
    for (const char* hidden :
         {"mnuPropertiesButtons", "mnuPropertiesSplit", "mnuPropertiesSplitDel"}) {
        if (QAction* item = menuItem(hidden)) {
            item->setVisible(false);
        }
    }
    if (QAction* about = menuItem("mnuPropertiesAbout")) {
        about->setText(QStringLiteral("About ") + G::ProductName + QStringLiteral("..."));
    }

    // 2
    qint32 x = 0;
    qint32 y = 0;
    PropertiesMenuPosition(x, y);

    // 3
    for (const DisplaySwitch& row : kDisplaySwitches) {
        if (QAction* item = menuItem(row.item)) {
            // The member access binds before the .* operator, so this reads the setting that
            // row.setting points to.
            item->setChecked(G::Settings.*row.setting == QLatin1String("Y"));
        }
    }

    // 4
    PopupMenu(QStringLiteral("mnuProperties"), x, y);
}

// Measures from the window's own left edge, as Left() is not added. A width of 12000 on a screen
// of 20000 gives 12000 - 3000 = 9000, and a visible help pane 4000 wide moves that to 5000, clear
// of the pane.
void frmQuarn2011TLMain::PropertiesMenuPosition(qint32& X, qint32& Y)
{
    X = platform::roundToLong(Width() - kMenuScreenShare * m_QZRegister->ScreenWidth());
    if (Control(QZHelp).Visible().value_or(false)) {
        X = platform::roundToLong(X - Control(QZHelp).Width().value_or(0));
    }
    Y = platform::roundToLong(Control(QZWeb.at(1)).Top().value_or(0) +
                              m_QZRegister->CaptionHeight());
}

namespace {

// "Y" becomes "N", anything else "Y"; the item shows the new value.
bool toggle(QString& setting, QAction* item)
{
    // The comparison is exact, so an empty string or a small "y" counts as off and becomes "Y".
    // The setting is a reference into G::Settings, so the next layout pass already sees the
    // change.
    const bool nowOn = setting != QLatin1String("Y");
    setting = nowOn ? QStringLiteral("Y") : QStringLiteral("N");
    if (item != nullptr) {
        item->setChecked(nowOn);
    }
    return nowOn;
}

} // namespace

void frmQuarn2011TLMain::mnuPropertiesToolbar_Click()
{
    if (G::Busy) {
        return;
    }
    // toggle returns the new state, so the warning comes only on switching off: the Properties
    // menu is reached from the toolbar that is about to go.
    if (!toggle(G::Settings.ShowToolbar, menuItem("mnuPropertiesToolbar"))) {
        m_QZRegister->MessageWarn(QStringLiteral("To show Toolbar again, restart the program."));
    }
    // Form_Resize may still keep the toolbar in a window too narrow for the status row's buttons,
    // whatever the setting says.
    Form_Resize();
    QZWeb.at(1)->setFocus();
}

void frmQuarn2011TLMain::mnuPropertiesAddress_Click()
{
    DisplaySwitchClick(G::Settings.ShowAddress, "mnuPropertiesAddress");
}

void frmQuarn2011TLMain::mnuPropertiesStatus_Click()
{
    DisplaySwitchClick(G::Settings.ShowStatus, "mnuPropertiesStatus");
}

// Unlike the toolbar's help buttons, the item leaves the toolbar's format and
// the pane's page as they are.
void frmQuarn2011TLMain::mnuPropertiesHelp_Click()
{
    DisplaySwitchClick(G::Settings.ShowHelp, "mnuPropertiesHelp");
}

// The layout pass applies the switched setting.
void frmQuarn2011TLMain::DisplaySwitchClick(QString& Setting, const char* Item)
{
    // Tested before toggle, so a refused click changes neither the setting nor the mark.
    if (G::Busy) {
        return;
    }
    toggle(Setting, menuItem(Item));
    Form_Resize();
    // Hands the keyboard back to the page after the menu.
    QZWeb.at(1)->setFocus();
}

void frmQuarn2011TLMain::mnuPropertiesAbout_Click()
{
    if (G::Busy) {
        return;
    }
    // The version comes from the build's constants, while the date is fixed text that does not
    // change with them.
    m_QZRegister->ShowQuarnAboutBox(
        programFamily() + QLatin1Char(' ') + G::ProductName, QUARN2011VL_VERSION_MAJOR,
        QUARN2011VL_VERSION_MINOR, QUARN2011VL_VERSION_PATCH, QStringLiteral("1st July 2009"),
        QStringLiteral("The ") + programFamily() + QLatin1Char(' ') + G::ProductName +
            QStringLiteral(" has been designed to view, print and capture web pages in a dialog "
                           "that can be sized for presentation purposes."),
        QStringLiteral("This program is provided as it is, without warranty of any kind, "
                       "express or implied, including its fitness for a particular purpose.\n\n"
                       "Its authors are not liable for any damage or loss that comes from its "
                       "use, nor for the content of the web pages that it shows, prints or "
                       "copies."));
}

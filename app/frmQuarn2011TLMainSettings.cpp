#include "app/frmQuarn2011TLMain.h"

#include "app/Quarn2011TLGlobals.h"
#include "app/Quarn2011TLSettings.h"
#include "platform/registry/Registry.h"
#include "register/Quarn2011Register.h"

#include <QAction>

namespace G = Quarn2011TLGlobals;

namespace {

struct MenuCheck {
    const char* Key;
    const char* MenuItem;
};

// The Properties menu's check items, each checked at start when its key is "Y".
constexpr MenuCheck kMenuChecks[] = {
    {"ShowAddress", "mnuPropertiesAddress"},
    {"ShowStatus", "mnuPropertiesStatus"},
    {"ShowToolbar", "mnuPropertiesToolbar"},
    {"ShowHelp", "mnuPropertiesHelp"},
};

} // namespace

void frmQuarn2011TLMain::ReadSettings()
{
    using Quarn2011TLSettings::StartupKey;
    Quarn2011TLSettings::ReadStartupSettings(
        *m_QZRegister, SettingsSection, G::Settings, [this](const StartupKey& row) {
            for (const MenuCheck& check : kMenuChecks) {
                if (qstrcmp(check.Key, row.Key) != 0) {
                    continue;
                }
                const auto text = std::get<Quarn2011TLSettings::TextValue>(row.Value);
                auto* item =
                    qobject_cast<QAction*>(control(QString::fromLatin1(check.MenuItem)).object());
                if (item != nullptr && G::Settings.*text == QLatin1String("Y")) {
                    item->setChecked(true);
                }
            }
        });
}

void frmQuarn2011TLMain::RestoreLostSettings()
{
    Quarn2011TLSettings::RestoreLostKeys(*m_QZRegister, SettingsSection);
}

void frmQuarn2011TLMain::ReadWindowState()
{
    Quarn2011TLSettings::ReadWindowState(*m_QZRegister, SettingsSection, G::Settings);
}

void frmQuarn2011TLMain::SaveSettings()
{
    G::Settings.WindowState = WindowState();
    G::Settings.Started = QStringLiteral("True");
    // The whole exit is one replacement of the store's file: quick with a
    // large store, and a kill meanwhile leaves the store as before the exit.
    const platform::RegistryWriteBatch batch;
    Quarn2011TLSettings::WriteStartupSettings(*m_QZRegister, SettingsSection, G::Settings, [this] {
        m_QZRegister->RegistrySavePosition(*this, SettingsSection);
    });
}

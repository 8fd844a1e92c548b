/*
 * Reads and writes the program's settings in typed form and keeps form positions between runs.
 * Three properties, the application name, backup file and backup load flag, determine the store;
 * each setting operation builds one from their current values and forwards a single call to it.
 * Set these properties before the first read or write, or the call works with whatever they held
 * until then. Profile files are handled apart from this, by path.
 */
#include "register/Quarn2011Register.h"

#include "common/SettingsStore.h"

// Returns the store by value and keeps no copy in the control. A changed property therefore
// applies from the next operation on, with nothing to refresh.
common::SettingsStore Quarn2011Register::settingsStore() const
{
    return common::SettingsStore::forRegister(m_RegistryApp, m_RegistryBackupFile,
                                              m_RegistryBackupLoad);
}

void Quarn2011Register::setRegistryApp(const QString& value)
{
    // Stores the value before announcing it, so code that reacts to the announcement already reads
    // the new one. There is no comparison with the old value: setting the same text twice
    // announces twice. The other two setters work alike.
    m_RegistryApp = value;
    // The name is a plain string that the compiler does not check, so it has to be changed by hand
    // if the property is renamed.
    announce("RegistryApp");
}

void Quarn2011Register::setRegistryBackupFile(const QString& value)
{
    m_RegistryBackupFile = value;
    announce("RegistryBackupFile");
}

void Quarn2011Register::setRegistryBackupLoad(bool value)
{
    m_RegistryBackupLoad = value;
    announce("RegistryBackupLoad");
}

QString Quarn2011Register::RegistryGetSetting(const QString& Section, const QString& Key,
                                              const QString& Default)
{
    return settingsStore().RegistryGetSetting(Section, Key, Default);
}

// The typed variants differ in the type of Default and of the result. Read a setting with the
// variant that matches the one used to save it.
qint32 Quarn2011Register::RegistryGetSettingLong(const QString& Section, const QString& Key,
                                                 qint32 Default)
{
    return settingsStore().RegistryGetSettingLong(Section, Key, Default);
}

bool Quarn2011Register::RegistryGetSettingBoolean(const QString& Section, const QString& Key,
                                                  bool Default)
{
    return settingsStore().RegistryGetSettingBoolean(Section, Key, Default);
}

double Quarn2011Register::RegistryGetSettingDouble(const QString& Section, const QString& Key,
                                                   double Default)
{
    return settingsStore().RegistryGetSettingDouble(Section, Key, Default);
}

void Quarn2011Register::RegistrySaveSetting(const QString& Section, const QString& Key,
                                            const QString& Value)
{
    settingsStore().RegistrySaveSetting(Section, Key, Value);
}

void Quarn2011Register::RegistrySaveSettingLong(const QString& Section, const QString& Key,
                                                qint32 Value)
{
    settingsStore().RegistrySaveSettingLong(Section, Key, Value);
}

void Quarn2011Register::RegistrySaveSettingBoolean(const QString& Section, const QString& Key,
                                                   bool Value)
{
    settingsStore().RegistrySaveSettingBoolean(Section, Key, Value);
}

void Quarn2011Register::RegistrySaveSettingDouble(const QString& Section, const QString& Key,
                                                  double Value)
{
    settingsStore().RegistrySaveSettingDouble(Section, Key, Value);
}

// Needs both section and key; RegistryDeleteSection takes the section alone and so has the wider
// effect.
void Quarn2011Register::RegistryDeleteKey(const QString& Section, const QString& Key)
{
    settingsStore().RegistryDeleteKey(Section, Key);
}

void Quarn2011Register::RegistryDeleteSection(const QString& Section)
{
    settingsStore().RegistryDeleteSection(Section);
}

// Sections receives the names, while MaxSections is passed on as the limit without a check here.
qint32 Quarn2011Register::RegistryGetSections(QStringList& Sections, qint32 MaxSections)
{
    return settingsStore().RegistryGetSections(Sections, MaxSections);
}

bool Quarn2011Register::RegistryTestSection(const QString& Section)
{
    return settingsStore().RegistryTestSection(Section);
}

// Besides the form and section, the store gets the control's m_FormSizeRatio and m_FormRectangle.
// RegistrySavePosition passes the same rectangle but no ratio, so keep both calls in step when
// changing how positions are stored.
void Quarn2011Register::RegistryGetPosition(platform::Form& FormToPosition, const QString& Section)
{
    settingsStore().RegistryGetPosition(FormToPosition, Section, m_FormSizeRatio, m_FormRectangle);
}

void Quarn2011Register::RegistrySavePosition(platform::Form& FormToPosition, const QString& Section)
{
    settingsStore().RegistrySavePosition(FormToPosition, Section, m_FormRectangle);
}

// Goes by FilePath alone and does not build a settings store, so RegistryApp and the backup
// properties have no influence on it.
QString Quarn2011Register::FileReadProfileString(const QString& FilePath, const QString& Section,
                                                 const QString& Key, const QString& Default)
{
    return common::FileReadProfileString(FilePath, Section, Key, Default);
}

void Quarn2011Register::FileWriteProfileString(const QString& FilePath, const QString& Section,
                                               const QString& Key, const QString& Value)
{
    common::FileWriteProfileString(FilePath, Section, Key, Value);
}

#pragma once

#include "common/FormRectangle.h"
#include "common/Variant.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace platform {
class Form;
}

namespace common {

// A host program's settings as texts in the per-user program-settings area,
// by application, section and key. The register control mirrors every save
// into an INI backup file and can read the file back into the registry; the
// web-help control's copies use the registry alone. An empty application
// name switches the store off: reads give their Default, saves and deletes
// do nothing.
class SettingsStore {
public:
    static SettingsStore forRegister(const QString& RegistryApp, const QString& RegistryBackupFile,
                                     bool RegistryBackupLoad);
    static SettingsStore forWebHelp(const QString& RegistryApp);

    QString RegistryGetSetting(const QString& Section, const QString& Key,
                               const QString& Default = {}) const;
    qint32 RegistryGetSettingLong(const QString& Section, const QString& Key,
                                  qint32 Default = 0) const;
    bool RegistryGetSettingBoolean(const QString& Section, const QString& Key,
                                   bool Default = false) const;
    double RegistryGetSettingDouble(const QString& Section, const QString& Key,
                                    double Default = 0.0) const;
    void RegistrySaveSetting(const QString& Section, const QString& Key,
                             const QString& Value) const;
    void RegistrySaveSettingLong(const QString& Section, const QString& Key, qint32 Value) const;
    void RegistrySaveSettingBoolean(const QString& Section, const QString& Key, bool Value) const;
    void RegistrySaveSettingDouble(const QString& Section, const QString& Key, double Value) const;
    void RegistryDeleteKey(const QString& Section, const QString& Key) const;
    void RegistryDeleteSection(const QString& Section) const;

    // Fills elements 1.. of `Sections` (as far as the list reaches) with the
    // application's section names and returns their count, stopping at
    // MaxSections + 1.
    qint32 RegistryGetSections(QStringList& Sections, qint32 MaxSections) const;
    bool RegistryTestSection(const QString& Section) const;

    // Places a form from its saved position, sizing and centring a sizable
    // form on the whole screen at its first run.
    void RegistryGetPosition(platform::Form& FormToPosition, const QString& Section,
                             float FormSizeRatio, FormRectangle& remembered) const;
    void RegistrySavePosition(platform::Form& FormToPosition, const QString& Section,
                              const FormRectangle& remembered) const;

private:
    SettingsStore(Variant variant, const QString& app, const QString& backupFile, bool backupLoad);
    bool hasBackupFile() const;

    Variant m_Variant = Variant::Register;
    QString m_RegistryApp;
    QString m_RegistryBackupFile;
    bool m_RegistryBackupLoad = false;
};

// Profile-string reads and writes of the backup file, also offered to hosts
// for their own INI files.
QString FileReadProfileString(const QString& FilePath, const QString& Section, const QString& Key,
                              const QString& Default = {});
void FileWriteProfileString(const QString& FilePath, const QString& Section, const QString& Key,
                            const QString& Value);

} // namespace common

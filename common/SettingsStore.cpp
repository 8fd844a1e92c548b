/*
 * Reads and saves a program's settings by section and key in the registry, with typed variants
 * that go through the text form, and keeps a form's position and size there. For the register
 * variant a backup INI file receives the saved values as well, and with backup loading switched on
 * it becomes the source of the reads. Without an application name the reads return their default
 * and the other operations find or change nothing. RegistryGetPosition fills a FormRectangle that
 * RegistrySavePosition falls back on when the form is not in its normal state.
 */
#include "common/SettingsStore.h"

#include "platform/forms/Form.h"
#include "platform/registry/ProfileStrings.h"
#include "platform/registry/Registry.h"
#include "platform/runtime/Runtime.h"
#include "platform/forms/Screen.h"

namespace common {

namespace {

// The keys of a form's position inside its section.
namespace FormPositionKeys {
// These names are stored with the user's settings; a changed name would no longer find the
// positions saved under the old one.
constexpr char FormInitialise[] = "FormInitialise";
constexpr char Left[] = "Left";
constexpr char Top[] = "Top";
constexpr char Height[] = "Height";
constexpr char Width[] = "Width";
} // namespace FormPositionKeys

// FormInitialise is given one of these two values; a missing key reads as kNeverPositioned.
constexpr char kNeverPositioned[] = "F";
constexpr char kPositioned[] = "T";

// Room for 1023 characters and the terminator, as the backup reads allow.
constexpr qint32 kProfileBuffer = 1024;

// Height and width are saved and restored for sizable forms only; other forms keep the size they
// have.
bool isSizable(const platform::Form& form)
{
    return form.BorderStyle() == platform::Form::BorderSizable;
}

QString key(const char* name)
{
    return QString::fromLatin1(name);
}

} // namespace

SettingsStore::SettingsStore(Variant variant, const QString& app, const QString& backupFile,
                             bool backupLoad)
    : m_Variant(variant), m_RegistryApp(app), m_RegistryBackupFile(backupFile),
      m_RegistryBackupLoad(backupLoad)
{
}

SettingsStore SettingsStore::forRegister(const QString& RegistryApp,
                                         const QString& RegistryBackupFile, bool RegistryBackupLoad)
{
    return SettingsStore(Variant::Register, RegistryApp, RegistryBackupFile, RegistryBackupLoad);
}

SettingsStore SettingsStore::forWebHelp(const QString& RegistryApp)
{
    return SettingsStore(Variant::WebHelp, RegistryApp, QString(), false);
}

bool SettingsStore::hasBackupFile() const
{
    // Guards the reads from the backup file and the writes to it, so a WebHelp store stays with
    // the registry alone.
    return m_Variant == Variant::Register && !m_RegistryBackupFile.isEmpty();
}

QString SettingsStore::RegistryGetSetting(const QString& Section, const QString& Key,
                                          const QString& Default) const
{
    if (m_RegistryApp.isEmpty()) {
        return Default;
    }
    if (hasBackupFile() && m_RegistryBackupLoad) {
        // Rebuilds the registry copy key by key as the host reads, the
        // Default included, so the next start finds every value there.
        const QString value = FileReadProfileString(m_RegistryBackupFile, Section, Key, Default);
        // Saved straight to the registry: RegistrySaveSetting would also write the value back into
        // the backup file it was just read from.
        platform::ProgramSettings::saveSetting(m_RegistryApp, Section, Key, value);
        return value;
    }
    return platform::ProgramSettings::getSetting(m_RegistryApp, Section, Key, Default);
}

qint32 SettingsStore::RegistryGetSettingLong(const QString& Section, const QString& Key,
                                             qint32 Default) const
{
    // The default travels as text, so that a restore from the backup file can store it like any
    // other value. A text without a leading number falls back to Default.
    const QString text = RegistryGetSetting(Section, Key, platform::longText(Default));
    return platform::leadingLong(text).value_or(Default);
}

bool SettingsStore::RegistryGetSettingBoolean(const QString& Section, const QString& Key,
                                              bool Default) const
{
    // Lower case makes the saved "True" and "False" match the words below. Any other text, such as
    // "on" or an empty one, gives Default.
    const QString text =
        RegistryGetSetting(Section, Key, Default ? QStringLiteral("true") : QStringLiteral("false"))
            .toLower();
    if (text == QLatin1String("false") || text == QLatin1String("0") ||
        text == QLatin1String("no")) {
        return false;
    }
    if (text == QLatin1String("true") || text == QLatin1String("1") ||
        text == QLatin1String("-1") || text == QLatin1String("yes")) {
        return true;
    }
    return Default;
}

double SettingsStore::RegistryGetSettingDouble(const QString& Section, const QString& Key,
                                               double Default) const
{
    // The same conversion as in RegistrySaveSettingDouble, so that defaults and saved values are
    // written alike.
    const QString text = RegistryGetSetting(Section, Key, platform::invariantDouble(Default));
    return platform::leadingDouble(text).value_or(Default);
}

void SettingsStore::RegistrySaveSetting(const QString& Section, const QString& Key,
                                        const QString& Value) const
{
    if (m_RegistryApp.isEmpty()) {
        return;
    }
    platform::ProgramSettings::saveSetting(m_RegistryApp, Section, Key, Value);
    if (!hasBackupFile()) {
        return;
    }
    // An INI line cannot hold a line break, and a refused write would leave an
    // older value there for a later restore: such a value leaves the file.
    if (Value.contains(QLatin1Char('\r')) || Value.contains(QLatin1Char('\n'))) {
        platform::deleteProfileKey(m_RegistryBackupFile, Section, Key);
    } else {
        FileWriteProfileString(m_RegistryBackupFile, Section, Key, Value);
    }
}

void SettingsStore::RegistrySaveSettingLong(const QString& Section, const QString& Key,
                                            qint32 Value) const
{
    RegistrySaveSetting(Section, Key, platform::longText(Value));
}

void SettingsStore::RegistrySaveSettingBoolean(const QString& Section, const QString& Key,
                                               bool Value) const
{
    RegistrySaveSetting(Section, Key, Value ? QStringLiteral("True") : QStringLiteral("False"));
}

void SettingsStore::RegistrySaveSettingDouble(const QString& Section, const QString& Key,
                                              double Value) const
{
    RegistrySaveSetting(Section, Key, platform::invariantDouble(Value));
}

void SettingsStore::RegistryDeleteKey(const QString& Section, const QString& Key) const
{
    // The backup file is not touched: with backup loading on, a value still in the file comes back
    // at the next read.
    if (!m_RegistryApp.isEmpty() && !Section.isEmpty() && !Key.isEmpty()) {
        platform::ProgramSettings::deleteSetting(m_RegistryApp, Section, Key);
    }
}

void SettingsStore::RegistryDeleteSection(const QString& Section) const
{
    if (!m_RegistryApp.isEmpty() && !Section.isEmpty()) {
        platform::ProgramSettings::deleteSection(m_RegistryApp, Section);
    }
}

qint32 SettingsStore::RegistryGetSections(QStringList& Sections, qint32 MaxSections) const
{
    qint32 count = 0;
    // An empty application name would list the applications themselves.
    if (m_RegistryApp.isEmpty()) {
        return count;
    }
    platform::RegistryKey app;
    if (!app.open(platform::RegistryHive::CurrentUser,
                  platform::ProgramSettings::applicationKeyPath(m_RegistryApp))) {
        return count;
    }
    QString name;
    for (qint32 index = 0; app.enumKey(index, name).ok(); ++index) {
        ++count;
        // Counting goes one past the limit before it stops: with 5 sections and a MaxSections of 3
        // the result is 4, which tells the caller that there are more.
        if (count > MaxSections) {
            break;
        }
        // Names are stored from index 1, so Sections needs one element more than the names it
        // should receive; names beyond its size are counted but not stored.
        if (count < Sections.size()) {
            Sections[count] = name.left(name.indexOf(QChar(0)));
        }
    }
    app.close();
    return count;
}

bool SettingsStore::RegistryTestSection(const QString& Section) const
{
    if (Section.isEmpty() || m_RegistryApp.isEmpty()) {
        return false;
    }
    platform::RegistryKey app;
    if (!app.open(platform::RegistryHive::CurrentUser,
                  platform::ProgramSettings::applicationKeyPath(m_RegistryApp))) {
        return false;
    }
    bool found = false;
    QString name;
    for (qint32 index = 0; !found && app.enumKey(index, name).ok(); ++index) {
        // Cuts the name at a NUL character; without one indexOf gives -1, for which left returns
        // the whole string.
        found = platform::equalsNoCase(name.left(name.indexOf(QChar(0))), Section);
    }
    app.close();
    return found;
}

void SettingsStore::RegistryGetPosition(platform::Form& FormToPosition, const QString& Section,
                                        float FormSizeRatio, FormRectangle& remembered) const
{
    if (m_RegistryApp.isEmpty()) {
        return;
    }
    // The whole screen, not the work area: the saved positions are the
    // host's to keep inside the work area.
    const QRect screen = platform::Screen::geometryTwips();
    const bool sizable = isSizable(FormToPosition);
    // The default given here is "F", so a form without a stored flag counts as new. If sizable, it
    // gets a share of the screen (at a ratio of 0.5 and a screen 28800 twips wide, 14400), and the
    // flag is then set to "T" so that this is not repeated.
    if (RegistryGetSetting(Section, key(FormPositionKeys::FormInitialise), key(kNeverPositioned)) ==
        QLatin1String(kNeverPositioned)) {
        if (sizable) {
            FormToPosition.setWidth(platform::roundToLong(FormSizeRatio * double(screen.width())));
            FormToPosition.setHeight(
                platform::roundToLong(FormSizeRatio * double(screen.height())));
        }
        RegistrySaveSetting(Section, key(FormPositionKeys::FormInitialise), key(kPositioned));
    }
    // The centred position is the default for the two reads that follow: (28800 - 14400) / 2 =
    // 7200. It must come after the sizing above, or a new form would be centred by its old size.
    remembered.Left = platform::roundToLong((screen.width() - FormToPosition.Width()) / 2.0);
    remembered.Top = platform::roundToLong((screen.height() - FormToPosition.Height()) / 2.0);
    FormToPosition.setLeft(
        RegistryGetSettingLong(Section, key(FormPositionKeys::Left), remembered.Left));
    FormToPosition.setTop(
        RegistryGetSettingLong(Section, key(FormPositionKeys::Top), remembered.Top));
    if (sizable) {
        // A missing height or width leaves the form as it is, since its present size is the
        // default.
        FormToPosition.setHeight(RegistryGetSettingLong(Section, key(FormPositionKeys::Height),
                                                        FormToPosition.Height()));
        FormToPosition.setWidth(
            RegistryGetSettingLong(Section, key(FormPositionKeys::Width), FormToPosition.Width()));
        remembered.Height = FormToPosition.Height();
        remembered.Width = FormToPosition.Width();
        remembered.sizeRemembered = true;
    }
    // Replaces the centred default by what the form reports after the moves.
    remembered.Left = FormToPosition.Left();
    remembered.Top = FormToPosition.Top();
    remembered.positionRemembered = true;
}

void SettingsStore::RegistrySavePosition(platform::Form& FormToPosition, const QString& Section,
                                         const FormRectangle& remembered) const
{
    if (m_RegistryApp.isEmpty()) {
        return;
    }
    const bool sizable = isSizable(FormToPosition);
    // In the normal state the form's own numbers are current, so remembered isn't consulted.
    if (FormToPosition.WindowState() == platform::Form::StateNormal) {
        RegistrySaveSettingLong(Section, key(FormPositionKeys::Top), FormToPosition.Top());
        RegistrySaveSettingLong(Section, key(FormPositionKeys::Left), FormToPosition.Left());
        if (sizable) {
            RegistrySaveSettingLong(Section, key(FormPositionKeys::Height),
                                    FormToPosition.Height());
            RegistrySaveSettingLong(Section, key(FormPositionKeys::Width), FormToPosition.Width());
        }
        return;
    }
    // A minimised or maximised form keeps the rectangle it was given; one
    // that never had one saves nothing, rather than a 0 x 0 form for the next start.
    if (remembered.positionRemembered) {
        RegistrySaveSettingLong(Section, key(FormPositionKeys::Top), remembered.Top);
        RegistrySaveSettingLong(Section, key(FormPositionKeys::Left), remembered.Left);
    }
    // Tested apart from the position, since RegistryGetPosition sets sizeRemembered for sizable
    // forms alone.
    if (sizable && remembered.sizeRemembered) {
        RegistrySaveSettingLong(Section, key(FormPositionKeys::Height), remembered.Height);
        RegistrySaveSettingLong(Section, key(FormPositionKeys::Width), remembered.Width);
    }
}

QString FileReadProfileString(const QString& FilePath, const QString& Section, const QString& Key,
                              const QString& Default)
{
    QString result = Default;
    QString found;
    // The text found is used, trimmed, when the read reports characters; otherwise Default comes
    // back as given, with its blanks.
    if (platform::readProfileString(FilePath, Section, Key, Default, found, kProfileBuffer) > 0) {
        result = platform::trimBlanks(found);
    }
    return result;
}

void FileWriteProfileString(const QString& FilePath, const QString& Section, const QString& Key,
                            const QString& Value)
{
    // An empty value takes the key out of the file, so a later read or restore yields the reader's
    // Default for it.
    if (Value.isEmpty()) {
        platform::deleteProfileKey(FilePath, Section, Key);
    } else {
        platform::writeProfileString(FilePath, Section, Key, Value);
    }
}

} // namespace common

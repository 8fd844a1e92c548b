/*
 * Checks a settings store that keeps values in the registry and mirrors saves into an INI backup
 * file. A store made with backup load reads from that file instead and copies what it finds into
 * the registry. SettingsStoreTest covers plain and typed values, sections and the file functions;
 * FormPositionTest adds a fixed screen and checks how a form's place and size are restored and
 * saved. In the position tests RegistryGetPosition fills a FormRectangle, which
 * RegistrySavePosition later needs when the form is maximised or minimised.
 */
#include "common/SettingsStore.h"
#include "platform/forms/Form.h"
#include "platform/forms/Metrics.h"
#include "platform/registry/Registry.h"
#include "platform/forms/Screen.h"
#include "tests/support/ConfigHome.h"
#include "tests/support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

using common::FileReadProfileString;
using common::FileWriteProfileString;
using common::FormRectangle;
using common::SettingsStore;
using namespace Qt::StringLiterals;
using quarntest::readAll;
using quarntest::writeAll;

namespace {

const QString kApp = u"Settings Test"_s;

// A read of one key with a Default, and what comes back.
struct ReadRow {
    const char* name;
    QString key;
    QString defaultValue;
    QString result;
};

// A fresh registry and a backup file path for each test.
class SettingsStoreTest : public testing::Test {
protected:
    // Each call makes a new store on the same application and file. A value saved through one call
    // and read through the next has therefore gone through the registry or the file, not through
    // something held in the object.
    SettingsStore store(bool backupLoad = false) const
    {
        return SettingsStore::forRegister(kApp, backupFile(), backupLoad);
    }
    SettingsStore registryOnly() const
    {
        return SettingsStore::forRegister(kApp, QString(), false);
    }
    QString backupFile() const { return m_dir.file(u"backup.ini"_s); }
    // The registry copy alone, as stored.
    static QString stored(const QString& section, const QString& key)
    {
        return platform::ProgramSettings::getSetting(kApp, section, key, u"<none>"_s);
    }

    quarntest::ScopedConfigHome m_home;
    quarntest::TempDir m_dir;
};

// The whole screen of 19200 x 14400 twips, with a work area that is smaller.
class FormPositionTest : public SettingsStoreTest {
protected:
    // At 15 twips per pixel, 1280 x 960 pixels give the 19200 x 14400 twips the expected values
    // are worked out from. The work area is only 13500 twips high, so centring on it by mistake
    // would show in Top.
    void SetUp() override
    {
        platform::Metrics::setTwipsPerPixel(15, 15);
        platform::Screen::setTestScreen(QRect(0, 0, 1280, 960), QRect(0, 0, 1280, 900));
    }
    // Screen and scale are static and outlive the fixture, so both are set back for the tests that
    // follow.
    void TearDown() override
    {
        platform::Screen::setTestScreen(QRect());
        platform::Metrics::setTwipsPerPixel(0, 0);
    }
    // Values are in twips, the unit in which the form's place and size are also saved.
    static void place(platform::Form& form, qint32 left, qint32 top, qint32 width, qint32 height)
    {
        form.setLeft(left);
        form.setTop(top);
        form.setWidth(width);
        form.setHeight(height);
    }
};

} // namespace

// With an empty application name, reads return their defaults, saves and deletes do nothing, and
// the form is neither moved nor sized. The file holds a value for the key and backup load is on,
// so getting "dflt" shows that the file is not consulted either.
TEST_F(SettingsStoreTest, EmptyApplicationSwitchesTheStoreOff)
{
    const SettingsStore off = SettingsStore::forRegister(QString(), backupFile(), true);
    writeAll(backupFile(), "[S]\r\nK=from file\r\n");
    EXPECT_EQ(off.RegistryGetSetting(u"S"_s, u"K"_s, u"dflt"_s), u"dflt"_s);
    EXPECT_EQ(off.RegistryGetSettingLong(u"S"_s, u"K"_s, 7), 7);
    EXPECT_TRUE(off.RegistryGetSettingBoolean(u"S"_s, u"K"_s, true));
    EXPECT_EQ(off.RegistryGetSettingDouble(u"S"_s, u"K"_s, 2.5), 2.5);

    off.RegistrySaveSetting(u"S"_s, u"K"_s, u"v"_s);
    off.RegistrySaveSettingLong(u"S"_s, u"L"_s, 1);
    off.RegistrySaveSettingBoolean(u"S"_s, u"B"_s, true);
    off.RegistrySaveSettingDouble(u"S"_s, u"D"_s, 1.5);
    off.RegistryDeleteKey(u"S"_s, u"K"_s);
    off.RegistryDeleteSection(u"S"_s);
    // The registry file is made by the first write, so its absence shows that none of the saves
    // and deletes above reached it.
    EXPECT_FALSE(QFile::exists(platform::registryFilePath()));
    EXPECT_EQ(readAll(backupFile()), QByteArray("[S]\r\nK=from file\r\n"));

    QStringList sections(3);
    EXPECT_EQ(off.RegistryGetSections(sections, 2), 0);
    EXPECT_FALSE(off.RegistryTestSection(u"S"_s));

    platform::Form form;
    form.setBorderStyle(platform::Form::BorderSizable);
    form.setLeft(300);
    form.setTop(450);
    FormRectangle remembered;
    off.RegistryGetPosition(form, u"Startup"_s, 0.75f, remembered);
    EXPECT_FALSE(remembered.positionRemembered);
    EXPECT_EQ(form.Left(), 300);
    EXPECT_EQ(form.Top(), 450);
    off.RegistrySavePosition(form, u"Startup"_s, FormRectangle{});
    EXPECT_FALSE(QFile::exists(platform::registryFilePath()));
}

// A save writes the same text to both places, blanks included; the difference appears only on
// reading. Sections stand in the file in the order in which they were first written.
TEST_F(SettingsStoreTest, SavesMirrorIntoTheBackupFile)
{
    store().RegistrySaveSetting(u"Startup"_s, u"Name"_s, u" padded "_s);
    store().RegistrySaveSetting(u"Other"_s, u"X"_s, u"1"_s);
    EXPECT_EQ(stored(u"Startup"_s, u"Name"_s), u" padded "_s);
    EXPECT_EQ(readAll(backupFile()),
              QByteArray("[Startup]\r\nName= padded \r\n[Other]\r\nX=1\r\n"));
    // The registry gives values back as stored, the backup file trimmed.
    EXPECT_EQ(store().RegistryGetSetting(u"Startup"_s, u"Name"_s), u" padded "_s);
    // This read has to come second: a backup load also writes the trimmed value into the registry,
    // and the check for " padded " above would then fail.
    EXPECT_EQ(store(true).RegistryGetSetting(u"Startup"_s, u"Name"_s), u"padded"_s);

    // An empty value is stored in the registry but leaves the backup file.
    store().RegistrySaveSetting(u"Startup"_s, u"Name"_s, QString());
    EXPECT_EQ(stored(u"Startup"_s, u"Name"_s), QString());
    // Only the key's line goes; the heading of the now empty section stays.
    EXPECT_EQ(readAll(backupFile()), QByteArray("[Startup]\r\n[Other]\r\nX=1\r\n"));
    EXPECT_EQ(store(true).RegistryGetSetting(u"Startup"_s, u"Name"_s, u"dflt"_s), u"dflt"_s);

    // Without a backup file only the registry is written.
    registryOnly().RegistrySaveSetting(u"Startup"_s, u"Only"_s, u"r"_s);
    EXPECT_EQ(stored(u"Startup"_s, u"Only"_s), u"r"_s);
    EXPECT_FALSE(readAll(backupFile()).contains("Only"));
}

// The file holds one value per line, so a value with CR or LF in it cannot be kept there whole. It
// is stored in the registry only, and the key is taken out of the file.
TEST_F(SettingsStoreTest, AValueWithALineBreakLeavesTheBackupFile)
{
    struct Row {
        const char* name;
        QString value;
    };
    const Row rows[] = {
        {"CR LF", u"first\r\nsecond"_s},
        {"LF", u"first\nsecond"_s},
        {"CR", u"first\rsecond"_s},
        {"line break at the end", u"first\n"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The older value has to be in the file first, otherwise the test could not tell a removed
        // line from one never written. The second key shows that only the one line is taken out.
        store().RegistrySaveSetting(u"Startup"_s, u"Caption"_s, u"older"_s);
        store().RegistrySaveSetting(u"Startup"_s, u"Other"_s, u"kept"_s);
        store().RegistrySaveSetting(u"Startup"_s, u"Caption"_s, row.value);
        EXPECT_EQ(stored(u"Startup"_s, u"Caption"_s), row.value);
        // No older value is left for a restore to bring back.
        EXPECT_EQ(readAll(backupFile()), QByteArray("[Startup]\r\nOther=kept\r\n"));
        EXPECT_EQ(store(true).RegistryGetSetting(u"Startup"_s, u"Caption"_s, u"dflt"_s), u"dflt"_s);
    }
}

// The file is matched loosely: "left" finds "Left", and blanks around the key and the value are
// dropped. A missing key and an empty one differ: the first gives the Default trimmed, the second
// gives it exactly as handed in. Whatever is returned is also what ends up in the registry.
TEST_F(SettingsStoreTest, BackupLoadCopiesIntoTheRegistry)
{
    writeAll(backupFile(), "[Startup]\r\n"
                           "Left =  2400 \r\n"
                           "Empty=\r\n");
    const ReadRow rows[] = {
        {"value trimmed", u"left"_s, u"0"_s, u"2400"_s},
        {"missing key: Default without its blanks", u"Top"_s, u" 1800 "_s, u"1800"_s},
        {"missing key, empty Default", u"Width"_s, QString(), QString()},
        {"key= gives the Default as handed in", u"Empty"_s, u" d "_s, u" d "_s},
    };
    for (const ReadRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(store(true).RegistryGetSetting(u"Startup"_s, row.key, row.defaultValue),
                  row.result);
        EXPECT_EQ(stored(u"Startup"_s, row.key), row.result);
    }
    EXPECT_EQ(store(true).RegistryGetSettingLong(u"Startup"_s, u"Left"_s, 0), 2400);

    // Deletes leave the backup file, so a backup load brings the values back.
    store().RegistryDeleteKey(u"Startup"_s, u"Left"_s);
    // Checked before the backup load below, which would put the key back.
    EXPECT_EQ(stored(u"Startup"_s, u"Left"_s), u"<none>"_s);
    store().RegistryDeleteSection(u"Startup"_s);
    EXPECT_FALSE(store().RegistryTestSection(u"Startup"_s));
    EXPECT_EQ(store(true).RegistryGetSetting(u"Startup"_s, u"Left"_s), u"2400"_s);
    EXPECT_EQ(stored(u"Startup"_s, u"Left"_s), u"2400"_s);
    // Neither the loads nor the deletes rewrite the file; even its odd spacing is unchanged.
    EXPECT_EQ(readAll(backupFile()), QByteArray("[Startup]\r\nLeft =  2400 \r\nEmpty=\r\n"));
}

// True, Yes, 1 and -1 read as true and False, No and 0 as false, in upper or lower case. Other
// texts give the default, which is why " yes" and "y" appear once with each default: the result
// follows it. The leading blank matters because the text is not trimmed first.
TEST_F(SettingsStoreTest, BooleanTexts)
{
    struct Row {
        const char* text;
        bool defaultValue;
        bool result;
    };
    const Row rows[] = {
        {"True", false, true},  {"YES", false, true},   {"Yes", false, true}, {"-1", false, true},
        {"1", false, true},     {"TRUE", false, true},  {"No", true, false},  {"0", true, false},
        {"false", true, false}, {" yes", false, false}, {" yes", true, true}, {"y", false, false},
        {"y", true, true},      {"2", true, true},      {"", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        store().RegistrySaveSetting(u"B"_s, u"K"_s, QString::fromLatin1(row.text));
        EXPECT_EQ(store().RegistryGetSettingBoolean(u"B"_s, u"K"_s, row.defaultValue), row.result);
    }
    EXPECT_TRUE(store().RegistryGetSettingBoolean(u"B"_s, u"Missing"_s, true));
    EXPECT_FALSE(store().RegistryGetSettingBoolean(u"B"_s, u"Missing"_s, false));
}

// Numbers are stored without a leading zero or blank, so 0.75 becomes ".75" and -0.5 becomes
// "-.5". Exponents carry a sign and at least two digits, as in "1.5E-07". Booleans are stored as
// the words True and False.
TEST_F(SettingsStoreTest, TypedSavesAndTheirTexts)
{
    store().RegistrySaveSettingBoolean(u"T"_s, u"Bool"_s, true);
    store().RegistrySaveSettingBoolean(u"T"_s, u"Off"_s, false);
    store().RegistrySaveSettingLong(u"T"_s, u"Long"_s, -5);
    store().RegistrySaveSettingLong(u"T"_s, u"Wide"_s, 120);
    EXPECT_EQ(stored(u"T"_s, u"Bool"_s), u"True"_s);
    EXPECT_EQ(stored(u"T"_s, u"Off"_s), u"False"_s);
    EXPECT_EQ(stored(u"T"_s, u"Long"_s), u"-5"_s);
    EXPECT_EQ(stored(u"T"_s, u"Wide"_s), u"120"_s);
    EXPECT_TRUE(store().RegistryGetSettingBoolean(u"T"_s, u"Bool"_s));
    EXPECT_EQ(store().RegistryGetSettingLong(u"T"_s, u"Long"_s), -5);
    EXPECT_TRUE(readAll(backupFile()).contains("Long=-5\r\n"));

    struct Row {
        double value;
        const char* text;
    };
    const Row doubles[] = {
        {0.75, ".75"},
        {-0.5, "-.5"},
        {120.0, "120"},
        {1e20, "1E+20"},
        {1.5e-7, "1.5E-07"},
        {0.1, ".1"},
        {-1234.5678, "-1234.5678"},
    };
    for (const Row& row : doubles) {
        SCOPED_TRACE(row.text);
        store().RegistrySaveSettingDouble(u"T"_s, u"Double"_s, row.value);
        EXPECT_EQ(stored(u"T"_s, u"Double"_s), QString::fromLatin1(row.text));
        // Compared for exact equality on purpose: the stored text must give back the same double,
        // through the registry and through the backup file.
        EXPECT_EQ(store().RegistryGetSettingDouble(u"T"_s, u"Double"_s), row.value);
        EXPECT_EQ(store(true).RegistryGetSettingDouble(u"T"_s, u"Double"_s), row.value);
    }
}

// The number at the start of the text counts and the rest is ignored, so "  42abc" reads as 42 and
// "abc" as 0, not as the default. Halves round to the even neighbour: 12.5 gives 12 and 13.5 gives
// 14. The default is used when the number is out of range, so 2147483648, one above the largest
// qint32, gives 77 as a Long but is still read as a Double.
TEST_F(SettingsStoreTest, NumberReaders)
{
    struct Row {
        const char* text;
        qint32 longResult;
        double doubleResult;
    };
    // Default 77 / 7.5 where the number does not fit.
    const Row rows[] = {
        {"12.5", 12, 12.5},
        {"13.5", 14, 13.5},
        {"-2.5", -2, -2.5},
        {"  42abc", 42, 42},
        {"abc", 0, 0},
        {"", 0, 0},
        {".75", 1, 0.75},
        {"2147483647", 2147483647, 2147483647.0},
        {"2147483648", 77, 2147483648.0},
        {"-2147483649", 77, -2147483649.0},
        {"1E+400", 77, 7.5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        store().RegistrySaveSetting(u"N"_s, u"K"_s, QString::fromLatin1(row.text));
        EXPECT_EQ(store().RegistryGetSettingLong(u"N"_s, u"K"_s, 77), row.longResult);
        EXPECT_EQ(store().RegistryGetSettingDouble(u"N"_s, u"K"_s, 7.5), row.doubleResult);
    }
    // A missing key reads its Default through the Default's own text.
    EXPECT_EQ(store().RegistryGetSettingLong(u"N"_s, u"Missing"_s, -9), -9);
    EXPECT_EQ(store().RegistryGetSettingDouble(u"N"_s, u"Missing"_s, 0.1), 0.1);
    // With backup load the Default of a missing key is also written to the registry. This read
    // therefore comes after the two above, which need the key to be missing.
    EXPECT_EQ(store(true).RegistryGetSettingLong(u"N"_s, u"Missing"_s, -9), -9);
    EXPECT_EQ(stored(u"N"_s, u"Missing"_s), u"-9"_s);
}

// Names are placed from index 1 in alphabetical order, whatever order they were saved in; index 0
// stays empty. The rows fit a count that stops one past maxSections: of three sections, asking for
// 2 gives 3 and asking for 0 gives 1. A caller can tell from a count above its maximum that more
// sections exist. A list that is too short is not enlarged.
TEST_F(SettingsStoreTest, SectionListAndTest)
{
    for (const QString& section : {u"Startup"_s, u"Colours"_s, u"Recent"_s}) {
        store().RegistrySaveSetting(section, u"K"_s, u"v"_s);
    }
    struct Row {
        const char* name;
        qint32 maxSections;
        qsizetype listSize;
        qint32 count;
        QStringList expected;
    };
    const Row rows[] = {
        {"fewer asked for", 2, 3, 3, {QString(), u"Colours"_s, u"Recent"_s}},
        {"more asked for",
         5,
         6,
         3,
         {QString(), u"Colours"_s, u"Recent"_s, u"Startup"_s, QString(), QString()}},
        {"exactly as many", 3, 4, 3, {QString(), u"Colours"_s, u"Recent"_s, u"Startup"_s}},
        {"a list too short is filled as far as it reaches", 5, 2, 3, {QString(), u"Colours"_s}},
        {"none asked for", 0, 1, 1, {QString()}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QStringList sections(row.listSize);
        EXPECT_EQ(store().RegistryGetSections(sections, row.maxSections), row.count);
        EXPECT_EQ(sections, row.expected);
    }

    // The whole name has to match, ignoring case: "startup" is found, "Start" is not.
    EXPECT_TRUE(store().RegistryTestSection(u"startup"_s));
    EXPECT_TRUE(store().RegistryTestSection(u"RECENT"_s));
    EXPECT_FALSE(store().RegistryTestSection(u"Start"_s));
    EXPECT_FALSE(store().RegistryTestSection(QString()));
    // An application that has never saved anything reports no sections and is no error.
    const SettingsStore other = SettingsStore::forRegister(u"No Such App"_s, QString(), false);
    QStringList sections(3);
    EXPECT_EQ(other.RegistryGetSections(sections, 2), 0);
    EXPECT_FALSE(other.RegistryTestSection(u"Startup"_s));
}

// A store made by forWebHelp shares the registry entries of the application, so store() reads back
// what it saved. It takes no backup file: it neither sees the value there nor mirrors its own
// save.
TEST_F(SettingsStoreTest, WebHelpCopyUsesTheRegistryAlone)
{
    writeAll(backupFile(), "[S]\r\nK=from file\r\n");
    const SettingsStore webHelp = SettingsStore::forWebHelp(kApp);
    EXPECT_EQ(webHelp.RegistryGetSetting(u"S"_s, u"K"_s, u"dflt"_s), u"dflt"_s);
    webHelp.RegistrySaveSettingLong(u"S"_s, u"L"_s, 3);
    EXPECT_EQ(store().RegistryGetSettingLong(u"S"_s, u"L"_s), 3);
    EXPECT_EQ(readAll(backupFile()), QByteArray("[S]\r\nK=from file\r\n"));
}

// The file functions follow the same reading rules as a backup load, with no registry involved. On
// writing, a new key goes to the end of its section, an empty value removes the key, and a value
// with a line break is not written.
TEST_F(SettingsStoreTest, ProfileStringMembers)
{
    writeAll(backupFile(), "[S]\r\nPadded=  x  \r\nEmpty=\r\n");
    const ReadRow rows[] = {
        {"value trimmed", u"Padded"_s, u"d"_s, u"x"_s},
        {"missing key: Default trimmed", u"Missing"_s, u"  d  "_s, u"d"_s},
        {"key=: Default unchanged", u"Empty"_s, u"  d  "_s, u"  d  "_s},
        {"missing key, empty Default", u"Missing"_s, QString(), QString()},
    };
    for (const ReadRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FileReadProfileString(backupFile(), u"S"_s, row.key, row.defaultValue),
                  row.result);
    }
    FileWriteProfileString(backupFile(), u"S"_s, u"New"_s, u"n"_s);
    FileWriteProfileString(backupFile(), u"S"_s, u"Padded"_s, QString());
    FileWriteProfileString(backupFile(), u"S"_s, u"Bad"_s, u"line\r\nbreak"_s);
    EXPECT_EQ(readAll(backupFile()), QByteArray("[S]\r\nEmpty=\r\nNew=n\r\n"));
}

// A sizable form gets 0.75 of the screen: 19200 x 0.75 = 14400 wide and 14400 x 0.75 = 10800 high.
// It is then centred, with Left = (19200 - 14400) / 2 = 2400 and Top = (14400 - 10800) / 2 = 1800.
// A fixed border skips the sizing and is centred with its own size, so Left = (19200 - 6000) / 2 =
// 6600.
TEST_F(FormPositionTest, FirstRunSizesAndCentresOnTheWholeScreen)
{
    struct Row {
        const char* name;
        qint16 borderStyle;
        qint32 width, height, left, top;
    };
    const Row rows[] = {
        {"sizable", platform::Form::BorderSizable, 14400, 10800, 2400, 1800},
        {"fixed border keeps its size", platform::Form::BorderFixedDialog, 6000, 4500, 6600, 4950},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A section of its own for each row, so that the second row is a first run too and does
        // not find the mark left by the first.
        const QString section = QString::fromLatin1(row.name);
        platform::Form form;
        form.setBorderStyle(row.borderStyle);
        place(form, 0, 0, 6000, 4500);
        FormRectangle remembered;
        store().RegistryGetPosition(form, section, 0.75f, remembered);
        EXPECT_EQ(form.Width(), row.width);
        EXPECT_EQ(form.Height(), row.height);
        EXPECT_EQ(form.Left(), row.left);
        EXPECT_EQ(form.Top(), row.top);
        // This mark tells the next run that the form has been placed before, so it is not sized
        // again.
        EXPECT_EQ(stored(section, u"FormInitialise"_s), u"T"_s);
        EXPECT_EQ(FileReadProfileString(backupFile(), section, u"FormInitialise"_s), u"T"_s);
        EXPECT_EQ(remembered.Left, row.left);
        EXPECT_EQ(remembered.Top, row.top);
        EXPECT_TRUE(remembered.positionRemembered);
    }
}

// FormInitialise decides whether the form is sized. No Left or Top is saved in the sections of the
// table, so the forms there end up centred; only "F" in upper case sizes the form to 0.75 of the
// screen first, just as on a first run.
TEST_F(FormPositionTest, LaterRunsUseTheSavedPosition)
{
    struct Row {
        const char* initialised;
        qint32 width, height, left, top;
    };
    // Anything but exactly "F" counts as positioned: no sizing, only centring.
    const Row rows[] = {
        {"T", 6000, 4500, 6600, 4950},
        {"f", 6000, 4500, 6600, 4950},
        {"F", 14400, 10800, 2400, 1800},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.initialised);
        const QString section = u"Run "_s + QString::fromLatin1(row.initialised);
        store().RegistrySaveSetting(section, u"FormInitialise"_s,
                                    QString::fromLatin1(row.initialised));
        platform::Form form;
        place(form, 0, 0, 6000, 4500);
        FormRectangle remembered;
        store().RegistryGetPosition(form, section, 0.75f, remembered);
        EXPECT_EQ(QSize(form.Width(), form.Height()), QSize(row.width, row.height));
        EXPECT_EQ(QPoint(form.Left(), form.Top()), QPoint(row.left, row.top));
    }

    // Saved keys win over the centred place; off-screen values are kept.
    store().RegistrySaveSetting(u"Saved"_s, u"FormInitialise"_s, u"T"_s);
    store().RegistrySaveSettingLong(u"Saved"_s, u"Left"_s, -1500);
    store().RegistrySaveSettingLong(u"Saved"_s, u"Top"_s, 300);
    store().RegistrySaveSettingLong(u"Saved"_s, u"Width"_s, 9000);
    store().RegistrySaveSettingLong(u"Saved"_s, u"Height"_s, 7500);
    platform::Form form;
    place(form, 0, 0, 6000, 4500);
    FormRectangle remembered;
    store().RegistryGetPosition(form, u"Saved"_s, 0.75f, remembered);
    EXPECT_EQ(QRect(form.Left(), form.Top(), form.Width(), form.Height()),
              QRect(-1500, 300, 9000, 7500));
    // The remembered rectangle has to match what was applied, because it is what a later save
    // writes if the form is then maximised.
    EXPECT_EQ(QRect(remembered.Left, remembered.Top, remembered.Width, remembered.Height),
              QRect(-1500, 300, 9000, 7500));
}

// The file shows the order of writing: Top, Left, Height, Width. A fixed border saves only the
// first two, since the size of such a form is not restored from settings.
TEST_F(FormPositionTest, SavesTheNormalRectangleInKeyOrder)
{
    struct Row {
        const char* name;
        qint16 borderStyle;
        QByteArray backup;
    };
    const Row rows[] = {
        {"Sizable", platform::Form::BorderSizable,
         "[Sizable]\r\nTop=1500\r\nLeft=3000\r\nHeight=6000\r\nWidth=7500\r\n"},
        {"Fixed", platform::Form::BorderFixedSingle, "[Fixed]\r\nTop=1500\r\nLeft=3000\r\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Starts each row with no file, so that the whole content can be compared.
        QFile::remove(backupFile());
        platform::Form form;
        form.setBorderStyle(row.borderStyle);
        place(form, 3000, 1500, 7500, 6000);
        // An unfilled rectangle is enough here: a form in its normal state is saved from its own
        // place and size.
        store().RegistrySavePosition(form, QString::fromLatin1(row.name), FormRectangle{});
        EXPECT_EQ(readAll(backupFile()), row.backup);
        EXPECT_EQ(store().RegistryGetSettingLong(QString::fromLatin1(row.name), u"Left"_s), 3000);
    }
}

// While a form is maximised, its own rectangle is the full screen and would be wrong to restore.
// The save therefore takes the rectangle that RegistryGetPosition left in remembered, here the
// first run's 2400, 1800, 14400 and 10800.
TEST_F(FormPositionTest, MaximisedFormSavesTheRememberedRectangle)
{
    platform::Form form;
    place(form, 0, 0, 6000, 4500);
    FormRectangle remembered;
    store().RegistryGetPosition(form, u"Startup"_s, 0.75f, remembered);
    // Makes the form's own values differ from the remembered ones, so the checks below show which
    // were saved.
    place(form, 0, 0, 19200, 14400);
    form.setWindowState(platform::Form::StateMaximized);
    // If the state did not take hold, the save would use the form's own rectangle and the checks
    // below would test the wrong path.
    ASSERT_EQ(form.WindowState(), platform::Form::StateMaximized);
    store().RegistrySavePosition(form, u"Startup"_s, remembered);
    EXPECT_EQ(stored(u"Startup"_s, u"Left"_s), u"2400"_s);
    EXPECT_EQ(stored(u"Startup"_s, u"Top"_s), u"1800"_s);
    EXPECT_EQ(stored(u"Startup"_s, u"Width"_s), u"14400"_s);
    EXPECT_EQ(stored(u"Startup"_s, u"Height"_s), u"10800"_s);

    // Never positioned: nothing is saved, rather than a form of no size.
    platform::Form other;
    place(other, 0, 0, 19200, 14400);
    other.setWindowState(platform::Form::StateMinimized);
    store().RegistrySavePosition(other, u"Never"_s, FormRectangle{});
    EXPECT_FALSE(store().RegistryTestSection(u"Never"_s));
    EXPECT_FALSE(readAll(backupFile()).contains("[Never]"));

    // A rectangle remembered from a fixed-border form has no size to give.
    platform::Form fixed;
    fixed.setBorderStyle(platform::Form::BorderFixedDialog);
    place(fixed, 0, 0, 6000, 4500);
    FormRectangle fixedRemembered;
    store().RegistryGetPosition(fixed, u"Fixed"_s, 0.75f, fixedRemembered);
    // The form being saved is made sizable so that its border does not rule out saving a size. The
    // missing Width then comes from the remembered rectangle alone. The form is still minimised,
    // which is why that rectangle is used; its Left is (19200 - 6000) / 2 = 6600.
    other.setBorderStyle(platform::Form::BorderSizable);
    store().RegistrySavePosition(other, u"Fixed"_s, fixedRemembered);
    EXPECT_EQ(stored(u"Fixed"_s, u"Left"_s), u"6600"_s);
    EXPECT_EQ(stored(u"Fixed"_s, u"Width"_s), u"<none>"_s);
}

/*
 * Tests how the web-help control saves, reads and deletes settings, and how its plain properties
 * keep and announce their values. The registry tests act through the control and look at the
 * result through platform::ProgramSettings, so a save is checked by another path than the one that
 * made it. setRegistryApp acts as the switch: without a name, saves are dropped and reads return
 * the default of the call. The last test records propertyChanged and compares the full ordered
 * list of names before it reads the values back.
 */
#include "webhelp/core/Quarn2011WebHelp.h"

#include "common/SettingsStore.h"
#include "platform/registry/Registry.h"
#include "tests/support/ConfigHome.h"
#include "tests/support/TestSupport.h"
#include "tests/webhelp/core/Quarn2011WebHelpTestSupport.h"
#include "tests/webhelp/core/WebHelpControlFixture.h"

#include <QDirIterator>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Access = Quarn2011WebHelpTestAccess;

// Shared by the control, the register store and stored(), so that they address the same settings.
const QString kApp = u"Web Help Settings Test"_s;

// GoogleTest builds a new fixture object for each test, so home and dir are made anew as well.
class Quarn2011WebHelpSettingsTest : public quarntest::WebHelpControlFixture {
protected:
    static QString stored(const QString& section, const QString& key)
    {
        return platform::ProgramSettings::getSetting(kApp, section, key, u"<none>"_s);
    }

    quarntest::ScopedConfigHome home;
    quarntest::TempDir dir;
};

// The web-help copies read, save and delete in the registry alone: a backup
// file that the register control keeps for the same application is neither
// read nor written.
TEST_F(Quarn2011WebHelpSettingsTest, RegistryMembersNeverTouchABackupFile)
{
    // The backup differs from the registry in two ways: Font is Courier here but Arial there, and
    // Size stands here alone. Either value turning up below would show that the file was read.
    const QString backup = dir.file(u"backup.ini"_s);
    common::SettingsStore::forRegister(kApp, backup, false)
        .RegistrySaveSetting(u"Editor"_s, u"Font"_s, u"Arial"_s);
    // Replaces whatever the register store left in the file, so that its bytes are known for the
    // comparison at the end.
    quarntest::writeAll(backup, "[Editor]\r\nFont=Courier\r\nSize=12\r\n");

    control->setRegistryApp(kApp);
    EXPECT_EQ(control->RegistryGetSetting(u"Editor"_s, u"Font"_s), u"Arial"_s);
    // The backup has Size=12 and the registry has none, so the default 9 must come back.
    EXPECT_EQ(control->RegistryGetSettingLong(u"Editor"_s, u"Size"_s, 9), 9);
    control->RegistrySaveSetting(u"Editor"_s, u"Font"_s, u"Verdana"_s);
    control->RegistrySaveSettingLong(u"Editor"_s, u"Size"_s, -5);
    control->RegistrySaveSettingBoolean(u"Editor"_s, u"Wrap"_s, true);
    control->RegistrySaveSettingDouble(u"Editor"_s, u"Zoom"_s, 0.75);
    EXPECT_EQ(stored(u"Editor"_s, u"Font"_s), u"Verdana"_s);
    // The typed members store text: -5 as "-5", true as "True" and 0.75 as ".75", with no leading
    // zero. The typed reads that follow must turn the same texts back into values.
    EXPECT_EQ(stored(u"Editor"_s, u"Size"_s), u"-5"_s);
    EXPECT_EQ(stored(u"Editor"_s, u"Wrap"_s), u"True"_s);
    EXPECT_EQ(stored(u"Editor"_s, u"Zoom"_s), u".75"_s);
    EXPECT_EQ(control->RegistryGetSettingLong(u"Editor"_s, u"Size"_s), -5);
    EXPECT_TRUE(control->RegistryGetSettingBoolean(u"Editor"_s, u"Wrap"_s));
    EXPECT_EQ(control->RegistryGetSettingDouble(u"Editor"_s, u"Zoom"_s), 0.75);
    control->RegistryDeleteKey(u"Editor"_s, u"Font"_s);
    EXPECT_EQ(stored(u"Editor"_s, u"Font"_s), u"<none>"_s);
    // Size has not been deleted by itself, so its absence afterwards shows that the section takes
    // its keys along.
    control->RegistryDeleteSection(u"Editor"_s);
    EXPECT_EQ(stored(u"Editor"_s, u"Size"_s), u"<none>"_s);

    EXPECT_EQ(quarntest::readAll(backup), QByteArray("[Editor]\r\nFont=Courier\r\nSize=12\r\n"));
    QStringList written;
    for (QDirIterator it(home.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        written << it.nextFileInfo().fileName();
    }
    // These two names are expected; any other file below home would stay in the list and fail the
    // test. removeAll accepts an absent name, so the lock file may or may not be there.
    written.removeAll(u"registry.txt"_s);
    written.removeAll(u"registry.txt.lock"_s);
    EXPECT_EQ(written, QStringList());
}

TEST_F(Quarn2011WebHelpSettingsTest, WithoutRegistryAppTheStoreIsOff)
{
    control->RegistrySaveSetting(u"Editor"_s, u"Font"_s, u"Verdana"_s);
    EXPECT_EQ(control->RegistryGetSetting(u"Editor"_s, u"Font"_s, u"Arial"_s), u"Arial"_s);
    EXPECT_EQ(control->RegistryGetSettingLong(u"Editor"_s, u"Size"_s, 7), 7);
    // Stronger than reading a default back: the dropped save must not even create the registry
    // file.
    EXPECT_FALSE(QFile::exists(platform::registryFilePath()));
}

TEST_F(Quarn2011WebHelpSettingsTest, RegistrySaveSettingIfSetSkipsBlankValues)
{
    control->setRegistryApp(kApp);
    // The rows work on one key in this order, so an expected text can come from an earlier row:
    // the second and third expect the " Arial " that the first stored, blanks included.
    static const struct {
        const char* name;
        const char* value;
        const char* stored;
    } cases[] = {
        {"a value, stored as given", " Arial ", " Arial "},
        {"blanks leave it", "   ", " Arial "},
        {"empty leaves it", "", " Arial "},
        {"a new value", "Verdana", "Verdana"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Access::registrySaveSettingIfSet(*control, u"Editor"_s, u"Font"_s,
                                         QString::fromLatin1(c.value));
        EXPECT_EQ(stored(u"Editor"_s, u"Font"_s), QString::fromLatin1(c.stored));
    }
    // "12" is not blank, so only the emptied name can keep it from being stored.
    control->setRegistryApp(QString());
    Access::registrySaveSettingIfSet(*control, u"Editor"_s, u"Size"_s, u"12"_s);
    EXPECT_EQ(stored(u"Editor"_s, u"Size"_s), u"<none>"_s);
}

// The plain stored properties keep what they are given and tell the host;
// Enabled is the control's own enabled state.
TEST_F(Quarn2011WebHelpSettingsTest, StoredPropertiesKeepTheirValueAndAnnounceIt)
{
    QStringList announced;
    QObject::connect(control.get(), &Quarn2011WebHelp::propertyChanged, control.get(),
                     [&announced](const QString& name) { announced << name; });
    control->setControlToolTip(u" tip "_s);
    control->setDecimalDelimiter(u","_s);
    control->setDirectoryHelp(u"/srv/help/"_s);
    control->setDirectoryHelpRemote(u"http://example.com/help"_s);
    control->setDirectoryRun(u"/opt/quarn"_s);
    control->setProgramName(u"Demo"_s);
    control->setRegistryApp(kApp);
    control->setTestHyperlink(true);
    control->setTestImage(true);
    QPixmap icon(32, 32);
    icon.fill(Qt::red);
    control->setIcon(icon);
    control->setEnabled(false);
    // Compares order and number too: a missing, repeated or additional announcement fails.
    EXPECT_EQ(announced, (QStringList{u"ControlToolTip"_s, u"DecimalDelimiter"_s,
                                      u"DirectoryHelp"_s, u"DirectoryHelpRemote"_s,
                                      u"DirectoryRun"_s, u"ProgramName"_s, u"RegistryApp"_s,
                                      u"TestHyperlink"_s, u"TestImage"_s, u"Icon"_s,
                                      u"Enabled"_s}));
    EXPECT_EQ(control->ControlToolTip(), u" tip "_s);
    EXPECT_EQ(control->DecimalDelimiter(), u","_s);
    EXPECT_EQ(control->DirectoryHelp(), u"/srv/help/"_s);
    EXPECT_EQ(control->DirectoryHelpRemote(), u"http://example.com/help"_s);
    EXPECT_EQ(control->DirectoryRun(), u"/opt/quarn"_s);
    EXPECT_EQ(control->ProgramName(), u"Demo"_s);
    EXPECT_EQ(control->RegistryApp(), kApp);
    EXPECT_TRUE(control->TestHyperlink());
    EXPECT_TRUE(control->TestImage());
    // QImage compares by content, which QPixmap offers no operator for.
    EXPECT_EQ(control->Icon().toImage(), icon.toImage());
    EXPECT_FALSE(control->Enabled());
    EXPECT_FALSE(control->isEnabled());
    control->setEnabled(true);
    EXPECT_TRUE(control->isEnabled());
}

} // namespace

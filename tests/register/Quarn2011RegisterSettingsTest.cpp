/*
 * Runs the register control's settings and form-position members against a configuration folder
 * and a backup file that belong to the test. The fixture fixes the screen and the twips per pixel,
 * so the positions come out as exact numbers. Values are saved through the control, read back from
 * its registry or its backup file, and form rectangles pass from one call to the next through the
 * control's own memory.
 */
#include "register/Quarn2011Register.h"

#include "platform/forms/Form.h"
#include "platform/forms/Metrics.h"
#include "platform/forms/Screen.h"
#include "tests/support/ConfigHome.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The folders are declared before the control, so they exist when it is built and outlast it.
class Quarn2011RegisterSettings : public testing::Test {
protected:
    void SetUp() override
    {
        // These two settings are static: 1280 by 960 pixels at 15 twips each make a screen of
        // 19200 by 14400 twips.
        platform::Metrics::setTwipsPerPixel(15, 15);
        platform::Screen::setTestScreen(QRect(0, 0, 1280, 960));
        m_control.UserControl_InitProperties();
        m_control.setRegistryApp(u"Register Test"_s);
        m_control.setRegistryBackupFile(m_dir.file(u"backup.ini"_s));
    }
    void TearDown() override
    {
        // Static values would otherwise carry over into later tests of the same program.
        platform::Screen::setTestScreen(QRect());
        platform::Metrics::setTwipsPerPixel(0, 0);
    }

    quarntest::ScopedConfigHome m_home;
    quarntest::TempDir m_dir;
    Quarn2011Register m_control;
};

} // namespace

TEST_F(Quarn2011RegisterSettings, MembersUseTheControlsProperties)
{
    m_control.RegistrySaveSettingDouble(u"Values"_s, u"Ratio"_s, 0.75);
    m_control.RegistrySaveSettingBoolean(u"Values"_s, u"Flag"_s, true);
    // Section and key are found whatever their case, and 0.75 is stored as text without its
    // leading zero.
    EXPECT_EQ(m_control.RegistryGetSetting(u"values"_s, u"ratio"_s), u".75"_s);
    EXPECT_EQ(
        m_control.FileReadProfileString(m_control.RegistryBackupFile(), u"Values"_s, u"Flag"_s),
        u"True"_s);
    EXPECT_TRUE(m_control.RegistryTestSection(u"VALUES"_s));
    // Slot 0 stays unused; the one section name lands at index 1.
    QStringList sections(2);
    EXPECT_EQ(m_control.RegistryGetSections(sections, 1), 1);
    EXPECT_EQ(sections[1], u"Values"_s);

    // Lost registry copy: the host reads it back from the backup file.
    m_control.RegistryDeleteSection(u"Values"_s);
    EXPECT_EQ(m_control.RegistryGetSettingDouble(u"Values"_s, u"Ratio"_s, 1.0), 1.0);
    m_control.setRegistryBackupLoad(true);
    EXPECT_EQ(m_control.RegistryGetSettingDouble(u"Values"_s, u"Ratio"_s, 1.0), 0.75);
    m_control.setRegistryBackupLoad(false);
    // Loading is off again, so 0.75 can only come from the registry: the read before it put the
    // value back there.
    EXPECT_EQ(m_control.RegistryGetSettingDouble(u"Values"_s, u"Ratio"_s, 1.0), 0.75);

    // Without an application name the caller's default, 7, is returned.
    m_control.setRegistryApp(QString());
    EXPECT_EQ(m_control.RegistryGetSettingLong(u"Values"_s, u"Ratio"_s, 7), 7);
}

TEST_F(Quarn2011RegisterSettings, InstanceRemembersTheRectangleForAMaximisedSave)
{
    platform::Form form;
    form.setWidth(6000);
    form.setHeight(4500);
    // No position read yet: a maximised form saves nothing.
    form.setWindowState(platform::Form::StateMaximized);
    m_control.RegistrySavePosition(form);
    EXPECT_FALSE(m_control.RegistryTestSection(u"Startup"_s));

    form.setWindowState(platform::Form::StateNormal);
    m_control.setFormSizeRatio(0.5f);
    m_control.RegistryGetPosition(form);
    // Half of 19200 by 14400 is 9600 by 7200; centring leaves (19200 - 9600) / 2 = 4800 and (14400
    // - 7200) / 2 = 3600.
    EXPECT_EQ(QRect(form.Left(), form.Top(), form.Width(), form.Height()),
              QRect(4800, 3600, 9600, 7200));
    form.setWindowState(platform::Form::StateMaximized);
    m_control.RegistrySavePosition(form);
    EXPECT_EQ(m_control.RegistryGetSetting(u"Startup"_s, u"Left"_s), u"4800"_s);
    EXPECT_EQ(m_control.RegistryGetSetting(u"Startup"_s, u"Width"_s), u"9600"_s);

    // Another instance remembers nothing of this one's.
    Quarn2011Register other;
    other.UserControl_InitProperties();
    other.setRegistryApp(m_control.RegistryApp());
    // The form is still maximised, so an instance without a remembered rectangle writes no
    // section.
    other.RegistrySavePosition(form, u"Other"_s);
    EXPECT_FALSE(other.RegistryTestSection(u"Other"_s));
}

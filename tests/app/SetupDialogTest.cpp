/*
 * These tests drive the browser setup dialog through its widgets and compare the result with the
 * shared G::Settings. Data goes round in a circle: a test fills G::Settings, open() builds and
 * loads a dialog from it, the test changes widgets, and a click on cmdOK writes the choices back,
 * while cancelling or closing leaves the settings alone. Because loading happens inside open(),
 * settings have to be assigned before that call. The fixture puts the global state back after each
 * test.
 */
#include "app/frmQuarn2011VLSetup.h"

#include "app/Quarn2011TLGlobals.h"
#include "register/Quarn2011Register.h"
#include "tests/support/ScriptedDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

namespace quarntest {
namespace {

namespace G = Quarn2011TLGlobals;

// Owns the dialog and the register object behind the global pointer, so a test needs only open()
// and the widgets.
class SetupDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Keep a copy of the process-wide settings, since the tests overwrite them freely and
        // TearDown has to put them back.
        m_saved = G::Settings;
        m_services.UserControl_InitProperties();
        // The caption expected of the error message box is this name followed by " Error", so the
        // two strings have to change together.
        m_services.setProgramName(QStringLiteral("Quarn 2011 Varnel Browser"));
        G::QZRegister = &m_services;
        // A neutral start: default caption, no size, and every check box off. Tests then set just
        // the fields they are about.
        G::StartupSettings& s = G::Settings;
        s.CaptionType = QStringLiteral("D");
        s.CaptionName = QString();
        s.CaptionAddPage = QStringLiteral("N");
        s.BrowserWidth = 0;
        s.BrowserHeight = 0;
        s.BrowserOrient = QStringLiteral("L");
        s.BrowserNoMargins = QStringLiteral("N");
        s.SizeStartup = QStringLiteral("N");
    }
    void TearDown() override
    {
        // The dialog goes first, while the register pointer and the settings it was opened with
        // are still in place.
        dialog.reset();
        // m_services dies with the fixture, so the global pointer must not keep its address.
        G::QZRegister = nullptr;
        G::Settings = m_saved;
    }

    // Replaces any dialog from an earlier call, so a reference or widget pointer taken from that
    // one dangles afterwards. The tests reach widgets through the dialog member for this reason.
    frmQuarn2011VLSetup& open()
    {
        dialog = std::make_unique<frmQuarn2011VLSetup>();
        dialog->Load();
        dialog->show();
        return *dialog;
    }

    // The name of the size option chosen, "" when none is.
    QString chosenSize() const
    {
        for (QRadioButton* option :
             {dialog->optNoSize, dialog->opt640, dialog->opt800, dialog->opt1024, dialog->opt1280,
              dialog->opt1600, dialog->optMax, dialog->optSize}) {
            if (option->isChecked()) {
                return option->objectName();
            }
        }
        return QString();
    }

    // The two boxes and their labels must switch together. A mixed state, such as an enabled box
    // beside a disabled label, fails the test here and returns false.
    bool sizeBoxesEnabled() const
    {
        const bool all = dialog->txtWidth->isEnabled() && dialog->txtHeight->isEnabled() &&
                         dialog->lblWidth->isEnabled() && dialog->lblHeight->isEnabled();
        const bool none = !dialog->txtWidth->isEnabled() && !dialog->txtHeight->isEnabled() &&
                          !dialog->lblWidth->isEnabled() && !dialog->lblHeight->isEnabled();
        EXPECT_TRUE(all || none);
        return all;
    }

    std::unique_ptr<frmQuarn2011VLSetup> dialog;
    ScriptedDialogs dialogs;

private:
    G::StartupSettings m_saved;
    // The global register pointer refers to this member from SetUp until TearDown.
    Quarn2011Register m_services;
};

TEST_F(SetupDialogTest, TheStoredSizeChoosesItsOption)
{
    struct Case {
        qint32 width;
        qint32 height;
        const char* option;
        const char* longText;
        const char* shortText;
        bool boxesEnabled;
    };
    // A zero on either side means no size, even beside -1 or 1024. A preset needs both sides to
    // match in order, and one -1 alone, as in -1 x 5, is still an entered size. The boxes are
    // filled only for entered sizes.
    const Case cases[] = {
        {0, 0, "optNoSize", "", "", false},
        {1024, 0, "optNoSize", "", "", false},
        {0, -1, "optNoSize", "", "", false},
        {640, 480, "opt640", "", "", false},
        {800, 600, "opt800", "", "", false},
        {1024, 768, "opt1024", "", "", false},
        {1280, 1024, "opt1280", "", "", false},
        {1600, 1200, "opt1600", "", "", false},
        {900, 700, "optSize", "900", "700", true},
        // A preset turned round is an entered size.
        {768, 1024, "optSize", "768", "1024", true},
        {-1, 5, "optSize", "-1", "5", true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << row.width << " x " << row.height);
        G::Settings.BrowserWidth = row.width;
        G::Settings.BrowserHeight = row.height;
        open();
        EXPECT_EQ(chosenSize(), QString::fromLatin1(row.option));
        EXPECT_EQ(dialog->txtWidth->text(), QString::fromLatin1(row.longText));
        EXPECT_EQ(dialog->txtHeight->text(), QString::fromLatin1(row.shortText));
        EXPECT_EQ(sizeBoxesEnabled(), row.boxesEnabled);
    }

    // The whole screen leaves the boxes as the load found them.
    G::Settings.BrowserWidth = -1;
    G::Settings.BrowserHeight = -1;
    open();
    EXPECT_EQ(chosenSize(), QStringLiteral("optMax"));
    EXPECT_EQ(dialog->txtWidth->text(), QString());
    dialog->optSize->setChecked(true);
    EXPECT_TRUE(sizeBoxesEnabled());
    // The whole screen does not touch the boxes, so they stay enabled from optSize; the preset
    // chosen next disables them.
    dialog->optMax->setChecked(true);
    EXPECT_TRUE(sizeBoxesEnabled());
    dialog->opt800->setChecked(true);
    EXPECT_FALSE(sizeBoxesEnabled());

    // With QUARN_SCREENSHOT_DIR set, the dialog with an entered size is saved there.
    const QString dir = qEnvironmentVariable("QUARN_SCREENSHOT_DIR");
    // With the variable unset or empty, nothing is written. The settings changed inside the block
    // are undone by TearDown.
    if (!dir.isEmpty()) {
        G::Settings.BrowserWidth = 900;
        G::Settings.BrowserHeight = 700;
        G::Settings.CaptionType = QStringLiteral("U");
        G::Settings.CaptionName = QStringLiteral("My talk");
        open().grab().save(dir + QStringLiteral("/browser-setup.png"));
    }
}

TEST_F(SetupDialogTest, TheCaptionOptionsAndSwitchesFollowTheSettings)
{
    struct Case {
        const char* type;
        const char* option;
        bool nameEnabled;
    };
    // The codes are case-sensitive: "u" falls back to the default option just as an empty code
    // does.
    const Case cases[] = {
        {"D", "optDefault", false}, {"N", "optNone", false},    {"U", "optName", true},
        {"", "optDefault", false},  {"u", "optDefault", false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.type);
        G::Settings.CaptionType = QString::fromLatin1(row.type);
        G::Settings.CaptionName = QStringLiteral("Talk");
        open();
        for (QRadioButton* option : {dialog->optDefault, dialog->optNone, dialog->optName}) {
            EXPECT_EQ(option->isChecked(), option->objectName() == QLatin1String(row.option));
        }
        // The stored name is shown for every type, even while the box is disabled.
        EXPECT_EQ(dialog->txtName->text(), QStringLiteral("Talk"));
        EXPECT_EQ(dialog->txtName->isEnabled(), row.nameEnabled);
        EXPECT_EQ(dialog->lblName->isEnabled(), row.nameEnabled);
    }

    struct Flags {
        const char* addPage;
        const char* orient;
        const char* noMargins;
        const char* startup;
        bool checked;
    };
    // Only the exact capital codes tick a box. The last row shows that "y", "p", "yes" and an
    // empty string all leave it clear.
    const Flags flags[] = {
        {"Y", "P", "Y", "Y", true}, {"N", "L", "N", "N", false}, {"y", "p", "yes", "", false}};
    for (const Flags& row : flags) {
        SCOPED_TRACE(row.addPage);
        G::Settings.CaptionAddPage = QString::fromLatin1(row.addPage);
        G::Settings.BrowserOrient = QString::fromLatin1(row.orient);
        G::Settings.BrowserNoMargins = QString::fromLatin1(row.noMargins);
        G::Settings.SizeStartup = QString::fromLatin1(row.startup);
        open();
        for (QCheckBox* box :
             {dialog->chkAddPage, dialog->chkOrient, dialog->chkMargin, dialog->chkStartUp}) {
            EXPECT_EQ(box->isChecked(), row.checked) << box->objectName().toStdString();
        }
    }
}

TEST_F(SetupDialogTest, AnEnteredSizeNeedsBothBoxesShortFirst)
{
    struct Case {
        const char* longText;
        const char* shortText;
        const char* message;
        bool shortBox;
    };
    // With both boxes empty the short side is reported, which fixes the order of the checks. Two
    // blanks count as empty.
    const Case cases[] = {
        {"", "", "Short Dimension has not been defined.", true},
        {"600", "  ", "Short Dimension has not been defined.", true},
        {"", "900", "Long Dimension has not been defined.", false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.message);
        // Forget the previous row's message, so that the count of one below belongs to this row.
        dialogs.messageBoxes.clear();
        open();
        QApplication::setActiveWindow(dialog.get());
        dialog->optSize->setChecked(true);
        // Ticked so that a partial store would show: SizeStartup would turn to "Y" although the
        // size was refused.
        dialog->chkStartUp->setChecked(true);
        dialog->txtWidth->setText(QString::fromLatin1(row.longText));
        dialog->txtHeight->setText(QString::fromLatin1(row.shortText));
        dialog->cmdOK->click();
        // An assertion that stops the test, because the lines below read element 0.
        ASSERT_EQ(dialogs.messageBoxes.size(), 1);
        EXPECT_EQ(dialogs.messageBoxes.at(0).text, QString::fromLatin1(row.message));
        EXPECT_EQ(dialogs.messageBoxes.at(0).caption,
                  QStringLiteral("Quarn 2011 Varnel Browser Error"));
        // The focus lands on the box that the message complains about.
        EXPECT_EQ(dialog->focusWidget(), row.shortBox ? dialog->txtHeight : dialog->txtWidth);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_FALSE(dialog->ReturnValue);
        EXPECT_EQ(G::Settings.SizeStartup, QStringLiteral("N"));
        EXPECT_EQ(G::Settings.BrowserWidth, 0);
    }
}

TEST_F(SetupDialogTest, OKStoresTheChoices)
{
    struct Case {
        const char* name;
        std::function<void(frmQuarn2011VLSetup&)> choose;
        qint32 width;
        qint32 height;
    };
    const Case cases[] = {
        {"a preset", [](frmQuarn2011VLSetup& d) { d.opt1280->setChecked(true); }, 1280, 1024},
        {"the whole screen", [](frmQuarn2011VLSetup& d) { d.optMax->setChecked(true); }, -1, -1},
        {"no size", [](frmQuarn2011VLSetup& d) { d.optNoSize->setChecked(true); }, 0, 0},
        {"an entered size keeps its sides as entered",
         [](frmQuarn2011VLSetup& d) {
             d.optSize->setChecked(true);
             // The sides are not sorted: 600 stays the width although it is the smaller one.
             d.txtWidth->setText(QStringLiteral("600"));
             d.txtHeight->setText(QStringLiteral("900"));
         },
         600, 900},
        {"an entered 0 passes",
         [](frmQuarn2011VLSetup& d) {
             d.optSize->setChecked(true);
             // The check is for missing text, not for a zero value, so "0" gets through without a
             // message.
             d.txtWidth->setText(QStringLiteral("0"));
             d.txtHeight->setText(QStringLiteral("700"));
         },
         0, 700},
        {"a side too large is 0",
         [](frmQuarn2011VLSetup& d) {
             d.optSize->setChecked(true);
             // 99999999999 is above 2147483647, the largest qint32, and is stored as 0; 700.5 is
             // stored as 700.
             d.txtWidth->setText(QStringLiteral("99999999999"));
             d.txtHeight->setText(QStringLiteral("700.5"));
         },
         0, 700},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // 800 x 600 differs from every expected result on both sides, so an OK that stored nothing
        // would fail each row, including the one expecting 0 x 0.
        G::Settings.BrowserWidth = 800;
        G::Settings.BrowserHeight = 600;
        open();
        row.choose(*dialog);
        dialog->cmdOK->click();
        EXPECT_TRUE(dialog->ReturnValue);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(G::Settings.BrowserWidth, row.width);
        EXPECT_EQ(G::Settings.BrowserHeight, row.height);
    }

    open();
    dialog->optName->setChecked(true);
    // The outer blanks must survive, as the name is stored untrimmed.
    dialog->txtName->setText(QStringLiteral(" My talk "));
    dialog->chkAddPage->setChecked(true);
    dialog->chkOrient->setChecked(true);
    dialog->chkMargin->setChecked(true);
    dialog->chkStartUp->setChecked(true);
    dialog->cmdOK->click();
    // A reference, so the checks after the later OK clicks read the newly stored values.
    const G::StartupSettings& s = G::Settings;
    EXPECT_EQ(s.CaptionType, QStringLiteral("U"));
    EXPECT_EQ(s.CaptionName, QStringLiteral(" My talk "));
    EXPECT_EQ(s.CaptionAddPage, QStringLiteral("Y"));
    EXPECT_EQ(s.BrowserOrient, QStringLiteral("P"));
    EXPECT_EQ(s.BrowserNoMargins, QStringLiteral("Y"));
    EXPECT_EQ(s.SizeStartup, QStringLiteral("Y"));

    // The name is kept also when no name is used.
    open();
    dialog->optNone->setChecked(true);
    dialog->txtName->setText(QStringLiteral("Other"));
    // The last OK stored "P", so this shows that clearing the box writes "L" back.
    dialog->chkOrient->setChecked(false);
    dialog->cmdOK->click();
    EXPECT_EQ(s.CaptionType, QStringLiteral("N"));
    EXPECT_EQ(s.CaptionName, QStringLiteral("Other"));
    EXPECT_EQ(s.BrowserOrient, QStringLiteral("L"));
    open();
    dialog->optDefault->setChecked(true);
    dialog->cmdOK->click();
    EXPECT_EQ(s.CaptionType, QStringLiteral("D"));
}

TEST_F(SetupDialogTest, CancelStoresNothing)
{
    G::Settings.BrowserWidth = 1024;
    G::Settings.BrowserHeight = 768;
    // A copy, not a reference, or the comparisons below would compare the settings with
    // themselves.
    const G::StartupSettings before = G::Settings;
    // Both ways out are tried: the Cancel button and closing the window.
    for (bool byButton : {true, false}) {
        SCOPED_TRACE(byButton);
        open();
        // Each choice differs from what is stored: 640 against 1024, "N" against "D" for the
        // caption, "Y" against "N" for the startup switch. Anything written by mistake would
        // therefore be seen.
        dialog->opt640->setChecked(true);
        dialog->optNone->setChecked(true);
        dialog->chkStartUp->setChecked(true);
        if (byButton) {
            dialog->cmdCancel->click();
        } else {
            dialog->close();
        }
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_FALSE(dialog->ReturnValue);
        EXPECT_EQ(G::Settings.BrowserWidth, before.BrowserWidth);
        EXPECT_EQ(G::Settings.CaptionType, before.CaptionType);
        EXPECT_EQ(G::Settings.SizeStartup, before.SizeStartup);
    }
}

} // namespace
} // namespace quarntest

/*
 * Checks the web help helper routines from outside: file reading and deletion, the file and colour
 * dialogs, control geometry, tab stops, menus, button tidying, registry writes and the folder
 * chooser callback. Dialog tests put a ScriptedDialogs object in place first, call the routine,
 * then read back the request it recorded. Control tests build a platform::Form from a table of
 * ControlRow entries, run the routine on it and read the controls again. Out-parameters are often
 * filled with an old text beforehand, so a routine that leaves them untouched is caught. The tests
 * share one fixture, which fixes the twips-per-pixel ratio that the dialog positions depend on.
 */
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/Metrics.h"
#include "platform/registry/Registry.h"
#include "tests/support/ConfigHome.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestSupport.h"
#include "webhelp/lib/Quarn2011WebHelpTypes.h"
#include "webhelp/lib/Quarn2011BaseCallback.h"
#include "webhelp/lib/Quarn2011WebHelpSubs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace Subs = Quarn2011WebHelpHelperSubs;
using platform::Control;
using platform::ControlKind;
using platform::ControlRow;

namespace {

// Fixes the screen ratio at 15 twips per pixel in both directions, so expected pixel positions are
// the same on any display: 3000 twips is 200 pixels and 1500 twips is 100.
class BaseSubsTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Metrics::setTwipsPerPixel(15, 15); }
    // The ratio is set through a static call and outlives the fixture object, so it has to be
    // replaced here or later tests in the same process would still run with 15.
    void TearDown() override { platform::Metrics::setTwipsPerPixel(0, 0); }
};

// Lists the object names of the top-level widgets alive at this moment. The dialog tests use it
// after a call returns, to show that no owner form has been left behind.
QStringList topLevelNames()
{
    QStringList names;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        names << widget->objectName();
    }
    return names;
}

TEST_F(BaseSubsTest, ReadFileKeepsAtMostTheCharactersAskedFor)
{
    quarntest::TempDir dir;
    const QString path = dir.file(u"page.txt"_s);
    QString error = u"stale"_s;
    ASSERT_TRUE(Subs::WriteFile(path, u"0123456789"_s, error));
    // The file holds ten characters, so 9, 10 and 25 test just below, at and beyond its length. A
    // maximum of 0 or less sets no limit: both 0 and -3 give back the whole text.
    static const struct {
        qint32 maximum;
        const char* expected;
    } cases[] = {{0, "0123456789"}, {4, "0123"}, {9, "012345678"}, {10, "0123456789"},
                 {25, "0123456789"}, {-3, "0123456789"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maximum);
        // Filled again on each pass, because ReadFile must empty the error text itself on success.
        error = u"stale"_s;
        EXPECT_EQ(Subs::ReadFile(path, c.maximum, error), QString::fromLatin1(c.expected));
        EXPECT_EQ(error, QString());
    }
    // The last pass of the loop left the error empty, so the text found here can only come from
    // this failed read. The result alone cannot signal failure, since an empty file would also
    // read as an empty string.
    EXPECT_EQ(Subs::ReadFile(dir.file(u"missing.txt"_s), 4, error), QString());
    EXPECT_FALSE(error.isEmpty());
}

// InitDir wins over the folder of FileName, which wins over the run folder;
// an empty filter offers the library's own list.
TEST_F(BaseSubsTest, FileDialogsStartInInitDirFirst)
{
    // The blanks around /srv/help must be trimmed off. A folder taken from FileName keeps its
    // closing slash, as in /home/u/docs/. A bare a.html still counts as a FileName, so its empty
    // folder is passed on and the run folder is used only when FileName itself is empty.
    static const struct {
        const char* name;
        const char* fileName;
        const char* initDir;
        const char* folder;
    } cases[] = {
        {"InitDir over the folder of FileName", "/home/u/docs/a.html", " /srv/help ", "/srv/help"},
        {"the folder of FileName", "/home/u/docs/a.html", "", "/home/u/docs/"},
        {"a bare name: its empty folder", "a.html", "", ""},
        {"no FileName: the run folder", "", "", "/opt/run"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        quarntest::ScriptedDialogs dialogs;
        // The two numbers are top, then left, in twips. With 15 twips to a pixel, 1500 and 3000
        // become the owner position x 200, y 100 expected below; swapping them would give 100,
        // 200.
        Subs::DialogFileSave(QIcon(QPixmap(16, 16)), QString(), 1500, 3000, u"/opt/run"_s,
                             QString::fromUtf8(c.fileName), u"Save Page"_s,
                             QString::fromUtf8(c.initDir), u"html"_s, 1);
        // Must stop the test on failure, because constFirst on an empty list is undefined.
        ASSERT_EQ(dialogs.fileDialogs.size(), 1);
        const platform::FileDialogRequest& request = dialogs.fileDialogs.constFirst();
        EXPECT_EQ(request.directory, QString::fromUtf8(c.folder));
        EXPECT_EQ(request.mode, platform::FileDialogRequest::Save);
        EXPECT_EQ(request.filter, QString::fromLatin1(Subs::DefaultFileFilter));
        EXPECT_EQ(request.title, u"Save Page"_s);
        EXPECT_EQ(request.defaultExt, u"html"_s);
        EXPECT_EQ(request.owner.position, QPoint(200, 100));
        EXPECT_TRUE(request.owner.topmost);
        EXPECT_FALSE(request.owner.icon.isNull());
    }
    // The dialogs above were given an owner with a position and an icon; once the calls have
    // returned, no top-level form of this name may remain.
    EXPECT_FALSE(topLevelNames().contains(u"frmQuarn2011BaseDialog"_s));
}

TEST_F(BaseSubsTest, TheDefaultFilterHasElevenPairsAllFilesFirst)
{
    // Each pair of description and patterns becomes one entry, with the patterns in brackets after
    // the description. The PowerPoint description already ends in a bracketed list with a comma,
    // so that entry shows two lists; the second, separated by blanks, is the one Qt matches files
    // against.
    const QStringList filters = platform::fileDialogNameFilters(Subs::DialogDefaultFilter());
    ASSERT_EQ(filters.size(), 11);
    EXPECT_EQ(filters.at(0), u"All Files (*)"_s);
    EXPECT_EQ(filters.at(5), u"Graphic Files (*.bmp *.gif *.ico *.jpeg *.jpg *.png *.wmf)"_s);
    EXPECT_EQ(filters.at(8), u"PowerPoint Files (*.ppt, *.pps) (*.ppt *.pps)"_s);
    EXPECT_FALSE(Subs::DialogDefaultFilter().endsWith(u'|'));
}

TEST_F(BaseSubsTest, DialogColourGivesTheColourOrMinusOne)
{
    quarntest::ScriptedDialogs dialogs;
    // With no onColourDialog handler set, the dialog yields no colour and the caller gets -1. The
    // request also carries -1 as its starting colour. Black is 0, so -1 cannot be mistaken for a
    // colour.
    EXPECT_EQ(Subs::DialogColour(QIcon(QPixmap(16, 16)), 1500, 3000), -1);
    ASSERT_EQ(dialogs.colourDialogs.size(), 1);
    EXPECT_EQ(dialogs.colourDialogs.constFirst().colour, -1);
    EXPECT_EQ(dialogs.colourDialogs.constFirst().owner.position, QPoint(200, 100));
    EXPECT_TRUE(dialogs.colourDialogs.constFirst().owner.topmost);
    EXPECT_FALSE(dialogs.colourDialogs.constFirst().owner.icon.isNull());
    EXPECT_FALSE(topLevelNames().contains(u"frmQuarn2011BaseDialog"_s));

    // From here on the scripted dialog answers with a colour, which must come back unchanged. The
    // null icon and the position 0, 0 show that neither is needed for a result.
    dialogs.onColourDialog = [](const platform::ColourDialogRequest&) {
        return std::optional<qint32>(0x0080FF);
    };
    EXPECT_EQ(Subs::DialogColour(QIcon(), 0, 0), 0x0080FF);
}

// A form at 1000, 2000 holding a control directly, a frame with a control,
// and a picture box inside the frame with a control.
constexpr ControlRow kNested[] = {
    {ControlKind::TextBox, "txtDirect", "", 300, 400, 900, 300},
    {ControlKind::Frame, "fraOuter", "", 200, 250, 4000, 3000},
    {ControlKind::TextBox, "txtInFrame", "", 300, 400, 900, 300, -1, "", "fraOuter"},
    {ControlKind::PictureBox, "picInner", "", 100, 150, 2000, 1500, -1, "", "fraOuter"},
    {ControlKind::CommandButton, "cmdDeep", "", 50, 60, 900, 300, -1, "", "picInner"},
};

// Each position is the form's own plus every container offset on the way down. For cmdDeep, left
// is 1000 + 200 + 100 + 50 = 1350 and top is 2000 + 250 + 150 + 60 = 2460. For txtInFrame, left is
// 1000 + 200 + 300 = 1500. Leaving out one level or adding it twice changes the sum.
TEST_F(BaseSubsTest, ControlPositionsAddUpThroughTheirContainers)
{
    platform::Form form;
    form.createControls(kNested);
    form.setLeft(1000);
    form.setTop(2000);
    static const struct {
        const char* name;
        qint32 left;
        qint32 top;
    } cases[] = {
        {"txtDirect", 1300, 2400},
        {"txtInFrame", 1500, 2650},
        {"cmdDeep", 1350, 2460},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* widget = form.control(QString::fromLatin1(c.name)).widget();
        EXPECT_EQ(Subs::ControlAbsoluteLeft(widget), c.left);
        EXPECT_EQ(Subs::ControlAbsoluteTop(widget), c.top);
    }
    // A widget that sits on no form, and a null pointer, both give 0 instead of failing.
    QPushButton loose;
    EXPECT_EQ(Subs::ControlAbsoluteLeft(&loose), 0);
    EXPECT_EQ(Subs::ControlAbsoluteTop(nullptr), 0);
}

// Offsets of zero are real positions: 1000 + 0 + 0 must still reach the form's left edge. A walk
// that took 0 to mean there is no position would stop early and lose the form's part.
TEST_F(BaseSubsTest, AControlAtZeroInAFrameAtZeroIsAtTheFormsEdge)
{
    static constexpr ControlRow rows[] = {
        {ControlKind::Frame, "fraZero", "", 0, 0, 2000, 1000},
        {ControlKind::TextBox, "txtAtZero", "", 0, 0, 900, 300, -1, "", "fraZero"},
    };
    platform::Form form;
    form.createControls(rows);
    form.setLeft(1000);
    form.setTop(2000);
    QWidget* widget = form.control(u"txtAtZero"_s).widget();
    EXPECT_EQ(Subs::ControlAbsoluteLeft(widget), 1000);
    EXPECT_EQ(Subs::ControlAbsoluteTop(widget), 2000);
}

// Covers the kinds that TabStopsSet tells apart, with locked, disabled and hidden variants where a
// type code depends on that state. The order matters, since the expected lists are compared in the
// order the form returns its controls. The label is there to show that it is never switched.
constexpr ControlRow kTabStopKinds[] = {
    {ControlKind::TextBox, "txtPlain"},
    {ControlKind::TextBox, "txtLocked", "", 0, 0, 0, 0, -1, "", "", platform::Locked},
    {ControlKind::TextBox, "txtDisabled", "", 0, 0, 0, 0, -1, "", "", platform::Disabled},
    {ControlKind::CommandButton, "cmdOK", "OK"},
    {ControlKind::CommandButton, "cmdHidden", "Hidden", 0, 0, 0, 0, -1, "", "", platform::Hidden},
    {ControlKind::CheckBox, "chkA", "A"},
    {ControlKind::ComboBox, "cboPlain"},
    {ControlKind::ComboBox, "cboLocked", "", 0, 0, 0, 0, -1, "", "", platform::Locked},
    {ControlKind::HScrollBar, "hsbA"},
    {ControlKind::VScrollBar, "vsbA"},
    {ControlKind::ListBox, "lstA"},
    {ControlKind::OptionButton, "optA", "A"},
    {ControlKind::PictureBox, "picA"},
    {ControlKind::Label, "lblA", "A"},
};

TEST_F(BaseSubsTest, TabStopsSetSwitchesOneKindOfControl)
{
    // The plain text box and combo box codes take in locked and disabled controls too, while the
    // Locked codes pick only the locked ones. A locked control still counts as visible and
    // enabled, so txtLocked is in that list but txtDisabled and cmdHidden are not. Codes without a
    // meaning, 14 and -1, must change nothing.
    static const struct {
        qint32 type;
        QStringList switched;
    } cases[] = {
        {qbTabStopAll,
         {u"txtPlain"_s, u"txtLocked"_s, u"txtDisabled"_s, u"cmdOK"_s, u"cmdHidden"_s, u"chkA"_s,
          u"cboPlain"_s, u"cboLocked"_s, u"hsbA"_s, u"vsbA"_s, u"lstA"_s, u"optA"_s, u"picA"_s}},
        {qbTabStopTextBox, {u"txtPlain"_s, u"txtLocked"_s, u"txtDisabled"_s}},
        {qbTabStopTextBoxLocked, {u"txtLocked"_s}},
        {qbTabStopCommandButton, {u"cmdOK"_s, u"cmdHidden"_s}},
        {qbTabStopVisibleEnabled,
         {u"txtPlain"_s, u"txtLocked"_s, u"cmdOK"_s, u"chkA"_s, u"cboPlain"_s, u"cboLocked"_s,
          u"hsbA"_s, u"vsbA"_s, u"lstA"_s, u"optA"_s, u"picA"_s}},
        {qbTabStopHiddenDisabled, {u"txtDisabled"_s, u"cmdHidden"_s}},
        {qbTabStopCheckBox, {u"chkA"_s}},
        {qbTabStopComboBox, {u"cboPlain"_s, u"cboLocked"_s}},
        {qbTabStopComboBoxLocked, {u"cboLocked"_s}},
        {qbTabStopHScrollBar, {u"hsbA"_s}},
        {qbTabStopVScrollBar, {u"vsbA"_s}},
        {qbTabStopListBox, {u"lstA"_s}},
        {qbTabStopOptionButton, {u"optA"_s}},
        {qbTabStopPictureBox, {u"picA"_s}},
        {14, {}},
        {-1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // A new form for each code, so that a control switched off by one case cannot show up in
        // the next.
        platform::Form form;
        form.createControls(kTabStopKinds);
        Subs::TabStopsSet(form, c.type, false);
        QStringList switched;
        for (const Control& control : form.controls()) {
            // Compared with false rather than negated, because the label must not be counted as
            // switched off.
            if (control.TabStop() == false) {
                switched << control.Name();
            }
        }
        EXPECT_EQ(switched, c.switched);
        // Switching on with the same code must reach the same controls that were switched off, so
        // none may be left at false. The check is for not false rather than true because of the
        // label.
        Subs::TabStopsSet(form, c.type, true);
        for (const Control& control : form.controls()) {
            EXPECT_NE(control.TabStop(), false) << control.Name().toStdString();
        }
    }
}

TEST_F(BaseSubsTest, MenuPresentLooksForAVisibleMenu)
{
    static constexpr ControlRow shown[] = {
        {ControlKind::MenuItem, "mnuFile", "&File"},
        {ControlKind::MenuItem, "mnuFileOpen", "&Open", 0, 0, 0, 0, -1, "", "mnuFile"},
    };
    // Both menus are hidden while the command button is visible, so a test that accepted any
    // visible control would wrongly find a menu here.
    static constexpr ControlRow hidden[] = {
        {ControlKind::MenuItem, "mnuFile", "&File", 0, 0, 0, 0, -1, "", "", platform::Hidden},
        {ControlKind::MenuItem, "mnuEdit", "&Edit", 0, 0, 0, 0, -1, "", "", platform::Hidden},
        {ControlKind::CommandButton, "cmdOK", "OK"},
    };
    platform::Form withMenu;
    withMenu.createControls(shown);
    EXPECT_TRUE(Subs::MenuPresent(withMenu));
    platform::Form allHidden;
    allHidden.createControls(hidden);
    EXPECT_FALSE(Subs::MenuPresent(allHidden));
    EXPECT_FALSE(Subs::MenuPresent(platform::Form()));
}

TEST_F(BaseSubsTest, TidyDialogButtonsTidiesCommandButtonsOnly)
{
    // The check box shares its height of 252 with cmdOK and its caption with cmdBrowse, so it
    // would change if the kind of control were not looked at.
    static constexpr ControlRow rows[] = {
        {ControlKind::CommandButton, "cmdOK", "OK", 0, 0, 1200, 252},
        {ControlKind::CommandButton, "cmdBrowse", "...", 0, 0, 300, 300},
        {ControlKind::CommandButton, "cmdTall", "Apply", 0, 0, 1200, 375},
        {ControlKind::CheckBox, "chkA", "...", 0, 0, 1200, 252},
    };
    platform::Form form;
    form.createControls(rows);
    Quarn2011WebHelpSubs::TidyDialogButtons(form);
    // Only the button 252 high is brought to 240; 300 and 375 stay as they are. The buttons lose
    // their tab stop, and the one captioned with three dots also gets a bold ten point font.
    static const struct {
        const char* name;
        float height;
        bool tabStop;
        bool tenPointBold;
    } cases[] = {
        {"cmdOK", 240, false, false},
        {"cmdBrowse", 300, false, true},
        {"cmdTall", 375, false, false},
        {"chkA", 252, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Control control = form.control(QString::fromLatin1(c.name));
        EXPECT_EQ(control.Height(), c.height);
        EXPECT_EQ(control.TabStop(), c.tabStop);
        const QFont font = *control.Font();
        // Both conditions are joined, so a default font that happens to be bold, or ten points,
        // does not count as the browse button's font.
        EXPECT_EQ(font.pointSizeF() == 10 && font.bold(), c.tenPointBold);
    }
}

TEST_F(BaseSubsTest, SetKeyValueStoresStringsAndNumbersOnly)
{
    quarntest::ScopedConfigHome home;
    const QString key = u"Software\\Quarn\\PageSetup"_s;
    // Type 4 stores 32 bits unsigned, so -5 becomes 4294967291 and True, which counts as -1,
    // becomes 4294967295. Text is read as a number with blanks ignored and rounded, so " 7.5 "
    // gives 8. Text that is no number, or a type other than 1 and 4, stores nothing, which the
    // empty value at the end of a row stands for.
    static const struct {
        const char* name;
        QVariant value;
        qint32 type;
        platform::RegistryValue stored;
    } cases[] = {
        {"type 1", QVariant(u"&w&bPage &p of &P"_s), 1,
         platform::RegistryValue::string(u"&w&bPage &p of &P"_s)},
        {"type 1 of a number", QVariant(12), 1, platform::RegistryValue::string(u"12"_s)},
        {"type 4", QVariant(-5), 4, platform::RegistryValue::number(quint32(-5))},
        {"type 4 of a text", QVariant(u" 7.5 "_s), 4, platform::RegistryValue::number(8)},
        {"type 4 of True", QVariant(true), 4, platform::RegistryValue::number(quint32(-1))},
        {"type 4 of no number", QVariant(u"abc"_s), 4, {}},
        {"type 3", QVariant(u"bytes"_s), 3, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        // Every row writes under the same key but uses its own title as the value name, so a value
        // left by an earlier row cannot pass for this one. The first row does store a value, so
        // the key exists for the later rows that store none.
        Subs::SetKeyValue(platform::RegistryRootKey::CurrentUser, key, name, c.value, c.type);
        platform::RegistryKey opened;
        ASSERT_TRUE(opened.open(platform::RegistryHive::CurrentUser, key).ok());
        platform::RegistryValue stored;
        const platform::Status read = opened.queryValue(name, stored);
        EXPECT_EQ(read.ok(), c.stored.type != platform::RegNone);
        EXPECT_EQ(stored, c.stored);
    }
    // An unknown root stores nothing and creates nothing.
    Subs::SetKeyValue(0x12345, u"Software\\Elsewhere"_s, u"x"_s, u"y"_s);
    platform::RegistryKey elsewhere;
    EXPECT_FALSE(elsewhere.open(platform::RegistryHive::CurrentUser, u"Software\\Elsewhere"_s).ok());
}

TEST_F(BaseSubsTest, StripNullCutsAtTheFirstNul)
{
    // The NUL is added as a QChar because it has to sit inside the string. Everything from the
    // first one on goes, so "rest" and the second NUL are both lost.
    EXPECT_EQ(Subs::StripNull(u"/home/u"_s + QChar(0) + u"rest"_s + QChar(0)), u"/home/u"_s);
    EXPECT_EQ(Subs::StripNull(u"/home/u/docs"_s), u"/home/u/docs"_s);
    EXPECT_EQ(Subs::StripNull(QString(QChar(0))), QString());
}

TEST_F(BaseSubsTest, KillSelectedFilesDeletesWhatTheMaskMatches)
{
    quarntest::TempDir dir;
    quarntest::writeAll(dir.file(u"a.TMP"_s), "a");
    quarntest::writeAll(dir.file(u"b.tmp"_s), "b");
    quarntest::writeAll(dir.file(u"c.html"_s), "c");
    QString message;
    // The mask ignores case: *.tmp also deletes a.TMP, even on a file system that tells the two
    // apart.
    EXPECT_TRUE(Subs::KillSelectedFiles(dir.file(u"*.tmp"_s), message));
    EXPECT_EQ(message, QString());
    EXPECT_FALSE(QFileInfo::exists(dir.file(u"a.TMP"_s)));
    EXPECT_FALSE(QFileInfo::exists(dir.file(u"b.tmp"_s)));
    EXPECT_TRUE(QFileInfo::exists(dir.file(u"c.html"_s)));
    // The first call removed every match, so the same mask now finds nothing. That counts as
    // failure, and the message quotes the full mask with its folder.
    EXPECT_FALSE(Subs::KillSelectedFiles(dir.file(u"*.tmp"_s), message));
    EXPECT_EQ(message, u"Files ["_s + dir.file(u"*.tmp"_s) + u"] do not exist."_s);
}

TEST_F(BaseSubsTest, RepaintOffAndOnSwitchTheDrawing)
{
    QWidget widget;
    Subs::RepaintOff(&widget);
    EXPECT_FALSE(widget.updatesEnabled());
    Subs::RepaintOn(&widget);
    EXPECT_TRUE(widget.updatesEnabled());
    // Nothing can be read back from a null widget; the test passes if the call returns.
    Subs::RepaintOff(nullptr);
}

TEST_F(BaseSubsTest, TheBrowseCallbackOpensTheChooserAtItsFolder)
{
    quarntest::TempDir dir;
    namespace Callback = Quarn2011BaseCallback;
    // FarProc hands its argument straight back, so the calls below run the callback itself.
    const Callback::BrowseCallback proc = Callback::FarProc(&Callback::BrowseCallbackProc);
    EXPECT_EQ(proc, &Callback::BrowseCallbackProc);
    QFileDialog chooser;
    // Starts away from the temporary folder, so that a change of directory by the callback can be
    // seen.
    chooser.setDirectory(QDir::rootPath());
    // A message other than BFFM_INITIALIZED must leave the chooser where it was. The return value
    // is 0 either way, so only the directory shows whether the callback acted.
    EXPECT_EQ(proc(&chooser, 2, 0, dir.path()), 0);
    EXPECT_EQ(chooser.directory().absolutePath(), QDir::rootPath());
    EXPECT_EQ(proc(&chooser, Callback::BFFM_INITIALIZED, 0, dir.path()), 0);
    EXPECT_EQ(chooser.directory().absolutePath(), QDir(dir.path()).absolutePath());
    // Without a chooser the initialising message has nothing to act on and must still return 0.
    EXPECT_EQ(proc(nullptr, Callback::BFFM_INITIALIZED, 0, dir.path()), 0);
}

} // namespace

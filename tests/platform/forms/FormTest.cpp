/*
 * Builds forms from tables of control rows and checks their geometry, their handlers and the
 * properties of their controls. ProbeForm counts the calls to its handlers, so a test can tell how
 * often loading, unloading and laying out took place. Sizes are in twips at 15 per pixel, fixed
 * for a test by the fixture, and the expected numbers are built from that scale and the frame,
 * caption and menu bar heights. Forms are driven by direct calls, sent key events and timers that
 * act while a modal form runs.
 */
#include "platform/forms/Form.h"
#include "platform/forms/Metrics.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

using platform::Control;
using platform::ControlKind;
using platform::ControlRow;
using platform::Form;

namespace {

// Twips per pixel and metrics fixed for the duration of one test.
class FormTest : public testing::Test {
protected:
    // Many expectations have this scale written into them: a frame of 4 pixels appears as 60 and a
    // caption of 20 pixels as 300. Another scale here would make them wrong.
    void SetUp() override { platform::Metrics::setTwipsPerPixel(15, 15); }
    void TearDown() override { platform::Metrics::setTwipsPerPixel(0, 0); }
};

// Records its handlers; OK unloads it, and Form_Unload refuses while asked to.
class ProbeForm : public Form {
public:
    explicit ProbeForm(std::span<const ControlRow> rows = {})
    {
        // 4800 by 2400 twips is 320 by 160 pixels. Neither this nor createControls may load the
        // form, as LoadRunsOnceAtTheFirstTouch expects no load after construction.
        setClientSize(4800, 2400);
        createControls(rows);
    }
    int loads = 0;
    int activations = 0;
    int unloads = 0;
    int resizes = 0;
    bool refuseUnload = false;

protected:
    void Form_Load() override { ++loads; }
    void Form_Activate() override { ++activations; }
    void Form_Unload(qint16& Cancel) override
    {
        ++unloads;
        // Any value but 0 keeps the form open. The call is counted either way, so refused attempts
        // show up in unloads.
        Cancel = refuseUnload ? 1 : 0;
    }
    void Form_Resize() override { ++resizes; }
};

// The numbers in a row are left, top, width, height and tab index, followed by tool tip, container
// and flags. A container stands before the rows that name it. cmdOK comes before cmdCancel but has
// the higher tab index, which lets the tab order test tell the index from the order of the rows.
constexpr ControlRow kRows[] = {
    {ControlKind::Frame, "fraPage", "Page &margins", 120, 120, 3000, 1500, 0, "Page margins"},
    {ControlKind::Label, "lblLeft", "&Left", 120, 300, 600, 195, 1, "", "fraPage"},
    {ControlKind::TextBox, "txtLeft", "10", 840, 240, 900, 315, 2, "", "fraPage"},
    {ControlKind::CheckBox, "chkWide", "&Wide", 120, 720, 1500, 255, 3, "", "fraPage"},
    {ControlKind::TextBox, "txtLocked", "", 120, 1020, 900, 315, 4, "", "fraPage",
     platform::Locked},
    {ControlKind::CommandButton, "cmdOK", "&OK", 3360, 120, 1212, 345, 6, "",
     "", platform::DefaultButton},
    {ControlKind::CommandButton, "cmdCancel", "Cancel", 3360, 600, 1212, 345, 5, "", "",
     platform::CancelButton},
    {ControlKind::ComboBox, "cboSize", "", 120, 1800, 1500, 315, 7},
    {ControlKind::ListBox, "lisItems", "", 1800, 1800, 1500, 600, 8},
    {ControlKind::PictureBox, "picLogo", "", 3360, 1200, 600, 600, -1, "Logo", "",
     platform::Border},
    {ControlKind::Image, "imgIcon", "", 60, 60, 240, 240, 9, "", "picLogo"},
    {ControlKind::VScrollBar, "vsbPage", "", 4200, 1200, 255, 900, 10},
    {ControlKind::HScrollBar, "hsbPage", "", 120, 2100, 1500, 255, 11},
    {ControlKind::OptionButton, "optA", "Option &A", 1800, 2100, 1200, 255, 12},
    {ControlKind::Grid, "grdData", "", 3000, 2100, 1500, 600, 13},
};

TEST_F(FormTest, ShownFormKeepsItsTwipsGeometry)
{
    // Width and height are those of the whole window. A sizable frame takes 60 twips on each side,
    // so 6000 wide leaves 5880 inside, and 4500 high leaves 4500 - 300 - 120 = 4080.
    static const struct {
        const char* name;
        qint16 border;
        qint32 left, top, width, height;
        qint32 frameX, frameY; // twips of frame and caption
    } cases[] = {
        {"sizable", Form::BorderSizable, 1200, 900, 6000, 4500, 2 * 60, 300 + 2 * 60},
        {"fixed dialog", Form::BorderFixedDialog, 0, 0, 4815, 3060, 2 * 45, 300 + 2 * 45},
        {"no border", Form::BorderNone, 3000, 1500, 3000, 1500, 0, 0},
        {"not a pixel multiple", Form::BorderSizable, 1001, 1007, 5003, 3001, 120, 420},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProbeForm form;
        form.setBorderStyle(c.border);
        form.setLeft(c.left);
        form.setTop(c.top);
        form.setWidth(c.width);
        form.setHeight(c.height);
        form.show();
        // The window system may still place or resize the window while it appears, so the geometry
        // is read once it is exposed.
        ASSERT_TRUE(quarntest::waitUntil([&] { return form.windowHandle() && form.windowHandle()->isExposed(); }));
        // The numbers must come back exactly, also where they are not whole pixels: 1001 twips are
        // 66.73 pixels, and a value worked back from pixels would differ.
        EXPECT_EQ(form.Left(), c.left);
        EXPECT_EQ(form.Top(), c.top);
        EXPECT_EQ(form.Width(), c.width);
        EXPECT_EQ(form.Height(), c.height);
        // The inner size does come from whole pixels, so it may be off by up to one pixel, 15
        // twips.
        EXPECT_NEAR(form.ScaleWidth(), c.width - c.frameX, 15);
        EXPECT_NEAR(form.ScaleHeight(), c.height - c.frameY, 15);
        EXPECT_EQ(form.loads, 1);
        form.close();
    }
}

TEST_F(FormTest, GeometryFollowsTheTwipsPerPixel)
{
    platform::Metrics::setTwipsPerPixel(12, 12);
    ProbeForm form;
    form.setWidth(4800);
    // Qt's width() leaves the frame out: 4800 / 12 = 400 pixels, less 4 on each side, is 392.
    EXPECT_EQ(form.width(), 4800 / 12 - 2 * 4);
    platform::Metrics::setSystemMetric(platform::Metrics::SM_CXFRAME, 10);
    // With the frame set to 10 pixels, Width is worked out anew from the current metric and no
    // longer gives the 4800 that was assigned: (392 + 20) * 12 = 4944.
    EXPECT_EQ(form.Width(), (form.width() + 20) * 12);
    // A value of -1 removes the override and brings back the 4 pixels. The metric is static, so
    // leaving 10 in place would upset the frame sizes other tests expect.
    platform::Metrics::setSystemMetric(platform::Metrics::SM_CXFRAME, -1);
    EXPECT_EQ(platform::Metrics::systemMetric(platform::Metrics::SM_CXFRAME), 4);
}

TEST_F(FormTest, ModalFormReturnsWhenItsOKIsClickedAndKeepsItsFields)
{
    ProbeForm form(kRows);
    auto* ok = form.controlWidget<QPushButton>(QStringLiteral("cmdOK"));
    ASSERT_NE(ok, nullptr);
    bool clicked = false;
    QObject::connect(ok, &QPushButton::clicked, &form, [&] {
        clicked = true;
        form.close();
    });
    form.setTop(600);
    // exec() does not return until the form is done, so the click has to be queued beforehand and
    // comes from the form's own event loop.
    QTimer::singleShot(50, ok, [ok] { ok->click(); });
    QTimer::singleShot(5000, &form, [&form] { form.done(0); }); // a safety net only
    form.exec();
    EXPECT_TRUE(clicked);
    EXPECT_FALSE(form.isVisible());
    // setTop has already loaded the form, and exec() must not load it a second time.
    EXPECT_EQ(form.loads, 1);
    EXPECT_EQ(form.activations, 1);
    EXPECT_EQ(form.unloads, 1);
    EXPECT_GE(form.resizes, 1);
    // Closing a closed form does nothing more.
    form.close();
    // Form_Unload belongs to the closing of an open form, so a second close must not raise it
    // again.
    EXPECT_EQ(form.unloads, 1);
}

TEST_F(FormTest, UnloadCanBeRefused)
{
    ProbeForm form;
    form.refuseUnload = true;
    form.show();
    form.close();
    EXPECT_TRUE(form.isVisible());
    form.refuseUnload = false;
    form.close();
    EXPECT_FALSE(form.isVisible());
    // One call for the refused close and one for the close that went through.
    EXPECT_EQ(form.unloads, 2);
}

TEST_F(FormTest, EnterPressesTheDefaultButtonAndEscTheCancelButton)
{
    ProbeForm form(kRows);
    int okClicks = 0;
    int cancelClicks = 0;
    QObject::connect(form.controlWidget<QPushButton>(QStringLiteral("cmdOK")), &QPushButton::clicked,
                     &form, [&] { ++okClicks; });
    QObject::connect(form.controlWidget<QPushButton>(QStringLiteral("cmdCancel")),
                     &QPushButton::clicked, &form, [&] { ++cancelClicks; });
    form.show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The keys go to the form itself and not to a button, so the form has to find the button by
    // its CancelButton or DefaultButton flag.
    QApplication::sendEvent(&form, &escape);
    EXPECT_EQ(cancelClicks, 1);
    EXPECT_TRUE(form.isVisible()); // Esc itself closes nothing
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&form, &enter);
    EXPECT_EQ(okClicks, 1);

    ProbeForm plain;
    plain.show();
    // This form has no controls and so no cancel button to press; Esc must still leave it open.
    QApplication::sendEvent(&plain, &escape);
    EXPECT_TRUE(plain.isVisible());
}

TEST_F(FormTest, ControlTablesCreateNamedPlacedControls)
{
    ProbeForm form(kRows);
    const QList<Control> controls = form.controls();
    // The loop below indexes kRows by the position in this list, so it must not start if the sizes
    // differ.
    ASSERT_EQ(controls.size(), qsizetype(std::size(kRows)));
    // Listed in the order of kRows. A row added there needs its kind at the same place here, or
    // the loop reads past the end.
    static const ControlKind kinds[] = {
        ControlKind::Frame,         ControlKind::Label,        ControlKind::TextBox,
        ControlKind::CheckBox,      ControlKind::TextBox,      ControlKind::CommandButton,
        ControlKind::CommandButton, ControlKind::ComboBox,     ControlKind::ListBox,
        ControlKind::PictureBox,    ControlKind::Image,        ControlKind::VScrollBar,
        ControlKind::HScrollBar,    ControlKind::OptionButton, ControlKind::Grid,
    };
    for (qsizetype i = 0; i < controls.size(); ++i) {
        SCOPED_TRACE(kRows[i].name);
        const Control& c = controls.at(i);
        EXPECT_EQ(c.Name(), QString::fromUtf8(kRows[i].name));
        EXPECT_EQ(c.Kind(), kinds[i]);
        // The parent is the form for nested controls too; what a control sits in is told by
        // Container.
        EXPECT_EQ(c.Parent(), &form);
        EXPECT_EQ(c.Left(), float(kRows[i].left));
        EXPECT_EQ(c.Top(), float(kRows[i].top));
        EXPECT_EQ(c.Width(), float(kRows[i].width));
        EXPECT_EQ(c.Height(), float(kRows[i].height));
        const QString container = QString::fromUtf8(kRows[i].container);
        // A row without a container belongs to the form, which then appears as a control with the
        // form's name and the kind Form.
        EXPECT_EQ(c.Container().Name(), container.isEmpty() ? form.Name() : container);
        EXPECT_EQ(c.Container().Kind(), container.isEmpty() ? ControlKind::Form
                                                           : form.control(container).Kind());
    }
    // Names are looked up without regard to case, and the control reports the spelling of its row.
    // An unknown name gives a null control, not an error.
    EXPECT_EQ(form.control(QStringLiteral("CMDOK")).Name(), QStringLiteral("cmdOK"));
    EXPECT_TRUE(form.control(QStringLiteral("nothing")).isNull());
    // Captions keep their access keys; a label's goes to the next control in the tab order.
    EXPECT_EQ(form.control(QStringLiteral("cmdOK")).Caption(), QStringLiteral("&OK"));
    // lblLeft has tab index 1 and txtLeft 2, so Alt+L moves to the text box.
    EXPECT_EQ(form.controlWidget<QLabel>(QStringLiteral("lblLeft"))->buddy(),
              form.controlWidget<QLineEdit>(QStringLiteral("txtLeft")));
    EXPECT_EQ(form.control(QStringLiteral("fraPage")).ToolTipText(), QStringLiteral("Page margins"));
    EXPECT_EQ(form.control(QStringLiteral("txtLocked")).Locked(), true);
    EXPECT_EQ(form.control(QStringLiteral("txtLeft")).Locked(), false);
}

TEST_F(FormTest, TabOrderFollowsTheTabIndexes)
{
    ProbeForm form(kRows);
    // cmdCancel has tab index 5, cmdOK 6.
    EXPECT_EQ(form.controlWidget<QWidget>(QStringLiteral("txtLocked"))->nextInFocusChain(),
              form.controlWidget<QWidget>(QStringLiteral("cmdCancel")));
    EXPECT_EQ(form.controlWidget<QWidget>(QStringLiteral("cmdCancel"))->nextInFocusChain(),
              form.controlWidget<QWidget>(QStringLiteral("cmdOK")));
}

TEST_F(FormTest, PropertiesAKindLacksAreSkipped)
{
    ProbeForm form(kRows);
    // True means the kind has the property. The getter then holds a value and the setter returns
    // true; for a missing one the getter is empty and the setter returns false, so a caller can go
    // through mixed controls without asking for the kind. A tab index does not imply a tab stop:
    // lblLeft has index 1 and none.
    static const struct {
        const char* name;
        bool caption, tabStop, locked, autoSize, toolTip, font;
    } cases[] = {
        {"cmdOK", true, true, false, false, true, true},
        {"chkWide", true, true, false, false, true, true},
        {"optA", true, true, false, false, true, true},
        {"fraPage", true, false, false, false, true, true},
        {"lblLeft", true, false, false, true, true, true},
        {"txtLeft", false, true, true, false, true, true},
        {"picLogo", false, true, false, true, true, true},
        {"imgIcon", false, false, false, false, true, false},
        {"lisItems", false, true, false, false, true, true},
        {"cboSize", false, true, true, false, true, true},
        {"hsbPage", false, true, false, false, true, false},
        {"vsbPage", false, true, false, false, true, false},
        {"grdData", false, true, false, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Control control = form.control(QString::fromUtf8(c.name));
        EXPECT_EQ(control.Caption().has_value(), c.caption);
        EXPECT_EQ(control.setCaption(QStringLiteral("X")), c.caption);
        EXPECT_EQ(control.TabStop().has_value(), c.tabStop);
        EXPECT_EQ(control.setTabStop(false), c.tabStop);
        if (c.tabStop) {
            EXPECT_EQ(control.TabStop(), false);
        }
        EXPECT_EQ(control.Locked().has_value(), c.locked);
        EXPECT_EQ(control.AutoSize().has_value(), c.autoSize);
        EXPECT_EQ(control.ToolTipText().has_value(), c.toolTip);
        EXPECT_EQ(control.Font().has_value(), c.font);
        // A negative width is refused for all the kinds listed, though each of them has a width.
        EXPECT_FALSE(control.setWidth(-15));
    }
}

TEST_F(FormTest, LockedComboBoxIgnoresTheUser)
{
    ProbeForm form(kRows);
    auto* combo = form.controlWidget<QComboBox>(QStringLiteral("cboSize"));
    // Adding items to an empty combo box makes the first one current, so the index starts at 0 and
    // a Down key has somewhere to go.
    combo->addItems({QStringLiteral("1"), QStringLiteral("2")});
    Control(combo).setLocked(true);
    form.show();
    combo->setFocus();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(combo, &down);
    EXPECT_EQ(combo->currentIndex(), 0);
    Control(combo).setLocked(false);
    // The same event now moves the selection to 1, which proves that the lock, and not a lack of
    // focus or a bad event, held it at 0 before.
    QApplication::sendEvent(combo, &down);
    EXPECT_EQ(combo->currentIndex(), 1);
}

TEST_F(FormTest, MenuItemsAreControlsAndTheMenuBarIsOutsideTheScaleArea)
{
    // Entries below mnuFile name it as their container. They have no geometry of their own, so
    // their numbers are 0 and the tab index is -1.
    static constexpr ControlRow rows[] = {
        {ControlKind::MenuItem, "mnuFile", "&File"},
        {ControlKind::MenuItem, "mnuFileOpen", "&Open...", 0, 0, 0, 0, -1, "", "mnuFile"},
        {ControlKind::MenuItem, "mnuFileSep", "-", 0, 0, 0, 0, -1, "", "mnuFile"},
        {ControlKind::MenuItem, "mnuFileExit", "E&xit", 0, 0, 0, 0, -1, "", "mnuFile"},
        {ControlKind::CommandButton, "cmdGo", "Go", 120, 120, 975, 375, 0},
    };
    ProbeForm form(rows);
    form.setHeight(3000);
    ASSERT_NE(form.menuBar(), nullptr);
    EXPECT_EQ(form.control(QStringLiteral("mnuFileOpen")).Kind(), ControlKind::MenuItem);
    EXPECT_EQ(form.control(QStringLiteral("mnuFileExit")).Caption(), QStringLiteral("E&xit"));
    // Place and tool tip are empty for a menu item and its container is null, yet its parent is
    // the form as with other controls.
    EXPECT_FALSE(form.control(QStringLiteral("mnuFile")).Left().has_value());
    EXPECT_FALSE(form.control(QStringLiteral("mnuFile")).ToolTipText().has_value());
    EXPECT_TRUE(form.control(QStringLiteral("mnuFile")).Container().isNull());
    EXPECT_EQ(form.control(QStringLiteral("mnuFileOpen")).Parent(), &form);
    // 3000 less 300 for the caption, 120 for the frame and 300 for the menu bar is 2280. The bar's
    // 300 twips are the 20 pixels by which the client area is moved down.
    EXPECT_EQ(form.ScaleHeight(), 3000 - 300 - 2 * 60 - 300);
    // The controls sit below the menu bar, at their own twips.
    EXPECT_EQ(form.control(QStringLiteral("cmdGo")).Top(), 120.0f);
    EXPECT_EQ(form.clientArea()->y(), 20);

    // mnuFile is the one top-level menu, so hiding it leaves the bar with nothing to show. The bar
    // must then give its height back: the scale area grows to 2580 and starts at 0.
    form.control(QStringLiteral("mnuFile")).setVisible(false);
    EXPECT_EQ(form.ScaleHeight(), 3000 - 300 - 2 * 60);
    EXPECT_EQ(form.clientArea()->y(), 0);

    // A separator row draws a line only, not its "-".
    auto* separator = form.controlWidget<QAction>(QStringLiteral("mnuFileSep"));
    ASSERT_NE(separator, nullptr);
    EXPECT_TRUE(separator->isSeparator());
    EXPECT_TRUE(separator->text().isEmpty());
}

TEST_F(FormTest, AFormRestoredFromMinimisedIsToldToLayOutAgain)
{
    struct Case {
        Qt::WindowStates from;
        Qt::WindowStates to;
        bool laidOut;
    };
    const Case cases[] = {
        {Qt::WindowMinimized, Qt::WindowNoState, true},
        {Qt::WindowMinimized, Qt::WindowMaximized, true},
        {Qt::WindowNoState, Qt::WindowMinimized, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(int(row.to));
        ProbeForm form;
        // Loaded by hand because the form is never shown here.
        form.Load();
        form.setWindowState(row.from);
        // Loading and the first state change may have counted already; from here on only the
        // second change is measured.
        form.resizes = 0;
        form.setWindowState(row.to);
        EXPECT_EQ(form.resizes > 0, row.laidOut);
    }
}

TEST_F(FormTest, TopmostIsAWindowHint)
{
    ProbeForm form;
    form.setTopmost(true);
    EXPECT_TRUE(form.Topmost());
    EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    // A new border style sets the window flags anew and must carry the topmost hint over.
    form.setBorderStyle(Form::BorderFixedDialog);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    form.show();
    form.setTopmost(false);
    // Once shown, the hint has to be gone from the native window as well, so its flags are read
    // and not those of the widget.
    EXPECT_FALSE(form.windowHandle()->flags() & Qt::WindowStaysOnTopHint);
}

TEST_F(FormTest, LoadRunsOnceAtTheFirstTouch)
{
    ProbeForm form;
    EXPECT_EQ(form.loads, 0);
    form.setCaption(QStringLiteral("About"));
    // Setting a property counts as a touch and loads the form before it is ever shown. The later
    // setTop and show find it loaded.
    EXPECT_EQ(form.loads, 1);
    form.setTop(100);
    form.show();
    EXPECT_EQ(form.loads, 1);
    // The caption that set off the load must still be applied, not lost to the loading in between.
    EXPECT_EQ(form.Caption(), QStringLiteral("About"));
}

} // namespace

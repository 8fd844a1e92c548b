/*
 * Checks the twip arithmetic of the form metrics and the steps that prepare a form before it is
 * shown. The scale and the screen are process-wide test settings, which each test may override and
 * TearDown resets. Single helpers come first: metrics, work area, form position and label
 * alignment. The set-up steps then run one after another on a form built from kSetupRows, and
 * SetupFormQuarnSize finally combines caption and tab stop changes with sizing and placement.
 */
#include "common/FormMetrics.h"
#include "platform/forms/Form.h"
#include "platform/forms/Metrics.h"
#include "platform/forms/Screen.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using platform::Control;
using platform::ControlKind;
using platform::ControlRow;

namespace {

class FormMetricsTest : public testing::Test {
protected:
    void SetUp() override { platform::Metrics::setTwipsPerPixel(15, 15); }
    void TearDown() override
    {
        // Resetting the scale and the screen here lets a test change either in its body without
        // affecting the next one.
        platform::Metrics::setTwipsPerPixel(0, 0);
        platform::Screen::setTestScreen({});
    }
};

// A label whose caption always measures the same, so that the arithmetic is exact.
class FixedLabel : public platform::Label {
public:
    using platform::Label::Label;

protected:
    // The size is in pixels. At the 5 twips of the alignment test it makes a label of 800 by 195
    // twips, whatever font the machine has.
    QSize captionSize() const override { return {160, 39}; }
};

TEST_F(FormMetricsTest, MetricsFollowTheTwipsPerPixel)
{
    // The caption and menu heights are 20 pixels, the dialog border 3 and the sizable border 4,
    // each times the scale: at 12 that gives 240, 36 and 48. The vertical margin is no fixed
    // number of pixels; it is 84 at 12 and 90 in the other rows, while the horizontal margin stays
    // at 120.
    static const struct {
        double twipsPerPixel;
        qint32 caption, dialog, sizable, menu, marginY;
    } cases[] = {
        {15, 300, 45, 60, 300, 90},
        {12, 240, 36, 48, 240, 84},
        {12.5, 250, 38, 50, 250, 90}, // 37.5 rounds to the even 38
        {10, 200, 30, 40, 200, 90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.twipsPerPixel);
        platform::Metrics::setTwipsPerPixel(c.twipsPerPixel, c.twipsPerPixel);
        EXPECT_EQ(common::CaptionHeight(), c.caption);
        EXPECT_EQ(common::DialogWidth(), c.dialog);
        EXPECT_EQ(common::SizableWidth(), c.sizable);
        EXPECT_EQ(common::MenuHeight(), c.menu);
        EXPECT_EQ(common::FormMarginY(), c.marginY);
        EXPECT_EQ(common::FormMarginX(), 120);
    }
    // Heights take the vertical factor, widths the horizontal one.
    platform::Metrics::setTwipsPerPixel(12, 15);
    // 20 * 15, from the vertical factor; the horizontal 12 would give 240.
    EXPECT_EQ(common::CaptionHeight(), 300);
    EXPECT_EQ(common::DialogWidth(), 36);
    // The vertical margin is the exception: 84 belongs to a factor of 12, so it follows the
    // horizontal factor here.
    EXPECT_EQ(common::FormMarginY(), 84);
}

TEST_F(FormMetricsTest, WorkAreaIsReadAfreshInTwips)
{
    platform::Screen::setTestScreen({0, 0, 1280, 1024}, {40, 30, 800, 600});
    // Offset and size are those of the work area, not of the full screen: 40, 30, 800 and 600
    // pixels, each times 15.
    EXPECT_EQ(common::ScreenLeft(), 600);
    EXPECT_EQ(common::ScreenTop(), 450);
    EXPECT_EQ(common::ScreenWidth(), 12000);
    EXPECT_EQ(common::ScreenHeight(), 9000);
    // A second work area within one test shows that nothing is cached: 994 * 15 = 14910 must
    // replace the earlier 9000.
    platform::Screen::setTestScreen({0, 0, 1280, 1024}, {0, 0, 1280, 994});
    EXPECT_EQ(common::ScreenLeft(), 0);
    EXPECT_EQ(common::ScreenHeight(), 14910);
}

TEST_F(FormMetricsTest, AdjustFormPositionMovesFormsBackInside)
{
    // The far edges are corrected first and the near ones last, so a form that is too large ends
    // at the left or top edge. With a width of 14000 in a work area of 12000, the right edge rule
    // gives -2000, which the left edge rule then raises to 0, or to 600 where the area starts
    // there.
    static const struct {
        const char* name;
        QRect workArea; // pixels
        qint32 left, top, width, height;
        qint32 expectedLeft, expectedTop;
    } cases[] = {
        {"right edge beyond", {0, 0, 800, 600}, 9000, 1000, 4000, 3000, 8000, 1000},
        {"inside stays", {0, 0, 800, 600}, 2000, 1000, 4000, 3000, 2000, 1000},
        // The right edge is compared with ScreenWidth alone, not with the
        // work area's right edge at 12600.
        {"work area starting at 600", {40, 0, 800, 600}, 8400, 1000, 4000, 3000, 8000, 1000},
        {"wider than the work area", {0, 0, 800, 600}, 3000, 1000, 14000, 3000, 0, 1000},
        {"wider, work area at 600", {40, 0, 800, 600}, 3000, 1000, 14000, 3000, 600, 1000},
        {"above the top", {0, 30, 800, 600}, 1000, -500, 4000, 3000, 1000, 450},
        {"bottom edge beyond", {0, 0, 800, 600}, 1000, 8000, 4000, 2000, 1000, 7000},
        {"taller than the work area", {0, 30, 800, 600}, 1000, 500, 4000, 10000, 1000, 450},
        {"left of the work area", {40, 0, 800, 600}, 300, 1000, 4000, 3000, 600, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Screen::setTestScreen({0, 0, 1280, 1024}, c.workArea);
        platform::Form form;
        form.setLeft(c.left);
        form.setTop(c.top);
        form.setWidth(c.width);
        form.setHeight(c.height);
        common::AdjustFormPosition(form);
        EXPECT_EQ(form.Left(), c.expectedLeft);
        EXPECT_EQ(form.Top(), c.expectedTop);
        // Only the position may change; even a form larger than the work area keeps its size.
        EXPECT_EQ(form.Width(), c.width);
        EXPECT_EQ(form.Height(), c.height);
    }
}

TEST_F(FormMetricsTest, AlignLabelCentresTheLabelAndEndsItOneMarginLeft)
{
    // 5 twips per pixel keeps every value of the example a whole pixel.
    platform::Metrics::setTwipsPerPixel(5, 5);
    for (const bool alignRight : {true, false}) {
        SCOPED_TRACE(alignRight);
        platform::Form form;
        // Both controls are children of the client area, which deletes them with the form and
        // gives them one coordinate system, as the comparison of their positions needs.
        auto* text = new QLineEdit(form.clientArea());
        auto* label = new FixedLabel(form.clientArea());
        Control anchor(text);
        anchor.setLeft(2000);
        anchor.setTop(1000);
        anchor.setWidth(1500);
        anchor.setHeight(315);
        // A left edge that alignment would not produce, so the case without alignRight can show
        // that it was left alone.
        Control(label).setLeft(300);
        common::AlignLabel(label, text, alignRight);
        EXPECT_EQ(Control(label).AutoSize(), true);
        EXPECT_EQ(Control(label).Height(), 195.0f);
        // Half the difference in height is added to the text box's top: 1000 + (315 - 195) / 2 =
        // 1060.
        EXPECT_EQ(Control(label).Top(), 1060.0f);
        // The label ends one margin of 120 before the text box: 2000 - 120 - 800 = 1080.
        EXPECT_EQ(Control(label).Left(), alignRight ? 1080.0f : 300.0f);
    }
}

// Controls of the set-up steps' examples; fraMargins holds its own.
constexpr ControlRow kSetupRows[] = {
    {ControlKind::CommandButton, "cmdSave", "&Save", 120, 120, 1200, 345, 0, "Select a colour"},
    {ControlKind::CommandButton, "cmdSaveAs", "Save &As...", 120, 600, 1200, 345, 1, "Why?"},
    {ControlKind::CheckBox, "chkPrint", "&&Print", 120, 1080, 1200, 255, 2, "Stop!"},
    {ControlKind::CommandButton, "cmdMore", "...", 1440, 120, 375, 240, 3, "Done."},
    {ControlKind::CommandButton, "cmdLess", "...", 1440, 600, 375, 225, 4},
    {ControlKind::CommandButton, "cmdOKLow", "OK", 1440, 1080, 975, 345, 5},
    {ControlKind::CommandButton, "cmdOK", "&OK", 1440, 1560, 975, 375, 6},
    {ControlKind::Label, "lblAlone", "Name", 120, 1560, 1000, 195, -1},
    {ControlKind::Frame, "fraMargins", "&Margins", 2640, 120, 2360, 2880, 7, "Page margins"},
    {ControlKind::CheckBox, "chkInFrame", "Mirror", 120, 240, 1500, 255, 8, "", "fraMargins"},
    {ControlKind::TextBox, "txtInFrame", "", 120, 600, 900, 315, 9, "", "fraMargins"},
    {ControlKind::TextBox, "txtLockedInFrame", "", 120, 1020, 900, 315, 10, "", "fraMargins",
     platform::Locked},
    {ControlKind::OptionButton, "optInFrame", "&Wide", 120, 1440, 900, 255, 11, "", "fraMargins"},
    {ControlKind::ListBox, "lisInFrame", "", 120, 1800, 900, 600, 12, "", "fraMargins"},
    {ControlKind::ComboBox, "cboSize", "", 120, 2280, 1200, 315, 13},
    {ControlKind::HScrollBar, "hsbZoom", "", 120, 2700, 1200, 255, 14},
    {ControlKind::VScrollBar, "vsbZoom", "", 4800, 120, 255, 1200, 15, "", "fraMargins"},
    {ControlKind::PictureBox, "picPreview", "", 120, 3000, 1200, 1200, 16},
    {ControlKind::Image, "imgInPicture", "", 60, 60, 240, 240, -1, "", "picPreview"},
    {ControlKind::MenuItem, "mnuFile", "&File"},
};

// Builds the form of kSetupRows and passes ownership to the caller. Four buttons get a bold 12
// point font, so that a button the font step skips can be told from one it changes.
platform::Form* setupForm()
{
    auto* form = new platform::Form;
    form->createControls(kSetupRows);
    QFont bold = form->font();
    bold.setBold(true);
    bold.setPointSizeF(12);
    for (const char* name : {"cmdMore", "cmdLess", "cmdOKLow", "cmdOK"}) {
        form->control(QString::fromUtf8(name)).setFont(bold);
    }
    return form;
}

TEST_F(FormMetricsTest, SetupStepsWorkByKind)
{
    std::unique_ptr<platform::Form> form(setupForm());
    // The steps run on one form in this order, so by the time the fonts are set "&OK" already
    // reads "OK".
    common::CaptionAmpersandsRemove(*form);
    common::ButtonFontsSet(*form);
    common::TabStopsClear(*form);
    common::ToolTipsComplete(*form);

    // Every ampersand goes, also a doubled one that would normally display as a single character:
    // "&&Print" becomes "Print". Controls inside a frame and menu items are covered too.
    static const struct {
        const char* name;
        const char* caption;
    } captions[] = {
        {"cmdSave", "Save"}, {"cmdSaveAs", "Save As..."}, {"chkPrint", "Print"},
        {"fraMargins", "Margins"}, {"optInFrame", "Wide"}, {"mnuFile", "File"},
        {"cmdOK", "OK"},
    };
    for (const auto& c : captions) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(form->control(QString::fromUtf8(c.name)).Caption(), QString::fromUtf8(c.caption));
    }

    // Height decides within each pair. Of the "..." buttons the one 240 high changes and the one
    // 225 high does not; of the OK buttons 375 changes and 345 does not.
    static const struct {
        const char* name;
        bool changed;
    } fonts[] = {{"cmdMore", true}, {"cmdLess", false}, {"cmdOKLow", false}, {"cmdOK", true}};
    for (const auto& c : fonts) {
        SCOPED_TRACE(c.name);
        const QFont font = *form->control(QString::fromUtf8(c.name)).Font();
        // A changed button is plain 10 point; a skipped one still has the bold 12 point from
        // setupForm.
        EXPECT_EQ(font.bold(), !c.changed);
        EXPECT_EQ(font.pointSizeF(), c.changed ? 10.0 : 12.0);
    }

    // Buttons, check boxes, option buttons, vertical scroll bars and locked text boxes lose their
    // tab stop. Editable text, lists, combo boxes, picture boxes and horizontal scroll bars keep
    // it, so the two scroll bar kinds differ.
    static const struct {
        const char* name;
        bool tabStop;
    } tabStops[] = {
        {"cmdSave", false},     {"chkPrint", false},        {"optInFrame", false},
        {"vsbZoom", false},     {"txtLockedInFrame", false}, {"txtInFrame", true},
        {"lisInFrame", true},   {"cboSize", true},          {"hsbZoom", true},
        {"picPreview", true},
    };
    for (const auto& c : tabStops) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(form->control(QString::fromUtf8(c.name)).TabStop(), c.tabStop);
    }

    // A tip gets a full stop unless it already ends in one, or in a question or exclamation mark.
    // A control without a tip may take that of its container, with the stop included.
    static const struct {
        const char* name;
        const char* tip;
    } tips[] = {
        {"cmdSave", "Select a colour."},
        {"cmdSaveAs", "Why?"},
        {"chkPrint", "Stop!"},
        {"cmdMore", "Done."},
        {"fraMargins", "Page margins."},
        {"chkInFrame", "Page margins."},      // inherited from its frame
        {"txtLockedInFrame", "Page margins."}, // a locked text box inherits too
        {"txtInFrame", ""},                   // an editable one does not
        {"lisInFrame", ""},
        {"lblAlone", ""},                     // a form has no tip to give
        {"cmdLess", ""},
        {"imgInPicture", ""},                 // its picture box has none
    };
    for (const auto& c : tips) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(form->control(QString::fromUtf8(c.name)).ToolTipText(), QString::fromUtf8(c.tip));
    }
}

TEST_F(FormMetricsTest, SetupFormQuarnSizeSizesTheFormAroundItsControls)
{
    platform::Screen::setTestScreen({0, 0, 1280, 1024});
    // cmdOK reaches furthest right, to 4028 + 972 = 5000, and fraName furthest down, to 720 + 2280
    // = 3000. Neither 4028 nor 972 is a whole number of pixels at 15 twips, so the exact sum needs
    // positions kept in twips.
    static constexpr ControlRow rows[] = {
        {ControlKind::Label, "lblName", "&Name", 120, 240, 1000, 195, 0},
        {ControlKind::TextBox, "txtName", "", 1240, 180, 2545, 315, 1},
        {ControlKind::CommandButton, "cmdOK", "&OK", 4028, 240, 972, 492, 2},
        {ControlKind::Frame, "fraName", "Name", 120, 720, 3665, 2280, 3},
    };
    platform::Form form;
    form.createControls(rows);
    form.setLeft(1500);
    form.setTop(1200);
    // Only the two outermost controls are passed, so the form has to be reached through them.
    common::SetupFormQuarnSize(form.controlWidget<QWidget>(QStringLiteral("cmdOK")),
                               form.controlWidget<QWidget>(QStringLiteral("fraName")));
    EXPECT_EQ(form.Width(), 5000 + 120 + 2 * 45);
    // Below the frame come the vertical margin of 90, the caption of 300 and both borders, 3480 in
    // all.
    EXPECT_EQ(form.Height(), 3000 + 90 + 300 + 2 * 45);
    EXPECT_EQ(form.control(QStringLiteral("cmdOK")).Caption(), QStringLiteral("OK"));
    EXPECT_EQ(form.control(QStringLiteral("lblName")).Caption(), QStringLiteral("Name"));
    EXPECT_EQ(form.control(QStringLiteral("cmdOK")).TabStop(), false);
    EXPECT_EQ(form.Left(), 1500);

    // A form pushed past the work area comes back inside it.
    form.setLeft(17000);
    common::SetupFormQuarnSize(form.controlWidget<QWidget>(QStringLiteral("cmdOK")),
                               form.controlWidget<QWidget>(QStringLiteral("fraName")));
    // The screen is 1280 * 15 = 19200 wide and the form 5210, so the left edge moves from 17000 to
    // 13990.
    EXPECT_EQ(form.Left(), 19200 - form.Width());
}

} // namespace

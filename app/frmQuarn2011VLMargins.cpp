/*
 * Edits the capture margins and maximum size held in the shared settings. The constructor builds
 * the fixed controls from a table with only the top margin box; Form_Load adds the other three,
 * fills the boxes from the settings and then places the frames from the boxes' real positions.
 * Until OK the edits live in the boxes alone, Reset included. Form_Load, OK and Reset depend on
 * the same order of the four margins, so a change to it has to be made in all three.
 */
#include "app/frmQuarn2011VLMargins.h"

#include "app/Quarn2011TLGlobals.h"
#include "platform/runtime/Runtime.h"
#include "register/Quarn2011Register.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <optional>

using platform::Control;
using platform::ControlKind;
using platform::ControlRow;
namespace G = Quarn2011TLGlobals;

namespace {

// This is also the step across between margin boxes, so the left and right boxes end exactly where
// the top and bottom ones begin and finish. The rows are 360 apart and the boxes 288 high, which
// leaves 72 between them.
constexpr qint32 kBoxWidth = 732;
constexpr qint32 kBoxHeight = 288;

constexpr ControlRow kControls[] = {
    {ControlKind::Frame, "fraMargin", "Margins (Pixels)", 120, 120, 3132, 1500},
    {ControlKind::Label, "lblMargin(1)", "Top:", 120, 360, 0, 0, -1, "", "fraMargin"},
    {ControlKind::TextBox, "txtMargin(1)", "", 1560, 360, kBoxWidth, kBoxHeight, 2, "",
     "fraMargin"},
    {ControlKind::Frame, "fraMaximum", "Maximum Size [Pixels]", 120, 1740, 3132, 732},
    {ControlKind::Label, "lblMaxHeight", "Height:", 120, 360, 0, 0, -1, "", "fraMaximum"},
    {ControlKind::TextBox, "txtMaxHeight", "", 840, 360, kBoxWidth, kBoxHeight, 10, "",
     "fraMaximum"},
    {ControlKind::Label, "lblMaxWidth", "Width:", 1680, 360, 0, 0, -1, "", "fraMaximum"},
    {ControlKind::TextBox, "txtMaxWidth", "", 2280, 360, kBoxWidth, kBoxHeight, 12, "",
     "fraMaximum"},
    {ControlKind::CommandButton, "cmdOK", "OK", 3480, 240, 972, 492, 13, "", "",
     platform::DefaultButton},
    {ControlKind::CommandButton, "cmdCancel", "Cancel", 3480, 960, 972, 252, 14, "", "",
     platform::CancelButton},
    {ControlKind::CommandButton, "cmdReset", "Reset", 3480, 1440, 972, 252, 15},
};

// The boxes made at load: where each sits from the top box, in box widths
// across and twips down, and its label.
struct MarginBox {
    const char* Label;
    const char* Box;
    const char* Caption;
    qint32 Across;
    qint32 Down;
};
// With the top box at 1560, 360 the left box comes to 828, 720, the right one to 2292, 720 and the
// bottom one to 1560, 1080. The order gives the boxes their indexes 2 to 4.
constexpr std::array<MarginBox, 3> kMarginBoxes{{
    {"lblMargin(2)", "txtMargin(2)", "Left:", -1, 360},
    {"lblMargin(3)", "txtMargin(3)", "Right:", 1, 360},
    {"lblMargin(4)", "txtMargin(4)", "Bottom:", 0, 720},
}};

// What the Reset button puts in the margin boxes, top, left, right, bottom.
constexpr std::array<const char*, 4> kResetMargins{"4", "4", "1", "1"};

// The second argument picks the property, such as &Control::Top; a control that has no value for
// it counts as 0.
float twipsOf(QWidget* widget, std::optional<float> (Control::*property)() const)
{
    return (Control(widget).*property)().value_or(0);
}

// The leading number of a box, rounded; nullopt when it is too large for a Long.
std::optional<qint32> boxNumber(const QLineEdit* box)
{
    return platform::leadingLong(box->text());
}

} // namespace

frmQuarn2011VLMargins::frmQuarn2011VLMargins(QWidget* parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("frmQuarn2011VLMargins"));
    setBorderStyle(BorderFixedDialog);
    // The caption without loading: the opener's placing loads the dialog.
    setWindowTitle(QStringLiteral("Copy to Bitmap Setup"));
    createControls(kControls);
    fraMargin = controlWidget<QGroupBox>(QStringLiteral("fraMargin"));
    fraMaximum = controlWidget<QGroupBox>(QStringLiteral("fraMaximum"));
    // The null first entry makes the list index equal to the number in the control's name. Loops
    // over either list must therefore start at 1.
    txtMargin = {nullptr, controlWidget<QLineEdit>(QStringLiteral("txtMargin(1)"))};
    lblMargin = {nullptr, controlWidget<platform::Label>(QStringLiteral("lblMargin(1)"))};
    lblMaxHeight = controlWidget<platform::Label>(QStringLiteral("lblMaxHeight"));
    txtMaxHeight = controlWidget<QLineEdit>(QStringLiteral("txtMaxHeight"));
    lblMaxWidth = controlWidget<platform::Label>(QStringLiteral("lblMaxWidth"));
    txtMaxWidth = controlWidget<QLineEdit>(QStringLiteral("txtMaxWidth"));
    cmdOK = controlWidget<QPushButton>(QStringLiteral("cmdOK"));
    cmdCancel = controlWidget<QPushButton>(QStringLiteral("cmdCancel"));
    cmdReset = controlWidget<QPushButton>(QStringLiteral("cmdReset"));
    connect(cmdOK, &QPushButton::clicked, this, &frmQuarn2011VLMargins::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmQuarn2011VLMargins::cmdCancel_Click);
    connect(cmdReset, &QPushButton::clicked, this, &frmQuarn2011VLMargins::cmdReset_Click);
    // The other three margin boxes do not exist yet and get the same filter in createMarginBoxes.
    platform::acceptDigitsOnly(txtMargin.at(1));
    platform::acceptDigitsOnly(txtMaxHeight);
    platform::acceptDigitsOnly(txtMaxWidth);
}

// Must run only once for a dialog, because it appends to txtMargin and lblMargin, and before
// anything uses the entries 2 to 4.
void frmQuarn2011VLMargins::createMarginBoxes()
{
    // The position is read from the live top box, so the other boxes follow it if its row in the
    // table is moved.
    const qint32 left = platform::roundToLong(twipsOf(txtMargin.at(1), &Control::Left));
    const qint32 top = platform::roundToLong(twipsOf(txtMargin.at(1), &Control::Top));
    std::array<ControlRow, 2 * kMarginBoxes.size()> rows{};
    for (size_t i = 0; i < kMarginBoxes.size(); ++i) {
        const MarginBox& box = kMarginBoxes[i];
        // The box index, 2 to 4, doubled gives the tab indexes 4, 6 and 8, which fit between 2 for
        // the top box and 10 for the maximum height.
        const qint16 index = qint16(i + 2);
        // The label has no position of its own here; placing it is left to AlignLabel in
        // Form_Load.
        rows[2 * i] = {ControlKind::Label, box.Label, box.Caption, 0, 0, 0, 0, -1, "", "fraMargin"};
        rows[2 * i + 1] = {ControlKind::TextBox,
                           box.Box,
                           "",
                           left + box.Across * kBoxWidth,
                           top + box.Down,
                           kBoxWidth,
                           kBoxHeight,
                           qint16(2 * index),
                           "",
                           "fraMargin"};
    }
    // The widgets can be looked up by name only after this call.
    createControls(rows);
    for (const MarginBox& box : kMarginBoxes) {
        lblMargin.append(controlWidget<platform::Label>(QString::fromLatin1(box.Label)));
        txtMargin.append(controlWidget<QLineEdit>(QString::fromLatin1(box.Box)));
        platform::acceptDigitsOnly(txtMargin.back());
    }
    // Tab runs through the margin boxes in their order, then the maxima.
    QWidget* order[] = {txtMargin.at(1), txtMargin.at(2), txtMargin.at(3),
                        txtMargin.at(4), txtMaxHeight,    txtMaxWidth,
                        cmdOK,           cmdCancel,       cmdReset};
    // Qt's setTabOrder links one pair at a time, so the chain has to be built from front to back.
    for (size_t i = 1; i < std::size(order); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

void frmQuarn2011VLMargins::Form_Load()
{
    // May be null: the boxes are still made and filled, but the labels are not aligned and the
    // form is not sized to its content.
    Quarn2011Register* services = G::QZRegister;
    const G::StartupSettings& settings = G::Settings;

    // 1 to 4
    createMarginBoxes();
    for (qsizetype i = 1; i <= 4; ++i) {
        txtMargin.at(i)->setVisible(true);
        lblMargin.at(i)->setVisible(true);
        if (services != nullptr) {
            services->AlignLabel(lblMargin.at(i), txtMargin.at(i));
        }
    }

    // 5
    const qint32 margins[] = {settings.CaptureMarginTop, settings.CaptureMarginLeft,
                              settings.CaptureMarginRight, settings.CaptureMarginBottom};
    // The list counts from 1 and the array from 0, so box 2, the left one, takes margins[1].
    for (qsizetype i = 1; i <= 4; ++i) {
        txtMargin.at(i)->setText(platform::longText(margins[i - 1]));
    }

    // 6
    Control(fraMargin).setHeight(twipsOf(txtMargin.at(4), &Control::Top) +
                                 twipsOf(txtMargin.at(4), &Control::Height) + 90);
    // Needs the new height of fraMargin, so it comes second. A bottom box at 1080 makes that frame
    // 1080 + 288 + 90 = 1458 high, and this one starts at 120 + 1458 + 120 = 1698 twips, before
    // any rounding to pixels.
    Control(fraMaximum)
        .setTop(twipsOf(fraMargin, &Control::Top) + twipsOf(fraMargin, &Control::Height) + 120);

    // 7: no limit shows as an empty box.
    const auto maximumText = [](qint32 value) {
        // Only the maxima are shown this way; a margin of 0 is a real value and appears as "0".
        return value == 0 ? QString() : platform::longText(value);
    };
    txtMaxWidth->setText(maximumText(settings.CaptureMaxWidth));
    txtMaxHeight->setText(maximumText(settings.CaptureMaxHeight));
    if (services != nullptr) {
        services->AlignLabel(lblMaxWidth, txtMaxWidth);
        services->AlignLabel(lblMaxHeight, txtMaxHeight);
        // 8
        services->SetupFormQuarnSize(cmdOK, fraMaximum);
    }

    // 9
    Control(cmdReset).setTop(twipsOf(fraMaximum, &Control::Top) +
                             twipsOf(fraMaximum, &Control::Height) -
                             twipsOf(cmdReset, &Control::Height));
}

// Writes each box back on its own, with no check of the margins against each other or the browser.
// Margins that leave no area are met at capture time, where CaptureRect returns an empty
// rectangle.
void frmQuarn2011VLMargins::cmdOK_Click()
{
    G::StartupSettings& settings = G::Settings;
    // A number too large for a Long leaves its margin as it was.
    qint32* const margins[] = {&settings.CaptureMarginTop, &settings.CaptureMarginLeft,
                               &settings.CaptureMarginRight, &settings.CaptureMarginBottom};
    // The pointers stand in the same order as in Form_Load; swapping two of them would store one
    // edge's margin under another.
    for (qsizetype i = 1; i <= 4; ++i) {
        if (const std::optional<qint32> value = boxNumber(txtMargin.at(i))) {
            *margins[i - 1] = *value;
        }
    }
    // A maximum starts from no limit, which a number too large for a Long keeps.
    settings.CaptureMaxHeight = boxNumber(txtMaxHeight).value_or(0);
    // Unlike a margin, a maximum does not keep its former value: with 500 stored, an entry of
    // 99999999999 gives 0, which is no limit.
    settings.CaptureMaxWidth = boxNumber(txtMaxWidth).value_or(0);
    close();
}

void frmQuarn2011VLMargins::cmdCancel_Click()
{
    close();
}

void frmQuarn2011VLMargins::cmdReset_Click()
{
    // Changes the boxes only, so Cancel after Reset still leaves the settings as they were.
    for (qsizetype i = 1; i <= 4; ++i) {
        txtMargin.at(i)->setText(QString::fromLatin1(kResetMargins[size_t(i - 1)]));
    }
    // An empty box stands for no limit, as it does when the dialog loads.
    txtMaxHeight->clear();
    txtMaxWidth->clear();
    txtMargin.at(1)->setFocus();
}

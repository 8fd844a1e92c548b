/*
 * Builds the about box from a table of control rows, fills it with the caller's texts and runs it
 * modally, and also paints the logo pixmap. The constructor creates the controls and sets the
 * designed texts. ShowQuarnAboutBox then replaces captions where it is given some, works down from
 * description to line to disclaimer, and sets the final height and width before exec. That order
 * matters, because each position comes from the height of the text above it.
 */
#include "common/AboutForm.h"

#include "common/FormMetrics.h"
#include "platform/runtime/Runtime.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>

namespace common {

namespace {

using platform::Control;
using platform::ControlKind;

// The names have to match those the constructor looks up. The OK button ends at 4320 + 1212 =
// 5532, which leaves 240 twips to the client width of 5772.
constexpr platform::ControlRow kControls[] = {
    {ControlKind::PictureBox, "picIcon", "", 120, 240, 1245, 1305, 0, "", "",
     platform::AutoSize | platform::Border | platform::NoTabStop},
    {ControlKind::Label, "lblTitle", "", 1320, 240, 0, 0, -1, "", "", platform::AutoSize},
    {ControlKind::Label, "lblVersion", "", 1320, 840, 0, 0, -1, "", "", platform::AutoSize},
    {ControlKind::Label, "lblDescription", "", 1320, 1320, 4332, 0, -1, "", "",
     platform::AutoSize | platform::WordWrap},
    {ControlKind::Line, "Line1", "", 0, 1920, 5772, 0},
    {ControlKind::Label, "lblDisclaimer", "", 120, 2040, 3972, 0, -1, "", "",
     platform::AutoSize | platform::WordWrap},
    {ControlKind::CommandButton, "cmdOK", "OK", 4320, 2148, 1212, 345, 1, "", "",
     platform::DefaultButton | platform::CancelButton},
};

// An absent measure counts as 0, so the layout sums need no test at each use.
float value(const std::optional<float>& v)
{
    return v.value_or(0.0f);
}

} // namespace

AboutForm::AboutForm(const QString& name, const QPixmap& logo, const QString& description,
                     const QString& disclaimer)
{
    setObjectName(name);
    setBorderStyle(BorderFixedDialog);
    setClientSize(5772, 2640);
    // Has to come before the lookups below, which find the controls by name.
    createControls(kControls);
    picIcon = controlWidget<platform::PictureBox>(QStringLiteral("picIcon"));
    lblTitle = controlWidget<platform::Label>(QStringLiteral("lblTitle"));
    lblVersion = controlWidget<platform::Label>(QStringLiteral("lblVersion"));
    lblDescription = controlWidget<platform::Label>(QStringLiteral("lblDescription"));
    Line1 = controlWidget<platform::Line>(QStringLiteral("Line1"));
    lblDisclaimer = controlWidget<platform::Label>(QStringLiteral("lblDisclaimer"));
    cmdOK = controlWidget<QPushButton>(QStringLiteral("cmdOK"));

    picIcon->setPicture(logo);
    // The style hint lets Qt pick another sans serif face where this font is not installed.
    QFont title(QStringLiteral("MS Sans Serif"));
    title.setStyleHint(QFont::SansSerif);
    title.setPointSizeF(13.5);
    title.setBold(true);
    lblTitle->setFont(title);
    lblDescription->setCaption(description);
    lblDisclaimer->setCaption(disclaimer);

    connect(cmdOK, &QPushButton::clicked, this, &AboutForm::cmdOK_Click);
}

// Moves the text column to 240 twips right of the icon, unless the title already starts further
// right. With the table's figures, 120 + 1245 + 240 = 1605 is beyond the title's 1320, so x
// becomes 1605.
void AboutForm::Form_Load()
{
    Control icon(picIcon);
    Control title(lblTitle);
    qint32 x = platform::roundToLong(value(icon.Left()) + value(icon.Width()) + 240);
    if (value(title.Left()) > x) {
        x = platform::roundToLong(value(title.Left()));
    }
    icon.setTop(value(title.Top()));
    title.setLeft(x);
    Control(lblVersion).setLeft(x);
    Control description(lblDescription);
    description.setLeft(x);
    const Control ok(cmdOK);
    // Ends the description level with the OK button: 4320 + 1212 - 1605 = 3927 twips with the same
    // figures. Its left has to be set first, as the width is worked out from it.
    description.setWidth(value(ok.Left()) + value(ok.Width()) - value(description.Left()));
}

void AboutForm::cmdOK_Click()
{
    close();
}

// Without a host the form keeps its own icon, and a negative Top or Left leaves that coordinate as
// it is. Zero counts as a given position.
void ShowQuarnAboutBox(Variant variant, AboutForm& form, const platform::Form* host,
                       const AboutBoxArguments& arguments)
{
    form.setCaption(QStringLiteral("About ") + arguments.Program);
    if (host != nullptr) {
        form.setIcon(host->Icon());
    }
    Control version(form.lblVersion);
    version.setCaption(QStringLiteral("Version ") + platform::longText(arguments.AppMajor) +
                       QLatin1Char('.') + platform::longText(arguments.AppMinor) +
                       QLatin1Char('.') + platform::longText(arguments.AppRevision) +
                       QStringLiteral(" - ") + arguments.CreationDate);
    Control(form.lblTitle).setCaption(arguments.Program);
    if (arguments.Left >= 0) {
        form.setLeft(arguments.Left);
    } else if (host != nullptr) {
        form.setLeft(host->Left() + CaptionHeight());
    }
    if (arguments.Top >= 0) {
        form.setTop(arguments.Top);
    } else if (host != nullptr) {
        form.setTop(host->Top() + CaptionHeight());
    }
    Control description(form.lblDescription);
    // Set before the height is read for lineY, because the label grows with its wrapped text.
    if (!arguments.Description.isEmpty()) {
        description.setCaption(arguments.Description);
    }
    // The line spans the designed width; the final width is set below.
    const float lineY = value(description.Top()) + value(description.Height()) + 240;
    form.Line1->setLine(0, lineY, float(form.Width()), lineY);
    Control disclaimer(form.lblDisclaimer);
    disclaimer.setTop(lineY + 240);
    Control ok(form.cmdOK);
    ok.setTop(lineY + 240);
    // Likewise ahead of the form's height, which ends below the disclaimer.
    if (!arguments.Disclaimer.isEmpty()) {
        disclaimer.setCaption(arguments.Disclaimer);
    }
    // The height covers the whole window, so the caption and both borders are added to the
    // content. DialogWidth serves for the upper and lower border too.
    form.setHeight(platform::roundToLong(value(disclaimer.Top()) + value(disclaimer.Height()) +
                                         CaptionHeight() + 2 * DialogWidth() + FormMarginY()));
    form.setWidth(platform::roundToLong(value(ok.Left()) + value(ok.Width()) + 2 * DialogWidth() +
                                        240));
    // The stand-ins for the designed title font can be wider than it was: a
    // title that would be cut off widens the box, and the line with it.
    const Control title(form.lblTitle);
    const qint32 titleWidth = platform::roundToLong(value(title.Left()) + value(title.Width()) +
                                                    240 + 2 * DialogWidth());
    if (titleWidth > form.Width()) {
        form.setWidth(titleWidth);
        form.Line1->setLine(0, lineY, float(form.Width()), lineY);
    }
    form.setTopmost(true);
    if (variant == Variant::WebHelp) {
        for (Control control : form.controls()) {
            control.setTabStop(false);
        }
    }
    // Comes after the loop, which would otherwise clear the logo's tab stop again. It also
    // overrides the NoTabStop of the table.
    Control(form.picIcon).setTabStop(true);
    if (variant == Variant::WebHelp) {
        // Needs the final size, so it follows every setWidth and setHeight.
        AdjustFormPosition(form);
    }
    form.exec();
}

// Qt allows a QPixmap only once the application object exists, so this cannot run before that.
QPixmap AboutLogo(const QString& letters, const QColor& colour)
{
    QPixmap logo(79, 83);
    logo.fill(Qt::transparent);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient plate(0, 0, 0, 83);
    plate.setColorAt(0, colour.lighter(150));
    plate.setColorAt(1, colour.darker(130));
    painter.setBrush(plate);
    painter.setPen(QPen(colour.darker(170), 2));
    // The plate stays 3 pixels off each edge (3 + 73 = 76 of 79, 3 + 77 = 80 of 83), so the 2
    // pixel outline, drawn centred on its border, is not cut off.
    painter.drawRoundedRect(QRectF(3, 3, 73, 77), 12, 12);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    // A single letter fills the plate at 48 pixels; longer texts share the smaller size, however
    // long they are.
    font.setPixelSize(letters.size() > 1 ? 30 : 48);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(3, 3, 73, 77), Qt::AlignCenter, letters);
    return logo;
}

} // namespace common

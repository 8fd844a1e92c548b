/*
 * Collects the URL, name, sizes and border of an image and writes them as one IMG tag. The URL can
 * be typed, chosen through the file button or taken from the list of previous images, and these
 * ways meet in the same URL box. The caller adds history entries after construction, since loading
 * clears the history. OK trims the boxes into the Return fields first and then builds the tag from
 * those fields.
 */
#include "webhelp/dialogs/frmQuarn2011WebHelpImage.h"

#include "platform/runtime/Runtime.h"
#include "webhelp/dialogs/Quarn2011WebHelpDialogSubs.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <initializer_list>
#include <utility>

namespace {

using platform::Control;
using platform::ControlKind;
namespace DialogSubs = Quarn2011WebHelpDialogSubs;

// Positions are relative to the container named in the row: the list has top 360 inside a frame
// that itself starts at 2640. The URL box and its button together end at 4440 + 372 = 4812, the
// right edge of the name box, 120 + 4692.
constexpr platform::ControlRow kControls[] = {
    {ControlKind::Frame, "fraFormat", "File, Name, Height, Width and Options", 120, 120, 4932,
     2412},
    {ControlKind::Label, "lblImage", "Enter or Select URL of the Image.", 120, 360, 0, 0, -1, "",
     "fraFormat", platform::AutoSize},
    {ControlKind::TextBox, "txtImage", "", 120, 600, 4332, 288, 0, "", "fraFormat"},
    {ControlKind::CommandButton, "cmdImage", "...", 4440, 600, 372, 252, -1, "", "fraFormat"},
    {ControlKind::CheckBox, "chkFullLink", "Show the Full URL in the Link to the Image", 120, 960,
     4692, 252, 1, "", "fraFormat"},
    {ControlKind::Label, "lblName", "Enter the Name for the Image.  (Acts as a Tool Tip!)", 120,
     1320, 0, 0, -1, "", "fraFormat", platform::AutoSize},
    {ControlKind::TextBox, "txtName", "", 120, 1560, 4692, 288, 2, "", "fraFormat"},
    // AlignLabel places the three labels left of their boxes.
    {ControlKind::Label, "lblHeight", "Height:", 0, 0, 0, 0, -1, "", "fraFormat"},
    {ControlKind::TextBox, "txtHeight", "", 720, 2040, 612, 288, 3, "", "fraFormat"},
    {ControlKind::Label, "lblWidth", "Width:", 0, 0, 0, 0, -1, "", "fraFormat"},
    {ControlKind::TextBox, "txtWidth", "", 2160, 2040, 612, 288, 4, "", "fraFormat"},
    {ControlKind::Label, "lblBorderWidth", "Border Width:", 0, 0, 0, 0, -1, "", "fraFormat"},
    {ControlKind::TextBox, "txtBorderWidth", "", 4200, 2040, 612, 288, 5, "", "fraFormat"},
    {ControlKind::Frame, "fraPrevious", "Previous Images or Graphics", 120, 2640, 4932, 2652},
    {ControlKind::ListBox, "lisPrevious", "", 120, 360, 4692, 2172, 6, "", "fraPrevious"},
    DialogProtocol::OKButtonRow(5280, "Create the HTML for the image."),
    DialogProtocol::CancelButtonRow(5280),
};

} // namespace

frmQuarn2011WebHelpImage::frmQuarn2011WebHelpImage(QWidget* owner)
    : DialogProtocol("frmQuarn2011WebHelpImage", "Image or Graphic", owner)
{
    createDialogControls(kControls);
    fraFormat = controlWidget<QGroupBox>(QStringLiteral("fraFormat"));
    lblImage = controlWidget<platform::Label>(QStringLiteral("lblImage"));
    txtImage = controlWidget<QLineEdit>(QStringLiteral("txtImage"));
    cmdImage = controlWidget<QPushButton>(QStringLiteral("cmdImage"));
    chkFullLink = controlWidget<QCheckBox>(QStringLiteral("chkFullLink"));
    lblName = controlWidget<platform::Label>(QStringLiteral("lblName"));
    txtName = controlWidget<QLineEdit>(QStringLiteral("txtName"));
    lblHeight = controlWidget<platform::Label>(QStringLiteral("lblHeight"));
    txtHeight = controlWidget<QLineEdit>(QStringLiteral("txtHeight"));
    lblWidth = controlWidget<platform::Label>(QStringLiteral("lblWidth"));
    txtWidth = controlWidget<QLineEdit>(QStringLiteral("txtWidth"));
    lblBorderWidth = controlWidget<platform::Label>(QStringLiteral("lblBorderWidth"));
    txtBorderWidth = controlWidget<QLineEdit>(QStringLiteral("txtBorderWidth"));
    fraPrevious = controlWidget<QGroupBox>(QStringLiteral("fraPrevious"));
    lisPrevious = controlWidget<QListWidget>(QStringLiteral("lisPrevious"));
    connect(cmdImage, &QPushButton::clicked, this, &frmQuarn2011WebHelpImage::cmdImage_Click);
    // The selection signal also fires when the keyboard moves the selection, so the handler runs
    // without a mouse click too.
    connect(lisPrevious, &QListWidget::itemSelectionChanged, this,
            &frmQuarn2011WebHelpImage::lisPrevious_Click);
    Load();
}

void frmQuarn2011WebHelpImage::Form_Load()
{
    ReturnValue = false;
    DialogProtocol::Form_Load();
    m_History.Clear();
    Quarn2011WebHelpHelperSubs::AlignLabel(lblHeight, txtHeight);
    Quarn2011WebHelpHelperSubs::AlignLabel(lblWidth, txtWidth);
    Quarn2011WebHelpHelperSubs::AlignLabel(lblBorderWidth, txtBorderWidth);
    // "Height:" can be wider in the stand-in font than the room left of its
    // box: the row of sizes then moves right until the label keeps the
    // frame's margin, and FitCaptions widens the frame for it.
    const float overhang =
        float(Quarn2011WebHelpHelperSubs::FormMarginX()) - Control(lblHeight).Left().value_or(0);
    // With a margin of 120 and the label's left at 50, the overhang is 70 and the height box moves
    // from 720 to 790. A label that already keeps the margin gives zero or less, and nothing
    // moves.
    if (overhang > 0) {
        // The six controls shift by the same amount, which keeps the gaps between them. The
        // element type is spelled out because labels and line edits have no common type that the
        // compiler would deduce.
        for (QWidget* control : std::initializer_list<QWidget*>{
                 lblHeight, txtHeight, lblWidth, txtWidth, lblBorderWidth, txtBorderWidth}) {
            Control(control).setLeft(Control(control).Left().value_or(0) + overhang);
        }
    }
    DialogSubs::FitCaptions(*this);
    // Follows the shift and FitCaptions, because the history frame is fitted against fraFormat,
    // whose width may have just changed.
    DialogHistory::FrameFit(fraFormat, fraPrevious, lisPrevious);
    StandardLayout(cmdOK, fraFormat);
    DialogSubs::BrowseButtonPlace(cmdImage, txtImage);
}

void frmQuarn2011WebHelpImage::AddImage(const QString& URL, const QString& Name)
{
    // The order URL, then name is what lisPrevious_Click relies on when it reads entries 0 and 1.
    m_History.Add(lisPrevious, {URL, Name});
}

void frmQuarn2011WebHelpImage::lisPrevious_Click()
{
    const std::optional<QStringList> entry = m_History.Click(lisPrevious, txtImage);
    // Without an entry the boxes keep what the user typed.
    if (!entry) {
        return;
    }
    // An entry holds just the URL and the name, so height, width, border and the full-URL tick
    // stay as they are.
    txtImage->setText(entry->at(0));
    txtName->setText(entry->at(1));
}

void frmQuarn2011WebHelpImage::cmdImage_Click()
{
    // The filter text alternates a description and its pattern, separated by bars; a semicolon
    // joins several patterns, so the Jpeg entry shows both *.jpeg and *.jpg.
    DialogSubs::FileButtonChoose(
        *this, cmdImage, txtImage, QStringLiteral("Choose Image File"),
        QStringLiteral("Gif Files (*.gif)|*.gif|Jpeg Files (*.jpeg)|*.jpeg; *.jpg|"
                       "BitMap Files (*.bmp)|*.bmp|AllFiles|*.*"),
        DirectoryFragment, DirectoryRun);
}

void frmQuarn2011WebHelpImage::cmdOK_Click()
{
    ReturnImageName = platform::trimBlanks(txtName->text());
    ReturnImageHeight = platform::trimBlanks(txtHeight->text());
    ReturnImageWidth = platform::trimBlanks(txtWidth->text());
    ReturnImageBorder = platform::trimBlanks(txtBorderWidth->text());
    ReturnImageURL =
        DialogSubs::LinkURL(platform::trimBlanks(txtImage->text()), chkFullLink->isChecked());
    ReturnImage = QStringLiteral("<IMG SRC=\"") +
                  (ReturnImageURL.isEmpty() ? QStringLiteral("image") : ReturnImageURL) +
                  QLatin1Char('"');
    // The order here is the order of the attributes in the tag. The pairs refer to the Return
    // fields, which are already trimmed at this point.
    const std::pair<const char*, const QString&> attributes[] = {{"ALT", ReturnImageName},
                                                                 {"HEIGHT", ReturnImageHeight},
                                                                 {"WIDTH", ReturnImageWidth},
                                                                 {"BORDER", ReturnImageBorder}};
    for (const auto& [name, value] : attributes) {
        // The test is for empty text, not for zero: a border of "0" is written. With the name
        // "Logo", border "0" and both sizes blank, the tag gets ALT and BORDER but neither HEIGHT
        // nor WIDTH.
        if (!value.isEmpty()) {
            ReturnImage += DialogSubs::AttributeText(QString::fromLatin1(name), value);
        }
    }
    ReturnImage += QLatin1Char('>');
    ReturnImageOptions = chkFullLink->isChecked() ? QStringLiteral("F") : QString();
    ReturnValue = true;
    close();
}

/*
 * Shows a dialog for one CSS declaration: a sorted list of property names, a help text for the
 * selected one and a box for its value. Two constant tables supply names and help; they are merged
 * once into a shared table that both fills the list and answers the help lookup, so the two cannot
 * drift apart. Selecting a row rewrites the other controls, and OK copies the two boxes to the
 * return members before it closes the dialog.
 */
#include "webhelp/dialogs/frmQuarn2011WebHelpAddRule.h"

#include "webhelp/dialogs/Quarn2011WebHelpDialogSubs.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

using platform::Control;
using platform::ControlKind;
namespace DialogSubs = Quarn2011WebHelpDialogSubs;

// The names must match the lookups in the constructor. The frame ends at 120 + 6372 = 6492, so the
// buttons at 6720 stand 228 clear of it. The property box is locked because its text has to come
// from the list.
constexpr platform::ControlRow kControls[] = {
    {ControlKind::Frame, "fraSetup", "Add Rule", 120, 120, 6372, 4812},
    {ControlKind::Label, "lblHelp", "Choose the Property and then add the appropriate Value.", 120,
     360, 0, 0, -1, "", "fraSetup", platform::AutoSize},
    {ControlKind::ListBox, "lisRules", "", 120, 720, 2172, 3972, 0, "", "fraSetup"},
    {ControlKind::Label, "lblProperty", "Property:", 2400, 720, 0, 0, -1, "", "fraSetup"},
    {ControlKind::TextBox, "txtProperty", "", 3240, 720, 2172, 288, 1, "", "fraSetup",
     platform::Locked},
    {ControlKind::Label, "lblValue", "Value:", 2400, 1080, 0, 0, -1, "", "fraSetup"},
    {ControlKind::TextBox, "txtValue", "", 3240, 1080, 3012, 288, 2, "", "fraSetup"},
    {ControlKind::Label, "lblHelpProperty", "", 2400, 1560, 3840, 0, -1, "", "fraSetup",
     platform::AutoSize | platform::WordWrap},
    DialogProtocol::OKButtonRow(6720, ""),
    DialogProtocol::CancelButtonRow(6720),
};

// The help of one property; any text may be empty, and no property has both
// a typical value and typical values.
struct PropertyHelp {
    // Compared exactly, with case, against the text of the list row; the lookup stops at the first
    // match, so a second row of the same name would have no effect on the help.
    const char* property;
    // If this is empty, no help is shown at all, even when the other texts are set.
    const char* description;
    // Shown as a paragraph of its own below the description.
    const char* note;
    const char* typicalValue;
    // Gets the plural heading, for a choice of samples such as "fixed or scroll"; typicalValue is
    // for one complete sample such as "thick solid green".
    const char* typicalValues;
};

// It can name the top side freely, because entryFor replaces that word in the name and the
// description but not in the note.
constexpr char kSidesNote[] =
    "The order is top, right, bottom and left.  A single value sets all four.";

// The order of the rows does not matter, since the names are sorted as they enter the list. A row
// added here appears in both the list and the help. The texts are read as Latin-1, so keep them to
// plain ASCII.
constexpr PropertyHelp kPropertyHelp[] = {
    {"background",
     "A shorthand way of specifying all background properties in a single style rule.", "", "", ""},
    {"background-attachment", "The scroll mode of the background of an element.", "", "",
     "fixed or scroll"},
    {"background-color", "The background color of an element.", "", "", "blue, #ff00ff etc."},
    {"background-image", "The background image of an element.", "", "", "url(quarnies.gif)"},
    {"background-position", "The position of the background image of an element.", "", "",
     "top, center, bottom, 20% etc."},
    {"background-repeat", "The repeat mode of the background image of an element.", "", "",
     "repeat, repeat-x, repeat-y or no-repeat"},
    {"border",
     "A shorthand way of setting the width, colour and style for the whole border of an element.",
     "", "thick solid green", ""},
    {"border-color",
     "A shorthand way of specifying all four border-color properties in a single style rule.",
     kSidesNote, "", "blue, #ff00ff etc."},
    {"border-style",
     "A shorthand way of specifying all four border-style properties in a single style rule.",
     kSidesNote, "", "solid, thin, dotted etc."},
    {"border-width",
     "A shorthand way of specifying all four border-width properties in a single style rule.",
     kSidesNote, "", "thin, thick, 2px, 5pt etc."},
    {"clear", "The placement of an element within a floating object.", "", "",
     "left, right, both or none"},
    {"clip",
     "The clipping rectangle that holds the content of an element when position is absolute.", "",
     "rect(5 200 200 5)", ""},
    {"color", "The color of text.", "This is similar to COLOR in the HTML element <FONT>.", "",
     "blue, #ff00ff etc."},
    {"display", "The display type of an element.", "", "", "block, inline, list-item or none"},
    {"float",
     "Determines whether an element floats to the left or right of the containing element.", "", "",
     "left, right or none"},
    {"font", "A shorthand way of specifying all font properties in a single style rule.", "", "",
     ""},
    {"font-family", "The font face for text.",
     "This is the same as FACE in the HTML element <FONT>.", "Arial, Helvetica, sans-serif", ""},
    {"font-size", "The font size for text.", "This is similar to SIZE in the HTML element <FONT>.",
     "", "12pt, 30px or x-small"},
    {"font-style", "The font style for text; oblique or italic.", "", "",
     "normal, oblique or italic"},
    {"font-variant", "The variation of the default font-family for text.", "", "",
     "normal or small-caps"},
    {"font-weight", "The font weight or boldness for text.", "", "",
     "normal, bold, bolder, lighter or 100-900"},
    {"height", "The height of the content region of an element.", "", "800px", ""},
    {"left", "The left of a positioned element.", "", "", "50px, 50%, auto etc."},
    {"letter-spacing", "The spacing between letters.", "", "", "normal, 2px, 1pt etc."},
    {"line-height", "The height of the text block.", "", "", "normal, 16px, 13pt, 125% etc."},
    {"list-style", "A shorthand way of specifying all the list-style rules.", "",
     "inside upper-roman", ""},
    {"list-style-image", "An image to be used in lists as a label.", "", "url(quarn.gif)", ""},
    {"list-style-position", "The position of the label to be used in lists.", "",
     "outside or inside", ""},
    {"list-style-type", "The labels to be used in lists, whether ordered or unordered.", "", "",
     "decimal, lower-roman, upper-roman etc."},
    {"margin", "A shorthand way of specifying all four margin properties in a single style rule.",
     kSidesNote, "", "15pt, 20px etc."},
    {"overflow", "The behaviour of an element when the content doesn't fit.", "", "",
     "clip, scroll and none"},
    {"padding", "A shorthand way of specifying all four padding properties in a single style rule.",
     kSidesNote, "", "10px, 7pt etc."},
    {"page-break-after", "Specifies page breaks after the element during printing.", "", "",
     "auto, always, left, right"},
    {"page-break-before", "Specifies page breaks before the element during printing.", "", "",
     "auto, always, left, right"},
    {"position", "The position of the element with relation to other elements.", "", "",
     "static, absolute or relative"},
    {"text-align", "The horizontal alignment for text.", "", "", "left, right, center or justify"},
    {"text-decoration", "The effects for text.", "", "", "blink, line-through, overline etc."},
    {"text-indent", "The indent for the first line of text.", "", "", "10pt, 13px or 15%"},
    {"text-transform", "The case for text.", "", "", "capitalize, uppercase, lowercase, or none"},
    {"top", "The top of a positioned element.", "", "", "50px, 50%, auto etc."},
    {"vertical-align", "The vertical alignment for text and images.", "", "",
     "baseline, sub, super, top etc."},
    {"visibility", "The visibility of an element.", "", "", "hidden, visible or inherit"},
    {"white-space", "The handling rules for spaces, tabs and newline characters in an element.", "",
     "", "normal, pre or nowrap"},
    {"width", "The width of the content region of an element.", "", "640px", ""},
    {"word-spacing", "The spacing between words.", "", "", "normal, 5px, 4pt etc."},
    {"z-index", "The position of the element in the z-order.", "", "", "2 or auto"},
};

// The single-side properties, written for the top side: the other sides
// take their word wherever "top" stands in the name and the description.
constexpr PropertyHelp kSidePatterns[] = {
    {"margin-top", "The top margin of an element.", "", "", "15pt, 20px etc."},
    {"padding-top", "The distance between the top border and the top of the content of an element.",
     "", "", "10px, 7pt etc."},
    {"border-top-width", "The width of the top border of an element.", "", "",
     "thin, thick, 2px, 5pt etc."},
    {"border-top-color", "The color of the top border of the element.", "", "",
     "blue, #ff00ff etc."},
    {"border-top-style", "The style of the top border of an element.", "", "",
     "solid, thin, dotted etc."},
    {"border-top",
     "A shorthand way of setting the width, colour and style for the top border of an element.", "",
     "thick solid green", ""},
};

// Each pattern is entered once for each side, so six patterns give 24 entries. "top" belongs here
// too, as the patterns reach the table in no other way.
constexpr const char* kSides[] = {"top", "bottom", "left", "right"};

// Holds QString copies, because names such as "margin-left" are built at run time and stand in no
// constant table.
struct HelpEntry {
    QString property;
    QString description;
    QString note;
    QString typicalValue;
    QString typicalValues;
};

// The entry of `row` for `side`, which stands wherever "top" stands.
HelpEntry entryFor(const PropertyHelp& row, QLatin1String side)
{
    // Each occurrence is replaced, even inside a longer word, so a pattern must not contain a word
    // such as "stop". For the side "left", "border-top-width" becomes "border-left-width" and "The
    // width of the top border" becomes "The width of the left border".
    const QLatin1String top("top");
    return {QString::fromLatin1(row.property).replace(top, side),
            QString::fromLatin1(row.description).replace(top, side), QString::fromLatin1(row.note),
            QString::fromLatin1(row.typicalValue), QString::fromLatin1(row.typicalValues)};
}

QList<HelpEntry> helpEntries()
{
    QList<HelpEntry> entries;
    for (const PropertyHelp& row : kPropertyHelp) {
        // Replacing "top" with itself leaves these rows unchanged. Another side here would spoil
        // the property "top", turning it into a second "left", for example.
        entries.append(entryFor(row, QLatin1String("top")));
    }
    for (const PropertyHelp& pattern : kSidePatterns) {
        for (const char* side : kSides) {
            entries.append(entryFor(pattern, QLatin1String(side)));
        }
    }
    return entries;
}

const QList<HelpEntry>& HelpTable()
{
    // Built on the first call and then kept until the program ends, so later dialogs reuse it and
    // the returned reference stays valid.
    static const QList<HelpEntry> table = helpEntries();
    return table;
}

// Joins the texts that are not empty, with a blank line between paragraphs. "border" gives its
// description, "Typical value :-" and "thick solid green" indented by three spaces. "border-color"
// adds the note on the sides and has the plural heading with an indent of five. "background" gives
// its description alone.
QString HelpCaption(const QString& property)
{
    const QList<HelpEntry>& table = HelpTable();
    const auto entry = std::find_if(table.begin(), table.end(),
                                    [&](const HelpEntry& e) { return e.property == property; });
    // The empty row of the list has no entry and ends here with an empty caption. The test for
    // end() must come first, since the iterator may not be dereferenced when nothing was found.
    if (entry == table.end() || entry->description.isEmpty()) {
        return {};
    }
    const QLatin1String crLf("\r\n");
    QString caption = entry->description;
    if (!entry->note.isEmpty()) {
        caption += crLf + crLf + entry->note;
    }
    if (!entry->typicalValue.isEmpty()) {
        caption += crLf + crLf + QStringLiteral("Typical value :-") + crLf + crLf +
                   QStringLiteral("   ") + entry->typicalValue;
    }
    if (!entry->typicalValues.isEmpty()) {
        caption += crLf + crLf + QStringLiteral("Typical values :-") + crLf + crLf +
                   QStringLiteral("     ") + entry->typicalValues;
    }
    return caption;
}

} // namespace

frmQuarn2011WebHelpAddRule::frmQuarn2011WebHelpAddRule(QWidget* owner)
    : DialogProtocol("frmQuarn2011WebHelpAddRule", "Add Rule", owner)
{
    createDialogControls(kControls);
    fraSetup = controlWidget<QGroupBox>(QStringLiteral("fraSetup"));
    lblHelp = controlWidget<platform::Label>(QStringLiteral("lblHelp"));
    lisRules = controlWidget<QListWidget>(QStringLiteral("lisRules"));
    lblProperty = controlWidget<platform::Label>(QStringLiteral("lblProperty"));
    txtProperty = controlWidget<QLineEdit>(QStringLiteral("txtProperty"));
    lblValue = controlWidget<platform::Label>(QStringLiteral("lblValue"));
    txtValue = controlWidget<QLineEdit>(QStringLiteral("txtValue"));
    lblHelpProperty = controlWidget<platform::Label>(QStringLiteral("lblHelpProperty"));
    // Connected before Load(), as Form_Load relies on its first selection running lisRules_Click.
    // It also uses the pointers set above, so Load() has to stay last.
    connect(lisRules, &QListWidget::itemSelectionChanged, this,
            &frmQuarn2011WebHelpAddRule::lisRules_Click);
    Load();
}

void frmQuarn2011WebHelpAddRule::Form_Load()
{
    // Closing the dialog without OK leaves this false.
    ReturnValue = false;
    DialogProtocol::Form_Load();
    // Emptied first, so that loading again does not add the names twice.
    lisRules->clear();
    // The empty row lets the user go back to no property. An empty string sorts before the names,
    // which makes it the row selected below.
    DialogSubs::ListAddSorted(lisRules, QString());
    for (const HelpEntry& entry : HelpTable()) {
        DialogSubs::ListAddSorted(lisRules, entry.property);
    }

    // From the list's right edge to the value box's, less the margin.
    const Control list(lisRules);
    const Control value(txtValue);
    Control help(lblHelpProperty);
    // With the positions in kControls this is (3240 + 3012) - (120 + 2172) = 3960, less the
    // margin. A measure that is not available counts as 0.
    help.setWidth(value.Left().value_or(0) + value.Width().value_or(0) -
                  (list.Left().value_or(0) + list.Width().value_or(0)) -
                  Quarn2011WebHelpHelperSubs::FormMarginX());
    lblHelpProperty->setCaption(QString());

    // A selection made in code raises the same signal as a click, so the property, value and help
    // start out empty.
    lisRules->setCurrentRow(0);
    Quarn2011WebHelpHelperSubs::AlignLabel(lblProperty, txtProperty);
    Quarn2011WebHelpHelperSubs::AlignLabel(lblValue, txtValue);
    DialogSubs::FitCaptions(*this);
    StandardLayout(cmdOK, fraSetup);
}

// Runs for a selection by the user or by code. A caller that presets a declaration must select the
// property first, or its value is lost.
void frmQuarn2011WebHelpAddRule::lisRules_Click()
{
    const QString property = DialogSubs::ListText(lisRules);
    txtProperty->setText(property);
    // A value typed for another property does not fit this one.
    txtValue->clear();
    lblHelpProperty->setCaption(HelpCaption(property));
}

void frmQuarn2011WebHelpAddRule::cmdOK_Click()
{
    // Neither text is checked: the empty row gives the property "", and a value left blank is
    // passed on as well, so the caller has to handle both.
    ReturnStyleProperty = txtProperty->text();
    ReturnStyleValue = txtValue->text();
    ReturnValue = true;
    close();
}

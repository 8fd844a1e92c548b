/*
 * Holds the control's settings and moves them between fields, property bag and defaults. One
 * constexpr table, persistedProperties(), describes each persisted value by bag name, kind, member
 * pointer and defaults; reading, writing and resetting walk that table and go through
 * storePersisted() or writePersisted(), which pick the conversion from the member pointer's type.
 * The public setters take another path: they assign, then announce the property by name, and some
 * then run UserControl_Resize(). Values that come from the bag or a reset are therefore not
 * announced. A new persisted setting needs a field, a setter and a table row.
 */
#include "webhelp/core/Quarn2011WebHelp.h"

#include "platform/browser/AbstractBrowserComponent.h"
#include "platform/forms/Controls.h"
#include "platform/registry/PropertyBag.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/SystemNames.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>
#include <variant>

namespace {

using W = Quarn2011WebHelp;
using platform::PropertyBag;

// The kinds of the persisted values.
enum class BagType : quint8 { Str, Long, Bool, Space, Pattern, Location, Pic };
using enum BagType;

// "Enabled" is the control's own enabled state and "Offline" the browser
// pane's offline mode: the control keeps no field for them.
struct ControlEnabled {};
// An empty tag like the one above: it holds no data and serves only as a type for std::visit to
// branch on.
struct BrowserOffline {};

// A column that takes the read default's value.
constexpr const char* same = nullptr;
// The default of "DirectoryRun", worked out at each use: the folder of this
// library's file, so that a restored instance gets the folder of the machine
// it runs on.
constexpr char kLibraryFolder[] = "(the library's folder)";
// The read default of SearchRemotePrefix, so it applies to a new instance and wherever the bag
// hands back the default.
constexpr char kSearchQueryAddress[] = "https://www.google.com/search?q=";

// Any object of this library: the system names the file it was loaded from.
const char kLibraryAnchor = 0;

} // namespace

// One persisted value: its bag name, its kind, where it lives, the default
// handed to the bag's read, who gives a new instance its value and which,
// the default handed to the bag's write, the property that holds it when
// that is named otherwise than the bag's value, and where the write takes it
// out of the read order.
struct Quarn2011WebHelp::PersistedProperty {
    using Field = std::variant<QString W::*, qint32 W::*, qint64 W::*, bool W::*, QWHSpaceType W::*,
                               QWHPatternType W::*, QWHSearchLocation W::*, QPixmap W::*,
                               ControlEnabled, BrowserOffline>;
    using By = NewInstanceBy;

    // The key in the bag and also the name that writtenAfter refers to, so it must be unique.
    // Renaming it would leave values in saved bags unfound.
    const char* bagName;
    // Stated beside the field as a check: the static_assert in persistedProperties() compares it
    // with fieldType(). At run time writePersisted() looks at it to recognise Pic, and the
    // conversions do not use it.
    BagType type;
    // A member pointer, or a tag for state that lives in a widget. Its type chooses the branch in
    // value(), storePersisted() and writePersisted().
    Field field;
    // A text of the value's kind ("True", "200"); nullptr for no picture.
    const char* readDefault;
    // Names the one reset that assigns this row; giveNewInstanceValues() skips the rows of other
    // groups. Creation rows are skipped by the three resets that use it, so
    // UserControl_InitProperties() leaves Enabled and Icon as they are.
    By newInstanceBy = By::InitProperties;
    // The rows of the table all leave this at same, so a reset gives the read default.
    const char* newInstance = same;
    // Only SearchResultsLines sets this apart from its read default.
    const char* writeDefault = same;
    // Filled for two rows, whose bag names EditHTMLFrameCaption and EditHTMLHelp belong to the
    // properties EditFrameCaption and EditHelp.
    const char* property = same;
    // The value written right after this one, out of the read order.
    const char* writtenAfter = nullptr;

    // The kind that the field's type stores.
    constexpr BagType fieldType() const
    {
        // Evaluated inside a static_assert, so the branches have to stay constexpr. Both integer
        // widths map to Long, because value() tells them apart again by the member's type.
        return std::visit(
            [](auto member) {
                using M = decltype(member);
                if constexpr (std::is_same_v<M, QString W::*>) {
                    return Str;
                } else if constexpr (std::is_same_v<M, qint32 W::*> ||
                                     std::is_same_v<M, qint64 W::*>) {
                    return Long;
                } else if constexpr (std::is_same_v<M, bool W::*> ||
                                     std::is_same_v<M, ControlEnabled> ||
                                     std::is_same_v<M, BrowserOffline>) {
                    return Bool;
                } else if constexpr (std::is_same_v<M, QWHSpaceType W::*>) {
                    return Space;
                } else if constexpr (std::is_same_v<M, QWHPatternType W::*>) {
                    return Pattern;
                } else if constexpr (std::is_same_v<M, QWHSearchLocation W::*>) {
                    return Location;
                } else {
                    // Takes what is left of the variant, which is the QPixmap member. A new
                    // alternative without a branch of its own would be reported as Pic.
                    return Pic;
                }
            },
            field);
    }

    // A default of the table as a value of the field's kind, so that the bag
    // compares like with like.
    QVariant value(const char* text) const
    {
        // As same is itself a null pointer, this swap must come before the null test below:
        // afterwards null can only mean that the row has no read default, as for Icon.
        if (text == same) {
            text = readDefault;
        }
        if (text == nullptr) {
            // An invalid QVariant, which storePersisted() takes as a cleared picture.
            return {};
        }
        // Compares addresses, not texts: the row must name kLibraryFolder itself, and a literal
        // with the same words would be stored as plain text.
        if (text == kLibraryFolder) {
            return platform::libraryFolder(&kLibraryAnchor);
        }
        const QString written = QString::fromUtf8(text);
        return std::visit(
            [&](auto member) -> QVariant {
                using M = decltype(member);
                if constexpr (std::is_same_v<M, QString W::*>) {
                    return written;
                } else if constexpr (std::is_same_v<M, qint64 W::*>) {
                    // Kept at 64 bits because the field is; the last branch gives 32 bits to the
                    // qint32 and enum fields, matching what writePersisted() hands over.
                    return QVariant::fromValue(qint64(written.toLongLong()));
                } else if constexpr (std::is_same_v<M, bool W::*> ||
                                     std::is_same_v<M, ControlEnabled> ||
                                     std::is_same_v<M, BrowserOffline>) {
                    // Case counts: only the exact text "True" gives true, so "true" or "1" in a
                    // row would read as false.
                    return written == QLatin1String("True");
                } else if constexpr (std::is_same_v<M, QPixmap W::*>) {
                    return {};
                } else {
                    // toInt() yields 0 for a text that is no number, so table texts must be plain
                    // digits; "200" becomes 200.
                    return QVariant::fromValue(qint32(written.toInt()));
                }
            },
            field);
    }
};

namespace {

// Rounds before testing the range, with ties going to the even side: 2.5 gives 2 and 3.5 gives 4.
// With the 32-bit limits 2147483647.4 is accepted as 2147483647, while 2147483647.5 rounds to
// 2147483648 and is refused.
std::optional<qint64> wholeNumber(const QVariant& value, qint64 lowest, qint64 highest)
{
    const std::optional<double> number = PropertyBag::toNumber(value);
    if (!number) {
        return std::nullopt;
    }
    const double rounded = platform::roundHalfEven(*number);
    // Written as a negated "inside" test so that NaN, for which both comparisons are false, is
    // refused too.
    if (!(rounded >= double(lowest) && rounded <= double(highest))) {
        return std::nullopt;
    }
    return qint64(rounded);
}

// Takes its limits from T, so a value too big for the field is refused instead of being cut down.
// The explicit template argument also separates it from the three-argument overload it calls.
template <class T> std::optional<T> wholeNumber(const QVariant& value)
{
    constexpr qint64 lowest = std::numeric_limits<T>::min();
    // The largest double below 2^63, so that the upper bound cannot overflow.
    constexpr qint64 highest =
        sizeof(T) < sizeof(qint64) ? qint64(std::numeric_limits<T>::max()) : qint64(1) << 62;
    if (const std::optional<qint64> number = wholeNumber(value, lowest, highest)) {
        // The cast loses no digits, because the value has passed the limits above.
        return T(*number);
    }
    return std::nullopt;
}

} // namespace

// Brings an instance to its starting state. The table supplies the settings in three groups, and
// the code around it resets working state that has no row, such as the clock, the counts, the edit
// lists and the search cache. Enabled and Icon belong to none of the groups used here and keep the
// values they have.
void Quarn2011WebHelp::UserControl_InitProperties()
{
    // The timer and its flag go together: with the timer still running, later ticks would meet a
    // flag that says it is not.
    tmrClock->stop();
    m_ClockRunning = false;
    m_HelpEditLeft = -1;
    m_HelpEditTop = -1;
    m_HelpEditWidth = 0;
    m_HelpEditHeight = 0;
    m_SeparatePageFields = 0;
    DialogHTMLFragmentHideClear();

    // Assigns only the rows of the InitProperties group. The help and page groups follow through
    // HelpPageInitialise() and PageReset() below, so a row moved between these groups is still
    // covered.
    giveNewInstanceValues(NewInstanceBy::InitProperties);
    for (QStringList* list : {&m_EditHTMLEMailAddresses, &m_EditHTMLEMailNames,
                              &m_EditHTMLImageNames, &m_EditHTMLImageURLs, &m_EditHTMLLinkNames,
                              &m_EditHTMLLinkTargets, &m_EditHTMLLinkTitles, &m_EditHTMLLinkURLs}) {
        // Fifty-one entries give X the range 1 to 50, as slot 0 is not used; fill() with a size
        // also adds or drops entries to reach that length.
        list->fill(QString(), 51);
    }
    // Ten usable entries here against fifty above. setEditListEntry() takes its limit from the
    // list itself, so changing a size here changes the accepted range.
    m_EditHTMLInserts.fill(QString(), 11);
    m_EditHTMLInsertNames.fill(QString(), 11);
    EditHTMLParametersClear();
    // Besides the Help settings this renews the refresh target, because storePersisted() copies
    // HelpRefreshURL into it.
    HelpPageInitialise();
    IndexClear();
    PageReset();
    // Marks the cache as not loaded, so that contents gathered under the former settings are not
    // taken as current.
    m_SearchCache.Loaded = false;

    lblURL->hide();
    cmdURL->hide();
    txtURL->hide();
    txtURL->clear();

    // Signalled last, so a handler finds the new values in place.
    emit StatusTextChange(QStringLiteral("Web Help - Init Properties"));
}

// Walks the table and stores each value straight into its field, going round the setters. No
// property is announced, and the layout is worked out once at the end instead of once for each
// toolbar setting.
void Quarn2011WebHelp::UserControl_ReadProperties(platform::PropertyBag& PropBag)
{
    for (const PersistedProperty& row : persistedProperties()) {
        // The second argument is the read default converted to the field's kind; for DirectoryRun
        // it is worked out at this moment from the folder of the library.
        storePersisted(row,
                       PropBag.ReadProperty(QString::fromLatin1(row.bagName), row.value(same)));
    }
    // Needed after the loop, because toolbar and page settings were stored without the resize that
    // their setters run.
    UserControl_Resize();
    emit StatusTextChange(QStringLiteral("Web Help - Read Properties"));
}

// Writes in table order except for rows that name a predecessor in writtenAfter. Around SearchMask
// the order becomes SearchLocation, SearchMatchCase, SearchNoRobots, SearchMask, SearchPage. The
// inner search runs after each row written, which puts a moved row right behind its predecessor
// without a second table.
void Quarn2011WebHelp::UserControl_WriteProperties(platform::PropertyBag& PropBag)
{
    const auto rows = persistedProperties();
    for (const PersistedProperty& row : rows) {
        // A moved row is written only by the inner loop, so its writtenAfter has to match the bag
        // name of a row that is itself not moved; otherwise the value would be left out of the
        // bag.
        if (row.writtenAfter != nullptr) {
            continue;
        }
        writePersisted(row, PropBag);
        for (const PersistedProperty& moved : rows) {
            // qstrcmp() compares the characters, as the two names are separate literals whose
            // addresses need not agree.
            if (moved.writtenAfter != nullptr && qstrcmp(moved.writtenAfter, row.bagName) == 0) {
                writePersisted(moved, PropBag);
            }
        }
    }
    emit StatusTextChange(QStringLiteral("Web Help - Write Properties"));
}

// Turns the field into a QVariant of the same kind that value() makes from the default, so the two
// can be compared: enums go as qint32, 64-bit numbers stay at 64 bits, and the states without a
// field are fetched from the widgets.
void Quarn2011WebHelp::writePersisted(const PersistedProperty& row,
                                      platform::PropertyBag& PropBag) const
{
    const QVariant value = std::visit(
        [&](auto member) -> QVariant {
            using M = decltype(member);
            if constexpr (std::is_same_v<M, ControlEnabled>) {
                return Enabled();
            } else if constexpr (std::is_same_v<M, BrowserOffline>) {
                // No pane, nothing to write: the bag keeps its old value.
                return brwBrowser ? QVariant(brwBrowser->Offline()) : QVariant();
            } else if constexpr (std::is_same_v<M, QPixmap W::*>) {
                const QPixmap& picture = this->*member;
                // An empty picture becomes an invalid QVariant, the same as Icon's default from
                // value().
                return picture.isNull() ? QVariant() : QVariant(picture);
            } else if constexpr (std::is_enum_v<std::remove_reference_t<decltype(this->*member)>>) {
                // In this const method the member's type comes out const-qualified, which
                // is_enum_v accepts; an is_same_v test against the plain enum would fail.
                return QVariant::fromValue(qint32(this->*member));
            } else {
                return QVariant::fromValue(this->*member);
            }
        },
        row.field);
    // Two cases give an invalid value and must be told apart: no browser pane, where nothing is
    // written, and no picture, which is passed on so that the bag learns of the empty Icon.
    if (value.isValid() || row.type == Pic) {
        PropBag.WriteProperty(QString::fromLatin1(row.bagName), value, row.value(row.writeDefault));
    }
}

// Serves HelpPageInitialise(), PageReset() and UserControl_InitProperties() with one loop that
// differs only in the group asked for. It stores through storePersisted(), so no property is
// announced and no resize is run.
void Quarn2011WebHelp::giveNewInstanceValues(NewInstanceBy by)
{
    for (const PersistedProperty& row : persistedProperties()) {
        if (row.newInstanceBy == by) {
            storePersisted(row, row.value(row.newInstance));
        }
    }
}

// A value that does not convert to the field's kind leaves the field as it was.
void Quarn2011WebHelp::storePersisted(const PersistedProperty& row, const QVariant& value)
{
    // The lambda is compiled once for each field type, and if constexpr drops the branches that
    // would not compile for that type, such as this->*member on the two tags.
    std::visit(
        [&](auto member) {
            using M = decltype(member);
            if constexpr (std::is_same_v<M, ControlEnabled>) {
                if (const std::optional<bool> on = PropertyBag::toBoolean(value)) {
                    // Calls QWidget's version directly, since this class's setEnabled() would
                    // announce the property during a read.
                    QWidget::setEnabled(*on);
                }
            } else if constexpr (std::is_same_v<M, BrowserOffline>) {
                const std::optional<bool> on = PropertyBag::toBoolean(value);
                // Both a usable value and a pane are needed; without a pane the value is dropped,
                // as no field keeps it.
                if (on && brwBrowser) {
                    brwBrowser->setOffline(*on);
                }
            } else {
                using T = std::remove_reference_t<decltype(this->*member)>;
                // T is the plain field type, as this method is not const; the is_same_v tests
                // below depend on that.
                if constexpr (std::is_same_v<T, QString>) {
                    if (const std::optional<QString> text = PropertyBag::toText(value)) {
                        this->*member = *text;
                    }
                } else if constexpr (std::is_same_v<T, bool>) {
                    if (const std::optional<bool> on = PropertyBag::toBoolean(value)) {
                        this->*member = *on;
                    }
                } else if constexpr (std::is_same_v<T, QPixmap>) {
                    // Invalid means no picture and clears the field, while a valid value of some
                    // other type leaves the old picture in place.
                    if (!value.isValid()) {
                        this->*member = QPixmap();
                    } else if (value.typeId() == QMetaType::QPixmap) {
                        this->*member = value.value<QPixmap>();
                    }
                } else if constexpr (std::is_enum_v<T>) {
                    if (const std::optional<qint32> number = wholeNumber<qint32>(value)) {
                        // Any number that fits 32 bits becomes the enum value, whether or not it
                        // names an enumerator, so code that switches on these settings needs a
                        // default case.
                        this->*member = T(*number);
                    }
                } else {
                    // Covers both integer widths. The limits come from T, so 3000000000 is refused
                    // for a qint32 field and accepted for a qint64 one.
                    if (const std::optional<T> number = wholeNumber<T>(value)) {
                        this->*member = *number;
                    }
                }
            }
        },
        row.field);
    // Whatever gives HelpRefreshURL its value gives the refresh target the same.
    if (const auto* text = std::get_if<QString W::*>(&row.field);
        text && *text == &W::m_HelpRefreshURL) {
        // Copied from the field and not from value, so the two also agree when value did not
        // convert and the field kept its old address.
        m_HelpRefreshTarget = m_HelpRefreshURL;
    }
}

// In the bag's order, for reading and writing alike; the write moves
// "SearchMask" after "SearchNoRobots".
std::span<const Quarn2011WebHelp::PersistedProperty> Quarn2011WebHelp::persistedProperties()
{
    using By = NewInstanceBy;
    // Static and constexpr, so the span returned below stays valid after the call. A row that
    // stops after its first four entries belongs to the InitProperties group and uses one default
    // for reading, writing and resetting. Rows marked HelpPageInitialise or PageReset are renewed
    // by those methods. HelpDelay and HelpRemote carry no such mark although their names begin
    // like the others, so HelpPageInitialise() leaves them alone.
    static constexpr PersistedProperty rows[] = {
        {"ControlToolTip", Str, &W::m_ControlToolTip, ""},
        {"DecimalDelimiter", Str, &W::m_DecimalDelimiter, "."},
        {"DialogOnTop", Bool, &W::m_DialogOnTop, "False"},
        {"DirectoryHelp", Str, &W::m_DirectoryHelp, ""},
        {"DirectoryHelpRemote", Str, &W::m_DirectoryHelpRemote, ""},
        {"DirectoryRun", Str, &W::m_DirectoryRun, kLibraryFolder},
        {"EditHTMLActionCaption", Str, &W::m_EditHTMLActionCaption, ""},
        {"EditHTMLColour", Long, &W::m_EditHTMLColour, "0"},
        {"EditHTMLEMailOptions", Str, &W::m_EditHTMLEMailOptions, "BE"},
        {"EditHTMLFontColour", Str, &W::m_EditHTMLFontColour, ""},
        {"EditHTMLFontFace", Str, &W::m_EditHTMLFontFace, "Arial, Helvetica"},
        {"EditHTMLFontSize", Str, &W::m_EditHTMLFontSize, ""},
        {"EditHTMLFrameCaption", Str, &W::m_EditFrameCaption, "", By::InitProperties, same, same,
         "EditFrameCaption"},
        {"EditHTMLGeneralName", Str, &W::m_EditHTMLGeneralName, ""},
        {"EditHTMLGeneralParam1", Str, &W::m_EditHTMLGeneralParam1, ""},
        {"EditHTMLGeneralParam2", Str, &W::m_EditHTMLGeneralParam2, ""},
        {"EditHTMLGeneralParam3", Str, &W::m_EditHTMLGeneralParam3, ""},
        {"EditHTMLGeneralValue1", Str, &W::m_EditHTMLGeneralValue1, ""},
        {"EditHTMLGeneralValue2", Str, &W::m_EditHTMLGeneralValue2, ""},
        {"EditHTMLGeneralValue3", Str, &W::m_EditHTMLGeneralValue3, ""},
        {"EditHTMLHeight", Long, &W::m_EditHTMLHeight, "0"},
        {"EditHTMLHelp", Str, &W::m_EditHelp, "", By::InitProperties, same, same, "EditHelp"},
        {"EditHTMLImageBorder", Str, &W::m_EditHTMLImageBorder, "0"},
        {"EditHTMLImageHeight", Str, &W::m_EditHTMLImageHeight, ""},
        {"EditHTMLImageOptions", Str, &W::m_EditHTMLImageOptions, ""},
        {"EditHTMLImageWidth", Str, &W::m_EditHTMLImageWidth, ""},
        {"EditHTMLInsertDirectory", Str, &W::m_EditHTMLInsertDirectory, ""},
        {"EditHTMLInsertFile", Bool, &W::m_EditHTMLInsertFile, "False"},
        {"EditHTMLLeft", Long, &W::m_EditHTMLLeft, "-1"},
        {"EditHTMLLineColour", Str, &W::m_EditHTMLLineColour, "BLACK"},
        {"EditHTMLLineHeight", Str, &W::m_EditHTMLLineHeight, "4"},
        {"EditHTMLLineOptions", Str, &W::m_EditHTMLLineOptions, "PC"},
        {"EditHTMLLineWidth", Str, &W::m_EditHTMLLineWidth, "60%"},
        {"EditHTMLLinkOptions", Str, &W::m_EditHTMLLinkOptions, "B"},
        {"EditHTMLListItems", Long, &W::m_EditHTMLListItems, "2"},
        {"EditHTMLListOptions", Str, &W::m_EditHTMLListOptions, "L"},
        {"EditHTMLRefreshCaption", Str, &W::m_EditHTMLRefreshCaption, ""},
        {"EditHTMLTableBlank", Str, &W::m_EditHTMLTableBlank, "&nbsp;"},
        {"EditHTMLTableColumns", Long, &W::m_EditHTMLTableColumns, "2"},
        {"EditHTMLTableFont", Str, &W::m_EditHTMLTableFont, ""},
        {"EditHTMLTableOptions", Str, &W::m_EditHTMLTableOptions, "FL"},
        {"EditHTMLTablePadding", Long, &W::m_EditHTMLTablePadding, "5"},
        {"EditHTMLTableRows", Long, &W::m_EditHTMLTableRows, "2"},
        {"EditHTMLTableSpacing", Long, &W::m_EditHTMLTableSpacing, "5"},
        {"EditHTMLTop", Long, &W::m_EditHTMLTop, "-1"},
        {"EditHTMLWidth", Long, &W::m_EditHTMLWidth, "0"},
        {"EditStyleBGAttach", Str, &W::m_EditStyleBGAttach, ""},
        {"EditStyleBGColour", Str, &W::m_EditStyleBGColour, ""},
        {"EditStyleBGImage", Str, &W::m_EditStyleBGImage, ""},
        {"EditStyleBGPosition", Str, &W::m_EditStyleBGPosition, ""},
        {"EditStyleBGRepeat", Str, &W::m_EditStyleBGRepeat, ""},
        {"EditStyleBorder", Str, &W::m_EditStyleBorder, ""},
        {"EditStyleBorderColour", Str, &W::m_EditStyleBorderColour, ""},
        {"EditStyleBorderStyle", Str, &W::m_EditStyleBorderStyle, ""},
        {"EditStyleBorderWidth", Str, &W::m_EditStyleBorderWidth, ""},
        {"EditStyleClear", Str, &W::m_EditStyleClear, ""},
        {"EditStyleColour", Str, &W::m_EditStyleColour, ""},
        {"EditStyleFloat", Str, &W::m_EditStyleFloat, ""},
        {"EditStyleFontDecoration", Str, &W::m_EditStyleFontDecoration, ""},
        {"EditStyleFontFamily", Str, &W::m_EditStyleFontFamily, "Arial, Helvetica"},
        {"EditStyleFontSize", Str, &W::m_EditStyleFontSize, ""},
        {"EditStyleFontStyle", Str, &W::m_EditStyleFontStyle, ""},
        {"EditStyleFontWeight", Str, &W::m_EditStyleFontWeight, ""},
        {"EditStyleHeight", Str, &W::m_EditStyleHeight, ""},
        {"EditStyleLeft", Str, &W::m_EditStyleLeft, ""},
        {"EditStyleLetterSpacing", Str, &W::m_EditStyleLetterSpacing, ""},
        {"EditStyleLineHeight", Str, &W::m_EditStyleLineHeight, ""},
        {"EditStyleMargin", Str, &W::m_EditStyleMargin, ""},
        {"EditStylePadding", Str, &W::m_EditStylePadding, ""},
        {"EditStylePosition", Str, &W::m_EditStylePosition, ""},
        {"EditStyleTextAlign", Str, &W::m_EditStyleTextAlign, ""},
        {"EditStyleTextIdent", Str, &W::m_EditStyleTextIdent, ""},
        {"EditStyleTop", Str, &W::m_EditStyleTop, ""},
        {"EditStyleVerticalAlign", Str, &W::m_EditStyleVerticalAlign, ""},
        {"EditStyleVisibility", Str, &W::m_EditStyleVisibility, ""},
        {"EditStyleWidth", Str, &W::m_EditStyleWidth, ""},
        {"EditStyleWordSpacing", Str, &W::m_EditStyleWordSpacing, ""},
        {"EditStyleZIndex", Str, &W::m_EditStyleZIndex, ""},
        {"Enabled", Bool, ControlEnabled{}, "True", By::Creation},
        {"HelpAuthor", Str, &W::m_HelpAuthor, "", By::HelpPageInitialise},
        {"HelpBackground", Str, &W::m_HelpBackground, "", By::HelpPageInitialise},
        {"HelpBackgroundColour", Str, &W::m_HelpBackgroundColour, "", By::HelpPageInitialise},
        {"HelpCompany", Str, &W::m_HelpCompany, "", By::HelpPageInitialise},
        {"HelpDelay", Long, &W::m_HelpDelay, "200"},
        {"HelpDescription", Str, &W::m_HelpDescription, "", By::HelpPageInitialise},
        {"HelpFont", Str, &W::m_HelpFont, "", By::HelpPageInitialise},
        {"HelpKeywords", Str, &W::m_HelpKeywords, "", By::HelpPageInitialise},
        {"HelpLinkActiveColour", Str, &W::m_HelpLinkActiveColour, "", By::HelpPageInitialise},
        {"HelpLinkColour", Str, &W::m_HelpLinkColour, "", By::HelpPageInitialise},
        {"HelpLinkVisibleColour", Str, &W::m_HelpLinkVisibleColour, "", By::HelpPageInitialise},
        {"HelpMeta", Str, &W::m_HelpMeta, "", By::HelpPageInitialise},
        {"HelpPageWidth", Long, &W::m_HelpPageWidth, "0", By::HelpPageInitialise},
        {"HelpPart1", Str, &W::m_HelpPart1, "", By::HelpPageInitialise},
        {"HelpPart2", Str, &W::m_HelpPart2, "", By::HelpPageInitialise},
        {"HelpPart3", Str, &W::m_HelpPart3, "", By::HelpPageInitialise},
        {"HelpRefresh", Long, &W::m_HelpRefresh, "0", By::HelpPageInitialise},
        {"HelpRefreshURL", Str, &W::m_HelpRefreshURL, "", By::HelpPageInitialise},
        {"HelpRemote", Bool, &W::m_HelpRemote, "False"},
        {"HelpRobots", Str, &W::m_HelpRobots, "", By::HelpPageInitialise},
        {"HelpTitle", Str, &W::m_HelpTitle, "", By::HelpPageInitialise},
        {"HomePage", Str, &W::m_HomePage, ""},
        {"Icon", Pic, &W::m_Icon, nullptr, By::Creation},
        {"IndexPage", Str, &W::m_IndexPage, ""},
        {"Offline", Bool, BrowserOffline{}, "True"},
        {"PageAnchorBottom", Str, &W::m_PageAnchorBottom, "", By::PageReset},
        {"PageAnchorTop", Str, &W::m_PageAnchorTop, "", By::PageReset},
        {"PageAuthor", Str, &W::m_PageAuthor, "", By::PageReset},
        {"PageBackground", Str, &W::m_PageBackground, "", By::PageReset},
        {"PageBackgroundColour", Str, &W::m_PageBackgroundColour, "", By::PageReset},
        {"PageBodyPrefix", Str, &W::m_PageBodyPrefix, "", By::PageReset},
        {"PageBodySuffix", Str, &W::m_PageBodySuffix, "", By::PageReset},
        {"PageCompany", Str, &W::m_PageCompany, "", By::PageReset},
        {"PageDescription", Str, &W::m_PageDescription, "", By::PageReset},
        {"PageFont", Str, &W::m_PageFont, "", By::PageReset},
        {"PageFontColour", Str, &W::m_PageFontColour, "", By::PageReset},
        {"PageFontFace", Str, &W::m_PageFontFace, "", By::PageReset},
        {"PageFontSize", Str, &W::m_PageFontSize, "", By::PageReset},
        {"PageFooter", Str, &W::m_PageFooter, "", By::PageReset},
        {"PageHeader", Str, &W::m_PageHeader, "", By::PageReset},
        {"PageKeywords", Str, &W::m_PageKeywords, "", By::PageReset},
        {"PageLinkActiveColour", Str, &W::m_PageLinkActiveColour, "", By::PageReset},
        {"PageLinkColour", Str, &W::m_PageLinkColour, "", By::PageReset},
        {"PageLinkVisibleColour", Str, &W::m_PageLinkVisibleColour, "", By::PageReset},
        {"PageMeta", Str, &W::m_PageMeta, "", By::PageReset},
        {"PagePageWidth", Long, &W::m_PagePageWidth, "0", By::PageReset},
        {"PageRefresh", Long, &W::m_PageRefresh, "0", By::PageReset},
        {"PageRefreshURL", Str, &W::m_PageRefreshURL, "", By::PageReset},
        {"PageRobots", Str, &W::m_PageRobots, "", By::PageReset},
        {"PageSubTitle", Str, &W::m_PageSubTitle, "", By::PageReset},
        {"PageTableAddExcel", Bool, &W::m_PageTableAddExcel, "False", By::PageReset},
        {"PageTableAddLeft", Str, &W::m_PageTableAddLeft, "&nbsp;", By::PageReset},
        {"PageTableAddRight", Str, &W::m_PageTableAddRight, "&nbsp;", By::PageReset},
        {"PageTableAddSeparate", Bool, &W::m_PageTableAddSeparate, "False", By::PageReset},
        {"PageTableAlign", Str, &W::m_PageTableAlign, "", By::PageReset},
        {"PageTableBackground", Str, &W::m_PageTableBackground, "", By::PageReset},
        {"PageTableBGColor", Str, &W::m_PageTableBGColor, "", By::PageReset},
        {"PageTableBodyColor", Str, &W::m_PageTableBodyColor, "", By::PageReset},
        {"PageTableBodyColor2", Str, &W::m_PageTableBodyColor2, "", By::PageReset},
        {"PageTableBodyPattern", Pattern, &W::m_PageTableBodyPattern, "0", By::PageReset},
        {"PageTableBold", Bool, &W::m_PageTableBold, "False", By::PageReset},
        {"PageTableBorder", Long, &W::m_PageTableBorder, "0", By::PageReset},
        {"PageTableBorderColor", Str, &W::m_PageTableBorderColor, "", By::PageReset},
        {"PageTableCellPadding", Long, &W::m_PageTableCellPadding, "0", By::PageReset},
        {"PageTableCellSpacing", Long, &W::m_PageTableCellSpacing, "0", By::PageReset},
        {"PageTableColumnRecord", Long, &W::m_PageTableColumnRecord, "0", By::PageReset},
        {"PageTableCreateAll", Bool, &W::m_PageTableCreateAll, "True", By::PageReset},
        {"PageTableCreateAllSeparate", Bool, &W::m_PageTableCreateAllSeparate, "True",
         By::PageReset},
        {"PageTableHeaderAbove", Space, &W::m_PageTableHeaderAbove, "0", By::PageReset},
        {"PageTableHeaderAlign", Str, &W::m_PageTableHeaderAlign, "CENTER", By::PageReset},
        {"PageTableHeaderBelow", Space, &W::m_PageTableHeaderBelow, "1", By::PageReset},
        {"PageTableHeaderBGColor", Str, &W::m_PageTableHeaderBGColor, "", By::PageReset},
        {"PageTableHeaderBold", Bool, &W::m_PageTableHeaderBold, "True", By::PageReset},
        {"PageTableHeaderItalic", Bool, &W::m_PageTableHeaderItalic, "False", By::PageReset},
        {"PageTableHeaderLinksBold", Bool, &W::m_PageTableHeaderLinksBold, "False", By::PageReset},
        {"PageTableHeaderLinksItalic", Bool, &W::m_PageTableHeaderLinksItalic, "False",
         By::PageReset},
        {"PageTableHeaderLinksSize", Str, &W::m_PageTableHeaderLinksSize, "", By::PageReset},
        {"PageTableHeaderRepeat", Bool, &W::m_PageTableHeaderRepeat, "False", By::PageReset},
        {"PageTableHeaderRNName", Str, &W::m_PageTableHeaderRNName, "R/N", By::PageReset},
        {"PageTableHeaderSpace", Bool, &W::m_PageTableHeaderSpace, "False", By::PageReset},
        {"PageTableHeaderVAlign", Str, &W::m_PageTableHeaderVAlign, "TOP", By::PageReset},
        {"PageTableIgnoreBlankColumns", Bool, &W::m_PageTableIgnoreBlankColumns, "False",
         By::PageReset},
        {"PageTableIgnoreBlankRows", Bool, &W::m_PageTableIgnoreBlankRows, "False", By::PageReset},
        {"PageTableItalic", Bool, &W::m_PageTableItalic, "False", By::PageReset},
        {"PageTableOrderDownTT", Str, &W::m_PageTableOrderDownTT, "", By::PageReset},
        {"PageTableOrderUpTT", Str, &W::m_PageTableOrderUpTT, "", By::PageReset},
        {"PageTableOrderUseNames", Bool, &W::m_PageTableOrderUseNames, "False", By::PageReset},
        {"PageTableRecordNumber", Bool, &W::m_PageTableRecordNumber, "False", By::PageReset},
        {"PageTableRecordNumberBold", Bool, &W::m_PageTableRecordNumberBold, "False",
         By::PageReset},
        {"PageTableRecordNumberItalic", Bool, &W::m_PageTableRecordNumberItalic, "False",
         By::PageReset},
        {"PageTableRecordNumberSort", Bool, &W::m_PageTableRecordNumberSort, "False",
         By::PageReset},
        {"PageTableSeparateAbove", Space, &W::m_PageTableSeparateAbove, "0", By::PageReset},
        {"PageTableSeparateBelow", Space, &W::m_PageTableSeparateBelow, "0", By::PageReset},
        {"PageTableSeparateBetween", Space, &W::m_PageTableSeparateBetween, "0", By::PageReset},
        {"PageTableSeparateHeaderField", Str, &W::m_PageTableSeparateHeaderField, "RecordNumber",
         By::PageReset},
        {"PageTableSeparateHeaderLinks", Bool, &W::m_PageTableSeparateHeaderLinks, "False",
         By::PageReset},
        {"PageTableSeparateHeaderNav", Bool, &W::m_PageTableSeparateHeaderNav, "False",
         By::PageReset},
        {"PageTableSeparateRecordOffset", Long, &W::m_PageTableSeparateRecordOffset, "0",
         By::PageReset},
        {"PageTableSeparateSortName", Bool, &W::m_PageTableSeparateSortName, "False",
         By::PageReset},
        {"PageTableSeparateSortValue", Bool, &W::m_PageTableSeparateSortValue, "False",
         By::PageReset},
        {"PageTableSeparateTTTo", Str, &W::m_PageTableSeparateTTTo, "", By::PageReset},
        {"PageTableSpace", Bool, &W::m_PageTableSpace, "False", By::PageReset},
        {"PageTableSpaceHTML", Str, &W::m_PageTableSpaceHTML, "&nbsp;&nbsp;", By::PageReset},
        {"PageTableTags", Str, &W::m_PageTableTags, "", By::PageReset},
        {"PageTableTotal", Bool, &W::m_PageTableTotal, "False", By::PageReset},
        {"PageTableTotalAbove", Space, &W::m_PageTableTotalAbove, "1", By::PageReset},
        {"PageTableTotalBelow", Space, &W::m_PageTableTotalBelow, "0", By::PageReset},
        {"PageTableTotalBold", Bool, &W::m_PageTableTotalBold, "False", By::PageReset},
        {"PageTableTotalBreak", Bool, &W::m_PageTableTotalBreak, "False", By::PageReset},
        {"PageTableTotalBreakAbove", Space, &W::m_PageTableTotalBreakAbove, "1", By::PageReset},
        {"PageTableTotalBreakBelow", Space, &W::m_PageTableTotalBreakBelow, "1", By::PageReset},
        {"PageTableTotalBreakColour", Str, &W::m_PageTableTotalBreakColour, "", By::PageReset},
        {"PageTableTotalBreakLegend", Str, &W::m_PageTableTotalBreakLegend, "Sub-Total",
         By::PageReset},
        {"PageTableTotalBreakSplit", Bool, &W::m_PageTableTotalBreakSplit, "False", By::PageReset},
        {"PageTableTotalColour", Str, &W::m_PageTableTotalColour, "", By::PageReset},
        {"PageTableTotalColumn", Long, &W::m_PageTableTotalColumn, "1", By::PageReset},
        {"PageTableTotalFormat", Str, &W::m_PageTableTotalFormat, "#.00", By::PageReset},
        {"PageTableTotalFormatMaxPlaces", Long, &W::m_PageTableTotalFormatMaxPlaces, "4",
         By::PageReset},
        {"PageTableTotalItalic", Bool, &W::m_PageTableTotalItalic, "False", By::PageReset},
        {"PageTableTotalLegend", Str, &W::m_PageTableTotalLegend, "Total", By::PageReset},
        {"PageTableTotalSort", Bool, &W::m_PageTableTotalSort, "False", By::PageReset},
        {"PageTableTotalSortAbove", Space, &W::m_PageTableTotalSortAbove, "1", By::PageReset},
        {"PageTableTotalSortBelow", Space, &W::m_PageTableTotalSortBelow, "1", By::PageReset},
        {"PageTableTotalSortColour", Str, &W::m_PageTableTotalSortColour, "", By::PageReset},
        {"PageTableTotalSortLegend", Str, &W::m_PageTableTotalSortLegend, "Sub-Total",
         By::PageReset},
        {"PageTableTotalSortSplit", Bool, &W::m_PageTableTotalSortSplit, "False", By::PageReset},
        {"PageTableVAlign", Str, &W::m_PageTableVAlign, "TOP", By::PageReset},
        {"PageTableZeroBlank", Bool, &W::m_PageTableZeroBlank, "True", By::PageReset},
        {"PageTitle", Str, &W::m_PageTitle, "", By::PageReset},
        {"ProgramName", Str, &W::m_ProgramName, "Quarn"},
        {"PullName", Str, &W::m_PullName, "URLPull"},
        {"PullOptions", Long, &W::m_PullOptions, "0"},
        {"PullPath", Str, &W::m_PullPath, ""},
        {"PullStopAfterBytes", Long, &W::m_PullStopAfterBytes, "0"},
        {"PullTimeout", Long, &W::m_PullTimeout, "0"},
        {"PullTimeoutInactive", Long, &W::m_PullTimeoutInactive, "0"},
        {"PullType", Str, &W::m_PullType, "I"},
        {"PullURL", Str, &W::m_PullURL, ""},
        {"RegistryApp", Str, &W::m_RegistryApp, ""},
        {"SearchBody", Bool, &W::m_SearchBody, "True"},
        {"SearchHeader", Bool, &W::m_SearchHeader, "False"},
        {"SearchLast", Str, &W::m_SearchLast, ""},
        {"SearchLocation", Location, &W::m_SearchLocation, "3"},
        {"SearchMask", Str, &W::m_SearchMask, "*.htm*", By::InitProperties, same, same, same,
         "SearchNoRobots"},
        {"SearchMatchCase", Bool, &W::m_SearchMatchCase, "False"},
        {"SearchNoRobots", Bool, &W::m_SearchNoRobots, "False"},
        {"SearchPage", Str, &W::m_SearchPage, ""},
        {"SearchPart1", Str, &W::m_SearchPart1, ""},
        {"SearchPart3", Str, &W::m_SearchPart3, ""},
        {"SearchRemote", Bool, &W::m_SearchRemote, "False"},
        {"SearchRemotePrefix", Str, &W::m_SearchRemotePrefix, kSearchQueryAddress},
        {"SearchRemoteSuffix", Str, &W::m_SearchRemoteSuffix, "&btnG=Google+Search"},
        {"SearchRemoveHTML", Bool, &W::m_SearchRemoveHTML, "True"},
        {"SearchResults", Str, &W::m_SearchResults, ""},
        {"SearchResultsLines", Str, &W::m_SearchResultsLines, "0", By::InitProperties, same, ""},
        {"SearchTitle", Bool, &W::m_SearchTitle, "True"},
        {"SearchWholeWords", Bool, &W::m_SearchWholeWords, "False"},
        {"StopPressed", Bool, &W::m_StopPressed, "False"},
        {"TestHyperlink", Bool, &W::m_TestHyperlink, "False"},
        {"TestImage", Bool, &W::m_TestImage, "False"},
        {"ToolbarAddressButton", Bool, &W::m_ToolbarAddressButton, "True"},
        {"ToolbarAddressLocked", Bool, &W::m_ToolbarAddressLocked, "False"},
        {"ToolbarAddressVisible", Bool, &W::m_ToolbarAddressVisible, "False"},
        {"ToolbarButtonHeight", Long, &W::m_ToolbarButtonHeight, "0"},
        {"ToolbarButtonMargin", Long, &W::m_ToolbarButtonMargin, "60"},
        {"ToolbarButtonSpace", Long, &W::m_ToolbarButtonSpace, "120"},
        {"ToolbarButtonWidth", Long, &W::m_ToolbarButtonWidth, "0"},
        {"ToolbarFormat", Str, &W::m_ToolbarFormat, ""},
        {"ToolbarHeight", Long, &W::m_ToolbarHeight, "0"},
        {"ToolbarVisible", Bool, &W::m_ToolbarVisible, "False"},
        {"WorkFileNext", Long, &W::m_WorkFileNext, "0"},
        {"WorkFileRoot", Str, &W::m_WorkFileRoot, "$$QuarnWH"},
    };
    // Stops the build when a row's kind and its member's type disagree, for instance Long beside a
    // QString member.
    static_assert(std::ranges::all_of(
        rows, [](const PersistedProperty& row) { return row.type == row.fieldType(); }));
    return rows;
}

// Hides QWidget's method of the same name, which is why the call is qualified: without that this
// would call itself without end.
void Quarn2011WebHelp::setEnabled(bool value)
{
    QWidget::setEnabled(value);
    announce("Enabled");
}

bool Quarn2011WebHelp::Offline() const
{
    // Asks the pane, as the control keeps no copy; the answer is false when there is no pane,
    // whatever was set before.
    return brwBrowser && brwBrowser->Offline();
}

void Quarn2011WebHelp::setOffline(bool value)
{
    // Without a pane nothing is stored, yet the property is still announced.
    if (brwBrowser) {
        brwBrowser->setOffline(value);
    }
    announce("Offline");
}

// Kept as its decimal digits, which is how the bag holds it.
qint32 Quarn2011WebHelp::SearchResultsLines() const
{
    // Where leadingLong() finds no number the result is 0, so the getter gives a number for any
    // stored text.
    return platform::leadingLong(m_SearchResultsLines).value_or(0);
}

void Quarn2011WebHelp::setSearchResultsLines(qint32 value)
{
    // The number becomes text here and a number again in the getter, so 25 is held as "25"; a bag
    // read can also bring in other text.
    m_SearchResultsLines = platform::longText(value);
    announce("SearchResultsLines");
}

// Control utilities and settings

void Quarn2011WebHelp::setControlToolTip(const QString& value)
{
    // The common pattern of the setters: the field is assigned first and announced after, so a
    // listener that reads the property back gets the new value. There is no comparison with the
    // old value, and setting the same text twice announces twice.
    m_ControlToolTip = value;
    announce("ControlToolTip");
}

void Quarn2011WebHelp::setDecimalDelimiter(const QString& value)
{
    // CreateZeroBlank() is given this text at each call, so a change applies from the next value
    // on.
    m_DecimalDelimiter = value;
    announce("DecimalDelimiter");
}

void Quarn2011WebHelp::setDirectoryHelp(const QString& value)
{
    // localFileTest() takes the directory when a link or image is made, so set it before building
    // pages whose files are to be tested.
    m_DirectoryHelp = value;
    announce("DirectoryHelp");
}

void Quarn2011WebHelp::setDirectoryHelpRemote(const QString& value)
{
    // Not part of the test that localFileTest() builds, which carries DirectoryHelp and the
    // HelpRemote flag.
    m_DirectoryHelpRemote = value;
    announce("DirectoryHelpRemote");
}

void Quarn2011WebHelp::setDirectoryRun(const QString& value)
{
    // The table's default is the library's folder; a value set here replaces it until
    // UserControl_InitProperties() or a bag read assigns the field again.
    m_DirectoryRun = value;
    announce("DirectoryRun");
}

void Quarn2011WebHelp::setIcon(const QPixmap& value)
{
    // Icon is a Creation row: UserControl_InitProperties() does not clear a picture set here, but
    // a bag read that yields no picture does.
    m_Icon = value;
    announce("Icon");
}

void Quarn2011WebHelp::setProgramName(const QString& value)
{
    // Goes into the page template and to the CSV writer, so a change counts for pages and files
    // made afterwards.
    m_ProgramName = value;
    announce("ProgramName");
}

void Quarn2011WebHelp::setRegistryApp(const QString& value)
{
    m_RegistryApp = value;
    announce("RegistryApp");
}

void Quarn2011WebHelp::setTestHyperlink(bool value)
{
    // Switches the callback for plain links, titled links and index entries alike. It is looked at
    // once for each call, so an index under construction keeps the state it started with.
    m_TestHyperlink = value;
    announce("TestHyperlink");
}

void Quarn2011WebHelp::setTestImage(bool value)
{
    // Read by CreateImage(), independently of TestHyperlink, so images can be tested while links
    // are not.
    m_TestImage = value;
    announce("TestImage");
}

// Dialog launchers and standard dialogs

void Quarn2011WebHelp::setDialogOnTop(bool value)
{
    m_DialogOnTop = value;
    announce("DialogOnTop");
}

// HTML editor

void Quarn2011WebHelp::setEditHTMLActionCaption(const QString& value)
{
    // Shares its field with setEditActionCaption(). Each of the two announces its own name, so a
    // listener to one name is not told about a change made through the other.
    m_EditHTMLActionCaption = value;
    announce("EditHTMLActionCaption");
}

void Quarn2011WebHelp::setEditActionCaption(const QString& value)
{
    // Saved under EditHTMLActionCaption, the name of the row for this field; the table has no row
    // for EditActionCaption.
    m_EditHTMLActionCaption = value;
    announce("EditActionCaption");
}

void Quarn2011WebHelp::setEditHTMLColour(qint32 value)
{
    // Held as a 32-bit number, unlike the other colour settings here, which are texts.
    m_EditHTMLColour = value;
    announce("EditHTMLColour");
}

void Quarn2011WebHelp::setEditHTMLEMailOptions(const QString& value)
{
    // The option settings are short texts, "BE" by default here; the setter stores them as given,
    // with neither case nor order adjusted.
    m_EditHTMLEMailOptions = value;
    announce("EditHTMLEMailOptions");
}

void Quarn2011WebHelp::setEditHTMLFontColour(const QString& value)
{
    m_EditHTMLFontColour = value;
    announce("EditHTMLFontColour");
}

void Quarn2011WebHelp::setEditHTMLFontFace(const QString& value)
{
    // Starts as "Arial, Helvetica", the same default as EditStyleFontFamily, but the two fields
    // are independent.
    m_EditHTMLFontFace = value;
    announce("EditHTMLFontFace");
}

void Quarn2011WebHelp::setEditHTMLFontSize(const QString& value)
{
    m_EditHTMLFontSize = value;
    announce("EditHTMLFontSize");
}

void Quarn2011WebHelp::setEditFrameCaption(const QString& value)
{
    // Stored in the bag as EditHTMLFrameCaption but announced as EditFrameCaption; the row's
    // property entry ties the two names together and must follow a rename.
    m_EditFrameCaption = value;
    announce("EditFrameCaption");
}

void Quarn2011WebHelp::setEditHTMLGeneralName(const QString& value)
{
    // The name and its three parameters and three values are seven separate rows; setting one does
    // not touch the rest.
    m_EditHTMLGeneralName = value;
    announce("EditHTMLGeneralName");
}

void Quarn2011WebHelp::setEditHTMLGeneralParam1(const QString& value)
{
    m_EditHTMLGeneralParam1 = value;
    announce("EditHTMLGeneralParam1");
}

void Quarn2011WebHelp::setEditHTMLGeneralParam2(const QString& value)
{
    m_EditHTMLGeneralParam2 = value;
    announce("EditHTMLGeneralParam2");
}

void Quarn2011WebHelp::setEditHTMLGeneralParam3(const QString& value)
{
    m_EditHTMLGeneralParam3 = value;
    announce("EditHTMLGeneralParam3");
}

void Quarn2011WebHelp::setEditHTMLGeneralValue1(const QString& value)
{
    m_EditHTMLGeneralValue1 = value;
    announce("EditHTMLGeneralValue1");
}

void Quarn2011WebHelp::setEditHTMLGeneralValue2(const QString& value)
{
    m_EditHTMLGeneralValue2 = value;
    announce("EditHTMLGeneralValue2");
}

void Quarn2011WebHelp::setEditHTMLGeneralValue3(const QString& value)
{
    m_EditHTMLGeneralValue3 = value;
    announce("EditHTMLGeneralValue3");
}

void Quarn2011WebHelp::setEditHTMLHeight(qint32 value)
{
    // The same field is reached by setEditHeight(); the bag knows only the name EditHTMLHeight.
    m_EditHTMLHeight = value;
    announce("EditHTMLHeight");
}

void Quarn2011WebHelp::setEditHeight(qint32 value)
{
    // Writes the field behind EditHTMLHeight and is therefore saved under that name; what differs
    // is the announcement.
    m_EditHTMLHeight = value;
    announce("EditHeight");
}

void Quarn2011WebHelp::setEditHelp(const QString& value)
{
    // Its bag name is EditHTMLHelp, so renaming the property would need no change to saved bags.
    m_EditHelp = value;
    announce("EditHelp");
}

void Quarn2011WebHelp::setEditHTMLImageBorder(const QString& value)
{
    // Border, height and width of the image are texts, so nothing here requires a number.
    m_EditHTMLImageBorder = value;
    announce("EditHTMLImageBorder");
}

void Quarn2011WebHelp::setEditHTMLImageHeight(const QString& value)
{
    m_EditHTMLImageHeight = value;
    announce("EditHTMLImageHeight");
}

void Quarn2011WebHelp::setEditHTMLImageOptions(const QString& value)
{
    m_EditHTMLImageOptions = value;
    announce("EditHTMLImageOptions");
}

void Quarn2011WebHelp::setEditHTMLImageWidth(const QString& value)
{
    m_EditHTMLImageWidth = value;
    announce("EditHTMLImageWidth");
}

void Quarn2011WebHelp::setEditHTMLInsertDirectory(const QString& value)
{
    m_EditHTMLInsertDirectory = value;
    announce("EditHTMLInsertDirectory");
}

void Quarn2011WebHelp::setEditHTMLInsertFile(bool value)
{
    m_EditHTMLInsertFile = value;
    announce("EditHTMLInsertFile");
}

void Quarn2011WebHelp::setEditHTMLLeft(qint32 value)
{
    // Left and top start at -1 while width and height start at 0, so a plain zero here is not the
    // starting value.
    m_EditHTMLLeft = value;
    announce("EditHTMLLeft");
}

void Quarn2011WebHelp::setEditLeft(qint32 value)
{
    // Shares m_EditHTMLLeft with setEditHTMLLeft(); when both are called, the later call decides.
    m_EditHTMLLeft = value;
    announce("EditLeft");
}

void Quarn2011WebHelp::setEditHTMLLineColour(const QString& value)
{
    m_EditHTMLLineColour = value;
    announce("EditHTMLLineColour");
}

void Quarn2011WebHelp::setEditHTMLLineHeight(const QString& value)
{
    m_EditHTMLLineHeight = value;
    announce("EditHTMLLineHeight");
}

void Quarn2011WebHelp::setEditHTMLLineOptions(const QString& value)
{
    m_EditHTMLLineOptions = value;
    announce("EditHTMLLineOptions");
}

void Quarn2011WebHelp::setEditHTMLLineWidth(const QString& value)
{
    // Being text, it can carry a unit: the default is "60%", while EditHTMLLineHeight starts as
    // "4".
    m_EditHTMLLineWidth = value;
    announce("EditHTMLLineWidth");
}

void Quarn2011WebHelp::setEditHTMLLinkOptions(const QString& value)
{
    m_EditHTMLLinkOptions = value;
    announce("EditHTMLLinkOptions");
}

void Quarn2011WebHelp::setEditHTMLListItems(qint32 value)
{
    // No range is applied: zero and negative counts are stored too, so code that loops over the
    // items has to allow for them.
    m_EditHTMLListItems = value;
    announce("EditHTMLListItems");
}

void Quarn2011WebHelp::setEditHTMLListOptions(const QString& value)
{
    m_EditHTMLListOptions = value;
    announce("EditHTMLListOptions");
}

void Quarn2011WebHelp::setEditHTMLRefreshCaption(const QString& value)
{
    m_EditHTMLRefreshCaption = value;
    announce("EditHTMLRefreshCaption");
}

void Quarn2011WebHelp::setEditHTMLTableBlank(const QString& value)
{
    // The default is the entity for a non-breaking space, kept as markup and not as a blank
    // character.
    m_EditHTMLTableBlank = value;
    announce("EditHTMLTableBlank");
}

void Quarn2011WebHelp::setEditHTMLTableColumns(qint32 value)
{
    // Columns and rows both start at 2 and are stored apart, so changing the shape takes two calls
    // and gives two announcements.
    m_EditHTMLTableColumns = value;
    announce("EditHTMLTableColumns");
}

void Quarn2011WebHelp::setEditHTMLTableFont(const QString& value)
{
    m_EditHTMLTableFont = value;
    announce("EditHTMLTableFont");
}

void Quarn2011WebHelp::setEditHTMLTableOptions(const QString& value)
{
    m_EditHTMLTableOptions = value;
    announce("EditHTMLTableOptions");
}

void Quarn2011WebHelp::setEditHTMLTablePadding(qint32 value)
{
    // Padding and spacing start at 5 here, whereas PageTableCellPadding and PageTableCellSpacing
    // start at 0.
    m_EditHTMLTablePadding = value;
    announce("EditHTMLTablePadding");
}

void Quarn2011WebHelp::setEditHTMLTableRows(qint32 value)
{
    m_EditHTMLTableRows = value;
    announce("EditHTMLTableRows");
}

void Quarn2011WebHelp::setEditHTMLTableSpacing(qint32 value)
{
    m_EditHTMLTableSpacing = value;
    announce("EditHTMLTableSpacing");
}

void Quarn2011WebHelp::setEditHTMLTop(qint32 value)
{
    // As with the left edge, setEditTop() reaches the same field under another name.
    m_EditHTMLTop = value;
    announce("EditHTMLTop");
}

void Quarn2011WebHelp::setEditTop(qint32 value)
{
    m_EditHTMLTop = value;
    announce("EditTop");
}

void Quarn2011WebHelp::setEditHTMLWidth(qint32 value)
{
    m_EditHTMLWidth = value;
    announce("EditHTMLWidth");
}

void Quarn2011WebHelp::setEditWidth(qint32 value)
{
    // Also saved through the EditHTMLWidth row, but announces EditWidth alone.
    m_EditHTMLWidth = value;
    announce("EditWidth");
}

void Quarn2011WebHelp::setEditStyleBGAttach(const QString& value)
{
    // The EditStyle settings are stored as texts without any check, and they belong to the
    // InitProperties group: PageReset() and HelpPageInitialise() leave them alone.
    m_EditStyleBGAttach = value;
    announce("EditStyleBGAttach");
}

void Quarn2011WebHelp::setEditStyleBGColour(const QString& value)
{
    m_EditStyleBGColour = value;
    announce("EditStyleBGColour");
}

void Quarn2011WebHelp::setEditStyleBGImage(const QString& value)
{
    m_EditStyleBGImage = value;
    announce("EditStyleBGImage");
}

void Quarn2011WebHelp::setEditStyleBGPosition(const QString& value)
{
    m_EditStyleBGPosition = value;
    announce("EditStyleBGPosition");
}

void Quarn2011WebHelp::setEditStyleBGRepeat(const QString& value)
{
    m_EditStyleBGRepeat = value;
    announce("EditStyleBGRepeat");
}

void Quarn2011WebHelp::setEditStyleBorder(const QString& value)
{
    // The border as a whole and its colour, style and width are separate fields. Setting one does
    // not clear the others, so a caller that switches between the two forms clears the unused ones
    // itself.
    m_EditStyleBorder = value;
    announce("EditStyleBorder");
}

void Quarn2011WebHelp::setEditStyleBorderColour(const QString& value)
{
    m_EditStyleBorderColour = value;
    announce("EditStyleBorderColour");
}

void Quarn2011WebHelp::setEditStyleBorderStyle(const QString& value)
{
    m_EditStyleBorderStyle = value;
    announce("EditStyleBorderStyle");
}

void Quarn2011WebHelp::setEditStyleBorderWidth(const QString& value)
{
    m_EditStyleBorderWidth = value;
    announce("EditStyleBorderWidth");
}

void Quarn2011WebHelp::setEditStyleClear(const QString& value)
{
    m_EditStyleClear = value;
    announce("EditStyleClear");
}

void Quarn2011WebHelp::setEditStyleColour(const QString& value)
{
    m_EditStyleColour = value;
    announce("EditStyleColour");
}

void Quarn2011WebHelp::setEditStyleFloat(const QString& value)
{
    m_EditStyleFloat = value;
    announce("EditStyleFloat");
}

void Quarn2011WebHelp::setEditStyleFontDecoration(const QString& value)
{
    m_EditStyleFontDecoration = value;
    announce("EditStyleFontDecoration");
}

void Quarn2011WebHelp::setEditStyleFontFamily(const QString& value)
{
    m_EditStyleFontFamily = value;
    announce("EditStyleFontFamily");
}

void Quarn2011WebHelp::setEditStyleFontSize(const QString& value)
{
    m_EditStyleFontSize = value;
    announce("EditStyleFontSize");
}

void Quarn2011WebHelp::setEditStyleFontStyle(const QString& value)
{
    m_EditStyleFontStyle = value;
    announce("EditStyleFontStyle");
}

void Quarn2011WebHelp::setEditStyleFontWeight(const QString& value)
{
    m_EditStyleFontWeight = value;
    announce("EditStyleFontWeight");
}

void Quarn2011WebHelp::setEditStyleHeight(const QString& value)
{
    m_EditStyleHeight = value;
    announce("EditStyleHeight");
}

void Quarn2011WebHelp::setEditStyleLeft(const QString& value)
{
    m_EditStyleLeft = value;
    announce("EditStyleLeft");
}

void Quarn2011WebHelp::setEditStyleLetterSpacing(const QString& value)
{
    m_EditStyleLetterSpacing = value;
    announce("EditStyleLetterSpacing");
}

void Quarn2011WebHelp::setEditStyleLineHeight(const QString& value)
{
    m_EditStyleLineHeight = value;
    announce("EditStyleLineHeight");
}

void Quarn2011WebHelp::setEditStyleMargin(const QString& value)
{
    m_EditStyleMargin = value;
    announce("EditStyleMargin");
}

void Quarn2011WebHelp::setEditStylePadding(const QString& value)
{
    m_EditStylePadding = value;
    announce("EditStylePadding");
}

void Quarn2011WebHelp::setEditStylePosition(const QString& value)
{
    m_EditStylePosition = value;
    announce("EditStylePosition");
}

void Quarn2011WebHelp::setEditStyleTextAlign(const QString& value)
{
    m_EditStyleTextAlign = value;
    announce("EditStyleTextAlign");
}

void Quarn2011WebHelp::setEditStyleTextIdent(const QString& value)
{
    m_EditStyleTextIdent = value;
    announce("EditStyleTextIdent");
}

void Quarn2011WebHelp::setEditStyleTop(const QString& value)
{
    m_EditStyleTop = value;
    announce("EditStyleTop");
}

void Quarn2011WebHelp::setEditStyleVerticalAlign(const QString& value)
{
    m_EditStyleVerticalAlign = value;
    announce("EditStyleVerticalAlign");
}

void Quarn2011WebHelp::setEditStyleVisibility(const QString& value)
{
    m_EditStyleVisibility = value;
    announce("EditStyleVisibility");
}

void Quarn2011WebHelp::setEditStyleWidth(const QString& value)
{
    m_EditStyleWidth = value;
    announce("EditStyleWidth");
}

void Quarn2011WebHelp::setEditStyleWordSpacing(const QString& value)
{
    m_EditStyleWordSpacing = value;
    announce("EditStyleWordSpacing");
}

void Quarn2011WebHelp::setEditStyleZIndex(const QString& value)
{
    // A text, so the CSS word "auto" fits as well as a number.
    m_EditStyleZIndex = value;
    announce("EditStyleZIndex");
}

// Help pages and index

void Quarn2011WebHelp::setHelpAuthor(const QString& value)
{
    // One of the settings that helpPageTemplate() copies for a page. Pages already made keep the
    // old text, and HelpPageInitialise() puts the default back.
    m_HelpAuthor = value;
    announce("HelpAuthor");
}

void Quarn2011WebHelp::setHelpBackground(const QString& value)
{
    m_HelpBackground = value;
    announce("HelpBackground");
}

void Quarn2011WebHelp::setHelpBackgroundColour(const QString& value)
{
    m_HelpBackgroundColour = value;
    announce("HelpBackgroundColour");
}

void Quarn2011WebHelp::setHelpCompany(const QString& value)
{
    m_HelpCompany = value;
    announce("HelpCompany");
}

void Quarn2011WebHelp::setHelpDelay(qint32 value)
{
    // Starts at 200 and stays outside the HelpPageInitialise group, so resetting the help page
    // settings does not undo a delay set here.
    m_HelpDelay = value;
    announce("HelpDelay");
}

void Quarn2011WebHelp::setHelpDescription(const QString& value)
{
    m_HelpDescription = value;
    announce("HelpDescription");
}

void Quarn2011WebHelp::setHelpFont(const QString& value)
{
    // Used in three ways: in the page template, by CreateTable() when its Font is empty, and by
    // CreateIndex() beside the caller's font.
    m_HelpFont = value;
    announce("HelpFont");
}

void Quarn2011WebHelp::setHelpKeywords(const QString& value)
{
    m_HelpKeywords = value;
    announce("HelpKeywords");
}

void Quarn2011WebHelp::setHelpLinkActiveColour(const QString& value)
{
    m_HelpLinkActiveColour = value;
    announce("HelpLinkActiveColour");
}

void Quarn2011WebHelp::setHelpLinkColour(const QString& value)
{
    m_HelpLinkColour = value;
    announce("HelpLinkColour");
}

void Quarn2011WebHelp::setHelpLinkVisibleColour(const QString& value)
{
    m_HelpLinkVisibleColour = value;
    announce("HelpLinkVisibleColour");
}

void Quarn2011WebHelp::setHelpMeta(const QString& value)
{
    m_HelpMeta = value;
    announce("HelpMeta");
}

void Quarn2011WebHelp::setHelpPageWidth(qint32 value)
{
    m_HelpPageWidth = value;
    announce("HelpPageWidth");
}

void Quarn2011WebHelp::setHelpPart1(const QString& value)
{
    // The three parts are saved and reset with the help page settings but are not among the fields
    // that helpPageTemplate() copies.
    m_HelpPart1 = value;
    announce("HelpPart1");
}

void Quarn2011WebHelp::setHelpPart2(const QString& value)
{
    m_HelpPart2 = value;
    announce("HelpPart2");
}

void Quarn2011WebHelp::setHelpPart3(const QString& value)
{
    m_HelpPart3 = value;
    announce("HelpPart3");
}

void Quarn2011WebHelp::setHelpRefresh(qint32 value)
{
    // Travels with m_HelpRefreshTarget into the template, so a refresh is described by two
    // settings that are changed by separate calls.
    m_HelpRefresh = value;
    announce("HelpRefresh");
}

void Quarn2011WebHelp::setHelpRefreshURL(const QString& value)
{
    // Goes through storeHelpRefreshURL() instead of a plain assignment, since the page template
    // takes its address from m_HelpRefreshTarget and not from this property's field.
    storeHelpRefreshURL(value);
    announce("HelpRefreshURL");
}

void Quarn2011WebHelp::setHelpRemote(bool value)
{
    // Handed to the link and image helpers through localFileTest(); HelpPageInitialise() leaves it
    // as it is.
    m_HelpRemote = value;
    announce("HelpRemote");
}

void Quarn2011WebHelp::setHelpRobots(const QString& value)
{
    m_HelpRobots = value;
    announce("HelpRobots");
}

void Quarn2011WebHelp::setHelpTitle(const QString& value)
{
    m_HelpTitle = value;
    announce("HelpTitle");
}

void Quarn2011WebHelp::setIndexPage(const QString& value)
{
    // The announcement comes before the resize, so a listener runs while the control still has its
    // old layout. HomePage, SearchPage and the toolbar settings follow the same order.
    m_IndexPage = value;
    announce("IndexPage");
    UserControl_Resize();
}

// Browser pane and navigation

void Quarn2011WebHelp::setHomePage(const QString& value)
{
    m_HomePage = value;
    announce("HomePage");
    UserControl_Resize();
}

// Page and table generators

void Quarn2011WebHelp::setPageAnchorBottom(const QString& value)
{
    // From here to PageTitle the settings belong to the PageReset group: PageReset() puts their
    // table defaults back without announcing them, and UserControl_InitProperties() does so by
    // calling it.
    m_PageAnchorBottom = value;
    announce("PageAnchorBottom");
}

void Quarn2011WebHelp::setPageAnchorTop(const QString& value)
{
    m_PageAnchorTop = value;
    announce("PageAnchorTop");
}

void Quarn2011WebHelp::setPageAuthor(const QString& value)
{
    m_PageAuthor = value;
    announce("PageAuthor");
}

void Quarn2011WebHelp::setPageBackground(const QString& value)
{
    // Separate from HelpBackground: the help page template copies the Help field, and this one is
    // not part of it.
    m_PageBackground = value;
    announce("PageBackground");
}

void Quarn2011WebHelp::setPageBackgroundColour(const QString& value)
{
    m_PageBackgroundColour = value;
    announce("PageBackgroundColour");
}

void Quarn2011WebHelp::setPageBodyPrefix(const QString& value)
{
    // Although a Page setting, it is copied into the help page template together with
    // PageBodySuffix, so PageReset() changes what CreatePage() works from.
    m_PageBodyPrefix = value;
    announce("PageBodyPrefix");
}

void Quarn2011WebHelp::setPageBodySuffix(const QString& value)
{
    m_PageBodySuffix = value;
    announce("PageBodySuffix");
}

void Quarn2011WebHelp::setPageCompany(const QString& value)
{
    m_PageCompany = value;
    announce("PageCompany");
}

void Quarn2011WebHelp::setPageDescription(const QString& value)
{
    m_PageDescription = value;
    announce("PageDescription");
}

void Quarn2011WebHelp::setPageFont(const QString& value)
{
    // PageFont and the font colour, face and size are four fields kept apart; no setter derives
    // one from another.
    m_PageFont = value;
    announce("PageFont");
}

void Quarn2011WebHelp::setPageFontColour(const QString& value)
{
    m_PageFontColour = value;
    announce("PageFontColour");
}

void Quarn2011WebHelp::setPageFontFace(const QString& value)
{
    m_PageFontFace = value;
    announce("PageFontFace");
}

void Quarn2011WebHelp::setPageFontSize(const QString& value)
{
    m_PageFontSize = value;
    announce("PageFontSize");
}

void Quarn2011WebHelp::setPageFooter(const QString& value)
{
    m_PageFooter = value;
    announce("PageFooter");
}

void Quarn2011WebHelp::setPageHeader(const QString& value)
{
    m_PageHeader = value;
    announce("PageHeader");
}

void Quarn2011WebHelp::setPageKeywords(const QString& value)
{
    m_PageKeywords = value;
    announce("PageKeywords");
}

void Quarn2011WebHelp::setPageLinkActiveColour(const QString& value)
{
    m_PageLinkActiveColour = value;
    announce("PageLinkActiveColour");
}

void Quarn2011WebHelp::setPageLinkColour(const QString& value)
{
    m_PageLinkColour = value;
    announce("PageLinkColour");
}

void Quarn2011WebHelp::setPageLinkVisibleColour(const QString& value)
{
    m_PageLinkVisibleColour = value;
    announce("PageLinkVisibleColour");
}

void Quarn2011WebHelp::setPageMeta(const QString& value)
{
    m_PageMeta = value;
    announce("PageMeta");
}

void Quarn2011WebHelp::setPagePageWidth(qint32 value)
{
    // Distinct from HelpPageWidth, the width that helpPageTemplate() copies.
    m_PagePageWidth = value;
    announce("PagePageWidth");
}

void Quarn2011WebHelp::setPageRefresh(qint32 value)
{
    m_PageRefresh = value;
    announce("PageRefresh");
}

void Quarn2011WebHelp::setPageRefreshURL(const QString& value)
{
    // Unlike HelpRefreshURL, this address has no second field to keep in step, so a plain
    // assignment is enough.
    m_PageRefreshURL = value;
    announce("PageRefreshURL");
}

void Quarn2011WebHelp::setPageRobots(const QString& value)
{
    m_PageRobots = value;
    announce("PageRobots");
}

void Quarn2011WebHelp::setPageSubTitle(const QString& value)
{
    m_PageSubTitle = value;
    announce("PageSubTitle");
}

void Quarn2011WebHelp::setPageTableAddExcel(bool value)
{
    m_PageTableAddExcel = value;
    announce("PageTableAddExcel");
}

void Quarn2011WebHelp::setPageTableAddLeft(const QString& value)
{
    // The left and right additions start as non-breaking space entities. Nothing here escapes the
    // text, so special characters are the caller's concern.
    m_PageTableAddLeft = value;
    announce("PageTableAddLeft");
}

void Quarn2011WebHelp::setPageTableAddRight(const QString& value)
{
    m_PageTableAddRight = value;
    announce("PageTableAddRight");
}

void Quarn2011WebHelp::setPageTableAddSeparate(bool value)
{
    m_PageTableAddSeparate = value;
    announce("PageTableAddSeparate");
}

void Quarn2011WebHelp::setPageTableAlign(const QString& value)
{
    m_PageTableAlign = value;
    announce("PageTableAlign");
}

void Quarn2011WebHelp::setPageTableBackground(const QString& value)
{
    m_PageTableBackground = value;
    announce("PageTableBackground");
}

void Quarn2011WebHelp::setPageTableBGColor(const QString& value)
{
    m_PageTableBGColor = value;
    announce("PageTableBGColor");
}

void Quarn2011WebHelp::setPageTableBodyColor(const QString& value)
{
    m_PageTableBodyColor = value;
    announce("PageTableBodyColor");
}

void Quarn2011WebHelp::setPageTableBodyColor2(const QString& value)
{
    m_PageTableBodyColor2 = value;
    announce("PageTableBodyColor2");
}

void Quarn2011WebHelp::setPageTableBodyPattern(QWHPatternType value)
{
    // The bag holds this enum as a 32-bit number, 0 by default, so renumbering the enumerators
    // would change the meaning of saved bags.
    m_PageTableBodyPattern = value;
    announce("PageTableBodyPattern");
}

void Quarn2011WebHelp::setPageTableBold(bool value)
{
    m_PageTableBold = value;
    announce("PageTableBold");
}

void Quarn2011WebHelp::setPageTableBorder(qint32 value)
{
    m_PageTableBorder = value;
    announce("PageTableBorder");
}

void Quarn2011WebHelp::setPageTableBorderColor(const QString& value)
{
    m_PageTableBorderColor = value;
    announce("PageTableBorderColor");
}

void Quarn2011WebHelp::setPageTableCellPadding(qint32 value)
{
    m_PageTableCellPadding = value;
    announce("PageTableCellPadding");
}

void Quarn2011WebHelp::setPageTableCellSpacing(qint32 value)
{
    m_PageTableCellSpacing = value;
    announce("PageTableCellSpacing");
}

void Quarn2011WebHelp::setPageTableColumnRecord(qint32 value)
{
    m_PageTableColumnRecord = value;
    announce("PageTableColumnRecord");
}

void Quarn2011WebHelp::setPageTableCreateAll(bool value)
{
    // True by default, as is PageTableCreateAllSeparate, so both have to be switched off
    // explicitly.
    m_PageTableCreateAll = value;
    announce("PageTableCreateAll");
}

void Quarn2011WebHelp::setPageTableCreateAllSeparate(bool value)
{
    m_PageTableCreateAllSeparate = value;
    announce("PageTableCreateAllSeparate");
}

void Quarn2011WebHelp::setPageTableHeaderAbove(QWHSpaceType value)
{
    // The spaces around the header differ in their defaults: 0 above it and 1 below it.
    m_PageTableHeaderAbove = value;
    announce("PageTableHeaderAbove");
}

void Quarn2011WebHelp::setPageTableHeaderAlign(const QString& value)
{
    // Defaults to "CENTER", and PageTableHeaderVAlign to "TOP"; the text is neither checked nor
    // changed in case.
    m_PageTableHeaderAlign = value;
    announce("PageTableHeaderAlign");
}

void Quarn2011WebHelp::setPageTableHeaderBelow(QWHSpaceType value)
{
    m_PageTableHeaderBelow = value;
    announce("PageTableHeaderBelow");
}

void Quarn2011WebHelp::setPageTableHeaderBGColor(const QString& value)
{
    m_PageTableHeaderBGColor = value;
    announce("PageTableHeaderBGColor");
}

void Quarn2011WebHelp::setPageTableHeaderBold(bool value)
{
    // True by default, unlike PageTableBold and PageTableHeaderItalic, so PageReset() turns a
    // header made plain back to bold.
    m_PageTableHeaderBold = value;
    announce("PageTableHeaderBold");
}

void Quarn2011WebHelp::setPageTableHeaderItalic(bool value)
{
    m_PageTableHeaderItalic = value;
    announce("PageTableHeaderItalic");
}

void Quarn2011WebHelp::setPageTableHeaderLinksBold(bool value)
{
    m_PageTableHeaderLinksBold = value;
    announce("PageTableHeaderLinksBold");
}

void Quarn2011WebHelp::setPageTableHeaderLinksItalic(bool value)
{
    m_PageTableHeaderLinksItalic = value;
    announce("PageTableHeaderLinksItalic");
}

void Quarn2011WebHelp::setPageTableHeaderLinksSize(const QString& value)
{
    m_PageTableHeaderLinksSize = value;
    announce("PageTableHeaderLinksSize");
}

void Quarn2011WebHelp::setPageTableHeaderRepeat(bool value)
{
    m_PageTableHeaderRepeat = value;
    announce("PageTableHeaderRepeat");
}

void Quarn2011WebHelp::setPageTableHeaderRNName(const QString& value)
{
    m_PageTableHeaderRNName = value;
    announce("PageTableHeaderRNName");
}

void Quarn2011WebHelp::setPageTableHeaderSpace(bool value)
{
    m_PageTableHeaderSpace = value;
    announce("PageTableHeaderSpace");
}

void Quarn2011WebHelp::setPageTableHeaderVAlign(const QString& value)
{
    m_PageTableHeaderVAlign = value;
    announce("PageTableHeaderVAlign");
}

void Quarn2011WebHelp::setPageTableIgnoreBlankColumns(bool value)
{
    m_PageTableIgnoreBlankColumns = value;
    announce("PageTableIgnoreBlankColumns");
}

void Quarn2011WebHelp::setPageTableIgnoreBlankRows(bool value)
{
    m_PageTableIgnoreBlankRows = value;
    announce("PageTableIgnoreBlankRows");
}

void Quarn2011WebHelp::setPageTableItalic(bool value)
{
    m_PageTableItalic = value;
    announce("PageTableItalic");
}

void Quarn2011WebHelp::setPageTableOrderDownTT(const QString& value)
{
    m_PageTableOrderDownTT = value;
    announce("PageTableOrderDownTT");
}

void Quarn2011WebHelp::setPageTableOrderUpTT(const QString& value)
{
    m_PageTableOrderUpTT = value;
    announce("PageTableOrderUpTT");
}

void Quarn2011WebHelp::setPageTableOrderUseNames(bool value)
{
    m_PageTableOrderUseNames = value;
    announce("PageTableOrderUseNames");
}

void Quarn2011WebHelp::setPageTableRecordNumber(bool value)
{
    // Bold, italic and sort are stored whether or not this switch is on; none of the four setters
    // looks at the others.
    m_PageTableRecordNumber = value;
    announce("PageTableRecordNumber");
}

void Quarn2011WebHelp::setPageTableRecordNumberBold(bool value)
{
    m_PageTableRecordNumberBold = value;
    announce("PageTableRecordNumberBold");
}

void Quarn2011WebHelp::setPageTableRecordNumberItalic(bool value)
{
    m_PageTableRecordNumberItalic = value;
    announce("PageTableRecordNumberItalic");
}

void Quarn2011WebHelp::setPageTableRecordNumberSort(bool value)
{
    m_PageTableRecordNumberSort = value;
    announce("PageTableRecordNumberSort");
}

void Quarn2011WebHelp::setPageTableSeparateAbove(QWHSpaceType value)
{
    // Above, below and between all start at 0 here, whereas the space above the table's total
    // starts at 1.
    m_PageTableSeparateAbove = value;
    announce("PageTableSeparateAbove");
}

void Quarn2011WebHelp::setPageTableSeparateBelow(QWHSpaceType value)
{
    m_PageTableSeparateBelow = value;
    announce("PageTableSeparateBelow");
}

void Quarn2011WebHelp::setPageTableSeparateBetween(QWHSpaceType value)
{
    m_PageTableSeparateBetween = value;
    announce("PageTableSeparateBetween");
}

void Quarn2011WebHelp::setPageTableSeparateHeaderField(const QString& value)
{
    // Takes a field name, "RecordNumber" by default, and keeps it without checking it against any
    // list of fields.
    m_PageTableSeparateHeaderField = value;
    announce("PageTableSeparateHeaderField");
}

void Quarn2011WebHelp::setPageTableSeparateHeaderLinks(bool value)
{
    m_PageTableSeparateHeaderLinks = value;
    announce("PageTableSeparateHeaderLinks");
}

void Quarn2011WebHelp::setPageTableSeparateHeaderNav(bool value)
{
    m_PageTableSeparateHeaderNav = value;
    announce("PageTableSeparateHeaderNav");
}

void Quarn2011WebHelp::setPageTableSeparateRecordOffset(qint32 value)
{
    // A signed number with no range applied, so negative offsets are stored as well.
    m_PageTableSeparateRecordOffset = value;
    announce("PageTableSeparateRecordOffset");
}

void Quarn2011WebHelp::setPageTableSeparateSortName(bool value)
{
    m_PageTableSeparateSortName = value;
    announce("PageTableSeparateSortName");
}

void Quarn2011WebHelp::setPageTableSeparateSortValue(bool value)
{
    m_PageTableSeparateSortValue = value;
    announce("PageTableSeparateSortValue");
}

void Quarn2011WebHelp::setPageTableSeparateTTTo(const QString& value)
{
    m_PageTableSeparateTTTo = value;
    announce("PageTableSeparateTTTo");
}

void Quarn2011WebHelp::setPageTableSpace(bool value)
{
    m_PageTableSpace = value;
    announce("PageTableSpace");
}

void Quarn2011WebHelp::setPageTableSpaceHTML(const QString& value)
{
    // The default is two non-breaking space entities. It is held apart from the PageTableSpace
    // switch, so changing the text does not turn that switch on.
    m_PageTableSpaceHTML = value;
    announce("PageTableSpaceHTML");
}

void Quarn2011WebHelp::setPageTableTags(const QString& value)
{
    m_PageTableTags = value;
    announce("PageTableTags");
}

void Quarn2011WebHelp::setPageTableTotal(bool value)
{
    m_PageTableTotal = value;
    announce("PageTableTotal");
}

void Quarn2011WebHelp::setPageTableTotalAbove(QWHSpaceType value)
{
    m_PageTableTotalAbove = value;
    announce("PageTableTotalAbove");
}

void Quarn2011WebHelp::setPageTableTotalBelow(QWHSpaceType value)
{
    m_PageTableTotalBelow = value;
    announce("PageTableTotalBelow");
}

void Quarn2011WebHelp::setPageTableTotalBold(bool value)
{
    m_PageTableTotalBold = value;
    announce("PageTableTotalBold");
}

void Quarn2011WebHelp::setPageTableTotalBreak(bool value)
{
    m_PageTableTotalBreak = value;
    announce("PageTableTotalBreak");
}

void Quarn2011WebHelp::setPageTableTotalBreakAbove(QWHSpaceType value)
{
    // Both break spaces start at 1, as do the two for sort totals, whereas PageTableTotalBelow
    // starts at 0.
    m_PageTableTotalBreakAbove = value;
    announce("PageTableTotalBreakAbove");
}

void Quarn2011WebHelp::setPageTableTotalBreakBelow(QWHSpaceType value)
{
    m_PageTableTotalBreakBelow = value;
    announce("PageTableTotalBreakBelow");
}

void Quarn2011WebHelp::setPageTableTotalBreakColour(const QString& value)
{
    m_PageTableTotalBreakColour = value;
    announce("PageTableTotalBreakColour");
}

void Quarn2011WebHelp::setPageTableTotalBreakLegend(const QString& value)
{
    // "Sub-Total" is the default for break and sort totals alike, in two fields;
    // PageTableTotalLegend starts as "Total".
    m_PageTableTotalBreakLegend = value;
    announce("PageTableTotalBreakLegend");
}

void Quarn2011WebHelp::setPageTableTotalBreakSplit(bool value)
{
    m_PageTableTotalBreakSplit = value;
    announce("PageTableTotalBreakSplit");
}

void Quarn2011WebHelp::setPageTableTotalColour(const QString& value)
{
    m_PageTableTotalColour = value;
    announce("PageTableTotalColour");
}

void Quarn2011WebHelp::setPageTableTotalColumn(qint32 value)
{
    // Starts at 1, where PageTableColumnRecord starts at 0; neither setter applies a range.
    m_PageTableTotalColumn = value;
    announce("PageTableTotalColumn");
}

void Quarn2011WebHelp::setPageTableTotalFormat(const QString& value)
{
    // Kept as written, "#.00" by default. PageTableTotalFormatMaxPlaces is a separate number, 4 by
    // default, and neither setter adjusts the other to fit.
    m_PageTableTotalFormat = value;
    announce("PageTableTotalFormat");
}

void Quarn2011WebHelp::setPageTableTotalFormatMaxPlaces(qint32 value)
{
    m_PageTableTotalFormatMaxPlaces = value;
    announce("PageTableTotalFormatMaxPlaces");
}

void Quarn2011WebHelp::setPageTableTotalItalic(bool value)
{
    m_PageTableTotalItalic = value;
    announce("PageTableTotalItalic");
}

void Quarn2011WebHelp::setPageTableTotalLegend(const QString& value)
{
    m_PageTableTotalLegend = value;
    announce("PageTableTotalLegend");
}

void Quarn2011WebHelp::setPageTableTotalSort(bool value)
{
    m_PageTableTotalSort = value;
    announce("PageTableTotalSort");
}

void Quarn2011WebHelp::setPageTableTotalSortAbove(QWHSpaceType value)
{
    m_PageTableTotalSortAbove = value;
    announce("PageTableTotalSortAbove");
}

void Quarn2011WebHelp::setPageTableTotalSortBelow(QWHSpaceType value)
{
    m_PageTableTotalSortBelow = value;
    announce("PageTableTotalSortBelow");
}

void Quarn2011WebHelp::setPageTableTotalSortColour(const QString& value)
{
    m_PageTableTotalSortColour = value;
    announce("PageTableTotalSortColour");
}

void Quarn2011WebHelp::setPageTableTotalSortLegend(const QString& value)
{
    m_PageTableTotalSortLegend = value;
    announce("PageTableTotalSortLegend");
}

void Quarn2011WebHelp::setPageTableTotalSortSplit(bool value)
{
    m_PageTableTotalSortSplit = value;
    announce("PageTableTotalSortSplit");
}

void Quarn2011WebHelp::setPageTableVAlign(const QString& value)
{
    m_PageTableVAlign = value;
    announce("PageTableVAlign");
}

void Quarn2011WebHelp::setPageTableZeroBlank(bool value)
{
    // On by default, so PageReset() switches it back on after a caller has turned it off.
    m_PageTableZeroBlank = value;
    announce("PageTableZeroBlank");
}

void Quarn2011WebHelp::setPageTitle(const QString& value)
{
    // The last setter of the group that PageReset() renews; the Pull, Search, Toolbar and WorkFile
    // settings below go back to their defaults with UserControl_InitProperties().
    m_PageTitle = value;
    announce("PageTitle");
}

// URL download

void Quarn2011WebHelp::setPullName(const QString& value)
{
    m_PullName = value;
    announce("PullName");
}

void Quarn2011WebHelp::setPullOptions(qint32 value)
{
    m_PullOptions = value;
    announce("PullOptions");
}

void Quarn2011WebHelp::setPullPath(const QString& value)
{
    m_PullPath = value;
    announce("PullPath");
}

void Quarn2011WebHelp::setPullStopAfterBytes(qint64 value)
{
    // The one setter here that takes 64 bits, so limits beyond 2147483647 can be stored. A bag
    // read must keep that width too, which is why the conversions treat qint64 separately.
    m_PullStopAfterBytes = value;
    announce("PullStopAfterBytes");
}

void Quarn2011WebHelp::setPullTimeout(qint32 value)
{
    // This limit and PullTimeoutInactive are stored apart; both start at 0 and neither setter
    // compares them.
    m_PullTimeout = value;
    announce("PullTimeout");
}

void Quarn2011WebHelp::setPullTimeoutInactive(qint32 value)
{
    m_PullTimeoutInactive = value;
    announce("PullTimeoutInactive");
}

void Quarn2011WebHelp::setPullType(const QString& value)
{
    // Starts as "I". As a text and not an enum it takes any value, so its meaning is settled where
    // it is used.
    m_PullType = value;
    announce("PullType");
}

void Quarn2011WebHelp::setPullURL(const QString& value)
{
    m_PullURL = value;
    announce("PullURL");
}

// Search over help pages

void Quarn2011WebHelp::setSearchBody(bool value)
{
    // SearchBody and SearchTitle are on by default while SearchHeader is off. The three are
    // independent, and nothing here stops a caller from switching all of them off.
    m_SearchBody = value;
    announce("SearchBody");
}

void Quarn2011WebHelp::setSearchHeader(bool value)
{
    m_SearchHeader = value;
    announce("SearchHeader");
}

void Quarn2011WebHelp::setSearchLast(const QString& value)
{
    m_SearchLast = value;
    announce("SearchLast");
}

void Quarn2011WebHelp::setSearchLocation(QWHSearchLocation value)
{
    // Saved as a number, 3 by default, so the numbering of QWHSearchLocation matters to existing
    // bags.
    m_SearchLocation = value;
    announce("SearchLocation");
}

void Quarn2011WebHelp::setSearchMask(const QString& value)
{
    // Starts as "*.htm*". The bag write puts it after SearchNoRobots, though it is read in table
    // order, before SearchMatchCase.
    m_SearchMask = value;
    announce("SearchMask");
}

void Quarn2011WebHelp::setSearchMatchCase(bool value)
{
    m_SearchMatchCase = value;
    announce("SearchMatchCase");
}

void Quarn2011WebHelp::setSearchNoRobots(bool value)
{
    m_SearchNoRobots = value;
    announce("SearchNoRobots");
}

void Quarn2011WebHelp::setSearchPage(const QString& value)
{
    m_SearchPage = value;
    announce("SearchPage");
    // Runs the layout again, unlike the other Search settings, which only store and announce.
    UserControl_Resize();
}

void Quarn2011WebHelp::setSearchPart1(const QString& value)
{
    m_SearchPart1 = value;
    announce("SearchPart1");
}

void Quarn2011WebHelp::setSearchPart3(const QString& value)
{
    m_SearchPart3 = value;
    announce("SearchPart3");
}

void Quarn2011WebHelp::setSearchRemote(bool value)
{
    m_SearchRemote = value;
    announce("SearchRemote");
}

void Quarn2011WebHelp::setSearchRemotePrefix(const QString& value)
{
    // The defaults of prefix and suffix belong to the same search service, so replacing one
    // usually means replacing the other.
    m_SearchRemotePrefix = value;
    announce("SearchRemotePrefix");
}

void Quarn2011WebHelp::setSearchRemoteSuffix(const QString& value)
{
    m_SearchRemoteSuffix = value;
    announce("SearchRemoteSuffix");
}

void Quarn2011WebHelp::setSearchRemoveHTML(bool value)
{
    m_SearchRemoveHTML = value;
    announce("SearchRemoveHTML");
}

void Quarn2011WebHelp::setSearchResults(const QString& value)
{
    m_SearchResults = value;
    announce("SearchResults");
}

void Quarn2011WebHelp::setSearchTitle(bool value)
{
    m_SearchTitle = value;
    announce("SearchTitle");
}

void Quarn2011WebHelp::setSearchWholeWords(bool value)
{
    m_SearchWholeWords = value;
    announce("SearchWholeWords");
}

// Toolbar and custom buttons

void Quarn2011WebHelp::setToolbarAddressButton(bool value)
{
    // The layout is redone after each toolbar setting, so setting several in a row runs the resize
    // as many times; a bag read stores them all and resizes once.
    m_ToolbarAddressButton = value;
    announce("ToolbarAddressButton");
    UserControl_Resize();
}

void Quarn2011WebHelp::setToolbarAddressLocked(bool value)
{
    m_ToolbarAddressLocked = value;
    announce("ToolbarAddressLocked");
    UserControl_Resize();
}

void Quarn2011WebHelp::setToolbarAddressVisible(bool value)
{
    // Off by default, as is ToolbarVisible, while ToolbarAddressButton is on.
    m_ToolbarAddressVisible = value;
    announce("ToolbarAddressVisible");
    UserControl_Resize();
}

void Quarn2011WebHelp::setToolbarButtonHeight(qint32 value)
{
    // Button height, button width and toolbar height start at 0; the number is stored as it comes,
    // so any lower limit is up to the layout.
    m_ToolbarButtonHeight = value;
    announce("ToolbarButtonHeight");
    UserControl_Resize();
}

void Quarn2011WebHelp::setToolbarButtonMargin(qint32 value)
{
    // The default of 60 and the 120 of ToolbarButtonSpace are independent, so changing one does
    // not scale the other.
    m_ToolbarButtonMargin = value;
    announce("ToolbarButtonMargin");
    UserControl_Resize();
}

void Quarn2011WebHelp::setToolbarButtonSpace(qint32 value)
{
    m_ToolbarButtonSpace = value;
    announce("ToolbarButtonSpace");
    UserControl_Resize();
}

void Quarn2011WebHelp::setToolbarButtonWidth(qint32 value)
{
    m_ToolbarButtonWidth = value;
    announce("ToolbarButtonWidth");
    UserControl_Resize();
}

void Quarn2011WebHelp::setToolbarFormat(const QString& value)
{
    m_ToolbarFormat = value;
    announce("ToolbarFormat");
    UserControl_Resize();
}

void Quarn2011WebHelp::setToolbarHeight(qint32 value)
{
    m_ToolbarHeight = value;
    announce("ToolbarHeight");
    UserControl_Resize();
}

void Quarn2011WebHelp::setToolbarVisible(bool value)
{
    // Storing the flag does not show or hide anything by itself; that is left to the resize called
    // at the end.
    m_ToolbarVisible = value;
    announce("ToolbarVisible");
    UserControl_Resize();
}

// Work files and download clock

void Quarn2011WebHelp::setWorkFileNext(qint32 value)
{
    // Saved in the bag like the rest, so a restored instance takes up the number it was saved
    // with; UserControl_InitProperties() puts it back to 0.
    m_WorkFileNext = value;
    announce("WorkFileNext");
}

void Quarn2011WebHelp::setWorkFileRoot(const QString& value)
{
    // Starts as "$$QuarnWH". Changing it leaves WorkFileNext where it was, so the numbers do not
    // start again for a new root.
    m_WorkFileRoot = value;
    announce("WorkFileRoot");
}

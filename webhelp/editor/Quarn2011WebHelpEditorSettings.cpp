/*
 * Loads the editor's options from a registry section into the control and saves them back, both
 * driven by one table that gives each key its accessors, default and place in the order. The table
 * is walked in steps: an ordinary row is a step by itself, while the neighbouring rows of one list
 * form a single step, so that the texts of an entry are handled together. A load calls the setter
 * of each row, with a default where a key is missing, and can move a step forward behind another
 * key. A save clears the section first and then writes in table order, closing the gaps in lists.
 */
#include "webhelp/core/Quarn2011WebHelp.h"

#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <span>
#include <variant>

namespace {

using W = Quarn2011WebHelp;

// How a key is stored: a number always; a text only when it holds more than
// blanks; a list entry under its key, "_" and a number from 1; a style-rule
// option under its own name, as a text.
enum class EditKind : quint8 { Number, Text, List, Style };
using enum EditKind;

// Accessors of a whole-number option, called on the control through pointers to members.
struct NumberOption {
    qint32 (W::*get)() const;
    void (W::*set)(qint32);
};
// Accessors of a text option; rows of kind Text and of kind Style both use it.
struct TextOption {
    QString (W::*get)() const;
    void (W::*set)(const QString&);
};
// Tells which rows belong to one list. stepAt compares this value to find where a list ends.
enum class EditList : quint8 { EMails, Images, Inserts, Links };
using enum EditList;

// One text of every entry of a list; the rows of one list follow each other.
struct ListOption {
    // The getter and setter take the slot number, which counts from 1 up to size.
    QString (W::*get)(qint16) const;
    void (W::*set)(qint16, const QString&);
    EditList list;
    // The loops take the size from the first row of a list, so all rows of that list must give the
    // same number.
    qint16 size;
};

// The window keys default to a share of the screen's work area.
enum class Axis : quint8 { None, Width, Height };
// A default as a fraction of the screen along one axis: 0.7 of a width of 1920 gives 1344. With
// the axis None the row's fallback text is used.
struct ScreenShare {
    double share = 0;
    Axis axis = Axis::None;
};

// One key, or one family of numbered keys for a list, with all that loading and saving need to
// know about it. A new option is added as a row, without touching the two methods.
struct EditSetting {
    const char* key;
    EditKind kind;
    // The alternative has to agree with kind, since the methods switch on kind and then take the
    // alternative with std::get.
    std::variant<NumberOption, TextOption, ListOption> option;
    // Used when the key is missing; a number as its digits.
    const char* fallback = "";
    // Consulted for Number rows only. An axis other than None takes precedence over fallback,
    // which is why the "0" of the four window keys is not used.
    ScreenShare screen = {};
    // Written whatever it holds, also when empty.
    bool alwaysWritten = false;
    // Read right after the key named, out of the written order.
    const char* readAfter = nullptr;

    // Tells whether the row holds the accessors that its kind calls for. It is constexpr so that
    // the table can be checked while compiling.
    constexpr bool optionFitsKind() const
    {
        switch (kind) {
        case Number:
            return std::holds_alternative<NumberOption>(option);
        case Text:
        case Style:
            return std::holds_alternative<TextOption>(option);
        case List:
            return std::holds_alternative<ListOption>(option);
        }
        // Reached only by a value outside the enumeration, which then counts as a mismatch.
        return false;
    }
};

// In the order in which a save writes them.
constexpr EditSetting kEditSettings[] = {
    {"EditHelpHeight",
     Number,
     NumberOption{&W::EditHTMLHeight, &W::setEditHTMLHeight},
     "0",
     {0.7, Axis::Height}},
    {"EditHelpLeft",
     Number,
     NumberOption{&W::EditHTMLLeft, &W::setEditHTMLLeft},
     "0",
     {0.15, Axis::Width}},
    {"EditHelpTop",
     Number,
     NumberOption{&W::EditHTMLTop, &W::setEditHTMLTop},
     "0",
     {0.15, Axis::Height}},
    {"EditHelpWidth",
     Number,
     NumberOption{&W::EditHTMLWidth, &W::setEditHTMLWidth},
     "0",
     {0.7, Axis::Width}},
    {"EditHelpColour", Number, NumberOption{&W::EditHTMLColour, &W::setEditHTMLColour}, "0"},
    {"EditHelpEMailOptions", Text,
     TextOption{&W::EditHTMLEMailOptions, &W::setEditHTMLEMailOptions}, "BE"},
    {"EditHelpFontColour", Text, TextOption{&W::EditHTMLFontColour, &W::setEditHTMLFontColour},
     "BLACK"},
    {"EditHelpFontFace", Text, TextOption{&W::EditHTMLFontFace, &W::setEditHTMLFontFace},
     "Arial, Helvetica"},
    {"EditHelpFontSize", Text, TextOption{&W::EditHTMLFontSize, &W::setEditHTMLFontSize}, "-2"},
    {"EditHelpGeneralName", Text, TextOption{&W::EditHTMLGeneralName, &W::setEditHTMLGeneralName},
     ""},
    {"EditHelpGeneralParam1", Text,
     TextOption{&W::EditHTMLGeneralParam1, &W::setEditHTMLGeneralParam1}, ""},
    {"EditHelpGeneralParam2", Text,
     TextOption{&W::EditHTMLGeneralParam2, &W::setEditHTMLGeneralParam2}, ""},
    {"EditHelpGeneralParam3", Text,
     TextOption{&W::EditHTMLGeneralParam3, &W::setEditHTMLGeneralParam3}, ""},
    {"EditHelpGeneralValue1", Text,
     TextOption{&W::EditHTMLGeneralValue1, &W::setEditHTMLGeneralValue1}, ""},
    {"EditHelpGeneralValue2", Text,
     TextOption{&W::EditHTMLGeneralValue2, &W::setEditHTMLGeneralValue2}, ""},
    {"EditHelpGeneralValue3", Text,
     TextOption{&W::EditHTMLGeneralValue3, &W::setEditHTMLGeneralValue3}, ""},
    {"EditHelpImageBorder", Text, TextOption{&W::EditHTMLImageBorder, &W::setEditHTMLImageBorder},
     "0"},
    {"EditHelpImageHeight", Text, TextOption{&W::EditHTMLImageHeight, &W::setEditHTMLImageHeight},
     ""},
    {"EditHelpImageOptions", Text,
     TextOption{&W::EditHTMLImageOptions, &W::setEditHTMLImageOptions}, ""},
    {"EditHelpImageWidth", Text, TextOption{&W::EditHTMLImageWidth, &W::setEditHTMLImageWidth}, ""},
    {"EditHelpLineColour", Text, TextOption{&W::EditHTMLLineColour, &W::setEditHTMLLineColour},
     "RED"},
    {"EditHelpLineHeight", Text, TextOption{&W::EditHTMLLineHeight, &W::setEditHTMLLineHeight},
     "4"},
    {"EditHelpLineOptions", Text, TextOption{&W::EditHTMLLineOptions, &W::setEditHTMLLineOptions},
     "PC"},
    {"EditHelpLineWidth", Text, TextOption{&W::EditHTMLLineWidth, &W::setEditHTMLLineWidth}, "60%"},
    {"EditHelpLinkOptions", Text, TextOption{&W::EditHTMLLinkOptions, &W::setEditHTMLLinkOptions},
     "B"},
    {"EditHelpEMailNames",
     List,
     ListOption{&W::EditHTMLEMailNames, &W::setEditHTMLEMailNames, EMails, 50},
     "",
     {},
     false,
     "EditHelpColour"},
    {"EditHelpEMailAddresses",
     List,
     ListOption{&W::EditHTMLEMailAddresses, &W::setEditHTMLEMailAddresses, EMails, 50},
     "",
     {},
     false,
     "EditHelpColour"},
    {"EditHelpImageNames", List,
     ListOption{&W::EditHTMLImageNames, &W::setEditHTMLImageNames, Images, 50}},
    {"EditHelpImageURLs", List,
     ListOption{&W::EditHTMLImageURLs, &W::setEditHTMLImageURLs, Images, 50}},
    {"EditHelpInserts", List, ListOption{&W::EditHTMLInserts, &W::setEditHTMLInserts, Inserts, 10}},
    {"EditHelpInsertNames", List,
     ListOption{&W::EditHTMLInsertNames, &W::setEditHTMLInsertNames, Inserts, 10}},
    {"EditHelpLinkNames", List,
     ListOption{&W::EditHTMLLinkNames, &W::setEditHTMLLinkNames, Links, 50}},
    {"EditHelpLinkTargets", List,
     ListOption{&W::EditHTMLLinkTargets, &W::setEditHTMLLinkTargets, Links, 50}},
    {"EditHelpLinkTitles", List,
     ListOption{&W::EditHTMLLinkTitles, &W::setEditHTMLLinkTitles, Links, 50}},
    {"EditHelpLinkURLs", List,
     ListOption{&W::EditHTMLLinkURLs, &W::setEditHTMLLinkURLs, Links, 50}},
    {"EditHelpListItems", Number, NumberOption{&W::EditHTMLListItems, &W::setEditHTMLListItems},
     "2"},
    {"EditHelpListOptions", Text, TextOption{&W::EditHTMLListOptions, &W::setEditHTMLListOptions},
     "L"},
    {"EditHelpTableBlank", Text, TextOption{&W::EditHTMLTableBlank, &W::setEditHTMLTableBlank},
     "&nbsp;"},
    {"EditHelpTableColumns", Number,
     NumberOption{&W::EditHTMLTableColumns, &W::setEditHTMLTableColumns}, "2"},
    {"EditHelpTableFont", Text, TextOption{&W::EditHTMLTableFont, &W::setEditHTMLTableFont}, ""},
    {"EditHelpTableOptions", Text,
     TextOption{&W::EditHTMLTableOptions, &W::setEditHTMLTableOptions}, "FL"},
    {"EditHelpTablePadding", Number,
     NumberOption{&W::EditHTMLTablePadding, &W::setEditHTMLTablePadding}, "5"},
    {"EditHelpTableRows", Number, NumberOption{&W::EditHTMLTableRows, &W::setEditHTMLTableRows},
     "2"},
    {"EditHelpTableSpacing", Number,
     NumberOption{&W::EditHTMLTableSpacing, &W::setEditHTMLTableSpacing}, "5"},
    {"EditStyleBGAttach", Style, TextOption{&W::EditStyleBGAttach, &W::setEditStyleBGAttach}},
    {"EditStyleBGColour", Style, TextOption{&W::EditStyleBGColour, &W::setEditStyleBGColour}},
    {"EditStyleBGImage", Style, TextOption{&W::EditStyleBGImage, &W::setEditStyleBGImage}},
    {"EditStyleBGPosition", Style, TextOption{&W::EditStyleBGPosition, &W::setEditStyleBGPosition}},
    {"EditStyleBGRepeat", Style, TextOption{&W::EditStyleBGRepeat, &W::setEditStyleBGRepeat}},
    {"EditStyleBorder", Style, TextOption{&W::EditStyleBorder, &W::setEditStyleBorder}},
    {"EditStyleBorderColour", Style,
     TextOption{&W::EditStyleBorderColour, &W::setEditStyleBorderColour}},
    {"EditStyleBorderStyle", Style,
     TextOption{&W::EditStyleBorderStyle, &W::setEditStyleBorderStyle}},
    {"EditStyleBorderWidth", Style,
     TextOption{&W::EditStyleBorderWidth, &W::setEditStyleBorderWidth}},
    {"EditStyleClear", Style, TextOption{&W::EditStyleClear, &W::setEditStyleClear}},
    {"EditStyleColour", Style, TextOption{&W::EditStyleColour, &W::setEditStyleColour}},
    {"EditStyleFloat", Style, TextOption{&W::EditStyleFloat, &W::setEditStyleFloat}},
    {"EditStyleFontDecoration", Style,
     TextOption{&W::EditStyleFontDecoration, &W::setEditStyleFontDecoration}},
    {"EditStyleFontFamily",
     Style,
     TextOption{&W::EditStyleFontFamily, &W::setEditStyleFontFamily},
     "Arial, Helvetica",
     {},
     true},
    {"EditStyleFontSize", Style, TextOption{&W::EditStyleFontSize, &W::setEditStyleFontSize}},
    {"EditStyleFontStyle", Style, TextOption{&W::EditStyleFontStyle, &W::setEditStyleFontStyle}},
    {"EditStyleFontWeight", Style, TextOption{&W::EditStyleFontWeight, &W::setEditStyleFontWeight}},
    {"EditStyleHeight", Style, TextOption{&W::EditStyleHeight, &W::setEditStyleHeight}},
    {"EditStyleLeft", Style, TextOption{&W::EditStyleLeft, &W::setEditStyleLeft}},
    {"EditStyleLetterSpacing", Style,
     TextOption{&W::EditStyleLetterSpacing, &W::setEditStyleLetterSpacing}},
    {"EditStyleLineHeight", Style, TextOption{&W::EditStyleLineHeight, &W::setEditStyleLineHeight}},
    {"EditStyleMargin", Style, TextOption{&W::EditStyleMargin, &W::setEditStyleMargin}},
    {"EditStylePadding", Style, TextOption{&W::EditStylePadding, &W::setEditStylePadding}},
    {"EditStylePosition", Style, TextOption{&W::EditStylePosition, &W::setEditStylePosition}},
    {"EditStyleTextAlign", Style, TextOption{&W::EditStyleTextAlign, &W::setEditStyleTextAlign}},
    {"EditStyleTextIdent", Style, TextOption{&W::EditStyleTextIdent, &W::setEditStyleTextIdent}},
    {"EditStyleTop", Style, TextOption{&W::EditStyleTop, &W::setEditStyleTop}},
    {"EditStyleVerticalAlign", Style,
     TextOption{&W::EditStyleVerticalAlign, &W::setEditStyleVerticalAlign}},
    {"EditStyleVisibility", Style, TextOption{&W::EditStyleVisibility, &W::setEditStyleVisibility}},
    {"EditStyleWidth", Style, TextOption{&W::EditStyleWidth, &W::setEditStyleWidth}},
    {"EditStyleWordSpacing", Style,
     TextOption{&W::EditStyleWordSpacing, &W::setEditStyleWordSpacing}},
    {"EditStyleZIndex", Style, TextOption{&W::EditStyleZIndex, &W::setEditStyleZIndex}},
};
// A row with the wrong accessors stops the build here; otherwise std::get would throw when that
// row is loaded or saved.
static_assert(std::ranges::all_of(kEditSettings, &EditSetting::optionFitsKind));

// The rows handled together from row i on: a whole list, else the one row.
std::span<const EditSetting> stepAt(std::size_t i)
{
    // The index must lie inside the table. The result has at least one row, so callers can use
    // front() and move on by its size. At "EditHelpEMailNames" it covers two rows, at
    // "EditHelpLinkNames" four, and at a Number or Text row one.
    const std::span<const EditSetting> rows(kEditSettings);
    std::size_t end = i + 1;
    // For a row that is not a list get_if gives null and the end stays right behind that row.
    if (const auto* first = std::get_if<ListOption>(&rows[i].option)) {
        while (end < rows.size()) {
            const auto* next = std::get_if<ListOption>(&rows[end].option);
            // The first row of another kind or another list ends the step. Rows of one list that
            // were separated in the table would become two steps, and a save would then number
            // their entries independently of each other.
            if (next == nullptr || next->list != first->list) {
                break;
            }
            ++end;
        }
    }
    return rows.subspan(i, end - i);
}

QString keyOf(const EditSetting& row)
{
    return QString::fromLatin1(row.key);
}

// Slot 3 of "EditHelpLinkURLs" becomes "EditHelpLinkURLs_3".
QString entryKey(const EditSetting& row, qint32 number)
{
    return keyOf(row) + QLatin1Char('_') + platform::longText(number);
}

} // namespace

// Calls the setter of each option once per load, and for a list once per slot, so values from
// before the load do not linger. The order is that of the table, except for steps that name a key
// in readAfter.
void Quarn2011WebHelp::RegistryGetSettingsEdit(const QString& Section)
{
    // Works out what a Number option gets when its key is missing. The screen is measured at load
    // time, so the window keys suit the current screen: with a height of 1080, a share of 0.15
    // gives 162.
    const auto numberDefault = [this](const EditSetting& row) -> qint32 {
        switch (row.screen.axis) {
        case Axis::Width:
            return qint32(platform::roundHalfEven(double(ScreenWidth()) * row.screen.share));
        case Axis::Height:
            return qint32(platform::roundHalfEven(double(ScreenHeight()) * row.screen.share));
        case Axis::None:
            break;
        }
        // A fallback that yields no number counts as 0.
        return platform::leadingLong(QString::fromLatin1(row.fallback)).value_or(0);
    };
    // Loads one step, which is a whole list or a single row. The kind of the first row holds for
    // the entire step.
    const auto read = [&](std::span<const EditSetting> step) {
        const EditSetting& first = step.front();
        switch (first.kind) {
        case Number: {
            // The default is computed before the key is looked up, whether or not it is needed.
            const auto& option = std::get<NumberOption>(first.option);
            (this->*option.set)(
                RegistryGetSettingLong(Section, keyOf(first), numberDefault(first)));
            break;
        }
        // Style rows take the same path as Text rows, here and in the save.
        case Text:
        case Style: {
            const auto& option = std::get<TextOption>(first.option);
            (this->*option.set)(
                RegistryGetSetting(Section, keyOf(first), QString::fromUtf8(first.fallback)));
            break;
        }
        case List:
            // The outer loop runs over the slots and the inner one over the texts, so an entry is
            // complete before the next begins: for links the name, target, title and URL of slot
            // 1, then those of slot 2. A slot is set even when nothing is stored for it.
            for (qint16 n = 1; n <= std::get<ListOption>(first.option).size; ++n) {
                for (const EditSetting& row : step) {
                    const auto& option = std::get<ListOption>(row.option);
                    (this->*option.set)(n, RegistryGetSetting(Section, entryKey(row, n)));
                }
            }
            break;
        }
    };

    const std::size_t count = std::size(kEditSettings);
    // The header has no increment because the step size varies; i moves on right after the step is
    // taken, so the continue below cannot loop forever.
    for (std::size_t i = 0; i < count;) {
        const std::span<const EditSetting> step = stepAt(i);
        i += step.size();
        // A moved step is passed over at its own place, as the search below reads it behind the
        // key it names. Without this it would be read twice.
        if (step.front().readAfter != nullptr) {
            continue;
        }
        read(step);
        // After each step the whole table is searched for steps tied to its key. Thus both e-mail
        // lists are read directly after "EditHelpColour" and before "EditHelpEMailOptions", though
        // a save writes them much later. The key named must belong to the first row of a step that
        // is not moved itself, since this search does not run for moved steps.
        for (std::size_t j = 0; j < count;) {
            const std::span<const EditSetting> moved = stepAt(j);
            j += moved.size();
            // The keys are compared as text, because equal literals need not share an address.
            if (moved.front().readAfter != nullptr &&
                qstrcmp(moved.front().readAfter, step.front().key) == 0) {
                read(moved);
            }
        }
    }
}

// Writes the current options to the section in table order. readAfter plays no part here; it
// affects loading only.
void Quarn2011WebHelp::RegistrySaveSettingsEdit(const QString& Section)
{
    // Has to come first: empty texts are skipped and lists may have become shorter, so old keys
    // would otherwise remain. After a list shrinks from five entries to three, the keys ending in
    // _4 and _5 would come back on the next load.
    RegistryDeleteSection(Section);
    const std::size_t count = std::size(kEditSettings);
    for (std::size_t i = 0; i < count;) {
        const std::span<const EditSetting> step = stepAt(i);
        i += step.size();
        const EditSetting& first = step.front();
        switch (first.kind) {
        case Number: {
            const auto& option = std::get<NumberOption>(first.option);
            // Numbers are written even when they are 0, so a stored 0 is not mistaken for a
            // missing key and replaced by the default.
            RegistrySaveSettingLong(Section, keyOf(first), (this->*option.get)());
            break;
        }
        case Text:
        case Style: {
            const QString value = (this->*std::get<TextOption>(first.option).get)();
            // Needed for "EditStyleFontFamily", which has a fallback: were an empty value left
            // out, the next load would bring back "Arial, Helvetica".
            if (first.alwaysWritten) {
                RegistrySaveSetting(Section, keyOf(first), value);
            } else {
                RegistrySaveSettingIfSet(Section, keyOf(first), value);
            }
            break;
        }
        case List: {
            // Entries with nothing in them take no number, so the kept ones
            // are numbered from 1 without gaps.
            qint32 kept = 0;
            for (qint16 n = 1; n <= std::get<ListOption>(first.option).size; ++n) {
                // One filled text is enough to keep an entry, so a link with a URL but no title
                // still takes a number.
                const bool used = std::ranges::any_of(step, [&](const EditSetting& row) {
                    return !(this->*std::get<ListOption>(row.option).get)(n).isEmpty();
                });
                if (!used) {
                    continue;
                }
                // The number rises only for kept entries. With slots 1 and 4 in use the keys end
                // in _1 and _2, and after the next load the second entry sits in slot 2.
                ++kept;
                // All texts of the entry are read from slot n but stored under the same new
                // number. That shared number is what joins them again on loading, even where one
                // of the texts is empty and its key is left out.
                for (const EditSetting& row : step) {
                    RegistrySaveSettingIfSet(Section, entryKey(row, kept),
                                             (this->*std::get<ListOption>(row.option).get)(n));
                }
            }
            break;
        }
        }
    }
}

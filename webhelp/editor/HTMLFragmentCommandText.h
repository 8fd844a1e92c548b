#pragma once

#include <QList>
#include <QString>

#include <span>

// The last values of the editor's style-sheet dialogs. The editor window
// holds them as its own public fields; the declaration lines are built from
// them alone, so the builder needs no window.
struct HTMLFragmentStyleFields {
    QString ReturnStyleFontFamily;
    QString ReturnStyleFontSize;
    QString ReturnStyleFontStyle;
    QString ReturnStyleFontWeight;
    QString ReturnStyleFontDecoration;
    QString ReturnStyleWordSpacing;
    QString ReturnStyleLetterSpacing;
    QString ReturnStyleLineHeight;
    QString ReturnStyleTextAlign;
    QString ReturnStyleVerticalAlign;
    QString ReturnStyleTextIdent;
    QString ReturnStyleColour;
    QString ReturnStyleBGAttach;
    QString ReturnStyleBGColour;
    QString ReturnStyleBGImage;
    QString ReturnStyleBGPosition;
    QString ReturnStyleBGRepeat;
    QString ReturnStyleBorder;
    QString ReturnStyleBorderColour;
    QString ReturnStyleBorderStyle;
    QString ReturnStyleBorderWidth;
    QString ReturnStyleClear;
    QString ReturnStyleFloat;
    QString ReturnStyleHeight;
    QString ReturnStyleLeft;
    QString ReturnStyleMargin;
    QString ReturnStylePadding;
    QString ReturnStylePosition;
    QString ReturnStyleProperty;
    QString ReturnStyleTop;
    QString ReturnStyleValue;
    QString ReturnStyleVisibility;
    QString ReturnStyleWidth;
    QString ReturnStyleZIndex;
};

// The texts that the editor's dialog commands build, as pure functions.
namespace HTMLFragmentCommandText {

// Whether an option string holds `Letter`, anywhere and in either case.
bool OptionOn(const QString& Options, char Letter);

// The selection as a link name: leading "<B>", "<I>", "<U>" and trailing
// "</B>", "</I>", "</U>" taken off, in either case, round after round until
// a round takes nothing.
QString LinkNameCleaned(const QString& Selected);

inline constexpr qint32 HistoryMaximum = 50;

// Puts a confirmed entry at the top of a history (entry 0 the most recent):
// an entry whose key equals the new one without regard to case moves up and
// takes all the new fields; any other new entry drops the oldest when the
// history is full. An entry with an empty main field is not recorded.
template <class Entry>
void HistoryUpdate(QList<Entry>& History, const Entry& Confirmed, QString Entry::*Key,
                   QString Entry::*Main1, QString Entry::*Main2)
{
    if ((Confirmed.*Main1).isEmpty() || (Confirmed.*Main2).isEmpty()) {
        return;
    }
    for (qsizetype k = 0; k < History.size(); ++k) {
        if (QString::compare(History.at(k).*Key, Confirmed.*Key, Qt::CaseInsensitive) == 0) {
            History.removeAt(k);
            History.prepend(Confirmed);
            return;
        }
    }
    History.prepend(Confirmed);
    while (History.size() > HistoryMaximum) {
        History.removeLast();
    }
}

// One line of a style-sheet declaration and the field its value comes from.
struct DeclarationRow {
    const char* Property;
    QString HTMLFragmentStyleFields::*Field;
    bool LowerCase = false;
    bool URL = false;
};

using S = HTMLFragmentStyleFields;

// The lines of each style dialog, in the order they are written.
inline constexpr DeclarationRow kBackgroundRules[] = {
    {"background-attachment", &S::ReturnStyleBGAttach},
    {"background-color", &S::ReturnStyleBGColour, true},
    {"background-image", &S::ReturnStyleBGImage, false, true},
    {"background-position", &S::ReturnStyleBGPosition},
    {"background-repeat", &S::ReturnStyleBGRepeat},
    {"color", &S::ReturnStyleColour, true},
};
inline constexpr DeclarationRow kFontRules[] = {
    {"color", &S::ReturnStyleColour, true},
    {"font-family", &S::ReturnStyleFontFamily},
    {"font-size", &S::ReturnStyleFontSize},
    {"font-style", &S::ReturnStyleFontStyle},
    {"font-weight", &S::ReturnStyleFontWeight},
    {"letter-spacing", &S::ReturnStyleLetterSpacing},
    {"line-height", &S::ReturnStyleLineHeight},
    {"text-align", &S::ReturnStyleTextAlign},
    {"text-decoration", &S::ReturnStyleFontDecoration},
    {"text-indent", &S::ReturnStyleTextIdent},
    {"vertical-align", &S::ReturnStyleVerticalAlign},
    {"word-spacing", &S::ReturnStyleWordSpacing},
};
inline constexpr DeclarationRow kLayersRules[] = {
    {"height", &S::ReturnStyleHeight},         {"left", &S::ReturnStyleLeft},
    {"position", &S::ReturnStylePosition},     {"top", &S::ReturnStyleTop},
    {"visibility", &S::ReturnStyleVisibility}, {"width", &S::ReturnStyleWidth},
    {"z-index", &S::ReturnStyleZIndex},
};
inline constexpr DeclarationRow kLayoutRules[] = {
    {"border", &S::ReturnStyleBorder},
    {"border-color", &S::ReturnStyleBorderColour, true},
    {"border-style", &S::ReturnStyleBorderStyle},
    {"border-width", &S::ReturnStyleBorderWidth},
    {"clear", &S::ReturnStyleClear},
    {"float", &S::ReturnStyleFloat},
    {"height", &S::ReturnStyleHeight},
    {"margin", &S::ReturnStyleMargin},
    {"padding", &S::ReturnStylePadding},
    {"width", &S::ReturnStyleWidth},
};

// TAB, the property, ": ", the value, ";" and CR LF.
QString DeclarationLine(const QString& Property, const QString& Value);

// The lines of `Rows` whose values are not empty (blanks are a value).
QString DeclarationLines(const HTMLFragmentStyleFields& Fields,
                         std::span<const DeclarationRow> Rows);

// Where the caret goes after a new rule ("name \t{", "}", "") was inserted
// ending at `CaretAfter`: before its "}". The box counts a line end as one
// character, so that is three back.
qint32 NewRuleCaret(qint32 CaretAfter);

} // namespace HTMLFragmentCommandText

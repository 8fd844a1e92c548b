/*
 * Checks the text helpers behind the editor's commands as plain functions, without a window:
 * option letters, link names, histories, style-sheet lines and the caret of a new rule. Where a
 * test walks a table, it puts the case's name or input into SCOPED_TRACE, so that a failure tells
 * which row it came from. The link history tests share small helpers that build a list from names,
 * confirm an entry into it and read the names back, so a case can state the whole order before and
 * after. HistoryUpdate is handed pointers to members, which lets one function serve link and
 * e-mail entries of different types.
 */
#include "webhelp/editor/HTMLFragmentCommandText.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace {

namespace Text = HTMLFragmentCommandText;

// The letter asked for is upper case in each row, while the stored options may be in either case
// and hold it at any place: "LBF" has its F last. "TLV" and an empty string leave F off.
TEST(HTMLFragmentCommandText, OptionLettersCountAnywhereInEitherCase)
{
    static const struct {
        const char* options;
        char letter;
        bool on;
    } cases[] = {
        {"FL", 'F', true}, {"fl", 'F', true}, {"fl", 'L', true},   {"LBF", 'F', true},
        {"Lb", 'B', true}, {"", 'F', false},  {"TLV", 'F', false}, {"bi", 'E', false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.options) + " " + c.letter);
        EXPECT_EQ(Text::OptionOn(QString::fromLatin1(c.options), c.letter), c.on);
    }
}

// Opening and closing tags need not match, as "<b>w</i>" shows, and a tag may be missing at one
// end. The same tag twice in front, as in "<B><B>twice</B>", is removed twice.
TEST(HTMLFragmentCommandText, TheLinkNameLosesItsOuterBoldItalicAndUnderlineTags)
{
    static const struct {
        const char* selected;
        const char* name;
    } cases[] = {
        {"<i><b>w</b></i>", "w"},
        {"<B>w", "w"},
        {"<b>w</i>", "w"},
        {"plain", "plain"},
        {"", ""},
        {"<U><B><I>all three</I></B></U>", "all three"},
        // Only the ends are looked at, and only these three tags.
        {"a <B>bold</B> word", "a <B>bold</B> word"},
        {"<EM>w</EM>", "<EM>w</EM>"},
        {"<B><B>twice</B>", "twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selected);
        EXPECT_EQ(Text::LinkNameCleaned(QString::fromLatin1(c.selected)), c.name);
    }
}

// A link entry as the editor keeps it: the name is the key, URL and name
// the main fields.
struct Link {
    // The order of the fields matters, because the tests fill entries from brace lists: {"c.html",
    // "c"} is URL, then Name, and the fields left out stay empty.
    QString URL;
    QString Name;
    QString Title;
    QString Target;
};

QStringList namesOf(const QList<Link>& history)
{
    QStringList names;
    for (const Link& link : history) {
        names << link.Name;
    }
    return names;
}

// The first name becomes the top of the history. A name "a" gets the URL "a.html", so a URL such
// as "x.html" can only have come from the confirmed entry.
QList<Link> linksNamed(const QStringList& names)
{
    QList<Link> history;
    for (const QString& name : names) {
        history.append({name + QStringLiteral(".html"), name, QString(), QString()});
    }
    return history;
}

// The first pointer names the key that is compared; the other two name the fields that must both
// be filled for the entry to be recorded.
void confirm(QList<Link>& history, const Link& link)
{
    Text::HistoryUpdate(history, link, &Link::Name, &Link::URL, &Link::Name);
}

TEST(HTMLFragmentCommandText, AConfirmedEntryGoesToTheTopOfItsHistory)
{
    static const struct {
        const char* name;
        QStringList before;
        Link confirmed;
        QStringList after;
    } cases[] = {
        {"a new key", {"a", "b"}, {"c.html", "c"}, {"c", "a", "b"}},
        {"into an empty history", {}, {"c.html", "c"}, {"c"}},
        {"a known key moves up", {"a", "b", "c"}, {"x.html", "c"}, {"c", "a", "b"}},
        {"the key in another case takes the new case",
         {"a", "Home Page", "c"},
         {"x.html", "HOME PAGE"},
         {"HOME PAGE", "a", "c"}},
        {"an entry at the top is overwritten in place", {"a", "b"}, {"new.html", "A"}, {"A", "b"}},
        {"no URL: not recorded", {"a"}, {"", "b"}, {"a"}},
        {"no name: not recorded", {"a"}, {"b.html", ""}, {"a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QList<Link> history = linksNamed(c.before);
        confirm(history, c.confirmed);
        EXPECT_EQ(namesOf(history), c.after);
        // An entry that is not recorded leaves the names as they were, so there is no new URL to
        // look for. The entry overwritten at the top is still checked, because "A" and "a" differ
        // in this comparison.
        if (namesOf(history) != c.before) {
            EXPECT_EQ(history.constFirst().URL, c.confirmed.URL);
        }
    }
}

// "Word" and "word" are one key, so the second entry moves up instead of a third being added, and
// "a" slides down with its own title.
TEST(HTMLFragmentCommandText, AMovedEntryTakesEveryNewField)
{
    QList<Link> history = {{"a.html", "a", "old title", "_self"},
                           {"b.html", "Word", "old", "_top"}};
    confirm(history, {"new.html", "word", "new title", "_blank"});
    // Fatal, since the lines below read entries 0 and 1 and must not run on a shorter list.
    ASSERT_EQ(history.size(), 2);
    const Link& top = history.constFirst();
    EXPECT_EQ(top.URL, "new.html");
    EXPECT_EQ(top.Name, "word");
    EXPECT_EQ(top.Title, "new title");
    EXPECT_EQ(top.Target, "_blank");
    EXPECT_EQ(history.at(1).Name, "a");
    EXPECT_EQ(history.at(1).Title, "old title");
}

TEST(HTMLFragmentCommandText, AFullHistoryDropsItsOldestEntryForANewKey)
{
    QStringList names;
    // Fills the list to its limit with n1 at the top and n50 at the bottom, so the next entry
    // meets a full history.
    for (int i = 1; i <= Text::HistoryMaximum; ++i) {
        names << QStringLiteral("n%1").arg(i);
    }
    QList<Link> history = linksNamed(names);

    // A known key needs no room: n50 goes from the bottom to the top, nothing is dropped and n49
    // becomes the last entry.
    confirm(history, {"k.html", "n50"});
    EXPECT_EQ(history.size(), 50);
    EXPECT_EQ(history.constFirst().Name, "n50");
    EXPECT_EQ(history.constLast().Name, "n49");

    // An unknown key does need room: n49, now at the bottom, falls out and n48 is last.
    confirm(history, {"new.html", "new"});
    EXPECT_EQ(history.size(), 50);
    EXPECT_EQ(history.constFirst().Name, "new");
    EXPECT_EQ(history.constLast().Name, "n48");
}

// The e-mail history keys on the address, not on the name.
TEST(HTMLFragmentCommandText, TheEMailHistoryKeysOnTheAddress)
{
    struct EMail {
        QString Address;
        QString Name;
    };
    QList<EMail> history = {{"a@x", "Ann"}, {"b@x", "Bob"}};
    // "B@X" matches "b@x" in spite of its case, so Bob's entry is replaced and moved above Ann's.
    Text::HistoryUpdate(history, EMail{"B@X", "Robert"}, &EMail::Address, &EMail::Address,
                        &EMail::Name);
    ASSERT_EQ(history.size(), 2);
    EXPECT_EQ(history.at(0).Address, "B@X");
    EXPECT_EQ(history.at(0).Name, "Robert");
    // The name "Ann" is already there, but the address is new, so a third entry is added.
    Text::HistoryUpdate(history, EMail{"c@x", "Ann"}, &EMail::Address, &EMail::Address,
                        &EMail::Name);
    EXPECT_EQ(history.size(), 3);
}

TEST(HTMLFragmentCommandText, DeclarationLinesComeInTableOrderForTheValuesGiven)
{
    using Rows = std::span<const Text::DeclarationRow>;
    struct Case {
        const char* name;
        Rows rows;
        // Pairs of a member and its value. They may stand in another order than the table's rows,
        // as the output has to follow the rows.
        std::vector<std::pair<QString HTMLFragmentStyleFields::*, const char*>> values;
        const char* lines;
    };
    using S = HTMLFragmentStyleFields;
    // Colours are written in lower case, while a font family, a size or a border style keeps its
    // case. A single blank counts as a value: "z-index:  ;" holds the blank after the colon and
    // then the value itself.
    const Case cases[] = {
        {"background red, fixed",
         Text::kBackgroundRules,
         {{&S::ReturnStyleColour, "Red"}, {&S::ReturnStyleBGAttach, "fixed"}},
         "\tbackground-attachment: fixed;\r\n\tcolor: red;\r\n"},
        {"an image in url()",
         Text::kBackgroundRules,
         {{&S::ReturnStyleBGImage, "a.gif"}},
         "\tbackground-image: url(a.gif);\r\n"},
        {"background colour in lower case",
         Text::kBackgroundRules,
         {{&S::ReturnStyleBGColour, "#FF00FF"}},
         "\tbackground-color: #ff00ff;\r\n"},
        {"a family keeps its case",
         Text::kFontRules,
         {{&S::ReturnStyleFontFamily, "Arial"}, {&S::ReturnStyleColour, "#FF00FF"}},
         "\tcolor: #ff00ff;\r\n\tfont-family: Arial;\r\n"},
        {"text-indent between text-decoration and vertical-align",
         Text::kFontRules,
         {{&S::ReturnStyleVerticalAlign, "top"},
          {&S::ReturnStyleTextIdent, "2em"},
          {&S::ReturnStyleFontDecoration, "underline"}},
         "\ttext-decoration: underline;\r\n\ttext-indent: 2em;\r\n\tvertical-align: top;\r\n"},
        {"blanks are a value",
         Text::kLayersRules,
         {{&S::ReturnStyleZIndex, " "}, {&S::ReturnStyleHeight, "10PX"}},
         "\theight: 10PX;\r\n\tz-index:  ;\r\n"},
        {"border colour in lower case, the rest as typed",
         Text::kLayoutRules,
         {{&S::ReturnStyleBorderColour, "NAVY"},
          {&S::ReturnStyleBorderStyle, "Solid"},
          {&S::ReturnStyleWidth, "50%"}},
         "\tborder-color: navy;\r\n\tborder-style: Solid;\r\n\twidth: 50%;\r\n"},
        {"every value empty", Text::kLayoutRules, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object for each case, so that no value of the case before remains. Members that a
        // case does not name stay empty and must give no line.
        HTMLFragmentStyleFields fields;
        for (const auto& [field, value] : c.values) {
            fields.*field = QString::fromLatin1(value);
        }
        EXPECT_EQ(Text::DeclarationLines(fields, c.rows), QString::fromLatin1(c.lines));
    }
}

// The comparison is strict, so a property listed twice in a table fails as well as one out of
// order. It starts at 1 because each row is compared with the one before it.
TEST(HTMLFragmentCommandText, EachStyleTableIsInPropertyOrder)
{
    using Rows = std::span<const Text::DeclarationRow>;
    const Rows tables[] = {Text::kBackgroundRules, Text::kFontRules, Text::kLayersRules,
                           Text::kLayoutRules};
    for (const Rows rows : tables) {
        for (size_t i = 1; i < rows.size(); ++i) {
            SCOPED_TRACE(rows[i].Property);
            EXPECT_LT(qstrcmp(rows[i - 1].Property, rows[i].Property), 0);
        }
    }
}

// Here the value is written as given: "RED" keeps its case although the property is a colour, and
// a null value still gives a line.
TEST(HTMLFragmentCommandText, AnAddedRuleIsOneLineEvenWithAnEmptyValue)
{
    EXPECT_EQ(Text::DeclarationLine(QStringLiteral("margin"), QString()), "\tmargin: ;\r\n");
    EXPECT_EQ(Text::DeclarationLine(QStringLiteral("color"), QStringLiteral("RED")),
              "\tcolor: RED;\r\n");
}

TEST(HTMLFragmentCommandText, TheNewRuleCaretStandsBeforeTheClosingBrace)
{
    // The box holds the rule with one character per line end.
    const QString inBox = QStringLiteral("x\n.note \t{\n}\n\n");
    // The caret is worked out from the length alone: the text has 14 characters and the brace is
    // at index 11, three before the end. This relies on the rule ending in a brace and two line
    // ends.
    const qint32 caret = Text::NewRuleCaret(qint32(inBox.size()));
    EXPECT_EQ(inBox.at(caret), QLatin1Char('}'));
}

} // namespace

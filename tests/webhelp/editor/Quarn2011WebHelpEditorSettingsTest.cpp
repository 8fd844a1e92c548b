/*
 * These tests drive the control's editor settings through a save to the registry store and a load
 * into a second control. The usual path is to set options on the fixture's control, call
 * saveAndLoad(), then check both the raw stored text and the getters of the new control. The tests
 * share one application name and one section, and a config home that belongs to the fixture. Both
 * controls need the application name before they save or load, because without it the store is
 * off. Screen and twip metrics are fixed so that the default window position can be checked as
 * exact numbers.
 */
#include "webhelp/core/Quarn2011WebHelp.h"

#include "platform/forms/Metrics.h"
#include "platform/registry/Registry.h"
#include "platform/forms/Screen.h"
#include "tests/support/ConfigHome.h"
#include "tests/webhelp/core/WebHelpControlFixture.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using W = Quarn2011WebHelp;

const QString kApp = u"Web Help Editor Settings Test"_s;
const QString kSection = u"EditHelp"_s;
// Serves as the default when a stored value is read, so a key that is absent can be told from a
// key stored with empty text. No test may store this text as a value.
constexpr char kNone[] = "<none>";

// Fixes the three things a load depends on: the application name, the size of the screen and the
// twips per pixel. The control itself comes from the base fixture.
class Quarn2011WebHelpEditorSettingsTest : public quarntest::WebHelpControlFixture {
protected:
    void SetUp() override
    {
        // The base set-up runs first, and the inherited control is used only after it.
        WebHelpControlFixture::SetUp();
        // At 15 twips per pixel the 1282 by 1002 area below measures 19230 by 15030 twips, which
        // are the sizes the default checks start from.
        platform::Metrics::setTwipsPerPixel(15, 15);
        // 0.15 of 15030 twips is 2254.5 and of 19230 twips 2884.5.
        platform::Screen::setTestScreen({0, 0, 1282, 1032}, {0, 0, 1282, 1002});
        // Without this name a save would write nothing and every lookup through stored() would
        // give the marker.
        control->setRegistryApp(kApp);
    }
    void TearDown() override
    {
        // The overrides are not held by the fixture object, so they would reach into later tests
        // if they stayed. They are undone in the reverse order of SetUp.
        platform::Screen::setTestScreen({});
        platform::Metrics::setTwipsPerPixel(0, 0);
        WebHelpControlFixture::TearDown();
    }

    // Reads the store directly instead of asking a control. A key that save and load both misspell
    // in the same way would survive a round trip, but it fails here.
    static QString stored(const QString& key)
    {
        return platform::ProgramSettings::getSetting(kApp, kSection, key,
                                                     QString::fromLatin1(kNone));
    }
    // Writes past the control, with the fixed application name. This lets a test plant keys the
    // control does not know, and it still works when the control's own name has been cleared.
    static void store(const QString& key, const QString& value)
    {
        platform::ProgramSettings::saveSetting(kApp, kSection, key, value);
    }
    // Saves the section and loads it into a new control.
    std::unique_ptr<W> saveAndLoad()
    {
        control->RegistrySaveSettingsEdit(kSection);
        // A fresh control holds none of the values set by the test, so whatever its getters return
        // after the load came from the store or from the defaults.
        auto loaded = std::make_unique<W>();
        // The name has to be set before the load, since a load without it applies the defaults and
        // ignores the store.
        loaded->setRegistryApp(kApp);
        loaded->RegistryGetSettingsEdit(kSection);
        return loaded;
    }

    // As a member it is in place before SetUp runs and is released after TearDown. GoogleTest
    // builds a new fixture for each test, so every test gets its own instance.
    quarntest::ScopedConfigHome home;
};

// Runs one table through a single save and a single load. To cover a new scalar option, add a row
// with its setter, getter, key and a value that differs from the default, or a lost value would go
// unnoticed.
TEST_F(Quarn2011WebHelpEditorSettingsTest, EveryOptionIsStoredUnderItsKeyAndLoadsBack)
{
    // One option with its accessors wrapped to work on text, so that numeric and text options can
    // share the same loops.
    struct Case {
        const char* key;
        QString value; // as stored
        std::function<void(W&)> set;
        std::function<QString(const W&)> get;
    };
    // Builds a row for a text option, whose stored form is the text itself. The lambdas capture by
    // copy because they run after this helper has returned and its parameters are gone.
    const auto text = [](void (W::*set)(const QString&), QString (W::*get)() const, const char* key,
                         const QString& value) {
        return Case{key, value, [=](W& c) { (c.*set)(value); },
                    [=](const W& c) { return (c.*get)(); }};
    };
    // Builds a row for a numeric option. The store holds decimal text, so the colour 0xFF8000 is
    // expected as 16744448 and a left position of -1 as "-1". The getter's result is turned into
    // text in the same way before it is compared.
    const auto number = [](void (W::*set)(qint32), qint32 (W::*get)() const, const char* key,
                           qint32 value) {
        return Case{key, QString::number(value), [=](W& c) { (c.*set)(value); },
                    [=](const W& c) { return QString::number((c.*get)()); }};
    };
    // The keys do not simply repeat the accessor names: EditHTML options are stored under EditHelp
    // keys, while EditStyle options keep their name. The key is therefore spelled out in each row
    // rather than derived.
    const Case cases[] = {
        number(&W::setEditHeight, &W::EditHTMLHeight, "EditHelpHeight", 9000),
        number(&W::setEditLeft, &W::EditHTMLLeft, "EditHelpLeft", -1),
        number(&W::setEditTop, &W::EditHTMLTop, "EditHelpTop", 0),
        number(&W::setEditWidth, &W::EditHTMLWidth, "EditHelpWidth", 12000),
        number(&W::setEditHTMLColour, &W::EditHTMLColour, "EditHelpColour", 0xFF8000),
        text(&W::setEditHTMLEMailOptions, &W::EditHTMLEMailOptions, "EditHelpEMailOptions", "I"),
        text(&W::setEditHTMLFontColour, &W::EditHTMLFontColour, "EditHelpFontColour", "NAVY"),
        text(&W::setEditHTMLFontFace, &W::EditHTMLFontFace, "EditHelpFontFace", "Verdana"),
        text(&W::setEditHTMLFontSize, &W::EditHTMLFontSize, "EditHelpFontSize", "+1"),
        text(&W::setEditHTMLGeneralName, &W::EditHTMLGeneralName, "EditHelpGeneralName", "DIV"),
        text(&W::setEditHTMLGeneralParam1, &W::EditHTMLGeneralParam1, "EditHelpGeneralParam1",
             "CLASS"),
        text(&W::setEditHTMLGeneralParam2, &W::EditHTMLGeneralParam2, "EditHelpGeneralParam2",
             "ID"),
        text(&W::setEditHTMLGeneralParam3, &W::EditHTMLGeneralParam3, "EditHelpGeneralParam3",
             "STYLE"),
        text(&W::setEditHTMLGeneralValue1, &W::EditHTMLGeneralValue1, "EditHelpGeneralValue1",
             "note"),
        text(&W::setEditHTMLGeneralValue2, &W::EditHTMLGeneralValue2, "EditHelpGeneralValue2",
             "n1"),
        text(&W::setEditHTMLGeneralValue3, &W::EditHTMLGeneralValue3, "EditHelpGeneralValue3",
             "color: red"),
        text(&W::setEditHTMLImageBorder, &W::EditHTMLImageBorder, "EditHelpImageBorder", "2"),
        text(&W::setEditHTMLImageHeight, &W::EditHTMLImageHeight, "EditHelpImageHeight", "40"),
        text(&W::setEditHTMLImageOptions, &W::EditHTMLImageOptions, "EditHelpImageOptions", "F"),
        text(&W::setEditHTMLImageWidth, &W::EditHTMLImageWidth, "EditHelpImageWidth", "60"),
        text(&W::setEditHTMLLineColour, &W::EditHTMLLineColour, "EditHelpLineColour", "GREEN"),
        text(&W::setEditHTMLLineHeight, &W::EditHTMLLineHeight, "EditHelpLineHeight", "2"),
        text(&W::setEditHTMLLineOptions, &W::EditHTMLLineOptions, "EditHelpLineOptions", "C"),
        text(&W::setEditHTMLLineWidth, &W::EditHTMLLineWidth, "EditHelpLineWidth", "80%"),
        text(&W::setEditHTMLLinkOptions, &W::EditHTMLLinkOptions, "EditHelpLinkOptions", "FI"),
        number(&W::setEditHTMLListItems, &W::EditHTMLListItems, "EditHelpListItems", 7),
        text(&W::setEditHTMLListOptions, &W::EditHTMLListOptions, "EditHelpListOptions", "PO"),
        text(&W::setEditHTMLTableBlank, &W::EditHTMLTableBlank, "EditHelpTableBlank", "-"),
        number(&W::setEditHTMLTableColumns, &W::EditHTMLTableColumns, "EditHelpTableColumns", 3),
        text(&W::setEditHTMLTableFont, &W::EditHTMLTableFont, "EditHelpTableFont",
             "<FONT SIZE=\"2\">"),
        text(&W::setEditHTMLTableOptions, &W::EditHTMLTableOptions, "EditHelpTableOptions", "TV"),
        number(&W::setEditHTMLTablePadding, &W::EditHTMLTablePadding, "EditHelpTablePadding", 1),
        number(&W::setEditHTMLTableRows, &W::EditHTMLTableRows, "EditHelpTableRows", 4),
        number(&W::setEditHTMLTableSpacing, &W::EditHTMLTableSpacing, "EditHelpTableSpacing", -3),
        text(&W::setEditStyleBGAttach, &W::EditStyleBGAttach, "EditStyleBGAttach", "fixed"),
        text(&W::setEditStyleBGColour, &W::EditStyleBGColour, "EditStyleBGColour", "#FFFFFF"),
        text(&W::setEditStyleBGImage, &W::EditStyleBGImage, "EditStyleBGImage", "url(a.png)"),
        text(&W::setEditStyleBGPosition, &W::EditStyleBGPosition, "EditStyleBGPosition", "top"),
        text(&W::setEditStyleBGRepeat, &W::EditStyleBGRepeat, "EditStyleBGRepeat", "no-repeat"),
        text(&W::setEditStyleBorder, &W::EditStyleBorder, "EditStyleBorder", "1px solid"),
        text(&W::setEditStyleBorderColour, &W::EditStyleBorderColour, "EditStyleBorderColour",
             "gray"),
        text(&W::setEditStyleBorderStyle, &W::EditStyleBorderStyle, "EditStyleBorderStyle",
             "dotted"),
        text(&W::setEditStyleBorderWidth, &W::EditStyleBorderWidth, "EditStyleBorderWidth", "thin"),
        text(&W::setEditStyleClear, &W::EditStyleClear, "EditStyleClear", "both"),
        text(&W::setEditStyleColour, &W::EditStyleColour, "EditStyleColour", "black"),
        text(&W::setEditStyleFloat, &W::EditStyleFloat, "EditStyleFloat", "left"),
        text(&W::setEditStyleFontDecoration, &W::EditStyleFontDecoration, "EditStyleFontDecoration",
             "underline"),
        text(&W::setEditStyleFontFamily, &W::EditStyleFontFamily, "EditStyleFontFamily", "Georgia"),
        text(&W::setEditStyleFontSize, &W::EditStyleFontSize, "EditStyleFontSize", "small"),
        text(&W::setEditStyleFontStyle, &W::EditStyleFontStyle, "EditStyleFontStyle", "italic"),
        text(&W::setEditStyleFontWeight, &W::EditStyleFontWeight, "EditStyleFontWeight", "bold"),
        text(&W::setEditStyleHeight, &W::EditStyleHeight, "EditStyleHeight", "10em"),
        text(&W::setEditStyleLeft, &W::EditStyleLeft, "EditStyleLeft", "5px"),
        text(&W::setEditStyleLetterSpacing, &W::EditStyleLetterSpacing, "EditStyleLetterSpacing",
             "1px"),
        text(&W::setEditStyleLineHeight, &W::EditStyleLineHeight, "EditStyleLineHeight", "1.5"),
        text(&W::setEditStyleMargin, &W::EditStyleMargin, "EditStyleMargin", "0 auto"),
        text(&W::setEditStylePadding, &W::EditStylePadding, "EditStylePadding", "2px"),
        text(&W::setEditStylePosition, &W::EditStylePosition, "EditStylePosition", "absolute"),
        text(&W::setEditStyleTextAlign, &W::EditStyleTextAlign, "EditStyleTextAlign", "center"),
        text(&W::setEditStyleTextIdent, &W::EditStyleTextIdent, "EditStyleTextIdent", "2em"),
        text(&W::setEditStyleTop, &W::EditStyleTop, "EditStyleTop", "3px"),
        text(&W::setEditStyleVerticalAlign, &W::EditStyleVerticalAlign, "EditStyleVerticalAlign",
             "middle"),
        text(&W::setEditStyleVisibility, &W::EditStyleVisibility, "EditStyleVisibility", "hidden"),
        text(&W::setEditStyleWidth, &W::EditStyleWidth, "EditStyleWidth", "50%"),
        text(&W::setEditStyleWordSpacing, &W::EditStyleWordSpacing, "EditStyleWordSpacing", "4px"),
        text(&W::setEditStyleZIndex, &W::EditStyleZIndex, "EditStyleZIndex", "9"),
    };
    // All options are set before the one save. If two options with different values shared a key,
    // the later write would replace the earlier one and one of the two rows would fail.
    for (const Case& row : cases) {
        row.set(*control);
    }
    const auto loaded = saveAndLoad();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.key);
        // The stored text and the loaded value are checked separately, so a failure shows whether
        // the save or the load went wrong.
        EXPECT_EQ(stored(QString::fromLatin1(row.key)), row.value);
        EXPECT_EQ(row.get(*loaded), row.value);
    }
    // Left to the host: the captions, the insert library and the parameters.
    for (const char* key :
         {"EditHelpActionCaption", "EditHelpFrameCaption", "EditHelpHelp", "EditHelpRefreshCaption",
          "EditHelpInsertFile", "EditHelpInsertDirectory"}) {
        EXPECT_EQ(stored(QString::fromLatin1(key)), QString::fromLatin1(kNone)) << key;
    }
}

// Kept entries are numbered from 1 without gaps; an entry of blanks takes a
// number but writes nothing.
TEST_F(Quarn2011WebHelpEditorSettingsTest, ListsAreSavedCompacted)
{
    // Entry 2 stays empty and is skipped, so entries 1, 3, 4 and 5 are saved as numbers 1, 2, 3
    // and 4. Name and address of an entry move together: the address set at 3 comes back at 2,
    // with an empty name beside it.
    control->setEditHTMLEMailNames(1, u"Sales"_s);
    control->setEditHTMLEMailAddresses(1, u"sales@example.com"_s);
    control->setEditHTMLEMailAddresses(3, u"info@example.com"_s);
    control->setEditHTMLEMailNames(4, u"  "_s);
    control->setEditHTMLEMailNames(5, u"Help"_s);
    const auto loaded = saveAndLoad();

    EXPECT_EQ(stored(u"EditHelpEMailNames_1"_s), u"Sales"_s);
    EXPECT_EQ(stored(u"EditHelpEMailAddresses_1"_s), u"sales@example.com"_s);
    // Saved entry 2 is the former entry 3, which has an address but no name. The empty half is not
    // written at all, rather than written as empty text.
    EXPECT_EQ(stored(u"EditHelpEMailNames_2"_s), QString::fromLatin1(kNone));
    EXPECT_EQ(stored(u"EditHelpEMailAddresses_2"_s), u"info@example.com"_s);
    // Number 3 belongs to the entry whose name is two blanks. It leaves a gap in the stored keys,
    // and for that reason Help ends up at 4 and not at 3.
    EXPECT_EQ(stored(u"EditHelpEMailNames_3"_s), QString::fromLatin1(kNone));
    EXPECT_EQ(stored(u"EditHelpEMailNames_4"_s), u"Help"_s);
    EXPECT_EQ(stored(u"EditHelpEMailNames_5"_s), QString::fromLatin1(kNone));

    const QStringList names = {u"Sales"_s, u""_s, u""_s, u"Help"_s, u""_s};
    const QStringList addresses = {u"sales@example.com"_s, u"info@example.com"_s, u""_s, u""_s,
                                   u""_s};
    // The load has to carry on past the missing number 3 to find Help at 4. A load that stopped at
    // the first absent key would lose it.
    for (qint16 n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(loaded->EditHTMLEMailNames(n), names[n - 1]);
        EXPECT_EQ(loaded->EditHTMLEMailAddresses(n), addresses[n - 1]);
    }
}

// With every history entry filled nothing is compacted, so numbers match on both sides and the
// loaded control can be compared with the one that was saved.
TEST_F(Quarn2011WebHelpEditorSettingsTest, FullListsAndAwkwardTextsSurviveASaveAndALoad)
{
    for (qint16 n = 1; n <= 50; ++n) {
        control->setEditHTMLImageNames(n, u"Image %1"_s.arg(n));
        control->setEditHTMLImageURLs(n, u"images/%1.png"_s.arg(n));
        control->setEditHTMLLinkNames(n, u"Link %1"_s.arg(n));
        // Even entries have no target. Their other fields are filled, so the entry is kept and its
        // empty target must not shift the targets of the entries after it.
        control->setEditHTMLLinkTargets(n, n % 2 ? u"_blank"_s : QString());
        control->setEditHTMLLinkTitles(n, u"Title %1"_s.arg(n));
        control->setEditHTMLLinkURLs(n, u"https://example.com/%1"_s.arg(n));
    }
    // The texts cover line breaks of both kinds, tabs, blanks at the edges, separators, brackets,
    // quotes, a backslash and letters outside ASCII. Any of them could be lost or altered if
    // values were trimmed or written without escaping.
    const QString inserts[] = {
        u"<P>\r\nTwo lines\r\n</P>"_s,        u"  edge blanks  "_s, u"a;b=c; [x]"_s,
        u"Grüße – 東京 \"quoted\" \\ back"_s, u"\ttab\nLF only"_s,
    };
    for (qint16 n = 1; n <= 5; ++n) {
        control->setEditHTMLInserts(n, inserts[n - 1]);
        control->setEditHTMLInsertNames(n, u"Insert=%1;"_s.arg(n));
    }
    const auto loaded = saveAndLoad();
    for (qint16 n = 1; n <= 50; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(loaded->EditHTMLImageNames(n), control->EditHTMLImageNames(n));
        EXPECT_EQ(loaded->EditHTMLImageURLs(n), control->EditHTMLImageURLs(n));
        EXPECT_EQ(loaded->EditHTMLLinkNames(n), control->EditHTMLLinkNames(n));
        EXPECT_EQ(loaded->EditHTMLLinkTargets(n), control->EditHTMLLinkTargets(n));
        EXPECT_EQ(loaded->EditHTMLLinkTitles(n), control->EditHTMLLinkTitles(n));
        EXPECT_EQ(loaded->EditHTMLLinkURLs(n), control->EditHTMLLinkURLs(n));
    }
    // The loop runs over all 10 places although only 5 were filled, so places 6 to 10 must read
    // the same on both controls as well.
    for (qint16 n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(loaded->EditHTMLInserts(n), control->EditHTMLInserts(n));
        EXPECT_EQ(loaded->EditHTMLInsertNames(n), control->EditHTMLInsertNames(n));
    }
}

// Empty text is not handled alike for all options. The font family keeps an empty value, while an
// empty line colour or a font size of blanks falls back to the default on load.
TEST_F(Quarn2011WebHelpEditorSettingsTest, EmptyValuesAndUnknownKeys)
{
    control->setEditStyleFontFamily(QString());
    control->setEditHTMLLineColour(QString());
    control->setEditHTMLFontSize(u"   "_s);
    control->setEditTop(-1);
    // These keys are planted before the save, and the checks at the end expect them to be gone. A
    // save thus replaces the section instead of adding to it; otherwise link name 7 would come
    // back on the next load although the control no longer holds it.
    store(u"EditHelpObsolete"_s, u"x"_s);
    store(u"EditHelpInserts_11"_s, u"never read"_s);
    store(u"EditHelpLinkNames_7"_s, u"beyond the kept entries"_s);
    const auto loaded = saveAndLoad();

    // An empty result here means the key exists with empty text, since an absent key would have
    // given the marker.
    EXPECT_EQ(stored(u"EditStyleFontFamily"_s), QString());
    EXPECT_EQ(loaded->EditStyleFontFamily(), QString());
    EXPECT_EQ(stored(u"EditHelpLineColour"_s), QString::fromLatin1(kNone));
    EXPECT_EQ(loaded->EditHTMLLineColour(), u"RED"_s);
    EXPECT_EQ(loaded->EditHTMLFontSize(), u"-2"_s);
    // The value -1 is an ordinary position and must not be taken for a missing one, which would
    // bring back the computed default.
    EXPECT_EQ(loaded->EditHTMLTop(), -1);
    for (const char* key : {"EditHelpObsolete", "EditHelpInserts_11", "EditHelpLinkNames_7"}) {
        EXPECT_EQ(stored(QString::fromLatin1(key)), QString::fromLatin1(kNone)) << key;
    }
}

// Listeners can rely on one announcement per option read, whether or not its value changed. Here
// nothing was stored beforehand, and the full sequence is still expected.
TEST_F(Quarn2011WebHelpEditorSettingsTest, ALoadAnnouncesEveryOptionUnderItsOwnNameInTheReadOrder)
{
    QStringList announced;
    QObject::connect(control.get(), &W::propertyChanged, control.get(),
                     [&announced](const QString& name) { announced << name; });
    control->RegistryGetSettingsEdit(kSection);

    QStringList expected = {u"EditHTMLHeight"_s, u"EditHTMLLeft"_s, u"EditHTMLTop"_s,
                            u"EditHTMLWidth"_s, u"EditHTMLColour"_s};
    for (int n = 1; n <= 50; ++n) {
        // The two lists are read in step, name then address for each number, and the signal
        // carries the property name without the number. With the options around them this makes a
        // prefix of 5 + 100 + 2 = 107 names.
        expected << u"EditHTMLEMailNames"_s << u"EditHTMLEMailAddresses"_s;
    }
    expected << u"EditHTMLEMailOptions"_s << u"EditHTMLFontColour"_s;
    // Stops the test when too few names arrived, which also keeps the back() call below from
    // running on an empty list.
    ASSERT_GE(announced.size(), expected.size());
    EXPECT_EQ(announced.mid(0, expected.size()), expected);
    // 5 numbers, 20 texts, 400 entries of the histories, 20 of the inserts,
    // 9 list and table options and 32 style options.
    EXPECT_EQ(announced.size(), 486);
    EXPECT_EQ(announced.back(), u"EditStyleZIndex"_s);
}

// Without an application the store is off: a load sets every covered option
// to its default and a save writes nothing.
TEST_F(Quarn2011WebHelpEditorSettingsTest, WithoutRegistryAppALoadAppliesTheDefaults)
{
    // Planted under the real application name to show that the load ignores it, and checked again
    // at the end to show that the save left it alone.
    store(u"EditHelpLineColour"_s, u"BLUE"_s);
    control->setRegistryApp(QString());
    // Entries that already hold text must be emptied by the load, so one is filled in a history
    // and one at the last insert place.
    control->setEditHTMLEMailNames(3, u"old"_s);
    control->setEditHTMLInserts(10, u"old"_s);
    control->RegistryGetSettingsEdit(kSection);

    // The height comes from the available 1002 pixels and not from the full 1032, which would give
    // 10836. A share of 0.7 with 0.15 before it leaves 0.15 after it, so the default window is
    // centred.
    EXPECT_EQ(control->EditHTMLHeight(), 10521); // 0.7 of 15030
    EXPECT_EQ(control->EditHTMLLeft(), 2884);    // 2884.5 to the even
    EXPECT_EQ(control->EditHTMLTop(), 2254);     // 2254.5 to the even
    EXPECT_EQ(control->EditHTMLWidth(), 13461);  // 0.7 of 19230
    EXPECT_EQ(control->EditHTMLLineColour(), u"RED"_s);
    EXPECT_EQ(control->EditHTMLFontColour(), u"BLACK"_s);
    EXPECT_EQ(control->EditHTMLFontSize(), u"-2"_s);
    EXPECT_EQ(control->EditHTMLTableBlank(), u"&nbsp;"_s);
    EXPECT_EQ(control->EditHTMLTableSpacing(), 5);
    EXPECT_EQ(control->EditStyleFontFamily(), u"Arial, Helvetica"_s);
    EXPECT_EQ(control->EditHTMLEMailNames(3), QString());
    EXPECT_EQ(control->EditHTMLInserts(10), QString());

    const QByteArray before = quarntest::readAll(platform::registryFilePath());
    // Gives the save something it would write if the store were on, so the unchanged file bytes
    // really show that the save did nothing.
    control->setEditHTMLLinkNames(1, u"kept"_s);
    control->RegistrySaveSettingsEdit(kSection);
    EXPECT_EQ(quarntest::readAll(platform::registryFilePath()), before);
    EXPECT_EQ(stored(u"EditHelpLineColour"_s), u"BLUE"_s);
}

} // namespace

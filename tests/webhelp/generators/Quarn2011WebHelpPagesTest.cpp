// The page options' services and the simple, list and boxed pages, written
// by the real save into a temporary help folder.
#include "webhelp/core/Quarn2011WebHelp.h"

#include "platform/registry/PropertyBag.h"
#include "tests/support/TestSupport.h"
#include "tests/webhelp/core/Quarn2011WebHelpTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using Access = Quarn2011WebHelpTestAccess;
using W = Quarn2011WebHelp;

class Quarn2011WebHelpPagesTest : public Quarn2011WebHelpPlacedTest {
protected:
    void SetUp() override
    {
        Quarn2011WebHelpPlacedTest::SetUp();
        control->setDirectoryHelp(dir.path());
        control->setProgramName(u"Demo"_s);
        QObject::connect(control.get(), &W::PageCreateProgress, control.get(),
                         [this](const QString& message, qint32 records) {
                             log.entries << u"Progress %1 %2"_s.arg(message).arg(records);
                         });
        QObject::connect(control.get(), &W::PageCreated, control.get(),
                         [this](const QString& path) { log.entries << u"PageCreated "_s + path; });
        QObject::connect(control.get(), &W::PageCreated2, control.get(),
                         [this](const QString& path, bool newFile, bool errorFound, qint64 bytes) {
                             log.entries << u"PageCreated2 %1 %2 %3 %4"_s.arg(path)
                                                .arg(newFile)
                                                .arg(errorFound)
                                                .arg(bytes);
                         });
        log.entries.clear();
    }

    QString path(const QString& name) const { return dir.file(name); }
    QString page(const QString& name) const
    {
        return QString::fromLatin1(quarntest::readAll(path(name)));
    }
    // The events of a save that built and wrote the page at `file`.
    QStringList savedEvents(const QString& file, bool newFile = true) const
    {
        const qint64 bytes = QFileInfo(file).size();
        return {u"Progress Starting 0"_s,
                u"Progress Saving 0"_s,
                u"Progress InternalBuild - Start 0"_s,
                u"Progress InternalBuild - CreatePage 0"_s,
                u"Progress InternalBuild - Finish 0"_s,
                u"PageCreated "_s + file,
                u"PageCreated2 %1 %2 0 %3"_s.arg(file).arg(int(newFile)).arg(bytes),
                u"Progress Finished 0"_s};
    }

    quarntest::TempDir dir;
};

// The head of every page below: Demo as generator, the template's title.
QString head(const QString& title)
{
    return u"<HEAD>\r\n\r\n"_s +
           (title.isEmpty() ? QString() : u"<TITLE>"_s + title + u"</TITLE>\r\n\r\n"_s) +
           u"<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1252\">\r\n"
           u"<META NAME=\"Generator\" CONTENT=\"Demo\">\r\n\r\n</HEAD>"_s;
}

QString wholePage(const QString& title, const QString& body)
{
    return u"<HTML>\r\n\r\n"_s + head(title) + u"\r\n\r\n<BODY>\r\n\r\n"_s + body +
           u"\r\n\r\n</BODY>\r\n\r\n</HTML>"_s;
}

} // namespace

TEST_F(Quarn2011WebHelpPagesTest, AFilePathHoldingASlashIsAPathAnyOtherNameGoesIntoTheHelpFolder)
{
    const QString missing = path(u"missing"_s);
    struct Row {
        const char* name;
        QString filePath;
        QString directoryHelp;
        bool ok;
        QString result;
    };
    const Row rows[] = {
        {"empty", {}, dir.path(), false, u"File Path has not been defined."_s},
        {"a bare name", u"page.htm"_s, dir.path(), true, path(u"page.htm"_s)},
        {"a help folder ending in /", u"page.htm"_s, dir.path() + u'/', true, path(u"page.htm"_s)},
        {"a bare name without a help folder",
         u"page.htm"_s,
         {},
         false,
         u"Property [DirectoryHelp] has not been defined."_s},
        {"a bare name in a missing help folder", u"page.htm"_s, missing, false,
         u"Property [DirectoryHelp] ["_s + missing + u"] does not exist."_s},
        {"an absolute path", u"/elsewhere/page.htm"_s, {}, true, u"/elsewhere/page.htm"_s},
        {"a relative path", u"sub/page.htm"_s, missing, true, u"sub/page.htm"_s},
        {"a backslash is part of a name", u"a\\page.htm"_s, dir.path(), true,
         path(u"a\\page.htm"_s)},
        {"a backslash name without a help folder",
         u"a\\page.htm"_s,
         {},
         false,
         u"Property [DirectoryHelp] has not been defined."_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        control->setDirectoryHelp(row.directoryHelp);
        QString full = u"before"_s;
        QString error = u"before"_s;
        EXPECT_EQ(Access::pageCreateFilePath(*control, row.filePath, full, error), row.ok);
        EXPECT_EQ(row.ok ? full : error, row.result);
        // The other output is left as it was.
        EXPECT_EQ(row.ok ? error : full, u"before"_s);
    }
}

TEST_F(Quarn2011WebHelpPagesTest, APartsFontTagComesFromItsSlotWithThePageLevelFontsFillingIn)
{
    struct Row {
        const char* name;
        std::function<void()> set;
        qint32 fontType;
        QString start;
        QString end;
    };
    const Row rows[] = {
        {"nothing set", [] {}, qwhFontBody, {}, {}},
        {"page-level fonts alone make no tag",
         [&] {
             control->setPageFontFace(u"Verdana"_s);
             control->setPageFontSize(u"3"_s);
         },
         qwhFontBody,
         {},
         {}},
        {"bold only, whatever PageFontFace holds",
         [&] {
             control->setPageFontFace(u"Verdana"_s);
             control->PageFontBoldSet(qwhFontHeader, true);
         },
         qwhFontHeader, u"<B>"_s, u"</B>"_s},
        {"a face takes the page-level size",
         [&] {
             control->setPageFontSize(u"2"_s);
             control->PageFontFaceSet(qwhFontBody, u"Arial"_s);
         },
         qwhFontBody, u"<FONT FACE=\"Arial\" SIZE=\"2\">"_s, u"</FONT>"_s},
        {"a colour takes the page-level face and size, its own bold and italic",
         [&] {
             control->setPageFontFace(u"Verdana"_s);
             control->setPageFontSize(u"3"_s);
             control->setPageFontColour(u"GREEN"_s);
             control->PageFontColourSet(qwhFontFooter, u"RED"_s);
             control->PageFontBoldSet(qwhFontFooter, true);
             control->PageFontItalicSet(qwhFontFooter, true);
         },
         qwhFontFooter, u"<FONT FACE=\"Verdana\" SIZE=\"3\" COLOR=\"RED\"><B><I>"_s,
         u"</I></B></FONT>"_s},
        {"the table header falls back to the table's font, not to its style",
         [&] {
             control->PageFontColourSet(qwhFontTable, u"RED"_s);
             control->PageFontBoldSet(qwhFontTable, true);
             control->PageFontItalicSet(qwhFontTableHeader, true);
         },
         qwhFontTableHeader, u"<FONT COLOR=\"RED\"><I>"_s, u"</I></FONT>"_s},
        {"a table header with a font of its own keeps it",
         [&] {
             control->PageFontFaceSet(qwhFontTable, u"Arial"_s);
             control->PageFontSizeSet(qwhFontTableHeader, u"1"_s);
         },
         qwhFontTableHeader, u"<FONT SIZE=\"1\">"_s, u"</FONT>"_s},
        {"the other parts have no fallback",
         [&] { control->PageFontColourSet(qwhFontTable, u"RED"_s); },
         qwhFontTitle,
         {},
         {}},
        {"slot 10 is kept", [&] { control->PageFontSizeSet(QWHFontType(10), u"7"_s); }, 10,
         u"<FONT SIZE=\"7\">"_s, u"</FONT>"_s},
        {"slots 11 and -1 store nothing",
         [&] {
             for (const qint32 type : {11, -1}) {
                 control->PageFontBoldSet(QWHFontType(type), true);
                 control->PageFontColourSet(QWHFontType(type), u"RED"_s);
                 control->PageFontFaceSet(QWHFontType(type), u"Arial"_s);
                 control->PageFontItalicSet(QWHFontType(type), true);
                 control->PageFontSizeSet(QWHFontType(type), u"1"_s);
             }
         },
         -1,
         {},
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        control->PageReset();
        row.set();
        log.entries.clear();
        EXPECT_EQ(Access::pageFontStart(*control, row.fontType), row.start);
        EXPECT_EQ(Access::pageFontEnd(*control, row.fontType), row.end);
        if (row.fontType < 0) {
            for (qint32 type = 0; type <= 10; ++type) {
                EXPECT_EQ(Access::pageFontStart(*control, type), QString()) << type;
            }
        }
    }
    // The fonts are not persisted: setting them announces nothing.
    control->PageFontFaceSet(qwhFontBody, u"Arial"_s);
    EXPECT_EQ(log.starting(u"propertyChanged"_s), QStringList());
}

TEST_F(Quarn2011WebHelpPagesTest, TheTitleBlockAndTheWindowTitleOnOneLine)
{
    struct Row {
        const char* name;
        QString title;
        QString pageTitle;
        QString block;
        QString helpTitle;
    };
    const Row rows[] = {
        {"two line breaks", u"Sales<BR><BR>2011"_s, u"Other"_s, u"<P>Sales<BR><BR>2011</P>"_s,
         u"Sales - 2011"_s},
        {"one line break",
         u"<B>Line</B><BR>Break"_s,
         {},
         u"<P><B>Line</B><BR>Break</P>"_s,
         u"Line - Break"_s},
        {"blanks take PageTitle", u"   "_s, u"Report"_s, u"<P>Report</P>"_s, u"Report"_s},
        {"both empty: no block", {}, {}, {}, u"(as it was)"_s},
        {"blanks and an empty PageTitle: no block", u"  "_s, {}, {}, u"(as it was)"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        control->setPageTitle(row.pageTitle);
        control->setHelpTitle(u"(as it was)"_s);
        EXPECT_EQ(Access::pageCreatePageTitle(*control, row.title), row.block);
        EXPECT_EQ(control->HelpTitle(), row.helpTitle);
    }
    control->PageFontFaceSet(qwhFontTitle, u"Arial"_s);
    control->PageFontBoldSet(qwhFontTitle, true);
    EXPECT_EQ(Access::pageCreatePageTitle(*control, u"T"_s),
              u"<FONT FACE=\"Arial\"><B><P>T</P></B></FONT>"_s);
    // A block is the trimmed text as a paragraph in the part's font.
    control->PageFontItalicSet(qwhFontSubTitle, true);
    EXPECT_EQ(Access::pageCreateBlock(*control, u" \r\n Sub \r\n"_s, qwhFontSubTitle),
              u"<I><P>Sub</P></I>"_s);
    EXPECT_EQ(Access::pageCreateBlock(*control, QString(), qwhFontSubTitle), QString());
}

TEST_F(Quarn2011WebHelpPagesTest, PageInitialiseCopiesThePageOptionsIntoTheTemplate)
{
    struct Pair {
        void (W::*setPage)(const QString&);
        QString (W::*help)() const;
        void (W::*setHelp)(const QString&);
    };
    const Pair pairs[] = {
        {&W::setPageAuthor, &W::HelpAuthor, &W::setHelpAuthor},
        {&W::setPageBackground, &W::HelpBackground, &W::setHelpBackground},
        {&W::setPageBackgroundColour, &W::HelpBackgroundColour, &W::setHelpBackgroundColour},
        {&W::setPageCompany, &W::HelpCompany, &W::setHelpCompany},
        {&W::setPageDescription, &W::HelpDescription, &W::setHelpDescription},
        {&W::setPageFont, &W::HelpFont, &W::setHelpFont},
        {&W::setPageKeywords, &W::HelpKeywords, &W::setHelpKeywords},
        {&W::setPageLinkActiveColour, &W::HelpLinkActiveColour, &W::setHelpLinkActiveColour},
        {&W::setPageLinkColour, &W::HelpLinkColour, &W::setHelpLinkColour},
        {&W::setPageLinkVisibleColour, &W::HelpLinkVisibleColour, &W::setHelpLinkVisibleColour},
        {&W::setPageMeta, &W::HelpMeta, &W::setHelpMeta},
        {&W::setPageRefreshURL, &W::HelpRefreshURL, &W::setHelpRefreshURL},
        {&W::setPageRobots, &W::HelpRobots, &W::setHelpRobots},
        {&W::setPageTitle, &W::HelpTitle, &W::setHelpTitle},
    };
    QString error;
    ASSERT_TRUE(control->PageCreateSimple(u"body.html"_s, {}, u"x"_s, error));
    ASSERT_FALSE(control->PageBody().isEmpty());
    int n = 0;
    for (const Pair& pair : pairs) {
        (control.get()->*pair.setHelp)(u"host %1"_s.arg(n));
        (control.get()->*pair.setPage)(u"page %1"_s.arg(n));
        ++n;
    }
    control->setHelpPageWidth(77);
    control->setHelpRefresh(9);
    control->setHelpPart1(u"part"_s);
    control->setPagePageWidth(60);
    control->setPageRefresh(5);
    log.entries.clear();
    control->PageInitialise();
    n = 0;
    for (const Pair& pair : pairs) {
        EXPECT_EQ((control.get()->*pair.help)(), u"page %1"_s.arg(n));
        ++n;
    }
    EXPECT_EQ(control->HelpPageWidth(), 60);
    EXPECT_EQ(control->HelpRefresh(), 5);
    EXPECT_EQ(control->HelpPart1(), QString());
    EXPECT_EQ(control->PageBody(), QString());
    EXPECT_EQ(log.entries, QStringList());

    // The copy of PageRefreshURL is the refresh target of the page built
    // next; left empty, the page refreshes to itself.
    const struct {
        const char* name;
        QString pageRefreshURL;
        QByteArray refresh;
    } refreshes[] = {
        {"PageRefreshURL", u"next.html"_s, "5;URL='next.html'"},
        {"none", {}, "5;URL='self.html'"},
    };
    for (const auto& row : refreshes) {
        SCOPED_TRACE(row.name);
        control->setHelpRefreshURL(u"host.html"_s);
        control->setPageRefreshURL(row.pageRefreshURL);
        ASSERT_TRUE(control->PageCreateSimple(u"self.html"_s, {}, u"x"_s, error));
        EXPECT_TRUE(quarntest::readAll(path(u"self.html"_s)).contains(row.refresh));
        EXPECT_EQ(control->HelpRefreshURL(), row.pageRefreshURL);
    }
}

TEST_F(Quarn2011WebHelpPagesTest, PageResetGivesEveryPageOptionItsDefaultUnannounced)
{
    void (W::*const texts[])(const QString&) = {
        &W::setPageAnchorBottom,
        &W::setPageAnchorTop,
        &W::setPageAuthor,
        &W::setPageBackground,
        &W::setPageBackgroundColour,
        &W::setPageBodyPrefix,
        &W::setPageBodySuffix,
        &W::setPageCompany,
        &W::setPageDescription,
        &W::setPageFont,
        &W::setPageFontColour,
        &W::setPageFontFace,
        &W::setPageFontSize,
        &W::setPageFooter,
        &W::setPageHeader,
        &W::setPageKeywords,
        &W::setPageLinkActiveColour,
        &W::setPageLinkColour,
        &W::setPageLinkVisibleColour,
        &W::setPageMeta,
        &W::setPageRefreshURL,
        &W::setPageRobots,
        &W::setPageSubTitle,
        &W::setPageTitle,
    };
    for (const auto set : texts) {
        (control.get()->*set)(u"set"_s);
    }
    control->setPagePageWidth(80);
    control->setPageRefresh(3);
    control->setPageTableBorder(4);
    for (qint32 type = 0; type <= 10; ++type) {
        control->PageFontBoldSet(QWHFontType(type), true);
        control->PageFontColourSet(QWHFontType(type), u"RED"_s);
        control->PageFontItalicSet(QWHFontType(type), true);
    }
    QString error;
    ASSERT_TRUE(control->PageCreateSimple(u"reset.html"_s, {}, u"x"_s, error));
    ASSERT_FALSE(control->PageBody().isEmpty());
    platform::PropertyBag before;
    control->UserControl_WriteProperties(before);
    ASSERT_EQ(before.names().filter(QRegularExpression(u"^Page"_s)).size(), 27);

    log.entries.clear();
    control->PageReset();
    EXPECT_EQ(log.entries, QStringList());
    // What equals its default is not stored: no page option is left.
    platform::PropertyBag after;
    control->UserControl_WriteProperties(after);
    EXPECT_EQ(after.names().filter(QRegularExpression(u"^Page"_s)), QStringList());
    EXPECT_EQ(control->PageBody(), QString());
    for (qint32 type = 0; type <= 10; ++type) {
        EXPECT_EQ(Access::pageFontStart(*control, type), QString()) << type;
    }
}

// Each generator writes its page through the save, with the events in the
// frame's order; the bytes are those of the page that the rules give.
TEST_F(Quarn2011WebHelpPagesTest, ASimplePageWithItsBlocksAndFonts)
{
    control->setPageTitle(u"Window"_s);
    control->setPageSubTitle(u"Sub"_s);
    control->setPageHeader(u"Head"_s);
    control->setPageFooter(u"Foot"_s);
    control->setPageFontSize(u"2"_s);
    control->PageFontFaceSet(qwhFontBody, u"Arial"_s);
    control->PageFontBoldSet(qwhFontTitle, true);
    control->PageFontColourSet(qwhFontFooter, u"NAVY"_s);
    control->PageFontItalicSet(qwhFontFooter, true);
    QString error = u"kept"_s;
    log.entries.clear();
    ASSERT_TRUE(control->PageCreateSimple(u"simple.html"_s, u"Sales<BR><BR>2011"_s,
                                          u" Hello & <I>you</I> \r\n"_s, error, true));
    const QString file = path(u"simple.html"_s);
    EXPECT_EQ(error, u"kept"_s);
    EXPECT_EQ(control->CurrentCreatePage(), file);
    EXPECT_EQ(log.entries, savedEvents(file));
    const QString body =
        u"<B><P>Sales<BR><BR>2011</P></B>\r\n\r\n<P>Sub</P>\r\n\r\n<P>Head</P>\r\n\r\n"
        u"<FONT FACE=\"Arial\" SIZE=\"2\"><CENTER><P>Hello & <I>you</I></P></CENTER></FONT>"
        u"\r\n\r\n<FONT SIZE=\"2\" COLOR=\"NAVY\"><I><P>Foot</P></I></FONT>"_s;
    EXPECT_EQ(page(u"simple.html"_s), wholePage(u"Sales - 2011"_s, body));
    EXPECT_EQ(control->PageBody(), u"<BODY>\r\n\r\n"_s + body + u"\r\n\r\n</BODY>"_s);

    // The same page again is not written again.
    log.entries.clear();
    ASSERT_TRUE(control->PageCreateSimple(u"simple.html"_s, u"Sales<BR><BR>2011"_s,
                                          u" Hello & <I>you</I> \r\n"_s, error, true));
    EXPECT_EQ(log.entries, savedEvents(file, false));
}

TEST_F(Quarn2011WebHelpPagesTest, ListPages)
{
    const QStringList items{{}, u"a"_s, {}, u"c"_s};
    QString error;
    ASSERT_TRUE(control->PageCreateList(u"list.html"_s, u"List"_s, 3, u"<H2>L</H2>"_s,
                                        u"<P>end</P>"_s, items, error, false, true));
    EXPECT_EQ(log.entries, savedEvents(path(u"list.html"_s)));
    EXPECT_EQ(page(u"list.html"_s),
              wholePage(u"List"_s, u"<P>List</P>\r\n\r\n<P><H2>L</H2><UL>\r\n<LI>a</P><LI>c</P>"
                                   u"</UL><P>end</P></P>"_s));

    struct Row {
        const char* name;
        qint32 numberList;
        bool ordered;
        bool space;
        QString part2;
    };
    const Row rows[] = {
        {"no items", 0, true, false, u"<P></P>"_s},
        {"a negative count", -2, true, false, u"<P></P>"_s},
        {"ordered, without space", 3, true, false, u"<P>[<OL>\r\n<LI>a<LI>c</OL>]</P>"_s},
        {"items the list does not hold read as empty", 6, true, true,
         u"<P>[<OL>\r\n<LI>a</P><LI>c</P></OL>]</P>"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(control->PageCreateList(u"list2.html"_s, {}, row.numberList, u"["_s, u"]"_s,
                                            items, error, row.ordered, row.space));
        EXPECT_EQ(control->HelpPart2(), row.part2);
    }
    control->PageFontColourSet(qwhFontBody, u"RED"_s);
    ASSERT_TRUE(control->PageCreateList(u"list2.html"_s, {}, 0, u"["_s, u"]"_s, items, error));
    EXPECT_EQ(control->HelpPart2(), u"<FONT COLOR=\"RED\"><P></P></FONT>"_s);
}

TEST_F(Quarn2011WebHelpPagesTest, BoxedPagesIgnoreTheSubTitleHeaderAndFooter)
{
    control->setPageTitle(u"Window"_s);
    control->setPageSubTitle(u"Sub"_s);
    control->setPageHeader(u"Head"_s);
    control->setPageFooter(u"Foot"_s);
    QString error;
    log.entries.clear();
    ASSERT_TRUE(control->PageCreateSimpleBoxed(u"box.html"_s, u" <B>In</B> "_s, {}, error));
    EXPECT_EQ(log.entries, savedEvents(path(u"box.html"_s)));
    EXPECT_EQ(page(u"box.html"_s),
              wholePage(u"Window"_s, u"<TABLE CELLPADDING=\"0\" CELLSPACING=\"0\">\r\n\r\n"
                                     u"<TR><TD VALIGN=\"TOP\"> <B>In</B> </TD></TR>\r\n\r\n"
                                     u"</TABLE>"_s));

    control->setPageTitle({});
    control->PageFontFaceSet(qwhFontBody, u"Arial"_s);
    control->PageFontBoldSet(qwhFontTitle, true);
    ASSERT_TRUE(control->PageCreateSimpleBoxed2(u"box2.html"_s, u"Title"_s, u"Body"_s, u"80%"_s,
                                                true, u"#FFFFCC"_s, error, 2, u"NAVY"_s));
    EXPECT_EQ(page(u"box2.html"_s),
              wholePage({}, u"<CENTER>\r\n\r\n<TABLE WIDTH=\"80%\" BORDER=\"2\" CELLPADDING=\"5\" "
                            u"CELLSPACING=\"0\" BORDERCOLOR=\"NAVY\" BGCOLOR=\"#FFFFCC\">\r\n\r\n"
                            u"<TR><TD VALIGN=\"TOP\"><FONT FACE=\"Arial\"><B>Title</B></P>\r\n\r\n"
                            u"<P>Body</FONT></TD></TR>\r\n\r\n</TABLE>\r\n\r\n</CENTER>"_s));
    EXPECT_EQ(control->HelpPart1(), QString());
    EXPECT_EQ(control->HelpPart3(), QString());

    // A box without a colour, with a border.
    ASSERT_TRUE(control->PageCreateSimpleBoxed(u"box3.html"_s, u"x"_s, {}, error, 1));
    EXPECT_TRUE(control->HelpPart2().startsWith(
        u"<TABLE BORDER=\"1\" CELLPADDING=\"5\" CELLSPACING=\"0\">"_s));
}

TEST_F(Quarn2011WebHelpPagesTest, AnUnusablePathRaisesNothing)
{
    const QString missing = path(u"missing"_s);
    const std::function<bool(const QString&, QString&)> generators[] = {
        [&](const QString& file, QString& error) {
            return control->PageCreateSimple(file, u"T"_s, u"B"_s, error);
        },
        [&](const QString& file, QString& error) {
            return control->PageCreateList(file, u"T"_s, 1, {}, {}, {{}, u"a"_s}, error);
        },
        [&](const QString& file, QString& error) {
            return control->PageCreateSimpleBoxed(file, u"B"_s, {}, error);
        },
        [&](const QString& file, QString& error) {
            return control->PageCreateSimpleBoxed2(file, u"T"_s, u"B"_s, {}, false, {}, error);
        },
    };
    const struct {
        const char* name;
        QString file;
        QString directoryHelp;
        QString error;
    } rows[] = {
        {"empty", {}, dir.path(), u"File Path has not been defined."_s},
        {"no help folder", u"x.html"_s, {}, u"Property [DirectoryHelp] has not been defined."_s},
        {"a missing help folder", u"x.html"_s, missing,
         u"Property [DirectoryHelp] ["_s + missing + u"] does not exist."_s},
    };
    int n = 0;
    for (const auto& generate : generators) {
        for (const auto& row : rows) {
            SCOPED_TRACE(u"generator %1, %2"_s.arg(++n).arg(QLatin1String(row.name)).toStdString());
            control->setDirectoryHelp(row.directoryHelp);
            log.entries.clear();
            QString error;
            EXPECT_FALSE(generate(row.file, error));
            EXPECT_EQ(error, row.error);
            EXPECT_EQ(log.entries, QStringList());
            EXPECT_EQ(control->CurrentCreatePage(), QString());
        }
    }
}

// A page built but not written is reported and is no success.
TEST_F(Quarn2011WebHelpPagesTest, APageThatCannotBeWrittenGivesFalseWithTheSavesText)
{
    const QString file = path(u"locked.html"_s);
    quarntest::writeAll(file, "old");
    QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    QString error;
    const bool made = control->PageCreateSimple(u"locked.html"_s, u"T"_s, u"B"_s, error);
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(made);
    EXPECT_EQ(error, u"Help Page can't be saved - File ["_s + file +
                         u"] can't be deleted - Path/File access error"_s);
    EXPECT_EQ(quarntest::readAll(file), "old");
    // PageCreated and PageCreated2 with ErrorFound, no "Finished".
    ASSERT_EQ(log.entries.size(), 7) << log.entries.join(u'\n').toStdString();
    EXPECT_EQ(log.entries.mid(0, 6), savedEvents(file).mid(0, 6));
    EXPECT_TRUE(log.entries.value(6).startsWith(u"PageCreated2 "_s + file + u" 0 1 "_s));
}

// The frame reports the save as it returned, whatever a PageCreated handler
// builds; options set at "Starting" reach the page, those set at "Saving"
// come too late.
TEST_F(Quarn2011WebHelpPagesTest, HandlersRunInsideTheFrame)
{
    bool once = true;
    QObject::connect(control.get(), &W::PageCreated, control.get(), [&](const QString&) {
        if (once) {
            once = false;
            QString refused;
            control->HelpPageSaveInternal(QString(), refused);
        }
    });
    QObject::connect(control.get(), &W::PageCreateProgress, control.get(),
                     [&](const QString& message, qint32) {
                         if (message == u"Starting"_s) {
                             control->setPageHeader(u"From Starting"_s);
                         } else if (message == u"Saving"_s) {
                             control->setPageFooter(u"From Saving"_s);
                         }
                     });
    QString error;
    ASSERT_TRUE(control->PageCreateSimple(u"handled.html"_s, {}, u"B"_s, error));
    const QString file = path(u"handled.html"_s);
    EXPECT_TRUE(
        log.entries.contains(u"PageCreated2 %1 1 0 %2"_s.arg(file).arg(QFileInfo(file).size())))
        << log.entries.join(u'\n').toStdString();
    EXPECT_TRUE(page(u"handled.html"_s).contains(u"<P>From Starting</P>"_s));
    EXPECT_FALSE(page(u"handled.html"_s).contains(u"From Saving"_s));
}

// The window caption over the real engine, which names a page without a
// title after its address.
#include "tests/app/MainWindowFixture.h"

#include "tests/support/network/HttpTestServer.h"
#include "tests/support/browser/BrowserEngineEnvironment.h"

#include <QCoreApplication>
#include <QUrl>

#include <chrono>

namespace quarntest {
namespace {

using Qt::StringLiterals::operator""_s;

// This initialiser runs before main, so the environment is registered before the tests start;
// GoogleTest takes ownership of the object, and nothing here may delete it.
const ::testing::Environment* const engine =
    ::testing::AddGlobalTestEnvironment(new BrowserEngineEnvironment);

constexpr std::chrono::seconds kLoadTimeout{20};
const QString kProgramTitle = u"Quarn 2011 Varnel Browser"_s;

class CaptionEngineTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // Comes after the base set-up, so it replaces whatever factory that left, and before the
        // test calls start().
        platform::setBrowserComponentFactory({});
        server.addPage(u"/page.html"_s, readAll(fixture(u"browser/page.html"_s)));
        server.addPage(u"/untitled.html"_s, "<HTML><BODY><P>No title</P></BODY></HTML>");
        server.addPage(u"/"_s, "<HTML><BODY><P>No title either</P></BODY></HTML>");
        writeAll(program.file(u"untitled page.html"_s), "<HTML><BODY><P>Local</P></BODY></HTML>");
        store(u"Startup"_s, u"CaptionType"_s, u"D"_s);
        store(u"Startup"_s, u"CaptionAddPage"_s, u"Y"_s);
    }

    Quarn2011WebHelp& browser() const { return Access::browser(*window); }

    // The browser has shown `url` to its end.
    bool shown(const QString& url) const
    {
        // The address is compared as an exact string, so the finished state of the page before
        // does not count as this one's; the address alone would not do either, since it may match
        // while the load still runs.
        return waitUntil(
            [&] {
                return browser().LocationURL() == url && browser().ReadyState() == 4 &&
                       !browser().Busy();
            },
            kLoadTimeout);
    }

    HttpTestServer server;
};

TEST_F(CaptionEngineTest, APageWithoutATitleLeavesTheProgramTitle)
{
    start();
    ASSERT_TRUE(shown(u"about:blank"_s)) << browser().LocationURL().toStdString();
    QCoreApplication::processEvents();
    EXPECT_EQ(window->Caption(), kProgramTitle) << "the blank start page has no title";

    struct Case {
        const char* name;
        QString url;
        QString caption;
    };
    // The order matters: the first row leaves "[Fixture Page]" in the caption, and the untitled
    // page after it has to take that away again. The local addresses are fully encoded because
    // shown() compares them literally: the space becomes %20 and the u with two dots %C3%BC. SetUp
    // writes no file for that last name, so the engine has to show a page of its own.
    const Case cases[] = {
        {"a titled page", server.url(u"/page.html"_s), kProgramTitle + u" [Fixture Page]"_s},
        {"a web page without a title", server.url(u"/untitled.html"_s), kProgramTitle},
        {"again a titled page", server.url(u"/page.html"_s) + u"?again"_s,
         kProgramTitle + u" [Fixture Page]"_s},
        {"a bare host without a title", server.url(u"/"_s), kProgramTitle},
        {"a local page without a title",
         QUrl::fromLocalFile(program.file(u"untitled page.html"_s)).toString(QUrl::FullyEncoded),
         kProgramTitle},
        {"the engine's page for a missing file",
         QUrl::fromLocalFile(program.file(u"\u00fcber.html"_s)).toString(QUrl::FullyEncoded),
         kProgramTitle},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        QString error;
        ASSERT_TRUE(browser().LoadURL(row.url, error)) << error.toStdString();
        ASSERT_TRUE(shown(row.url)) << browser().LocationURL().toStdString();
        // Lets events that are still queued after the load reach the window before its caption is
        // read.
        QCoreApplication::processEvents();
        EXPECT_EQ(window->Caption(), row.caption)
            << "the engine names the page " << browser().LocationName().toStdString();
    }
}

} // namespace
} // namespace quarntest

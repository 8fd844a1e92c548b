#include "webhelp/core/Quarn2011WebHelp.h"

#include "tests/support/TestSupport.h"
#include "tests/webhelp/core/WebHelpControlFixture.h"

#include <gtest/gtest.h>

namespace {

using Quarn2011WebHelpUtilitiesTest = quarntest::WebHelpControlFixture;

TEST_F(Quarn2011WebHelpUtilitiesTest, AddressAndPathMembers)
{
    EXPECT_EQ(control->BuildURL(QStringLiteral("example.com"), QStringLiteral("docs"),
                                QStringLiteral("a.html")),
              "http://example.com/docs/a.html");
    EXPECT_EQ(control->FileExtensionChange(QStringLiteral("/a.b/file"), QStringLiteral("bak")),
              "/a.b/file.bak");
    EXPECT_TRUE(control->FileInternet(QStringLiteral("FTP://host/a")));
    EXPECT_EQ(control->FilePathFromURL(QStringLiteral("file:///home/u/My%20Docs/a.html")),
              "/home/u/My Docs/a.html");
    EXPECT_EQ(control->FilePathFromURLCharacters(QStringLiteral("a%41")), "aA");
}

TEST_F(Quarn2011WebHelpUtilitiesTest, FileHTMLTellsPagesFromOtherFiles)
{
    quarntest::TempDir dir;
    quarntest::writeAll(dir.file("page.htm"), "<html><body>x</body></html>");
    quarntest::writeAll(dir.file("text.txt"), "no markup");
    EXPECT_TRUE(control->FileHTML(dir.file("page.htm")));
    EXPECT_FALSE(control->FileHTML(dir.file("text.txt")));
    EXPECT_FALSE(control->FileHTML(dir.file("missing.htm")));
    EXPECT_FALSE(control->FileHTML(dir.path()));
    EXPECT_EQ(control->LastFileError(), "");
}

} // namespace

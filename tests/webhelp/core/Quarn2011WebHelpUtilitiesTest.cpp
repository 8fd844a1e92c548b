#include "webhelp/core/Quarn2011WebHelp.h"

#include "platform/AbstractBrowserComponent.h"
#include "tests/support/FakeBrowserComponent.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class Quarn2011WebHelpUtilitiesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::setBrowserComponentFactory(
            [](QWidget* parent) { return new quarntest::FakeBrowserComponent(parent); });
        control = std::make_unique<Quarn2011WebHelp>();
    }
    void TearDown() override
    {
        control.reset();
        platform::setBrowserComponentFactory({});
    }

    std::unique_ptr<Quarn2011WebHelp> control;
};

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

} // namespace

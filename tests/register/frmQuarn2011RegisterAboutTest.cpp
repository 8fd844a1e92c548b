/*
 * Checks the text, position and layout of the about box by opening it through the register
 * control. A helper registers a callback, makes the modal call, and returns a snapshot of what the
 * callback read, so the tests compare plain values after the box has closed. The fixture pins the
 * twips scale and screen size, which are shared by the whole process, so that exact positions can
 * be expected.
 */
#include "register/Quarn2011Register.h"
#include "register/frmQuarn2011RegisterAbout.h"
#include "platform/forms/Form.h"
#include "platform/forms/Metrics.h"
#include "platform/forms/Screen.h"
#include "tests/support/ScriptedDialogs.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Holds copies rather than a pointer to the box, so the values can still be compared after the
// modal call has ended.
struct Seen {
    QString caption, title, version;
    qint32 left = 0, top = 0, height = 0;
    float disclaimerTop = 0, disclaimerHeight = 0, okTop = 0;
    bool topmost = false;
    // An empty optional never equals true, so the later comparison also fails if no tab stop value
    // was reported.
    std::optional<bool> iconTabStop;
};

// Shows the box through the member and reads it while it is open.
Seen showAbout(Quarn2011Register& control, const QString& disclaimer, qint32 top, qint32 left)
{
    Seen seen;
    quarntest::whenModalShows([&seen](QWidget* modal) {
        auto* box = qobject_cast<frmQuarn2011RegisterAbout*>(modal);
        ASSERT_NE(box, nullptr);
        seen.caption = box->Caption();
        seen.title = box->lblTitle->text();
        seen.version = box->lblVersion->text();
        seen.left = box->Left();
        seen.top = box->Top();
        seen.height = box->Height();
        seen.disclaimerTop = *platform::Control(box->lblDisclaimer).Top();
        seen.disclaimerHeight = *platform::Control(box->lblDisclaimer).Height();
        seen.okTop = *platform::Control(box->cmdOK).Top();
        seen.topmost = box->Topmost();
        seen.iconTabStop = platform::Control(box->picIcon).TabStop();
        // Ends the modal call, so it must come after the reads above.
        box->cmdOK->click();
    });
    control.ShowQuarnAboutBox(QStringLiteral("Demo"), 2, 1, 15, QStringLiteral("1st May 2011"),
                              QString(), disclaimer, top, left);
    return seen;
}

class AboutBoxTest : public testing::Test {
protected:
    void SetUp() override
    {
        platform::Metrics::setTwipsPerPixel(15, 15);
        // At 15 twips per pixel this is 19200 by 15360 twips, which leaves room for the positions
        // used below.
        platform::Screen::setTestScreen({0, 0, 1280, 1024});
    }
    void TearDown() override
    {
        platform::Metrics::setTwipsPerPixel(0, 0);
        platform::Screen::setTestScreen({});
    }
};

TEST_F(AboutBoxTest, ShowsItsVersionLineBesideTheHostForm)
{
    platform::Form host;
    host.setLeft(1500);
    host.setTop(900);
    auto* control = new Quarn2011Register(host.clientArea());

    // With -1 for both top and left, the box is placed 300 twips right of and below the host's
    // corner: 1500 becomes 1800 and 900 becomes 1200.
    const Seen seen = showAbout(*control, QString(), -1, -1);
    EXPECT_EQ(seen.caption, QStringLiteral("About Demo"));
    EXPECT_EQ(seen.title, QStringLiteral("Demo"));
    EXPECT_EQ(seen.version, QStringLiteral("Version 2.1.15 - 1st May 2011"));
    EXPECT_EQ(seen.left, 1500 + 300);
    EXPECT_EQ(seen.top, 900 + 300);
    EXPECT_TRUE(seen.topmost);
    EXPECT_EQ(seen.iconTabStop, true);
    EXPECT_EQ(seen.okTop, seen.disclaimerTop);
    // The form ends one FormMarginY below the disclaimer.
    EXPECT_EQ(seen.height, qRound(seen.disclaimerTop + seen.disclaimerHeight) + 300 + 90 + 90);

    // Zero is a real position, unlike -1, so the box must land exactly at the left edge.
    const Seen atEdge = showAbout(*control, QString(), 450, 0);
    EXPECT_EQ(atEdge.left, 0);
    EXPECT_EQ(atEdge.top, 450);
}

TEST_F(AboutBoxTest, ALongDisclaimerMakesTheBoxTaller)
{
    platform::Form host;
    auto* control = new Quarn2011Register(host.clientArea());
    const Seen shortOne = showAbout(*control, QStringLiteral("Short."), -1, -1);
    QString longText;
    for (int i = 0; i < 12; ++i) {
        longText += QStringLiteral("A disclaimer that goes on and on over several lines. ");
    }
    const Seen longOne = showAbout(*control, longText, -1, -1);
    EXPECT_GT(longOne.disclaimerHeight, 3 * shortOne.disclaimerHeight);
    // Only the disclaimer's growth may change the height; the tolerance of 1 covers the rounding
    // of each height to whole twips.
    EXPECT_NEAR(longOne.height - shortOne.height, longOne.disclaimerHeight - shortOne.disclaimerHeight, 1);
    EXPECT_EQ(longOne.okTop, longOne.disclaimerTop);
}

} // namespace

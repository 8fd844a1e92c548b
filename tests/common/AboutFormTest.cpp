/*
 * Checks the layout, tab stops and placement of the about box at 15 twips per pixel on an 800 by
 * 600 screen, so that the expected twips are exact. The layout test only loads the form, while the
 * others show it through ShowQuarnAboutBox. Those must register their callback before that call,
 * because it reads the form while the box is up and then clicks cmdOK to end the modal run.
 */
#include "common/AboutForm.h"
#include "platform/forms/Metrics.h"
#include "platform/forms/Screen.h"
#include "tests/support/ScriptedDialogs.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class AboutFormTest : public testing::Test {
protected:
    void SetUp() override
    {
        platform::Metrics::setTwipsPerPixel(15, 15);
        platform::Screen::setTestScreen({0, 0, 800, 600});
    }
    void TearDown() override
    {
        // Metrics and Screen keep these values outside the fixture object, so without the reset
        // the fixed scale and screen would carry over into later tests of the same process.
        platform::Metrics::setTwipsPerPixel(0, 0);
        platform::Screen::setTestScreen({});
    }
};

TEST_F(AboutFormTest, TheWebHelpCopyClearsTabStopsAndStaysInsideTheWorkArea)
{
    static const struct {
        common::Variant variant;
        bool okTabStop;
        bool movedInside;
    } cases[] = {
        {common::Variant::Register, true, false},
        {common::Variant::WebHelp, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.variant));
        platform::Form host;
        // A host this near the lower right corner leaves the box partly outside the work area
        // unless the variant moves it, which only WebHelp does.
        host.setLeft(10000);
        host.setTop(7000);
        common::AboutForm form(QStringLiteral("frmQuarn2011BaseAbout"),
                               common::AboutLogo(QStringLiteral("W"), Qt::darkGreen),
                               QStringLiteral("Description"), QStringLiteral("Disclaimer"));
        qint32 right = 0;
        qint32 bottom = 0;
        // An optional stays empty if the callback never runs, so the comparisons below fail
        // instead of matching a default false.
        std::optional<bool> okTabStop;
        std::optional<bool> iconTabStop;
        quarntest::whenModalShows([&](QWidget*) {
            right = form.Left() + form.Width();
            bottom = form.Top() + form.Height();
            okTabStop = platform::Control(form.cmdOK).TabStop();
            iconTabStop = platform::Control(form.picIcon).TabStop();
            form.cmdOK->click();
        });
        common::ShowQuarnAboutBox(c.variant, form, &host,
                                  {QStringLiteral("Web Help"), 5, 0, 2, QStringLiteral("1st May 2002")});
        EXPECT_EQ(okTabStop, c.okTabStop);
        EXPECT_EQ(iconTabStop, true);
        // 800 and 600 pixels at 15 twips give 12000 and 9000. One edge outside is enough for the
        // false of Register, while WebHelp needs both inside.
        EXPECT_EQ(right <= 12000 && bottom <= 9000, c.movedInside);
        EXPECT_EQ(form.lblDescription->text(), QStringLiteral("Description"));
    }
}

TEST_F(AboutFormTest, TheTextColumnStartsRightOfTheLogo)
{
    common::AboutForm form(QStringLiteral("frmQuarn2011BaseAbout"),
                           common::AboutLogo(QStringLiteral("W"), Qt::darkGreen), QString(), QString());
    form.Load();
    const platform::Control icon(form.picIcon);
    EXPECT_EQ(icon.Width(), 1245.0f); // 79 pixels and a border of 2 on each side
    EXPECT_EQ(icon.Height(), 1305.0f);
    EXPECT_EQ(icon.Top(), platform::Control(form.lblTitle).Top());
    // The sum is 1605. The description then gets 5532 - 1605 = 3927 twips, so it ends at 5532
    // wherever the logo makes it start.
    const float x = 120 + 1245 + 240;
    EXPECT_EQ(platform::Control(form.lblTitle).Left(), x);
    EXPECT_EQ(platform::Control(form.lblVersion).Left(), x);
    EXPECT_EQ(platform::Control(form.lblDescription).Left(), x);
    EXPECT_EQ(platform::Control(form.lblDescription).Width(), 4320 + 1212 - x);
}

TEST_F(AboutFormTest, ALongTitleWidensTheBoxAShortOneKeepsItsWidth)
{
    static const struct {
        const char* program;
        bool wider;
    } cases[] = {{"Web", false}, {"A Program Name Far Too Long For The Designed Box", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        common::AboutForm form(QStringLiteral("frmQuarn2011BaseAbout"), QPixmap(), QString(), QString());
        qint32 width = 0;
        float titleRight = 0;
        quarntest::whenModalShows([&](QWidget*) {
            width = form.Width();
            const platform::Control title(form.lblTitle);
            titleRight = *title.Left() + *title.Width();
            form.cmdOK->click();
        });
        common::ShowQuarnAboutBox(common::Variant::Register, form, nullptr,
                                  {QString::fromUtf8(c.program), 1, 0, 0, QStringLiteral("today")});
        if (c.wider) {
            // The title's right edge gets a gap of 240 and a border of 45 on each side. Control
            // positions are floats and form widths whole twips, hence the rounding.
            EXPECT_EQ(width, qRound(titleRight + 240 + 2 * 45));
        } else {
            // This comes to 5862 and takes nothing from the title, so a short one cannot shrink
            // the box.
            EXPECT_EQ(width, 4320 + 1212 + 2 * 45 + 240);
        }
    }
}

} // namespace

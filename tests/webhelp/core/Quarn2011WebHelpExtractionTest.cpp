/*
 * Checks the control's members for taking HTML apart, and a few colour and text conversions,
 * through the control itself. The extraction calls share state: what one leaves as the remainder
 * is the input of the next step, until another extraction or a reset replaces it.
 */
#include "webhelp/core/Quarn2011WebHelp.h"

#include "tests/webhelp/core/WebHelpControlFixture.h"

#include <gtest/gtest.h>

namespace {

using Quarn2011WebHelpExtractionTest = quarntest::WebHelpControlFixture;

// The control keeps one remainder: each walking member leaves the text after
// its find there, and a host walks a page by handing it back.
TEST_F(Quarn2011WebHelpExtractionTest, WalksAPageThroughTheRemainder)
{
    EXPECT_EQ(control->ExtractRemain(), "");
    const QString page = QStringLiteral("<P>one</P><P>two</P><P>three</P>");
    QStringList found;
    QString text = page;
    // The loop ends at the first empty value, which is what the search gives once no P element is
    // left. The remainder has to be fetched before the next search overwrites it.
    for (QString value = control->ExtractDoubleTag(text, QStringLiteral("P")); !value.isEmpty();
         value = control->ExtractDoubleTag(text, QStringLiteral("P"))) {
        found << value;
        text = control->ExtractRemain();
    }
    EXPECT_EQ(found, (QStringList{"one", "two", "three"}));

    EXPECT_EQ(control->ExtractTag(page), "<P>");
    // ExtractTag stops right behind the opening tag, so the element's own text is still in the
    // remainder.
    EXPECT_EQ(control->ExtractRemain(), "one</P><P>two</P><P>three</P>");
    control->ExtractReset();
    EXPECT_EQ(control->ExtractRemain(), "");

    QStringList values(11); // the caller sizes the array; entries count from 1
    // Entry 0 is unused, so a limit of 10 needs 11 entries. The result is the number of values
    // found, here 2, stored at 1 and 2.
    EXPECT_EQ(control->ExtractAllSingleTagValues(
                  QStringLiteral("<A HREF=\"a\">x</A><A HREF=\"b\">y</A>"), QStringLiteral("A"),
                  QStringLiteral("HREF"), values, 10),
              2);
    EXPECT_EQ(values.mid(1, 2), (QStringList{"a", "b"}));
}

TEST_F(Quarn2011WebHelpExtractionTest, ForwardsColoursAndTexts)
{
    // The low byte is red: 33023 is 0x0080FF, which gives ff, 80, 00. The next check reverses the
    // order the same way, and -1 has no hex form and gives an empty string.
    EXPECT_EQ(control->ColourActualToHex(33023), "#ff8000");
    EXPECT_EQ(control->ColourHexToActual(QStringLiteral("#563412")), 0x123456);
    EXPECT_EQ(control->ColourNameToActual(QStringLiteral("Lime")), 65280);
    EXPECT_EQ(control->ColourActualToHex(-1), "");
    EXPECT_EQ(control->CreateString(QStringLiteral("a<b"), true), "<B>a&lt;b</B>");
    EXPECT_EQ(control->RemoveComments(QStringLiteral("a<!-- x -->b")), "ab");
}

} // namespace

/*
 * Checks the caption suffix and style number that the four message helpers pass on, and that
 * MessageQuery hands back the answer it gets. ScriptedDialogs records the requests and can supply
 * the answer, so it has to exist before the first helper is called.
 */
#include "common/MessageBoxes.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

TEST(MessageBoxes, CaptionsAndStylesByKind)
{
    quarntest::ScriptedDialogs dialogs;
    common::MessageError(QStringLiteral("Demo"), QStringLiteral("Failed"));
    common::MessageInfo(QStringLiteral("Demo"), QStringLiteral("Done"));
    common::MessageWarn(QStringLiteral("Demo"), QStringLiteral("Careful"));
    common::MessageQuery(QStringLiteral("Demo"), QStringLiteral("Sure?"), 1);
    static const struct {
        const char* caption;
        const char* text;
        // The 33 is MessageQuery's own 32 plus the 1 handed in as its last argument.
        qint32 style;
    } expected[] = {
        {"Demo Error", "Failed", 16},
        {"Demo Information", "Done", 64},
        {"Demo Warning", "Careful", 48},
        {"Demo Query", "Sure?", 33},
    };
    // Stops the test on a wrong count, because at(i) below needs four records.
    ASSERT_EQ(dialogs.messageBoxes.size(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(expected[i].caption);
        EXPECT_EQ(dialogs.messageBoxes.at(i).caption, QString::fromUtf8(expected[i].caption));
        EXPECT_EQ(dialogs.messageBoxes.at(i).text, QString::fromUtf8(expected[i].text));
        EXPECT_EQ(dialogs.messageBoxes.at(i).style, expected[i].style);
    }
}

TEST(MessageBoxes, QueryReturnsTheButtonPressed)
{
    for (const qint32 answer : {6, 7}) {
        SCOPED_TRACE(answer);
        // Created inside the loop so that each answer starts with an empty record and the count of
        // 1 holds.
        quarntest::ScriptedDialogs dialogs;
        dialogs.onMessageBox = [answer](const platform::MessageBoxRequest&) { return answer; };
        EXPECT_EQ(common::MessageQuery(QStringLiteral("Demo"), QStringLiteral("Delete?"), 260), answer);
        ASSERT_EQ(dialogs.messageBoxes.size(), 1);
        EXPECT_EQ(dialogs.messageBoxes.constFirst().style, 260 + 32);
    }
}

} // namespace

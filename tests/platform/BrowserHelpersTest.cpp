/*
 * Tests two helpers that listen to browser events and pass on only real changes. Load and hover
 * calls become status bar texts, and the enabled state of two QActions becomes back and forward
 * command states. Both tests collect the emitted signals in a list and compare it whole, so a
 * missing, repeated or misplaced signal fails.
 */
#include "platform/browser/AbstractBrowserComponent.h"
#include "platform/browser/BrowserHistoryState.h"
#include "platform/browser/BrowserStatusText.h"

#include <QAction>

#include <gtest/gtest.h>

using platform::AbstractBrowserComponent;

TEST(BrowserStatusText, LoadStartsLinksLeavingAndLoadEnds)
{
    // Twelve calls give eight texts. The four silent ones are empty hovers at moments when no link
    // is shown.
    platform::BrowserStatusText stream;
    QStringList seen;
    QObject::connect(&stream, &platform::BrowserStatusText::StatusTextChange, &stream,
                     [&](const QString& text) { seen << text; });

    stream.loadBegan(QStringLiteral("http://p/"));
    stream.linkHovered(QString()); // a new document: no link was shown
    stream.linkHovered(QStringLiteral("http://a/"));
    stream.linkHovered(QStringLiteral("http://b/"));
    // Leaving a link clears the text once; the repeat below has nothing left to clear.
    stream.linkHovered(QString());
    stream.linkHovered(QString());
    stream.loadEnded();
    stream.linkHovered(QString());
    // A link shown when a load begins is no longer shown after it.
    stream.linkHovered(QStringLiteral("http://a/"));
    stream.loadBegan(QStringLiteral("http://a/"));
    // The load took the link's place, so this empty hover must not wipe out the "Opening page"
    // text.
    stream.linkHovered(QString());
    stream.loadEnded();

    EXPECT_EQ(seen, (QStringList{QStringLiteral("Opening page http://p/..."),
                                 QStringLiteral("http://a/"), QStringLiteral("http://b/"),
                                 QString(), QStringLiteral("Done"), QStringLiteral("http://a/"),
                                 QStringLiteral("Opening page http://a/..."),
                                 QStringLiteral("Done")}));
}

TEST(BrowserHistoryState, ReportsEachChangeOnce)
{
    QAction back;
    QAction forward;
    back.setEnabled(false);
    forward.setEnabled(false);
    platform::BrowserHistoryState state(&back, &forward);
    QList<QPair<qint32, bool>> seen;
    QObject::connect(&state, &platform::BrowserHistoryState::CommandStateChange, &state,
                     [&](qint32 command, bool enable) { seen.append({command, enable}); });

    back.setEnabled(true);
    // QAction emits changed() for a new text too, so the helper has to compare the enabled state
    // before it reports.
    back.setText(QStringLiteral("Back")); // a change that is not the state
    forward.setEnabled(true);
    back.setEnabled(false);

    const QList<QPair<qint32, bool>> expected{
        {AbstractBrowserComponent::CSC_NAVIGATEBACK, true},
        {AbstractBrowserComponent::CSC_NAVIGATEFORWARD, true},
        {AbstractBrowserComponent::CSC_NAVIGATEBACK, false},
    };
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(state.canGoBack());
    EXPECT_TRUE(state.canGoForward());
}

// Printing a selection of help pages over the fake browser: which files,
// in which order, the stop frame's Stop button, and the help timer held
// back meanwhile.
#include "webhelp/core/Quarn2011WebHelp.h"

#include "tests/support/browser/FakeBrowserComponent.h"
#include "tests/support/TestSupport.h"
#include "tests/webhelp/core/Quarn2011WebHelpTestSupport.h"

#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;
using quarntest::FakeBrowserComponent;

namespace {

using Access = Quarn2011WebHelpTestAccess;

class Quarn2011WebHelpPrintPagesTest : public Quarn2011WebHelpTest {
protected:
    void SetUp() override
    {
        Quarn2011WebHelpTest::SetUp();
        control = place(log, &EventLog::listenBrowser);
        browser = browserOf(*control);
        browser->navigations.clear();
        log.entries.clear();
    }
    void TearDown() override
    {
        control.reset();
        Quarn2011WebHelpTest::TearDown();
    }

    void pressStop() { child<QPushButton>(*control, "cmdStop")->click(); }

    EventLog log;
    std::unique_ptr<Quarn2011WebHelp> control;
    FakeBrowserComponent* browser = nullptr;
};

} // namespace

// Code order, upper case first; the Stop button is read after each round
// that moved pages both ways.
TEST_F(Quarn2011WebHelpPrintPagesTest, PagesAreSortedByCodeUntilStopped)
{
    const QStringList lists[] = {
        {},
        {u"/h/b.html"_s},
        {u"/h/alpha.html"_s, u"/h/Zeta.html"_s},
        {u"/h/d"_s, u"/h/c"_s, u"/h/b"_s, u"/h/a"_s, u"/h/B"_s, u"/h/A"_s},
        {u"/h/x"_s, u"/h/a"_s, u"/h/x"_s, u"/h/Y"_s},
    };
    for (const QStringList& list : lists) {
        SCOPED_TRACE(list.join(u' ').toStdString());
        QStringList pages = list;
        QStringList sorted = list;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_TRUE(Access::printSelectedPagesSort(*control, pages));
        EXPECT_EQ(pages, sorted);
    }

    QStringList pages{u"d"_s, u"c"_s, u"b"_s, u"a"_s};
    QTimer::singleShot(0, control.get(), [this] { pressStop(); });
    EXPECT_FALSE(Access::printSelectedPagesSort(*control, pages));
    // One round went: the largest to the end, the smallest to the front.
    EXPECT_EQ(pages, (QStringList{u"a"_s, u"c"_s, u"b"_s, u"d"_s}));
}

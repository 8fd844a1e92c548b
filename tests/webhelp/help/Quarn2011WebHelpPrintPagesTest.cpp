// Printing a selection of help pages over the fake browser: which files,
// in which order, the stop frame's Stop button, and the help timer held
// back meanwhile.
#include "webhelp/core/Quarn2011WebHelp.h"

#include "tests/support/browser/FakeBrowserComponent.h"
#include "tests/support/TestSupport.h"
#include "tests/webhelp/core/Quarn2011WebHelpTestSupport.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;
using quarntest::FakeBrowserComponent;

namespace {

using Access = Quarn2011WebHelpTestAccess;

class Quarn2011WebHelpPrintPagesTest : public Quarn2011WebHelpPlacedTest {
protected:
    void pressStop() { child<QPushButton>(*control, "cmdStop")->click(); }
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

namespace {

// A help folder of pages and other files for printing.
class Quarn2011WebHelpPrintFolderTest : public Quarn2011WebHelpPrintPagesTest {
protected:
    void SetUp() override
    {
        Quarn2011WebHelpPrintPagesTest::SetUp();
        for (const char* name : {"alpha.html", "Zeta.html", "index.html", "Index2.HTML",
                                 "notes.txt", ".hidden.html"}) {
            quarntest::writeAll(dir.file(QLatin1String(name)), "<P>page</P>");
        }
        control->setDirectoryHelp(dir.path());
        QString error;
        ASSERT_TRUE(control->LoadURL(u"start.html"_s, error));
        ASSERT_TRUE(quarntest::waitUntil([this] { return !browser->Busy(); }));
        browser->navigations.clear();
        log.entries.clear();
    }

    QString path(const char* name) const { return dir.file(QLatin1String(name)); }
    bool frameShown() const { return child<QWidget>(*control, "fraStop")->isVisible(); }
    // The stop frame laid the control out: it was shown at some point.
    bool frameWasShown() const
    {
        return log.entries.contains(u"StatusTextChange Web Help - Resize"_s);
    }

    quarntest::TempDir dir;
};

} // namespace

TEST_F(Quarn2011WebHelpPrintFolderTest, RefusalsNameWhatIsMissing)
{
    const QString missing = dir.file(u"missing"_s);
    struct Row {
        const char* name;
        QString select;
        QString ignore;
        QString directoryHelp;
        QString error;
        bool frameShown;
    };
    const Row rows[] = {
        {"no select mask",
         {},
         u"*.txt"_s,
         dir.path(),
         u"No Select Mask has been entered."_s,
         false},
        {"an ignore mask without a help folder",
         u"*.html"_s,
         u"index*.html"_s,
         {},
         u"Property [DirectoryHelp] has not been defined."_s,
         true},
        {"an ignore mask in a missing help folder", u"*.html"_s, u"index*.html"_s, missing,
         u"Property [DirectoryHelp] ["_s + missing + u"] does not exist."_s, true},
        {"nothing selected",
         u"*.htm"_s,
         {},
         dir.path(),
         u"Select Mask did not select any files."_s,
         true},
        {"everything ignored", u"*.txt"_s, u"NOTES.*"_s, dir.path(),
         u"Select Mask did not select any files."_s, true},
        {"only a hidden file",
         u".hidden.html"_s,
         {},
         dir.path(),
         u"Select Mask did not select any files."_s,
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        log.entries.clear();
        control->setDirectoryHelp(row.directoryHelp);
        QString error = u"old"_s;
        EXPECT_FALSE(control->PrintSelectedPages(row.select, row.ignore, error));
        EXPECT_EQ(error, row.error);
        EXPECT_EQ(frameWasShown(), row.frameShown);
        EXPECT_FALSE(frameShown());
    }
    EXPECT_EQ(browser->navigations, QStringList());
    EXPECT_EQ(browser->prints, 0);
}

// Masks match without regard to case; each page loads, is printed once it
// has loaded, and completes as an ordinary document; the browser goes back.
TEST_F(Quarn2011WebHelpPrintFolderTest, PrintsTheSelectionInCodeOrderAndGoesBack)
{
    // Loads end a while after they start, and tell how many prints came first.
    browser->autoComplete = false;
    QStringList loads;
    QTimer completer;
    completer.setInterval(20);
    QObject::connect(&completer, &QTimer::timeout, control.get(), [&] {
        if (browser->Busy()) {
            loads << QString::number(browser->prints);
            browser->finishLoad();
        }
    });
    completer.start();
    QStringList seen;
    QObject::connect(browser, &FakeBrowserComponent::PrintFinished, control.get(), [&] {
        seen << child<QGroupBox>(*control, "fraStop")->title() + u" "_s + browser->LocationURL() +
                    u" "_s + QString::number(browser->prints);
    });
    QString error = u"old"_s;
    EXPECT_TRUE(control->PrintSelectedPages(u"*.HTML"_s, u"index*.html"_s, error));
    EXPECT_EQ(error, QString());
    EXPECT_EQ(seen, (QStringList{u"Zeta.html "_s + path("Zeta.html") + u" 1"_s,
                                 u"alpha.html "_s + path("alpha.html") + u" 2"_s}));
    EXPECT_EQ(browser->navigations,
              (QStringList{path("Zeta.html"), path("alpha.html"), u"start.html"_s}));
    EXPECT_EQ(log.starting(u"HelpPageComplete"_s), QStringList());
    EXPECT_EQ(log.starting(u"DocumentComplete"_s).size(), 2);
    EXPECT_FALSE(frameShown());
    EXPECT_FALSE(Access::clockRunning(*control));
    ASSERT_TRUE(quarntest::waitUntil([this] { return !browser->Busy(); }));
    EXPECT_EQ(loads, (QStringList{u"0"_s, u"1"_s, u"2"_s}));
    EXPECT_EQ(control->LocationURL(), u"start.html"_s);
    completer.stop();
    browser->autoComplete = true;

    // A mask with a folder carries it; the help folder plays no part then.
    control->setDirectoryHelp(QString());
    browser->navigations.clear();
    EXPECT_TRUE(control->PrintSelectedPages(dir.path() + u"/index*"_s, {}, error));
    EXPECT_EQ(browser->navigations,
              (QStringList{path("Index2.HTML"), path("index.html"), u"start.html"_s}));
}

TEST_F(Quarn2011WebHelpPrintFolderTest, StopWhileLocatingPrintsNothing)
{
    QTimer::singleShot(0, control.get(), [this] { pressStop(); });
    QString error = u"old"_s;
    EXPECT_TRUE(control->PrintSelectedPages(u"*.html"_s, {}, error));
    EXPECT_EQ(error, QString());
    EXPECT_TRUE(control->StopPressed());
    EXPECT_FALSE(frameShown());
    EXPECT_EQ(browser->navigations, QStringList());
    EXPECT_EQ(browser->prints, 0);
}

// The page being printed finishes; no further page is printed and the
// browser goes back. A stop while a page loads prints nothing of it.
TEST_F(Quarn2011WebHelpPrintFolderTest, StopWhilePrintingEndsAfterThatPage)
{
    auto stopOnPrint = QObject::connect(browser, &FakeBrowserComponent::PrintFinished,
                                        control.get(), [this] { pressStop(); });
    QString error;
    EXPECT_TRUE(control->PrintSelectedPages(u"*.html"_s, u"index*"_s, error));
    EXPECT_EQ(browser->prints, 1);
    EXPECT_EQ(browser->navigations, (QStringList{path("Zeta.html"), u"start.html"_s}));
    QObject::disconnect(stopOnPrint);
    ASSERT_TRUE(quarntest::waitUntil([this] { return !browser->Busy(); }));

    browser->autoComplete = false;
    browser->navigations.clear();
    bool waiting = false;
    QTimer::singleShot(50, control.get(), [&] {
        waiting = Access::pageWaiting(*control);
        pressStop();
    });
    EXPECT_TRUE(control->PrintSelectedPages(u"*.html"_s, u"index*"_s, error));
    EXPECT_TRUE(waiting);
    EXPECT_EQ(browser->prints, 1);
    EXPECT_EQ(browser->navigations, (QStringList{path("Zeta.html"), u"start.html"_s}));
    browser->finishLoad();
    EXPECT_FALSE(Access::pageWaiting(*control));
}

// While a run waits, a second run is refused and the help timer's pages
// wait for its end; the last one asked for then loads as a help page.
TEST_F(Quarn2011WebHelpPrintFolderTest, ARunHoldsBackHelpPagesAndASecondRun)
{
    control->setHelpDelay(0);
    QStringList during;
    QObject::connect(control.get(), &Quarn2011WebHelp::DocumentComplete, control.get(),
                     [&](const QString& url, const QString&) {
                         if (url != path("Zeta.html")) {
                             return;
                         }
                         QString error;
                         during << QString::number(
                                       control->PrintSelectedPages(u"*.html"_s, {}, error)) +
                                       u" "_s + error;
                         control->HelpPageLoad(u"notes.txt"_s, error);
                         control->HelpPageLoad(u"alpha.html"_s, error);
                     });
    QString error;
    EXPECT_TRUE(control->PrintSelectedPages(u"*.html"_s, u"index*"_s, error));
    EXPECT_EQ(during, QStringList{u"0 Printing of Help Pages is already running."_s});
    EXPECT_EQ(browser->navigations,
              (QStringList{path("Zeta.html"), path("alpha.html"), u"start.html"_s}));
    EXPECT_EQ(control->HelpPageNext(), path("alpha.html"));

    ASSERT_TRUE(
        quarntest::waitUntil([this] { return !log.starting(u"HelpPageComplete"_s).isEmpty(); }));
    EXPECT_EQ(browser->navigations.mid(3), QStringList{path("alpha.html")});
    EXPECT_EQ(control->HelpPageCurrent(), path("alpha.html"));
}

// A host that destroys the control while a run waits ends the run.
TEST_F(Quarn2011WebHelpPrintFolderTest, ARunEndsWithTheControl)
{
    browser->autoComplete = false;
    QTimer::singleShot(50, [this] { control.reset(); });
    Quarn2011WebHelp* running = control.get();
    QString error;
    EXPECT_FALSE(running->PrintSelectedPages(u"*.html"_s, {}, error));
    EXPECT_EQ(control, nullptr);
}

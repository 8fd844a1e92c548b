#include "tests/app/MainWindowFixture.h"

#include "app/frmQuarn2011VLPrint.h"
#include "platform/browser/PrintTarget.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/browser/BrowserEngineEnvironment.h"
#include "tests/support/browser/FakePrintSystem.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTest>
#include <QUrl>

#include <chrono>

namespace quarntest {
namespace {

const ::testing::Environment* const engine =
    ::testing::AddGlobalTestEnvironment(new BrowserEngineEnvironment);

namespace G = Quarn2011TLGlobals;

using namespace std::chrono_literals;

constexpr std::chrono::seconds kLoadTimeout{20};

// The main window with the real browser, showing the two-page fixture.
class PrintEngineTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        platform::setBrowserComponentFactory({});
        start();
        Access::setPrintCopyGap(*window, 200);
        Quarn2011WebHelp& b = browser();
        // These three values are the "H|F|no" that the tests expect back after a print. They
        // differ on purpose from the header, footer and background in G::Settings below, or a
        // missing restore would go unnoticed.
        b.BrowserSetHeader(QStringLiteral("H"));
        b.BrowserSetFooter(QStringLiteral("F"));
        b.BrowserSetSetting(QStringLiteral("Main"), QStringLiteral("Print_Background"),
                            QStringLiteral("no"));
        QString error;
        ASSERT_TRUE(b.LoadURL(
            QUrl::fromLocalFile(fixture(QStringLiteral("browser/two-pages.html"))).toString(),
            error));
        // Waits for the title as well as for the end of the load, because a browser that has not
        // begun loading is not busy either.
        ASSERT_TRUE(waitUntil(
            [&] { return b.LocationName() == QLatin1String("Two Printed Pages") && !b.Busy(); },
            kLoadTimeout));
        // Assigned after start(), so that nothing done there can replace them. The copy count
        // stays at 1 while the tests ask for 2 or 3, so the number printed has to come from the
        // dialog.
        G::Settings.PrintMethod = QStringLiteral("E");
        G::Settings.PrintFileHeaders = QStringLiteral("Y");
        G::Settings.PrintFileHeadersType = QStringLiteral("U");
        G::Settings.PrintFileHeadersHeader = QStringLiteral("&w&bPage &p of &P");
        G::Settings.PrintFileHeadersFooter = QStringLiteral("&u");
        G::Settings.PrintFileBackground = QStringLiteral("Y");
        G::Settings.PrintFileCopies = 1;
    }

    void TearDown() override
    {
        // The print target is set through a free function and not on the window, so it would
        // outlast this test and send the next one's print into a file.
        platform::setPrintToFile(QString());
        MainWindowFixture::TearDown();
    }

    Quarn2011WebHelp& browser() const { return Access::browser(*window); }

    // Presses the toolbar's Print button and asks for `copies` in the dialog.
    void printCopies(const char* copies)
    {
        // The handler has to be in place before the click, because the click opens a modal dialog
        // and does not return until that has been answered.
        whenModalShows([copies](QWidget* modal) {
            auto* d = qobject_cast<frmQuarn2011VLPrint*>(modal);
            ASSERT_NE(d, nullptr);
            d->txtCopies->setText(QLatin1String(copies));
            d->cmdOK->click();
        });
        Access::toolbarClick(*window, QStringLiteral("Print"));
    }
};

TEST_F(PrintEngineTest, TwoCopiesPrintWithTheUserHeaderAndThePageSetupGoesBack)
{
    TempDir dir;
    int finished = 0;
    // The first target is set before the print and each later one by the handler when a copy ends:
    // after copy 1 the target is copy2.pdf, after copy 2 it is copy3.pdf. That last file must not
    // exist at the end, which shows that no third copy was printed.
    platform::setPrintToFile(dir.file(QStringLiteral("copy1.pdf")));
    // Each copy into a file of its own.
    QObject::connect(&browser(), &Quarn2011WebHelp::printFinished, window.get(),
                     [&](bool success, const QString& errorText) {
                         EXPECT_TRUE(success) << errorText.toStdString();
                         ++finished;
                         platform::setPrintToFile(
                             dir.file(QStringLiteral("copy%1.pdf").arg(finished + 1)));
                     });
    printCopies("2");
    EXPECT_EQ(finished, 2) << "the command returns once both copies are out";
    for (const char* copy : {"copy1.pdf", "copy2.pdf"}) {
        SCOPED_TRACE(copy);
        // Reads page 1 alone, so that text from page 2 cannot satisfy the checks on the header,
        // body and footer.
        const QString first = pdfText(dir.file(QLatin1String(copy)), 1, 1);
        EXPECT_TRUE(first.contains(QStringLiteral("Two Printed Pages"))) << first.toStdString();
        EXPECT_TRUE(first.contains(QStringLiteral("Page 1 of 2"))) << first.toStdString();
        EXPECT_TRUE(first.contains(QStringLiteral("First printed page text.")));
        EXPECT_TRUE(first.contains(QStringLiteral("file:///"))) << "the address as footer";
        const QString second = pdfText(dir.file(QLatin1String(copy)), 2, 2);
        EXPECT_TRUE(second.contains(QStringLiteral("Page 2 of 2"))) << second.toStdString();
    }
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("copy3.pdf"))));
    EXPECT_EQ(pageSetup(), QStringLiteral("H|F|no"));
    EXPECT_FALSE(G::Busy);
}

TEST_F(PrintEngineTest, APrintThatCannotBeWrittenShowsItsReasonOnceAndRestoresThePageSetup)
{
    TempDir dir;
    // The folder "missing" is never created, so the file cannot be opened for writing. Three
    // copies are asked for but one message is expected, so the failure must not be reported again
    // for each copy.
    const QString target = dir.file(QStringLiteral("missing/print.pdf"));
    platform::setPrintToFile(target);
    ScriptedDialogs dialogs;
    printCopies("3");
    ASSERT_EQ(dialogs.messageBoxes.size(), 1);
    EXPECT_TRUE(dialogs.messageBoxes.at(0).text.contains(target))
        << dialogs.messageBoxes.at(0).text.toStdString();
    EXPECT_EQ(pageSetup(), QStringLiteral("H|F|no"));
    EXPECT_FALSE(G::Busy);
}

TEST_F(PrintEngineTest, APrintSystemThatDoesNotAnswerEndsThePrintAndTheWindowGoesOn)
{
    PrintSystemDouble system;
    system->setPrinter(QStringLiteral("Office"));
    // A printer is set, so the print gets past the choice of printer and then waits for an answer
    // that does not come.
    system->setHanging(true);
    ScriptedDialogs dialogs;
    EventLoopHeartbeat heartbeat;
    QElapsedTimer clock;
    clock.start();
    printCopies("2");
    // A wait that blocked the event loop would show here as one gap of several seconds.
    EXPECT_LT(heartbeat.longestGap(), 500ms) << "the window paints and takes input meanwhile";
    // With the 5 seconds named in the message the limit is 8 seconds; a second copy that waited as
    // long again would need at least 10.
    EXPECT_LT(clock.elapsed(), platform::PrintSystemAnswerMs + 3000) << "no second copy is tried";
    ASSERT_EQ(dialogs.messageBoxes.size(), 1);
    EXPECT_EQ(dialogs.messageBoxes.at(0).text,
              QStringLiteral("The print system did not answer within 5 seconds."));
    EXPECT_EQ(pageSetup(), QStringLiteral("H|F|no"));
    EXPECT_FALSE(G::Busy);
}

TEST_F(PrintEngineTest, TheHelpPanesPrintButtonSaysOnceThatNothingCouldBePrinted)
{
    Quarn2011WebHelp& pane = Access::help(*window);
    // The pane loads a page of its own, apart from the browser's; an empty address means that this
    // load has not got anywhere yet, even if the pane is not busy.
    ASSERT_TRUE(
        waitUntil([&] { return !pane.LocationURL().isEmpty() && !pane.Busy(); }, kLoadTimeout));
    auto* print = pane.findChild<QPushButton*>(QStringLiteral("cmdPrint"));
    ASSERT_NE(print, nullptr);
    ASSERT_TRUE(print->isVisible());
    struct Case {
        const char* name;
        const char* printer;
        const char* refusal;
        QStringList messages;
    };
    const Case cases[] = {
        {"no printer", "", "", {QStringLiteral("No printer is available.")}},
        {"a printer that refuses",
         "Office",
         "Destination is full.",
         {QStringLiteral("Destination is full.")}},
        {"a printer", "Office", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each row, as are the dialogs below, so that jobs and messages are counted
        // from zero.
        PrintSystemDouble system;
        system->setPrinter(QLatin1String(c.printer));
        system->setRefusal(QLatin1String(c.refusal));
        ScriptedDialogs dialogs;
        QTest::mouseClick(print, Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return !pane.Busy(); }, kLoadTimeout));
        // Nothing more comes after the print's end.
        waitUntil([] { return false; }, 300ms);
        QStringList shown;
        for (const platform::MessageBoxRequest& box : dialogs.messageBoxes) {
            shown << box.text;
        }
        // Comparing the whole list catches a message shown twice as well as a wrong or missing
        // one.
        EXPECT_EQ(shown, c.messages);
        // A refused print still counts as one job, since it reached the print system; without a
        // printer none may be sent.
        EXPECT_EQ(system->jobs().size(), *c.printer == '\0' ? 0 : 1);
    }
}

} // namespace
} // namespace quarntest

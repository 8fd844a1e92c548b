#include "tests/app/MainWindowFixture.h"

#include "app/frmQuarn2011VLPrint.h"
#include "platform/browser/PrintTarget.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/browser/BrowserEngineEnvironment.h"

#include <QScopeGuard>
#include <QUrl>

#include <chrono>

namespace quarntest {
namespace {

const ::testing::Environment* const engine =
    ::testing::AddGlobalTestEnvironment(new BrowserEngineEnvironment);

namespace G = Quarn2011TLGlobals;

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
        b.BrowserSetHeader(QStringLiteral("H"));
        b.BrowserSetFooter(QStringLiteral("F"));
        b.BrowserSetSetting(QStringLiteral("Main"), QStringLiteral("Print_Background"),
                            QStringLiteral("no"));
        QString error;
        ASSERT_TRUE(b.LoadURL(
            QUrl::fromLocalFile(fixture(QStringLiteral("browser/two-pages.html"))).toString(),
            error));
        ASSERT_TRUE(waitUntil(
            [&] { return b.LocationName() == QLatin1String("Two Printed Pages") && !b.Busy(); },
            kLoadTimeout));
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
        platform::setPrintToFile(QString());
        MainWindowFixture::TearDown();
    }

    Quarn2011WebHelp& browser() const { return Access::browser(*window); }

    // Presses the toolbar's Print button and asks for `copies` in the dialog.
    void printCopies(const char* copies)
    {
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

} // namespace
} // namespace quarntest

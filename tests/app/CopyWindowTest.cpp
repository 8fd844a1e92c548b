/*
 * Tests the copy window without the main window: first the arithmetic of the capture rectangle and
 * the print size, then the buttons of a shown window with a fake browser in it. The tests put
 * margins and maxima into G::Settings, click a button and look at what came out: clipboard, PDF
 * file or print job, the hidden picture, the beeps and CopyBusy. The fixture installs the browser
 * factory and the register control before it makes the window, and puts the globals back after
 * destroying it.
 */
#include "app/frmQuarn2011VLCopy.h"

#include "app/Quarn2011TLGlobals.h"
#include "app/frmQuarn2011VLMargins.h"
#include "platform/browser/PrintSystem.h"
#include "platform/browser/PrintTarget.h"
#include "register/Quarn2011Register.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestSupport.h"
#include "tests/support/browser/FakeBrowserComponent.h"
#include "tests/support/browser/FakePrintSystem.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

// Reads and sets the window's CopyBusy flag, so a test can put the window into the state of a
// running capture without starting one.
struct frmQuarn2011VLCopyTestAccess {
    static bool copyBusy(const frmQuarn2011VLCopy& w) { return w.CopyBusy; }
    static void setCopyBusy(frmQuarn2011VLCopy& w, bool on) { w.CopyBusy = on; }
};

namespace quarntest {
namespace {

namespace G = Quarn2011TLGlobals;
using Access = frmQuarn2011VLCopyTestAccess;
using Settings = frmQuarn2011VLCopy::CaptureSettings;

// Two clearly different colours, so that single pixels of a bitmap tell whether it was cut at the
// right place.
const QRgb kOuter = qRgb(0x20, 0xa0, 0x40);
const QRgb kCorner = qRgb(0xd0, 0x20, 0x20);

TEST(CopyWindowArithmetic, TheCaptureLeavesOutTheMarginsAndCutsAtTheMaxima)
{
    // Settings are in the order left, top, right and bottom margin, then maximum width and height.
    // By default 800 - 4 - 1 = 795 and 600 - 4 - 1 = 595 pixels remain. A maximum only ever cuts,
    // and it cuts at the right and bottom, so the top left corner stays at the margins. A negative
    // margin counts as 0, giving 800 - 0 - 1 = 799. Two margins of 2147483647 must still leave
    // nothing, so their sum may not wrap round in 32 bits.
    struct Case {
        const char* name;
        QSize browser;
        Settings settings;
        QRect expected;
    };
    const Case cases[] = {
        {"default margins", {800, 600}, {4, 4, 1, 1, 0, 0}, {4, 4, 795, 595}},
        {"width limited at the right", {800, 600}, {4, 4, 1, 1, 300, 0}, {4, 4, 300, 595}},
        {"height limited at the bottom", {800, 600}, {4, 4, 1, 1, 0, 200}, {4, 4, 795, 200}},
        {"a maximum above the area is no limit",
         {800, 600},
         {4, 4, 1, 1, 900, 700},
         {4, 4, 795, 595}},
        {"a negative maximum is no limit", {800, 600}, {4, 4, 1, 1, -5, -5}, {4, 4, 795, 595}},
        {"no margins", {800, 600}, {0, 0, 0, 0, 0, 0}, {0, 0, 800, 600}},
        {"one pixel left", {10, 10}, {4, 4, 5, 5, 0, 0}, {4, 4, 1, 1}},
        {"margins that meet leave nothing", {10, 10}, {5, 5, 5, 5, 0, 0}, {}},
        {"margins wider than the browser", {800, 600}, {500, 4, 400, 1, 0, 0}, {}},
        {"margins taller than the browser", {800, 600}, {4, 400, 1, 300, 0, 0}, {}},
        {"margins at the Long limit", {800, 600}, {2147483647, 4, 2147483647, 1, 0, 0}, {}},
        {"a negative margin stays inside the browser",
         {800, 600},
         {-10, -10, 1, 1, 0, 0},
         {0, 0, 799, 599}},
        {"an empty browser", {0, 0}, {0, 0, 0, 0, 0, 0}, {}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // An empty result must be the default QRect itself, because the comparison includes the
        // position: an empty rectangle at (5, 5) would fail.
        EXPECT_EQ(frmQuarn2011VLCopy::CaptureRect(row.browser, row.settings), row.expected);
    }
}

TEST(CopyWindowArithmetic, ThePrintFillsThePageWidthUnlessThatMakesItTooTall)
{
    // A picture of 800 x 600 on a page 9000 wide is 600 x 9000 / 800 = 6750 high, which fits. One
    // of 600 x 1200 would be 18000 high on a page of 12000, so the height is set to 12000 and the
    // width becomes 600 x 12000 / 1200 = 6000. In the row 2 x 1 on 5, the height 2.5 goes to 2 and
    // not to 3. A picture or page without area gives the default QSize, which is -1 x -1 and not 0
    // x 0.
    struct Case {
        QSize picture;
        QSize page;
        QSize expected;
    };
    const Case cases[] = {
        {{800, 600}, {9000, 12000}, {9000, 6750}},
        {{600, 1200}, {9000, 12000}, {6000, 12000}},
        {{9000, 12000}, {9000, 12000}, {9000, 12000}},
        // Halves go to the even neighbour: 1000 x 3 / 8 = 375, 1001 x 3 / 8 = 375.375.
        {{8, 3}, {1001, 12000}, {1001, 375}},
        {{2, 1}, {5, 1000}, {5, 2}},
        {{0, 600}, {9000, 12000}, {}},
        {{800, 600}, {0, 0}, {}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message()
                     << row.picture.width() << " x " << row.picture.height() << " on "
                     << row.page.width() << " x " << row.page.height());
        EXPECT_EQ(frmQuarn2011VLCopy::PrintSize(row.picture.width(), row.picture.height(),
                                                row.page.width(), row.page.height()),
                  row.expected);
    }
}

// A copy window whose browser area is 800 x 600 pixels of one colour, with a
// block of another colour from the browser's pixel (4, 4) to (13, 13).
class CopyWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The factory must be in place before the window is made, since the window's browser comes
        // from it.
        platform::setBrowserComponentFactory(
            [](QWidget* parent) { return new FakeBrowserComponent(parent); });
        // The settings are global to the test program, so they are kept here for TearDown to put
        // back.
        m_saved = G::Settings;
        G::Settings.CaptureMarginLeft = 4;
        G::Settings.CaptureMarginTop = 4;
        G::Settings.CaptureMarginRight = 1;
        G::Settings.CaptureMarginBottom = 1;
        G::Settings.CaptureMaxWidth = 0;
        G::Settings.CaptureMaxHeight = 0;
        // A width of 0 means that no rectangle is stored; tests rely on it to see whether closing
        // stored one.
        G::CopyWindowLeft = G::CopyWindowTop = G::CopyWindowWidth = G::CopyWindowHeight = 0;
        m_services.UserControl_InitProperties();
        G::QZRegister = &m_services;

        window = std::make_unique<frmQuarn2011VLCopy>();
        window->FormMargin = 30;
        window->setLeft(1500);
        window->setTop(1200);
        // Two pixels of margin at the sides and bottom, 32 above for the buttons.
        window->resize(804, 634);
        window->show();
        // The expected numbers of the tests below rest on this size. A failure here ends SetUp,
        // and the test body is then not run.
        ASSERT_EQ(window->brwBrowser->size(), QSize(800, 600));
        paint(window->brwBrowser, kOuter);
        auto* corner = new QWidget(window->brwBrowser);
        corner->setGeometry(4, 4, 10, 10);
        paint(corner, kCorner);
        // A child added to a parent that is already visible stays hidden until it is shown itself.
        corner->show();
        // A known text on the clipboard, by which tests recognise that a button left it alone.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    }

    void TearDown() override
    {
        if (window) {
            // A test may end with the flag still set, as the one for the margins dialog does, and
            // a window with the flag set refuses to close.
            Access::setCopyBusy(*window, false);
        }
        // The window goes first, while the register control and the settings it works with are
        // still there.
        window.reset();
        G::QZRegister = nullptr;
        platform::setBrowserComponentFactory({});
        platform::setPrintToFile(QString());
        G::Settings = m_saved;
        G::CopyWindowLeft = G::CopyWindowTop = G::CopyWindowWidth = G::CopyWindowHeight = 0;
    }

    static void paint(QWidget* widget, QRgb colour)
    {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, QColor(colour));
        widget->setPalette(palette);
        // Without this a plain child widget does not fill itself with its palette's window colour.
        widget->setAutoFillBackground(true);
    }

    static QString clipboardText() { return QGuiApplication::clipboard()->text(); }

    std::unique_ptr<frmQuarn2011VLCopy> window;
    // Each test has a fresh fixture and so a count from 0; tests that loop over rows compare with
    // the count before the click instead.
    BeepCounter beeps;

private:
    G::StartupSettings m_saved;
    Quarn2011Register m_services;
};

TEST_F(CopyWindowTest, CopyPutsTheCapturedAreaOnTheClipboardAsABitmap)
{
    struct Case {
        const char* name;
        qint32 maxWidth;
        qint32 maxHeight;
        QSize size;
    };
    const Case cases[] = {
        {"no limit", 0, 0, {795, 595}},
        {"width limit", 300, 0, {300, 595}},
        {"both limits", 300, 200, {300, 200}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        G::Settings.CaptureMaxWidth = row.maxWidth;
        G::Settings.CaptureMaxHeight = row.maxHeight;
        // The counter runs on through the rows, so each row checks for one beep more than before.
        const int before = beeps.count();
        window->cmdCopy->click();

        const QImage image = QGuiApplication::clipboard()->image();
        ASSERT_EQ(image.size(), row.size);
        // The bitmap starts at the browser's pixel (4, 4), the block's corner.
        EXPECT_EQ(image.pixel(0, 0), kCorner);
        EXPECT_EQ(image.pixel(9, 9), kCorner);
        // The block covers the browser's pixels 4 to 13, which are 0 to 9 in the bitmap, so (10,
        // 10) is the first diagonal pixel outside it. Together with the two checks above, this
        // catches a shift of a single pixel.
        EXPECT_EQ(image.pixel(10, 10), kOuter);
        EXPECT_EQ(image.pixel(row.size.width() - 1, row.size.height() - 1), kOuter);
        EXPECT_EQ(window->picPicture->Picture().size(), row.size);
        // The captured bitmap is kept in the picture box, which itself stays hidden.
        EXPECT_FALSE(window->picPicture->isVisible());
        EXPECT_EQ(beeps.count(), before + 1);
        EXPECT_FALSE(Access::copyBusy(*window));
    }
}

TEST_F(CopyWindowTest, CopyURLPutsTheAddressTheCopyWindowShowsNow)
{
    auto* browser = static_cast<FakeBrowserComponent*>(window->brwBrowser);
    browser->Navigate(QStringLiteral("http://example.invalid/first"));
    // Navigation ends later, in the event loop, so the test waits for it before going on to the
    // next address.
    ASSERT_TRUE(waitUntil([&] { return !browser->Busy(); }));
    // The user followed a link in the copy window.
    browser->Navigate(QStringLiteral("http://example.invalid/followed"));
    ASSERT_TRUE(waitUntil([&] { return !browser->Busy(); }));

    window->cmdCopyURL->click();
    EXPECT_EQ(clipboardText(), QStringLiteral("http://example.invalid/followed"));
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_FALSE(Access::copyBusy(*window));
}

// Width and height of the images a PDF holds, as "w x h" texts.
QStringList pdfImageSizes(const QString& pdf)
{
    // Relies on the pdfimages tool. If it is missing or takes more than ten seconds, the list is
    // empty and the comparison in the test fails.
    QProcess process;
    process.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    if (!process.waitForFinished(10000)) {
        return {};
    }
    QStringList sizes;
    const QStringList lines = QString::fromLocal8Bit(process.readAllStandardOutput()).split('\n');
    // The first two lines of the listing are the column titles and a rule.
    for (const QString& line : lines.mid(2)) {
        const QStringList fields = line.simplified().split(' ');
        // Width and height are the fourth and fifth columns; the empty text after the last line
        // break has too few fields and is passed over.
        if (fields.size() > 4) {
            sizes.append(fields.at(3) + QStringLiteral(" x ") + fields.at(4));
        }
    }
    return sizes;
}

TEST_F(CopyWindowTest, PrintPutsTheCapturedAreaOnOnePage)
{
    TempDir folder;
    const QString pdf = folder.file(QStringLiteral("capture.pdf"));
    // With a file set, the print button writes its PDF there, so this test needs no print system.
    platform::setPrintToFile(pdf);
    G::Settings.CaptureMaxWidth = 300;

    window->cmdPrint->click();
    ASSERT_TRUE(QFile::exists(pdf));
    // One entry means one image, and its 300 x 595 pixels are those of the capture: the bitmap is
    // scaled on the page, not resampled before it.
    EXPECT_EQ(pdfImageSizes(pdf), QStringList{QStringLiteral("300 x 595")});
    EXPECT_EQ(window->picPicture->Picture().size(), QSize(300, 595));
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_FALSE(Access::copyBusy(*window));
    // A print leaves the clipboard alone.
    EXPECT_EQ(clipboardText(), QStringLiteral("before"));
}

TEST_F(CopyWindowTest, PrintGoesToThePrinterUnderThePagesTitleOrSaysWhyNot)
{
    using namespace std::chrono_literals;
    auto* browser = static_cast<FakeBrowserComponent*>(window->brwBrowser);
    // The title is tied to the address, so it is set before the browser goes there.
    browser->setTitle(QStringLiteral("http://example.invalid/shown"), QStringLiteral("Shown Page"));
    browser->Navigate(QStringLiteral("http://example.invalid/shown"));
    ASSERT_TRUE(waitUntil([&] { return !browser->Busy(); }));
    G::Settings.CaptureMaxWidth = 300;
    // A row describes the print system and the message it should lead to. The refusal text reaches
    // the user unchanged; a missing printer and a missing answer have texts of their own.
    struct Case {
        const char* name;
        const char* printer;
        bool hanging;
        const char* refusal;
        const char* message; // "" for none
    };
    const Case cases[] = {
        {"a printer", "Office", false, "", ""},
        {"no printer", "", false, "", "No printer is available."},
        {"a printer that refuses", "Office", false, "Destination \"Office\" is not accepting jobs.",
         "Destination \"Office\" is not accepting jobs."},
        {"a print system that never answers", "Office", true, "",
         "The print system did not answer within 5 seconds."},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Each row gets its own print system, so its list of jobs starts empty.
        PrintSystemDouble system;
        system->setPrinter(QLatin1String(row.printer));
        system->setHanging(row.hanging);
        system->setRefusal(QString::fromUtf8(row.refusal));
        ScriptedDialogs dialogs;
        // Measures how long the event loop stands still while the click is handled. In the row
        // that never answers the print gives up only after five seconds, and the window must go on
        // working all that time.
        EventLoopHeartbeat heartbeat;
        const int before = beeps.count();
        QTest::mouseClick(window->cmdPrint, Qt::LeftButton);
        EXPECT_LT(heartbeat.longestGap(), 300ms) << "the window paints and takes input meanwhile";
        // One beep marks the end of the print whether it worked or not.
        EXPECT_EQ(beeps.count(), before + 1);
        EXPECT_FALSE(Access::copyBusy(*window));
        if (*row.message == '\0') {
            EXPECT_TRUE(dialogs.messageBoxes.isEmpty());
            const QList<FakePrintSystem::Job> jobs = system->jobs();
            ASSERT_EQ(jobs.size(), 1);
            EXPECT_EQ(jobs.at(0).job.destination, QStringLiteral("Office"));
            EXPECT_EQ(jobs.at(0).job.title, QStringLiteral("Shown Page"));
            TempDir folder;
            const QString pdf = folder.file(QStringLiteral("printed.pdf"));
            // The job holds its PDF as bytes, while pdfimages reads a file.
            writeAll(pdf, jobs.at(0).pdf);
            EXPECT_EQ(pdfImageSizes(pdf), QStringList{QStringLiteral("300 x 595")});
        } else {
            ASSERT_EQ(dialogs.messageBoxes.size(), 1);
            EXPECT_EQ(dialogs.messageBoxes.at(0).text, QLatin1String(row.message));
            EXPECT_TRUE(dialogs.messageBoxes.at(0).caption.endsWith(QStringLiteral(" Error")));
        }
    }
}

TEST_F(CopyWindowTest, MarginsThatLeaveNoAreaAreRefusedWithABeepAndNothingMade)
{
    TempDir folder;
    const QString pdf = folder.file(QStringLiteral("nothing.pdf"));
    platform::setPrintToFile(pdf);
    struct Case {
        const char* name;
        qint32 left, top, right, bottom;
    };
    // The margins add up to 500 + 400 = 900 of 800 pixels across, 300 + 300 = 600 of 600 down, and
    // 400 + 400 = 800 of 800 across. A sum that just reaches the browser's size is refused like a
    // larger one.
    const Case cases[] = {
        {"wider than the browser", 500, 4, 400, 1},
        {"taller than the browser", 4, 300, 1, 300},
        {"exactly the browser", 400, 4, 400, 1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        G::Settings.CaptureMarginLeft = row.left;
        G::Settings.CaptureMarginTop = row.top;
        G::Settings.CaptureMarginRight = row.right;
        G::Settings.CaptureMarginBottom = row.bottom;
        // Copy and print must both refuse before anything is made: the old clipboard text, no file
        // and an empty picture box show it. The beep alone would not, as a successful capture
        // beeps once too.
        for (QPushButton* button : {window->cmdCopy, window->cmdPrint}) {
            SCOPED_TRACE(button->objectName().toStdString());
            const int before = beeps.count();
            button->click();
            EXPECT_EQ(beeps.count(), before + 1);
            EXPECT_FALSE(Access::copyBusy(*window));
            EXPECT_EQ(clipboardText(), QStringLiteral("before"));
            EXPECT_FALSE(QFile::exists(pdf));
            EXPECT_TRUE(window->picPicture->Picture().isNull());
        }
    }
    // The window still closes.
    window->close();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(CopyWindowTest, WhileACaptureRunsTheWindowStaysAndItsCaptureButtonsDoNothing)
{
    // Setting the flag by hand takes the place of a capture that is still under way.
    Access::setCopyBusy(*window, true);
    for (QPushButton* button : {window->cmdCopy, window->cmdCopyURL, window->cmdPrint}) {
        SCOPED_TRACE(button->objectName().toStdString());
        button->click();
        // The buttons are ignored without a beep, unlike margins that leave no area.
        EXPECT_EQ(beeps.count(), 0);
        EXPECT_EQ(clipboardText(), QStringLiteral("before"));
    }
    window->close();
    EXPECT_TRUE(window->isVisible());
    // A refused close must not store the rectangle either, so the width is still 0.
    EXPECT_EQ(G::CopyWindowWidth, 0);

    // Once the flag is clear the same window closes and stores its outer rectangle in twips,
    // including the changes made here. The top is still the 1200 from SetUp.
    Access::setCopyBusy(*window, false);
    window->setLeft(2100);
    window->setWidth(9000);
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(G::CopyWindowLeft, 2100);
    EXPECT_EQ(G::CopyWindowTop, 1200);
    EXPECT_EQ(G::CopyWindowWidth, 9000);
    EXPECT_EQ(G::CopyWindowHeight, window->Height());
}

TEST_F(CopyWindowTest, TheBrowserFillsTheWindowBelowTheButtonsLessTheFormMargin)
{
    // At 15 twips per pixel the buttons take 480 / 15 = 32 pixels. A client area of 804 x 634
    // leaves 804 - 2 - 2 = 800 and 634 - 32 - 2 = 600. One of 2 x 10 would give negative sizes,
    // which are held at 0, while the position stays at (2, 32).
    struct Case {
        QSize client;
        QSize browser;
    };
    // 30 twips of margin are 2 pixels; the buttons take the first 480 twips.
    const Case cases[] = {{{804, 634}, {800, 600}}, {{400, 300}, {396, 266}}, {{2, 10}, {0, 0}}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.client.width());
        window->resize(row.client);
        EXPECT_EQ(window->brwBrowser->geometry(), QRect(QPoint(2, 32), row.browser));
    }
}

TEST_F(CopyWindowTest, SetupOpensTheMarginsDialogBelowTheCaptionAndAsksForItsHelp)
{
    // Fixed here so that the expected place does not depend on the platform's caption: the
    // dialog's top is 1200 + 300 = 1500.
    window->CaptionHeight = 300;
    QStringList topics;
    QObject::connect(window.get(), &frmQuarn2011VLCopy::HelpTopic, window.get(),
                     [&topics](const QString& topic) { topics.append(topic); });
    QPoint place;
    QString caption;
    // The handler must be registered before the click below, which does not return until the
    // dialog has closed.
    whenModalShows([&](QWidget* modal) {
        auto* margins = qobject_cast<frmQuarn2011VLMargins*>(modal);
        ASSERT_NE(margins, nullptr);
        place = QPoint(margins->Left(), margins->Top());
        caption = margins->Caption();
        margins->cmdCancel->click();
    });
    // A capture under way does not keep the dialog from opening.
    Access::setCopyBusy(*window, true);
    window->cmdMargins->click();
    EXPECT_EQ(place, QPoint(1800, 1500));
    EXPECT_EQ(caption, QStringLiteral("Copy to Bitmap Setup"));
    // The margins topic is asked for when the dialog opens, and the window's own topic again when
    // it has closed, so the order matters.
    EXPECT_EQ(topics,
              (QStringList{QStringLiteral("TL2003Margins"), QStringLiteral("TL2003Capture")}));
}

} // namespace
} // namespace quarntest

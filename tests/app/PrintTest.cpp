/*
 * Tests printing from both ends: the print dialog on its own, and the main window's Print command,
 * which opens that dialog and then prints. Settings travel as global state: applySettings() fills
 * them, the dialog loads them and writes them back on OK, and settingsText() turns them into one
 * line for comparison. For the command, a fake browser component counts the prints and notes the
 * page setup it finds at each one. That shows both which setup a copy was printed with and, read
 * again later, whether the stored one came back.
 */
#include "tests/app/MainWindowFixture.h"

#include "app/Quarn2003HelpSubs.h"
#include "app/Quarn2011TLSubs.h"
#include "app/frmQuarn2011VLPrint.h"
#include "tests/support/ScriptedDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QRadioButton>

namespace quarntest {
namespace {

namespace G = Quarn2011TLGlobals;

// The print settings in the dialog's order of fields.
struct PrintSettings {
    // "C" prints through the image copy, "E" through the browser. An unknown value counts as the
    // browser, which the row with "X" pins down.
    const char* method;
    // "Y" means on; a lower-case "y" counts as off.
    const char* headers;
    // "U" stands for the user's own texts, "D" for the browser's; a lower-case "u" is taken as the
    // latter.
    const char* type;
    const char* header;
    const char* footer;
    const char* background;
    qint32 copies;
};

void applySettings(const PrintSettings& s)
{
    G::Settings.PrintMethod = QLatin1String(s.method);
    G::Settings.PrintFileHeaders = QLatin1String(s.headers);
    G::Settings.PrintFileHeadersType = QLatin1String(s.type);
    G::Settings.PrintFileHeadersHeader = QLatin1String(s.header);
    G::Settings.PrintFileHeadersFooter = QLatin1String(s.footer);
    G::Settings.PrintFileBackground = QLatin1String(s.background);
    G::Settings.PrintFileCopies = s.copies;
}

// Joins the seven fields in the order of PrintSettings, so an expected string such as
// "C|Y|U|&w&b&p|&u|N|2" can be read against the struct. The copies stand last, which lets a test
// replace that one field.
QString settingsText()
{
    const G::StartupSettings& s = G::Settings;
    return QStringList{s.PrintMethod,
                       s.PrintFileHeaders,
                       s.PrintFileHeadersType,
                       s.PrintFileHeadersHeader,
                       s.PrintFileHeadersFooter,
                       s.PrintFileBackground,
                       QString::number(s.PrintFileCopies)}
        .join(QLatin1Char('|'));
}

void typeInto(QWidget* box, const QString& keys)
{
    for (const QChar c : keys) {
        // Qt's key codes for letters are those of the capitals, hence 'b' is sent as the key 'B'
        // with the text "b". Backspace has a key code of its own and goes without text.
        const int key =
            c == QLatin1Char('\b') ? int(Qt::Key_Backspace) : int(c.toUpper().unicode());
        const QString text = c == QLatin1Char('\b') ? QString() : QString(c);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(box, &release);
    }
}

// The dialog as the program opens it: placed (which loads it), then set
// from the settings.
class PrintDialogTest : public MainWindowFixture {
protected:
    // The dialog is made with the main window, so the window has to be started first. Setting the
    // left edge is what loads the form; LoadFromSettings() is left to the tests, which call it
    // once their settings are in place.
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        start();
        dialog = std::make_unique<frmQuarn2011VLPrint>(window.get());
        dialog->setLeft(0);
    }

    void TearDown() override
    {
        dialog.reset();
        MainWindowFixture::TearDown();
    }

    // "1" for each enabled control of the list, "0" for each disabled one.
    QString enabledStates() const
    {
        // The places in the string matter: the tables list their states in this order, so a
        // control added or moved here shifts the expected strings.
        const frmQuarn2011VLPrint& d = *dialog;
        QString states;
        for (const QWidget* w : std::initializer_list<const QWidget*>{
                 d.optUserDefined, d.optDefault, d.lblHeader, d.txtHeader, d.lblFooter, d.txtFooter,
                 d.cmdReset, d.chkPrintHeaders, d.chkPrintBackground, d.lblCopies, d.txtCopies,
                 d.optCopy, d.optExplorer, d.cmdOK}) {
            states += w->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        }
        return states;
    }

    std::unique_ptr<frmQuarn2011VLPrint> dialog;
};

TEST_F(PrintDialogTest, EnabledStatesFollowTheMethodAndTheHeaderOptions)
{
    struct Case {
        const char* name;
        PrintSettings settings;
        // user, default, lblHeader, txtHeader, lblFooter, txtFooter, reset,
        // headers, background, lblCopies, copies, optCopy, optExplorer, OK
        const char* states;
    };
    const Case cases[] = {
        {"image copy", {"C", "Y", "U", "", "", "Y", 1}, "00000000000111"},
        {"browser, user texts", {"E", "Y", "U", "", "", "Y", 1}, "11111111111111"},
        {"browser, default texts", {"E", "Y", "D", "", "", "Y", 1}, "11000011111111"},
        {"browser, no headers", {"E", "N", "U", "", "", "N", 1}, "00000011111111"},
        {"an unknown method prints through the browser",
         {"X", "Y", "U", "", "", "Y", 1},
         "11111111111111"},
    };
    // With the image copy only the last three stay enabled: the two methods and OK. Default texts
    // switch off places 3 to 6, the labels and boxes of header and footer, and with headers off
    // places 1 and 2 go too. Reset, place 7, stays on in all the browser rows.
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        applySettings(row.settings);
        // The same dialog takes all rows, so loading also has to enable again what the row before
        // had disabled.
        dialog->LoadFromSettings();
        EXPECT_EQ(enabledStates(), QLatin1String(row.states));
    }
}

// The steps build on each other. The image copy disables the header options but doesn't clear
// them: going back to the browser finds the headers still off, and turning them on brings back the
// user texts chosen at the second step.
TEST_F(PrintDialogTest, ClicksChangeTheStatesAsTheyGo)
{
    applySettings({"E", "Y", "U", "", "", "Y", 1});
    dialog->LoadFromSettings();
    struct Step {
        const char* name;
        QAbstractButton* (*button)(frmQuarn2011VLPrint&);
        const char* states;
    };
    using D = frmQuarn2011VLPrint;
    const Step steps[] = {
        {"default texts", [](D& d) -> QAbstractButton* { return d.optDefault; }, "11000011111111"},
        {"user texts again", [](D& d) -> QAbstractButton* { return d.optUserDefined; },
         "11111111111111"},
        {"headers off", [](D& d) -> QAbstractButton* { return d.chkPrintHeaders; },
         "00000011111111"},
        {"image copy", [](D& d) -> QAbstractButton* { return d.optCopy; }, "00000000000111"},
        {"the browser again, headers still off",
         [](D& d) -> QAbstractButton* { return d.optExplorer; }, "00000011111111"},
        {"headers on", [](D& d) -> QAbstractButton* { return d.chkPrintHeaders; },
         "11111111111111"},
    };
    // One after the other, as the user clicks.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.button(*dialog)->click();
        EXPECT_EQ(enabledStates(), QLatin1String(step.states));
    }
}

TEST_F(PrintDialogTest, TheControlsShowTheSettings)
{
    struct Case {
        const char* name;
        PrintSettings settings;
        // copy, explorer, headers, user, default, background, header, footer, copies
        const char* shown;
    };
    const Case cases[] = {
        {"user texts, 3 copies", {"E", "Y", "U", "&w", "&u", "Y", 3}, "01110 1|&w|&u|3"},
        {"image copy, defaults", {"C", "N", "D", "", "", "N", 1}, "10001 0|||1"},
        {"flags other than Y are off", {"E", "y", "u", "", "", "yes", 2}, "01001 0|||2"},
        {"no copies shows one", {"E", "Y", "D", "", "", "Y", 0}, "01101 1|||1"},
        {"fewer than none shows one", {"E", "Y", "D", "", "", "Y", -5}, "01101 1|||1"},
    };
    // The flags are read by exact match, so "y", "u" and "yes" give 01001 0: browser, headers off,
    // default texts, background off. The box shows at least one copy, so 0 and -5 both come out as
    // 1.
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        applySettings(row.settings);
        dialog->LoadFromSettings();
        const frmQuarn2011VLPrint& d = *dialog;
        QString shown;
        for (const QAbstractButton* b : std::initializer_list<const QAbstractButton*>{
                 d.optCopy, d.optExplorer, d.chkPrintHeaders, d.optUserDefined, d.optDefault}) {
            shown += b->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
        }
        shown += QLatin1Char(' ') + QLatin1String(d.chkPrintBackground->isChecked() ? "1" : "0") +
                 QLatin1Char('|') + d.txtHeader->text() + QLatin1Char('|') + d.txtFooter->text() +
                 QLatin1Char('|') + d.txtCopies->text();
        EXPECT_EQ(shown, QLatin1String(row.shown));
    }
}

TEST_F(PrintDialogTest, OKStoresEveryChoiceAndTheLeadingNumberOfCopies)
{
    struct Case {
        const char* name;
        const char* copies;
        qint32 stored;
    };
    const Case cases[] = {
        {"empty", "", 1},
        {"zero", "0", 1},
        {"three", "3", 3},
        {"rounded up", "3.6", 4},
        {"a half goes to the even one", "2.5", 2},
        {"text after the number", "7 copies", 7},
        {"no number", "many", 1},
        {"negative", "-4", 1},
        {"beyond a Long", "99999999999", 1},
        {"the largest Long", "2147483647", 2147483647},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Five copies are in the settings beforehand and no row expects 5, so an OK that stores
        // nothing can't pass.
        applySettings({"E", "Y", "D", "", "", "Y", 5});
        dialog->LoadFromSettings();
        // Set past the key filter, so that texts with letters or a sign reach OK. The leading
        // number is rounded, halves to even (2.5 gives 2, 3.6 gives 4); a number below 1 or above
        // 2147483647, or no number at all, becomes 1.
        dialog->txtCopies->setText(QLatin1String(row.copies));
        dialog->cmdOK->click();
        EXPECT_TRUE(dialog->OK);
        EXPECT_TRUE(G::DialogOK);
        EXPECT_EQ(G::Settings.PrintFileCopies, row.stored);
        // OK has ended this dialog, so the next row gets a new one. The one made after the last
        // row serves the checks below the loop.
        dialog = std::make_unique<frmQuarn2011VLPrint>(window.get());
        dialog->setLeft(0);
    }

    // This part starts from settings that differ from the choices in all but the headers flag, so
    // six of the seven fields have to change.
    applySettings({"E", "Y", "D", "", "", "Y", 1});
    dialog->LoadFromSettings();
    dialog->optUserDefined->click();
    dialog->txtHeader->setText(QStringLiteral("&w&b&p"));
    dialog->txtFooter->setText(QStringLiteral("&u"));
    dialog->chkPrintBackground->click();
    dialog->optCopy->click();
    dialog->txtCopies->setText(QStringLiteral("2"));
    dialog->cmdOK->click();
    EXPECT_EQ(settingsText(), QStringLiteral("C|Y|U|&w&b&p|&u|N|2"));
}

TEST_F(PrintDialogTest, CancelAndTheWindowButtonChangeNothing)
{
    applySettings({"E", "Y", "U", "&w", "&u", "Y", 2});
    const QString before = settingsText();
    struct Case {
        const char* name;
        std::function<void(frmQuarn2011VLPrint&)> closeIt;
    };
    const Case cases[] = {
        {"Cancel", [](frmQuarn2011VLPrint& d) { d.cmdCancel->click(); }},
        {"window button", [](frmQuarn2011VLPrint& d) { d.close(); }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        dialog = std::make_unique<frmQuarn2011VLPrint>(window.get());
        dialog->setLeft(0);
        dialog->LoadFromSettings();
        // Set to true first, so that false afterwards proves that the flag was written while the
        // dialog closed.
        G::DialogOK = true;
        dialog->optCopy->click();
        dialog->txtCopies->setText(QStringLiteral("9"));
        row.closeIt(*dialog);
        EXPECT_FALSE(dialog->OK);
        EXPECT_FALSE(G::DialogOK) << "the flag goes to the program however the dialog closes";
        EXPECT_EQ(settingsText(), before);
    }
}

TEST_F(PrintDialogTest, ResetPutsTheBrowserDefaultsInTheBoxes)
{
    applySettings({"E", "Y", "U", "&t", "&T", "Y", 1});
    dialog->LoadFromSettings();
    dialog->show();
    dialog->cmdReset->click();
    EXPECT_EQ(dialog->txtHeader->text(), QStringLiteral("&w&bPage &p of &P"));
    EXPECT_EQ(dialog->txtFooter->text(), QStringLiteral("&u&b&d"));
    EXPECT_EQ(dialog->focusWidget(), dialog->txtHeader);
}

TEST_F(PrintDialogTest, TheCopiesBoxTakesDigitsAndBackspaceOnly)
{
    struct Case {
        const char* name;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {"digits", "120", "1120"},
        {"letters, signs and points dropped", "a-2.b+3 ", "123"},
        {"backspace", "45\b", "14"},
    };
    // The keys come after the "1" already there: "120" makes 1120, "a-2.b+3 " leaves 2 and 3 for
    // 123, and "45" followed by a backspace makes 145 and then 14.
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        dialog->txtCopies->setText(QStringLiteral("1"));
        dialog->txtCopies->setCursorPosition(1);
        typeInto(dialog->txtCopies, QString::fromLatin1(row.typed));
        EXPECT_EQ(dialog->txtCopies->text(), QLatin1String(row.shown));
    }
}

// With QUARN_SCREENSHOT_DIR set, the dialog is also saved there.
TEST_F(PrintDialogTest, EveryCaptionFitsAndEveryControlLiesInsideItsFrame)
{
    applySettings({"E", "Y", "U", "&w&bPage &p of &P", "&u&b&d", "Y", 2});
    dialog->LoadFromSettings();
    dialog->show();
    QApplication::processEvents();
    const QRect client = dialog->clientArea()->rect();
    for (const platform::Control& control : dialog->controls()) {
        auto* widget = qobject_cast<QWidget*>(control.object());
        // A control may stand for an object that isn't a widget and so has no rectangle to check.
        if (widget == nullptr) {
            continue;
        }
        SCOPED_TRACE(widget->objectName().toStdString());
        const QRect inClient(widget->mapTo(dialog->clientArea(), QPoint(0, 0)), widget->size());
        EXPECT_TRUE(client.contains(inClient));
        // The client area alone isn't enough for a control in a frame: it could stick out of the
        // frame and still lie inside the window.
        if (QWidget* container = widget->parentWidget(); container != dialog->clientArea()) {
            EXPECT_TRUE(container->rect().contains(widget->geometry()));
        }
        // Asked before QAbstractButton, since a QPushButton is one too and would otherwise get the
        // weaker check.
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            // A style's push buttons ask for more than their caption needs.
            EXPECT_GT(button->width(),
                      button->fontMetrics().horizontalAdvance(button->text()) + 12);
        } else if (qobject_cast<QAbstractButton*>(widget) != nullptr ||
                   qobject_cast<platform::Label*>(widget) != nullptr) {
            EXPECT_GE(widget->width(), widget->sizeHint().width());
        }
    }
    const QString dir = qEnvironmentVariable("QUARN_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        dialog->grab().save(dir + QStringLiteral("/print-dialog.png"));
    }
}

// The third state, partly checked, counts as N, and so does a null pointer, which is tried after
// the loop.
TEST(CheckToYNTest, OnlyACheckedBoxIsY)
{
    const std::pair<Qt::CheckState, const char*> cases[] = {
        {Qt::Checked, "Y"}, {Qt::Unchecked, "N"}, {Qt::PartiallyChecked, "N"}};
    for (const auto& [state, flag] : cases) {
        QCheckBox box;
        box.setTristate(true);
        box.setCheckState(state);
        EXPECT_EQ(Quarn2011TLSubs::CheckToYN(&box), QLatin1String(flag));
    }
    EXPECT_EQ(Quarn2011TLSubs::CheckToYN(nullptr), QStringLiteral("N"));
}

// The print command of the main window over a browser that prints at once.
class PrintCommandTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        start();
        G::Settings.ShowHelp = QStringLiteral("Y");
        Access::setPrintCopyGap(*window, kGapMs);
        fake = Access::browser(*window).findChild<FakeBrowserComponent*>();
        // A failed ASSERT in SetUp() keeps the test body from running, so the tests can use `fake`
        // without a check of their own.
        ASSERT_NE(fake, nullptr);
    }

    // Sets the page setup as another program left it.
    // As pageSetup() reads it: "*" removes the value.
    void storePageSetup(const QString& header, const QString& footer, const QString& background)
    {
        const std::pair<const char*, const char*> names[] = {
            {"PageSetup", "header"}, {"PageSetup", "footer"}, {"Main", "Print_Background"}};
        const QString values[] = {header, footer, background};
        Quarn2011WebHelp& b = Access::browser(*window);
        for (int i = 0; i < 3; ++i) {
            const QString key = QLatin1String(names[i].first);
            const QString name = QLatin1String(names[i].second);
            // Removing a value and storing an empty one are different cases: with "*" the browser
            // has no value and its defaults apply, with "" it has a text that prints nothing.
            if (values[i] == QLatin1String("*")) {
                platform::removeBrowserSetting(key, name);
            } else {
                b.BrowserSetSetting(key, name, values[i]);
            }
        }
    }

    // Presses the toolbar's Print button; `answer` works the dialog.
    bool pressPrint(const std::function<void(frmQuarn2011VLPrint&)>& answer)
    {
        // Arranged before the click, because the click runs the dialog modally and comes back only
        // after it has closed and, in the case of OK, after the printing.
        whenModalShows([this, answer](QWidget* modal) {
            auto* d = qobject_cast<frmQuarn2011VLPrint*>(modal);
            ASSERT_NE(d, nullptr);
            dialogSeen = true;
            helpWhileOpen = Quarn2003HelpSubs::PendingHelpPage;
            answer(*d);
        });
        return Access::toolbarClick(*window, QStringLiteral("Print"));
    }

    static constexpr qint32 kGapMs = 150;
    FakeBrowserComponent* fake = nullptr;
    bool dialogSeen = false;
    QString helpWhileOpen;
};

TEST_F(PrintCommandTest, EachCopyPrintsWithThePageSetupOfTheSettingsThenItGoesBack)
{
    struct Case {
        const char* name;
        PrintSettings settings;
        const char* stored; // the page setup before the print; "*" never stored
        const char* printed;
    };
    const Case cases[] = {
        {"user texts, 3 copies, no background",
         {"E", "Y", "U", "&w&bPage &p of &P", "&u", "N", 3},
         "H|F|yes",
         "&w&bPage &p of &P|&u|no"},
        {"headers off", {"E", "N", "U", "&w", "&u", "Y", 1}, "H|F|no", "||yes"},
        {"the browser's own texts stay", {"E", "Y", "D", "&w", "&u", "Y", 2}, "H|F|no", "H|F|yes"},
        {"the browser's defaults where it has none, which it still has none of after",
         {"E", "Y", "D", "&w", "&u", "Y", 1},
         "*|*|*",
         "&w&bPage &p of &P|&u&b&d|yes"},
        {"an empty page setup of the browser's own prints none",
         {"E", "Y", "D", "&w", "&u", "Y", 1},
         "||no",
         "||yes"},
        {"user texts over a page setup never stored",
         {"E", "Y", "U", "&w", "&u", "N", 1},
         "*|*|*",
         "&w|&u|no"},
        {"no copies read from the settings still prints one",
         {"E", "Y", "D", "", "", "Y", 0},
         "H|F|yes",
         "H|F|yes"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const QStringList stored = QString::fromLatin1(row.stored).split(QLatin1Char('|'));
        storePageSetup(stored.at(0), stored.at(1), stored.at(2));
        applySettings(row.settings);
        const qint32 copies = std::max(row.settings.copies, 1);
        // The dialog shows at least one copy, and OK stores what it shows.
        const QString settingsAfter =
            settingsText().section(QLatin1Char('|'), 0, 5) + u'|' + QString::number(copies);
        // The fake lives through all rows, so its records are cleared for each.
        fake->prints = 0;
        fake->printedPageSetups.clear();
        fake->printTimes.clear();
        BeepCounter beeps;
        EXPECT_TRUE(pressPrint([](frmQuarn2011VLPrint& d) { d.cmdOK->click(); }))
            << "the control's own print is stopped";
        EXPECT_EQ(fake->prints, copies);
        // One equal entry is expected per copy: the setup has to stay in force from the first copy
        // to the last.
        EXPECT_EQ(fake->printedPageSetups, QStringList(copies, QLatin1String(row.printed)));
        for (qsizetype i = 1; i < fake->printTimes.size(); ++i) {
            // A timer may fire a little early, so 5 milliseconds are let off: 145 are enough for a
            // gap of 150. A single copy has no gap and skips the loop.
            EXPECT_GE(fake->printTimes.at(i) - fake->printTimes.at(i - 1), kGapMs - 5);
        }
        EXPECT_EQ(beeps.count(), 2);
        // The stored setup is back after the print, and a value that was missing before is missing
        // again, not stored as a default or an empty text.
        EXPECT_EQ(pageSetup(), QLatin1String(row.stored));
        EXPECT_EQ(settingsText(), settingsAfter);
        EXPECT_FALSE(G::Busy);
        EXPECT_TRUE(helpWhileOpen.endsWith(QLatin1String("2003Print")))
            << helpWhileOpen.toStdString();
        EXPECT_EQ(Quarn2003HelpSubs::PendingHelpPage, Access::help(*window).HomePage());
    }
}

TEST_F(PrintCommandTest, CancelPrintsNothing)
{
    storePageSetup(QStringLiteral("H"), QStringLiteral("F"), QStringLiteral("yes"));
    applySettings({"E", "Y", "U", "&w", "&u", "N", 2});
    const QString before = settingsText();
    BeepCounter beeps;
    pressPrint([](frmQuarn2011VLPrint& d) {
        d.txtCopies->setText(QStringLiteral("5"));
        d.cmdCancel->click();
    });
    // Without this, the checks for nothing printed would also pass if no dialog had come up.
    EXPECT_TRUE(dialogSeen);
    EXPECT_EQ(fake->prints, 0);
    EXPECT_EQ(beeps.count(), 0);
    EXPECT_EQ(settingsText(), before);
    EXPECT_EQ(pageSetup(), QStringLiteral("H|F|yes"));
    EXPECT_FALSE(G::Busy);
    EXPECT_EQ(Quarn2003HelpSubs::PendingHelpPage, Access::help(*window).HomePage());
}

TEST_F(PrintCommandTest, TheImageCopyMethodClearsBusyAndOpensTheCopyWindow)
{
    applySettings({"E", "Y", "U", "&w", "&u", "Y", 2});
    QString opened;
    // Starts as true, so false at the end shows that the copy window did come up and found the
    // flag cleared.
    bool busyInCopy = true;
    pressPrint([&](frmQuarn2011VLPrint& d) {
        // The copy window comes up once the dialog has gone; the user
        // closes it.
        whenModalShows([&](QWidget* modal) {
            opened = modal->objectName();
            busyInCopy = G::Busy;
            modal->close();
        });
        d.optCopy->click();
        d.cmdOK->click();
    });
    EXPECT_EQ(G::Settings.PrintMethod, QStringLiteral("C"));
    EXPECT_EQ(opened, QStringLiteral("frmQuarn2011VLCopy"));
    EXPECT_FALSE(busyInCopy);
    EXPECT_EQ(fake->prints, 0);
    EXPECT_FALSE(G::Busy);
}

TEST_F(PrintCommandTest, AFailedPrintIsReportedOnceEndsTheCopiesAndRestoresThePageSetup)
{
    storePageSetup(QStringLiteral("H"), QStringLiteral("F"), QStringLiteral("no"));
    applySettings({"E", "Y", "U", "&w", "&u", "Y", 3});
    fake->printError = QStringLiteral("No printer is available.");
    ScriptedDialogs dialogs;
    QString setupWhenShown;
    dialogs.onMessageBox = [&](const platform::MessageBoxRequest&) {
        // Reads the page setup at the moment the message appears, which tells a restore made
        // before it from one made after the user has answered.
        setupWhenShown = pageSetup();
        return 1;
    };
    pressPrint([](frmQuarn2011VLPrint& d) { d.cmdOK->click(); });
    EXPECT_EQ(fake->prints, 1);
    ASSERT_EQ(dialogs.messageBoxes.size(), 1);
    EXPECT_EQ(dialogs.messageBoxes.at(0).text, QStringLiteral("No printer is available."));
    EXPECT_EQ(setupWhenShown, QStringLiteral("H|F|no")) << "restored before the message";
    EXPECT_EQ(pageSetup(), QStringLiteral("H|F|no"));
    EXPECT_FALSE(G::Busy);
}

TEST_F(PrintCommandTest, WhileCopiesPrintNoButtonActsAndACloseWaitsForTheEnd)
{
    storePageSetup(QStringLiteral("H"), QStringLiteral("F"), QStringLiteral("no"));
    applySettings({"E", "Y", "U", "&w", "&u", "Y", 3});
    // Wide enough for the 20 millisecond timer below to fire between the first copy and the
    // second.
    Access::setPrintCopyGap(*window, 400);
    bool killed = false;
    bool shownAfterClose = false;
    int dialogsDuringPrint = 0;
    QString setupWhenClosed;
    // Once the first copy is out: a second Print, another button, and a close.
    QTimer probe;
    probe.setInterval(20);
    QObject::connect(&probe, &QTimer::timeout, &probe, [&] {
        // Acts only while exactly one copy is out; the timer is then stopped first, so that this
        // happens once.
        if (fake->prints != 1) {
            return;
        }
        probe.stop();
        // No dialog is expected. Should one come up, it is counted and closed, so the test can go
        // on and fail by its count.
        whenModalShows([&](QWidget* modal) {
            ++dialogsDuringPrint;
            modal->close();
        });
        // Both clicks have to return true, meaning that the control's own action is stopped. The
        // Home click is only made if the one on Print was held back.
        killed = Access::toolbarClick(*window, QStringLiteral("Print")) &&
                 Access::toolbarClick(*window, QStringLiteral("Home"));
        window->close();
        shownAfterClose = window->isVisible();
    });
    probe.start();
    pressPrint([](frmQuarn2011VLPrint& d) { d.cmdOK->click(); });
    EXPECT_TRUE(killed);
    EXPECT_TRUE(shownAfterClose) << "the close is held while the print runs";
    EXPECT_EQ(fake->prints, 3) << "every copy is printed";
    EXPECT_EQ(pageSetup(), QStringLiteral("H|F|no"));
    ASSERT_TRUE(waitUntil([&] { return !window->isVisible(); }))
        << "the close goes on after the print";
    EXPECT_EQ(dialogsDuringPrint, 0);
    // The store is read only after the window has gone, since the unload writes it.
    EXPECT_EQ(stored(QStringLiteral("Startup"), QStringLiteral("PrintFileCopies")),
              QStringLiteral("3"))
        << "the settings are saved as the window unloads";
}

} // namespace
} // namespace quarntest

/*
 * Drives the HTML editor window through loading, first activation, modal run and closing, and
 * checks its public fields, its buttons and its signals. Loading overwrites fields such as
 * FullEdit, so tests set those after Load(), while EditType goes in before it because loading
 * already sizes buttons by mode. The first activation then reads FullEdit, SaveSaveAs and
 * NumberParameters once, which is why a test that compares settings builds a fresh window for
 * each. Tests that need a running dialog go through runModal, whose script plays the user while
 * exec() blocks, and results are read from ReturnValue, ReturnString and the signals afterwards.
 */
#include "webhelp/editor/frmQuarn2011WebHelpHTMLFragment.h"

#include "platform/runtime/Beep.h"
#include "platform/forms/EditBox.h"
#include "platform/runtime/Waits.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestSupport.h"
#include "tests/webhelp/editor/EditorWindowSupport.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QWindow>
#include <QGroupBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace quarntest {
namespace {

using F = frmQuarn2011WebHelpHTMLFragment;

// Runs the window modally; `script` plays the user from its loop. A window
// left open after 5 seconds fails the test.
void runModal(F& window, const std::function<void()>& script)
{
    // Has to be registered before exec(), which does not return until the window is closed.
    whenModalShows([script](QWidget*) { script(); });
    QTimer guard;
    guard.setSingleShot(true);
    // done(0) makes exec() return, so a window that refuses to close costs one failure instead of
    // hanging the whole run.
    QObject::connect(&guard, &QTimer::timeout, &window, [&window] {
        ADD_FAILURE() << "the editor window was left open";
        window.done(0);
    });
    // Started right before exec(), so the time covers the modal run alone. The timer is a local
    // and dies with this call, so it cannot fire into a later window.
    guard.start(5000);
    window.exec();
}

// --- loading ---

TEST_F(EditorTest, LoadingSetsTheStartValuesOverWhatWasThere)
{
    EditorWindow window;
    // These three values must go in before the load. Each differs from the start value checked
    // below, so a load that skipped the field would show up.
    window.ReturnLinkURL = QStringLiteral("left over");
    window.ReturnTableRows = 99;
    window.FullEdit = true;
    // No Load() call is needed: touching the position loads the window. Code that sets a position
    // first must therefore assign its other fields after it.
    window.setTop(600); // loads

    // The values are copied into the table, so the rows hold what the fields were right after
    // loading.
    struct Row {
        const char* name;
        QString actual;
        QString expected;
    };
    // A null QString compares equal to an empty one, so these rows accept either.
    const QString n = QString();
    const Row texts[] = {
        {"ReturnEMailOptions", window.ReturnEMailOptions, QStringLiteral("BE")},
        {"ReturnLinkOptions", window.ReturnLinkOptions, QStringLiteral("B")},
        {"ReturnLinkURL", window.ReturnLinkURL, n},
        {"ReturnImageBorder", window.ReturnImageBorder, QStringLiteral("0")},
        {"ReturnLineColour", window.ReturnLineColour, QStringLiteral("BLACK")},
        {"ReturnLineHeight", window.ReturnLineHeight, QStringLiteral("4")},
        {"ReturnLineWidth", window.ReturnLineWidth, QStringLiteral("60%")},
        {"ReturnLineOptions", window.ReturnLineOptions, QStringLiteral("PC")},
        {"ReturnListOptions", window.ReturnListOptions, QStringLiteral("L")},
        {"ReturnTableBlank", window.ReturnTableBlank, QStringLiteral("&nbsp;")},
        {"ReturnTableOptions", window.ReturnTableOptions, QStringLiteral("FL")},
        {"ReturnFontFace", window.ReturnFontFace, QStringLiteral("Arial, Helvetica")},
        {"ReturnStyleFontFamily", window.ReturnStyleFontFamily, QStringLiteral("Arial, Helvetica")},
        {"ReturnStyleZIndex", window.ReturnStyleZIndex, n},
        {"ReturnFind", window.ReturnFind, n},
    };
    for (const Row& row : texts) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.actual, row.expected);
    }
    EXPECT_EQ(window.ReturnValue, 0);
    // Loading turns full mode off, so a host that wants it has to set FullEdit after the load, as
    // the later tests do.
    EXPECT_FALSE(window.FullEdit);
    EXPECT_EQ(window.ReturnListItems, 2);
    EXPECT_EQ(window.ReturnTableColumns, 2);
    EXPECT_EQ(window.ReturnTableRows, 2);
    EXPECT_EQ(window.ReturnTablePadding, 5);
    EXPECT_EQ(window.ReturnTableSpacing, 5);
    EXPECT_EQ(window.ReturnColour, 0);
}

TEST_F(EditorTest, LoadingSizesButtonsHidesHostButtonsAndCentresTheSwatch)
{
    EditorWindow window;
    window.Load();
    struct Row {
        QPushButton* button;
        float width;
        float height;
    };
    // Sizes are in twips, 15 to the pixel. The 492 of cmdOK would be 32.8 pixels, so the exact
    // comparison holds only if the helpers give the size as it was set and not one rounded to
    // pixels.
    const Row rows[] = {
        {window.cmdOK, 1440, 492},
        {window.cmdSave[1], 1440, 240},
        {window.cmdCentre, 720, 240},
        {window.cmdBold, 360, 240},
        {window.cmdLink, 780, 240},
        {window.cmdReference, 660, 240},
        // The layout at load sizes the host buttons to their captions.
        {window.cmdRefresh, 1440, 240},
        {window.cmdAction, 1440, 240},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button->objectName().toStdString());
        EXPECT_EQ(twipsWidth(row.button), row.width);
        EXPECT_EQ(twipsHeight(row.button), row.height);
        // A button that takes no focus leaves the caret in the text when it is clicked.
        EXPECT_EQ(row.button->focusPolicy(), Qt::NoFocus);
        // In a Qt dialog, Enter presses an auto-default button. With this off, Enter cannot reach
        // OK or the others by accident.
        EXPECT_FALSE(row.button->autoDefault());
    }
    // The action button stays as loading left it until the host gives it a
    // caption; Refresh follows its design caption until then.
    EXPECT_FALSE(shown(window.cmdAction));
    // The swatch is a control of its own lying over cmdFontColour2, so its place is checked
    // relative to that button: 120 twips in and 60 down.
    EXPECT_EQ(twipsWidth(window.picColour), 120);
    EXPECT_EQ(twipsLeft(window.picColour), twipsLeft(window.cmdFontColour2) + 120);
    EXPECT_EQ(twipsTop(window.picColour), twipsTop(window.cmdFontColour2) + 60);
    EXPECT_FALSE(window.cmdFontColour->icon().isNull());
    // The frame and box fill the design client area at load.
    EXPECT_EQ(window.ScaleWidth(), 7785);
    EXPECT_EQ(window.ScaleHeight(), 7050);
    // Worked out, 7905 - 1440 - 120 - 120 = 6225. The button then ends at 6225 + 1440 = 7665,
    // which is 120 twips short of the client width of 7785.
    EXPECT_EQ(twipsLeft(window.cmdOK), 7905 - 1440 - 2 * 60 - 120);
}

TEST_F(EditorTest, StyleSheetModeWidensReferenceAndFontAtLoad)
{
    EditorWindow window;
    // Has to come before Load(), since the widths are settled there. In the other modes
    // cmdReference is 660 twips wide; here it needs 1440 for its longer caption.
    window.EditType = QStringLiteral("C");
    window.Load();
    EXPECT_EQ(twipsWidth(window.cmdReference), 1440);
    EXPECT_EQ(twipsWidth(window.cmdFont), 1440);
}

TEST_F(EditorTest, ThePopupMenuHoldsItsItemsInOrder)
{
    // The menu is read straight after construction, with neither Load() nor activation in between.
    EditorWindow window;
    QStringList names;
    for (const QAction* item : window.mnuPopup->actions()) {
        names << item->objectName();
    }
    EXPECT_EQ(names, (QStringList{"mnuPopupCut", "mnuPopupCopy", "mnuPopupPaste", "mnuPopupDelete",
                                  "mnuPopupSelectAllDel", "mnuPopupCheckHTML", "mnuPopupInsertDel",
                                  "mnuPopupInsert", "mnuPopupCheckHTMLDel", "mnuPopupSelectAll"}));
    // Positions count from 0 and include the separators: mnuPopupCut is 0, the separator
    // mnuPopupSelectAllDel is 4 and mnuPopupInsert is 7. An item added higher up shifts these
    // numbers.
    const QAction* insert = window.mnuPopup->actions().at(7);
    ASSERT_NE(insert->menu(), nullptr);
    EXPECT_EQ(insert->menu()->actions().value(0)->objectName(), "mnuPopupInsertSub");
    EXPECT_TRUE(window.mnuPopup->actions().at(4)->isSeparator());
    for (const QAction* item : window.mnuPopup->actions()) {
        if (item->isSeparator()) {
            EXPECT_EQ(item->text(), "") << "a separator's text is drawn beside its line";
        }
    }
}

// --- first activation ---

TEST_F(EditorTest, FirstActivationInFullModeRelabelsAndPairsTheSaveButtons)
{
    EditorWindow window;
    window.EditType = QStringLiteral("H");
    window.Load();
    // Flags and modes are set between Load() and activate(): earlier, loading would reset
    // FullEdit; later, the first activation would already have read it.
    window.setAllFlags(true);
    window.FullEdit = true;
    window.SaveSaveAs = true;
    window.activate();

    EXPECT_EQ(window.cmdOK->toolTip(), "Exit and save the file.");
    const std::pair<QPushButton*, const char*> captions[] = {
        {window.cmdLink, "Link..."},   {window.cmdReference, "Ref..."}, {window.cmdLine, "Line..."},
        {window.cmdImage, "Image..."}, {window.cmdTable, "Table..."},   {window.cmdList, "List..."},
    };
    for (const auto& [button, caption] : captions) {
        EXPECT_EQ(button->text(), caption);
    }
    // Index 1 is the button that loading sized, and index 2 is added by the activation because
    // SaveSaveAs is set. The assertion stops the test before a missing third entry is read.
    ASSERT_EQ(window.cmdSave.size(), 3);
    QPushButton* save = window.cmdSave[1];
    QPushButton* as = window.cmdSave[2];
    EXPECT_EQ(save->text(), "Save");
    EXPECT_EQ(save->toolTip(), "Save the file.");
    EXPECT_EQ(as->text(), "As...");
    EXPECT_EQ(as->toolTip(), "Save to a new file.");
    // The pair shares the place of the single button: its 1440 twips are split into two halves of
    // 720, the second starting where the first ends.
    EXPECT_EQ(twipsWidth(save), 720);
    EXPECT_EQ(twipsWidth(as), 720);
    EXPECT_EQ(twipsTop(as), twipsTop(save));
    EXPECT_EQ(twipsLeft(as), twipsLeft(save) + 720);
    EXPECT_TRUE(shown(as));
    EXPECT_TRUE(shown(window.cmdFragment));
    EXPECT_FALSE(shown(window.cmdParameters)) << "no parameters";
}

TEST_F(EditorTest, WithoutFullModeInsertsStayHiddenAndOneSaveButton)
{
    // FullEdit stays false from loading, so this is the counterpart of the test above: the flags
    // are on, yet the captions keep their short form and the single save button reads "Save
    // As...".
    EditorWindow window;
    window.Load();
    window.setAllFlags(true);
    window.NumberParameters = 0;
    window.activate();
    EXPECT_FALSE(shown(window.cmdFragment));
    EXPECT_FALSE(shown(window.cmdParameters));
    EXPECT_EQ(window.cmdSave.size(), 2);
    EXPECT_EQ(window.cmdSave[1]->text(), "Save As...");
    EXPECT_EQ(window.cmdLink->text(), "Link");
}

TEST_F(EditorTest, EachModeShowsItsOwnButtons)
{
    // A row lists the buttons that tell its mode from the others and is not a full inventory, so a
    // new button has to be added here by hand.
    struct Row {
        const char* mode;
        QStringList shownButtons;
        QStringList hiddenButtons;
    };
    const Row rows[] = {
        {"A",
         {"cmdOK", "cmdSave", "cmdLoad", "cmdFind"},
         {"cmdBold", "cmdFont", "cmdComment", "cmdLink", "cmdFragment", "cmdBackground",
          "picColour"}},
        {"C",
         {"cmdReference", "cmdFont", "cmdBackground", "cmdLayout", "cmdLayers", "cmdAddRule",
          "cmdComment", "cmdFind"},
         {"cmdBold", "cmdLink", "cmdFontColour", "picColour", "cmdSize", "cmdGeneral"}},
        {"H",
         {"cmdBold", "cmdLink", "cmdReference", "cmdFontColour", "picColour", "cmdComment"},
         {"cmdBackground", "cmdLayout", "cmdLayers", "cmdAddRule"}},
        // The mode letter is compared exactly: a lower-case c is HTML.
        {"c", {"cmdBold", "cmdLink"}, {"cmdBackground", "cmdAddRule"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        // A new window per row, because a window arranges its buttons at its first activation and
        // then leaves them as they are.
        EditorWindow window;
        window.EditType = QString::fromLatin1(row.mode);
        window.Load();
        // With the flags and full mode on, a button that is still hidden is hidden by the mode
        // itself.
        window.setAllFlags(true);
        window.FullEdit = true;
        window.activate();
        for (const QString& name : row.shownButtons) {
            EXPECT_TRUE(shown(window.control(name).widget())) << name.toStdString();
        }
        for (const QString& name : row.hiddenButtons) {
            EXPECT_FALSE(shown(window.control(name).widget())) << name.toStdString();
        }
    }
}

TEST_F(EditorTest, StyleSheetModeRelabelsEvenInFullMode)
{
    EditorWindow window;
    window.EditType = QStringLiteral("C");
    window.Load();
    // Full mode and style sheet mode both have a caption for cmdReference, "Ref..." and "Add
    // Style". The style sheet caption has to win, so it must be applied last or instead.
    window.FullEdit = true;
    window.activate();
    EXPECT_EQ(window.cmdReference->text(), "Add Style");
    EXPECT_EQ(window.cmdReference->toolTip(), "Add a new style");
    EXPECT_EQ(window.cmdFont->text(), "Font Rules");
    EXPECT_EQ(window.cmdAddRule->toolTip(), "Add a new rule.");
}

TEST_F(EditorTest, ALaterActivationChangesNothing)
{
    EditorWindow window;
    window.Load();
    window.setAllFlags(true);
    window.FullEdit = true;
    window.SaveSaveAs = true;
    window.NumberParameters = 2;
    // Showing the window brings its first activation, so the settings above must already be in
    // place.
    window.show();
    const QStringList first = buttonStates(window);
    const qsizetype saves = window.cmdSave.size();
    // The three settings that the first activation read are turned round. If activation did its
    // work again, the captions, the hidden buttons or the number of save buttons would change.
    window.FullEdit = false;
    window.SaveSaveAs = false;
    window.NumberParameters = 0;
    window.activate();
    EXPECT_EQ(buttonStates(window), first);
    EXPECT_EQ(window.cmdSave.size(), saves);
    window.hide();
}

TEST_F(EditorTest, TheTopmostFlagIsSetBeforeTheWindowMaps)
{
    EditorWindow window;
    window.Load();
    window.DialogOnTop = true;
    bool onTopAtShow = false;
    whenModalShows([&](QWidget*) {
        // Read from the native window at the moment of showing. Qt hides a visible widget when its
        // window flags change, so setting the flag later would make the dialog flicker or vanish.
        onTopAtShow = window.windowHandle() != nullptr &&
                      window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
        window.close();
    });
    window.exec();
    EXPECT_TRUE(onTopAtShow);
    EXPECT_TRUE(window.Topmost());
}

TEST_F(EditorTest, TheMinimumHeightEndsAtTheActionButtonsPlace)
{
    // One-line and two-line action captions: the minimum grows by the
    // 240 twips the taller button needs.
    const auto minimumHeight = [](const QString& caption) {
        EditorWindow window;
        window.Load();
        window.setAllFlags(true);
        platform::Control(window.cmdAction).setCaption(caption);
        window.activate();
        return window.minimumHeight();
    };
    const int oneLine = minimumHeight(QStringLiteral("Go"));
    const int twoLines = minimumHeight(QStringLiteral("Publish this page"));
    // minimumHeight() is in pixels, so the 240 twips become 240 / 15 = 16. Comparing two windows
    // keeps the rest of the layout out of the result.
    EXPECT_EQ(twoLines - oneLine, 240 / 15);
}

// --- closing ---

// The return events of one window, one text each.
struct WindowEvents {
    QStringList log;

    void listen(F& window)
    {
        QObject::connect(&window, &F::EMailReturn, &window, [this](qint32 i, QString a, QString n) {
            // The number is filled in first and both texts in one call, so a percent sign inside a
            // text is not taken for a place marker. An empty text leaves its blank behind: no name
            // gives "EMail 1 a@b " with the blank at the end.
            log << QStringLiteral("EMail %1 %2 %3").arg(i).arg(a, n);
        });
        QObject::connect(&window, &F::LinkReturn, &window,
                         [this](qint32 i, QString u, QString n, QString t, QString g) {
                             log << QStringLiteral("Link %1 %2 %3 %4 %5").arg(i).arg(u, n, t, g);
                         });
        QObject::connect(&window, &F::ImageReturn, &window, [this](qint32 i, QString u, QString n) {
            log << QStringLiteral("Image %1 %2 %3").arg(i).arg(u, n);
        });
        QObject::connect(&window, &F::InsertReturn, &window,
                         [this](qint32 i, QString n, QString t) {
                             log << QStringLiteral("Insert %1 %2 %3").arg(i).arg(n, t);
                         });
    }
};

TEST_F(EditorTest, TheCloseBoxInFullModeReportsEveryHistoryAndTenInserts)
{
    EditorWindow window;
    window.Load();
    WindowEvents events;
    events.listen(window);
    window.FullEdit = true;
    window.AddEMail(QStringLiteral("a@b"), QStringLiteral("A"));
    window.AddLink(QStringLiteral("u1"), QStringLiteral("n1"), QStringLiteral("t1"),
                   QStringLiteral("g1"));
    window.AddLink(QStringLiteral("u2"), QString(), QString(), QString());
    window.AddImage(QStringLiteral("i.png"), QStringLiteral("I"));
    window.AddInsert(3, QStringLiteral("three"), QStringLiteral("<B>"));
    runModal(window, [&] { window.close(); });

    // The order is part of the contract: e-mails, links, images, then inserts, with entries
    // numbered from 1 within their kind. The second link has three empty texts, hence three blanks
    // after u2.
    QStringList expected{"EMail 1 a@b A", "Link 1 u1 n1 t1 g1", "Link 2 u2   ", "Image 1 i.png I"};
    // Slots that were not filled are reported too, with empty texts, so the host receives the
    // complete set of ten and can store it as it comes.
    for (int i = 1; i <= 10; ++i) {
        expected << (i == 3 ? QStringLiteral("Insert 3 three <B>")
                            : QStringLiteral("Insert %1  ").arg(i));
    }
    EXPECT_EQ(events.log, expected);
    EXPECT_EQ(window.ReturnValue, 0);
    // Closing records the window's place and size in the Save fields, where the host can read them
    // after exec() returns.
    EXPECT_EQ(window.SaveLeft, window.Left());
    EXPECT_EQ(window.SaveWidth, window.Width());
}

TEST_F(EditorTest, OutsideFullModeClosingReportsNothing)
{
    EditorWindow window;
    window.Load();
    WindowEvents events;
    events.listen(window);
    // The history does hold an entry, so the empty log comes from FullEdit being false and not
    // from having nothing to report.
    window.AddEMail(QStringLiteral("a@b"), QStringLiteral("A"));
    runModal(window, [&] { window.close(); });
    EXPECT_TRUE(events.log.isEmpty());
}

TEST_F(EditorTest, OKReturnsTheTextAndCloses)
{
    EditorWindow window;
    window.Load();
    window.rtfFragment->setText(QStringLiteral("<P>one\r\ntwo"));
    runModal(window, [&] { window.cmdOK->click(); });
    // ReturnValue is -1 after OK and 0 after other ways of closing. The host reads ReturnString as
    // the result when it finds -1.
    EXPECT_EQ(window.ReturnValue, -1);
    // The underlying QPlainTextEdit hands out its text with bare LF, so the CR LF here shows that
    // the pair is restored on the way out.
    EXPECT_EQ(window.ReturnString, "<P>one\r\ntwo");
    EXPECT_FALSE(window.isVisible());
}

TEST_F(EditorTest, EscAndEnterNeitherCloseNorPressOK)
{
    EditorWindow window;
    window.Load();
    window.rtfFragment->setText(QStringLiteral("kept"));
    runModal(window, [&] {
        const auto press = [&](Qt::Key key) {
            // The keys go straight to the window, past the text box. By default a QDialog closes
            // on Esc and presses its default button on Enter, so the window has to override both.
            QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(&window, &event);
        };
        press(Qt::Key_Escape);
        press(Qt::Key_Return);
        EXPECT_TRUE(window.isVisible());
        window.close();
    });
    EXPECT_EQ(window.ReturnValue, 0);
    EXPECT_EQ(window.rtfFragment->Text(), "kept");
}

// The close box as the window system delivers it: a close event to the
// window, which hands the widget a spontaneous one. True when the window
// took it and closed.
bool pressCloseBox(F& window)
{
    QCloseEvent close;
    QApplication::sendEvent(window.windowHandle(), &close);
    // An event starts out accepted, so that alone does not prove the close; the window must also
    // be gone.
    return close.isAccepted() && !window.isVisible();
}

TEST_F(EditorTest, TheCloseBoxAsksBeforeItDiscardsAChangedText)
{
    enum class Then { CloseBox, Esc, OK };
    // answer is what the scripted message box returns, 7 for No and 6 for Yes as the row names
    // say. Rows that expect no question carry 0, and the count of message boxes below proves that
    // none appeared.
    static const struct {
        const char* name;
        const char* typed; // "\b" a backspace
        bool saved;        // Save pressed after the typing
        Then then;
        qint32 answer; // to the question, when asked
        bool asked;
        bool closed;
        qint32 returnValue;
    } cases[] = {
        {"unchanged: closed at once", "", false, Then::CloseBox, 0, false, true, 0},
        {"typed, No: kept open", "hello", false, Then::CloseBox, 7, true, false, 0},
        {"typed, Yes: closed as cancelled", "hello", false, Then::CloseBox, 6, true, true, 0},
        {"typed and taken back: closed at once", "x\b", false, Then::CloseBox, 0, false, true, 0},
        {"typed and saved: closed at once", "hello", true, Then::CloseBox, 0, false, true, 0},
        {"typed, Esc: nothing", "hello", false, Then::Esc, 0, false, false, 0},
        {"typed, OK: closed with the text", "hello", false, Then::OK, 0, false, true, -1},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDialogs dialogs;
        dialogs.onMessageBox = [&](const platform::MessageBoxRequest&) { return c.answer; };
        EditorWindow window;
        window.Load();
        window.ProgramName = QStringLiteral("Close Test");
        // Set before the window is shown: the first activation reads it and makes cmdSave[1] the
        // plain Save button that the saved row presses.
        window.SaveSaveAs = true;
        window.SavePath = folder.filePath(QStringLiteral("page.html"));
        // A value from before the run. Cancelling must leave it as it is, and OK must replace it.
        window.ReturnString = QStringLiteral("earlier");
        // Text set by the program is the starting point and does not count as a change, so the
        // unchanged row closes without a question.
        window.rtfFragment->setText(QStringLiteral("<P>text"));
        bool closed = false;
        runModal(window, [&] {
            // Key presses have to go to the Qt editor inside the box, the widget that handles
            // them.
            auto* box = window.rtfFragment->findChild<QPlainTextEdit*>();
            // Typing at the end makes the outcome predictable: "<P>text" and "hello" give
            // "<P>texthello".
            box->moveCursor(QTextCursor::End);
            for (const char* key = c.typed; *key != '\0'; ++key) {
                if (*key == '\b') {
                    // In the row "x\b" the text goes from "<P>text" to "<P>textx" and back. A flag
                    // raised at the first keystroke would ask here, so what counts is whether the
                    // text differs.
                    QTest::keyClick(box, Qt::Key_Backspace);
                } else {
                    QTest::keyClick(box, *key);
                }
            }
            if (c.saved) {
                window.cmdSave[1]->click();
            }
            switch (c.then) {
            case Then::CloseBox:
                // Taken while exec() is still running, before the clean-up below closes a window
                // that stayed open.
                closed = pressCloseBox(window);
                break;
            case Then::Esc:
                QTest::keyClick(box, Qt::Key_Escape);
                closed = !window.isVisible();
                break;
            case Then::OK:
                window.cmdOK->click();
                closed = !window.isVisible();
                break;
            }
            // Two rows, No and Esc, leave the window open on purpose. done(0) ends them without a
            // second question; otherwise the guard in runModal would report a failure after 5
            // seconds.
            if (window.isVisible()) {
                window.done(0);
            }
        });
        EXPECT_EQ(closed, c.closed);
        EXPECT_EQ(window.ReturnValue, c.returnValue);
        EXPECT_EQ(window.ReturnString,
                  c.returnValue == -1 ? QStringLiteral("<P>texthello") : QStringLiteral("earlier"));
        // Checked with ASSERT because the next step reads the first message box, which must exist.
        ASSERT_EQ(dialogs.messageBoxes.size(), c.asked ? 1 : 0);
        if (c.asked) {
            const platform::MessageBoxRequest& box = dialogs.messageBoxes.constFirst();
            EXPECT_EQ(box.caption, QStringLiteral("Close Test Query"));
            EXPECT_EQ(box.text, QStringLiteral("The Text has been Changed. Discard the Changes?"));
            // The masks pick two separate groups of bits out of the style, the lowest four and
            // bits 8 to 11. The remaining bits are left free.
            EXPECT_EQ(box.style & 0xF, 4);
            EXPECT_EQ(box.style & 0xF00, 256);
        }
    }
}

// --- histories, inserts, parameters ---

TEST_F(EditorTest, TheHistoriesTakeFiftyEntriesWithAURLOrAName)
{
    EditorWindow window;
    window.Load();
    WindowEvents events;
    events.listen(window);
    window.FullEdit = true;
    // With neither URL nor name the entry is dropped and takes no slot. For a link, a title and a
    // target do not make up for that, while an e-mail with just a name is kept.
    window.AddImage(QString(), QString());
    window.AddLink(QString(), QString(), QStringLiteral("title only"), QStringLiteral("_top"));
    window.AddEMail(QString(), QStringLiteral("name only"));
    // The history is full at 50, and the 51st call is ignored instead of pushing out the oldest.
    // The dropped empty image used no slot, so u50 is number 50; had it used one, number 50 would
    // be u49.
    for (int i = 1; i <= 51; ++i) {
        window.AddImage(QStringLiteral("u%1").arg(i), QString());
    }
    // Slots out of range are left alone; a filled slot is replaced.
    window.AddInsert(0, QStringLiteral("zero"), QStringLiteral("x"));
    window.AddInsert(11, QStringLiteral("eleven"), QStringLiteral("x"));
    window.AddInsert(5, QStringLiteral("first"), QStringLiteral("1"));
    window.AddInsert(5, QStringLiteral("second"), QStringLiteral("2"));
    runModal(window, [&] { window.close(); });

    const QStringList log = events.log;
    EXPECT_EQ(log.filter(QStringLiteral("Image ")).size(), 50);
    EXPECT_EQ(log.filter(QStringLiteral("Image ")).last(), "Image 50 u50 ");
    EXPECT_TRUE(log.filter(QStringLiteral("Link ")).isEmpty());
    // The empty address leaves two blanks in a row between the number and the name.
    EXPECT_EQ(log.filter(QStringLiteral("EMail ")), QStringList{"EMail 1  name only"});
    EXPECT_EQ(log.filter(QStringLiteral("Insert ")).size(), 10);
    EXPECT_TRUE(log.contains("Insert 5 second 2"));
    EXPECT_TRUE(log.filter(QStringLiteral("zero")).isEmpty());
    EXPECT_TRUE(log.filter(QStringLiteral("eleven")).isEmpty());
}

// --- the host's buttons ---

TEST_F(EditorTest, RefreshHandsOverTheTextAndBeepsAfterASecond)
{
    EditorWindow window;
    window.Load();
    platform::Control(window.cmdRefresh).setCaption(QStringLiteral("Refresh..."));
    window.cmdRefresh->setVisible(true);
    window.rtfFragment->setText(QStringLiteral("text to show"));
    QStringList handed;
    QObject::connect(&window, &F::RefreshReturn, &window, [&](QString text) { handed << text; });
    // Stays -1 if no beep comes, which the lower bound of 1000 then catches.
    qint64 beepAfter = -1;
    QElapsedTimer clock;
    platform::setBeepHook([&] { beepAfter = clock.elapsed(); });
    clock.start();
    // click() returns after the whole handler has run, the one-second wait and the beep included,
    // so the results can be checked right away.
    window.cmdRefresh->click();
    // The hook refers to locals of this test, so it has to be removed before they go out of scope.
    platform::setBeepHook({});
    EXPECT_EQ(handed, QStringList{"text to show"});
    EXPECT_GE(beepAfter, 1000);
    EXPECT_EQ(window.rtfFragment->Text(), "text to show");
}

TEST_F(EditorTest, OKClickedDuringRefreshsWaitClosesTheWindowCleanly)
{
    EditorWindow window;
    window.Load();
    platform::Control(window.cmdRefresh).setCaption(QStringLiteral("Refresh..."));
    window.cmdRefresh->setVisible(true);
    window.rtfFragment->setText(QStringLiteral("done"));
    int beeps = 0;
    platform::setBeepHook([&] { ++beeps; });
    runModal(window, [&] {
        // Queued before Refresh is clicked, since that click does not return until its wait is
        // over. The wait lets events through, so after 200 ms OK closes the window while the
        // Refresh handler is still running inside it.
        QTimer::singleShot(200, &window, [&] { window.cmdOK->click(); });
        window.cmdRefresh->click();
    });
    platform::setBeepHook({});
    EXPECT_EQ(window.ReturnValue, -1);
    EXPECT_EQ(window.ReturnString, "done");
    // The handler goes on to its end after the window has closed, so the beep still comes, and
    // just once.
    EXPECT_EQ(beeps, 1);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(EditorTest, TheActionButtonKeepsTheWindowOpen)
{
    EditorWindow window;
    window.Load();
    platform::Control(window.cmdAction).setCaption(QStringLiteral("Publish"));
    // Loading leaves the action button hidden, so it is shown by hand, as a host would do after
    // giving it a caption.
    window.cmdAction->setVisible(true);
    bool openAfterClick = false;
    runModal(window, [&] {
        window.cmdAction->click();
        window.cmdAction->click();
        // Gives a close that was merely queued by the clicks the chance to happen before
        // visibility is read.
        platform::waitMilliseconds(0);
        openAfterClick = window.isVisible();
        window.close();
    });
    EXPECT_TRUE(openAfterClick);
    EXPECT_TRUE(window.ActionPressed);
    EXPECT_EQ(window.ReturnValue, 0);
}

// --- dialogs ---

// A dialog of the protocol that answers OK on its first show.
class StubDialog : public platform::Form {
public:
    explicit StubDialog(QWidget* owner) : platform::Form(owner)
    {
        setBorderStyle(BorderFixedDialog);
        setClientSize(3000, 1500);
        Load();
    }
    // The fields through which the window and its dialogs talk: DialogOnTop and ProgramName are
    // handed in before showing, and ReturnValue is handed back as the answer.
    qint32 ReturnValue = 0;
    bool DialogOnTop = false;
    QString ProgramName;
    QString ReturnAnswer;
    qint32 TopWhenShown = 0;
    qint32 LeftWhenShown = 0;

protected:
    void Form_Activate() override {}
    void showEvent(QShowEvent* event) override
    {
        // The position is recorded at the moment of showing, so the test sees where the dialog
        // opened and not where it was moved afterwards.
        platform::Form::showEvent(event);
        TopWhenShown = Top();
        LeftWhenShown = Left();
        // Closing is put off until the modal loop runs; inside showEvent the loop would not have
        // begun. The results are set before close(), because the caller reads them as soon as the
        // loop ends.
        QTimer::singleShot(0, this, [this] {
            ReturnAnswer = QStringLiteral("chosen");
            ReturnValue = -1;
            close();
        });
    }
};

TEST_F(EditorTest, ADialogOpensUnderItsButtonOwnedByTheWindow)
{
    EditorWindow window;
    // Loads the window, so the flags and DialogOnTop follow it.
    window.setTop(1500);
    window.setLeft(3000);
    window.setAllFlags(true);
    window.DialogOnTop = true;
    window.ProgramName = QStringLiteral("Editor Test");
    window.activate();

    // The window is the parent, yet the pointer owns the dialog. Being declared after the window
    // it is destroyed first and leaves the parent's child list, so the dialog is not deleted
    // twice.
    auto dialog = std::make_unique<StubDialog>(&window);
    EXPECT_EQ(dialog->parentWidget(), &window);
    const qint32 answer = window.openDialog(*dialog, window.cmdLink);
    EXPECT_EQ(answer, -1);
    EXPECT_EQ(dialog->ReturnAnswer, "chosen");
    EXPECT_TRUE(dialog->DialogOnTop);
    EXPECT_EQ(dialog->ProgramName, "Editor Test");
    // The window's own place is added to the button's: 1500 + 240 + 300 + 120 = 2160 plus the
    // button's top, where 240 is the height of cmdLink. Leftwards it is 3000 - 1200 = 1800 plus
    // the button's left.
    const qint32 expectedTop = 1500 + qint32(twipsTop(window.cmdLink)) + 240 + 300 + 120;
    const qint32 expectedLeft = 3000 + qint32(twipsLeft(window.cmdLink)) - 1200;
    EXPECT_EQ(dialog->TopWhenShown, expectedTop);
    EXPECT_EQ(dialog->LeftWhenShown, expectedLeft);
    qint32 top = 0;
    qint32 left = 0;
    // dialogPosition gives the same place without opening anything, so it and openDialog must stay
    // in step.
    window.dialogPosition(window.cmdLink, top, left);
    EXPECT_EQ(top, expectedTop);
    EXPECT_EQ(left, expectedLeft);
}

} // namespace
} // namespace quarntest

namespace quarntest {
namespace {

// The three modes as a host shows them; with QUARN_SCREENSHOT_DIR set each
// is also saved there, at the design size and widened.
struct ShownMode {
    const char* name;
    const char* editType;
    bool fullEdit;
    qint32 parameters;
    const char* help;
};

TEST_F(EditorTest, EveryShownCaptionFitsItsButton)
{
    const ShownMode modes[] = {
        {"html-full", "H", true, 2, "Edit the page's HTML; the buttons insert tags."},
        {"style-sheet", "C", true, 0, ""},
        {"text-with-parameters", "A", false, 3, ""},
    };
    for (const ShownMode& mode : modes) {
        SCOPED_TRACE(mode.name);
        EditorWindow window;
        window.EditType = QString::fromLatin1(mode.editType);
        // Loads the window, so the mode goes in before this line and the flags, FullEdit and
        // captions after it.
        window.setTop(600);
        window.setAllFlags(true);
        window.FullEdit = mode.fullEdit;
        window.SaveSaveAs = mode.fullEdit;
        window.NumberParameters = mode.parameters;
        platform::Control(window.cmdRefresh).setCaption(QStringLiteral("Refresh..."));
        platform::Control(window.cmdAction).setCaption(QStringLiteral("Publish this page"));
        window.cmdAction->setVisible(true);
        platform::Control(window.lblHelp).setCaption(QString::fromLatin1(mode.help));
        // An empty help text means that the host shows no help line, which also changes the layout
        // under test.
        window.lblHelp->setVisible(*mode.help != '\0');
        window.rtfFragment->setText(QStringLiteral("<P>Some <B>text</B>.</P>"));
        window.show();
        for (QPushButton* button : window.findChildren<QPushButton*>()) {
            // The action button is left out because its caption runs over two lines, and the
            // measurement below takes a caption as one line.
            if (!button->isVisible() || button->text().isEmpty() || button == window.cmdAction) {
                continue;
            }
            // A style may change the font when the widget is polished, so this comes before the
            // font is measured.
            button->ensurePolished();
            const QFontMetrics metrics(button->font());
            // A doubled ampersand is drawn as one, so it is measured as one. A single ampersand
            // stays in and can only make the measured width larger.
            const QString text = QString(button->text()).replace(QStringLiteral("&&"), "&");
            EXPECT_LE(metrics.horizontalAdvance(text), button->width() - 2)
                << button->objectName().toStdString() << " " << text.toStdString();
            EXPECT_LE(metrics.height(), button->height()) << button->objectName().toStdString();
        }
        // HTML mode is the one of the three that shows the swatch. childAt() passes over widgets
        // that are transparent for the mouse, so finding the button proves that a click goes
        // through.
        if (window.picColour->isVisible()) {
            // The mouse on the swatch reaches the button under it.
            EXPECT_EQ(window.clientArea()->childAt(window.picColour->geometry().center()),
                      window.cmdFontColour2);
        }
        // Without the variable no file is written, and the checks above are the same either way.
        const QString dir = qEnvironmentVariable("QUARN_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            const QString stem = dir + QLatin1Char('/') + QString::fromLatin1(mode.name);
            window.grab().save(stem + QStringLiteral(".png"));
            // At 15 twips to the pixel this is 800 by 600. The widened window is just pictured;
            // the captions were measured at the design size.
            window.setWidth(12000);
            window.setHeight(9000);
            window.grab().save(stem + QStringLiteral("-wide.png"));
        }
        window.hide();
    }
}

} // namespace
} // namespace quarntest

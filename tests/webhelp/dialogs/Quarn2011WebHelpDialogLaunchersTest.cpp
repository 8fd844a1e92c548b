/*
 * Calls the control's dialog launchers as a host would and checks their results, the values
 * written back to the caller's arguments, and the DialogOpen and DialogClose events. A launcher
 * blocks until its dialog ends, so each test first arms a callback with whenModalShows or
 * whenDialogShows and then launches; the callback inspects the form and leaves it. Message boxes
 * and the folder, file and colour dialogs go to ScriptedDialogs, which records each request and
 * answers through its handlers. The fixture owns the control, and the last test destroys it in the
 * middle of a launch.
 */
#include "tests/webhelp/core/Quarn2011WebHelpTestSupport.h"

#include "platform/forms/ListBoxTabs.h"
#include "platform/forms/Screen.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/webhelp/dialogs/DialogTestHost.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpAttribute.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpFont.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpFontName.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpFontSize.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpGeneral.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpLine.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpSpecial.h"
#include "webhelp/dialogs/Quarn2011WebHelpDialogSubs.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <functional>
#include <optional>

namespace {

using namespace Qt::StringLiterals;
using W = Quarn2011WebHelp;
using quarntest::whenDialogShows;
using quarntest::whenModalShows;

// Whether a window of that name exists anywhere (shown or not).
bool windowExists(const QString& name)
{
    // A form that was closed but not yet deleted still counts, so this tells whether the form was
    // destroyed and not merely hidden.
    const QWidgetList widgets = QApplication::allWidgets();
    return std::any_of(widgets.begin(), widgets.end(),
                       [&name](const QWidget* w) { return w->objectName() == name; });
}

// The launchers over the fake browser, on a 1280 by 1024 pixel screen at 15
// twips per pixel, with three installed faces.
class Quarn2011WebHelpDialogLaunchersTest : public Quarn2011WebHelpTest {
protected:
    void SetUp() override
    {
        Quarn2011WebHelpTest::SetUp();
        // The screen and fonts are replaced before the control is placed and before a dialog
        // opens, so positions and the face list do not depend on the machine. At 15 twips per
        // pixel the screen is 19200 by 15360 twips.
        platform::Screen::setTestScreen({0, 0, 1280, 1024});
        platform::Screen::setTestFonts(
            QStringList{u"Times New Roman"_s, u"Arial"_s, u"Courier New"_s});
        control = place(log);
        QPixmap icon(16, 16);
        icon.fill(Qt::red);
        control->setIcon(icon);
        control->setProgramName(u"Host Program"_s);
        // Each event notes whether a window of the dialog's form exists then.
        QObject::connect(control.get(), &W::DialogOpen, control.get(),
                         [this](const QString& n) { events << u"DialogOpen "_s + n + formNote(); });
        // The control is also the context object, so both connections end when it is destroyed.
        QObject::connect(control.get(), &W::DialogClose, control.get(), [this](const QString& n) {
            events << u"DialogClose "_s + n + formNote();
        });
        // No test may hang on a dialog left open.
        guard.setSingleShot(true);
        // The timer also fires inside a modal dialog's event loop, where the test itself is
        // blocked. Rejecting one dialog makes the one beneath it the active modal, so the loop
        // works down through nested dialogs until none is left.
        guard.setInterval(5000);
        QObject::connect(&guard, &QTimer::timeout, &guard, [] {
            ADD_FAILURE() << "a dialog was left open";
            while (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                modal->reject();
            }
        });
        guard.start();
    }
    // The guard stops first, then the control goes while the test screen and fonts are still in
    // force; they are withdrawn before the base class cleans up. A test may already have let the
    // control go, and resetting an empty pointer does nothing.
    void TearDown() override
    {
        guard.stop();
        control.reset();
        platform::Screen::setTestScreen({});
        platform::Screen::setTestFonts(std::nullopt);
        Quarn2011WebHelpTest::TearDown();
    }

    // Adds a suffix to an event if the form exists when the event is raised. The expected lists
    // contain no suffix, so they require the form to be created after DialogOpen and destroyed
    // before DialogClose. An empty formName switches the check off.
    QString formNote() const
    {
        return !formName.isEmpty() && windowExists(formName) ? u" (form exists)"_s : QString();
    }

    EventLog log;
    std::unique_ptr<W> control;
    // Its request lists grow throughout a test, so a loop that counts requests for each case
    // clears the list first.
    quarntest::ScriptedDialogs dialogs;
    QStringList events;
    // The form whose window the events look for.
    QString formName;
    QTimer guard;
};

// A launcher's dialog as the user leaves it.
enum class Leave { OK, Cancel, Escape, CloseBox };

// OK and Cancel go through the buttons and need a form that is a DialogProtocol, since the cast
// result is used unchecked. Escape and the close box take the window's own paths and work on the
// QDialog itself.
void leave(QDialog& form, Leave how)
{
    auto* dialog = qobject_cast<DialogProtocol*>(&form);
    switch (how) {
    case Leave::OK:
        dialog->cmdOK->click();
        break;
    case Leave::Cancel:
        dialog->cmdCancel->click();
        break;
    case Leave::Escape:
        quarntest::DialogTestHost::pressKey(&form, Qt::Key_Escape);
        break;
    case Leave::CloseBox:
        form.close();
        break;
    }
}

// The seven form launchers, each called with start values of no consequence.
struct FormLauncher {
    // The name the events carry. It is empty for the two HTML launchers, which are expected to
    // raise no events at all.
    const char* name;
    // Both the class name and the object name by which the window is looked up.
    const char* form;
    std::function<void(W&, qint32 Top, qint32 Left)> launch;
};

const FormLauncher kFormLaunchers[] = {
    {"Font", "frmQuarn2011WebHelpFont",
     [](W& c, qint32 Top, qint32 Left) {
         // The launcher takes these by reference and may write to them, so they have to be
         // variables.
         QString face, size, colour;
         c.DialogFont(face, size, colour, Top, Left);
     }},
    {"FontAttribute", "frmQuarn2011WebHelpAttribute",
     [](W& c, qint32 Top, qint32 Left) { c.DialogFontAttribute(u"<B>"_s, Top, Left); }},
    {"FontFace", "frmQuarn2011WebHelpFontName",
     [](W& c, qint32 Top, qint32 Left) { c.DialogFontFace(u"Arial"_s, Top, Left); }},
    {"FontSize", "frmQuarn2011WebHelpFontSize",
     [](W& c, qint32 Top, qint32 Left) { c.DialogFontSize(u"3"_s, Top, Left); }},
    {"DialogSpecialCharacter", "frmQuarn2011WebHelpSpecial",
     [](W& c, qint32 Top, qint32 Left) { c.DialogSpecialCharacter(u"&"_s, Top, Left); }},
    {"", "frmQuarn2011WebHelpGeneral",
     [](W& c, qint32 Top, qint32 Left) {
         QString name = u"B"_s;
         c.DialogHTMLGeneralTag(Top, Left, name);
     }},
    {"", "frmQuarn2011WebHelpLine",
     [](W& c, qint32 Top, qint32 Left) {
         QString colour, height, width, options;
         c.DialogHTMLLine(Top, Left, colour, height, width, options);
     }},
};

// Runs each of the seven launchers with each of the four ways to leave, 28 runs in all. However
// the dialog ends, the open and close events must come once each and in that order, or not at all
// for a launcher without a name.
TEST_F(Quarn2011WebHelpDialogLaunchersTest, EachFormLauncherAnnouncesItsDialogAroundTheFormsLife)
{
    for (const FormLauncher& l : kFormLaunchers) {
        for (const Leave how : {Leave::OK, Leave::Cancel, Leave::Escape, Leave::CloseBox}) {
            SCOPED_TRACE(std::string(l.form) + " left by " + std::to_string(int(how)));
            events.clear();
            formName = QString::fromLatin1(l.form);
            // Armed before the launch, because the launcher does not return until the dialog has
            // ended.
            whenModalShows([how](QWidget* modal) {
                leave(*qobject_cast<QDialog*>(modal), how);
                // An OK that a check refused leaves the dialog open.
                if (modal->isVisible()) {
                    leave(*qobject_cast<QDialog*>(modal), Leave::Cancel);
                }
            });
            l.launch(*control, 1440, 1440);
            const QString name = QString::fromLatin1(l.name);
            const QStringList expected =
                name.isEmpty() ? QStringList()
                               : QStringList{u"DialogOpen "_s + name, u"DialogClose "_s + name};
            EXPECT_EQ(events, expected);
            // The form must be gone by the time the launcher returns, not left for a later
            // deletion.
            EXPECT_FALSE(windowExists(formName));
        }
    }
}

// No modal callback is armed here: ScriptedDialogs answers these four, and without a handler it
// gives the answer of a cancelled dialog. The events must come even then.
TEST_F(Quarn2011WebHelpDialogLaunchersTest, EachStandardDialogLauncherAnnouncesItsDialog)
{
    static const struct {
        const char* name;
        std::function<void(W&)> launch;
    } cases[] = {
        {"Colour", [](W& c) { c.DialogColour(1440, 1440); }},
        {"Directory", [](W& c) { c.DialogDirectory(1440, 1440); }},
        {"FileOpen", [](W& c) { c.DialogFileOpen(QString(), 1440, 1440); }},
        {"FileSave", [](W& c) { c.DialogFileSave(QString(), 1440, 1440); }},
    };
    // With this name set, an event raised while such a window exists would gain the suffix and
    // fail the comparison.
    formName = u"frmQuarn2011BaseDialog"_s;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        c.launch(*control);
        const QString name = QString::fromLatin1(c.name);
        EXPECT_EQ(events, (QStringList{u"DialogOpen "_s + name, u"DialogClose "_s + name}));
    }
}

// Top lies beyond the bottom of the work area; Left is where the caller asked.
TEST_F(Quarn2011WebHelpDialogLaunchersTest, TheFormsTakeTheControlsValuesAndComeInsideTheWorkArea)
{
    control->setDialogOnTop(true);
    for (const FormLauncher& l : kFormLaunchers) {
        SCOPED_TRACE(l.form);
        // The attribute and special character forms are children of the control; the others have
        // no parent. The last test covers both kinds, since a form without an owner is not deleted
        // along with the control.
        const bool owned =
            QByteArray(l.form).endsWith("Attribute") || QByteArray(l.form).endsWith("Special");
        // The checks are inside the callback, so this shows that it ran; without it, a launcher
        // that opened nothing would pass.
        bool seen = false;
        whenModalShows([&](QWidget* modal) {
            seen = true;
            auto* form = qobject_cast<DialogProtocol*>(modal);
            // A failed ASSERT leaves the callback but not the test, and the dialog stays open
            // until the guard rejects it.
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(form->objectName(), QString::fromLatin1(l.form));
            EXPECT_EQ(form->parentWidget(), owned ? control.get() : nullptr);
            EXPECT_TRUE(form->DialogOnTop);
            EXPECT_EQ(form->ProgramName, u"Host Program"_s);
            // The middle pixel of the 16 by 16 icon is enough, as SetUp filled the icon with one
            // colour.
            EXPECT_EQ(form->Icon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));
            // The Top asked for is 15360 twips, the bottom edge itself, so the form must be moved
            // up by its full height to end exactly there. Left at 2880 twips is 192 pixels, well
            // inside, and stays as asked.
            EXPECT_EQ(form->Top() + form->Height(), 1024 * 15);
            EXPECT_EQ(form->Left(), 2880);
            form->cmdCancel->click();
        });
        l.launch(*control, 1024 * 15, 2880);
        EXPECT_TRUE(seen);
    }
}

// The four pick lists: the row selected at the start, then OK or Cancel.
TEST_F(Quarn2011WebHelpDialogLaunchersTest, ThePickListsStartOnTheDefaultsRowAndReturnTheChoice)
{
    // Tells the loop below which launcher to call and so which of the four lists a case is about.
    enum class List { Size, Face, Attribute, Special };
    // An unknown default is treated in two ways. The size and face lists fall back to their first
    // row, so size 9 gives the empty row and Garamond gives Arial. The attribute and character
    // lists select nothing, so OK reports the missing choice. Cancel, Escape and the close box
    // give an empty result whatever was selected.
    static const struct {
        const char* name;
        List list;
        const char* Default;
        // Keeps no selection apart from a selected row whose text is empty, which is the first row
        // of the size list.
        std::optional<const char*> selected; // none: no row selected
        Leave how;
        const char* result;
        const char* message; // the missing choice's text, "" for none
    } cases[] = {
        {"size in the list", List::Size, "+2", "+2", Leave::OK, "+2", ""},
        {"size not in the list keeps the empty row", List::Size, "9", "", Leave::OK, "", ""},
        {"size cancelled", List::Size, "+2", "+2", Leave::Cancel, "", ""},
        {"face in another case", List::Face, "arial, helvetica", "Arial, Helvetica", Leave::OK,
         "Arial, Helvetica", ""},
        {"face not installed keeps the first row", List::Face, "Garamond", "Arial", Leave::OK,
         "Arial", ""},
        {"face cancelled", List::Face, "Courier New", "Courier New", Leave::Cancel, "", ""},
        {"italic in lower case", List::Attribute, "<i>", "<I>\tItalic", Leave::OK, "<I>", ""},
        {"the last attribute", List::Attribute, "<NOBR>", "<NOBR>\tNo Breaks", Leave::OK, "<NOBR>",
         ""},
        {"no attribute: OK reports the missing choice", List::Attribute, "", std::nullopt,
         Leave::OK, "", "Select an Attribute."},
        {"attribute cancelled", List::Attribute, "<B>", "<B>\tBold", Leave::Escape, "", ""},
        {"ampersand", List::Special, "&", "&\t&amp;", Leave::OK, "&amp;", ""},
        {"blank", List::Special, " ", " \t&nbsp;", Leave::OK, "&nbsp;", ""},
        {"no such character: OK reports the missing choice", List::Special, "x", std::nullopt,
         Leave::OK, "", "Select a Character."},
        {"character cancelled", List::Special, "&", "&\t&amp;", Leave::CloseBox, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.messageBoxes.clear();
        std::optional<QString> selected;
        whenModalShows([&](QWidget* modal) {
            auto* list = modal->findChild<QListWidget*>();
            // Read before the form is left, since the list is destroyed with it. A negative index
            // means no row, and selected then stays empty.
            const qint32 row = Quarn2011WebHelpDialogSubs::ListIndex(list);
            if (row >= 0) {
                selected = list->item(row)->text();
            }
            leave(*qobject_cast<QDialog*>(modal), c.how);
            // Still visible means that OK was refused. The Cancel ends the dialog, so the launcher
            // returns an empty string.
            if (modal->isVisible()) {
                leave(*qobject_cast<QDialog*>(modal), Leave::Cancel);
            }
        });
        const QString Default = QString::fromUtf8(c.Default);
        QString result;
        switch (c.list) {
        case List::Size:
            result = control->DialogFontSize(Default, 1440, 1440);
            break;
        case List::Face:
            result = control->DialogFontFace(Default, 1440, 1440);
            break;
        case List::Attribute:
            result = control->DialogFontAttribute(Default, 1440, 1440);
            break;
        case List::Special:
            result = control->DialogSpecialCharacter(Default, 1440, 1440);
            break;
        }
        // An empty optional differs from one holding an empty string, so the fallback to the empty
        // size row is not confused with no selection.
        EXPECT_EQ(selected,
                  c.selected ? std::optional(QString::fromUtf8(*c.selected)) : std::nullopt);
        EXPECT_EQ(result, QString::fromUtf8(c.result));
        if (*c.message != '\0') {
            ASSERT_EQ(dialogs.messageBoxes.size(), 1);
            EXPECT_EQ(dialogs.messageBoxes[0].text, QString::fromUtf8(c.message));
            // The caption is the control's program name followed by the word Error.
            EXPECT_EQ(dialogs.messageBoxes[0].caption, u"Host Program Error"_s);
        } else {
            EXPECT_TRUE(dialogs.messageBoxes.isEmpty());
        }
    }
}

// The second column starts right of the widest first column.
TEST_F(Quarn2011WebHelpDialogLaunchersTest, TheAttributeAndCharacterRowsStandInTwoColumns)
{
    static const struct {
        const char* name;
        const char* widest;
    } cases[] = {{"FontAttribute", "<BLOCKQUOTE>"}, {"DialogSpecialCharacter", "\xc2\xbe"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Filled in while the dialog is open and checked after it has gone, because the list and
        // its font do not outlive the form.
        QList<qint32> stops;
        int widest = 0;
        double average = 0;
        whenModalShows([&](QWidget* modal) {
            auto* list = modal->findChild<QListWidget*>();
            stops = platform::listTabStops(list);
            widest = QFontMetrics(list->font()).horizontalAdvance(QString::fromUtf8(c.widest));
            average = platform::averageCharWidth(list->font());
            // Nothing is chosen here, so the dialog is rejected directly without using its
            // buttons.
            qobject_cast<QDialog*>(modal)->reject();
        });
        if (QByteArray(c.name) == "FontAttribute") {
            control->DialogFontAttribute(QString(), 1440, 1440);
        } else {
            control->DialogSpecialCharacter(QString(), 1440, 1440);
        }
        // One stop for each column, the first at the left edge.
        ASSERT_EQ(stops.size(), 2);
        EXPECT_EQ(stops[0], 0);
        // Tab stops are in quarters of the average character width, so multiplying by the average
        // and dividing by 4 gives pixels. With an average of 6 pixels a stop of 60 is at 90
        // pixels, which must lie beyond the widest first-column text.
        EXPECT_GT(stops[1] * average / 4, widest);
    }
}

// The three texts are both input and output. They fill the form at the start and take its contents
// after OK; after Cancel or the close box they keep the caller's values and the launcher returns
// false.
TEST_F(Quarn2011WebHelpDialogLaunchersTest, DialogFontWritesTheThreeTextsOnlyAfterOK)
{
    for (const Leave how : {Leave::OK, Leave::Cancel, Leave::CloseBox}) {
        SCOPED_TRACE(int(how));
        QString face = u"Arial"_s;
        QString size = u"+1"_s;
        QString colour = u"red"_s;
        QStringList shown;
        whenDialogShows<frmQuarn2011WebHelpFont>([&](frmQuarn2011WebHelpFont& f) {
            shown = {f.txtFont->text(), f.txtSize->text(), f.txtColour->text()};
            // The texts are changed before every way of leaving, so a launcher that wrote them
            // back after a cancel would be caught.
            f.txtFont->setText(u"Garamond"_s);
            f.txtSize->setText(u" 3 "_s);
            leave(f, how);
        });
        const bool chosen = control->DialogFont(face, size, colour, 1440, 1440);
        EXPECT_EQ(shown, (QStringList{u"Arial"_s, u"+1"_s, u"red"_s}));
        EXPECT_EQ(chosen, how == Leave::OK);
        // The blanks around 3 are kept: this launcher hands back the size as typed, whereas
        // DialogHTMLLine trims its width.
        const QStringList expected = how == Leave::OK
                                         ? QStringList{u"Garamond"_s, u" 3 "_s, u"red"_s}
                                         : QStringList{u"Arial"_s, u"+1"_s, u"red"_s};
        EXPECT_EQ((QStringList{face, size, colour}), expected);
    }
}

// The arguments are the tag name and three pairs of parameter and value. They are shown as passed;
// after OK the name and the parameter names come back in upper case and the values trimmed but in
// their own case, so " Big " becomes Big and x1 stays x1. The empty second pair keeps its place
// and the third does not move up.
TEST_F(Quarn2011WebHelpDialogLaunchersTest, DialogHTMLGeneralTagWritesTheNameAndParametersAfterOK)
{
    for (const Leave how : {Leave::OK, Leave::Cancel}) {
        SCOPED_TRACE(int(how));
        QStringList args = {u"span"_s, u"class"_s, u" Big "_s, u""_s, u""_s, u"id"_s, u"x1"_s};
        QStringList shown;
        whenDialogShows<frmQuarn2011WebHelpGeneral>([&](frmQuarn2011WebHelpGeneral& f) {
            shown = {f.txtName->text(),   f.txtParam1->text(), f.txtValue1->text(),
                     f.txtParam2->text(), f.txtValue2->text(), f.txtParam3->text(),
                     f.txtValue3->text()};
            leave(f, how);
        });
        // Copied before the call, because the launcher writes into args.
        const QStringList passed = args;
        const bool chosen = control->DialogHTMLGeneralTag(1440, 1440, args[0], args[1], args[2],
                                                          args[3], args[4], args[5], args[6]);
        EXPECT_EQ(shown, passed);
        EXPECT_EQ(chosen, how == Leave::OK);
        // Not the tag the dialog builds: the name and the rows, for the host to use.
        const QStringList expected =
            how == Leave::OK
                ? QStringList{u"SPAN"_s, u"CLASS"_s, u"Big"_s, u""_s, u""_s, u"ID"_s, u"x1"_s}
                : passed;
        EXPECT_EQ(args, expected);
    }
}

// The letter C stands for the centre box and P for the paragraph box. After OK the option text is
// built again from the boxes with C before P, so PC comes back as CP and the unknown letters xyz
// are dropped. Cancel leaves the caller's text alone, so cp stays in lower case.
TEST_F(Quarn2011WebHelpDialogLaunchersTest, DialogHTMLLineTicksTheOptionLettersInEitherCase)
{
    static const struct {
        const char* options;
        bool centre, para;
        Leave how;
        const char* returned;
    } cases[] = {
        {"cp", true, true, Leave::OK, "CP"},  {"PC", true, true, Leave::OK, "CP"},
        {"p", false, true, Leave::OK, "P"},   {"", false, false, Leave::OK, ""},
        {"xyz", false, false, Leave::OK, ""}, {"cp", true, true, Leave::Cancel, "cp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        QString colour = u"red"_s;
        QString height = u"2"_s;
        QString width = u"50%"_s;
        QString options = QString::fromLatin1(c.options);
        // Stays empty if the dialog does not show, and the comparison below then fails.
        std::optional<std::pair<bool, bool>> ticked;
        QStringList shown;
        whenDialogShows<frmQuarn2011WebHelpLine>([&](frmQuarn2011WebHelpLine& f) {
            ticked = {f.chkCentre->isChecked(), f.chkPara->isChecked()};
            shown = {f.txtColour->text(), f.txtHeight->text(), f.txtWidth->text()};
            // Typed with blanks so that the result shows both that the edit was taken and that it
            // was trimmed.
            f.txtWidth->setText(u" 80% "_s);
            leave(f, c.how);
        });
        const bool chosen = control->DialogHTMLLine(1440, 1440, colour, height, width, options);
        EXPECT_EQ(ticked, std::pair(c.centre, c.para));
        EXPECT_EQ(shown, (QStringList{u"red"_s, u"2"_s, u"50%"_s}));
        EXPECT_EQ(chosen, c.how == Leave::OK);
        EXPECT_EQ(options, QString::fromLatin1(c.returned));
        EXPECT_EQ(width, c.how == Leave::OK ? u"80%"_s : u"50%"_s);
        EXPECT_EQ(colour, u"red"_s);
    }
}

// A filter is a chain of descriptions and patterns separated by bars, and All Files comes first in
// each one. DialogExtensionFilter puts "*." before a bare extension and leaves a pattern such as
// a*.html as it is. The description is the first extension without its "*.", so *.dat is described
// as dat.
TEST_F(Quarn2011WebHelpDialogLaunchersTest, TheFilterBuildersGiveTheirFilters)
{
    static const struct {
        const char* name;
        std::function<QString(const W&)> build;
        const char* filter;
    } cases[] = {
        {"graphics", [](const W& c) { return c.DialogGraphicsFilter(); },
         "All Files|*.*|Graphic Files|*.bmp; *.gif; *.ico; *.jpeg; *.jpg; *.png; *.wmf"},
        {"HTML", [](const W& c) { return c.DialogHTMLFilter(); },
         "All Files|*.*|HTML Files|*.html; *.htm; *.shtml; *.chm"},
        {"text", [](const W& c) { return c.DialogTextFilter(); }, "All Files|*.*|Text Files|*.txt"},
        {"two extensions", [](const W& c) { return c.DialogExtensionFilter(u"txt"_s, u"csv"_s); },
         "All Files|*.*|txt|*.txt; *.csv"},
        {"a pattern stays as given", [](const W& c) { return c.DialogExtensionFilter(u"*.dat"_s); },
         "All Files|*.*|dat|*.dat"},
        {"an empty third extension appends nothing",
         [](const W& c) { return c.DialogExtensionFilter(u"htm"_s, u"a*.html"_s, QString()); },
         "All Files|*.*|htm|*.htm; a*.html"},
        {"three", [](const W& c) { return c.DialogExtensionFilter(u"a"_s, u"b"_s, u"c"_s); },
         "All Files|*.*|a|*.a; *.b; *.c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.build(*control), QString::fromLatin1(c.filter));
    }
    const QString defaults = control->DialogDefaultFilter();
    // The default filter is checked just at its two ends; the entries between them may change
    // without failing this test.
    EXPECT_TRUE(
        defaults.startsWith(u"All Files|*.*|Access Files (*.mdb)|*.mdb|CSV FIles (*.csv)"_s));
    EXPECT_TRUE(defaults.endsWith(u"|Word Documents (*.doc)|*.doc"_s));
}

TEST_F(Quarn2011WebHelpDialogLaunchersTest,
       DialogDirectoryStartsAtTheTrimmedFolderAndIsBusyMeanwhile)
{
    static const struct {
        // Outer blanks are trimmed first and then a single trailing slash is dropped, so /a//
        // becomes /a/. A folder that is just the root keeps its slash, as nothing would be left
        // without it.
        const char* InitDir;
        const char* start;
        bool onTop;
        // No value means that the user cancelled, and the launcher then returns an empty string.
        std::optional<const char*> answer;
    } cases[] = {
        {"/home/u/x/  ", "/home/u/x", false, "/home/u/y"},
        {"", "", true, "/home/u/y"},
        {"  /  ", "/", false, std::nullopt},
        {"/a//", "/a/", true, std::nullopt},
    };
    // The busy flag is read at both events and inside the chooser. It must be false, true, false:
    // set after DialogOpen is raised and cleared before DialogClose.
    QList<bool> busyAtEvents;
    QObject::connect(control.get(), &W::DialogOpen, control.get(),
                     [&] { busyAtEvents << control->DialogDirectoryBusy(); });
    QObject::connect(control.get(), &W::DialogClose, control.get(),
                     [&] { busyAtEvents << control->DialogDirectoryBusy(); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.InitDir);
        control->setDialogOnTop(c.onTop);
        busyAtEvents.clear();
        dialogs.folderDialogs.clear();
        // Empty until the chooser's handler runs, so the comparison with true also proves that the
        // chooser was opened.
        std::optional<bool> busyInside;
        dialogs.onFolderDialog = [&](const platform::FolderDialogRequest&) {
            busyInside = control->DialogDirectoryBusy();
            return c.answer ? std::optional(QString::fromLatin1(*c.answer)) : std::nullopt;
        };
        const QString chosen = control->DialogDirectory(3000, 4500, u"Pick one"_s,
                                                        QString::fromLatin1(c.InitDir), 0x41);
        EXPECT_EQ(chosen, c.answer ? QString::fromLatin1(*c.answer) : QString());
        EXPECT_EQ(busyInside, true);
        EXPECT_FALSE(control->DialogDirectoryBusy());
        EXPECT_EQ(busyAtEvents, (QList<bool>{false, false}));
        ASSERT_EQ(dialogs.folderDialogs.size(), 1);
        const platform::FolderDialogRequest& asked = dialogs.folderDialogs[0];
        EXPECT_EQ(asked.title, u"Pick one"_s);
        EXPECT_EQ(asked.startFolder, QString::fromLatin1(c.start));
        // The host form at Top - 720, Left - 1080 twips.
        EXPECT_EQ(asked.owner.position, QPoint((4500 - 1080) / 15, (3000 - 720) / 15));
        EXPECT_EQ(asked.owner.topmost, c.onTop);
        EXPECT_FALSE(asked.owner.icon.isNull());
    }
}

TEST_F(Quarn2011WebHelpDialogLaunchersTest, DialogDirectoryGivesALongFolderWhole)
{
    // The path is 308 characters long, more than the traditional Windows path limit of 260, and
    // must come back uncut.
    const QString deep = u"/home/u/"_s + QString(300, u'd');
    dialogs.onFolderDialog = [&](const platform::FolderDialogRequest&) { return deep; };
    EXPECT_EQ(control->DialogDirectory(1440, 1440), deep);
}

// Checks both directions: the control's icon and run directory reach the dialog request, and the
// answer comes back unchanged. A cancelled colour dialog gives -1, which is no valid colour value,
// and a cancelled file dialog gives an empty string.
TEST_F(Quarn2011WebHelpDialogLaunchersTest, TheColourAndFileLaunchersHandOverTheControlsValues)
{
    EXPECT_EQ(control->DialogColour(1440, 1440), -1);
    dialogs.onColourDialog = [](const platform::ColourDialogRequest&) { return 0x123456; };
    EXPECT_EQ(control->DialogColour(1440, 1440), 0x123456);
    ASSERT_EQ(dialogs.colourDialogs.size(), 2);
    EXPECT_FALSE(dialogs.colourDialogs[0].owner.icon.isNull());

    // The launches below pass an empty directory, so the request is expected to start in this one.
    control->setDirectoryRun(u"/run/dir"_s);
    static const struct {
        const char* name;
        platform::FileDialogRequest::Mode mode;
        std::function<QString(W&)> launch;
    } cases[] = {
        {"open", platform::FileDialogRequest::Open,
         [](W& c) {
             return c.DialogFileOpen(u"Text|*.txt|Web|*.htm"_s, 1440, 1440, {}, {}, {}, 2);
         }},
        {"save", platform::FileDialogRequest::Save,
         [](W& c) {
             return c.DialogFileSave(u"Text|*.txt|Web|*.htm"_s, 1440, 1440, {}, {}, {}, 2);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.fileDialogs.clear();
        dialogs.onFileDialog = [](const platform::FileDialogRequest&) {
            return std::optional(u"/run/dir/a.htm"_s);
        };
        EXPECT_EQ(c.launch(*control), u"/run/dir/a.htm"_s);
        ASSERT_EQ(dialogs.fileDialogs.size(), 1);
        const platform::FileDialogRequest& asked = dialogs.fileDialogs[0];
        EXPECT_EQ(asked.mode, c.mode);
        EXPECT_EQ(asked.filter, u"Text|*.txt|Web|*.htm"_s);
        // The last argument of both launches selects the second filter pair, the Web one.
        EXPECT_EQ(asked.filterIndex, 2);
        EXPECT_EQ(asked.directory, u"/run/dir"_s);
        EXPECT_EQ(asked.title, QString());
        EXPECT_FALSE(asked.owner.icon.isNull());
        // Without a handler the dialog counts as cancelled. This second launch adds another
        // request to the list, so it comes after the last use of the reference into that list.
        dialogs.onFileDialog = nullptr;
        EXPECT_EQ(c.launch(*control), QString());
    }
}

// A host's timer or handler lets the control go while its dialog is open:
// the dialog ends, the launcher returns what a cancel gives and raises
// nothing for the control that went.
TEST_F(Quarn2011WebHelpDialogLaunchersTest,
       AControlThatGoesWhileItsDialogIsOpenEndsItAndRaisesNothing)
{
    static const struct {
        const char* name;
        // Opens what the user sees when the control goes.
        std::function<void(std::function<void()>)> whenOpen;
        std::function<QString(W&)> launch;
    } cases[] = {
        {"a form of no owner",
         [](std::function<void()> go) { whenModalShows([go](QWidget*) { go(); }); },
         [](W& c) { return c.DialogFontSize(u"+2"_s, 1440, 1440); }},
        {"a form the control owns",
         [](std::function<void()> go) { whenModalShows([go](QWidget*) { go(); }); },
         [](W& c) { return c.DialogSpecialCharacter(u"&"_s, 1440, 1440); }},
        {"the font dialog's face chooser",
         [](std::function<void()> go) {
             // The inner callback is armed from within the outer one, before the click, because
             // the click blocks until the face chooser has ended. The control therefore goes while
             // two dialogs are open, one above the other, and both have to end.
             whenDialogShows<frmQuarn2011WebHelpFont>([go](frmQuarn2011WebHelpFont& f) {
                 whenDialogShows<frmQuarn2011WebHelpFontName>(
                     [go](frmQuarn2011WebHelpFontName&) { go(); });
                 f.cmdFont->click();
             });
         },
         [](W& c) {
             QString face = u"Arial"_s, size, colour;
             // The face is passed on just when the launcher reports OK, so a launch that was cut
             // short gives an empty string.
             const bool chosen = c.DialogFont(face, size, colour, 1440, 1440);
             return chosen ? face : QString();
         }},
        {"the folder chooser", [](std::function<void()>) {},
         [](W& c) { return c.DialogDirectory(1440, 1440, {}, u"/tmp"_s); }},
        {"the general tag",
         [](std::function<void()> go) { whenModalShows([go](QWidget*) { go(); }); },
         [](W& c) {
             QString name = u"B"_s;
             return c.DialogHTMLGeneralTag(1440, 1440, name) ? name : QString();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before destroyed its control, so a new one is placed. It has neither the icon
        // nor the program name from SetUp, and none of the event connections made there.
        if (!control) {
            control = place(log);
        }
        events.clear();
        // The first case still has SetUp's connections and notes each event twice. That does no
        // harm, since the check below is that no DialogClose was noted.
        QObject::connect(control.get(), &W::DialogOpen, control.get(),
                         [this](const QString& n) { events << u"DialogOpen "_s + n; });
        QObject::connect(control.get(), &W::DialogClose, control.get(),
                         [this](const QString& n) { events << u"DialogClose "_s + n; });
        // Destroys the control while its own launcher is still running further up the call stack,
        // so after its dialog ends the launcher must return without using the control.
        const auto go = [this] { control.reset(); };
        c.whenOpen(go);
        // The folder chooser is no form with a callback, so the control goes inside its handler,
        // which then still answers with a folder.
        dialogs.onFolderDialog = [&](const platform::FolderDialogRequest&) {
            go();
            return std::optional(u"/tmp"_s);
        };
        // The launch needs the object itself, as control becomes null during the call. This
        // pointer dangles from then on and must not be used after the launch.
        W* launching = control.get();
        const QString result = c.launch(*launching);
        // Shows that the action did run while the launcher was busy.
        EXPECT_EQ(control, nullptr);
        // No dialog may survive the control, including the outer one in the nested case.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(events.filter(u"DialogClose"_s).isEmpty())
            << events.join(u", "_s).toStdString();
        // The folder chooser's handler returned a folder even though the control had gone, so its
        // result is left unchecked here; the other launchers must give what a cancel gives.
        if (QByteArray(c.name) != "the folder chooser") {
            EXPECT_EQ(result, QString());
        }
    }
}

} // namespace

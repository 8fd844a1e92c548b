/*
 * Runs the font, layer, background and box style dialogs through the same checks. A factory for
 * each dialog builds the form and describes it as a StyleForm, which pairs each value box with the
 * field that OK writes, so that the shared tests can loop over the dialogs without knowing their
 * classes. Those tests cover the lists, OK, Clear, Cancel and the Tab order; what belongs to one
 * dialog, such as the image browse or the notes of the box dialog, is tested on that form's own
 * type. Forms are filled and closed inside the callbacks of host.show, and the fields are compared
 * afterwards.
 */
#include "tests/webhelp/dialogs/DialogTestHost.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpBGStyle.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpFontStyle.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpLAStyle.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpLYStyle.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using platform::Control;
using quarntest::DialogTestHost;

QStringList rowsOf(const QComboBox* box)
{
    QStringList rows;
    for (int row = 0; row < box->count(); ++row) {
        rows.append(box->itemText(row));
    }
    return rows;
}

// Reads a drop-down's edit text, whether or not a row matches it. Any other widget has to be a
// QLineEdit, since the result of the second cast is used without a check.
QString textOf(const QWidget* box)
{
    if (const auto* combo = qobject_cast<const QComboBox*>(box)) {
        return combo->currentText();
    }
    return qobject_cast<const QLineEdit*>(box)->text();
}

// For a drop-down this writes only the edit field and leaves its rows alone, so a test can enter
// values that the list does not hold. As in textOf, a widget that is no drop-down has to be a
// QLineEdit.
void setTextOf(QWidget* box, const QString& text)
{
    if (auto* combo = qobject_cast<QComboBox*>(box)) {
        combo->setEditText(text);
        return;
    }
    qobject_cast<QLineEdit*>(box)->setText(text);
}

// Keys as the user types them, to the widget that has the focus.
void typeText(QWidget* form, const QString& text)
{
    // The focus is looked up again for each character, so the text follows if a key moves the
    // focus. The form must have a focus widget, as the event is sent to it without a check.
    for (const QChar ch : text) {
        QWidget* target = form->focusWidget();
        // The character travels only as the event's text; the key code stays unknown, so nothing
        // here acts as a shortcut or a special key.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(target, &release);
    }
}

// One value box of a style dialog and the field that OK writes from it.
struct ValueBox {
    // Either a QLineEdit or a QComboBox; textOf and setTextOf tell them apart.
    QWidget* box;
    // Points into the form, so it can be read after the dialog has closed but not after the form
    // is destroyed.
    QString* field;
};

// A style dialog as the tests drive it: the form, its value boxes in the
// order of their rows, the box that Clear puts the focus into, and its
// colour swatches.
struct StyleForm {
    // Owns the dialog. The other pointers of this struct lead into it, so they are good only as
    // long as this StyleForm lives.
    std::unique_ptr<DialogProtocol> form;
    QList<ValueBox> boxes;
    QWidget* clearFocus = nullptr;
    QPushButton* cmdClear = nullptr;
    QList<QWidget*> swatches;
    bool* returnValue = nullptr;
};

using MakeStyleForm = StyleForm (*)();

// The form is kept in a pointer of its own type as well, because the members named here cannot be
// reached through DialogProtocol. That pointer stays usable after the unique_ptr has taken the
// form over. The colour box comes last here although Tab reaches it before cboTextIdent, so this
// list must not be used as the Tab order.
StyleForm fontStyle()
{
    auto* f = new frmQuarn2011WebHelpFontStyle;
    return {std::unique_ptr<DialogProtocol>(f),
            {{f->txtFont, &f->ReturnStyleFontFamily},
             {f->cboSize, &f->ReturnStyleFontSize},
             {f->cboStyle, &f->ReturnStyleFontStyle},
             {f->cboWeight, &f->ReturnStyleFontWeight},
             {f->cboDecoration, &f->ReturnStyleFontDecoration},
             {f->cboWordSpacing, &f->ReturnStyleWordSpacing},
             {f->cboLetterSpacing, &f->ReturnStyleLetterSpacing},
             {f->cboLineHeight, &f->ReturnStyleLineHeight},
             {f->cboTextAlign, &f->ReturnStyleTextAlign},
             {f->cboVerticalAlign, &f->ReturnStyleVerticalAlign},
             {f->cboTextIdent, &f->ReturnStyleTextIdent},
             {f->txtColour, &f->ReturnStyleColour}},
            f->txtFont,
            f->cmdClear,
            {f->picColour},
            &f->ReturnValue};
}

// This dialog has no colours and therefore no swatches, so the loops over swatches do nothing for
// it. Clear puts the focus into cboHeight, the fourth box, and not into the first.
StyleForm layers()
{
    auto* f = new frmQuarn2011WebHelpLAStyle;
    return {std::unique_ptr<DialogProtocol>(f),
            {{f->cboPosition, &f->ReturnStylePosition},
             {f->cboLeft, &f->ReturnStyleLeft},
             {f->cboTop, &f->ReturnStyleTop},
             {f->cboHeight, &f->ReturnStyleHeight},
             {f->cboWidth, &f->ReturnStyleWidth},
             {f->cboZIndex, &f->ReturnStyleZIndex},
             {f->cboVisibility, &f->ReturnStyleVisibility}},
            f->cboHeight,
            f->cmdClear,
            {},
            &f->ReturnValue};
}

// The only one of these dialogs with two swatches. The two colour boxes write to separate fields,
// and a swap of the two would show in the OK test, which types a different text into each.
StyleForm background()
{
    auto* f = new frmQuarn2011WebHelpBGStyle;
    return {std::unique_ptr<DialogProtocol>(f),
            {{f->txtColour, &f->ReturnStyleColour},
             {f->txtBackground, &f->ReturnStyleBGColour},
             {f->txtImage, &f->ReturnStyleBGImage},
             {f->cboRepeat, &f->ReturnStyleBGRepeat},
             {f->cboAttach, &f->ReturnStyleBGAttach},
             {f->cboPosition, &f->ReturnStyleBGPosition}},
            f->txtColour,
            f->cmdClear,
            {f->picColour, f->picBackground},
            &f->ReturnValue};
}

// Its txtColour is the border colour, unlike the boxes of the same name in the font and background
// dialogs, which write ReturnStyleColour.
StyleForm box()
{
    auto* f = new frmQuarn2011WebHelpLYStyle;
    return {std::unique_ptr<DialogProtocol>(f),
            {{f->cboMargin, &f->ReturnStyleMargin},
             {f->cboPadding, &f->ReturnStylePadding},
             {f->cboHeight, &f->ReturnStyleHeight},
             {f->cboWidth, &f->ReturnStyleWidth},
             {f->cboFloat, &f->ReturnStyleFloat},
             {f->cboClear, &f->ReturnStyleClear},
             {f->cboBorder, &f->ReturnStyleBorder},
             {f->cboBorderWidth, &f->ReturnStyleBorderWidth},
             {f->cboBorderStyle, &f->ReturnStyleBorderStyle},
             {f->txtColour, &f->ReturnStyleBorderColour}},
            f->cboMargin,
            f->cmdClear,
            {f->picColour},
            &f->ReturnValue};
}

// Functions rather than finished forms: each call builds a new dialog, so no loop sees values left
// behind by another test or pass. A dialog added here is taken up by the shared tests, and needs
// its lists in the drop-down test as well.
constexpr MakeStyleForm kStyleForms[] = {fontStyle, layers, background, box};

class StyleDialogsTest : public quarntest::DialogTest {
protected:
    DialogTestHost host;
};

// The table and the forms are compared both ways. A drop-down named in the table must exist with
// exactly these rows, and a form must not have more drop-downs than the table names for it. A new
// drop-down therefore fails here until its row is added.
TEST_F(StyleDialogsTest, EveryDropDownOffersTheEmptyRowThenItsValuesInOrder)
{
    static const struct {
        const char* form;
        const char* combo;
        const char* values; // after the empty row, "|" between them
    } cases[] = {
        {"frmQuarn2011WebHelpFontStyle", "cboSize",
         "10pt|12pt|13px|16px|xx-small|x-small|small|medium|large|x-large|xx-large|smaller|larger|"
         "75%|150%"},
        {"frmQuarn2011WebHelpFontStyle", "cboStyle", "normal|italic|oblique"},
        {"frmQuarn2011WebHelpFontStyle", "cboWeight",
         "normal|bold|bolder|lighter|100|200|300|400|500|600|700|800|900"},
        {"frmQuarn2011WebHelpFontStyle", "cboDecoration",
         "none|blink|line-through|overline|underline"},
        {"frmQuarn2011WebHelpFontStyle", "cboWordSpacing", "normal|3pt|3px"},
        {"frmQuarn2011WebHelpFontStyle", "cboLetterSpacing", "normal|1pt|1px"},
        {"frmQuarn2011WebHelpFontStyle", "cboLineHeight", "normal|10pt|12pt|13px|16px|150%"},
        {"frmQuarn2011WebHelpFontStyle", "cboTextAlign", "left|right|center|justify"},
        {"frmQuarn2011WebHelpFontStyle", "cboVerticalAlign",
         "baseline|bottom|middle|sub|super|text-bottom|text-top|top"},
        {"frmQuarn2011WebHelpFontStyle", "cboTextIdent", "10pt|15px|15%"},
        {"frmQuarn2011WebHelpLAStyle", "cboPosition", "static|absolute|relative"},
        {"frmQuarn2011WebHelpLAStyle", "cboLeft", "150px|200px"},
        {"frmQuarn2011WebHelpLAStyle", "cboTop", "150px|200px"},
        {"frmQuarn2011WebHelpLAStyle", "cboHeight", "640px|800px"},
        {"frmQuarn2011WebHelpLAStyle", "cboWidth", "640px|800px"},
        {"frmQuarn2011WebHelpLAStyle", "cboZIndex", "2|auto"},
        {"frmQuarn2011WebHelpLAStyle", "cboVisibility", "hidden|visible|inherit"},
        {"frmQuarn2011WebHelpBGStyle", "cboRepeat", "repeat|repeat-x|repeat-y|no-repeat"},
        {"frmQuarn2011WebHelpBGStyle", "cboAttach", "scroll|fixed"},
        {"frmQuarn2011WebHelpBGStyle", "cboPosition", "20% 40%|top|center|bottom|left|right"},
        {"frmQuarn2011WebHelpLYStyle", "cboMargin", "15pt|20px"},
        {"frmQuarn2011WebHelpLYStyle", "cboPadding", "15pt|20px"},
        {"frmQuarn2011WebHelpLYStyle", "cboHeight", "640px|800px"},
        {"frmQuarn2011WebHelpLYStyle", "cboWidth", "640px|800px"},
        {"frmQuarn2011WebHelpLYStyle", "cboFloat", "left|right|none"},
        {"frmQuarn2011WebHelpLYStyle", "cboClear", "left|right|both|none"},
        {"frmQuarn2011WebHelpLYStyle", "cboBorder",
         "2px|thin|medium|thick|none|dotted|dashed|solid|double|groove|ridge|inset|outset"},
        {"frmQuarn2011WebHelpLYStyle", "cboBorderWidth", "2px|thin|medium|thick|none"},
        {"frmQuarn2011WebHelpLYStyle", "cboBorderStyle",
         "none|dotted|dashed|solid|double|groove|ridge|inset|outset"},
    };
    for (MakeStyleForm make : kStyleForms) {
        const StyleForm style = make();
        const QString name = style.form->objectName();
        SCOPED_TRACE(name.toStdString());
        // Counts the table rows that belong to this form, for the comparison with its number of
        // drop-downs after the loop.
        int listed = 0;
        for (const auto& c : cases) {
            if (name != QLatin1String(c.form)) {
                continue;
            }
            ++listed;
            SCOPED_TRACE(c.combo);
            const auto* combo = style.form->findChild<QComboBox*>(QString::fromLatin1(c.combo));
            // Stops the test at a missing drop-down, because the lines below use the pointer.
            ASSERT_NE(combo, nullptr);
            // The empty row is put in front before comparing: "scroll|fixed" stands for the three
            // rows "", "scroll" and "fixed".
            EXPECT_EQ(rowsOf(combo),
                      QStringList{QString()} + QString::fromLatin1(c.values).split(u'|'));
            EXPECT_TRUE(combo->isEditable());
            // With NoInsert, Enter in the edit field does not turn the typed text into a new row.
            EXPECT_EQ(combo->insertPolicy(), QComboBox::NoInsert);
            EXPECT_EQ(combo->currentText(), QString());
        }
        // No drop-down of the form goes without its list.
        EXPECT_EQ(style.form->findChildren<QComboBox*>().size(), listed);
    }
}

TEST_F(StyleDialogsTest, OKHandsBackEveryBoxAsTypedIntoItsOwnField)
{
    // Values that no list holds, and blanks that stay.
    const QHash<QString, QString> special = {
        {QStringLiteral("cboSize"), QStringLiteral("2.5em")},
        {QStringLiteral("cboLeft"), QStringLiteral("-1px")},
        {QStringLiteral("cboMargin"), QStringLiteral("1.5em")},
        {QStringLiteral("txtImage"), QStringLiteral("back.png")},
        {QStringLiteral("txtColour"), QStringLiteral(" NAVY ")},
    };
    for (MakeStyleForm make : kStyleForms) {
        const StyleForm style = make();
        SCOPED_TRACE(style.form->objectName().toStdString());
        QStringList typed;
        // A box without a special value gets its own name between two blanks, such as " cboTop ".
        // As the texts within a form all differ, two fields written from each other's boxes would
        // show, and so would trimming.
        for (const ValueBox& value : style.boxes) {
            typed.append(
                special.value(value.box->objectName(),
                              QLatin1Char(' ') + value.box->objectName() + QLatin1Char(' ')));
        }
        // The template argument is given because the form is known here only through its base
        // class; the lambdas take that base too.
        host.show<DialogProtocol>(
            *style.form,
            [&](DialogProtocol&) {
                for (qsizetype i = 0; i < style.boxes.size(); ++i) {
                    setTextOf(style.boxes[i].box, typed[i]);
                }
            },
            [](DialogProtocol& f) { f.cmdOK->click(); });
        EXPECT_TRUE(*style.returnValue);
        QStringList returned;
        for (const ValueBox& value : style.boxes) {
            returned.append(*value.field);
        }
        // Both lists follow the order of style.boxes, so one comparison covers every field of the
        // dialog.
        EXPECT_EQ(returned, typed);
        for (QWidget* swatch : style.swatches) {
            SCOPED_TRACE(swatch->objectName().toStdString());
            // Only picColour is checked, since its box holds a real colour name. The box beside
            // picBackground holds its own name as text, which is no colour.
            if (swatch->objectName() == QLatin1String("picColour")) {
                EXPECT_EQ(Control(swatch).Visible(), true);
                // " NAVY " has to be understood as navy, 0, 0, 128, in spite of its blanks and
                // capitals, while the returned field keeps the text exactly as typed.
                EXPECT_EQ(swatch->palette().color(QPalette::Window), QColor(0, 0, 128));
            }
        }
    }
}

// Uses key events instead of setTextOf, because completion and a change of case happen in a
// drop-down only while the user types. The Return key is part of the check, as it is the key that
// could pick or add a row.
TEST_F(StyleDialogsTest, AValueTypedByKeysIsNeitherCompletedNorRecasedNorAdded)
{
    frmQuarn2011WebHelpFontStyle form;
    host.show(form, {}, [](frmQuarn2011WebHelpFontStyle& f) {
        f.cboSize->setFocus();
        typeText(&f, QStringLiteral("10")); // "10pt" starts so
        f.cboWeight->setFocus();
        typeText(&f, QStringLiteral("BOLD")); // "bold" in another case
        DialogTestHost::pressKey(&f, Qt::Key_Return);
        // The test holds whether Return closes the dialog by itself or leaves it open; OK is
        // clicked only in the second case.
        if (f.isVisible()) {
            f.cmdOK->click();
        }
    });
    EXPECT_TRUE(form.ReturnValue);
    EXPECT_EQ(form.ReturnStyleFontSize, QStringLiteral("10"));
    EXPECT_EQ(form.ReturnStyleFontWeight, QStringLiteral("BOLD"));
    // The empty row and 15 values, so neither "10" nor "BOLD" was added to its list; cboWeight
    // likewise has the empty row and 13 values.
    EXPECT_EQ(form.cboSize->count(), 16);
    EXPECT_EQ(form.cboWeight->count(), 14);
}

TEST_F(StyleDialogsTest, ClearEmptiesEveryBoxButOnlyOKReturnsTheEmptyValues)
{
    // Each dialog runs twice, once closed by OK and once by Cancel, with a new form each time.
    for (const bool ok : {true, false}) {
        for (MakeStyleForm make : kStyleForms) {
            const StyleForm style = make();
            SCOPED_TRACE(testing::Message()
                         << style.form->objectName().toStdString() << (ok ? " OK" : " Cancel"));
            QList<int> counts;
            QString focus;
            QStringList cleared;
            host.show<DialogProtocol>(
                *style.form,
                [&](DialogProtocol&) {
                    for (const ValueBox& value : style.boxes) {
                        // Clear needs something to remove in every box. "navy" also is a colour
                        // name, so the colour boxes start with a real colour and the hidden
                        // swatches at the end mean something.
                        setTextOf(value.box, QStringLiteral("navy"));
                        if (const auto* combo = qobject_cast<QComboBox*>(value.box)) {
                            counts.append(combo->count());
                        }
                    }
                },
                [&](DialogProtocol& f) {
                    // The last box is not the one that Clear focuses in any of the four dialogs,
                    // so the focus found after the click can only have been put there by Clear.
                    style.boxes.last().box->setFocus();
                    style.cmdClear->click();
                    // The focus and the texts are taken while the dialog is still open, as closing
                    // it could change the focus.
                    focus = f.focusWidget() != nullptr ? f.focusWidget()->objectName() : QString();
                    for (const ValueBox& value : style.boxes) {
                        cleared.append(textOf(value.box));
                    }
                    (ok ? f.cmdOK : f.cmdCancel)->click();
                });
            EXPECT_EQ(focus, style.clearFocus->objectName());
            EXPECT_EQ(cleared, QStringList(style.boxes.size(), QString()));
            // The value that tells the two runs apart. The fields are empty after both: OK writes
            // the cleared texts, while after Cancel "navy" must not have reached them.
            EXPECT_EQ(*style.returnValue, ok);
            for (const ValueBox& value : style.boxes) {
                EXPECT_EQ(*value.field, QString());
            }
            for (QWidget* swatch : style.swatches) {
                EXPECT_EQ(Control(swatch).Visible(), false);
            }
            // Compared with the counts taken before Clear, which has to empty the edit text
            // without touching the rows of the list.
            QList<int> after;
            for (const ValueBox& value : style.boxes) {
                if (const auto* combo = qobject_cast<QComboBox*>(value.box)) {
                    after.append(combo->count());
                }
            }
            EXPECT_EQ(after, counts);
        }
    }
}

TEST_F(StyleDialogsTest, TabRunsDownTheRowsFromTheBoxThatHasTheFocusFirst)
{
    // The first name is the box that has the focus when the dialog opens. For the layer dialog
    // that is cboPosition, although Clear goes to cboHeight. In the font dialog txtColour comes
    // before cboTextIdent.
    static const struct {
        MakeStyleForm make;
        const char* order;
    } cases[] = {
        {fontStyle, "txtFont cboSize cboStyle cboWeight cboDecoration cboWordSpacing "
                    "cboLetterSpacing cboLineHeight cboTextAlign cboVerticalAlign txtColour "
                    "cboTextIdent"},
        {layers, "cboPosition cboLeft cboTop cboHeight cboWidth cboZIndex cboVisibility"},
    };
    for (const auto& c : cases) {
        const StyleForm style = c.make();
        SCOPED_TRACE(style.form->objectName().toStdString());
        const QStringList expected = QString::fromLatin1(c.order).split(u' ');
        QStringList visited;
        host.show<DialogProtocol>(*style.form, {}, [&](DialogProtocol& f) {
            // The name is noted before Tab is pressed, so the first entry is the starting focus
            // and where the last Tab leads is not checked.
            for (qsizetype step = 0; step < expected.size(); ++step) {
                QWidget* focus = f.focusWidget();
                // A drop-down's edit box stands for its drop-down.
                while (focus != nullptr &&
                       qobject_cast<QComboBox*>(focus->parentWidget()) != nullptr) {
                    focus = focus->parentWidget();
                }
                visited.append(focus != nullptr ? focus->objectName() : QString());
                DialogTestHost::pressKey(&f, Qt::Key_Tab);
            }
            f.cmdCancel->click();
        });
        EXPECT_EQ(visited, expected);
    }
}

TEST_F(StyleDialogsTest, TheImageBrowseKeepsTheBareNameOfTheChosenFile)
{
    // The cases show which folder the file dialog starts in. DirectoryFragment wins when it is
    // set, even if the box holds a path; otherwise the folder of that path is used, so "
    // /pics/old.gif " gives "/pics/"; with an empty box DirectoryRun is left. Only the bare name
    // of the chosen file is kept, and a cancelled dialog leaves the text alone.
    static const struct {
        const char* name;
        const char* fragment;
        const char* run;
        const char* image;
        std::optional<const char*> chosen; // nullopt: cancelled
        const char* folder;
        const char* text;
    } cases[] = {
        {"from another folder", "/work/frag/", "/work/run/", "/pics/old.gif", "/other/new.png",
         "/work/frag/", "new.png"},
        {"the folder of the box's path", "", "/work/run/", " /pics/old.gif ", "/pics/b.jpg",
         "/pics/", "b.jpg"},
        {"the program's folder", "", "/work/run/", "", "/work/run/c.bmp", "/work/run/", "c.bmp"},
        {"cancelled", "", "/work/run/", "/pics/old.gif", std::nullopt, "/pics/", "/pics/old.gif"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmQuarn2011WebHelpBGStyle form;
        form.DirectoryFragment = QString::fromLatin1(c.fragment);
        form.DirectoryRun = QString::fromLatin1(c.run);
        quarntest::ScriptedDialogs& dialogs = host.dialogs;
        // The host serves all cases, so earlier requests have to go before this one can be
        // counted.
        dialogs.fileDialogs.clear();
        // Stands in for the user: a path is the chosen file and nullopt is Cancel. It refers to
        // the loop's current case and is therefore taken out again after the dialog has closed.
        dialogs.onFileDialog = [&](const platform::FileDialogRequest&) {
            return c.chosen ? std::optional(QString::fromLatin1(*c.chosen)) : std::nullopt;
        };
        std::pair<qint32, qint32> expected;
        bool focusInImage = false;
        host.show(
            form,
            [&](frmQuarn2011WebHelpBGStyle& f) {
                f.txtImage->setText(QString::fromLatin1(c.image));
            },
            [&](frmQuarn2011WebHelpBGStyle& f) {
                // Under the button as if it stood on the form.
                const Control button(f.cmdImage);
                // Top first, then left. With the form at 1000, the button at 2000 and 300 high,
                // and a caption of 400, the top is 1000 + 2000 + 300 + 400 + 120 = 3820. The left
                // edge lies 1200 twips to the left of the button's. The sum is made in float and
                // cut to a whole number only at the end.
                expected = {qint32(float(f.Top()) + button.Top().value_or(0) +
                                   button.Height().value_or(0) +
                                   float(Quarn2011WebHelpHelperSubs::CaptionHeight()) + 120),
                            qint32(float(f.Left()) + button.Left().value_or(0) - 1200)};
                f.cmdImage->click();
                // Read before Cancel closes the form. The focus has to be in the image box after a
                // cancelled file dialog too.
                focusInImage = f.focusWidget() == f.txtImage;
                f.cmdCancel->click();
            });
        dialogs.onFileDialog = nullptr;
        EXPECT_EQ(form.txtImage->text(), QString::fromLatin1(c.text));
        EXPECT_TRUE(focusInImage);
        // Has to stop the test on failure, since first() below needs an entry.
        ASSERT_EQ(dialogs.fileDialogs.size(), 1);
        const platform::FileDialogRequest& request = dialogs.fileDialogs.first();
        EXPECT_EQ(request.mode, platform::FileDialogRequest::Open);
        EXPECT_EQ(request.title, QStringLiteral("Choose Image File"));
        EXPECT_EQ(request.filter,
                  QStringLiteral("Gif Files (*.gif)|*.gif|Jpeg Files (*.jpeg)|*.jpeg; "
                                 "*.jpg|BitMap Files (*.bmp)|*.bmp|AllFiles|*.*"));
        EXPECT_EQ(request.filterIndex, 1);
        EXPECT_EQ(request.defaultExt, QString());
        EXPECT_EQ(request.directory, QString::fromLatin1(c.folder));
        // The pair holds top and left, so x comes from its second value and y from its first; the
        // request counts in pixels and the pair in twips.
        EXPECT_EQ(request.owner.position,
                  QPoint(platform::Metrics::twipsToPixelsX(expected.second),
                         platform::Metrics::twipsToPixelsY(expected.first)));
    }
}

TEST_F(StyleDialogsTest, TheBoxDialogsNotesShareOneWidthAndEachColumnItsLeftEdge)
{
    frmQuarn2011WebHelpLYStyle form;
    const float width = Control(form.lblMargins).Width().value_or(0);
    // Without this, four notes of width zero would pass the comparison below.
    EXPECT_GT(width, 0);
    for (QWidget* note : {form.lblPaddings, form.lblBorders, form.lblBorderWidths}) {
        SCOPED_TRACE(note->objectName().toStdString());
        EXPECT_EQ(Control(note).Width(), width);
    }
    EXPECT_EQ(Control(form.lblMargins).Left(), Control(form.lblPaddings).Left());
    EXPECT_EQ(Control(form.lblBorders).Left(), Control(form.lblBorderWidths).Left());
    // The right column's notes stand clear of the left column's boxes.
    EXPECT_GE(form.lblBorders->geometry().left(), form.cboMargin->geometry().right());
    EXPECT_EQ(form.cmdColour->toolTip(), QStringLiteral("Choose a new border colour."));
}

} // namespace

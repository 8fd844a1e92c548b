#include "webhelp/dialogs/DialogProtocol.h"

#include "platform/forms/Metrics.h"
#include "platform/forms/Screen.h"
#include "tests/webhelp/dialogs/DialogTestHost.h"
#include "webhelp/browsing/frmQuarn2011WebHelpOpenURL.h"
#include "webhelp/help/frmQuarn2011WebHelpSearch.h"
#include "webhelp/dialogs/Quarn2011WebHelpDialogSubs.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpAddRule.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpAttribute.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpBGStyle.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpEMail.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpFind.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpFont.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpFontName.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpFontSize.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpFontStyle.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpGeneral.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpImage.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpInsert.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpInsertFile.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpInsertNew.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpLAStyle.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpLYStyle.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpLine.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpLink.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpList.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpParams.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpReference.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpRule.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpSpecial.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using quarntest::DialogTestHost;
namespace DialogSubs = Quarn2011WebHelpDialogSubs;

// One dialog form as the protocol sees it. `fill` gives start values under
// which OK succeeds; `results` lists the result fields as texts ("" for an
// empty text or a zero number).
struct DialogRow {
    const char* name;
    std::function<std::unique_ptr<DialogProtocol>()> create;
    QString caption;
    bool enterPressesOK;
    bool escCancels;
    // Twips at 15 twips per pixel. Where a caption in the tests' font is wider
    // than designed, its frame and the form are wider too (FitCaptions).
    qint32 width;
    qint32 height;
    std::function<void(DialogProtocol&)> fill;
    std::function<qint64(DialogProtocol&)> returnValue;
    std::function<QStringList(DialogProtocol&)> results;
};

template <class Form>
DialogRow dialogRow(const char* caption, bool enterPressesOK, bool escCancels, qint32 width,
                    qint32 height, std::function<void(Form&)> fill,
                    std::function<QStringList(Form&)> results)
{
    return {Form::staticMetaObject.className(),
            [] { return std::make_unique<Form>(); },
            QString::fromUtf8(caption),
            enterPressesOK,
            escCancels,
            width,
            height,
            [fill](DialogProtocol& form) { fill(static_cast<Form&>(form)); },
            [](DialogProtocol& form) { return qint64(static_cast<Form&>(form).ReturnValue); },
            [results](DialogProtocol& form) { return results(static_cast<Form&>(form)); }};
}

QString numberText(qint32 value)
{
    return value == 0 ? QString() : QString::number(value);
}

void addRows(QListWidget* list, const QStringList& rows)
{
    for (const QString& row : rows) {
        list->addItem(row);
    }
}

// A frame that grows with its wrapped texts makes the form's height follow
// the desktop's font, so such a form is measured from its frame: 480 twips of
// caption, margin and border below it.
template <class Form> qint32 heightBelow(QGroupBox* Form::*frame)
{
    Form form;
    const platform::Control control(form.*frame);
    return qint32(control.Top().value_or(0) + control.Height().value_or(0)) + 480;
}

QList<DialogRow> dialogRows()
{
    return {
        dialogRow<frmQuarn2011WebHelpFontSize>(
            "Choose Font Size", true, true, 4182, 2892,
            [](auto& f) { f.lisFonts->setCurrentRow(12); },
            [](auto& f) { return QStringList{f.ReturnFontSize}; }),
        dialogRow<frmQuarn2011WebHelpFontName>(
            "Choose Font Face", true, true, 4182, 2892,
            [](auto& f) { f.lisFonts->setCurrentRow(0); },
            [](auto& f) { return QStringList{f.ReturnFontName}; }),
        dialogRow<frmQuarn2011WebHelpAttribute>(
            "Choose Attribute", true, true, 4902, 3132,
            [](auto& f) {
                addRows(f.lisAttribute, {QStringLiteral("<B>\tBold")});
                f.lisAttribute->setCurrentRow(0);
            },
            [](auto& f) {
                return QStringList{f.ReturnAttribute, f.ReturnAttribute2};
            }),
        dialogRow<frmQuarn2011WebHelpSpecial>(
            "Choose Special Characters", true, true, 4182, 2892,
            [](auto& f) {
                addRows(f.lisCharacters, {QStringLiteral("&\t&amp;")});
                f.lisCharacters->setCurrentRow(0);
            },
            [](auto& f) { return QStringList{f.ReturnCharacter}; }),
        dialogRow<frmQuarn2011WebHelpParams>(
            "Choose Parameter Value", true, true, 4662, 3012,
            [](auto& f) {
                DialogSubs::ListAddSorted(f.lisNames, QStringLiteral("Name"), 7);
                f.lisNames->setCurrentRow(0);
            },
            [](auto& f) { return QStringList{numberText(f.ReturnParameter)}; }),
        dialogRow<frmQuarn2011WebHelpFont>(
            "Font Face, Size and Colour", true, true, 5382, 2892,
            [](auto& f) {
                f.txtFont->setText(QStringLiteral("Verdana"));
                f.txtSize->setText(QStringLiteral("+1"));
                f.txtColour->setText(QStringLiteral("red"));
            },
            [](auto& f) {
                return QStringList{f.ReturnFontFace, f.ReturnFontSize, f.ReturnFontColour};
            }),
        dialogRow<frmQuarn2011WebHelpTable>(
            "Table", true, true, 6942, heightBelow(&frmQuarn2011WebHelpTable::fraHeader),
            [](auto& f) {
                f.chkFill->setChecked(true);
                f.txtBlank->setText(QStringLiteral("&nbsp;"));
            },
            [](auto& f) {
                return QStringList{f.ReturnTable,
                                   f.ReturnTableBlank,
                                   f.ReturnTableFont,
                                   f.ReturnTableOptions,
                                   numberText(f.ReturnTableRows),
                                   numberText(f.ReturnTableColumns),
                                   numberText(f.ReturnTableSpacing),
                                   numberText(f.ReturnTablePadding)};
            }),
        dialogRow<frmQuarn2011WebHelpFontStyle>(
            "Font Family, Size, Colour etc.", true, true, 5742, 6492,
            [](auto& f) {
                f.txtFont->setText(QStringLiteral("Verdana"));
                f.cboWeight->setEditText(QStringLiteral("bold"));
                f.txtColour->setText(QStringLiteral("navy"));
            },
            [](auto& f) {
                return QStringList{f.ReturnStyleFontFamily, f.ReturnStyleFontWeight,
                                   f.ReturnStyleColour};
            }),
        dialogRow<frmQuarn2011WebHelpLAStyle>(
            "Layers and Positioning", true, true, 5142,
            heightBelow(&frmQuarn2011WebHelpLAStyle::fraSetup),
            [](auto& f) { f.cboPosition->setEditText(QStringLiteral("absolute")); },
            [](auto& f) { return QStringList{f.ReturnStylePosition}; }),
        dialogRow<frmQuarn2011WebHelpBGStyle>(
            "Colours and Backgrounds etc.", true, true, 5742,
            heightBelow(&frmQuarn2011WebHelpBGStyle::fraSetup),
            [](auto& f) {
                f.txtBackground->setText(QStringLiteral("#FFFFCC"));
                f.txtImage->setText(QStringLiteral("back.png"));
                f.cboRepeat->setEditText(QStringLiteral("repeat-x"));
            },
            [](auto& f) {
                return QStringList{f.ReturnStyleBGColour, f.ReturnStyleBGImage,
                                   f.ReturnStyleBGRepeat};
            }),
        dialogRow<frmQuarn2011WebHelpLYStyle>(
            "Margins, Borders, Padding, Height and Width", true, true, 8622,
            heightBelow(&frmQuarn2011WebHelpLYStyle::fraSetup),
            [](auto& f) {
                f.cboMargin->setEditText(QStringLiteral("1.5em"));
                f.cboBorder->setEditText(QStringLiteral("thin"));
                f.txtColour->setText(QStringLiteral("GREY"));
            },
            [](auto& f) {
                return QStringList{f.ReturnStyleMargin, f.ReturnStyleBorder,
                                   f.ReturnStyleBorderColour};
            }),
        dialogRow<frmQuarn2011WebHelpGeneral>(
            "General Tag", true, true, 5502, 2652,
            [](auto& f) { f.txtName->setText(QStringLiteral("p")); },
            [](auto& f) {
                return QStringList{
                    f.ReturnGeneralName,   f.ReturnGeneralParam1, f.ReturnGeneralParam2,
                    f.ReturnGeneralParam3, f.ReturnGeneralValue1, f.ReturnGeneralValue2,
                    f.ReturnGeneralValue3, f.ReturnGeneralStart,  f.ReturnGeneralEnd};
            }),
        dialogRow<frmQuarn2011WebHelpReference>(
            "Reference", true, true, 4875, 1572,
            [](auto& f) { f.txtName->setText(QStringLiteral("top")); },
            [](auto& f) {
                return QStringList{f.ReturnReference, f.ReturnReferenceName};
            }),
        dialogRow<frmQuarn2011WebHelpLine>(
            "Line", true, true, 5040, 2892, [](auto&) {},
            [](auto& f) {
                return QStringList{f.ReturnLineHeight, f.ReturnLineWidth, f.ReturnLineColour,
                                   f.ReturnLine, f.ReturnLineOptions};
            }),
        dialogRow<frmQuarn2011WebHelpLink>(
            "Link", true, true, 6855, 4092,
            [](auto& f) { f.AddLink(QStringLiteral("a.html"), QStringLiteral("A"), {}, {}); },
            [](auto& f) {
                return QStringList{f.ReturnLinkURL,   f.ReturnLinkName,    f.ReturnLinkTarget,
                                   f.ReturnLinkTitle, f.ReturnLinkOptions, f.ReturnLink};
            }),
        dialogRow<frmQuarn2011WebHelpEMail>(
            "E-Mail Address", true, true, 6462, 2892,
            [](auto& f) { f.txtEMail->setText(QStringLiteral("a@b")); },
            [](auto& f) {
                return QStringList{f.ReturnEMailAddress, f.ReturnEMailName, f.ReturnEMailOptions,
                                   f.ReturnEMail};
            }),
        dialogRow<frmQuarn2011WebHelpImage>(
            "Image or Graphic", true, true, 6642, 3012,
            [](auto& f) { f.txtImage->setText(QStringLiteral("a.gif")); },
            [](auto& f) {
                return QStringList{f.ReturnImageURL,   f.ReturnImageName,   f.ReturnImageHeight,
                                   f.ReturnImageWidth, f.ReturnImageBorder, f.ReturnImageOptions,
                                   f.ReturnImage};
            }),
        dialogRow<frmQuarn2011WebHelpList>(
            "List", true, true, 5400, 2772, [](auto& f) { f.optUL->setChecked(true); },
            [](auto& f) {
                return QStringList{f.ReturnList, f.ReturnListOptions,
                                   numberText(f.ReturnListItems)};
            }),
        dialogRow<frmQuarn2011WebHelpFind>(
            "Find and Replace", false, false, 5862, 3252,
            [](auto& f) { f.txtFind->setText(QStringLiteral("x")); },
            [](auto& f) {
                return QStringList{f.ReturnFind,
                                   f.ReturnFindTo,
                                   f.ReturnReplace,
                                   f.ReturnFindMode,
                                   numberText(f.ReturnFindCase),
                                   numberText(f.ReturnFindWords)};
            }),
        dialogRow<frmQuarn2011WebHelpAddRule>(
            "Add Rule", true, true, 7902, 5412,
            [](auto& f) {
                DialogSubs::ListSelectText(f.lisRules, QStringLiteral("margin"));
                f.txtValue->setText(QStringLiteral("4px"));
            },
            [](auto& f) {
                return QStringList{f.ReturnStyleValue, f.ReturnStyleProperty};
            }),
        dialogRow<frmQuarn2011WebHelpRule>(
            "Add Style", true, true, 4845, 1572,
            [](auto& f) { f.txtName->setText(QStringLiteral("P.note")); },
            [](auto& f) {
                return QStringList{f.ReturnReference, f.ReturnReferenceName};
            }),
        // The insert shown is ReturnPosition from LoadInsert on, so it is no
        // result of OK.
        dialogRow<frmQuarn2011WebHelpInsert>(
            "Inserts", false, true, 6042, 4932,
            [](auto& f) {
                f.AddInsert(2, QStringLiteral("Two"), QStringLiteral("<HR>"));
                f.LoadInsert(2);
            },
            [](auto& f) { return QStringList{f.ReturnInsert}; }),
        dialogRow<frmQuarn2011WebHelpInsertFile>(
            "Inserts", false, true, 8142, 5292,
            [](auto& f) {
                f.EditHTMLInsertDirectory = QDir::tempPath() + QStringLiteral("/no-such-inserts");
                f.SelectedText = QStringLiteral("<B>");
            },
            [](auto& f) { return QStringList{f.ReturnInsert}; }),
        dialogRow<frmQuarn2011WebHelpInsertNew>(
            "New Insert", true, true, 4662, 1572,
            [](auto& f) { f.txtName->setText(QStringLiteral("Header")); },
            [](auto& f) { return QStringList{f.ReturnName}; }),
        dialogRow<frmQuarn2011WebHelpOpenURL>(
            "Open URL", true, true, 6510, 1932,
            [](auto& f) { f.txtURL->setText(QStringLiteral("http://example.test/")); },
            [](auto& f) { return QStringList{f.ReturnURL}; }),
        dialogRow<frmQuarn2011WebHelpSearch>(
            "Search", true, true, 6468, 4092,
            [](auto& f) {
                f.txtSearch->setText(QStringLiteral("phrase"));
                f.chkMatch->setChecked(true);
                f.cboShow->setCurrentIndex(3);
            },
            [](auto& f) {
                return QStringList{f.ReturnSearch, numberText(f.ReturnMatch),
                                   numberText(f.ReturnLines)};
            }),
    };
}

using DialogProtocolTest = quarntest::DialogTest;

TEST_F(DialogProtocolTest, EveryFormHasItsCaptionAndTheSizeOfItsReferences)
{
    for (const DialogRow& row : dialogRows()) {
        SCOPED_TRACE(row.name);
        const std::unique_ptr<DialogProtocol> form = row.create();
        EXPECT_TRUE(form->Loaded());
        EXPECT_EQ(form->objectName(), QString::fromLatin1(row.name));
        EXPECT_EQ(form->Caption(), row.caption);
        EXPECT_EQ(form->Width(), row.width);
        EXPECT_EQ(form->Height(), row.height);
        EXPECT_EQ(form->BorderStyle(), platform::Form::BorderFixedDialog);
        EXPECT_EQ(row.returnValue(*form), 0);
    }
}

TEST_F(DialogProtocolTest, EveryCaptionFitsItsControlAndTheControlItsContainer)
{
    for (const DialogRow& row : dialogRows()) {
        const std::unique_ptr<DialogProtocol> form = row.create();
        for (const platform::Control& control : form->controls()) {
            const platform::ControlKind kind = control.Kind();
            if (kind != platform::ControlKind::CheckBox &&
                kind != platform::ControlKind::OptionButton &&
                kind != platform::ControlKind::Label) {
                continue;
            }
            SCOPED_TRACE(testing::Message() << row.name << " " << control.Name().toStdString());
            const QWidget* widget = control.widget();
            // A wrapping label is as narrow as designed; it must be tall
            // enough for its lines instead.
            if (const auto* label = qobject_cast<const QLabel*>(widget);
                label != nullptr && label->wordWrap()) {
                EXPECT_GE(widget->height(), label->heightForWidth(widget->width()));
            } else {
                EXPECT_GE(widget->width(), widget->sizeHint().width());
            }
            EXPECT_GE(widget->x(), 0);
            EXPECT_LE(widget->geometry().right(), widget->parentWidget()->width() - 1);
        }
    }
}

TEST_F(DialogProtocolTest, CancelTheCloseBoxAndEscWriteNoResult)
{
    const std::function<void(DialogProtocol&)> ways[] = {
        [](DialogProtocol& form) { form.cmdCancel->click(); },
        [](DialogProtocol& form) { form.close(); },
        [](DialogProtocol& form) { DialogTestHost::pressKey(&form, Qt::Key_Escape); },
    };
    for (const DialogRow& row : dialogRows()) {
        for (qsizetype way = 0; way < qsizetype(std::size(ways)); ++way) {
            SCOPED_TRACE(testing::Message() << row.name << " way " << way);
            if (way == 2 && !row.escCancels) {
                continue;
            }
            const std::unique_ptr<DialogProtocol> form = row.create();
            DialogTestHost host;
            host.show<DialogProtocol>(*form, row.fill, ways[way]);
            EXPECT_FALSE(form->isVisible());
            EXPECT_EQ(row.returnValue(*form), 0);
            for (const QString& result : row.results(*form)) {
                EXPECT_EQ(result, QString());
            }
        }
    }
}

TEST_F(DialogProtocolTest, EnterRunsOKOnlyWhereItIsTheDefaultButton)
{
    for (const DialogRow& row : dialogRows()) {
        SCOPED_TRACE(row.name);
        const std::unique_ptr<DialogProtocol> form = row.create();
        DialogTestHost host;
        bool openAfterEnter = false;
        host.show<DialogProtocol>(*form, row.fill, [&](DialogProtocol& f) {
            // A button that had the focus must not take Enter for itself.
            f.cmdCancel->setFocus();
            DialogTestHost::pressKey(&f, Qt::Key_Return);
            openAfterEnter = f.isVisible();
            if (openAfterEnter) {
                f.cmdCancel->click();
            }
        });
        EXPECT_EQ(openAfterEnter, !row.enterPressesOK);
        EXPECT_EQ(row.returnValue(*form) != 0, row.enterPressesOK);
        EXPECT_EQ(host.dialogs.messageBoxes.size(), 0);
    }
}

TEST_F(DialogProtocolTest, TheSizeRulesFollowTheScreensTwipsPerPixel)
{
    // 12 twips per pixel: frame 36, caption 240, bottom margin 84.
    platform::Metrics::setTwipsPerPixel(12, 12);
    frmQuarn2011WebHelpFontSize form;
    EXPECT_EQ(form.Width(), 4164);
    EXPECT_EQ(form.Height(), 2808);
}

TEST_F(DialogProtocolTest, ADialogPlacedOffTheWorkAreaOpensInsideIt)
{
    platform::Screen::setTestScreen({0, 0, 1280, 1024}, {0, 30, 800, 600});
    static const struct {
        const char* name;
        qint32 top, left;
    } cases[] = {{"beyond the bottom right", 20000, 20000}, {"above the top left", -3000, -3000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmQuarn2011WebHelpFontSize form;
        DialogTestHost host;
        host.Top = c.top;
        host.Left = c.left;
        QRect shown;
        host.show(form, {}, [&](frmQuarn2011WebHelpFontSize& f) {
            shown = QRect(f.Left(), f.Top(), f.Width(), f.Height());
            f.cmdCancel->click();
        });
        EXPECT_GE(shown.left(), 0);
        EXPECT_GE(shown.top(), 450);
        EXPECT_LE(shown.left() + shown.width(), 12000);
        EXPECT_LE(shown.top() + shown.height(), 9450);
    }
}

TEST_F(DialogProtocolTest, DialogOnTopMakesTheDialogTopmostAtItsFirstActivationOnly)
{
    for (const bool onTop : {false, true}) {
        SCOPED_TRACE(onTop);
        frmQuarn2011WebHelpFontSize form;
        DialogTestHost host;
        host.DialogOnTop = onTop;
        bool topmostBeforeShow = true;
        bool topmostShown = !onTop;
        bool topmostAfterAgain = true;
        host.show(
            form, [&](frmQuarn2011WebHelpFontSize& f) { topmostBeforeShow = f.Topmost(); },
            [&](frmQuarn2011WebHelpFontSize& f) {
                topmostShown = f.Topmost();
                // Another activation applies nothing again.
                f.setTopmost(false);
                QEvent activate(QEvent::WindowActivate);
                QApplication::sendEvent(&f, &activate);
                topmostAfterAgain = f.Topmost();
                f.cmdCancel->click();
            });
        EXPECT_FALSE(topmostBeforeShow);
        EXPECT_EQ(topmostShown, onTop);
        EXPECT_FALSE(topmostAfterAgain);
    }
}

TEST_F(DialogProtocolTest, TabMovesBetweenTheInputsOnlyAndOKHasItsFont)
{
    frmQuarn2011WebHelpAttribute form;
    EXPECT_EQ(platform::Control(form.cmdOK).TabStop(), false);
    EXPECT_EQ(platform::Control(form.cmdCancel).TabStop(), false);
    EXPECT_EQ(platform::Control(form.lisAttribute).TabStop(), true);
    EXPECT_EQ(form.cmdOK->font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(form.cmdOK->font().pointSizeF(), 9.75);
}

} // namespace

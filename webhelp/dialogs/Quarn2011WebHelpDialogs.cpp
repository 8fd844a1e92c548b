// The control's dialog launchers and filters, where its dialogs open, and
// the search dialog's preset.
#include "webhelp/core/Quarn2011WebHelp.h"

#include "platform/forms/Controls.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Form.h"
#include "platform/runtime/Runtime.h"
#include "webhelp/help/frmQuarn2011WebHelpSearch.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpAttribute.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpFont.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpFontName.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpFontSize.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpGeneral.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpLine.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpSpecial.h"
#include "webhelp/dialogs/Quarn2011WebHelpDialogSubs.h"
#include "webhelp/lib/frmQuarn2011BaseDialog.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace {

using platform::Control;

// Below the toolbar and left of the pressed button.
constexpr qint32 kBelowToolbar = 120;
constexpr qint32 kLeftOfButton = 1200;
// Between the search dialog's stacked frames.
constexpr qint32 kFrameGap = 120;
// The folder chooser's hidden host form stands this far above and left of
// where the caller asked.
constexpr qint32 kDirectoryHostAbove = 720;
constexpr qint32 kDirectoryHostLeft = 1080;

// Ends with a bar so that a second pair of description and patterns can follow directly.
constexpr char kAllFiles[] = "All Files|*.*|";

// An extension as a pattern: "txt" stands for "*.txt"; one with a "." is
// a pattern already.
QString extensionPattern(const QString& Extension)
{
    // "htm" becomes "*.htm", while "*.htm" is returned as it is.
    return Extension.contains(QLatin1Char('.')) ? Extension : QStringLiteral("*.") + Extension;
}

// The face and size choosers start on their first row, then on the first
// row equal to Default.
void selectStartRow(QListWidget* list, const QString& Default)
{
    // Row 0 comes first because ListSelectText changes nothing when no row equals Default; the
    // chooser then still opens with a row selected.
    list->setCurrentRow(0);
    Quarn2011WebHelpDialogSubs::ListSelectText(list, Default);
}

// Rows of cboShow: All, First 10, First 25, First 100.
qint32 showRowFor(qint32 lines)
{
    // Tested from the largest limit down, so a count between two rows takes the lower one: 50
    // lines give row 2, 10 give row 1, and fewer than 10 give row 0, which is All.
    if (lines >= 100) {
        return 3;
    }
    if (lines >= 25) {
        return 2;
    }
    return lines >= 10 ? 1 : 0;
}

} // namespace

// Runs one modal dialog from its announcement to its release. `fill` writes the caller's values
// into the form before it is shown, and `take` reads the results, but only after the user has
// chosen. A null name means that neither DialogOpen nor DialogClose is raised. The signals and the
// nested event loop can run code that destroys the control, so after each of them `alive` is
// tested before a member is used.
template <class Dialog, class Fill, class Take>
void Quarn2011WebHelp::launchDialog(const char* name, bool owned, qint32 Top, qint32 Left,
                                    const Fill& fill, const Take& take)
{
    const QPointer<Quarn2011WebHelp> alive(this);
    if (name != nullptr) {
        // A handler of this signal may delete the control; no form exists yet at that point, so
        // there is nothing to release.
        emit DialogOpen(QString::fromLatin1(name));
        if (!alive) {
            return;
        }
    }
    // Owned by the control, the form goes with it; so it is watched.
    const QPointer<Dialog> form(new Dialog(owned ? this : nullptr));
    form->setTop(Top);
    form->setLeft(Left);
    form->setIcon(QIcon(m_Icon));
    form->DialogOnTop = m_DialogOnTop;
    form->ProgramName = m_ProgramName;
    // The values go in before exec, so the user sees them from the start; the position is adjusted
    // after Top and Left are set, since it corrects those.
    fill(*form);
    Quarn2011WebHelpHelperSubs::AdjustFormPosition(*form);
    // Listed for as long as exec runs, so that endLauncherDialogs can reach the dialog. Launchers
    // that open inside one another return in reverse order, which is why removing the last entry
    // below removes this one.
    m_LauncherDialogs.append(form.data());
    form->exec();
    // With the control gone, its list must not be touched and no signal can be raised. `take` does
    // not run either, so the caller's variables keep their values. An owned form was destroyed
    // with the control; its pointer then reads null, and deleting null does nothing.
    if (!alive) {
        delete form.data();
        return;
    }
    m_LauncherDialogs.removeLast();
    // Compared with 0 because the pick lists return -1 after OK. The form is tested too, as it may
    // have been destroyed while it was open.
    if (form && form->ReturnValue != 0) {
        take(*form);
    }
    // The results have been taken by now, and the form is gone before handlers of DialogClose run.
    delete form.data();
    if (name != nullptr) {
        emit DialogClose(QString::fromLatin1(name));
    }
}

void Quarn2011WebHelp::endLauncherDialogs()
{
    // Innermost first, each with the choosers it has opened, so that every
    // nested loop can end.
    for (qsizetype i = m_LauncherDialogs.size() - 1; i >= 0; --i) {
        QDialog* dialog = m_LauncherDialogs.at(i);
        if (dialog == nullptr) {
            continue;
        }
        // findChildren searches the whole tree below the dialog, so choosers nested more deeply
        // are found as well; hidden ones have no loop to end and are left alone.
        for (QDialog* chooser : dialog->findChildren<QDialog*>()) {
            if (chooser->isVisible()) {
                chooser->reject();
            }
        }
        // Rejecting makes exec return in launchDialog, which takes the entry off the list itself;
        // this loop therefore does not shorten the list.
        dialog->reject();
    }
}

// Runs `run` between DialogOpen and DialogClose and returns its result. If a handler of DialogOpen
// destroys the control, `run` is not called and `cancelled` is returned instead, so callers pass
// the value that a cancelled dialog gives.
template <class Run>
auto Quarn2011WebHelp::announced(const char* name, const Run& run, decltype(run()) cancelled)
    -> decltype(run())
{
    const QPointer<Quarn2011WebHelp> alive(this);
    emit DialogOpen(QString::fromLatin1(name));
    if (!alive) {
        return cancelled;
    }
    // Kept in a local, so it can still be returned when the control is destroyed while the dialog
    // is open; only DialogClose is left out then.
    auto result = run();
    if (alive) {
        emit DialogClose(QString::fromLatin1(name));
    }
    return result;
}

qint32 Quarn2011WebHelp::DialogColour(qint32 Top, qint32 Left)
{
    // -1 stands for no colour, the same value that ColourButtonChoose checks for.
    return announced(
        "Colour",
        [&] { return Quarn2011WebHelpHelperSubs::DialogColour(QIcon(m_Icon), Top, Left); }, -1);
}

QString Quarn2011WebHelp::DialogDefaultFilter() const
{
    return Quarn2011WebHelpHelperSubs::DialogDefaultFilter();
}

QString Quarn2011WebHelp::DialogDirectory(qint32 Top, qint32 Left, const QString& Title,
                                          const QString& InitDir, qint32 Flags)
{
    // The shell's browse flags have no counterpart in the chooser.
    Q_UNUSED(Flags);
    QString start = platform::trimBlanks(InitDir);
    // A lone "/" is the root folder and keeps its slash, as nothing would be left of the path
    // without it.
    if (start != QLatin1String("/")) {
        start = Quarn2011WebHelpHelperSubs::RemoveLastBackslash(start);
    }
    const auto choose = [&] {
        // Needs its own watch, because the flag is cleared after the chooser's loop and before
        // `announced` makes its test.
        const QPointer<Quarn2011WebHelp> alive(this);
        // True for exactly as long as the folder chooser and its host exist.
        m_DialogDirectoryBusy = true;
        std::optional<QString> chosen;
        {
            // Released before the flag is cleared and DialogClose is raised.
            frmQuarn2011BaseDialog host;
            // A requested place of 2000, 3000 puts the host at 1280, 1920.
            host.setTop(Top - kDirectoryHostAbove);
            host.setLeft(Left - kDirectoryHostLeft);
            host.setIcon(QIcon(m_Icon));
            if (m_DialogOnTop) {
                host.SetOnTop();
            }
            chosen = platform::dialogBackend().folderDialog({Title, start, host.CMDialog1.owner()});
        }
        if (alive) {
            m_DialogDirectoryBusy = false;
        }
        // A cancel leaves no value and gives a null string, the same as the cancelled value passed
        // to `announced`.
        return chosen.value_or(QString());
    };
    return announced("Directory", choose, QString());
}

// For "txt" and "htm" the result is "All Files|*.*|", the description of "*.txt", a bar, and
// "*.txt; *.htm". An empty second or third extension is skipped without leaving a separator.
QString Quarn2011WebHelp::DialogExtensionFilter(const QString& Extension, const QString& Extension2,
                                                const QString& Extension3) const
{
    QString patterns = extensionPattern(Extension);
    // Taken while `patterns` still holds the first extension alone, so the others do not affect
    // the description.
    const QString description = Quarn2011WebHelpHelperSubs::FileExtension(patterns);
    for (const QString* more : {&Extension2, &Extension3}) {
        if (!more->isEmpty()) {
            patterns += QStringLiteral("; ") + extensionPattern(*more);
        }
    }
    return QLatin1String(kAllFiles) + description + QLatin1Char('|') + patterns;
}

QString Quarn2011WebHelp::DialogFileOpen(const QString& Filter, qint32 Top, qint32 Left,
                                         const QString& FileName, const QString& InitDir,
                                         const QString& DefaultExt, qint32 FilterIndex)
{
    // The empty string after the file name is the caption, the argument that FileButtonChoose
    // fills with its own title. A cancelled dialog and a destroyed control both give an empty
    // string.
    return announced(
        "FileOpen",
        [&] {
            return Quarn2011WebHelpHelperSubs::DialogFileOpen(QIcon(m_Icon), Filter, Top, Left,
                                                              m_DirectoryRun, FileName, QString(),
                                                              InitDir, DefaultExt, FilterIndex);
        },
        QString());
}

QString Quarn2011WebHelp::DialogFileSave(const QString& Filter, qint32 Top, qint32 Left,
                                         const QString& FileName, const QString& InitDir,
                                         const QString& DefaultExt, qint32 FilterIndex)
{
    return announced(
        "FileSave",
        [&] {
            return Quarn2011WebHelpHelperSubs::DialogFileSave(QIcon(m_Icon), Filter, Top, Left,
                                                              m_DirectoryRun, FileName, QString(),
                                                              InitDir, DefaultExt, FilterIndex);
        },
        QString());
}

// The three strings go in as the starting values and come back changed only when the function
// returns true; after a cancel they are as the caller passed them.
bool Quarn2011WebHelp::DialogFont(QString& Face, QString& Size, QString& Colour, qint32 Top,
                                  qint32 Left)
{
    bool chosen = false;
    launchDialog<frmQuarn2011WebHelpFont>(
        "Font", false, Top, Left,
        [&](frmQuarn2011WebHelpFont& form) {
            form.txtFont->setText(Face);
            form.txtSize->setText(Size);
            form.txtColour->setText(Colour);
        },
        [&](const frmQuarn2011WebHelpFont& form) {
            Face = form.ReturnFontFace;
            Size = form.ReturnFontSize;
            Colour = form.ReturnFontColour;
            chosen = true;
        });
    return chosen;
}

QString Quarn2011WebHelp::DialogFontAttribute(const QString& Default, qint32 Top, qint32 Left)
{
    QString attribute;
    // Owned by the control, this form is destroyed with it, which launchDialog allows for by
    // watching the form. The result stays empty unless `take` runs.
    launchDialog<frmQuarn2011WebHelpAttribute>(
        "FontAttribute", true, Top, Left,
        [&](frmQuarn2011WebHelpAttribute& form) { form.AttributeListAdd(Default); },
        [&](const frmQuarn2011WebHelpAttribute& form) { attribute = form.ReturnAttribute; });
    return attribute;
}

QString Quarn2011WebHelp::DialogFontFace(const QString& Default, qint32 Top, qint32 Left)
{
    QString face;
    // The start row is only a preselection: a cancel returns an empty string, not Default.
    launchDialog<frmQuarn2011WebHelpFontName>(
        "FontFace", false, Top, Left,
        [&](frmQuarn2011WebHelpFontName& form) { selectStartRow(form.lisFonts, Default); },
        [&](const frmQuarn2011WebHelpFontName& form) { face = form.ReturnFontName; });
    return face;
}

QString Quarn2011WebHelp::DialogFontSize(const QString& Default, qint32 Top, qint32 Left)
{
    QString size;
    launchDialog<frmQuarn2011WebHelpFontSize>(
        "FontSize", false, Top, Left,
        [&](frmQuarn2011WebHelpFontSize& form) { selectStartRow(form.lisFonts, Default); },
        [&](const frmQuarn2011WebHelpFontSize& form) { size = form.ReturnFontSize; });
    return size;
}

QString Quarn2011WebHelp::DialogGraphicsFilter() const
{
    // Within one entry the patterns are separated by "; ", while bars separate descriptions from
    // patterns and entries from each other.
    return QLatin1String(kAllFiles) +
           QLatin1String("Graphic Files|*.bmp; *.gif; *.ico; *.jpeg; *.jpg; *.png; *.wmf");
}

QString Quarn2011WebHelp::DialogHTMLFilter() const
{
    return QLatin1String(kAllFiles) + QLatin1String("HTML Files|*.html; *.htm; *.shtml; *.chm");
}

// Does the work for the shorter overloads, which pass their arguments on to it. The name is null,
// so this dialog opens without DialogOpen or DialogClose. The tag name and the three pairs are
// both input and output, and they change only when the result is true.
bool Quarn2011WebHelp::DialogHTMLGeneralTag(qint32 Top, qint32 Left, QString& TagName,
                                            QString& Param1, QString& Value1, QString& Param2,
                                            QString& Value2, QString& Param3, QString& Value3)
{
    bool chosen = false;
    launchDialog<frmQuarn2011WebHelpGeneral>(
        nullptr, false, Top, Left,
        [&](frmQuarn2011WebHelpGeneral& form) {
            form.txtName->setText(TagName);
            form.txtParam1->setText(Param1);
            form.txtParam2->setText(Param2);
            form.txtParam3->setText(Param3);
            form.txtValue1->setText(Value1);
            form.txtValue2->setText(Value2);
            form.txtValue3->setText(Value3);
        },
        [&](const frmQuarn2011WebHelpGeneral& form) {
            TagName = form.ReturnGeneralName;
            Param1 = form.ReturnGeneralParam1;
            Param2 = form.ReturnGeneralParam2;
            Param3 = form.ReturnGeneralParam3;
            Value1 = form.ReturnGeneralValue1;
            Value2 = form.ReturnGeneralValue2;
            Value3 = form.ReturnGeneralValue3;
            chosen = true;
        });
    return chosen;
}

// Each shorter overload adds one empty pair and calls the next longer one. The added pairs are
// locals, so what is entered in them does not reach the caller.
bool Quarn2011WebHelp::DialogHTMLGeneralTag(qint32 Top, qint32 Left, QString& TagName)
{
    QString Param1;
    QString Value1;
    return DialogHTMLGeneralTag(Top, Left, TagName, Param1, Value1);
}

bool Quarn2011WebHelp::DialogHTMLGeneralTag(qint32 Top, qint32 Left, QString& TagName,
                                            QString& Param1, QString& Value1)
{
    QString Param2;
    QString Value2;
    return DialogHTMLGeneralTag(Top, Left, TagName, Param1, Value1, Param2, Value2);
}

bool Quarn2011WebHelp::DialogHTMLGeneralTag(qint32 Top, qint32 Left, QString& TagName,
                                            QString& Param1, QString& Value1, QString& Param2,
                                            QString& Value2)
{
    QString Param3;
    QString Value3;
    return DialogHTMLGeneralTag(Top, Left, TagName, Param1, Value1, Param2, Value2, Param3, Value3);
}

// Also opened without signals. The line's values are replaced together when the user chooses, and
// none of them otherwise.
bool Quarn2011WebHelp::DialogHTMLLine(qint32 Top, qint32 Left, QString& LineColour,
                                      QString& LineHeight, QString& LineWidth, QString& LineOptions)
{
    bool chosen = false;
    launchDialog<frmQuarn2011WebHelpLine>(
        nullptr, false, Top, Left,
        [&](frmQuarn2011WebHelpLine& form) {
            form.txtColour->setText(LineColour);
            form.txtHeight->setText(LineHeight);
            form.txtWidth->setText(LineWidth);
            // The letters are looked for anywhere in the options and in either case, so "cp", "PC"
            // and "C P" tick both boxes.
            form.chkCentre->setChecked(platform::indexOfNoCase(LineOptions, u"C") >= 0);
            form.chkPara->setChecked(platform::indexOfNoCase(LineOptions, u"P") >= 0);
        },
        [&](const frmQuarn2011WebHelpLine& form) {
            LineColour = form.ReturnLineColour;
            LineHeight = form.ReturnLineHeight;
            LineWidth = form.ReturnLineWidth;
            LineOptions = form.ReturnLineOptions;
            chosen = true;
        });
    return chosen;
}

// The name given to the signals here includes the word "Dialog", unlike "Font" or "FontSize", so a
// handler that compares names has to use it in full.
QString Quarn2011WebHelp::DialogSpecialCharacter(const QString& Default, qint32 Top, qint32 Left)
{
    QString entity;
    launchDialog<frmQuarn2011WebHelpSpecial>(
        "DialogSpecialCharacter", true, Top, Left,
        [&](frmQuarn2011WebHelpSpecial& form) { form.EntityTableAdd(Default); },
        [&](const frmQuarn2011WebHelpSpecial& form) { entity = form.ReturnCharacter; });
    return entity;
}

QString Quarn2011WebHelp::DialogTextFilter() const
{
    return QLatin1String(kAllFiles) + QLatin1String("Text Files|*.txt");
}

// Lets the host place the dialog first and works the place out itself otherwise. Marker is a value
// for Top that means "not answered": a handler that changes Left alone, or sets Top to Marker,
// gets both values replaced by the computed ones.
void Quarn2011WebHelp::DialogPosition(qint32& Top, qint32& Left, qint32 Marker)
{
    Top = Marker;
    emit GetControlPosition(Top, Left);
    if (Top != Marker) {
        return;
    }
    // The form's outer corner on the screen counts too, so that the dialog
    // opens beside the control wherever the form stands.
    Top = ControlAbsoluteTop(this) + CaptionHeight();
    Left = ControlAbsoluteLeft(this);
    platform::Form* form = Control(this).Parent();
    // A menu adds to Top alone; without a parent form there is nothing to ask, and the sum stays
    // as it is.
    if (form != nullptr && MenuPresent(*form)) {
        Top += MenuHeight();
    }
}

void Quarn2011WebHelp::DialogPositionUnderButton(QWidget* Button, qint32 Marker, qint32& Top,
                                                 qint32& Left)
{
    // Comes first because it sets both values, and the offsets of the toolbar and the button are
    // added to them.
    DialogPosition(Top, Left, Marker);
    const Control browser(picBrowser);
    const Control toolbar(picToolbar);
    const Control button(Button);
    // With Top at 1000, the browser at 0 and a toolbar at 60 that is 400 high, the result is 1000
    // + 0 + 60 + 400 + 120 = 1580.
    Top = platform::roundToLong(Top + browser.Top().value_or(0) + toolbar.Top().value_or(0) +
                                toolbar.Height().value_or(0) + kBelowToolbar);
    // With Left at 2000, the browser at 0, the toolbar at 60 and the button at 1500, the result is
    // 2000 + 0 + 60 + 1500 - 1200 = 2360.
    Left = platform::roundToLong(Left + browser.Left().value_or(0) + toolbar.Left().value_or(0) +
                                 button.Left().value_or(0) - kLeftOfButton);
}

// Puts the remembered search settings into the form and then arranges it for the locations that
// may be searched. The form is only prepared here; showing it is left to the caller.
void Quarn2011WebHelp::SearchDialogPreset(frmQuarn2011WebHelpSearch& form)
{
    form.txtSearch->setText(m_SearchLast);
    form.chkMatch->setChecked(m_SearchMatchCase);
    form.chkWholeWords->setChecked(m_SearchWholeWords);
    form.chkHTML->setChecked(m_SearchRemoveHTML);
    form.chkSearchTitle->setChecked(m_SearchTitle);
    form.chkSearchHeader->setChecked(m_SearchHeader);
    form.chkSearchBody->setChecked(m_SearchBody);
    form.cboShow->setCurrentIndex(showRowFor(SearchResultsLines()));

    switch (m_SearchLocation) {
    case qwhSearchLocal:
    case qwhSearchRemote: {
        const bool remote = m_SearchLocation == qwhSearchRemote;
        (remote ? form.optInternet : form.optLocal)->setChecked(true);
        // One location only: the phrase and the options take the location's place.
        Control where(form.fraWhere);
        Control phrase(form.fraSearch);
        where.setVisible(false);
        // The phrase frame moves first, because the options frame is placed from its new bottom
        // edge. With the location frame at 120 and a phrase frame 900 high, the options go to 120
        // + 900 + 120 = 1140.
        phrase.setTop(where.Top().value_or(0));
        Control(form.fraOptions)
            .setTop(phrase.Top().value_or(0) + phrase.Height().value_or(0) + kFrameGap);
        form.setCaption(remote ? QStringLiteral("Search the Internet")
                               : QStringLiteral("Search the Local Help"));
        break;
    }
    case qwhSearchLocalRemote:
        // With both locations allowed the frames keep their places; local is the starting choice,
        // and a remembered remote search moves it to the Internet.
        form.optLocal->setChecked(true);
        if (m_SearchRemote) {
            form.optInternet->setChecked(true);
        }
        break;
    default:
        break;
    }
    // Runs last, when the frames are visible or hidden and stand where they will stay, so that the
    // size is worked out from the final arrangement.
    form.SetFormSize();
}

// Where the control's dialogs open, and the search dialog's preset.
#include "webhelp/core/Quarn2011WebHelp.h"

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Runtime.h"
#include "webhelp/core/frmQuarn2011WebHelpSearch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

using platform::Control;

// Below the toolbar and left of the pressed button.
constexpr qint32 kBelowToolbar = 120;
constexpr qint32 kLeftOfButton = 1200;
// Between the search dialog's stacked frames.
constexpr qint32 kFrameGap = 120;

// Rows of cboShow: All, First 10, First 25, First 100.
qint32 showRowFor(qint32 lines)
{
    // Tested from the largest down, so a count between two rows takes the lower one: 30 gives row
    // 2, First 25. Anything under 10 gives All.
    if (lines >= 100) {
        return 3;
    }
    if (lines >= 25) {
        return 2;
    }
    return lines >= 10 ? 1 : 0;
}

} // namespace

void Quarn2011WebHelp::DialogPosition(qint32& Top, qint32& Left, qint32 Marker)
{
    // Marker shows whether a handler answered. It must be a value no handler would set as Top,
    // since an equal Top counts as no answer. Handlers must run before emit returns, so they need
    // a direct connection.
    Top = Marker;
    emit GetControlPosition(Top, Left);
    if (Top != Marker) {
        return;
    }
    // ControlAbsoluteTop and ControlAbsoluteLeft count the form's place on
    // the screen, which the fallback leaves out.
    platform::Form* form = Control(this).Parent();
    Top = ControlAbsoluteTop(this) + CaptionHeight();
    Left = ControlAbsoluteLeft(this);
    if (form == nullptr) {
        return;
    }
    // Turns the screen position into one relative to the form: 3000 with a form at 1000 leaves
    // 2000. Without a form the screen position stands.
    Top -= form->Top();
    Left -= form->Left();
    if (MenuPresent(*form)) {
        Top += MenuHeight();
    }
}

void Quarn2011WebHelp::DialogPositionUnderButton(QWidget* Button, qint32 Marker, qint32& Top,
                                                 qint32& Left)
{
    DialogPosition(Top, Left, Marker);
    const Control browser(picBrowser);
    const Control toolbar(picToolbar);
    const Control button(Button);
    // The offsets are added to a handler's position as well as to the fallback, and a missing
    // measure counts as 0. With Top 1000 and a toolbar at 0 of height 400, the result is 1520.
    Top = platform::roundToLong(Top + browser.Top().value_or(0) + toolbar.Top().value_or(0) +
                                toolbar.Height().value_or(0) + kBelowToolbar);
    Left = platform::roundToLong(Left + browser.Left().value_or(0) + toolbar.Left().value_or(0) +
                                 button.Left().value_or(0) - kLeftOfButton);
}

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
        // The phrase frame must move first, because the options frame is placed from its new top.
        // At top 120 and height 900, the options land at 1140.
        phrase.setTop(where.Top().value_or(0));
        Control(form.fraOptions)
            .setTop(phrase.Top().value_or(0) + phrase.Height().value_or(0) + kFrameGap);
        form.setCaption(remote ? QStringLiteral("Search the Internet")
                               : QStringLiteral("Search the Local Help"));
        break;
    }
    case qwhSearchLocalRemote:
        form.optLocal->setChecked(true);
        // Local is the starting choice, and the internet option is checked after it when
        // m_SearchRemote is set.
        if (m_SearchRemote) {
            form.optInternet->setChecked(true);
        }
        break;
    default:
        break;
    }
    // Comes last, after the frames have been hidden and moved, and runs for every location.
    form.SetFormSize();
}

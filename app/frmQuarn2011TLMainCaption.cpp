#include "app/frmQuarn2011TLMain.h"

#include "app/Quarn2011TLGlobals.h"
#include "webhelp/core/Quarn2011WebHelp.h"

#include <QAction>
#include <QLineEdit>
#include <QUrl>

namespace G = Quarn2011TLGlobals;

namespace {

// The control's own progress and trace texts begin so; they clear the box.
constexpr QLatin1StringView kControlStatusPrefix("Web Help");

// The browser names a page without a title after its address: the address
// itself ("about:blank"), as shown ("file:///tmp/ü.html" for a missing
// file), a local page's file name, or the address as shown without "http://";
// a bare host goes without its slash. Such a name is no title of the page.
bool namedAfterAddress(const QString& Title, const QString& URL)
{
    if (Title.isEmpty() || Title == URL) {
        return true;
    }
    const QUrl url(URL);
    if (!url.isValid()) {
        return false;
    }
    if (url.isLocalFile() && Title == url.fileName()) {
        return true;
    }
    const QString shown = url.toString(QUrl::RemoveUserInfo | QUrl::PrettyDecoded);
    const QLatin1StringView http("http://");
    const bool bareHost = url.path() == QLatin1String("/") && !url.hasQuery() && !url.hasFragment();
    for (const QString& name : {shown, shown.startsWith(http) ? shown.mid(http.size()) : shown}) {
        if (Title == name ||
            (bareHost && name.endsWith(QLatin1Char('/')) && Title == name.chopped(1))) {
            return true;
        }
    }
    return false;
}

} // namespace

void frmQuarn2011TLMain::QZWeb_DocumentComplete(qint16 Index, const QString& URL,
                                                const QString& Title)
{
    if (Index == 1) {
        SetWindowCaption(Index, namedAfterAddress(Title, URL) ? QString() : Title);
    }
}

void frmQuarn2011TLMain::QZWeb_StatusTextChange(qint16 Index, const QString& Text)
{
    QLineEdit* box = txtStatus.value(Index);
    if (box == nullptr) {
        return;
    }
    if (Text.startsWith(kControlStatusPrefix, Qt::CaseSensitive)) {
        box->clear();
    } else {
        box->setText(Text);
        // A text wider than the box shows its start.
        box->setCursorPosition(0);
    }
}

// The program takes over the buttons it added and the Print button; every
// other button does its own work. While a print runs no button does anything.
void frmQuarn2011TLMain::QZWeb_ToolbarClick(qint16 Index, const QString& Button, bool& Kill)
{
    if (G::Busy) {
        Kill = true;
        return;
    }
    Quarn2011WebHelp& browser = *QZWeb.at(1);
    if (Button == QLatin1String("Copy")) {
        browser.setFocus();
        mnuEditCopy_Click();
    } else if (Button == QLatin1String("HelpOff") || Button == QLatin1String("HelpOn")) {
        const bool show = Button == QLatin1String("HelpOn");
        G::Settings.ShowHelp = show ? QStringLiteral("Y") : QStringLiteral("N");
        if (QAction* item = menuItem("mnuPropertiesHelp")) {
            item->setChecked(show);
        }
        // The toolbar then carries the other button in the same place.
        browser.setToolbarFormat(show ? ToolbarFormatHelpOff : ToolbarFormatHelpOn);
        Form_Resize();
        if (show) {
            LoadHelpPage(QStringLiteral("TL2003Home"));
        }
        browser.setFocus();
    } else if (Button == QLatin1String("Print")) {
        Kill = true;
        PrintCurrentPage(Index);
    } else if (Button == QLatin1String("Properties2")) {
        PropertiesMenuOpen();
    }
}

void frmQuarn2011TLMain::RefreshCaption(qint32 Index)
{
    const Quarn2011WebHelp& browser = *QZWeb.at(1);
    const QString title = browser.LocationName();
    G::CurrentBrowser = Index;
    SetWindowCaption(Index, namedAfterAddress(title, browser.LocationURL()) ? QString() : title);
}

void frmQuarn2011TLMain::SetWindowCaption(qint32 Index, const QString& Title)
{
    if (Index != G::CurrentBrowser) {
        return;
    }
    QString caption = ProgramTitle;
    const QString& type = G::Settings.CaptionType;
    if (type == QLatin1String("D")) {
        caption = QZHelp->ProgramName();
    } else if (type == QLatin1String("N")) {
        caption.clear();
    } else if (type == QLatin1String("U")) {
        caption = G::Settings.CaptionName;
    }
    if (G::Settings.CaptionAddPage == QLatin1String("Y") && !Title.isEmpty()) {
        caption =
            caption.isEmpty() ? Title : caption + QStringLiteral(" [") + Title + QLatin1Char(']');
    }
    setCaption(caption);
}

// The actions of the built-in toolbar buttons that have steps of their own.
// Each runs after the host has let its button act through ToolbarClick, or
// from ButtonClick.
#include "webhelp/core/Quarn2011WebHelp.h"

#include "platform/browser/AbstractBrowserComponent.h"
#include "webhelp/help/Quarn2011Properties.h"
#include "webhelp/browsing/frmQuarn2011WebHelpOpenURL.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include <QDateTime>
#include <QFileInfo>
#include <QIcon>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>

namespace {

namespace Subs = Quarn2011WebHelpHelperSubs;

QString trueFalse(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// Day without a leading zero, English month names whatever the user's
// locale, 24-hour time: "3 Feb 2026 09:05:07".
QString pageDateText(const QDateTime& when)
{
    return QLocale::c().toString(when, QStringLiteral("d MMM yyyy HH:mm:ss"));
}

} // namespace

void Quarn2011WebHelp::toolbarGoToPage(const QString& Page)
{
    if (Page.contains(QLatin1Char('/')) || Page.contains(QLatin1Char('\\'))) {
        // An address the browser cannot go to would leave the clock running,
        // with no completed document to stop it.
        if (!brwBrowser || !platform::navigationUrl(Page).isValid()) {
            return;
        }
        ClockStart();
        // The completion is the host's DocumentComplete, not a help page's.
        m_HelpPageLoading = false;
        brwBrowser->Navigate(Page);
        return;
    }
    // A help page is loaded again also when it is the one on show.
    m_HelpPageCurrent.clear();
    QString ErrorMessage;
    HelpPageLoad(Page, ErrorMessage);
}

void Quarn2011WebHelp::ToolbarHomeAction()
{
    if (m_HomePage.isEmpty()) {
        GoHome();
        return;
    }
    toolbarGoToPage(m_HomePage);
}

void Quarn2011WebHelp::ToolbarIndexAction()
{
    if (!m_IndexPage.isEmpty()) {
        toolbarGoToPage(m_IndexPage);
    }
}

void Quarn2011WebHelp::ToolbarOpenAction()
{
    const QPointer<Quarn2011WebHelp> self(this);
    QPointer<frmQuarn2011WebHelpOpenURL> form = new frmQuarn2011WebHelpOpenURL(window());
    form->txtURL->clear();
    form->setIcon(QIcon(Icon()));
    qint32 top = 0;
    qint32 left = 0;
    DialogPositionUnderButton(cmdOpen, GetControlPositionMarker::OpenURL, top, left);
    form->setTop(top);
    form->setLeft(left);
    form->DialogOnTop = m_DialogOnTop;
    Subs::AdjustFormPosition(*form);
    form->exec();
    if (!self || !form) {
        delete form.data();
        return;
    }
    const bool chosen = form->ReturnValue && !form->ReturnURL.isEmpty();
    const QString url = form->ReturnURL;
    delete form.data();
    if (chosen) {
        QString ErrorMessage;
        if (!LoadURL(url, ErrorMessage)) {
            MessageError(ErrorMessage);
        }
    }
    focusBrowser();
}

void Quarn2011WebHelp::ToolbarEditAction()
{
    focusBrowser();
    const QString path = FilePathFromURL(LocationURL());
    if (!FileExists(path)) {
        MessageError(QStringLiteral("File [") + path + QStringLiteral("] can't be edited."));
        return;
    }
    const QString text = ReadFile(path);
    if (!m_LastFileError.isEmpty()) {
        MessageError(QStringLiteral("Can't read Help File [") + FilePathShorten(path) +
                     QStringLiteral("] - ") + m_LastFileError);
        return;
    }
    qint32 top = 0;
    qint32 left = 0;
    DialogPositionUnderButton(cmdEdit, GetControlPositionMarker::Editor, top, left);
    QString FontFace;
    QString FontSize;
    QString FontColour;
    QString DirectoryFragment;
    const QPointer<Quarn2011WebHelp> self(this);
    const QString edited =
        DialogHTMLFragmentHelpPage(text, top, left, QStringLiteral("Edit - ") + FileName(path),
                                   FontFace, FontSize, FontColour, DirectoryFragment);
    if (!self) {
        return;
    }
    if (!edited.isEmpty() && edited != text) {
        QString writeError;
        if (!WriteFile(path, edited, writeError)) {
            // The edited text is the user's work: the save dialog may take it
            // elsewhere before the action ends.
            EditWriteRescue(path, edited);
            return;
        }
    }
    focusBrowser();
}

void Quarn2011WebHelp::ToolbarPropertiesAction()
{
    const QPointer<Quarn2011WebHelp> self(this);
    emit DialogOpen(QStringLiteral("Properties"));
    if (!self) {
        return;
    }
    // Slot 0 is unused: the list reads its rows from 1.
    QStringList names{QString()};
    QStringList values{QString()};
    const auto row = [&](const QString& name, const QString& value) {
        names << name;
        values << value;
    };
    const QString location = LocationURL();
    const QString path = FilePathFromURL(location);
    const bool local = FileExists(path);
    row(QStringLiteral("Name:"), LocationName());
    row(QStringLiteral("Location:"), FilePathFromURLCharacters(location));
    row(QStringLiteral("Local:"), trueFalse(local));
    if (local) {
        const QFileInfo file(path);
        row(QStringLiteral("Size:"), QString::number(file.size()));
        row(QStringLiteral("Date:"), pageDateText(file.lastModified()));
    }
    row(QString(), QString());
    qint32 connectFlags = 0;
    row(QStringLiteral("Connected:"), trueFalse(!IsConnected(connectFlags).isEmpty()));
    row(QStringLiteral("DialogOnTop:"), trueFalse(m_DialogOnTop));
    row(QStringLiteral("DirectoryRun"), DirectoryRun());
    row(QStringLiteral("DirectoryHelp"), DirectoryHelp());
    row(QStringLiteral("HomePage"), m_HomePage);
    row(QStringLiteral("IndexPage"), m_IndexPage);
    row(QStringLiteral("ProgramName"), ProgramName());
    row(QStringLiteral("SearchMask"), m_SearchMask);

    qint32 top = 0;
    qint32 left = 0;
    DialogPositionUnderButton(cmdProperties, GetControlPositionMarker::PageProperties, top, left);
    QZProperty->setIcon(Icon());
    QZProperty->ShowProperties(top, left, QStringLiteral("Page Properties"),
                               qint32(names.size() - 1), names, values);
    if (!self) {
        return;
    }
    focusBrowser();
    emit DialogClose(QStringLiteral("Properties"));
}

void Quarn2011WebHelp::ToolbarSearchAction()
{
    QString ErrorMessage;
    const QPointer<Quarn2011WebHelp> self(this);
    if (!Search(QString(), ErrorMessage) && self) {
        MessageError(ErrorMessage);
    }
}

void Quarn2011WebHelp::ToolbarPrintAction()
{
    // Set first: the browser may end the print before its call returns.
    const bool running = std::exchange(m_ToolbarPrinting, true);
    const QString refusal = PrintPageStart();
    if (refusal.isEmpty()) {
        return;
    }
    // Refused at once, said here; a print of this button that still runs
    // keeps its own end.
    m_ToolbarPrinting = running;
    const QPointer<Quarn2011WebHelp> self(this);
    MessageError(refusal);
    if (self) {
        emit printFinished(false, refusal);
    }
}

void Quarn2011WebHelp::toolbarPrintFinished(bool Success, const QString& ErrorText)
{
    if (!std::exchange(m_ToolbarPrinting, false)) {
        return;
    }
    if (!Success) {
        MessageError(ErrorText.isEmpty() ? QStringLiteral("The page could not be printed.")
                                         : ErrorText);
    }
}

void Quarn2011WebHelp::PropertyListCreate()
{
    QZProperty = new Quarn2011Properties(this);
    QZProperty->setObjectName(QStringLiteral("QZProperty"));
}

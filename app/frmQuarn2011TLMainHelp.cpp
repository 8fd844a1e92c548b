/*
 * Decides what the help pane shows and supplies the pages it lacks. LoadHelpPage parks a request
 * in H::PendingHelpPage and tmrHelp_Timer shows it later, so a burst of requests ends in one page.
 * Followed links pass through QZHelp_BeforeNavigate2, which may have HelpPageSupply copy or build
 * a missing page before the pane looks for it. HelpPageSupply and BuildHelpIndex fill the same
 * pane properties, so both start from H::InitHelpPageDefaults, set the parts and only then save.
 */
#include "app/frmQuarn2011TLMain.h"

#include "app/Quarn2003HelpSubs.h"
#include "app/Quarn2011TLGlobals.h"
#include "register/Quarn2011Register.h"
#include "webhelp/core/Quarn2011WebHelp.h"

#include <QFile>
#include <QTimer>

#include <algorithm>
#include <iterator>

namespace G = Quarn2011TLGlobals;
namespace H = Quarn2003HelpSubs;

namespace {

// Yes and No, No the default; Yes answers 6.
constexpr qint32 kAskYesNo = 260;
constexpr qint32 kAnswerYes = 6;
constexpr char kHomeTopic[] = "TL2003Home";
// Stands for the product code in topic names. LoadHelpPage and HelpPageSupply swap it with mid(2),
// so it has to stay two characters long, and so does G::ProductCode.
constexpr char kTopicPrefix[] = "TL";
constexpr char kEditSection[] = "EditHelp";

// The pane's buttons that show or search help pages, and its Edit button.
constexpr const char* kHelpFolderButtons[] = {"Home", "Index", "Search", "Edit2"};

// A link's "#anchor" and "?query" are no part of the file it names.
QString withoutFragment(const QString& URL)
{
    // Only addresses are cut: in a plain path a "#" may belong to the file's name.
    if (!URL.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        return URL;
    }
    // The first of the two marks ends the name, so "file:a.html?x#y" gives "file:a.html". With
    // neither mark the search stops at cend() and the whole address is returned.
    const auto end =
        std::find_if(URL.cbegin(), URL.cend(), [](QChar c) { return c == u'#' || c == u'?'; });
    return URL.left(end - URL.cbegin());
}

// A page is made only under a plain name of the help folder itself.
bool plainFileName(const QString& Name)
{
    // The empty name needs its own test, as none_of below is true for an empty range.
    if (Name.isEmpty() || Name == QLatin1String(".") || Name == QLatin1String("..") ||
        Name.contains(QLatin1Char('\\'))) {
        return false;
    }
    return std::none_of(Name.cbegin(), Name.cend(),
                        [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
}

} // namespace

void frmQuarn2011TLMain::connectHelpPane()
{
    // Cancel and Kill are answered through references, so these connections must stay direct; a
    // queued call would come too late for the sender.
    connect(QZHelp, &Quarn2011WebHelp::BeforeNavigate2, this,
            &frmQuarn2011TLMain::QZHelp_BeforeNavigate2);
    connect(QZHelp, &Quarn2011WebHelp::ToolbarClick, this,
            &frmQuarn2011TLMain::QZHelp_ToolbarClick);
    connect(tmrHelp, &QTimer::timeout, this, &frmQuarn2011TLMain::tmrHelp_Timer);
}

void frmQuarn2011TLMain::LoadHelpPage(const QString& HelpPage)
{
    // Stopped before the setting is tested, so a request made with help switched off still drops
    // one that was waiting.
    tmrHelp->stop();
    if (G::Settings.ShowHelp != QLatin1String("Y")) {
        return;
    }
    H::PendingHelpPage = HelpPage == QLatin1String(kHomeTopic) ? QZHelp->HomePage() : HelpPage;
    // With product code "VL", "TL2003Print" becomes "VL2003Print". Names that do not start with
    // the prefix stay as given.
    if (H::PendingHelpPage.startsWith(QLatin1String(kTopicPrefix))) {
        H::PendingHelpPage = G::ProductCode + H::PendingHelpPage.mid(2);
    }
    // The timer was made with its 100 ms; a new request restarts the wait.
    tmrHelp->start();
}

void frmQuarn2011TLMain::tmrHelp_Timer()
{
    // Makes the wait a single shot even if the timer repeats.
    tmrHelp->stop();
    H::ShowPendingHelpPage(*QZHelp);
}

// The help home page itself comes with the next request of the home topic.
void frmQuarn2011TLMain::HomePageSet()
{
    QZHelp->setHomePage(G::ProductCode + QStringLiteral("2003Home.html"));
    QZHelp->GoHome();
}

// Answers before the pane navigates. Cancel is written only for "about:" and "browser:" addresses;
// any other navigation goes on, by then with its page in place if HelpPageSupply made one.
void frmQuarn2011TLMain::QZHelp_BeforeNavigate2(const QString& URL, const QString& TargetFrameName,
                                                bool& Cancel)
{
    Q_UNUSED(TargetFrameName);
    if (URL.startsWith(QLatin1String("about:"), Qt::CaseInsensitive)) {
        Cancel = true;
        return;
    }
    const QLatin1StringView browserPrefix("browser:");
    if (URL.startsWith(browserPrefix, Qt::CaseInsensitive)) {
        Cancel = true;
        QString ignored;
        // A help page can steer the main browser this way: "browser:news.html" loads "news.html"
        // there while the pane keeps its page.
        QZWeb.at(1)->LoadURL(URL.mid(browserPrefix.size()), ignored);
        return;
    }
    // The browser reports local pages as "file:" addresses; the help folder
    // is a path.
    const QString path = QZHelp->FilePathFromURL(withoutFragment(URL));
    const QString folder = m_QZRegister->FileDirectory(path);
    // The folder must match exactly, so a page in a subfolder is not supplied either. The tests
    // run left to right, and the disk is asked about the file only for pages of the help folder.
    if (folder.compare(H::FindHelpDirectory(*QZHelp), Qt::CaseInsensitive) != 0 ||
        m_QZRegister->FileExists(path) || !plainFileName(m_QZRegister->FileName(path))) {
        return;
    }
    HelpPageSupply(path);
}

// Tries two sources in turn: a copy of the general topic page, then a new page if the user agrees.
// With product code "VL", a missing "VL2003Print.html" is copied from "TL2003Print.html" in the
// same folder.
void frmQuarn2011TLMain::HelpPageSupply(const QString& Path)
{
    Quarn2011Register& reg = *m_QZRegister;
    const QString name = reg.FileName(Path);
    if (name.startsWith(G::ProductCode)) {
        const QString topicPage = reg.AddMissingBackslash(reg.FileDirectory(Path)) +
                                  QLatin1String(kTopicPrefix) + name.mid(2);
        if (reg.FileExists(topicPage)) {
            QFile::copy(topicPage, Path);
        }
    }
    // Asks the disk instead of the copy's result, so a failed copy falls through to the question.
    if (reg.FileExists(Path)) {
        return;
    }
    const QString question = QStringLiteral("Help File [") + reg.FilePathShorten(Path) +
                             QStringLiteral("] does not exist.\r\n\r\nDo you want to Create it?");
    if (reg.MessageQuery(question, kAskYesNo) != kAnswerYes) {
        return;
    }
    Quarn2011WebHelp& pane = *QZHelp;
    // Comes before the setters below, so that the title and parts set here have the last word over
    // the defaults.
    H::InitHelpPageDefaults(pane);
    // The topic word comes from a link, so it is written as text.
    const QString topic = reg.FileNameOnly(Path).mid(6);
    const QString line = QStringLiteral("<HR HEIGHT=\"4\" WIDTH=\"100%\" COLOR=\"#FF0000\">");
    pane.setHelpTitle(G::ProductCode + QStringLiteral(" - ") + topic.toHtmlEscaped());
    pane.setHelpPart1(
        QStringLiteral("<P><FONT FACE=\"Arial, Helvetica\" COLOR=\"#0000FF\" SIZE=\"-1\"><B>") +
        topic.toHtmlEscaped() + QStringLiteral("</B></FONT><BR>") + line + QStringLiteral("</P>"));
    pane.setHelpPart2(QStringLiteral("<P>xxxx</P>"));
    // Both links are relative and so stay in the new page's folder. Following one passes through
    // QZHelp_BeforeNavigate2 again, which can supply that page in turn.
    pane.setHelpPart3(QStringLiteral("<P>") + line + QStringLiteral("<A HREF=\"") + G::ProductCode +
                      QStringLiteral("2003Home.html\"><B>Quarn ") + G::ProductName +
                      QStringLiteral("</B></A><BR><A HREF=\"") + G::ProductCode +
                      QStringLiteral("2003Index.html\"><B>Index</B></A></P>"));
    QString ignored;
    pane.HelpPageSaveInternal(Path, ignored);
}

void frmQuarn2011TLMain::QZHelp_ToolbarClick(const QString& Button, bool& Kill)
{
    if (G::Busy) {
        Kill = true;
        return;
    }
    // Without the folder these buttons would do nothing visible, or open an
    // editor whose save fails.
    const bool needsFolder =
        std::any_of(std::begin(kHelpFolderButtons), std::end(kHelpFolderButtons),
                    [&Button](const char* name) { return Button == QLatin1String(name); });
    // Tested after G::Busy, so no error box opens while a print is under way.
    if (needsFolder && HelpFolderMissing()) {
        Kill = true;
        return;
    }
    if (Button == QLatin1String("Edit2")) {
        // Set before the checks, so the pane's own handling is held back whether or not the editor
        // opens.
        Kill = true;
        // The pane's start page is no file to edit.
        const QString shown = QZHelp->LocationURL();
        if (shown.isEmpty() || shown.startsWith(QLatin1String("about:"), Qt::CaseInsensitive)) {
            m_QZRegister->MessageError(QStringLiteral("No help page is shown to edit."));
            return;
        }
        HTMLFileEdit(shown);
        // Comes after the edit, so the pane reads the page again and does not keep the earlier
        // text.
        QZHelp->ButtonClick(QStringLiteral("Refresh"));
    }
}

bool frmQuarn2011TLMain::HelpFolderMissing()
{
    // Looked up at each call, so a folder created while the program runs is found. The user has
    // already been told when this returns true.
    const QString folder = H::FindHelpDirectory(*QZHelp);
    if (m_QZRegister->DirectoryExists(folder)) {
        return false;
    }
    m_QZRegister->MessageError(QStringLiteral("Help Folder [") + folder +
                               QStringLiteral("] does not exist: no help page can be shown."));
    return true;
}

void frmQuarn2011TLMain::HTMLFileEdit(const QString& FilePath)
{
    // Cuts at the last "#": "page.html#top" is edited as "page.html". Without one the index is -1
    // and the path stays whole.
    const qsizetype anchor = FilePath.lastIndexOf(QLatin1Char('#'));
    const QString path = anchor < 0 ? FilePath : FilePath.left(anchor);
    Quarn2011WebHelp& pane = *QZHelp;
    pane.setRegistryApp(QStringLiteral("QuarnVL11"));
    pane.RegistryGetSettingsEdit(QLatin1String(kEditSection));
    const qint32 caption = m_QZRegister->CaptionHeight();
    // Set after the stored settings are read, so the position follows this window, one caption
    // height down and to the right, and not the stored place.
    pane.setEditHTMLTop(Top() + caption);
    pane.setEditHTMLLeft(Left() + caption);
    H::WriteHelpEditorSettings(pane);
    pane.setEditHTMLRefreshCaption(QString());
    pane.EditHTMLFile(path);
    // Saved after EditHTMLFile, into the section read above, so that values changed during the
    // edit are kept; ReadHelpEditorSettings follows for the same reason.
    pane.RegistrySaveSettingsEdit(QLatin1String(kEditSection));
    H::ReadHelpEditorSettings(pane);
}

void frmQuarn2011TLMain::BuildHelpIndex()
{
    BuildHelpIndex(Quarn2011TLHelpPageList::HelpPageList());
}

void frmQuarn2011TLMain::BuildHelpIndex(std::span<const Quarn2011TLHelpPageList::HelpPageRow> List)
{
    Quarn2011WebHelp& pane = *QZHelp;
    const QString face = QStringLiteral("Arial, Helvetica");
    H::InitHelpPageDefaults(pane);
    pane.setHelpRobots(QStringLiteral("NoIndex"));
    // The pane keeps its entries between calls, so a second build would otherwise list the rows
    // twice.
    pane.IndexClear();
    for (const auto& row : List) {
        pane.IndexAdd(QString::fromLatin1(row.Hyperlink), QString::fromLatin1(row.Name),
                      row.Indent);
    }
    pane.setHelpPageWidth(0);
    pane.setHelpPart1(QStringLiteral("<P>") +
                      pane.CreateFontStart(face, QStringLiteral("-1"), QStringLiteral("BLUE")) +
                      QStringLiteral("<B>Quarn ") + G::ProductName +
                      QStringLiteral(" - Index</B><BR>\r\n\r\n"
                                     "<HR HEIGHT=\"4\" WIDTH=\"100%\" COLOR=\"RED\"></FONT></P>"));
    // Has to follow the IndexAdd loop, as the index is made from the entries added there.
    pane.setHelpPart2(
        pane.CreateIndex(pane.CreateFontStart(face, QStringLiteral("1"), QString()), true,
                         QString(), QString(), QString(), true, true,
                         pane.CreateFontStart(face, QStringLiteral("1"), QStringLiteral("BLUE"))));
    pane.setHelpPart3(QStringLiteral("<P><HR HEIGHT=\"4\" WIDTH=\"100%\" COLOR=\"#FF0000\">"
                                     "<A HREF=\"") +
                      G::ProductCode + QStringLiteral("2003Home.html\"><B>Quarn ") +
                      G::ProductName + QStringLiteral("</B></A><BR></P>"));
    QString ignored;
    pane.HelpPageSaveInternal(G::ProductCode + QStringLiteral("2003Index.html"), ignored);
    // The width belongs to the shared pane; without this the index page's 0 would stay in force
    // after the build.
    pane.setHelpPageWidth(80);
}

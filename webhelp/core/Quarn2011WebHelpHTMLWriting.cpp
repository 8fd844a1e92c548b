/*
 * Builds HTML text and files from the object's settings. Most methods are plain forwards to three
 * helper namespaces; the others add what only the object knows: its page settings, gathered by
 * helpPageTemplate(), its fonts, stop flag and extraction remainder, and its signals. Links and
 * images go through localFileTest(), which turns a missing local file into a signal. Handlers can
 * call back into the object while work is in progress, so the index and the CSV writer each hold a
 * running flag that refuses a second call.
 */
#include "webhelp/core/Quarn2011WebHelp.h"

#include "webhelp/lib/Quarn2011WebHelpHTML.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"
#include "webhelp/lib/Quarn2011WebHelpSubs.h"

#include <QMetaMethod>
#include <QScopeGuard>

namespace HTML = Quarn2011WebHelpHTML;
namespace HelperSubs = Quarn2011WebHelpHelperSubs;

// Returns nothing: the result comes back in TagString, as it does in RowTable for
// CreateTableAddBlanks().
void Quarn2011WebHelp::AddHTMLTag(QString& TagString, const QString& TagName,
                                  const QString& TagValue)
{
    HTML::AddHTMLTag(TagString, TagName, TagValue);
}

QString Quarn2011WebHelp::CreateAnchor(const QString& Anchor)
{
    return HTML::CreateAnchor(Anchor);
}

// Served by HelperSubs, whereas CreateAnchor() is served by HTML; look in the right namespace
// before changing either.
QString Quarn2011WebHelp::CreateAnchorName(const QString& AnchorName)
{
    return HelperSubs::CreateAnchorName(AnchorName);
}

QString Quarn2011WebHelp::CreateBreak()
{
    return HTML::CreateBreak();
}

// The opening comes from Quarn2011WebHelpSubs but CreateFontEnd() from HTML, so a change to the
// opening markup has to be matched in the other namespace.
QString Quarn2011WebHelp::CreateFontStart(const QString& Face, const QString& Size,
                                          const QString& Colour)
{
    return Quarn2011WebHelpSubs::CreateFontStart(Face, Size, Colour);
}

QString Quarn2011WebHelp::CreateFontEnd()
{
    return HTML::CreateFontEnd();
}

QString Quarn2011WebHelp::CreateStringColour(const QString& InputString, const QString& Colour,
                                             bool Bold, bool Italic, bool Underline)
{
    return HTML::CreateStringColour(InputString, Colour, Bold, Italic, Underline);
}

QString Quarn2011WebHelp::CreateLine(const QString& LineHeight, const QString& LineWidth,
                                     const QString& Colour)
{
    return HTML::CreateLine(LineHeight, LineWidth, Colour);
}

QString Quarn2011WebHelp::CreateListStart(bool OrderedList)
{
    return HTML::CreateListStart(OrderedList);
}

QString Quarn2011WebHelp::CreateListEnd(bool OrderedList)
{
    return HTML::CreateListEnd(OrderedList);
}

QString Quarn2011WebHelp::CreateListItem(const QString& Element, bool Space)
{
    return HTML::CreateListItem(Element, Space);
}

QString Quarn2011WebHelp::CreateMeta(const QString& Name, const QString& Content)
{
    return HTML::CreateMeta(Name, Content);
}

QString Quarn2011WebHelp::CreateMetaClientPull(qint32 Seconds, const QString& URL)
{
    return HTML::CreateMetaClientPull(Seconds, URL);
}

QString Quarn2011WebHelp::CreateParagraph(const QString& Paragraph, bool Centre)
{
    return HTML::CreateParagraph(Paragraph, Centre);
}

QString Quarn2011WebHelp::CreateParagraphStart()
{
    return HTML::CreateParagraphStart();
}

QString Quarn2011WebHelp::CreateParagraphEnd()
{
    return HTML::CreateParagraphEnd();
}

QString Quarn2011WebHelp::CreateParagraphFixed(const QString& Font, const QString& Paragraph)
{
    return HTML::CreateParagraphFixed(Font, Paragraph);
}

QString Quarn2011WebHelp::CreateParagraphsFromText(const QString& InputString, bool Breaks,
                                                   bool Multiple, bool IgnoreReturn,
                                                   bool IgnoreLineFeed)
{
    return HTML::CreateParagraphsFromText(InputString, Breaks, Multiple, IgnoreReturn,
                                          IgnoreLineFeed);
}

QString Quarn2011WebHelp::CreateSpaces(qint32 NumberSpaces)
{
    return HTML::CreateSpaces(NumberSpaces);
}

// NumberBlanks is a non-const reference as well, so the caller's count may change along with the
// row.
void Quarn2011WebHelp::CreateTableAddBlanks(QString& RowTable, qint32& NumberBlanks)
{
    HTML::CreateTableAddBlanks(RowTable, NumberBlanks);
}

QString Quarn2011WebHelp::CreateTableCell(const QString& Tags, const QString& Font,
                                          const QString& Cell)
{
    return HTML::CreateTableCell(Tags, Font, Cell);
}

QString Quarn2011WebHelp::CreateTableCellEnd()
{
    return HTML::CreateTableCellEnd();
}

QString Quarn2011WebHelp::CreateTableCellStart(const QString& Tags)
{
    return HTML::CreateTableCellStart(Tags);
}

QString Quarn2011WebHelp::CreateTableEnd()
{
    return HTML::CreateTableEnd();
}

QString Quarn2011WebHelp::CreateTableRowEnd()
{
    return HTML::CreateTableRowEnd();
}

QString Quarn2011WebHelp::CreateTableRowStart(const QString& Tags)
{
    return HTML::CreateTableRowStart(Tags);
}

QString Quarn2011WebHelp::CreateTableStart(const QString& Tags)
{
    return HTML::CreateTableStart(Tags);
}

QString Quarn2011WebHelp::FormatCell(const QString& InputString, qint32 CellWidth,
                                     const QString& TrailString, const QString& LeadString)
{
    return HTML::FormatCell(InputString, CellWidth, TrailString, LeadString);
}

// Packs what the link and image helpers need to test a local file: whether help is remote, the
// help directory, and a callback for a file that is not there. The two settings are read at each
// call, so a change applies from the next link on.
HelperSubs::LocalFileTest
Quarn2011WebHelp::localFileTest(bool on, void (Quarn2011WebHelp::*event)(const QString&))
{
    HelperSubs::LocalFileTest test{HelpRemote(), DirectoryHelp(), {}};
    // With the test off, Missing stays empty and the helper has no callback to run.
    if (on) {
        // The event is a pointer to a signal of this class. The lambda captures this, so the
        // returned test must not outlive the object.
        test.Missing = [this, event](const QString& path) { emit(this->*event)(path); };
    }
    return test;
}

QString Quarn2011WebHelp::CreateImage(const QString& Image, const QString& Alt,
                                      const QString& Border, const QString& Width,
                                      const QString& Height, const QString& Align)
{
    // Images have their own switch and signal; the three link methods and the index share
    // TestHyperlink() and HyperlinkMissing.
    return HelperSubs::CreateImage(Image, Alt, Border, Width, Height, Align,
                                   localFileTest(TestImage(), &Quarn2011WebHelp::ImageMissing));
}

QString Quarn2011WebHelp::CreateLink(const QString& Hyperlink, const QString& Description,
                                     bool Bold, bool Italic, bool NewWindow)
{
    return HelperSubs::CreateLink(
        Hyperlink, Description, Bold, Italic, NewWindow,
        localFileTest(TestHyperlink(), &Quarn2011WebHelp::HyperlinkMissing));
}

QString Quarn2011WebHelp::CreateLinkTitle(const QString& Hyperlink, const QString& Description,
                                          const QString& Title, bool Bold, bool Italic,
                                          bool NewWindow)
{
    return HelperSubs::CreateLinkTitle(
        Hyperlink, Description, Title, Bold, Italic, NewWindow,
        localFileTest(TestHyperlink(), &Quarn2011WebHelp::HyperlinkMissing));
}

QString Quarn2011WebHelp::CreateLinkTitleSplit(const QString& Hyperlink,
                                               const QString& Description, const QString& Title,
                                               bool Bold, bool Italic, bool NewWindow)
{
    return HelperSubs::CreateLinkTitleSplit(
        Hyperlink, Description, Title, Bold, Italic, NewWindow,
        localFileTest(TestHyperlink(), &Quarn2011WebHelp::HyperlinkMissing));
}

QString Quarn2011WebHelp::CreateZeroBlank(const QString& Value)
{
    // The decimal delimiter is a setting of the object, "." by default, so the outcome may depend
    // on the instance.
    return HelperSubs::CreateZeroBlank(Value, m_DecimalDelimiter);
}

QString Quarn2011WebHelp::CreateTable(qint32 Rows, qint32 Columns,
                                      const platform::StringTable& CellValues,
                                      const platform::StringTable& CellTags, bool SpaceColumns,
                                      const QString& Font, const QString& TableTags,
                                      const QString& RowTags, const QString& SpaceCellHTML,
                                      const QString& EmptyCellHTML)
{
    // An empty Font falls back to HelpFont here, before the library sees it; the tag arguments
    // have no such fallback at this level.
    return HTML::CreateTable(Rows, Columns, CellValues, CellTags, SpaceColumns,
                             Font.isEmpty() ? HelpFont() : Font, TableTags, RowTags,
                             SpaceCellHTML, EmptyCellHTML);
}

// Takes a snapshot: the fields are copied into a value, so a setter called while a page is being
// built counts from the next page on.
HTML::HelpPageTemplate Quarn2011WebHelp::helpPageTemplate() const
{
    HTML::HelpPageTemplate page;
    page.HelpTitle = m_HelpTitle;
    page.HelpMeta = m_HelpMeta;
    page.HelpAuthor = m_HelpAuthor;
    page.HelpCompany = m_HelpCompany;
    page.HelpKeywords = m_HelpKeywords;
    page.HelpDescription = m_HelpDescription;
    page.HelpRobots = m_HelpRobots;
    page.HelpRefresh = m_HelpRefresh;
    // The target, not m_HelpRefreshURL, is what the page follows; storePersisted() keeps the two
    // alike.
    page.RefreshURL = m_HelpRefreshTarget;
    page.HelpFont = m_HelpFont;
    page.HelpBackground = m_HelpBackground;
    page.HelpBackgroundColour = m_HelpBackgroundColour;
    page.HelpLinkColour = m_HelpLinkColour;
    page.HelpLinkVisibleColour = m_HelpLinkVisibleColour;
    page.HelpLinkActiveColour = m_HelpLinkActiveColour;
    page.HelpPageWidth = m_HelpPageWidth;
    page.ProgramName = m_ProgramName;
    // Prefix and suffix come from the Page settings, so PageReset() and not HelpPageInitialise()
    // puts them back.
    page.PageBodyPrefix = m_PageBodyPrefix;
    page.PageBodySuffix = m_PageBodySuffix;
    return page;
}

QString Quarn2011WebHelp::CreatePage(const QString& Page)
{
    QString page;
    // The one-piece case of CreatePageInto(). The view does not own its text, so Page has to stay
    // alive through the call.
    const QStringView pieces[] = {Page};
    CreatePageInto(page, pieces);
    return page;
}

// Delivers the result in Page and, when it is wanted, the BODY part in a local that is signalled
// and may become PageBody. Pieces are views, so the caller keeps their texts alive and unchanged
// until this returns.
void Quarn2011WebHelp::CreatePageInto(QString& Page, std::span<const QStringView> Pieces)
{
    // The wrapper's pre state belongs to this one page, so a page built from
    // a handler during the wrapper's yields cannot disturb it.
    bool pre = false;
    QString body;
    // The BODY element, a copy of the whole page but its head, is made only
    // where a handler or PageBody takes it.
    const bool bodyWanted =
        m_PageBody.isEmpty() ||
        isSignalConnected(QMetaMethod::fromSignal(&Quarn2011WebHelp::PageCreateBody));
    // With nullptr passed, body stays empty, which also keeps the signal below from firing.
    HTML::CreatePageInto(Page, pre, Pieces, helpPageTemplate(), bodyWanted ? &body : nullptr);
    if (!body.isEmpty()) {
        // The page is already made: a handler's changes reach PageBody only.
        emit PageCreateBody(body);
        // Tested again after the signal, as a handler may have set PageBody itself. A body once
        // stored stays: with PageBody filled by the first page, the second page's body is
        // signalled to handlers but not stored.
        if (m_PageBody.isEmpty()) {
            m_PageBody = body;
        }
    }
}

QString Quarn2011WebHelp::CreateHeader(const QString& Title, const QString& Author,
                                       const QString& Keywords, const QString& Description,
                                       const QString& MetaTags)
{
    // The caller's texts travel beside the snapshot of settings; how the two are weighed against
    // each other is left to the library.
    return HTML::CreateHeader(helpPageTemplate(), Title, Author, Keywords, Description,
                              MetaTags);
}

QString Quarn2011WebHelp::CreateBody(const QString& Body, const QString& BackGround,
                                     const QString& BackGroundColour, const QString& LinkColour,
                                     const QString& LinkVisibleColour,
                                     const QString& LinkActiveColour)
{
    return HTML::CreateBody(helpPageTemplate(), Body, BackGround, BackGroundColour, LinkColour,
                            LinkVisibleColour, LinkActiveColour);
}

QString Quarn2011WebHelp::CreateIndex(const QString& Font, bool SpaceSections,
                                      const QString& SpaceSectionHTML,
                                      const QString& SpaceColumnHTML,
                                      const QString& SpaceIdentHTML, bool TopIndex,
                                      bool BottomIndex, const QString& IndexFont,
                                      const QString& PadFont)
{
    // A handler of HyperlinkMissing can call back in here while the index is being built; that
    // second call gets a null string instead of a nested build.
    if (m_CreateIndexRunning) {
        return QString();
    }
    m_CreateIndexRunning = true;
    // Clears the flag on any way out, exceptions included. It is created only after the check
    // above, so a refused call does not clear the flag of the build in progress.
    const auto running = qScopeGuard([this] { m_CreateIndexRunning = false; });
    // The lists are shared, not copied; an entry added while the index is
    // built waits for the next build.
    const HTML::HelpIndex index{m_IndexCount, m_IndexHyperlink, m_IndexName,
                                m_IndexIndent, m_IndexExtra, m_IndexCharacter};
    // Both m_HelpFont and the caller's Font go in, so the choice between them is made in the
    // library, unlike in CreateTable().
    return HTML::CreateIndex(index, m_HelpFont, m_StopFlag,
                             localFileTest(TestHyperlink(), &Quarn2011WebHelp::HyperlinkMissing),
                             Font, SpaceSections, SpaceSectionHTML, SpaceColumnHTML,
                             SpaceIdentHTML, TopIndex, BottomIndex, IndexFont, PadFont);
}

// Reading goes through the object's own ReadFile(), handed in as a lambda. The call also uses
// m_ExtractRemain, so it shares state with the Extract methods and does not belong between two
// steps of a scan.
bool Quarn2011WebHelp::EditHTMLFileAddMetaTag(const QString& FilePath, const QString& Name,
                                              const QString& Content, bool& Changed,
                                              QString& Error)
{
    return HelperSubs::EditHTMLFileAddMetaTag(
        FilePath, Name, Content, Changed, Error, m_ExtractRemain,
        [this](const QString& path) { return ReadFile(path); });
}

bool Quarn2011WebHelp::EditHTMLFileAddDescription(const QString& FilePath,
                                                  const QString& Description, bool& Changed,
                                                  QString& Error)
{
    // Description and keywords differ from the general method only in the fixed tag name.
    return EditHTMLFileAddMetaTag(FilePath, QStringLiteral("Description"), Description, Changed,
                                  Error);
}

bool Quarn2011WebHelp::EditHTMLFileAddKeywords(const QString& FilePath, const QString& Keywords,
                                               bool& Changed, QString& Error)
{
    return EditHTMLFileAddMetaTag(FilePath, QStringLiteral("Keywords"), Keywords, Changed, Error);
}

// A title is no meta tag, so it has a helper of its own; reader and remainder are passed in the
// same way.
bool Quarn2011WebHelp::EditHTMLFileAddTitle(const QString& FilePath, const QString& Title,
                                            bool& Changed, QString& Error)
{
    return HelperSubs::EditHTMLFileAddTitle(FilePath, Title, Changed, Error, m_ExtractRemain,
                                            [this](const QString& path) { return ReadFile(path); });
}

QString Quarn2011WebHelp::WriteFileCSVValue(const QString& Value, const QString& Delimiter)
{
    return HelperSubs::WriteFileCSVValue(Value, Delimiter);
}

bool Quarn2011WebHelp::WriteFileFromCSVDatabase(const QString& FilePath,
                                                const QStringList& FieldNames,
                                                const platform::StringTable& FieldValues,
                                                qint32 NumberRecords, qint32 NumberFields,
                                                QString& ErrorMessage, const QString& Delimiter,
                                                bool CreateBackup)
{
    // Refuses an overlapping call and leaves the running write alone. ErrorMessage is filled so
    // that the caller can tell this refusal from other failures.
    if (m_WriteCSVRunning) {
        ErrorMessage = QStringLiteral("Write already running.");
        return false;
    }
    // Separate from the index flag, so an index may still be built during a write.
    m_WriteCSVRunning = true;
    const auto running = qScopeGuard([this] { m_WriteCSVRunning = false; });
    // The same m_StopFlag goes to CreateIndex(), so both work from one flag.
    return HelperSubs::WriteFileFromCSVDatabase(m_ProgramName, FilePath, FieldNames, FieldValues,
                                                NumberRecords, NumberFields, ErrorMessage,
                                                m_StopFlag, Delimiter, CreateBackup);
}

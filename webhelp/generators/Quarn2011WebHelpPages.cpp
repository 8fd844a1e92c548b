// The page options' services, the generator frame and the simple, list and
// boxed pages.
#include "webhelp/core/Quarn2011WebHelp.h"

#include "platform/runtime/Runtime.h"
#include "webhelp/lib/Quarn2011WebHelpHTML.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

namespace HTML = Quarn2011WebHelpHTML;
namespace Parts = Quarn2011WebHelpPageParts;
namespace Subs = Quarn2011WebHelpHelperSubs;

namespace {

const QString LineEnd = QStringLiteral("\r\n");
const QString BlankLine = QStringLiteral("\r\n\r\n");

// A slot that is not there (a FontType outside the table) stores nothing.
template <class T>
void storeInSlot(Parts::PageFont* slot, T Parts::PageFont::*field, const T& value)
{
    if (slot) {
        slot->*field = value;
    }
}

} // namespace

// Brings the page options back to their starting values: the body, every font slot, the table
// columns, and the header links with their default labels.
void Quarn2011WebHelp::PageReset()
{
    giveNewInstanceValues(NewInstanceBy::PageReset);
    m_PageBody.clear();
    m_PageFontTable.fill(Parts::PageFont{});
    PageTableColumnsReset();
    PageTableHeaderLinksClear();
    PageTableHeaderNavNames(QStringLiteral("First"), QStringLiteral("Previous"),
                            QStringLiteral("Next"), QStringLiteral("Last"));
}

// The range check for all the font setters. A FontType outside the table gives null, which
// storeInSlot() ignores, so a setter called with a wrong type changes nothing and reports nothing.
Parts::PageFont* Quarn2011WebHelp::pageFontSlot(QWHFontType FontType)
{
    return FontType >= 0 && FontType < kPageFontSlots ? &m_PageFontTable[size_t(FontType)]
                                                      : nullptr;
}

void Quarn2011WebHelp::PageFontBoldSet(QWHFontType FontType, bool Bold)
{
    storeInSlot(pageFontSlot(FontType), &Parts::PageFont::Bold, Bold);
}

void Quarn2011WebHelp::PageFontColourSet(QWHFontType FontType, const QString& Colour)
{
    storeInSlot(pageFontSlot(FontType), &Parts::PageFont::Colour, Colour);
}

void Quarn2011WebHelp::PageFontFaceSet(QWHFontType FontType, const QString& Name)
{
    storeInSlot(pageFontSlot(FontType), &Parts::PageFont::Face, Name);
}

void Quarn2011WebHelp::PageFontItalicSet(QWHFontType FontType, bool Italic)
{
    storeInSlot(pageFontSlot(FontType), &Parts::PageFont::Italic, Italic);
}

void Quarn2011WebHelp::PageFontSizeSet(QWHFontType FontType, const QString& Size)
{
    storeInSlot(pageFontSlot(FontType), &Parts::PageFont::Size, Size);
}

// Hands the page options over to the help-page fields that the save works from. Changes made to
// the page options after this call no longer reach the page being built.
void Quarn2011WebHelp::PageInitialise()
{
    // Comes first, so that the page options copied below have the last word.
    HelpPageInitialise();
    m_HelpAuthor = m_PageAuthor;
    m_HelpBackground = m_PageBackground;
    m_HelpBackgroundColour = m_PageBackgroundColour;
    m_HelpCompany = m_PageCompany;
    m_HelpDescription = m_PageDescription;
    m_HelpFont = m_PageFont;
    m_HelpKeywords = m_PageKeywords;
    m_HelpLinkActiveColour = m_PageLinkActiveColour;
    m_HelpLinkColour = m_PageLinkColour;
    m_HelpLinkVisibleColour = m_PageLinkVisibleColour;
    m_HelpMeta = m_PageMeta;
    m_HelpPageWidth = m_PagePageWidth;
    m_HelpRefresh = m_PageRefresh;
    storeHelpRefreshURL(m_PageRefreshURL);
    m_HelpRobots = m_PageRobots;
    m_HelpTitle = m_PageTitle;
    m_PageBody.clear();
}

// Gives the full path to write to. On failure ErrorMessage is filled and the result is false.
bool Quarn2011WebHelp::PageCreateFilePath(const QString& FilePath, QString& FullPath,
                                          QString& ErrorMessage)
{
    if (FilePath.isEmpty()) {
        ErrorMessage = Subs::ErrorMessageNotDefined(QStringLiteral("File Path"));
        return false;
    }
    // A name with a slash is taken as a complete path. A bare name such as "index.htm" goes into
    // the help folder, joined to it directly with no separator added here.
    if (FilePath.contains(QLatin1Char('/'))) {
        FullPath = FilePath;
        return true;
    }
    QString folder;
    if (!DirectoryHelpChecked(folder, ErrorMessage)) {
        return false;
    }
    FullPath = folder + FilePath;
    return true;
}

// A table header without a font of its own borrows that of the table. The index is not checked
// here, so callers must have tested the range.
const Parts::PageFont& Quarn2011WebHelp::pageFontFaces(qint32 FontType) const
{
    const Parts::PageFont& own = m_PageFontTable[size_t(FontType)];
    if (FontType == qwhFontTableHeader && !own.hasFont()) {
        return m_PageFontTable[qwhFontTable];
    }
    return own;
}

QString Quarn2011WebHelp::PageFontStart(qint32 FontType) const
{
    // Out of range there is no tag, and PageFontEnd() makes the same test, so start and end agree.
    if (FontType < 0 || FontType >= kPageFontSlots) {
        return QString();
    }
    // The slot's own entry goes along with the possibly borrowed one, and the page-wide colour,
    // face and size come as the third source.
    return Parts::FontStart(pageFontFaces(FontType), m_PageFontTable[size_t(FontType)],
                            {m_PageFontColour, m_PageFontFace, m_PageFontSize});
}

QString Quarn2011WebHelp::PageFontEnd(qint32 FontType) const
{
    if (FontType < 0 || FontType >= kPageFontSlots) {
        return QString();
    }
    // Must be given the same two entries as PageFontStart(), or the closing tags would not match
    // the opened ones.
    return Parts::FontEnd(pageFontFaces(FontType), m_PageFontTable[size_t(FontType)]);
}

QString Quarn2011WebHelp::PageCreateBlock(const QString& Text, qint32 FontType) const
{
    // Empty text gives no markup at all, which lets PageCreateTitleBlocks() leave the block out.
    if (Text.isEmpty()) {
        return QString();
    }
    return PageFontStart(FontType) + HTML::CreateParagraph(Text) + PageFontEnd(FontType);
}

// Returns the title block and also sets m_HelpTitle. It must run after PageInitialise(), which
// would overwrite that title.
QString Quarn2011WebHelp::PageCreatePageTitle(const QString& Title)
{
    // A title of blanks only counts as none and the page option takes over. Without either,
    // m_HelpTitle is left alone.
    const QString title = platform::trimBlanks(Title).isEmpty() ? m_PageTitle : Title;
    if (title.isEmpty()) {
        return QString();
    }
    // The window title is one line: blank lines close up, line ends become
    // " - ".
    QString plain = HTML::TextFromHTML(title);
    // One pass is not enough for longer runs: three line ends become two, and only the second pass
    // leaves one. "A", three line ends and "B" finish as "A - B".
    while (plain.contains(BlankLine)) {
        plain.replace(BlankLine, LineEnd);
    }
    plain.replace(LineEnd, QStringLiteral(" - "));
    m_HelpTitle = plain;
    return PageFontStart(qwhFontTitle) + HTML::CreateParagraph(title) + PageFontEnd(qwhFontTitle);
}

bool Quarn2011WebHelp::PageCreateStart(const QString& FilePath, qint32 Records, QString& FullPath,
                                       QString& ErrorMessage)
{
    // A bad path ends the call before any state has changed or a signal has gone out.
    if (!PageCreateFilePath(FilePath, FullPath, ErrorMessage)) {
        return false;
    }
    m_CurrentCreatePage = FullPath;
    // Emitted before PageInitialise() copies the options, so what a directly connected handler
    // changes in them still reaches this page.
    emit PageCreateProgress(QStringLiteral("Starting"), Records);
    PageInitialise();
    return true;
}

// Joins the title, subtitle, header and body with a blank line between them. Empty blocks are
// skipped, and a separator is added only when something stands before it.
QString Quarn2011WebHelp::PageCreateTitleBlocks(const QString& Lead, const QString& Title,
                                                const QString& Body)
{
    QString part = Lead + PageCreatePageTitle(Title);
    for (const QString& block : {PageCreateBlock(m_PageSubTitle, qwhFontSubTitle),
                                 PageCreateBlock(m_PageHeader, qwhFontHeader),
                                 PageCreateBlock(Body, qwhFontBody)}) {
        if (block.isEmpty()) {
            continue;
        }
        if (!part.isEmpty()) {
            part += BlankLine;
        }
        part += block;
    }
    return part;
}

// Fills the parts around the body: titles in part 1, footer in part 3. Part 2 is left to the
// caller.
void Quarn2011WebHelp::PageCreateTemplateParts(const QString& Title)
{
    m_HelpPart1 = PageCreateTitleBlocks(QString(), Title, QString());
    m_HelpPart3 = PageCreateBlock(m_PageFooter, qwhFontFooter);
}

// Two failures are told apart: the page could not be built, which emits no PageCreated, or it was
// built but not written, which does emit it with the error flag. "Finished" is emitted only after
// full success.
bool Quarn2011WebHelp::PageCreateSave(const QString& FullPath, qint32 Records,
                                      QString& ErrorMessage)
{
    emit PageCreateProgress(QStringLiteral("Saving"), Records);
    QString error;
    const bool built = HelpPageSaveInternal(FullPath, error);
    // As this save left it: a page that a handler builds below saves again.
    const HelpPageSaveResult result = m_HelpPageSaveResult;
    if (!built) {
        ErrorMessage = error;
        return false;
    }
    emit PageCreated(FullPath);
    emit PageCreated2(FullPath, result.NewFile, result.ErrorFound, result.BytesWritten);
    // A page built but not written is no success.
    if (result.ErrorFound) {
        ErrorMessage = error;
        return false;
    }
    emit PageCreateProgress(QStringLiteral("Finished"), Records);
    return true;
}

// The frame shared by the simple, list and boxed pages: find the path, copy the options, fill the
// parts, save. Body is called once within this call, so callers may capture their arguments by
// reference.
bool Quarn2011WebHelp::PageCreateFramed(const QString& FilePath, const QString& Title,
                                        bool TemplateParts, const std::function<QString()>& Body,
                                        QString& ErrorMessage)
{
    // A page from inside a table run's events would take the help-page
    // template and CurrentCreatePage from under the running page.
    if (m_PageTableRunning) {
        ErrorMessage = QLatin1String(Parts::kGeneratorRunning);
        return false;
    }
    QString fullPath;
    if (!PageCreateStart(FilePath, 0, fullPath, ErrorMessage)) {
        return false;
    }
    if (TemplateParts) {
        PageCreateTemplateParts(Title);
    } else {
        // A page that lays itself out entirely in Body must not keep titles or a footer from the
        // page before.
        m_HelpPart1.clear();
        m_HelpPart3.clear();
    }
    // Run after the options have been copied and the outer parts filled, and not at all if the
    // path was refused.
    m_HelpPart2 = Body();
    return PageCreateSave(fullPath, 0, ErrorMessage);
}

bool Quarn2011WebHelp::PageCreateSimple(const QString& FilePath, const QString& Title,
                                        const QString& Body, QString& ErrorMessage, bool Centre)
{
    return PageCreateFramed(
        FilePath, Title, true,
        [&] {
            // Built without PageCreateBlock(), so an empty body still gets its font tags and
            // paragraph.
            return PageFontStart(qwhFontBody) + HTML::CreateParagraph(Body, Centre) +
                   PageFontEnd(qwhFontBody);
        },
        ErrorMessage);
}

bool Quarn2011WebHelp::PageCreateList(const QString& FilePath, const QString& Title,
                                      qint32 NumberList, const QString& ListHeader,
                                      const QString& ListFooter, const QStringList& List,
                                      QString& ErrorMessage, bool OrderedList, bool Space)
{
    return PageCreateFramed(
        FilePath, Title, true,
        [&] {
            const QString text =
                Parts::ListText(NumberList, ListHeader, ListFooter, List, OrderedList, Space);
            return PageFontStart(qwhFontBody) + HTML::CreateParagraph(text) +
                   PageFontEnd(qwhFontBody);
        },
        ErrorMessage);
}

// The title goes into the box and not to the frame, and template parts are off, so
// PageCreatePageTitle() does not run and the window title remains the page option copied by
// PageInitialise().
bool Quarn2011WebHelp::PageCreateSimpleBoxed2(const QString& FilePath, const QString& Title,
                                              const QString& Body, const QString& PageWidth,
                                              bool PageCentre, const QString& PageColour,
                                              QString& ErrorMessage, qint32 BoxWidth,
                                              const QString& BoxColour)
{
    return PageCreateFramed(
        FilePath, QString(), false,
        [&] {
            const Parts::Box box{Title,      Body,     PageWidth, PageCentre,
                                 PageColour, BoxWidth, BoxColour};
            return Parts::BoxedPage(box, PageFontStart(qwhFontBody), PageFontEnd(qwhFontBody),
                                    PageFontStart(qwhFontTitle), PageFontEnd(qwhFontTitle));
        },
        ErrorMessage);
}

// The short form: no title, not centred and no page colour.
bool Quarn2011WebHelp::PageCreateSimpleBoxed(const QString& FilePath, const QString& Page,
                                             const QString& PageWidth, QString& ErrorMessage,
                                             qint32 BoxWidth, const QString& BoxColour)
{
    return PageCreateSimpleBoxed2(FilePath, QString(), Page, PageWidth, false, QString(),
                                  ErrorMessage, BoxWidth, BoxColour);
}

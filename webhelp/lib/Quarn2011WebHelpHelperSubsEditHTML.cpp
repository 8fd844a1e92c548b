// Title and META editing of HTML files on disk, in the helper module.
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include "platform/runtime/Runtime.h"
#include "webhelp/lib/Quarn2011WebHelpHTML.h"

namespace Quarn2011WebHelpHelperSubs {

namespace HTML = Quarn2011WebHelpHTML;

namespace {

const QString LineEnd = QStringLiteral("\r\n");
const QString BlankLine = QStringLiteral("\r\n\r\n");
// Searches for this text ignore letter case, but it is also what gets written back, so a
// lower-case head end tag comes out in upper case after an insertion.
const QString HeadEnd = QStringLiteral("</HEAD>");

// Text with its first Find (letter case aside) replaced by With.
QString replaceFirst(const QString& Text, const QString& Find, const QString& With)
{
    const qsizetype at = platform::indexOfNoCase(Text, Find);
    // Without a match the text comes back unchanged; the META edit relies on this to see that
    // there is nothing to write.
    if (at < 0) {
        return Text;
    }
    return Text.left(at) + With + Text.mid(at + Find.size());
}

// The checks both edits begin with: the file's text, or "" with Error set.
QString readHTMLFile(const QString& FilePath, bool& Changed, QString& Error,
                     const std::function<QString(const QString&)>& ReadFile)
{
    // Both outputs are reset before the first check, so whichever way an edit ends early, Changed
    // is false and Error holds nothing from an earlier call.
    Changed = false;
    Error.clear();
    if (!FileExists(FilePath)) {
        Error = ErrorMessageDoesNotExist(QStringLiteral("File"), FilePath);
        return QString();
    }
    if (!FileHTML(FilePath, ReadFile)) {
        Error = ErrorMessageShortenFile(QStringLiteral("File"), FilePath,
                                        QStringLiteral(" is not HTML"));
        return QString();
    }
    const QString text = ReadFile(FilePath);
    // An empty read sets Error and still falls through to return the empty text, so callers need
    // to test only for emptiness to catch every failure.
    if (text.isEmpty()) {
        Error = ErrorMessageShortenFile(QStringLiteral("Can't Read Data from File"), FilePath);
    }
    return text;
}

// Changed turns true only after WriteFile has succeeded. On failure Error holds the message, a
// blank line and the write error in square brackets.
bool writeHTMLFile(const QString& FilePath, const QString& Text, bool& Changed, QString& Error)
{
    QString writeError;
    if (!WriteFile(FilePath, Text, writeError)) {
        Error = ErrorMessageShortenFile(QStringLiteral("Can't Save File"), FilePath) + BlankLine +
                QLatin1Char('[') + writeError + QLatin1Char(']');
        return false;
    }
    Changed = true;
    return true;
}

} // namespace

// Adds, replaces or, with an empty Content, removes the META tag called Name. True means the page
// needs no further work, and Changed tells whether the file was written.
bool EditHTMLFileAddMetaTag(const QString& FilePath, const QString& Name, const QString& Content,
                            bool& Changed, QString& Error, QString& Remain,
                            const std::function<QString(const QString&)>& ReadFile)
{
    const QString oldText = readHTMLFile(FilePath, Changed, Error, ReadFile);
    if (oldText.isEmpty()) {
        return false;
    }

    // The META tags from the start of the page: the one named Name, and the
    // last one of all.
    QString found;
    QString last;
    // Remain doubles as the scan position: each extraction reads from it and writes back to it,
    // while oldText stays whole for the replacements below.
    Remain = oldText;
    for (;;) {
        const QString tag =
            HTML::ExtractSingleTag(Remain, QStringLiteral("META"), Remain, false, true);
        if (tag.isEmpty()) {
            break;
        }
        last = tag;
        QString tagName;
        QString tagContent;
        // A tag without readable values or with another name is passed over, but it already counts
        // as last, so a new tag can be placed after it.
        if (!HTML::ExtractMetaTagValues(tag, tagName, tagContent) ||
            !platform::equalsNoCase(tagName, Name)) {
            continue;
        }
        // Content is compared without letter case, so a change of case alone does not rewrite the
        // file.
        if (platform::equalsNoCase(tagContent, Content)) {
            return true;
        }
        // The scan stops at the first tag with this name; later tags of the same name stay as they
        // are.
        found = tag;
        break;
    }

    QString newText = oldText;
    // found is tested before last because last is the page's final META tag only when the scan ran
    // to its end without a match.
    if (Content.isEmpty()) {
        if (!found.isEmpty()) {
            newText = replaceFirst(oldText, found, QString());
        }
    } else if (!found.isEmpty()) {
        // The whole tag is replaced by one built from Name and Content alone, so other attributes
        // of the old tag are lost.
        newText = replaceFirst(oldText, found, HTML::CreateMeta(Name, Content));
    } else if (last.isEmpty()) {
        newText =
            replaceFirst(oldText, HeadEnd, HTML::CreateMeta(Name, Content) + BlankLine + HeadEnd);
    } else {
        newText = replaceFirst(oldText, last, last + LineEnd + HTML::CreateMeta(Name, Content));
    }
    // Removing a tag that the page does not have ends here: success, with Changed still false and
    // the file untouched.
    if (newText == oldText) {
        return true;
    }
    return writeHTMLFile(FilePath, newText, Changed, Error);
}

bool EditHTMLFileAddTitle(const QString& FilePath, const QString& Title, bool& Changed,
                          QString& Error, QString& Remain,
                          const std::function<QString(const QString&)>& ReadFile)
{
    const QString oldText = readHTMLFile(FilePath, Changed, Error, ReadFile);
    if (oldText.isEmpty()) {
        return false;
    }
    const QString current =
        HTML::ExtractDoubleTag(oldText, QStringLiteral("TITLE"), Remain, true, false);
    // The second extraction keeps the element's own tags, because the replacement must cover them
    // too. It also overwrites what the first one left in Remain.
    const QString whole =
        HTML::ExtractDoubleTag(oldText, QStringLiteral("TITLE"), Remain, false, true);
    // Unlike the META content, the title is compared with letter case, so a change of case alone
    // is written.
    if (current == Title) {
        return true;
    }
    const QString element = QStringLiteral("<TITLE>") + Title + QStringLiteral("</TITLE>");
    QString newText;
    if (!whole.isEmpty()) {
        // An existing element is replaced where it stands, so the head end tag is looked for only
        // when the page has no title element.
        newText = replaceFirst(oldText, whole, element);
    } else if (!oldText.contains(QLatin1String("</HEAD"), Qt::CaseInsensitive)) {
        Error = ErrorMessageShortenFile(QStringLiteral("No <HEAD> in File"), FilePath);
        return false;
    } else {
        newText = replaceFirst(oldText, HeadEnd, element + BlankLine + HeadEnd);
    }
    // Written even when nothing changed: the title is only compared above.
    return writeHTMLFile(FilePath, newText, Changed, Error);
}

} // namespace Quarn2011WebHelpHelperSubs

#include "webhelp/lib/Quarn2011WebHelpHTML.h"

#include "common/SystemUtilities.h"
#include "platform/runtime/Runtime.h"
#include "webhelp/lib/Quarn2011WebHelpSubs.h"

#include <QList>
#include <QSet>
#include <QStringView>

#include <algorithm>
#include <limits>

namespace Quarn2011WebHelpHTML {

namespace {

constexpr QChar Quote = u'"';
const QString LineBreak = QStringLiteral("\r\n");
// Line breaks are held as this marker while plain text is built; the text
// between tags never holds a "<", so the marker cannot be confused with it.
const QString BreakMarker = QStringLiteral("<BR>");

bool isCrLfOrBlank(QChar c)
{
    return c == u' ' || c == u'\r' || c == u'\n';
}

// The web-help TrimCrLf: blanks, CR and LF off both ends; other control characters stay.
QString trimCrLf(QStringView text)
{
    return common::TrimCrLf(text.toString(), common::Variant::WebHelp);
}

QStringView trimmedBlanks(QStringView text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first] == u' ') {
        ++first;
    }
    while (end > first && text[end - 1] == u' ') {
        --end;
    }
    return text.mid(first, end - first);
}

// The ">" that ends a start tag, searched in [from, limit): a double quote
// switches a quoted state on and off, and a ">" inside quotes does not count.
qsizetype tagEnd(QStringView text, qsizetype from, qsizetype limit)
{
    bool quoted = false;
    for (qsizetype i = std::max<qsizetype>(from, 0); i < limit; ++i) {
        const QChar c = text[i];
        if (c == Quote) {
            quoted = !quoted;
        } else if (c == u'>' && !quoted) {
            return i;
        }
    }
    return -1;
}

// The first occurrence (any case) of a fixed text at or after an offset that
// only moves forward. The last answer is kept while it still lies ahead, so a
// walk over a whole page searches it once instead of once per element.
class ForwardSearch {
public:
    ForwardSearch(QStringView text, QString pattern)
        : m_text(text), m_pattern(std::move(pattern))
    {
    }

    qsizetype from(qsizetype offset)
    {
        if (m_searched && (m_found < 0 || m_found >= offset)) {
            return m_found;
        }
        m_found = m_pattern.startsWith(u'<') ? findTagText(offset)
                                             : platform::indexOfNoCase(m_text, m_pattern, offset);
        m_searched = true;
        return m_found;
    }

private:
    // No other character folds to "<": only the places of a "<" can match,
    // and the fast search for that character leaves the case-insensitive
    // comparison to those few places.
    qsizetype findTagText(qsizetype offset) const
    {
        const qsizetype length = m_pattern.size();
        const QChar second = length > 1 ? m_pattern[1].toCaseFolded() : QChar();
        for (qsizetype at = m_text.indexOf(u'<', offset); at >= 0 && at + length <= m_text.size();
             at = m_text.indexOf(u'<', at + 1)) {
            if (length > 1 && m_text[at + 1].toCaseFolded() != second) {
                continue;
            }
            if (m_text.mid(at, length).compare(m_pattern, Qt::CaseInsensitive) == 0) {
                return at;
            }
        }
        return -1;
    }

    QStringView m_text;
    QString m_pattern;
    bool m_searched = false;
    qsizetype m_found = -1;
};

// The three forms of a tag name: "<T>", "<T " and "</T>".
struct TagForms {
    TagForms(QStringView text, const QString& tag)
        : full(text, QLatin1Char('<') + tag + QLatin1Char('>')),
          attributes(text, QLatin1Char('<') + tag + QLatin1Char(' ')),
          end(text, QStringLiteral("</") + tag + QLatin1Char('>')), tagLength(tag.size())
    {
    }
    ForwardSearch full;
    ForwardSearch attributes;
    ForwardSearch end;
    qsizetype tagLength;
};

// What an extraction found: the result [from, from + length) before trimming,
// and where the remainder starts (-1: the remainder stays empty).
struct Found {
    qsizetype from = 0;
    qsizetype length = 0;
    qsizetype remain = -1;
};

QString remainFrom(const QString& text, qsizetype remain)
{
    return remain < 0 ? QString() : text.mid(remain);
}

Found findTag(QStringView text, qsizetype offset)
{
    const qsizetype open = text.indexOf(u'<', offset);
    if (open < 0) {
        return {};
    }
    const qsizetype close = tagEnd(text, open + 1, text.size());
    if (close < 0) {
        return {};
    }
    return {open, close + 1 - open, close + 1};
}

Found findSingleTag(QStringView text, qsizetype offset, TagForms& forms, bool includeTag)
{
    // "<T " is looked for only where the text holds no "<T>".
    const qsizetype full = forms.full.from(offset);
    const qsizetype attributes = full < 0 ? forms.attributes.from(offset) : -1;
    if (full < 0 && attributes < 0) {
        return {};
    }
    if (full < 0) {
        const qsizetype inside = attributes + forms.tagLength + 2;
        const qsizetype close = tagEnd(text, inside, text.size());
        if (close < 0) {
            return {};
        }
        if (includeTag) {
            return {attributes, close + 1 - attributes, close + 1};
        }
        return {inside, close - inside, close + 1};
    }
    // A tag without attributes has no attribute text to give.
    if (!includeTag) {
        return {};
    }
    const qsizetype length = forms.tagLength + 2;
    return {full, length, full + length};
}

Found findDoubleTag(QStringView text, qsizetype offset, TagForms& forms, bool includeTag)
{
    const qsizetype full = forms.full.from(offset);
    const qsizetype attributes = full < 0 ? forms.attributes.from(offset) : -1;
    const qsizetype end = forms.end.from(offset);
    if ((full < 0 && attributes < 0) || end < 0) {
        return {};
    }
    const qsizetype start = full >= 0 ? full : attributes;
    const qsizetype after = end + forms.tagLength + 3;
    if (includeTag) {
        if (end < start) {
            return {0, 0, after};
        }
        return {start, after - start, after};
    }
    if (full < 0) {
        const qsizetype close = tagEnd(text, attributes + forms.tagLength + 2, end);
        if (close < 0) {
            return {};
        }
        return {close + 1, end - close - 1, after};
    }
    const qsizetype inside = full + forms.tagLength + 2;
    if (end <= inside) {
        return {};
    }
    return {inside, end - inside, after};
}

QString resultOf(QStringView text, const Found& found, bool trimOutput)
{
    const QStringView result = text.mid(found.from, found.length);
    return trimOutput ? trimCrLf(result) : result.toString();
}

struct TagPair {
    QString name;
    QString value;
};

// The Name="Value" pairs of a tag or attribute text, at most maxPairs of them
// (the first always).
QList<TagPair> readTagPairs(QStringView input, qint32 maxPairs)
{
    QList<TagPair> pairs;
    QStringView text = trimmedBlanks(input);
    if (text.startsWith(u'<')) {
        const qsizetype blank = text.indexOf(u' ');
        if (blank < 0) {
            return pairs;
        }
        text = trimmedBlanks(text.mid(blank + 1));
    }
    if (text.endsWith(u'>')) {
        text = trimmedBlanks(text.chopped(1));
    }
    for (;;) {
        const qsizetype equals = text.indexOf(u'=');
        if (equals < 0) {
            break;
        }
        const QString name = trimmedBlanks(text.left(equals)).toString().toUpper();
        if (name.isEmpty()) {
            break;
        }
        const QStringView rest = text.mid(equals + 1);
        if (!rest.startsWith(Quote)) {
            break;
        }
        const qsizetype close = rest.indexOf(Quote, 1);
        if (close < 0) {
            break;
        }
        pairs.append({name, rest.mid(1, close - 1).toString()});
        text = trimmedBlanks(rest.mid(close + 1));
        if (text.isEmpty() || pairs.size() >= maxPairs) {
            break;
        }
    }
    return pairs;
}

QString tagValue(QStringView input, const QString& name)
{
    if (!input.contains(name, Qt::CaseInsensitive)) {
        return QString();
    }
    for (const TagPair& pair : readTagPairs(input, 10)) {
        if (platform::equalsNoCase(pair.name, name)) {
            return pair.value;
        }
    }
    return QString();
}

void storeAt(QStringList& array, qint32 index, const QString& value)
{
    if (index >= 0 && index < array.size()) {
        array[index] = value;
    }
}

qint32 ExtractAllTagValues(bool Double, const QString& InputString, const QString& TagName,
                           const QString& TagAttribute, QStringList& Values, QString& Remain,
                           qint32 MaxValues)
{
    const QString text = trimCrLf(InputString);
    Remain.clear();
    TagForms forms(text, TagName);
    QSet<QString> gathered;
    qint32 count = 0;
    qsizetype offset = 0;
    for (;;) {
        const Found element = Double ? findDoubleTag(text, offset, forms, true)
                                     : findSingleTag(text, offset, forms, true);
        if (element.length == 0) {
            Remain = remainFrom(text, element.remain);
            break;
        }
        offset = element.remain;
        const QStringView elementText = QStringView(text).mid(element.from, element.length);
        const Found startTag = findTag(elementText, 0);
        if (startTag.length == 0) {
            continue;
        }
        const QString value =
            tagValue(elementText.mid(startTag.from, startTag.length), TagAttribute);
        if (value.isEmpty() || gathered.contains(value)) {
            continue;
        }
        if (count >= MaxValues) {
            // The start-tag search was the last to set the remainder.
            Remain = elementText.mid(startTag.remain).toString();
            break;
        }
        ++count;
        gathered.insert(value);
        storeAt(Values, count, value);
    }
    return count;
}

// How a tag shows in plain text, by its first four characters in upper case.
enum class TagText { Nothing, Blank, Break, ListItem, Paragraph };

TagText tagText(QStringView tag)
{
    struct Row {
        QStringView head;
        TagText text;
    };
    static constexpr Row rows[] = {
        {u"<P>", TagText::Paragraph},  {u"<OL>", TagText::Paragraph}, {u"<OL ", TagText::Paragraph},
        {u"<UL>", TagText::Paragraph}, {u"<UL ", TagText::Paragraph}, {u"</OL", TagText::Paragraph},
        {u"</UL", TagText::Paragraph}, {u"<TR>", TagText::Break},     {u"<TR ", TagText::Break},
        {u"<BR>", TagText::Break},     {u"<BR ", TagText::Break},     {u"<LI>", TagText::ListItem},
        {u"<LI ", TagText::ListItem},  {u"<TD>", TagText::Blank},     {u"<TD ", TagText::Blank},
    };
    // Compared in place: a page has thousands of tags.
    const qsizetype length = std::min<qsizetype>(tag.size(), 4);
    QChar head[4];
    for (qsizetype i = 0; i < length; ++i) {
        head[i] = tag[i].toUpper();
    }
    const QStringView upper(head, length);
    for (const Row& row : rows) {
        // The second character tells most rows apart without a comparison.
        if (row.head.size() == length && row.head[1] == upper[1] && upper == row.head) {
            return row.text;
        }
    }
    return TagText::Nothing;
}

// Text outside the tags, with break markers, a blank for a cell, and for a
// list item a break followed by `listIndent`. A tag without its ">" ends the
// text there.
QString walkTags(QStringView text, const QString& listIndent)
{
    QString out;
    out.reserve(text.size());
    qsizetype pos = 0;
    for (;;) {
        const qsizetype open = text.indexOf(u'<', pos);
        if (open < 0) {
            out += text.mid(pos);
            break;
        }
        out += text.mid(pos, open - pos);
        const qsizetype close = tagEnd(text, open + 1, text.size());
        if (close < 0) {
            break;
        }
        switch (tagText(text.mid(open, close + 1 - open))) {
        case TagText::Paragraph:
            out += BreakMarker;
            out += BreakMarker;
            break;
        case TagText::ListItem:
            out += BreakMarker;
            out += listIndent;
            break;
        case TagText::Break:
            out += BreakMarker;
            break;
        case TagText::Blank:
            out += QLatin1Char(' ');
            break;
        case TagText::Nothing:
            break;
        }
        pos = close + 1;
    }
    return out;
}

// Blanks next to break markers go, three or more markers in a row become two,
// (with collapseBlanks) runs of blanks become one, and the markers become
// line breaks. This is the fixed point of replacing " <BR>", "<BR> ",
// "<BR><BR><BR>" (and two blanks) until nothing changes, reached in one pass:
// in a run of blanks and markers with at least one marker every blank goes.
QString tidyBreaks(QStringView text, bool collapseBlanks)
{
    QString out;
    out.reserve(text.size());
    qsizetype blanks = 0;
    qsizetype breaks = 0;
    const auto flush = [&]() {
        if (breaks > 0) {
            for (qsizetype i = 0; i < std::min<qsizetype>(breaks, 2); ++i) {
                out += LineBreak;
            }
        } else if (blanks > 0) {
            for (qsizetype i = 0; i < (collapseBlanks ? 1 : blanks); ++i) {
                out += QLatin1Char(' ');
            }
        }
        blanks = 0;
        breaks = 0;
    };
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size;) {
        if (text[i] == u' ') {
            ++blanks;
            ++i;
        } else if (text[i] == u'<' && text.mid(i).startsWith(BreakMarker)) {
            ++breaks;
            i += BreakMarker.size();
        } else {
            flush();
            // The run up to the next blank or marker goes over in one piece.
            qsizetype end = i + 1;
            while (end < size && text[end] != u' ' && text[end] != u'<') {
                ++end;
            }
            out += text.mid(i, end - i);
            i = end;
        }
    }
    flush();
    return out;
}

// Every CR and LF as a blank, and runs of blanks as one.
QString lineBreaksToSingleBlanks(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const bool blank = isCrLfOrBlank(c);
        if (blank && out.endsWith(u' ')) {
            continue;
        }
        out += blank ? QChar(u' ') : c;
    }
    return out;
}

// The entities of this thread's entity table replaced by their characters in
// one pass, so a character that a replacement gives never starts another
// entity ("&amp;lt;" gives "&lt;").
QString decodeEntities(QStringView text)
{
    const Quarn2011WebHelpSubs::EntityTableData& table = Quarn2011WebHelpSubs::EntityTable();
    const qint32 rows = std::clamp(table.Count, 0, Quarn2011WebHelpSubs::EntityTableData::Rows);
    QString out;
    out.reserve(text.size());
    qsizetype pos = 0;
    for (;;) {
        const qsizetype amp = text.indexOf(u'&', pos);
        if (amp < 0) {
            out += text.mid(pos);
            break;
        }
        out += text.mid(pos, amp - pos);
        const QStringView here = text.mid(amp);
        qint32 row = 0;
        while (row < rows &&
               (table.Entities[row].isEmpty() || !here.startsWith(table.Entities[row]))) {
            ++row;
        }
        if (row < rows) {
            out += table.Characters[row];
            pos = amp + table.Entities[row].size();
        } else {
            out += u'&';
            pos = amp + 1;
        }
    }
    return out;
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The digits read as a number; beyond any useful size it stops growing, which
// still puts every sum that includes it beyond a Long.
qint64 digitsValue(QStringView digits)
{
    constexpr qint64 cap = qint64(1) << 40;
    qint64 value = 0;
    for (const QChar c : digits) {
        value = std::min(value * 10 + (c.unicode() - u'0'), cap);
    }
    return value;
}

} // namespace

QString CreateString(const QString& InputString, bool Bold, bool Italic, bool Underline)
{
    if (InputString.isEmpty()) {
        return QString();
    }
    const Quarn2011WebHelpSubs::EntityTableData& table = Quarn2011WebHelpSubs::EntityTable();
    const qint32 rows = std::clamp(table.Count, 0, Quarn2011WebHelpSubs::EntityTableData::Rows);
    // The ASCII characters the table holds, but blanks, digits and letters,
    // which are never looked up: most characters are told apart by a bit.
    quint64 asciiHeld[2] = {0, 0};
    for (qint32 row = 0; row < rows; ++row) {
        const QString& character = table.Characters[row];
        if (character.size() != 1) {
            continue;
        }
        const QChar c = character.front();
        if (c.unicode() < 128 && c != u' ' && !isDigit(c) && !(c >= u'a' && c <= u'z') &&
            !(c >= u'A' && c <= u'Z')) {
            asciiHeld[c.unicode() / 64] |= quint64(1) << (c.unicode() % 64);
        }
    }
    // The row of the table whose character c is, or -1.
    const auto entityOf = [&](QChar c) {
        if (c.unicode() < 128 && (asciiHeld[c.unicode() / 64] >> (c.unicode() % 64) & 1) == 0) {
            return -1;
        }
        for (qint32 row = 0; row < rows; ++row) {
            const QString& character = table.Characters[row];
            if (character.size() == 1 && character.front() == c) {
                return row;
            }
        }
        return -1;
    };
    const QStringView input(InputString);
    const qsizetype size = input.size();
    qsizetype at = 0;
    while (at < size && entityOf(input[at]) < 0) {
        ++at;
    }
    // A text with nothing to replace or wrap is handed back as it is: every
    // cell of a table may pass through here.
    if (at == size && !Bold && !Italic && !Underline) {
        return InputString;
    }
    QString out;
    out.reserve(InputString.size() + 16);
    if (Bold) {
        out += QStringLiteral("<B>");
    }
    if (Italic) {
        out += QStringLiteral("<I>");
    }
    if (Underline) {
        out += QStringLiteral("<U>");
    }
    // Runs of characters that stay go over whole.
    qsizetype from = 0;
    while (at < size) {
        const qint32 row = entityOf(input[at]);
        if (row < 0) {
            ++at;
            continue;
        }
        out += input.sliced(from, at - from);
        out += table.Entities[row];
        from = ++at;
    }
    out += input.sliced(from);
    if (Underline) {
        out += QStringLiteral("</U>");
    }
    if (Italic) {
        out += QStringLiteral("</I>");
    }
    if (Bold) {
        out += QStringLiteral("</B>");
    }
    return out;
}

QString CreateStringBold(const QString& InputString)
{
    if (InputString.isEmpty()) {
        return QString();
    }
    return QStringLiteral("<B>") + InputString + QStringLiteral("</B>");
}

QString CreateStringItalic(const QString& InputString)
{
    if (InputString.isEmpty()) {
        return QString();
    }
    return QStringLiteral("<I>") + InputString + QStringLiteral("</I>");
}

QString CreateStringUnderline(const QString& InputString)
{
    if (InputString.isEmpty()) {
        return QString();
    }
    return QStringLiteral("<U>") + InputString + QStringLiteral("</U>");
}

QString CreateStringJavaScript(const QString& InputString)
{
    if (InputString.isEmpty()) {
        return QString();
    }
    const QString join = QStringLiteral("' + '");
    const qsizetype last = InputString.size() - 1;
    QString body;
    bool afterSplit = false;
    for (qsizetype i = 0; i <= last; ++i) {
        const QChar c = InputString[i];
        if (c == u'"' || c == u'\'') {
            body += u'\\';
            body += c;
            afterSplit = false;
        } else if (c == u'\r') {
            body += QStringLiteral("\\n");
            afterSplit = false;
        } else if (c == u'\n') {
            // The CR before it already gave the line break.
        } else if (c == u'@' || c == u':' || c == u'.' || c == u'_') {
            if (afterSplit) {
                body += c;
                body += join;
            } else if (i == 0) {
                body = c + join;
            } else if (i == last) {
                body += join;
                body += c;
            } else {
                body += join;
                body += c;
                body += join;
            }
            afterSplit = true;
        } else if (c == u'\\') {
            // A lone backslash would escape the next character or the
            // closing apostrophe.
            body += QStringLiteral("\\\\");
            afterSplit = false;
        } else if (c == u'/' && body.endsWith(u'<')) {
            // "</" written whole would let a "</SCRIPT>" in the text end the
            // script block early.
            body += QStringLiteral("\\/");
            afterSplit = false;
        } else {
            body += c;
            afterSplit = false;
        }
    }
    return QStringLiteral("<SCRIPT language=\"JavaScript\"><!-- Begin\r\ndocument.write('") + body +
           QStringLiteral("');\r\n// End --></SCRIPT>");
}

QString CreateStringURL(const QString& InputString)
{
    struct Row {
        char16_t character;
        const char* code;
    };
    static constexpr Row rows[] = {
        {u' ', "%20"}, {u'/', "%2F"}, {u'?', "%3F"}, {u':', "%3A"},  {u';', "%3B"}, {u'&', "%26"},
        {u'@', "%40"}, {u'=', "%3D"}, {u'#', "%23"}, {u'%', "%25"},  {u'>', "%3E"}, {u'<', "%3C"},
        {u'{', "%7B"}, {u'}', "%7D"}, {u'[', "%5B"}, {u']', "%5D"},  {u'"', "%22"}, {u',', "%2C"},
        {u'`', "%60"}, {u'^', "%5E"}, {u'~', "%7E"}, {u'\\', "%5C"}, {u'|', "%7C"},
    };
    QString out;
    out.reserve(InputString.size());
    for (const QChar c : InputString) {
        const auto row = std::find_if(std::begin(rows), std::end(rows),
                                      [c](const Row& r) { return r.character == c.unicode(); });
        if (row != std::end(rows)) {
            out += QLatin1String(row->code);
        } else {
            out += c;
        }
    }
    return out;
}

QString ExtractTag(const QString& InputString, QString& Remain)
{
    const QString text = InputString;
    Remain.clear();
    const Found found = findTag(text, 0);
    if (found.length == 0) {
        return QString();
    }
    Remain = remainFrom(text, found.remain);
    return text.mid(found.from, found.length);
}

QString ExtractSingleTag(const QString& InputString, const QString& Tag, QString& Remain,
                         bool TrimOutput, bool IncludeTag)
{
    const QString text = InputString;
    Remain.clear();
    TagForms forms(text, Tag);
    const Found found = findSingleTag(text, 0, forms, IncludeTag);
    Remain = remainFrom(text, found.remain);
    return resultOf(text, found, TrimOutput);
}

QString ExtractDoubleTag(const QString& InputString, const QString& Tag, QString& Remain,
                         bool TrimOutput, bool IncludeTag)
{
    const QString text = InputString;
    Remain.clear();
    TagForms forms(text, Tag);
    const Found found = findDoubleTag(text, 0, forms, IncludeTag);
    Remain = remainFrom(text, found.remain);
    return resultOf(text, found, TrimOutput);
}

void ExtractReset(QString& Remain)
{
    Remain.clear();
}

qint32 ExtractTagValues(const QString& InputString, QStringList& Names, QStringList& Values,
                        qint32 MaxValues)
{
    const QList<TagPair> pairs = readTagPairs(InputString, MaxValues);
    for (qint32 i = 0; i < pairs.size(); ++i) {
        storeAt(Names, i + 1, pairs[i].name);
        storeAt(Values, i + 1, pairs[i].value);
    }
    return qint32(pairs.size());
}

QString ExtractTagValue(const QString& InputString, const QString& Name)
{
    return tagValue(InputString, Name);
}

QString ExtractMetaTag(const QString& InputString, const QString& Tag, QString& Remain)
{
    const QString text = InputString;
    const QString wanted = Tag;
    Remain.clear();
    TagForms forms(text, QStringLiteral("META"));
    QString result;
    qsizetype offset = 0;
    qsizetype remain = -1;
    for (;;) {
        const Found found = findSingleTag(text, offset, forms, false);
        remain = found.remain;
        const QString attributes = resultOf(text, found, true);
        if (attributes.isEmpty()) {
            break;
        }
        QString name;
        QString content;
        bool haveName = false;
        bool haveContent = false;
        for (const TagPair& pair : readTagPairs(attributes, std::numeric_limits<qint32>::max())) {
            if (!haveName && pair.name == QLatin1String("NAME")) {
                name = pair.value;
                haveName = true;
            } else if (!haveContent && pair.name == QLatin1String("CONTENT")) {
                content = pair.value;
                haveContent = true;
            }
        }
        if (!name.isEmpty() && platform::equalsNoCase(name, wanted)) {
            result = content;
            break;
        }
        offset = found.remain;
    }
    Remain = remainFrom(text, remain);
    return result;
}

bool ExtractMetaTagValues(const QString& Tag, QString& Name, QString& Content)
{
    const QString tag = platform::trimBlanks(Tag);
    Name.clear();
    Content.clear();
    if (tag.isEmpty()) {
        return false;
    }
    Name = tagValue(tag, QStringLiteral("name"));
    if (Name.isEmpty()) {
        return false;
    }
    Content = tagValue(tag, QStringLiteral("content"));
    if (Content.isEmpty()) {
        Name.clear();
        return false;
    }
    return true;
}

qint32 ExtractAllDoubleTagValues(const QString& InputString, const QString& TagName,
                                 const QString& TagAttribute, QStringList& Values,
                                 QString& Remain, qint32 MaxValues)
{
    return ExtractAllTagValues(true, InputString, TagName, TagAttribute, Values, Remain,
                               MaxValues);
}

qint32 ExtractAllSingleTagValues(const QString& InputString, const QString& TagName,
                                 const QString& TagAttribute, QStringList& Values,
                                 QString& Remain, qint32 MaxValues)
{
    return ExtractAllTagValues(false, InputString, TagName, TagAttribute, Values, Remain,
                               MaxValues);
}

QString TextFromHTML(const QString& Text)
{
    // Most cells of a table are plain already: no tag, no "&nbsp;", no run
    // of blanks and nothing to trim at either end. They come back as they are.
    const qsizetype size = Text.size();
    if (size > 0 && !isCrLfOrBlank(Text.front()) && !isCrLfOrBlank(Text.back())) {
        const QStringView text(Text);
        qsizetype at = 0;
        for (char16_t before = 0; at < size; ++at) {
            const char16_t c = text[at].unicode();
            if (c == u'<' || (c == u' ' && before == u' ') ||
                (c == u'&' && text.sliced(at).startsWith(u"&nbsp;"))) {
                break;
            }
            before = c;
        }
        if (at == size) {
            return Text;
        }
    }
    QString text = Text;
    text.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    const QString walked = trimCrLf(walkTags(trimCrLf(text), QString()));
    if (walked.isEmpty()) {
        return walked;
    }
    return trimCrLf(tidyBreaks(walked, true));
}

QString ExtractContent(const QString& InputString, bool RemoveDouble, bool RemoveSpecials)
{
    const QString listIndent = RemoveSpecials ? QStringLiteral("&nbsp;&nbsp;") : QString();
    QString text = trimCrLf(walkTags(trimCrLf(InputString), listIndent));
    if (text.isEmpty()) {
        return text;
    }
    if (RemoveDouble) {
        text = lineBreaksToSingleBlanks(text);
    }
    text = tidyBreaks(text, false);
    if (RemoveSpecials) {
        text = decodeEntities(text);
    }
    return trimCrLf(text);
}

qint32 SecondsFromText(const QString& Text)
{
    const QString text = platform::trimBlanks(TextFromHTML(Text));
    if (text.isEmpty()) {
        return 0;
    }
    qsizetype colons = 0;
    bool digits = false;
    for (const QChar c : text) {
        if (isDigit(c)) {
            digits = true;
        } else if (c == u':') {
            ++colons;
        } else {
            return 0;
        }
    }
    if (colons > 2 || !digits) {
        return 0;
    }
    qint64 hours = 0;
    qint64 minutes = 0;
    qint64 seconds = 0;
    QStringView rest(text);
    if (colons == 0) {
        seconds = digitsValue(rest);
    } else {
        if (colons == 2) {
            const qsizetype first = rest.indexOf(u':');
            hours = digitsValue(rest.left(first));
            rest = rest.mid(first + 1);
        }
        const qsizetype colon = rest.indexOf(u':');
        if (colon == 0) {
            seconds = digitsValue(rest.mid(1));
        } else if (colon == rest.size() - 1) {
            minutes = digitsValue(rest.left(colon));
        } else {
            minutes = digitsValue(rest.left(colon));
            seconds = digitsValue(rest.mid(colon + 1));
        }
    }
    const qint64 total = hours * 3600 + minutes * 60 + seconds;
    return total > std::numeric_limits<qint32>::max() ? 0 : qint32(total);
}

QString RemoveComments(const QString& InputString, bool TrimBlanks)
{
    const QString text = TrimBlanks ? platform::trimBlanks(InputString) : InputString;
    const QString open = QStringLiteral("<!-- ");
    const QString close = QStringLiteral(" -->");
    QString out;
    out.reserve(text.size());
    qsizetype pos = 0;
    for (;;) {
        const qsizetype start = text.indexOf(open, pos);
        if (start < 0) {
            out += QStringView(text).mid(pos);
            break;
        }
        out += QStringView(text).mid(pos, start - pos);
        // The blank after "<!--" may also be the one before "-->", so that
        // "<!-- -->" is a comment too.
        const qsizetype end = text.indexOf(close, start + open.size() - 1);
        if (end < 0) {
            break;
        }
        pos = end + close.size();
    }
    return out;
}

QString RemoveBetweenTags(const QString& InputString, const QString& Tag, const QString& TagEnd,
                          bool TrimBlanks)
{
    const QString text = TrimBlanks ? platform::trimBlanks(InputString) : InputString;
    const QString open = QLatin1Char('<') + Tag + QLatin1Char('>');
    const QString close = TagEnd.isEmpty() ? QStringLiteral("</") + Tag + QLatin1Char('>')
                                           : QLatin1Char('<') + TagEnd + QLatin1Char('>');
    // After a cut the search goes on where the cut began, which is the text
    // after the cut: nothing before it is looked at again.
    QString out;
    out.reserve(text.size());
    qsizetype pos = 0;
    for (;;) {
        const qsizetype start = platform::indexOfNoCase(text, open, pos);
        if (start < 0) {
            break;
        }
        const qsizetype end = platform::indexOfNoCase(text, close, start + open.size());
        if (end < 0) {
            break;
        }
        out += QStringView(text).mid(pos, start - pos);
        pos = end + close.size();
    }
    out += QStringView(text).mid(pos);
    return out;
}

QString RemoveDoubleTag(const QString& InputString, const QString& Tag, const QString& SubTag,
                        bool TrimBlanks)
{
    QString text = TrimBlanks ? platform::trimBlanks(InputString) : InputString;
    if (SubTag.isEmpty()) {
        text.replace(QLatin1Char('<') + Tag + QLatin1Char('>'), QString());
        text.replace(QStringLiteral("</") + Tag + QLatin1Char('>'), QString());
        return text;
    }

    // "<Tag" and the blanks after it as "<Tag" and one blank.
    const QString tagOpen = QLatin1Char('<') + Tag;
    {
        QString single;
        single.reserve(text.size());
        qsizetype pos = 0;
        for (;;) {
            const qsizetype at = text.indexOf(tagOpen + QStringLiteral("  "), pos);
            if (at < 0) {
                break;
            }
            qsizetype blanksEnd = at + tagOpen.size() + 1;
            while (blanksEnd < text.size() && text[blanksEnd] == u' ') {
                ++blanksEnd;
            }
            single += QStringView(text).mid(pos, at + tagOpen.size() + 1 - pos);
            pos = blanksEnd;
        }
        single += QStringView(text).mid(pos);
        text = single;
    }

    // The text is out + text[work...]: out is done, and each search starts at
    // `work`, where the last start tag was cut. Cutting an end tag moves the
    // element's content up against the rest, so that the text to search stays
    // one piece.
    const QString start = tagOpen + QLatin1Char(' ') + SubTag;
    const QString end = QStringLiteral("</") + Tag + QLatin1Char('>');
    QString out;
    out.reserve(text.size());
    qsizetype work = 0;
    for (;;) {
        const qsizetype at = platform::indexOfNoCase(text, start, work);
        if (at < 0) {
            break;
        }
        const qsizetype close = text.indexOf(u'>', at + start.size());
        if (close < 0) {
            break;
        }
        out += QStringView(text).mid(work, at - work);
        work = close + 1;
        const qsizetype endAt = platform::indexOfNoCase(text, end, work);
        if (endAt < 0) {
            break;
        }
        QChar* data = text.data();
        std::copy_backward(data + work, data + endAt, data + endAt + end.size());
        work += end.size();
    }
    out += QStringView(text).mid(work);
    return out;
}

QString AttributeText(const QString& Name, const QString& Value)
{
    return QLatin1Char(' ') + Name + QStringLiteral("=\"") + Value + QLatin1Char('"');
}

} // namespace Quarn2011WebHelpHTML

/*
 * Forwards text styling, tag extraction and removal to the Quarn2011WebHelpHTML functions, with no
 * parsing of its own. The calls fall into two sets: some depend only on their arguments, while the
 * tag-by-tag ones also hand over the member m_ExtractRemain, so one object carries one extraction
 * at a time. The methods that pass this member work on shared state, and ExtractReset() is the
 * call that resets it.
 */
#include "webhelp/core/Quarn2011WebHelp.h"

#include "webhelp/lib/Quarn2011WebHelpHTML.h"

namespace HTML = Quarn2011WebHelpHTML;

// Like the five methods below it, this works from its arguments alone and leaves m_ExtractRemain
// out.
QString Quarn2011WebHelp::CreateString(const QString& InputString, bool Bold, bool Italic,
                                       bool Underline)
{
    return HTML::CreateString(InputString, Bold, Italic, Underline);
}

QString Quarn2011WebHelp::CreateStringBold(const QString& InputString)
{
    return HTML::CreateStringBold(InputString);
}

QString Quarn2011WebHelp::CreateStringItalic(const QString& InputString)
{
    return HTML::CreateStringItalic(InputString);
}

QString Quarn2011WebHelp::CreateStringUnderline(const QString& InputString)
{
    return HTML::CreateStringUnderline(InputString);
}

QString Quarn2011WebHelp::CreateStringJavaScript(const QString& InputString)
{
    return HTML::CreateStringJavaScript(InputString);
}

QString Quarn2011WebHelp::CreateStringURL(const QString& InputString)
{
    return HTML::CreateStringURL(InputString);
}

// Shares m_ExtractRemain with the single, double and meta tag methods, so calls for two different
// texts should not be mixed on one object without an ExtractReset() between them.
QString Quarn2011WebHelp::ExtractTag(const QString& InputString)
{
    return HTML::ExtractTag(InputString, m_ExtractRemain);
}

QString Quarn2011WebHelp::ExtractSingleTag(const QString& InputString, const QString& Tag,
                                           bool TrimOutput, bool IncludeTag)
{
    // The remainder goes in before the two flags. TrimOutput and IncludeTag are both bool, so
    // swapping them would compile unnoticed.
    return HTML::ExtractSingleTag(InputString, Tag, m_ExtractRemain, TrimOutput, IncludeTag);
}

QString Quarn2011WebHelp::ExtractDoubleTag(const QString& InputString, const QString& Tag,
                                           bool TrimOutput, bool IncludeTag)
{
    return HTML::ExtractDoubleTag(InputString, Tag, m_ExtractRemain, TrimOutput, IncludeTag);
}

// Hands the caller's Names and Values to the library to fill; m_ExtractRemain is not involved, so
// this can be called on a tag in the middle of a scan.
qint32 Quarn2011WebHelp::ExtractTagValues(const QString& InputString, QStringList& Names,
                                          QStringList& Values, qint32 MaxValues)
{
    return HTML::ExtractTagValues(InputString, Names, Values, MaxValues);
}

QString Quarn2011WebHelp::ExtractTagValue(const QString& InputString, const QString& Name)
{
    return HTML::ExtractTagValue(InputString, Name);
}

QString Quarn2011WebHelp::ExtractMetaTag(const QString& InputString, const QString& Tag)
{
    return HTML::ExtractMetaTag(InputString, Tag, m_ExtractRemain);
}

bool Quarn2011WebHelp::ExtractMetaTagValues(const QString& Tag, QString& Name, QString& Content)
{
    return HTML::ExtractMetaTagValues(Tag, Name, Content);
}

qint32 Quarn2011WebHelp::ExtractAllDoubleTagValues(const QString& InputString,
                                                   const QString& TagName,
                                                   const QString& TagAttribute,
                                                   QStringList& Values, qint32 MaxValues)
{
    // Here the remainder stands before MaxValues, and a collecting run therefore works on the same
    // state as a tag-by-tag scan.
    return HTML::ExtractAllDoubleTagValues(InputString, TagName, TagAttribute, Values,
                                           m_ExtractRemain, MaxValues);
}

qint32 Quarn2011WebHelp::ExtractAllSingleTagValues(const QString& InputString,
                                                   const QString& TagName,
                                                   const QString& TagAttribute,
                                                   QStringList& Values, qint32 MaxValues)
{
    return HTML::ExtractAllSingleTagValues(InputString, TagName, TagAttribute, Values,
                                           m_ExtractRemain, MaxValues);
}

QString Quarn2011WebHelp::ExtractContent(const QString& InputString, bool RemoveDouble,
                                         bool RemoveSpecials)
{
    return HTML::ExtractContent(InputString, RemoveDouble, RemoveSpecials);
}

// Passes only the remainder, so the object's settings and lists stay as they are.
void Quarn2011WebHelp::ExtractReset()
{
    HTML::ExtractReset(m_ExtractRemain);
}

QString Quarn2011WebHelp::RemoveComments(const QString& InputString, bool TrimBlanks)
{
    return HTML::RemoveComments(InputString, TrimBlanks);
}

QString Quarn2011WebHelp::RemoveBetweenTags(const QString& InputString, const QString& Tag,
                                            const QString& TagEnd, bool TrimBlanks)
{
    return HTML::RemoveBetweenTags(InputString, Tag, TagEnd, TrimBlanks);
}

QString Quarn2011WebHelp::RemoveDoubleTag(const QString& InputString, const QString& Tag,
                                          const QString& SubTag, bool TrimBlanks)
{
    return HTML::RemoveDoubleTag(InputString, Tag, SubTag, TrimBlanks);
}

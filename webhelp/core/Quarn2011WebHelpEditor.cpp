/*
 * Maintains three kinds of one-based lists: hidden button names, edit-list entries and parameter
 * name and value pairs. Slot 0 is not used in them, and for the hidden names and the parameters a
 * separate count, not the list's size, marks how much is live. Clearing sets that count to zero,
 * so lookups have to respect it. An addition past a limit or a write outside a list is dropped
 * without an error.
 */
#include "webhelp/core/Quarn2011WebHelp.h"

#include "platform/Runtime.h"

namespace {

// The last usable index, not the list size: slots run from 1 to 200, so the lists behind them need
// 201 entries.
constexpr qint32 kParametersMax = 200;
constexpr qint32 kHiddenButtonsMax = 100;

} // namespace

// The blanks go before the dots, so "B ." keeps its blank and hides nothing.
void Quarn2011WebHelp::DialogHTMLFragmentHide(const QString& Button)
{
    QString name = platform::trimBlanks(Button);
    while (name.endsWith(QLatin1Char('.'))) {
        name.chop(1);
    }
    if (name.isEmpty()) {
        return;
    }
    // The lookup ignores case, so hiding "ok" after "OK" adds nothing and uses up none of the 100
    // slots.
    if (DialogHTMLFragmentNotHidden(name) && m_HiddenButtonCount < kHiddenButtonsMax) {
        ++m_HiddenButtonCount;
        m_HiddenButtons[m_HiddenButtonCount] = name.toUpper();
    }
}

// Walks only the counted slots, so names left behind by a clear do not match. Name is compared as
// given; the stripping of blanks and trailing dots is done in DialogHTMLFragmentHide().
bool Quarn2011WebHelp::DialogHTMLFragmentNotHidden(const QString& Name) const
{
    for (qint32 slot = 1; slot <= m_HiddenButtonCount; ++slot) {
        if (platform::equalsNoCase(m_HiddenButtons.at(slot), Name)) {
            return false;
        }
    }
    return true;
}

// The names stay in their slots; the next names hidden overwrite them.
void Quarn2011WebHelp::DialogHTMLFragmentHideClear()
{
    m_HiddenButtonCount = 0;
}

void Quarn2011WebHelp::setEditListEntry(QStringList& list, qint16 X, const QString& value,
                                        const char* name)
{
    // After UserControl_InitProperties() the lists hold 51 entries, or 11 for the two insert
    // lists, so X reaches 50 or 10. An X outside that range stores nothing, yet the property is
    // still announced.
    if (X >= 1 && X < list.size()) {
        list[X] = value;
    }
    announce(name);
}

void Quarn2011WebHelp::setEditHTMLEMailAddresses(qint16 X, const QString& value)
{
    setEditListEntry(m_EditHTMLEMailAddresses, X, value, "EditHTMLEMailAddresses");
}

void Quarn2011WebHelp::setEditHTMLEMailNames(qint16 X, const QString& value)
{
    setEditListEntry(m_EditHTMLEMailNames, X, value, "EditHTMLEMailNames");
}

void Quarn2011WebHelp::setEditHTMLImageNames(qint16 X, const QString& value)
{
    setEditListEntry(m_EditHTMLImageNames, X, value, "EditHTMLImageNames");
}

void Quarn2011WebHelp::setEditHTMLImageURLs(qint16 X, const QString& value)
{
    setEditListEntry(m_EditHTMLImageURLs, X, value, "EditHTMLImageURLs");
}

void Quarn2011WebHelp::setEditHTMLLinkNames(qint16 X, const QString& value)
{
    setEditListEntry(m_EditHTMLLinkNames, X, value, "EditHTMLLinkNames");
}

void Quarn2011WebHelp::setEditHTMLLinkTargets(qint16 X, const QString& value)
{
    setEditListEntry(m_EditHTMLLinkTargets, X, value, "EditHTMLLinkTargets");
}

void Quarn2011WebHelp::setEditHTMLLinkTitles(qint16 X, const QString& value)
{
    setEditListEntry(m_EditHTMLLinkTitles, X, value, "EditHTMLLinkTitles");
}

void Quarn2011WebHelp::setEditHTMLLinkURLs(qint16 X, const QString& value)
{
    setEditListEntry(m_EditHTMLLinkURLs, X, value, "EditHTMLLinkURLs");
}

void Quarn2011WebHelp::setEditHTMLInserts(qint16 X, const QString& value)
{
    setEditListEntry(m_EditHTMLInserts, X, value, "EditHTMLInserts");
}

void Quarn2011WebHelp::setEditHTMLInsertNames(qint16 X, const QString& value)
{
    setEditListEntry(m_EditHTMLInsertNames, X, value, "EditHTMLInsertNames");
}

// The texts of earlier pairs stay in their slots, out of the count.
void Quarn2011WebHelp::EditHTMLParametersClear(const QString& Caption)
{
    m_EditHTMLParameterCount = 0;
    m_EditHTMLParametersCaption = Caption;
}

void Quarn2011WebHelp::EditHTMLParametersAdd(const QString& Name, const QString& Value)
{
    // Pair 201 and later ones are dropped silently.
    if (m_EditHTMLParameterCount >= kParametersMax) {
        return;
    }
    ++m_EditHTMLParameterCount;
    m_EditHTMLParameterNames[m_EditHTMLParameterCount] = Name;
    m_EditHTMLParameterValues[m_EditHTMLParameterCount] = Value;
}

QString Quarn2011WebHelp::EditHTMLParameterName(qint32 N) const
{
    // An N outside 1 to the count gives a null QString, even where the slot still holds an old
    // text.
    return N >= 1 && N <= m_EditHTMLParameterCount ? m_EditHTMLParameterNames.at(N) : QString();
}

QString Quarn2011WebHelp::EditHTMLParameterValue(qint32 N) const
{
    return N >= 1 && N <= m_EditHTMLParameterCount ? m_EditHTMLParameterValues.at(N) : QString();
}

/*
 * Keeps the help index as five parallel one-based lists that share m_IndexCount and
 * m_IndexCapacity, and restores the help page settings through the persisted table.
 */
#include "webhelp/core/Quarn2011WebHelp.h"

namespace {

// The help index makes room in steps of this many entries.
constexpr qint32 kIndexStep = 500;

} // namespace

void Quarn2011WebHelp::HelpPageInitialise()
{
    giveNewInstanceValues(NewInstanceBy::HelpPageInitialise);
}

void Quarn2011WebHelp::IndexAdd(const QString& Hyperlink, const QString& Name, bool Indent,
                                const QString& Extra, const QString& IndexCharacter)
{
    // The 501st entry raises the capacity from 500 to 1000 and the lists to 1001 slots; resize()
    // keeps the entries already there.
    if (m_IndexCount >= m_IndexCapacity) {
        m_IndexCapacity += kIndexStep;
        const qsizetype size = qsizetype(m_IndexCapacity) + 1;
        m_IndexHyperlink.resize(size);
        m_IndexName.resize(size);
        m_IndexIndent.resize(size);
        m_IndexExtra.resize(size);
        m_IndexCharacter.resize(size);
    }
    ++m_IndexCount;
    m_IndexHyperlink[m_IndexCount] = Hyperlink;
    m_IndexName[m_IndexCount] = Name;
    m_IndexIndent[m_IndexCount] = Indent;
    m_IndexExtra[m_IndexCount] = Extra;
    m_IndexCharacter[m_IndexCount] = IndexCharacter;
}

void Quarn2011WebHelp::IndexClear()
{
    m_IndexCount = 0;
    m_IndexCapacity = kIndexStep;
    const qsizetype size = qsizetype(m_IndexCapacity) + 1;
    // Fresh lists are assigned instead of being emptied in place, so an index build that shares
    // the old ones keeps its entries.
    m_IndexHyperlink = QStringList(size);
    m_IndexName = QStringList(size);
    m_IndexIndent = QList<bool>(size, false);
    m_IndexExtra = QStringList(size);
    m_IndexCharacter = QStringList(size);
}

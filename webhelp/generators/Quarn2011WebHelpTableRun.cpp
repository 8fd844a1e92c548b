// The table generator's run: the checks, the CSV copy, the record-order
// pages, then the sorted and the separate pages, with one mark that keeps a
// second run (or another generator) from starting inside it.
#include "webhelp/core/Quarn2011WebHelp.h"

#include "platform/runtime/Waits.h"
#include "webhelp/generators/Quarn2011WebHelpTableNames.h"
#include "webhelp/lib/Quarn2011WebHelpHTML.h"

#include <QPointer>
#include <QScopeGuard>

namespace HTML = Quarn2011WebHelpHTML;
namespace Names = Quarn2011WebHelpTableNames;
namespace Work = Quarn2011WebHelpTableWork;

namespace {

QString anchorText(const QString& Anchor)
{
    if (Anchor.isEmpty()) {
        return QString();
    }
    return QStringLiteral("\r\n\r\n") + HTML::CreateAnchor(Anchor);
}

} // namespace

bool Quarn2011WebHelp::PageCreateTableNoTags(const QString& FilePath, const QString& Title,
                                             qint32 NumberRows, qint32 NumberColumns,
                                             const QStringList& ColumnNames,
                                             const QList<bool>& ColumnRight,
                                             const platform::StringTable& CellValues,
                                             QString& ErrorMessage)
{
    if (m_PageTableRunning) {
        ErrorMessage = QLatin1String(Quarn2011WebHelpPageParts::kGeneratorRunning);
        return false;
    }
    // Every read of a cell outside a table gives "", so an empty table is
    // one of empty attributes of any shape.
    const platform::StringTable noTags;
    return PageCreateTable(FilePath, Title, NumberRows, NumberColumns, ColumnNames, ColumnRight,
                           CellValues, noTags, ErrorMessage);
}

bool Quarn2011WebHelp::PageCreateTableStopped(QString& ErrorMessage)
{
    platform::yieldToEventLoop();
    if (!m_StopFlag) {
        return false;
    }
    ErrorMessage = QLatin1String(Work::kInterrupted);
    PageCreateTableClear();
    return true;
}

bool Quarn2011WebHelp::PageCreateTable(const QString& FilePath, const QString& Title,
                                       qint32 NumberRows, qint32 NumberColumns,
                                       const QStringList& ColumnNames,
                                       const QList<bool>& ColumnRight,
                                       const platform::StringTable& CellValues,
                                       const platform::StringTable& CellTags, QString& ErrorMessage)
{
    // The work state is one per control: a run from inside a run's events
    // would overwrite it under the running one.
    if (m_PageTableRunning) {
        ErrorMessage = QLatin1String(Quarn2011WebHelpPageParts::kGeneratorRunning);
        return false;
    }
    m_PageTableRunning = true;
    const QPointer<Quarn2011WebHelp> self(this);
    const auto running = qScopeGuard([this, &self] {
        if (self) {
            m_PageTableRunning = false;
        }
    });
    m_StopFlag = false;

    QString fullPath;
    if (!FilePath.isEmpty() && !PageCreateFilePath(FilePath, fullPath, ErrorMessage)) {
        return false;
    }
    if (NumberRows < 1) {
        ErrorMessage = QStringLiteral("No Rows in Table");
        return false;
    }
    if (NumberColumns < 1) {
        ErrorMessage = QStringLiteral("No Columns in Table");
        return false;
    }
    m_LinkSeparateAll.clear();
    m_LinkSeparateFirst.clear();
    m_LinkSeparatePrevious.clear();
    m_LinkSeparateNext.clear();
    m_LinkSeparateLast.clear();
    m_SeparatePageFields = 0;

    QString csvPath;
    if (m_PageTableAddExcel) {
        emit PageCreateProgress(QStringLiteral("Saving to Excel"), 0);
        if (!self) {
            return false;
        }
        csvPath = FileExtensionChange(fullPath, QStringLiteral(".csv"));
        QStringList names(NumberColumns + 1);
        for (qint32 column = 1; column <= NumberColumns; ++column) {
            names[column] = Names::PlainColumnName(ColumnNames.value(column));
        }
        // Every cell, hidden, blank and zero ones too: the copy is the data.
        // Values go as they are: the copy is meant for spreadsheets.
        platform::StringTable values(NumberRows, NumberColumns);
        for (qint32 row = 1; row <= NumberRows; ++row) {
            for (qint32 column = 1; column <= NumberColumns; ++column) {
                values.setValue(row, column, HTML::TextFromHTML(CellValues.at(row, column)));
            }
        }
        // The writer starts by forgetting a stop; one already asked for in
        // this run still ends it.
        const bool stopAsked = m_StopFlag;
        QString error;
        const bool written = WriteFileFromCSVDatabase(
            csvPath, names, values, NumberRows, NumberColumns, error, QStringLiteral(","), false);
        if (!self) {
            return false;
        }
        m_StopFlag = m_StopFlag || stopAsked;
        if (!written) {
            ErrorMessage = error;
            return false;
        }
    }

    const QString topAnchor = anchorText(m_PageAnchorTop);
    const QString bottomAnchor = anchorText(m_PageAnchorBottom);
    bool rebuildAll = m_PageTableCreateAll;
    const QString twinPath = Names::TwinPagePath(fullPath);
    const Work::TableRun run{fullPath,    Title,       NumberRows,  NumberColumns,
                             ColumnNames, ColumnRight, CellValues,  CellTags,
                             csvPath,     topAnchor,   bottomAnchor};

    emit PageCreateProgress(QStringLiteral("Starting"), 0);
    if (!self) {
        return false;
    }
    const bool twin = !fullPath.isEmpty() && m_PageTableRecordNumber &&
                      !m_PageTableHeaderRNName.isEmpty() && m_PageTableRecordNumberSort;
    // The twin first, then the main page; each links its record-number
    // header to the other.
    struct RecordPage {
        const QString* path;
        bool sortUp;
        const QString* recordLinkPath;
    };
    QList<RecordPage> pages;
    if (twin) {
        pages.append({&twinPath, false, &fullPath});
    }
    pages.append({&fullPath, true, &twinPath});
    for (const RecordPage& page : std::as_const(pages)) {
        if (!PageCreateTableRecordPage(run, *page.path, page.sortUp, *page.recordLinkPath,
                                       ErrorMessage)) {
            return false;
        }
        if (fullPath.isEmpty()) {
            PageCreateTableClear();
            return true;
        }
        emit PageCreateProgress(QStringLiteral("Saving Page"), 0);
        if (!self) {
            return false;
        }
        HelpPageSaveResult saved;
        if (!PageCreateTableSave(*page.path, ErrorMessage, saved)) {
            PageCreateTableClear();
            return false;
        }
        rebuildAll = rebuildAll || saved.NewFile;
        emit PageCreated(*page.path);
        emit PageCreated2(*page.path, saved.NewFile, saved.ErrorFound, saved.BytesWritten);
        if (!self) {
            return false;
        }
        // A stop asked for while the page was saved ends the run here, even
        // when no sorted or separate page follows.
        if (PageCreateTableStopped(ErrorMessage)) {
            return false;
        }
    }

    if (PageCreateTableSortable(NumberColumns) &&
        !PageCreateTableSortedPages(run, rebuildAll, ErrorMessage)) {
        PageCreateTableClear();
        return false;
    }
    if (!self) {
        return false;
    }
    if (m_PageTableAddSeparate &&
        !PageCreateTableSeparatePages(fullPath, Title, NumberRows, NumberColumns, ColumnNames,
                                      CellValues, ErrorMessage)) {
        PageCreateTableClear();
        return false;
    }
    if (!self) {
        return false;
    }
    // A page built but not written is no success; every other file stays.
    const QString writeError = m_TableWork ? m_TableWork->WriteError : QString();
    PageCreateTableClear();
    if (!writeError.isEmpty()) {
        ErrorMessage = writeError;
        return false;
    }
    emit PageCreateProgress(QStringLiteral("Finished"), 0);
    return true;
}

#pragma once

#include "tests/support/TestSupport.h"
#include "tests/webhelp/core/Quarn2011WebHelpTestSupport.h"
#include "webhelp/core/Quarn2011WebHelp.h"
#include "webhelp/lib/Quarn2011WebHelpHTML.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

// A table run's pages on disk: the main page saved as the run saves it,
// then the sorted or the separate pages, in a folder of the test's own.
class TableFamilyTest : public Quarn2011WebHelpTest {
protected:
    using Access = Quarn2011WebHelpTestAccess;
    using W = Quarn2011WebHelp;

    void SetUp() override
    {
        Quarn2011WebHelpTest::SetUp();
        control = create(log);
        control->UserControl_InitProperties();
        // Cells as given, without the blanks the defaults put around them.
        control->setPageTableAddLeft(QString());
        control->setPageTableAddRight(QString());
        mainPage = folder.file(QStringLiteral("Sales.html"));
        QObject::connect(control.get(), &W::PageCreateProgress, control.get(),
                         [this](const QString& message, qint32 records) {
                             events << QStringLiteral("%1 %2").arg(message).arg(records);
                         });
        QObject::connect(control.get(), &W::StatusTextChange, control.get(),
                         [this](const QString& text) { events << text; });
        QObject::connect(control.get(), &W::PageCreated2, control.get(),
                         [this](const QString& path, bool newFile, bool errorFound, qint64 bytes) {
                             events << QStringLiteral("PageCreated2 %1 %2 %3 %4")
                                           .arg(fileName(path), flag(newFile), flag(errorFound))
                                           .arg(bytes);
                         });
        QObject::connect(control.get(), &W::SortProgress, control.get(),
                         [this](const QString& message, qint32 passes) {
                             events
                                 << QStringLiteral("SortProgress %1 %2").arg(message).arg(passes);
                         });
    }
    void TearDown() override
    {
        control.reset();
        Quarn2011WebHelpTest::TearDown();
    }

    static QString flag(bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); }
    static QString fileName(const QString& path) { return path.mid(path.lastIndexOf(u'/') + 1); }

    // The host's table: names from 1, rows of cells.
    void setTable(const QStringList& columnNames, const QList<QStringList>& rows)
    {
        numberRows = qint32(rows.size());
        numberColumns = qint32(columnNames.size());
        names = QStringList{QString()} + columnNames;
        right = QList<bool>(numberColumns + 1, false);
        values = quarntest::stringTable(rows);
        tags = platform::StringTable();
    }

    Quarn2011WebHelpTableWork::TableRun run() const
    {
        return {mainPage, title, numberRows, numberColumns, names,           right,
                values,   tags,  csvPath,    topAnchorText, bottomAnchorText};
    }

    // The main page built and saved; false with `error` when it was not.
    // rebuildAll as the run would have it: PageTableCreateAll, or a new or
    // changed main page.
    bool mainPageSaved(bool& rebuildAll)
    {
        Access::setStopFlag(*control, false);
        error.clear();
        if (!Access::tableRecordPage(*control, run(), mainPage, true, twinPage(), error)) {
            return false;
        }
        QString saveError;
        if (!control->HelpPageSaveInternal(mainPage, saveError)) {
            error = saveError;
            return false;
        }
        rebuildAll = control->PageTableCreateAll() || Access::lastSaveNewFile(*control);
        return true;
    }

    // The main page, then the sorted pages; the work state released after.
    bool sortedRun()
    {
        events.clear();
        bool rebuildAll = false;
        if (!mainPageSaved(rebuildAll)) {
            return false;
        }
        const bool done = Access::tableSortedPages(*control, run(), rebuildAll, error);
        if (done) {
            Access::tableClear(*control);
        }
        return done;
    }

    QString twinPage() const { return folder.file(QStringLiteral("Sales_D.html")); }
    QString sortedPage(qint32 column, const char* suffix) const
    {
        return folder.file(Access::tableSortFileName(*control, mainPage, names, column,
                                                     QString::fromLatin1(suffix), QString()));
    }

    static QString pageText(const QString& path)
    {
        return QString::fromLatin1(quarntest::readAll(path));
    }
    // The rows of the page's table as the reader sees them: each cell's
    // plain text, trimmed, joined by "|"; rows without any text left out.
    static QStringList tableRows(const QString& path)
    {
        static const QRegularExpression rowPattern(QStringLiteral("<TR[^>]*>(.*?)</TR>"),
                                                   QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression cellPattern(QStringLiteral("<TD[^>]*>(.*?)</TD>"),
                                                    QRegularExpression::DotMatchesEverythingOption);
        QStringList rows;
        const QString text = pageText(path);
        for (auto row = rowPattern.globalMatch(text); row.hasNext();) {
            const QString cells = row.next().captured(1);
            QStringList texts;
            for (auto cell = cellPattern.globalMatch(cells); cell.hasNext();) {
                texts << Quarn2011WebHelpHTML::TextFromHTML(cell.next().captured(1)).trimmed();
            }
            const QString joined = texts.join(u'|');
            if (!QString(joined).remove(u'|').trimmed().isEmpty()) {
                rows << joined;
            }
        }
        return rows;
    }
    // The raw rows of the page's table, one "<TR>" block each.
    static QStringList rawRows(const QString& path)
    {
        static const QRegularExpression rowPattern(QStringLiteral("<TR[^>]*>(.*?)</TR>"),
                                                   QRegularExpression::DotMatchesEverythingOption);
        QStringList rows;
        const QString text = pageText(path);
        for (auto row = rowPattern.globalMatch(text); row.hasNext();) {
            rows << row.next().captured(1).simplified();
        }
        return rows;
    }

    quarntest::TempDir folder;
    EventLog log;
    std::unique_ptr<Quarn2011WebHelp> control;
    QStringList events;
    QString error;
    QString mainPage;
    QString title = QStringLiteral("Sales");
    QString csvPath;
    QString topAnchorText;
    QString bottomAnchorText;
    qint32 numberRows = 0;
    qint32 numberColumns = 0;
    QStringList names;
    QList<bool> right;
    platform::StringTable values;
    platform::StringTable tags;
};

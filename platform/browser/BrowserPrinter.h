#pragma once

#include "platform/browser/PageSetupCodes.h"
#include "platform/browser/PrintTarget.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

class QWebEnginePage;

namespace platform {

// Prints the document of a browser page: the engine lays it out as a PDF
// (its text stays text) on the target's paper, the page-setup header and
// footer are drawn on every page by this layer, and the result goes to the
// target (PrintTarget.h), the print queue showing the page's title. The
// header, footer and background values are read from the settings when the
// print starts, so a host may put its own back at once. The end of the print
// is `finished`; a print system that does not answer ends it, never the
// user-interface thread.
class BrowserPrinter : public QObject {
    Q_OBJECT

public:
    explicit BrowserPrinter(QWebEnginePage* page, QObject* parent = nullptr);
    ~BrowserPrinter() override;

    bool isPrinting() const { return m_printing; }
    // False (and nothing happens) while a print runs.
    bool print();
    // Prints another page from now on; a print that still needed the old one
    // ends, failed; one handed to the print system already goes on.
    void setPage(QWebEnginePage* page);

signals:
    void finished(bool ok, const QString& errorText);

private:
    void targetFound(quint64 job, const PrintTarget& target);
    void layOut();
    void pdfReady(const QByteArray& pdf);
    QByteArray headerFooterPages(const QByteArray& pdf, QString& error) const;
    void finish(bool ok, const QString& errorText);

    QWebEnginePage* m_page = nullptr;
    bool m_printing = false;
    // The print's document is with the print system: the page is done with.
    bool m_delivering = false;
    // Each print's number: answers for an earlier one go nowhere.
    quint64 m_job = 0;
    QTimer m_layoutTimer;
    PrintTarget m_target;
    QString m_header;
    QString m_footer;
    PageSetupValues m_values;
};

} // namespace platform

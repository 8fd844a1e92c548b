#pragma once

#include "platform/browser/PageSetupCodes.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <memory>

class QPrinter;
class QProcess;
class QWebEnginePage;

namespace platform {

// Prints the document of a browser page: the engine lays it out as a PDF
// (its text stays text), the page-setup header and footer are drawn on every
// page by this layer, and the result goes to the printer. The header, footer
// and background values are read from the settings when the print starts, so
// a host may put its own back at once. The end of the print is `finished`.
class BrowserPrinter : public QObject {
    Q_OBJECT

public:
    explicit BrowserPrinter(QWebEnginePage* page, QObject* parent = nullptr);
    ~BrowserPrinter() override;

    bool isPrinting() const { return m_printer != nullptr; }
    // False (and nothing happens) while a print runs.
    bool print(std::unique_ptr<QPrinter> printer);
    // Prints another page from now on; a print of the old one ends, failed.
    void setPage(QWebEnginePage* page);

signals:
    void finished(bool ok, const QString& errorText);

private:
    void layOut();
    void pdfReady(const QByteArray& pdf);
    QByteArray headerFooterPages(const QByteArray& pdf, QString& error) const;
    void deliver(const QByteArray& pdf);
    void spool(const QByteArray& pdf);
    void finish(bool ok, const QString& errorText);

    QWebEnginePage* m_page = nullptr;
    std::unique_ptr<QPrinter> m_printer;
    quint64 m_job = 0;
    QTimer m_layoutTimer;
    QString m_header;
    QString m_footer;
    PageSetupValues m_values;
    QPointer<QProcess> m_spooler;
    QString m_spoolFile;
};

} // namespace platform

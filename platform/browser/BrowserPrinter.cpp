#include "platform/browser/BrowserPrinter.h"

#include "platform/browser/BrowserSettings.h"
#include "platform/browser/PdfStamp.h"
#include "platform/Runtime.h"
#include "platform/TempFolder.h"
#include "platform/TextFile.h"

#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryFile>
#include <QWebEnginePage>
#include <QWebEngineSettings>

namespace platform {

namespace {

// The page-setup margins: at least three quarters of an inch on every side,
// so that the header and footer have their own band above and below the text.
constexpr double MinimumMarginPoints = 54.0;
constexpr double HeaderFooterPointSize = 9.0;
// Space kept free between two places of one line, in points.
constexpr double PlaceGap = 12.0;

QFont headerFooterFont()
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(HeaderFooterPointSize);
    // No ligatures: "fi" in an address must stay two letters for whoever
    // copies or searches the printed text.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// The layout the engine prints into: the printer's page with room for the bands.
QPageLayout contentLayout(const QPrinter& printer)
{
    QPageLayout layout = printer.pageLayout();
    const QMarginsF given = layout.margins(QPageLayout::Point);
    const QMarginsF margins(qMax(given.left(), MinimumMarginPoints),
                            qMax(given.top(), MinimumMarginPoints),
                            qMax(given.right(), MinimumMarginPoints),
                            qMax(given.bottom(), MinimumMarginPoints));
    return QPageLayout(layout.pageSize(), layout.orientation(), margins, QPageLayout::Point);
}

void drawLine(QPainter& painter, const PageSetupLine& line, const QRectF& band)
{
    if (line.isEmpty()) {
        return;
    }
    const QFontMetricsF metrics(painter.font());
    const bool centred = !line.centre.isEmpty();
    const double share = centred ? band.width() / 3 : (line.right.isEmpty() || line.left.isEmpty())
                                                          ? band.width()
                                                          : band.width() / 2;
    const double room = qMax(0.0, share - (share < band.width() ? PlaceGap : 0.0));
    const auto draw = [&](const QString& text, Qt::Alignment alignment) {
        if (!text.isEmpty()) {
            painter.drawText(band, int(alignment | Qt::AlignVCenter | Qt::TextSingleLine),
                             metrics.elidedText(text, Qt::ElideRight, room));
        }
    };
    draw(line.left, Qt::AlignLeft);
    draw(line.centre, Qt::AlignHCenter);
    draw(line.right, Qt::AlignRight);
}

} // namespace

BrowserPrinter::BrowserPrinter(QWebEnginePage* page, QObject* parent)
    : QObject(parent), m_page(page)
{
    m_layoutTimer.setSingleShot(true);
    m_layoutTimer.setInterval(0);
    connect(&m_layoutTimer, &QTimer::timeout, this, &BrowserPrinter::layOut);
}

BrowserPrinter::~BrowserPrinter()
{
    if (m_spooler) {
        m_spooler->disconnect(this);
        m_spooler->kill();
        m_spooler->waitForFinished(1000);
    }
    if (!m_spoolFile.isEmpty()) {
        QFile::remove(m_spoolFile);
    }
}

bool BrowserPrinter::print(std::unique_ptr<QPrinter> printer)
{
    if (m_printer || !printer) {
        return false;
    }
    m_printer = std::move(printer);
    ++m_job;

    m_header = browserSetting(QStringLiteral("PageSetup"), QStringLiteral("header"));
    m_footer = browserSetting(QStringLiteral("PageSetup"), QStringLiteral("footer"));
    const bool background = equalsNoCase(
        trimBlanks(browserSetting(QStringLiteral("Main"), QStringLiteral("Print_Background"))),
        u"yes");
    m_values = PageSetupValues{};
    m_values.title = m_page->title();
    m_values.address = m_page->url().toString(QUrl::FullyEncoded);
    m_values.printed = QDateTime::currentDateTime();
    m_page->settings()->setAttribute(QWebEngineSettings::PrintElementBackgrounds, background);
    if (m_printer->docName().isEmpty()) {
        m_printer->setDocName(m_values.title);
    }

    // The engine applies changed settings from a zero timer of its own; a
    // timer started after it runs after it, so the layout sees this print's
    // background setting.
    m_layoutTimer.start();
    return true;
}

void BrowserPrinter::setPage(QWebEnginePage* page)
{
    m_page = page;
    ++m_job; // the old page's layout, should it still come, is no print's
    m_layoutTimer.stop();
    finish(false, QStringLiteral("The page could not be printed."));
}

void BrowserPrinter::layOut()
{
    if (!m_printer) {
        return;
    }
    QPointer<BrowserPrinter> self(this);
    const quint64 job = m_job;
    m_page->printToPdf(
        [self, job](const QByteArray& pdf) {
            if (self && self->m_job == job && self->m_printer) {
                self->pdfReady(pdf);
            }
        },
        contentLayout(*m_printer));
}

void BrowserPrinter::pdfReady(const QByteArray& pdf)
{
    if (pdf.isEmpty()) {
        finish(false, QStringLiteral("The page could not be laid out for printing."));
        return;
    }
    if (m_header.isEmpty() && m_footer.isEmpty()) {
        deliver(pdf);
        return;
    }
    QString error;
    const QByteArray stamped = headerFooterPages(pdf, error);
    if (stamped.isEmpty()) {
        finish(false, QStringLiteral("The header and footer could not be printed: ") + error);
        return;
    }
    deliver(stamped);
}

QByteArray BrowserPrinter::headerFooterPages(const QByteArray& pdf, QString& error) const
{
    const QList<QRectF> boxes = PdfStamp::pageBoxes(pdf, error);
    if (boxes.isEmpty()) {
        return {};
    }
    const QMarginsF margins = contentLayout(*m_printer).margins(QPageLayout::Point);

    QByteArray overlay;
    {
        QBuffer buffer(&overlay);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(72); // one unit per point, as the engine's pages
        writer.setPageMargins(QMarginsF(), QPageLayout::Point);
        writer.setPageSize(QPageSize(boxes.first().size(), QPageSize::Point, QString(),
                                     QPageSize::ExactMatch));
        QPainter painter(&writer);
        painter.setFont(headerFooterFont());
        painter.setPen(Qt::black);
        PageSetupValues values = m_values;
        values.pages = qint32(boxes.size());
        for (qsizetype i = 0; i < boxes.size(); ++i) {
            if (i > 0) {
                writer.setPageSize(QPageSize(boxes.at(i).size(), QPageSize::Point, QString(),
                                             QPageSize::ExactMatch));
                writer.newPage();
            }
            values.page = qint32(i + 1);
            const QSizeF page = boxes.at(i).size();
            const double width = page.width() - margins.left() - margins.right();
            drawLine(painter, expandPageSetupCodes(m_header, values),
                     QRectF(margins.left(), 0, width, margins.top()));
            drawLine(painter, expandPageSetupCodes(m_footer, values),
                     QRectF(margins.left(), page.height() - margins.bottom(), width,
                            margins.bottom()));
        }
        painter.end();
    }
    return PdfStamp::stamp(pdf, overlay, error);
}

void BrowserPrinter::deliver(const QByteArray& pdf)
{
    if (m_printer->outputFormat() == QPrinter::NativeFormat) {
        spool(pdf);
        return;
    }
    const QString path = m_printer->outputFileName();
    if (path.isEmpty()) {
        finish(false, QStringLiteral("No printer is available."));
        return;
    }
    const Status written = TextFile::writeBytes(path, pdf);
    finish(written.ok(), written.ok() ? QString()
                                      : QStringLiteral("Can't Write File [") + path +
                                            QStringLiteral("] - ") + written.description);
}

// A real printer takes the PDF through the print system's own command, which
// keeps the document as it is (text included) and honours the printer's name
// and the number of copies.
void BrowserPrinter::spool(const QByteArray& pdf)
{
    QTemporaryFile file(privateTempFolder() + QStringLiteral("/printXXXXXX.pdf"));
    file.setAutoRemove(false);
    if (!file.open() || file.write(pdf) != pdf.size() || !file.flush()) {
        file.remove();
        finish(false, QStringLiteral("The print could not be spooled."));
        return;
    }
    m_spoolFile = file.fileName();
    file.close();

    QStringList arguments;
    if (!m_printer->printerName().isEmpty()) {
        arguments << QStringLiteral("-d") << m_printer->printerName();
    }
    if (m_printer->copyCount() > 1) {
        arguments << QStringLiteral("-n") << QString::number(m_printer->copyCount());
    }
    if (!m_printer->docName().isEmpty()) {
        arguments << QStringLiteral("-t") << m_printer->docName();
    }
    arguments << QStringLiteral("--") << m_spoolFile;

    m_spooler = new QProcess(this);
    connect(m_spooler, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            finish(false, QStringLiteral("The print system could not be started [lp]."));
        }
    });
    connect(m_spooler, &QProcess::finished, this,
            [this](int exitCode, QProcess::ExitStatus status) {
                const QString reply =
                    QString::fromLocal8Bit(m_spooler->readAllStandardError()).trimmed();
                const bool ok = status == QProcess::NormalExit && exitCode == 0;
                finish(ok, ok ? QString()
                              : (reply.isEmpty() ? QStringLiteral("The printer refused the print.")
                                                 : reply));
            });
    m_spooler->start(QStringLiteral("lp"), arguments);
}

void BrowserPrinter::finish(bool ok, const QString& errorText)
{
    if (!m_printer) {
        return;
    }
    if (m_spooler) {
        m_spooler->deleteLater();
        m_spooler = nullptr;
    }
    if (!m_spoolFile.isEmpty()) {
        QFile::remove(m_spoolFile);
        m_spoolFile.clear();
    }
    m_printer.reset();
    emit finished(ok, errorText);
}

} // namespace platform

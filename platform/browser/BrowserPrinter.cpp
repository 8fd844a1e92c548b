/*
 * Prints a web page as a chain of steps, mostly driven by callbacks: find a target, let the
 * settings take effect, have the engine make a PDF, stamp header and footer on it and deliver it.
 * The header and footer lines, title, address and time are taken once at the start, so they stay
 * the same if the page changes meanwhile. One print runs at a time; its job number tells late
 * answers from current ones, and each end passes through finish().
 */
#include "platform/browser/BrowserPrinter.h"

#include "platform/browser/BrowserSettings.h"
#include "platform/browser/PdfStamp.h"
#include "platform/runtime/Runtime.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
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

// The layout the engine prints into: the target's page with room for the bands.
QPageLayout contentLayout(const QPageLayout& layout)
{
    const QMarginsF given = layout.margins(QPageLayout::Point);
    // Given margins of 36, 72, 20 and 20 points become 54, 72, 54 and 54.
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
    // In a band 504 points wide, a line with a centre text gives each place 168, less the gap 156,
    // even if the centre stands alone. Left and right without a centre get 240 each, and a single
    // side text gets all 504. Longer texts are cut with an ellipsis, so neighbours cannot overlap.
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

BrowserPrinter::~BrowserPrinter() = default;

// True means only that the print has started; the outcome comes with finished. While another print
// runs, the call returns false and emits nothing.
bool BrowserPrinter::print()
{
    if (m_printing) {
        return false;
    }
    m_printing = true;
    const quint64 job = ++m_job;

    m_header = printHeader();
    m_footer = printFooter();
    const bool background = equalsNoCase(
        trimBlanks(browserSetting(QStringLiteral("Main"), QStringLiteral("Print_Background"))),
        u"yes");
    // Page number and page count are unknown until the PDF exists; headerFooterPages() fills them
    // into its own copy.
    m_values = PageSetupValues{};
    m_values.title = m_page->title();
    m_values.address = m_page->url().toString(QUrl::FullyEncoded);
    m_values.printed = QDateTime::currentDateTime();
    m_page->settings()->setAttribute(QWebEngineSettings::PrintElementBackgrounds, background);
    findPrintTarget(this, [this, job](const PrintTarget& target) { targetFound(job, target); });
    return true;
}

void BrowserPrinter::setPage(QWebEnginePage* page)
{
    m_page = page;
    // A print in delivery already has its PDF and no longer needs the old page; an earlier one
    // fails.
    if (m_delivering) {
        return;
    }
    // Stopped before finish(), because a handler of finished may start a new print, and a timeout
    // left pending would lay that one out with the old target.
    m_layoutTimer.stop();
    finish(false, QStringLiteral("The page could not be printed."));
}

void BrowserPrinter::targetFound(quint64 job, const PrintTarget& target)
{
    if (!m_printing || job != m_job) {
        return;
    }
    if (!target.ok()) {
        finish(false, target.errorText);
        return;
    }
    m_target = target;
    // The engine applies changed settings from a zero timer of its own; a
    // timer started after it runs after it, so the layout sees this print's
    // background setting.
    m_layoutTimer.start();
}

void BrowserPrinter::layOut()
{
    if (!m_printing) {
        return;
    }
    // The engine may answer after this object is gone, so the callback tests the pointer before it
    // reads a member.
    QPointer<BrowserPrinter> self(this);
    const quint64 job = m_job;
    m_page->printToPdf(
        [self, job](const QByteArray& pdf) {
            if (self && self->m_job == job && self->m_printing) {
                self->pdfReady(pdf);
            }
        },
        contentLayout(m_target.pageLayout));
}

void BrowserPrinter::pdfReady(const QByteArray& pdf)
{
    // The engine reports a failed layout as empty data.
    if (pdf.isEmpty()) {
        finish(false, QStringLiteral("The page could not be laid out for printing."));
        return;
    }
    QByteArray printed = pdf;
    if (!m_header.isEmpty() || !m_footer.isEmpty()) {
        QString error;
        printed = headerFooterPages(pdf, error);
        if (printed.isEmpty()) {
            finish(false, QStringLiteral("The header and footer could not be printed: ") + error);
            return;
        }
    }
    const quint64 job = m_job;
    // Set before the call: if the callback ran at once, setting it afterwards would undo the reset
    // in finish(), and setPage() would then spare a later print.
    m_delivering = true;
    deliverPrint(m_target, printed, m_values.title, 1, this, [this, job](const QString& error) {
        if (job == m_job) {
            finish(error.isEmpty(), error);
        }
    });
}

// Draws a second PDF with one page for each page of the first, in the same size, and has the two
// combined. An empty result means failure, and pdfReady() puts the error into its message.
QByteArray BrowserPrinter::headerFooterPages(const QByteArray& pdf, QString& error) const
{
    const QList<QRectF> boxes = PdfStamp::pageBoxes(pdf, error);
    if (boxes.isEmpty()) {
        return {};
    }
    // The same layout as in layOut(), so the bands fall into the margins that the engine kept
    // free.
    const QMarginsF margins = contentLayout(m_target.pageLayout).margins(QPageLayout::Point);

    QByteArray overlay;
    {
        // Painter, writer and buffer end with this block, so the overlay is complete before
        // stamp() reads it.
        QBuffer buffer(&overlay);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(72); // one unit per point, as the engine's pages
        // Without margins the origin is the corner of the paper, which the band positions below
        // count from.
        writer.setPageMargins(QMarginsF(), QPageLayout::Point);
        writer.setPageSize(QPageSize(boxes.first().size(), QPageSize::Point, QString(),
                                     QPageSize::ExactMatch));
        QPainter painter(&writer);
        painter.setFont(headerFooterFont());
        painter.setPen(Qt::black);
        PageSetupValues values = m_values;
        values.pages = qint32(boxes.size());
        for (qsizetype i = 0; i < boxes.size(); ++i) {
            // The painter opened the first page when it began; a later page needs its size set
            // before newPage().
            if (i > 0) {
                writer.setPageSize(QPageSize(boxes.at(i).size(), QPageSize::Point, QString(),
                                             QPageSize::ExactMatch));
                writer.newPage();
            }
            values.page = qint32(i + 1);
            const QSizeF page = boxes.at(i).size();
            const double width = page.width() - margins.left() - margins.right();
            // On a page of 612 by 792 points with margins of 54, both bands are 504 wide and 54
            // high, the header's from y 0 and the footer's from y 738.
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

void BrowserPrinter::finish(bool ok, const QString& errorText)
{
    if (!m_printing) {
        return;
    }
    // The state is reset before the signal, so a handler can start the next print straight away.
    m_printing = false;
    m_delivering = false;
    // Print 1 ends and leaves the number at 2, the next print gets 3, and a late answer for 1
    // matches neither.
    ++m_job;
    emit finished(ok, errorText);
}

} // namespace platform

/*
 * Tests stamping the pages of one PDF onto those of another. The documents are mostly drawn on the
 * spot with QPdfWriter, with a different text on each page, and the results are read back as text
 * page by page. That shows which overlay page landed where, and that the text is still text and
 * not a picture. Damaged input must give an empty result together with an error text.
 */
#include "platform/browser/PdfStamp.h"
#include "tests/support/TestSupport.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <gtest/gtest.h>

using quarntest::pdfText;
using quarntest::TempDir;

namespace {

// A document with one text per page, each page of its own size (points).
QByteArray makePdf(const QStringList& texts, const QList<QSizeF>& sizes, double top = 40)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // At 72 dots per inch one painter unit is one point, so positions and page sizes share a unit.
    writer.setResolution(72);
    writer.setPageMargins(QMarginsF());
    // ExactMatch keeps the given size from being swapped for a standard one close to it. The first
    // size is set before the painter begins, because beginning opens the first page.
    writer.setPageSize(QPageSize(sizes.value(0), QPageSize::Point, {}, QPageSize::ExactMatch));
    QPainter painter(&writer);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i > 0) {
            // A size applies to pages begun after it is set, so it has to come before newPage.
            writer.setPageSize(
                QPageSize(sizes.value(i), QPageSize::Point, {}, QPageSize::ExactMatch));
            writer.newPage();
        }
        // Each page's text sits 30 points lower than the last. With tops of 40, 200 and 250, the
        // second page has its body at 70, header at 230 and footer at 280, so stamped texts do not
        // overlap.
        painter.drawText(QPointF(40, top + 30 * i), texts.at(i));
    }
    // Ending the painter writes the closing parts of the PDF. Without it, bytes would be copied
    // before the document is complete.
    painter.end();
    return bytes;
}

QString textOfPage(const TempDir& dir, const QByteArray& pdf, int page)
{
    const QString path = dir.file(QStringLiteral("out.pdf"));
    // The text is read from a file, so each call overwrites out.pdf in the caller's directory.
    quarntest::writeAll(path, pdf);
    return pdfText(path, page, page);
}

} // namespace

TEST(PdfStamp, OverlayTextJoinsEveryPageAndBothStayText)
{
    struct Case {
        const char* name;
        QByteArray base;
        QList<QSizeF> sizes;
        QStringList bodies;
    };
    // The two pages have swapped sides, so boxes returned in the wrong order would not match.
    const QList<QSizeF> sizes{{595, 842}, {842, 595}};
    const Case cases[] = {
        {"cross-reference table",
         makePdf({QStringLiteral("Body one"), QStringLiteral("Body two")}, sizes),
         sizes,
         {QStringLiteral("Body one"), QStringLiteral("Body two")}},
        // Its objects lie in an object stream, listed by a cross-reference stream.
        {"object streams",
         quarntest::readAll(quarntest::fixture(QStringLiteral("pdf/object-streams.pdf"))),
         {{400, 300}, {300, 400}},
         {QStringLiteral("Streamed body one"), QStringLiteral("Streamed body two")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        const QList<QRectF> boxes = platform::PdfStamp::pageBoxes(c.base, error);
        ASSERT_EQ(boxes.size(), 2) << error.toStdString();
        EXPECT_EQ(boxes.at(0).size(), c.sizes.at(0));
        EXPECT_EQ(boxes.at(1).size(), c.sizes.at(1));

        const QByteArray overlay =
            makePdf({QStringLiteral("Header 1"), QStringLiteral("Header 2")}, c.sizes, 200);
        const QByteArray stamped = platform::PdfStamp::stamp(c.base, overlay, error);
        ASSERT_FALSE(stamped.isEmpty()) << error.toStdString();

        TempDir dir;
        const QString first = textOfPage(dir, stamped, 1);
        const QString second = textOfPage(dir, stamped, 2);
        EXPECT_TRUE(first.contains(c.bodies.at(0))) << first.toStdString();
        EXPECT_TRUE(first.contains(QStringLiteral("Header 1"))) << first.toStdString();
        // Overlay page 1 goes to page 1 alone; the second header must not show up here.
        EXPECT_FALSE(first.contains(QStringLiteral("Header 2")));
        EXPECT_TRUE(second.contains(c.bodies.at(1))) << second.toStdString();
        EXPECT_TRUE(second.contains(QStringLiteral("Header 2"))) << second.toStdString();

        // A stamped document takes a second stamp, and the first stays.
        const QByteArray footers =
            makePdf({QStringLiteral("Footer 1"), QStringLiteral("Footer 2")}, c.sizes, 250);
        const QByteArray twice = platform::PdfStamp::stamp(stamped, footers, error);
        ASSERT_FALSE(twice.isEmpty()) << error.toStdString();
        EXPECT_EQ(platform::PdfStamp::pageBoxes(twice, error).size(), 2);
        const QString again = textOfPage(dir, twice, 2);
        EXPECT_TRUE(again.contains(QStringLiteral("Header 2"))) << again.toStdString();
        EXPECT_TRUE(again.contains(QStringLiteral("Footer 2"))) << again.toStdString();
    }
}

TEST(PdfStamp, MorePagesThanOverlayPagesKeepsTheRest)
{
    const QList<QSizeF> sizes{{300, 300}, {300, 300}, {300, 300}};
    const QByteArray base = makePdf({QStringLiteral("P1"), QStringLiteral("P2"),
                                     QStringLiteral("P3")}, sizes);
    // Only the first size is used, as there is one text. Pages 2 and 3 of the base have no partner
    // and must stay as they were.
    const QByteArray overlay = makePdf({QStringLiteral("Only")}, sizes, 200);
    QString error;
    const QByteArray stamped = platform::PdfStamp::stamp(base, overlay, error);
    ASSERT_FALSE(stamped.isEmpty()) << error.toStdString();
    TempDir dir;
    EXPECT_TRUE(textOfPage(dir, stamped, 1).contains(QStringLiteral("Only")));
    const QString third = textOfPage(dir, stamped, 3);
    EXPECT_TRUE(third.contains(QStringLiteral("P3")));
    EXPECT_FALSE(third.contains(QStringLiteral("Only")));
}

TEST(PdfStamp, DamagedDocumentsFailWithAText)
{
    const QByteArray good = makePdf({QStringLiteral("x")}, {{200, 200}});
    QByteArray wrongOffset = good;
    const qsizetype at = wrongOffset.lastIndexOf("startxref");
    // Offset 5 lies inside the "%PDF-" header line, so the file ends properly but points to a
    // place that holds no cross-reference table.
    wrongOffset.replace(at, wrongOffset.size() - at, "startxref\n5\n%%EOF\n");
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"empty", QByteArray()},
        {"not a PDF", QByteArray("hello world")},
        {"cut short", good.left(good.size() / 2)},
        {"table offset wrong", wrongOffset},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        EXPECT_TRUE(platform::PdfStamp::pageBoxes(c.bytes, error).isEmpty());
        EXPECT_FALSE(error.isEmpty());
        // Cleared before each call, so a text left by the previous one can't pass for this one's.
        error.clear();
        EXPECT_TRUE(platform::PdfStamp::stamp(c.bytes, good, error).isEmpty());
        EXPECT_FALSE(error.isEmpty());
        error.clear();
        // Damage in the overlay fails the whole stamp; the intact base is not handed back
        // unstamped.
        EXPECT_TRUE(platform::PdfStamp::stamp(good, c.bytes, error).isEmpty());
        EXPECT_FALSE(error.isEmpty());
    }
}

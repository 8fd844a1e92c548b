#include "platform/browser/PdfStamp.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace platform::PdfStamp {

namespace {

constexpr char StampName[] = "/QuarnStamp";

QString reason(const std::exception& e)
{
    return QString::fromLocal8Bit(e.what());
}

// A document read strictly: a damaged one is refused rather than guessed at,
// and nothing is written to the standard error.
void load(QPDF& pdf, const char* description, const QByteArray& bytes)
{
    pdf.setSuppressWarnings(true);
    pdf.setAttemptRecovery(false);
    pdf.processMemoryFile(description, bytes.constData(), size_t(bytes.size()));
}

bool mediaBox(QPDFPageObjectHelper& page, QPDFObjectHandle::Rectangle& box)
{
    QPDFObjectHandle value = page.getMediaBox();
    if (!value.isRectangle()) {
        return false;
    }
    box = value.getArrayAsRectangle();
    return box.urx > box.llx && box.ury > box.lly;
}

// The page draws `form` over its own content, which runs in a saved
// graphics state so that whatever it leaves set does not move the form.
void drawOver(QPDF& pdf, QPDFPageObjectHelper& page, QPDFObjectHandle form,
              const QPDFObjectHandle::Rectangle& box)
{
    QPDFObjectHandle resources = page.getAttribute("/Resources", true);
    if (!resources.isDictionary()) {
        resources = page.getObjectHandle().replaceKeyAndGetNew("/Resources",
                                                               QPDFObjectHandle::newDictionary());
    }
    QPDFObjectHandle xobjects = resources.getKey("/XObject");
    // A list of forms that other pages share stays as it is.
    xobjects = xobjects.isDictionary() ? xobjects.shallowCopy() : QPDFObjectHandle::newDictionary();
    resources.replaceKey("/XObject", xobjects);
    // A page stamped before keeps its earlier form under its own name.
    int suffix = 0;
    const std::string name = resources.getUniqueResourceName(StampName, suffix);
    xobjects.replaceKey(name, form);
    const std::string placed = page.placeFormXObject(form, name, box);
    page.addPageContents(pdf.newStream("q\n"), true);
    page.addPageContents(pdf.newStream("\nQ\n" + placed), false);
}

} // namespace

QList<QRectF> pageBoxes(const QByteArray& pdf, QString& error)
{
    try {
        QPDF document;
        load(document, "document", pdf);
        QList<QRectF> boxes;
        for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(document).getAllPages()) {
            QPDFObjectHandle::Rectangle box;
            if (!mediaBox(page, box)) {
                error = QStringLiteral("A page of the document has no size.");
                return {};
            }
            boxes.append(QRectF(box.llx, box.lly, box.urx - box.llx, box.ury - box.lly));
        }
        if (boxes.isEmpty()) {
            error = QStringLiteral("The document has no pages.");
        }
        return boxes;
    } catch (const std::exception& e) {
        error = QStringLiteral("The document can't be read - ") + reason(e);
        return {};
    }
}

QByteArray stamp(const QByteArray& base, const QByteArray& overlay, QString& error)
{
    // The overlay's objects are copied into the document as it is written,
    // so both stay open until then.
    QPDF target;
    QPDF source;
    try {
        load(target, "document", base);
    } catch (const std::exception& e) {
        error = QStringLiteral("The document can't be read - ") + reason(e);
        return {};
    }
    try {
        load(source, "page overlay", overlay);
        std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(target).getAllPages();
        std::vector<QPDFPageObjectHelper> overlays = QPDFPageDocumentHelper(source).getAllPages();
        const size_t count = qMin(pages.size(), overlays.size());
        for (size_t i = 0; i < count; ++i) {
            QPDFObjectHandle::Rectangle box;
            if (!mediaBox(pages[i], box)) {
                error = QStringLiteral("A page of the document has no size.");
                return {};
            }
            QPDFObjectHandle form = target.copyForeignObject(overlays[i].getFormXObjectForPage());
            drawOver(target, pages[i], form, box);
        }
    } catch (const std::exception& e) {
        error = QStringLiteral("The page overlay can't be laid over the document - ") + reason(e);
        return {};
    }
    try {
        QPDFWriter writer(target);
        writer.setOutputMemory();
        writer.write();
        const std::shared_ptr<Buffer> written = writer.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char*>(written->getBuffer()),
                          qsizetype(written->getSize()));
    } catch (const std::exception& e) {
        error = QStringLiteral("The stamped document can't be written - ") + reason(e);
        return {};
    }
}

} // namespace platform::PdfStamp

// Any bytes as the PDF documents that printing stamps, read and stamped with
// themselves. Only the interface is used, whatever reads the PDF behind it.
#include "fuzz/FuzzSupport.h"

#include "platform/browser/PdfStamp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray pdf = quarnfuzz::bytes(data, size);
    QString error;
    platform::PdfStamp::pageBoxes(pdf, error);
    platform::PdfStamp::stamp(pdf, pdf, error);
    return 0;
}

// Any bytes as a text file: the text read from it is written back so that
// it reads back as itself (HTML pages are written, but may take character
// references for what their charset lacks).
#include "fuzz/FuzzSupport.h"

#include "platform/files/TextFile.h"

using namespace platform;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = quarnfuzz::bytes(data, size);
    for (const QString& name : {QStringLiteral("fuzz.txt"), QStringLiteral("fuzz.html")}) {
        const QString path = quarnfuzz::file(name);
        if (!TextFile::writeBytes(path, bytes)) {
            return 0;
        }
        TextFile::Decoded decoded;
        QUARN_FUZZ_CHECK(TextFile::readDecoded(path, decoded).ok());
        QUARN_FUZZ_CHECK(decoded.text == TextFile::decode(bytes).text);
        QUARN_FUZZ_CHECK(TextFile::writeText(path, decoded.text).ok());
        QString back;
        QUARN_FUZZ_CHECK(TextFile::readText(path, back).ok());
        if (!TextFile::isHtmlPath(path)) {
            QUARN_FUZZ_CHECK(back == decoded.text);
        }
    }
    return 0;
}

// What an FTP server may send: directory listings in both forms and the
// reply to PWD.
#include "fuzz/FuzzSupport.h"

#include "platform/internet/FtpListing.h"

#include <QDate>

using namespace platform::Internet::FtpListing;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = quarnfuzz::bytes(data, size);
    const QDate today(2024, 2, 29);
    for (const bool machine : {false, true}) {
        for (const auto& record : parseListing(bytes, machine, today)) {
            QUARN_FUZZ_CHECK(record.size >= 0);
        }
    }
    const QString reply = quarnfuzz::text(data, size);
    QUARN_FUZZ_CHECK(directoryOfPwdReply(reply).size() <= reply.size());
    return 0;
}

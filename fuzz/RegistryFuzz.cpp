// The registry file's layout on any text: read, written and read again, it
// is written the same way, so that nothing drifts or goes from one write to
// the next.
#include "fuzz/FuzzSupport.h"

#include "platform/registry/RegistryTree.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList header = {QStringLiteral("A header line."), QStringLiteral("Another.")};
    const QString first =
        platform::RegistryTree::parse(quarnfuzz::text(data, size), header).serialize(header);
    const QString second = platform::RegistryTree::parse(first, header).serialize(header);
    QUARN_FUZZ_CHECK(first == second);
    return 0;
}

// A property bag from any bytes: it loads or it does not, and a bag that
// loads saves into bytes that load again into the same bag.
#include "fuzz/FuzzSupport.h"

#include "platform/registry/PropertyBag.h"

#include <QMetaType>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    platform::PropertyBag bag;
    if (!bag.load(quarnfuzz::bytes(data, size))) {
        QUARN_FUZZ_CHECK(bag.isEmpty());
        return 0;
    }
    const QByteArray saved = bag.save();
    platform::PropertyBag again;
    QUARN_FUZZ_CHECK(again.load(saved));
    QUARN_FUZZ_CHECK(again.names() == bag.names());
    // Pictures go through an image codec and may come back in another pixel
    // format; everything else comes back byte for byte.
    bool pictures = false;
    for (const QString& name : bag.names()) {
        pictures = pictures || bag.ReadProperty(name).typeId() == QMetaType::QPixmap;
    }
    if (!pictures) {
        QUARN_FUZZ_CHECK(again.save() == saved);
    }
    return 0;
}

// The leading number of any text, and the Long and Double readers on it.
#include "fuzz/FuzzSupport.h"

#include "platform/runtime/Runtime.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = quarnfuzz::text(data, size);
    const platform::LeadingNumber number = platform::leadingNumber(text);
    QUARN_FUZZ_CHECK(number.length >= 0 && number.length <= text.size());
    QUARN_FUZZ_CHECK(!number.fits || std::isfinite(number.value));
    // The number read is all there is to read: what follows adds nothing.
    QUARN_FUZZ_CHECK(platform::leadingNumber(QStringView(text).left(number.length)).length ==
                     number.length);
    platform::leadingLong(text);
    if (const auto value = platform::leadingDouble(text); value && std::isfinite(*value)) {
        platform::invariantDouble(*value);
    }
    return 0;
}

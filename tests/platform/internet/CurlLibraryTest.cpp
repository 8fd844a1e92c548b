#include "platform/internet/CurlLibrary.h"

#include <gtest/gtest.h>

// A machine without a usable libcurl still runs the program: the load says
// why it failed instead of ending the process.
TEST(CurlLibrary, ALoadSaysWhyALibraryCannotServe)
{
    struct Case {
        const char* name;
        const char* library;
        bool loads;
        const char* reason;
    };
    static const Case cases[] = {
        {"the installed libcurl", platform::CurlLibrary::kName, true, ""},
        {"no such library", "libquarn-no-such-library.so.4", false,
         "The FTP library libquarn-no-such-library.so.4 could not be loaded: "},
        // A library that is there but is not libcurl: its first missing entry point is named.
        {"not libcurl", "libz.so.1", false,
         "The FTP library libz.so.1 has no curl_global_init: it is too old or not libcurl."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString error = QStringLiteral("left over");
        EXPECT_EQ(platform::CurlLibrary::probe(c.library, error), c.loads);
        if (c.loads) {
            EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        } else {
            EXPECT_TRUE(error.startsWith(QString::fromUtf8(c.reason))) << error.toStdString();
        }
    }
}

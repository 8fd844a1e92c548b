/*
 * Checks which type and content common::QueryValue gives for each kind of stored registry value.
 * The user's values are written through a RegistryKey under a scoped configuration home, the
 * machine's through the test support class. A table of queries then runs over both, including
 * names that do not exist.
 */
#include "common/SystemUtilities.h"

#include "platform/registry/Registry.h"
#include "tests/support/ConfigHome.h"

#include <gtest/gtest.h>

namespace RegistryRootKey = platform::RegistryRootKey;
using platform::RegistryValue;

TEST(SystemUtilities, QueriesRegistryValuesByKind) {
    quarntest::ScopedConfigHome home;
    // The "Path" value refers to this variable, so %QUARN_QUERY_TEST%\x has to come back as
    // expanded\x.
    qputenv("QUARN_QUERY_TEST", "expanded");
    platform::RegistryKey key;
    ASSERT_TRUE(key.create(platform::RegistryHive::CurrentUser, "Software\\Quarn Test"));
    ASSERT_TRUE(key.setValue("Text", RegistryValue::string("plain")));
    ASSERT_TRUE(key.setValue("Path", RegistryValue::expandString("%QUARN_QUERY_TEST%\\x")));
    // All 32 bits are set, which reads as -1 once the number is taken as a signed qint32.
    ASSERT_TRUE(key.setValue("Count", RegistryValue::number(4294967295u)));
    // An empty name addresses the default value of the key.
    ASSERT_TRUE(key.setValue("", RegistryValue::string("default")));
    // The NUL is added as a QChar because a plain literal would end at it. The query returns only
    // the "ab" before it.
    ASSERT_TRUE(key.setValue("Nul", RegistryValue::string(QString("ab") + QChar(0) + "cd")));
    key.close();
    platform::RegistryTestSupport::setLocalMachineValue("SOFTWARE\\Classes\\.html", "",
                                                        RegistryValue::string("htmlfile"));
    platform::RegistryTestSupport::setLocalMachineValue("SOFTWARE\\Quarn", "Version",
                                                        RegistryValue::number(7));

    struct Row {
        const char* name;
        qint32 area;
        const char* key;
        const char* value;
        QVariant expected;
    };
    // A missing value, a missing key and an unknown area all give an empty string, not an invalid
    // QVariant.
    const Row rows[] = {
        {"string", RegistryRootKey::CurrentUser, "software\\quarn test", "TEXT", "plain"},
        {"expandable string", RegistryRootKey::CurrentUser, "Software\\Quarn Test", "Path",
         "expanded\\x"},
        {"number is a Long", RegistryRootKey::CurrentUser, "Software\\Quarn Test", "Count",
         qint32(-1)},
        {"default value", RegistryRootKey::CurrentUser, "Software\\Quarn Test", "", "default"},
        {"text up to a NUL", RegistryRootKey::CurrentUser, "Software\\Quarn Test", "Nul", "ab"},
        {"missing value", RegistryRootKey::CurrentUser, "Software\\Quarn Test", "None", ""},
        {"missing key", RegistryRootKey::CurrentUser, "Software\\None", "Text", ""},
        {"machine", RegistryRootKey::LocalMachine, "SOFTWARE\\Quarn", "Version", qint32(7)},
        {"classes root", RegistryRootKey::ClassesRoot, ".html", "", "htmlfile"},
        {"unknown area", 12345, "Software\\Quarn Test", "Text", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QVariant value = common::QueryValue(row.area, row.key, row.value);
        // The type is compared separately because QVariant's == converts between number types, so
        // a 64-bit 7 would pass as equal to a qint32 7.
        EXPECT_EQ(value.typeId(), row.expected.typeId());
        EXPECT_EQ(value, row.expected);
    }
    // The machine values and the variable are not tied to a local object, so they are cleared by
    // hand to keep them out of later tests.
    platform::RegistryTestSupport::clearLocalMachine();
    qunsetenv("QUARN_QUERY_TEST");
}

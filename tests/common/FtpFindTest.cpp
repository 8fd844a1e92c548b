/*
 * Checks how a directory entry of an FTP server becomes the values the program uses, and which
 * names may serve as local file names. The first test feeds FindRecord objects to
 * FtpFindRecordValues with a given date for today, so the results do not depend on the clock. The
 * second runs FtpLocalNameSafe over names that it must accept or refuse.
 */
#include "common/FtpFind.h"

#include <gtest/gtest.h>

using namespace common;
using platform::Internet::FindRecord;
using platform::Internet::FindAttribute::Directory;
using platform::Internet::FindAttribute::Normal;

TEST(FtpFind, TakesTheValuesOfAFindRecord) {
    const auto at = [](int y, int m, int d, int h, int min) {
        return QDateTime(QDate(y, m, d), QTime(h, min), Qt::UTC);
    };
    // A date after today is formed again in the current year, and in the year before if it is
    // still ahead. Seen from 10 January 2025, 6 May 2031 becomes 6 May 2025 and then 6 May 2024.
    static const QDate january(2025, 1, 10);
    static const QDate june(2025, 6, 1);
    const struct {
        const char* name;
        QDateTime written;
        QDate today;
        const char* date;
        const char* time;
    } cases[] = {
        {"afternoon", at(2024, 11, 3, 17, 5), january, "2024-11-03", "17:05"},
        {"midnight has no time", at(2024, 11, 3, 0, 0), january, "2024-11-03", ""},
        {"a minute past midnight", at(2024, 11, 3, 0, 1), january, "2024-11-03", "00:01"},
        {"today", at(2025, 1, 10, 23, 59), january, "2025-01-10", "23:59"},
        {"December of this year, run in January", at(2025, 12, 15, 9, 0), january, "2024-12-15",
         "09:00"},
        {"years ahead", at(2031, 5, 6, 8, 0), january, "2024-05-06", "08:00"},
        // 29 February formed in a common year is 1 March.
        {"coming leap day, not yet", at(2028, 2, 29, 12, 0), january, "2024-02-29", "12:00"},
        {"coming leap day, passed", at(2028, 2, 29, 12, 0), june, "2025-03-01", "12:00"},
        {"unknown time", QDateTime(), january, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FindRecord record;
        record.lastWriteTime = c.written;
        const FtpFindValues values = FtpFindRecordValues(record, c.today);
        EXPECT_EQ(values.writeDate, QString::fromUtf8(c.date));
        EXPECT_EQ(values.writeTime, QString::fromUtf8(c.time));
    }

    // Sizes beyond 32 bits are whole, and the directory bit counts alone.
    FindRecord big;
    big.name = QStringLiteral("big.bin");
    big.attributes = Normal;
    // This is 2^32 + 1, which would shrink to 1 if it were cut to 32 bits.
    big.size = Q_INT64_C(4294967297);
    const FtpFindValues file = FtpFindRecordValues(big, january);
    EXPECT_EQ(file.size, Q_INT64_C(4294967297));
    EXPECT_FALSE(file.directory);
    EXPECT_EQ(file.name, "big.bin");
    FindRecord folder;
    folder.attributes = Directory | 1;
    // The length of 9 carries the null character into the name; the result must end before it.
    folder.name = QString::fromLatin1("docs\0tail", 9);
    const FtpFindValues values = FtpFindRecordValues(folder, january);
    EXPECT_TRUE(values.directory);
    EXPECT_EQ(values.name, "docs");
}

TEST(FtpFind, RefusesLocalNamesThatCouldLeaveTheirFolder) {
    // Only the exact names "." and ".." are refused for their dots, so "..." and ".hidden" pass.
    // Separators of either kind, colons and control characters are refused anywhere. The 0x7f
    // literal is split because the hex escape would otherwise take in the "b".
    static const struct {
        const char* name;
        bool safe;
    } cases[] = {
        {"a.txt", true},
        {"with blank.txt", true},
        {".hidden", true},
        {"...", true},
        {"", false},
        {".", false},
        {"..", false},
        {"a/b.txt", false},
        {"a\\b.txt", false},
        {"c:b.txt", false},
        {"a\tb", false},
        {"a\rb", false},
        {"\x7f"
         "b",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FtpLocalNameSafe(QString::fromUtf8(c.name)), c.safe);
    }
    // The table's plain C strings would end at the null, so this name needs an explicit length.
    EXPECT_FALSE(FtpLocalNameSafe(QString::fromLatin1("a\0b", 3)));
    EXPECT_FALSE(FtpLocalNameSafe(QString(QChar(0x85)) + "b")); // a C1 control
}

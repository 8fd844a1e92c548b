/*
 * Checks that the private temporary folder is a real directory of the effective user with mode
 * 0700, and that asking twice gives the same path.
 */
#include "platform/files/TempFolder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

TEST(TempFolder, IsPrivateAndOurs)
{
    const QString folder = platform::privateTempFolder();
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_FALSE(folder.endsWith('/'));
    struct stat st;
    // lstat looks at the entry itself, so a link to a directory would fail here.
    ASSERT_EQ(::lstat(QFile::encodeName(folder).constData(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, ::geteuid());
    EXPECT_EQ(platform::privateTempFolder(), folder);
}

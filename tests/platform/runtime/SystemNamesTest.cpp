/*
 * Checks that libraryFolder() finds the folder of the loaded file an address belongs to, without a
 * trailing slash, and gives an empty string for null.
 */
#include "platform/runtime/SystemNames.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(SystemNames, LibraryFolderIsTheFolderOfTheFileThatHoldsTheAddress)
{
    // The platform library is built beside the test programs.
    const QString folder =
        platform::libraryFolder(reinterpret_cast<const void*>(&platform::computerName));
    EXPECT_EQ(folder, QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath());
    EXPECT_TRUE(QFileInfo::exists(folder + u"/libplatform.so"_s));
    EXPECT_FALSE(folder.endsWith(u'/'));

    // A static lies in the test program's own file, unlike the function above.
    static const int inThisProgram = 0;
    EXPECT_EQ(platform::libraryFolder(&inThisProgram), folder);
    EXPECT_EQ(platform::libraryFolder(nullptr), QString());
}

/*
 * Compares literal results of the text, path and temporary-file helpers that Quarn2011Register
 * offers as members, then tries its folder and temp-file members on the disk.
 */
#include "register/Quarn2011Register.h"

#include "tests/support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

// The control's members are the register control's variants of the base
// operations: shortened paths in its texts, its own trim.
TEST(Quarn2011RegisterPaths, UsesTheRegisterControlsVariants) {
    Quarn2011Register control;
    const QString longPath = "/a/b/c/d/e/f/g/h/i/j/k/l/m/file.txt";
    // Folders c to g give way to "...", while the first two and everything from h on stay.
    EXPECT_EQ(control.ErrorMessageDoesNotExist("File", longPath),
              "File [/a/b/.../h/i/j/k/l/m/file.txt] does not exist.");
    EXPECT_EQ(control.ErrorMessageNotDefined(" File Path"), " File Path has not been defined.");
    EXPECT_EQ(control.TrimCrLf("reply\t\r\n"), "reply");
    // 3605 is 1 * 3600 + 0 * 60 + 5: hours go unpadded, minutes and seconds take two digits.
    EXPECT_EQ(control.HoursMinutesSeconds(3605), "1:00:05");

    EXPECT_EQ(control.BuildPathRun("x.txt"), "x.txt"); // no run folder yet
    control.setDirectoryRun("/opt/run/");
    EXPECT_EQ(control.BuildPathRun("x.txt"), "/opt/run/x.txt");
    // A name that already holds a separator is returned as it is, even with a run folder set.
    EXPECT_EQ(control.BuildPathRun("sub/x.txt"), "sub/x.txt");

    quarntest::TempDir dir;
    QString error;
    EXPECT_TRUE(control.DirectoryMake(dir.file("x/y"), error));
    EXPECT_TRUE(control.DirectoryExists(dir.file("x/y/")));
    const QString temp = control.WinTempFile("Reg");
    // The prefix "Reg" comes back in lower case.
    EXPECT_TRUE(temp.startsWith(control.WinTempPath() + "reg"));
    quarntest::writeAll(temp, "x");
    EXPECT_TRUE(control.KillTempFiles("reg", error));
    EXPECT_FALSE(QFile::exists(temp));
}

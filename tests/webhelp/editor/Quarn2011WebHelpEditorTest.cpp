/*
 * These tests cover the control's editor lists, its parameter list and the replacing of text in a
 * file. The first two groups call the setters and then compare what can be read back with the
 * change signals collected in the fixture. The file tests run EditFileReplace over tables of cases
 * and check its result, both output arguments and the bytes left on disk. Recording starts only
 * when a test calls listen(), so that call has to come before the actions whose signals matter.
 */
#include "webhelp/core/Quarn2011WebHelp.h"

#include "tests/webhelp/core/Quarn2011WebHelpTestSupport.h"
#include "tests/webhelp/core/WebHelpControlFixture.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <optional>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

using Access = Quarn2011WebHelpTestAccess;
using W = Quarn2011WebHelp;

class Quarn2011WebHelpEditorTest : public quarntest::WebHelpControlFixture {
protected:
    // Call it once per test, since a second call would connect again and record every name twice.
    // Without the call the record stays empty, and a check that nothing was announced would prove
    // nothing.
    void listen()
    {
        QObject::connect(control.get(), &W::propertyChanged, control.get(),
                         [this](const QString& name) { announced << name; });
    }

    QStringList announced;
};

TEST_F(Quarn2011WebHelpEditorTest, ListEntriesOutsideTheListReadEmptyAndAreDroppedButAnnounced)
{
    // Member pointers let one loop check every list against its own size. A new list needs one row
    // here.
    static const struct {
        const char* name;
        QString (W::*get)(qint16) const;
        void (W::*set)(qint16, const QString&);
        qint16 size;
    } lists[] = {
        {"EditHTMLEMailAddresses", &W::EditHTMLEMailAddresses, &W::setEditHTMLEMailAddresses, 50},
        {"EditHTMLEMailNames", &W::EditHTMLEMailNames, &W::setEditHTMLEMailNames, 50},
        {"EditHTMLImageNames", &W::EditHTMLImageNames, &W::setEditHTMLImageNames, 50},
        {"EditHTMLImageURLs", &W::EditHTMLImageURLs, &W::setEditHTMLImageURLs, 50},
        {"EditHTMLLinkNames", &W::EditHTMLLinkNames, &W::setEditHTMLLinkNames, 50},
        {"EditHTMLLinkTargets", &W::EditHTMLLinkTargets, &W::setEditHTMLLinkTargets, 50},
        {"EditHTMLLinkTitles", &W::EditHTMLLinkTitles, &W::setEditHTMLLinkTitles, 50},
        {"EditHTMLLinkURLs", &W::EditHTMLLinkURLs, &W::setEditHTMLLinkURLs, 50},
        {"EditHTMLInserts", &W::EditHTMLInserts, &W::setEditHTMLInserts, 10},
        {"EditHTMLInsertNames", &W::EditHTMLInsertNames, &W::setEditHTMLInsertNames, 10},
    };
    listen();
    for (const auto& list : lists) {
        SCOPED_TRACE(list.name);
        const QString name = QString::fromLatin1(list.name);
        announced.clear();
        // Covers both sides of each limit. For a list of 50 the numbers are -1, 0, 1, 50 and 51.
        // The cast is needed because the sum is an int, and narrowing it inside braces does not
        // compile.
        const qint16 entries[] = {-1, 0, 1, list.size, qint16(list.size + 1)};
        for (const qint16 x : entries) {
            (control.get()->*list.set)(x, name + QString::number(x));
        }
        // Five writes give five announcements, including the three whose number lies outside the
        // list and whose text is dropped.
        EXPECT_EQ(announced, QStringList(std::size(entries), name));
        EXPECT_EQ((control.get()->*list.get)(-1), QString());
        EXPECT_EQ((control.get()->*list.get)(0), QString());
        EXPECT_EQ((control.get()->*list.get)(1), name + u"1"_s);
        // The number is part of the text, and the write just past the end came after this one. If
        // that write were clamped to the last entry, the text would end in 51 instead of 50.
        EXPECT_EQ((control.get()->*list.get)(list.size), name + QString::number(list.size));
        EXPECT_EQ((control.get()->*list.get)(list.size + 1), QString());
    }
    // Each list keeps its own entries.
    EXPECT_EQ(control->EditHTMLImageURLs(50), u"EditHTMLImageURLs50"_s);
    // The URLs were written after the names, so if both used the same storage this would read
    // EditHTMLImageURLs50.
    EXPECT_EQ(control->EditHTMLImageNames(50), u"EditHTMLImageNames50"_s);
}

TEST_F(Quarn2011WebHelpEditorTest, TheParameterListHoldsAtMost200PairsAndAnnouncesNothing)
{
    listen();
    control->EditHTMLParametersClear(u"Fields..."_s);
    for (int n = 1; n <= 200; ++n) {
        control->EditHTMLParametersAdd(u"name%1"_s.arg(n), u"value%1"_s.arg(n));
    }
    // This is pair 201. It is dropped without an error, and the last pair kept is still number
    // 200.
    control->EditHTMLParametersAdd(u"extra"_s, u"dropped"_s);
    EXPECT_EQ(Access::editParameters(*control).size(), 200);
    EXPECT_EQ(Access::editParameters(*control).last(), u"name200=value200"_s);
    EXPECT_EQ(Access::editParametersCaption(*control), u"Fields..."_s);

    // Called without an argument it removes the caption as well as the pairs, and the list accepts
    // new pairs again after having been full.
    control->EditHTMLParametersClear();
    control->EditHTMLParametersAdd(u"Client"_s, u"Quarn Ltd"_s);
    EXPECT_EQ(Access::editParameters(*control), QStringList{u"Client=Quarn Ltd"_s});
    EXPECT_EQ(Access::editParametersCaption(*control), QString());
    EXPECT_TRUE(announced.isEmpty()) << announced.join(u' ').toStdString();

    // A new placement starts with none.
    control->UserControl_InitProperties();
    // One pair is still in the list at this point, so the check shows that the initialisation
    // removes it.
    EXPECT_TRUE(Access::editParameters(*control).isEmpty());
}

// Each row writes the page afresh and runs one replacement. Finding nothing to replace is a
// success: the call returns true, clears the error and reports no change.
TEST_F(Quarn2011WebHelpEditorTest, EditFileReplace)
{
    static const struct {
        const char* name;
        const char* text;
        const char* find;
        const char* replacement;
        bool matchCase;
        bool wholeWords;
        // The value -1 replaces every match and a positive number only that many from the start.
        // Both 0 and numbers below -1 replace nothing.
        qint32 numberChanges;
        const char* expected; // nullptr: the file is not touched
    } rows[] = {
        {"whole words leave a longer word", "cat concat cat", "cat", "dog", false, true, -1,
         "dog concat dog"},
        {"whole words in a row", "cat cat", "cat", "dog", false, true, -1, "dog dog"},
        {"find with spaces round it", "cat concat cat", " cat ", "dog", false, true, -1,
         "dog concat dog"},
        {"replacement with spaces round it", "a cat b", "cat", " dog ", false, true, -1, "a dog b"},
        {"empty replacement", "a cat b", "cat", "", false, true, -1, "a  b"},
        {"only blanks separate words", "cat\r\ncat,", "cat", "dog", false, true, -1, nullptr},
        {"parts of words without whole words", "cat concat", "cat", "dog", false, false, -1,
         "dog condog"},
        {"case ignored", "Cat CAT cat", "cat", "dog", false, false, -1, "dog dog dog"},
        {"case matched", "Cat CAT cat", "cat", "dog", true, false, -1, "Cat CAT dog"},
        {"the first only", "cat cat cat", "cat", "dog", false, false, 1, "dog cat cat"},
        {"the first two of whole words", "cat cat cat", "cat", "dog", false, true, 2,
         "dog dog cat"},
        {"none", "cat cat", "cat", "dog", false, false, 0, nullptr},
        {"a count below -1", "cat cat", "cat", "dog", false, false, -2, nullptr},
        {"a replacement is not searched again", "aa", "a", "aa", false, false, -1, "aaaa"},
        {"not found", "cat", "bird", "dog", false, false, -1, nullptr},
        {"empty find string", "cat", "", "dog", false, false, -1, nullptr},
        {"empty file", "", "cat", "dog", false, false, -1, nullptr},
    };
    quarntest::TempDir dir;
    const QString path = dir.file(u"page.html"_s);
    // An hour back is far enough that a rewrite with identical bytes would show in the
    // modification time, even where file times are coarse.
    const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        quarntest::writeAll(path, row.text);
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
        }
        // Read back from the file instead of using the value that was set, because a file system
        // may store the time with less precision.
        const QDateTime before = QFileInfo(path).lastModified();
        // Both outputs start with the wrong answer, so the call has to set them itself for the
        // checks to pass.
        bool Changed = !row.expected;
        QString Error = u"stale"_s;
        EXPECT_TRUE(control->EditFileReplace(path, QString::fromLatin1(row.find),
                                             QString::fromLatin1(row.replacement), row.matchCase,
                                             row.wholeWords, Changed, Error, row.numberChanges));
        EXPECT_EQ(Changed, row.expected != nullptr);
        EXPECT_EQ(Error, QString());
        if (row.expected == nullptr) {
            EXPECT_EQ(quarntest::readAll(path), QByteArray(row.text));
            EXPECT_EQ(QFileInfo(path).lastModified(), before);
        } else {
            EXPECT_EQ(quarntest::readAll(path), QByteArray(row.expected));
        }
    }
}

// A failed call must return false, report no change and leave the file's old content in place,
// even when the failure comes while saving.
TEST_F(Quarn2011WebHelpEditorTest, EditFileReplaceFailures)
{
    quarntest::TempDir dir;
    const QString readOnly = dir.file(u"read-only.html"_s);
    quarntest::writeAll(readOnly, "cat");
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    const QString full = dir.file(u"full.html"_s);
    quarntest::writeAll(full, "cat");
    const QString missing = dir.file(u"missing.html"_s);

    static const struct {
        const char* name;
        const char* file;
        const char* first;  // the error's first line, %1 the shortened path
        const char* reason; // nullptr: the read error
        const char* after;  // nullptr: no file
    } rows[] = {
        {"missing file", "missing.html", "Can't Read File [%1].", nullptr, nullptr},
        {"read error", "/proc/self/mem", "Can't Read File [%1].", nullptr, nullptr},
        {"read-only file", "read-only.html", "Can't Save File [%1].", "Permission denied", "cat"},
        {"no room", "full.html", "Can't Save File [%1].", "Disk full", "cat"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString name = QString::fromLatin1(row.file);
        const QString path = name.startsWith(u'/') ? name : dir.file(name);
        // The permission bits do not stop root, so the save would succeed and the row cannot be
        // tested under that user.
        if (name == u"read-only.html"_s && ::geteuid() == 0) {
            // Root writes any file.
            continue;
        }
        bool Changed = true;
        QString Error;
        bool result = false;
        {
            // The limit is optional so that it applies to one row only, and the inner block ends
            // it before the checks and the following rows run.
            std::optional<quarntest::FileSizeLimit> limit;
            if (name == u"full.html"_s) {
                limit.emplace(1);
            }
            result = control->EditFileReplace(path, u"cat"_s, u"a longer text"_s, false, false,
                                              Changed, Error);
        }
        EXPECT_FALSE(result);
        EXPECT_FALSE(Changed);
        // For read errors the reason is taken from the control instead of a fixed text, so these
        // rows check that the message quotes LastFileError().
        const QString reason =
            row.reason ? QString::fromLatin1(row.reason) : control->LastFileError();
        EXPECT_FALSE(reason.isEmpty());
        // The message has a first line with the shortened path, an empty line and the reason in
        // brackets, for example "[Disk full]".
        EXPECT_EQ(Error, QString::fromLatin1(row.first).arg(control->FilePathShorten(path)) +
                             u"\r\n\r\n["_s + reason + u"]"_s);
        // This path is not a file made by the test, so there is no content to compare.
        if (name.startsWith(u'/')) {
            continue;
        }
        if (row.after == nullptr) {
            // The failed read must not have created the file.
            EXPECT_FALSE(QFileInfo::exists(path));
        } else {
            EXPECT_EQ(quarntest::readAll(path), QByteArray(row.after));
        }
    }
}

} // namespace

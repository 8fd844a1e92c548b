#include "webhelp/core/Quarn2011WebHelp.h"

#include "platform/browser/AbstractBrowserComponent.h"
#include "tests/support/browser/FakeBrowserComponent.h"
#include "tests/support/TestSupport.h"
#include "tests/webhelp/core/Quarn2011WebHelpTestSupport.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

using Access = Quarn2011WebHelpTestAccess;

class Quarn2011WebHelpWorkFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::setBrowserComponentFactory(
            [](QWidget* parent) { return new quarntest::FakeBrowserComponent(parent); });
        control = std::make_unique<Quarn2011WebHelp>();
        // The first page's completion would stop the clock.
        quarntest::waitUntil([this] { return !control->Busy(); });
    }
    void TearDown() override
    {
        control.reset();
        platform::setBrowserComponentFactory({});
    }

    // The download clock reads `now` instead of the system's clock.
    void useTestClock() { Access::setClockMilliseconds(*control, [this] { return now; }); }

    std::unique_ptr<Quarn2011WebHelp> control;
    qint64 now = 5'000'000;
};

TEST_F(Quarn2011WebHelpWorkFilesTest, ClockTimeCountsRoundedTenths)
{
    useTestClock();
    EXPECT_EQ(control->ClockTime(), QString());
    control->ClockStart();
    EXPECT_EQ(control->ClockTime(), QString());
    static const struct {
        qint64 elapsed;
        const char* text;
    } cases[] = {
        {3, "0.0"},        {49, "0.0"},         {50, "0.0"},       {51, "0.1"},
        {150, "0.2"},      {250, "0.2"},        {350, "0.4"},      {1260, "1.3"},
        {1234567, "1234.6"}, {12345600, "12345.6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.elapsed);
        now = 5'000'000 + c.elapsed;
        EXPECT_EQ(control->ClockTime(), QString::fromLatin1(c.text));
    }
    // A clock that went back gives nothing.
    now = 4'999'000;
    EXPECT_EQ(control->ClockTime(), QString());
}

TEST_F(Quarn2011WebHelpWorkFilesTest, ClockStopGivesTheTimeAndStopsTheClock)
{
    useTestClock();
    control->ClockStart();
    EXPECT_TRUE(Access::clockTimerActive(*control));
    now += 2040;
    EXPECT_EQ(control->ClockStop(), u"2.0"_s);
    EXPECT_FALSE(Access::clockTimerActive(*control));
    now += 1000;
    EXPECT_EQ(control->ClockTime(), QString());
    EXPECT_EQ(control->ClockStop(), QString());
    // A new start counts from its own moment.
    control->ClockStart();
    now += 700;
    EXPECT_EQ(control->ClockTime(), u"0.7"_s);
}

TEST_F(Quarn2011WebHelpWorkFilesTest, DownloadTimeReportsTheClockWhileItRuns)
{
    QStringList reported;
    QObject::connect(control.get(), &Quarn2011WebHelp::DownloadTime, control.get(),
                     [&reported](const QString& seconds) { reported << seconds; });
    QObject::connect(control.get(), &Quarn2011WebHelp::DownloadTime, control.get(),
                     [this](const QString&) { now += 100; });
    useTestClock();
    control->ClockStart();
    now += 100;
    ASSERT_TRUE(quarntest::waitUntil([&reported] { return reported.size() >= 3; }));
    EXPECT_EQ(reported.mid(0, 3), (QStringList{u"0.1"_s, u"0.2"_s, u"0.3"_s}));
    EXPECT_TRUE(Access::clockTimerActive(*control));
    control->ClockStop();
    const qsizetype heard = reported.size();
    quarntest::waitUntil([] { return false; }, std::chrono::milliseconds(350));
    EXPECT_EQ(reported.size(), heard);
}

TEST_F(Quarn2011WebHelpWorkFilesTest, WorkFileNextIncrementWrapsAboveNine)
{
    QStringList announced;
    QObject::connect(control.get(), &Quarn2011WebHelp::propertyChanged, control.get(),
                     [&announced](const QString& name) { announced << name; });
    static const struct {
        qint32 from;
        qint32 to;
    } cases[] = {{0, 1}, {8, 9}, {9, 0}, {12, 0}, {-5, -4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        control->setWorkFileNext(c.from);
        announced.clear();
        control->WorkFileNextIncrement();
        EXPECT_EQ(control->WorkFileNext(), c.to);
        EXPECT_EQ(announced, QStringList());
    }
}

TEST_F(Quarn2011WebHelpWorkFilesTest, WorkFilePathNamesTenFilesInTheHelpFolder)
{
    control->setDirectoryHelp(u"/srv/help"_s);
    control->setWorkFileRoot(u"$$QuarnWH"_s);
    static const struct {
        qint32 number;
        const char* path;
    } cases[] = {{0, "/srv/help/$$QuarnWH0.html"},
                 {3, "/srv/help/$$QuarnWH3.html"},
                 {9, "/srv/help/$$QuarnWH9.html"},
                 {10, ""},
                 {-1, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(control->WorkFilePath(c.number), QString::fromLatin1(c.path));
    }
    control->setDirectoryHelp(u"/srv/help/"_s);
    EXPECT_EQ(control->WorkFilePath(0), u"/srv/help/$$QuarnWH0.html"_s);
    control->setWorkFileRoot(QString());
    EXPECT_EQ(control->WorkFilePath(0), QString());
    control->setWorkFileRoot(u"$$QuarnWH"_s);
    control->setDirectoryHelp(QString());
    EXPECT_EQ(control->WorkFilePath(0), QString());
}

// The pages rotate through the ten files, and the control deletes them, and
// only them, when it ends.
TEST_F(Quarn2011WebHelpWorkFilesTest, TerminateDeletesTheTenWorkFilesOnly)
{
    quarntest::TempDir dir;
    control->setDirectoryHelp(dir.path());
    control->setWorkFileRoot(u"wh"_s);
    control->WorkFilesKill();
    QStringList written;
    for (qint32 page = 0; page < 11; ++page) {
        const QString path = control->WorkFilePath(control->WorkFileNext());
        control->WorkFileNextIncrement();
        quarntest::writeAll(path, QByteArray::number(page));
        written << QFileInfo(path).fileName();
    }
    EXPECT_EQ(written.first(), u"wh0.html"_s);
    EXPECT_EQ(written.last(), u"wh0.html"_s);
    EXPECT_EQ(quarntest::readAll(dir.file(u"wh0.html"_s)), QByteArray("10"));
    for (const char* other : {"wh10.html", "wh1.htm", "other0.html", "wh*.html"}) {
        quarntest::writeAll(dir.file(QString::fromLatin1(other)), "keep");
    }
    control.reset();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{u"other0.html"_s, u"wh*.html"_s, u"wh1.htm"_s, u"wh10.html"_s}));
}

TEST_F(Quarn2011WebHelpWorkFilesTest, AWildcardRootIsTakenLiterally)
{
    quarntest::TempDir dir;
    control->setDirectoryHelp(dir.path());
    control->setWorkFileRoot(u"*"_s);
    quarntest::writeAll(dir.file(u"page1.html"_s), "keep");
    quarntest::writeAll(dir.file(u"*1.html"_s), "work");
    control->WorkFilesKill();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"page1.html"_s});
}

} // namespace

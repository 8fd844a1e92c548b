#include "tests/app/MainWindowFixture.h"
#include "platform/registry/Registry.h"
#include "tests/support/FileReplacements.h"

#include <QRegularExpression>

namespace quarntest {
namespace {

namespace G = Quarn2011TLGlobals;

// The key lines of the backup file, in their order.
QStringList backupLines(const QString& path)
{
    QStringList lines;
    for (const QString& line : QString::fromUtf8(readAll(path)).split(QStringLiteral("\r\n"))) {
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('['))) {
            lines.append(line);
        }
    }
    return lines;
}

QString backupValue(const QString& path, const QString& key)
{
    for (const QString& line : backupLines(path)) {
        if (line.startsWith(key + QLatin1Char('='))) {
            return line.mid(key.size() + 1);
        }
    }
    return QStringLiteral("<missing>");
}

using StartupSettingsTest = MainWindowFixture;

struct KeyValue {
    const char* key;
    const char* value;
};

// What a first start writes at exit, in the order of writing; the window
// position comes after WindowState. ShowButtons and CaptionName are empty.
constexpr KeyValue kFirstExit[] = {
    {"WindowState", "0"},
    {"Top", "1688"},
    {"Left", "2250"},
    {"Height", "10125"},
    {"Width", "13500"},
    {"ShowAddress", "Y"},
    {"ShowStatus", "Y"},
    {"ShowButtons", ""},
    {"ShowToolbar", "Y"},
    {"ShowHelp", "Y"},
    {"GroupName", "User"},
    {"AddHomePage", "N"},
    {"PrintMethod", "E"},
    {"PrintFileHeaders", "Y"},
    {"PrintFileHeadersType", "D"},
    {"PrintFileHeadersHeader", "&w&bPage &p of &P"},
    {"PrintFileHeadersFooter", "&u&b&d"},
    {"PrintFileBackground", "Y"},
    {"PrintFileCopies", "1"},
    {"CaptureMaxWidth", "0"},
    {"CaptureMaxHeight", "0"},
    {"CaptureMarginLeft", "4"},
    {"CaptureMarginTop", "4"},
    {"CaptureMarginRight", "1"},
    {"CaptureMarginBottom", "1"},
    {"CaptionType", "D"},
    {"CaptionName", ""},
    {"CaptionAddPage", "N"},
    {"BrowserHeight", "0"},
    {"BrowserWidth", "0"},
    {"BrowserOrient", "L"},
    {"SizeStartup", "N"},
    {"BrowserNoMargins", "N"},
    {"Started", "True"},
};

TEST_F(StartupSettingsTest, FirstStartTakesTheDefaultsAndExitWritesEveryKeyInOrder)
{
    TestMainWindow& w = start();
    // 0.75 of the 18000 x 13500 twips screen, centred.
    EXPECT_EQ(w.Width(), 13500);
    EXPECT_EQ(w.Height(), 10125);
    EXPECT_EQ(w.Left(), 2250);
    EXPECT_EQ(w.Top(), 1688);
    EXPECT_EQ(G::Settings.PrintFileCopies, 1);
    EXPECT_EQ(G::Settings.CaptureMarginLeft, 4);
    EXPECT_EQ(G::Settings.PrintFileHeadersHeader, QStringLiteral("&w&bPage &p of &P"));
    // The first positioning is kept at once; the rest waits for the exit.
    EXPECT_EQ(backupLines(backupFile()), QStringList{QStringLiteral("FormInitialise=T")});
    finish();

    QStringList expectedLines{QStringLiteral("FormInitialise=T")};
    for (const KeyValue& row : kFirstExit) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(stored(QStringLiteral("Startup"), QString::fromLatin1(row.key)),
                  QString::fromLatin1(row.value));
        if (*row.value != '\0') {
            expectedLines.append(QString::fromLatin1(row.key) + QLatin1Char('=') +
                                 QString::fromLatin1(row.value));
        }
    }
    // Empty values are kept in the store and absent from the backup file.
    EXPECT_EQ(backupLines(backupFile()), expectedLines);
}

TEST_F(StartupSettingsTest, FirstStartWithABackupFileRestoresItOnceThenReadsTheStore)
{
    writeAll(backupFile(), "[Startup]\r\n"
                           "FormInitialise=T\r\n"
                           "Left=1500\r\nTop=900\r\nWidth=9000\r\nHeight=6000\r\n"
                           "ShowHelp=N\r\n"
                           "PrintMethod=C\r\n"
                           "PrintFileCopies=3.6\r\n"
                           "CaptionName=  Show Time  \r\n"
                           "ShowToolbar=N\r\n");
    {
        TestMainWindow& w = start();
        EXPECT_EQ(G::Settings.ShowHelp, QStringLiteral("N"));
        EXPECT_EQ(G::Settings.PrintMethod, QStringLiteral("C"));
        EXPECT_EQ(G::Settings.PrintFileCopies, 4);
        EXPECT_EQ(G::Settings.CaptionName, QStringLiteral("Show Time"));
        // Not read: set at start whatever the file says.
        EXPECT_EQ(G::Settings.ShowToolbar, QStringLiteral("Y"));
        EXPECT_EQ(w.Left(), 1500);
        EXPECT_EQ(w.Width(), 9000);
        EXPECT_FALSE(Access::registerControl(w).RegistryBackupLoad());
    }
    // Every key read is in the store now: the file's value or the default.
    const KeyValue restored[] = {
        {"ShowHelp", "N"},        {"PrintMethod", "C"}, {"PrintFileCopies", "3.6"},
        {"Left", "1500"},         {"Height", "6000"},   {"CaptionName", "Show Time"},
        {"GroupName", "User"},    {"WindowState", "0"}, {"ShowToolbar", "<missing>"},
        {"Started", "<missing>"},
    };
    for (const KeyValue& row : restored) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(stored(QStringLiteral("Startup"), QString::fromLatin1(row.key)),
                  QString::fromLatin1(row.value));
    }

    // The window went without closing, so nothing was written back; the next
    // start reads the store, not the changed file.
    window.reset();
    writeAll(backupFile(), "[Startup]\r\nShowHelp=Y\r\nPrintMethod=E\r\n");
    start();
    EXPECT_EQ(G::Settings.ShowHelp, QStringLiteral("N"));
    EXPECT_EQ(G::Settings.PrintMethod, QStringLiteral("C"));
}

TEST_F(StartupSettingsTest, ASectionOfTheStoreInAnyCaseWinsOverTheBackupFile)
{
    const char* const sections[] = {"Startup", "STARTUP", "startup"};
    for (const char* section : sections) {
        SCOPED_TRACE(section);
        ScopedConfigHome fresh;
        store(QString::fromLatin1(section), QStringLiteral("GroupName"), QStringLiteral("Team"));
        writeAll(backupFile(), "[Startup]\r\nGroupName=Club\r\nPrintMethod=C\r\n");
        start();
        EXPECT_EQ(G::Settings.GroupName, QStringLiteral("Team"));
        // A key that the store lacks comes from the file.
        EXPECT_EQ(G::Settings.PrintMethod, QStringLiteral("C"));
        finish();
        // The exit rewrites the file key by key.
        EXPECT_EQ(backupValue(backupFile(), QStringLiteral("GroupName")), QStringLiteral("Team"));
        EXPECT_EQ(backupValue(backupFile(), QStringLiteral("PrintMethod")), QStringLiteral("C"));
    }
}

// The store's file was cut short: its section kept some keys and lost the
// rest, which the backup file still holds.
TEST_F(StartupSettingsTest, KeysTheStoreLostComeBackFromTheBackupFile)
{
    store(QStringLiteral("Startup"), QStringLiteral("GroupName"), QStringLiteral("Team"));
    store(QStringLiteral("Startup"), QStringLiteral("ShowHelp"), QStringLiteral("N"));
    store(QStringLiteral("Startup"), QStringLiteral("Left"), QStringLiteral("600"));
    writeAll(backupFile(), "[Startup]\r\n"
                           "FormInitialise=T\r\n"
                           "Left=1500\r\nTop=900\r\nWidth=9000\r\nHeight=6000\r\n"
                           "GroupName=Club\r\n"
                           "ShowHelp=Y\r\n"
                           "CaptionType=U\r\n"
                           "CaptionName=  Show Time  \r\n"
                           "PrintFileCopies=3\r\n");
    {
        TestMainWindow& w = start();
        // The store wins for every key it holds.
        EXPECT_EQ(G::Settings.GroupName, QStringLiteral("Team"));
        EXPECT_EQ(G::Settings.ShowHelp, QStringLiteral("N"));
        EXPECT_EQ(w.Left(), 600);
        // The lost ones come from the file, the window's place among them (no
        // first-run sizing); what neither holds has its default.
        EXPECT_EQ(G::Settings.CaptionType, QStringLiteral("U"));
        EXPECT_EQ(G::Settings.CaptionName, QStringLiteral("Show Time"));
        EXPECT_EQ(G::Settings.PrintFileCopies, 3);
        EXPECT_EQ(w.Top(), 900);
        EXPECT_EQ(w.Width(), 9000);
        EXPECT_EQ(w.Height(), 6000);
        EXPECT_EQ(G::Settings.PrintMethod, QStringLiteral("E"));
        EXPECT_EQ(stored(QStringLiteral("Startup"), QStringLiteral("CaptionName")),
                  QStringLiteral("Show Time"));
    }
    finish();
    // The exit writes the user's values back, not defaults over them.
    const KeyValue kept[] = {{"CaptionType", "U"},     {"CaptionName", "Show Time"},
                             {"PrintFileCopies", "3"}, {"GroupName", "Team"},
                             {"ShowHelp", "N"},        {"Width", "9000"},
                             {"FormInitialise", "T"}};
    for (const KeyValue& row : kept) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(backupValue(backupFile(), QString::fromLatin1(row.key)),
                  QString::fromLatin1(row.value));
        EXPECT_EQ(stored(QStringLiteral("Startup"), QString::fromLatin1(row.key)),
                  QString::fromLatin1(row.value));
    }
}

TEST_F(StartupSettingsTest, AValueWithALineBreakLeavesNoOlderValueInTheBackupFile)
{
    store(QStringLiteral("Startup"), QStringLiteral("CaptionName"), QStringLiteral("Older"));
    writeAll(backupFile(), "[Startup]\r\nCaptionName=Older\r\n");
    start();
    G::Settings.CaptionName = QStringLiteral("Two\r\nLines");
    finish();
    EXPECT_EQ(stored(QStringLiteral("Startup"), QStringLiteral("CaptionName")),
              QStringLiteral("Two\r\nLines"));
    EXPECT_EQ(backupValue(backupFile(), QStringLiteral("CaptionName")),
              QStringLiteral("<missing>"));

    // A restore from the file gives the default, not the older caption.
    ScopedConfigHome fresh;
    start();
    EXPECT_EQ(G::Settings.CaptionName, QString());
}

TEST_F(StartupSettingsTest, TheExitReplacesTheStoresFileOnce)
{
    start();
    // A write outside the exit lands at once: the first positioning.
    EXPECT_TRUE(readAll(platform::registryFilePath()).contains("FormInitialise"));
    FileReplacements replacements(platform::registryFilePath());
    finish();
    EXPECT_EQ(replacements.count(), 1);
    EXPECT_EQ(stored(QStringLiteral("Startup"), QStringLiteral("Started")), QStringLiteral("True"));
    EXPECT_EQ(stored(QStringLiteral("Startup"), QStringLiteral("BrowserNoMargins")),
              QStringLiteral("N"));
}

TEST_F(StartupSettingsTest, OnlyAMaximisedStateIsRestored)
{
    struct Case {
        const char* saved;
        qint16 expected;
    };
    const Case cases[] = {{"2", platform::Form::StateMaximized},
                          {"1", platform::Form::StateNormal},
                          {"0", platform::Form::StateNormal}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.saved);
        ScopedConfigHome fresh;
        store(QStringLiteral("Startup"), QStringLiteral("FormInitialise"), QStringLiteral("T"));
        store(QStringLiteral("Startup"), QStringLiteral("Left"), QStringLiteral("600"));
        store(QStringLiteral("Startup"), QStringLiteral("Top"), QStringLiteral("450"));
        store(QStringLiteral("Startup"), QStringLiteral("Width"), QStringLiteral("9000"));
        store(QStringLiteral("Startup"), QStringLiteral("Height"), QStringLiteral("6000"));
        store(QStringLiteral("Startup"), QStringLiteral("WindowState"),
              QString::fromLatin1(row.saved));
        TestMainWindow& w = start();
        EXPECT_EQ(w.WindowState(), row.expected);
        finish();
        // A maximised window keeps the rectangle it was given for the next start.
        EXPECT_EQ(stored(QStringLiteral("Startup"), QStringLiteral("WindowState")),
                  QString::number(row.expected));
        EXPECT_EQ(stored(QStringLiteral("Startup"), QStringLiteral("Width")),
                  QStringLiteral("9000"));
        EXPECT_EQ(stored(QStringLiteral("Startup"), QStringLiteral("Left")), QStringLiteral("600"));
    }
}

} // namespace
} // namespace quarntest

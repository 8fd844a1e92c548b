// Control utilities and settings of the web-help control.
#include "webhelp/core/Quarn2011WebHelp.h"

#include "common/SettingsStore.h"
#include "platform/forms/Form.h"
#include "platform/runtime/Runtime.h"
#include "platform/network/UrlReader.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include <QVariant>

namespace HelperSubs = Quarn2011WebHelpHelperSubs;

namespace {

// The bytes a test of an Internet address reads at most.
constexpr qint64 kTestPullBytes = 1024;

} // namespace

QString Quarn2011WebHelp::BuildURL(const QString& Domain, const QString& Directory,
                                   const QString& FileName)
{
    // A plain forward, like most methods here: the helper's result goes back unchanged. A rule
    // added at this level would not reach code that calls the helper namespace directly.
    return HelperSubs::BuildURL(Domain, Directory, FileName);
}

QString Quarn2011WebHelp::FileExtensionChange(const QString& FilePath, const QString& Extension)
{
    return HelperSubs::FileExtensionChange(FilePath, Extension);
}

bool Quarn2011WebHelp::FileInternet(const QString& FilePath)
{
    return HelperSubs::FileInternet(FilePath);
}

QString Quarn2011WebHelp::FilePathFromURL(const QString& FilePath)
{
    return HelperSubs::FilePathFromURL(FilePath);
}

QString Quarn2011WebHelp::FilePathFromURLCharacters(const QString& FilePath, bool ConvertSlashes)
{
    return HelperSubs::FilePathFromURLCharacters(FilePath, ConvertSlashes);
}

bool Quarn2011WebHelp::FileHTML(const QString& FilePath)
{
    // The helper gets the file's text through this control's own ReadFile. The lambda holds the
    // bare this pointer, so it must not be kept beyond the life of the control.
    return HelperSubs::FileHTML(FilePath, [this](const QString& path) { return ReadFile(path); });
}

// Tests an address by pulling its first bytes through the control's own pull, so it needs that
// pull idle and borrows its type and options for the time of the test. False therefore also means
// that no test could be made: an empty or local path, no connection, or a pull under way.
bool Quarn2011WebHelp::FileExistsInternet(const QString& FilePath, qint32 TimeOut)
{
    qint32 connectFlags = 0;
    // The order matters: the connection is asked about only once the path is known to be a
    // non-empty Internet address.
    if (FilePath.isEmpty() || !FileInternet(FilePath) || IsConnected(connectFlags).isEmpty()) {
        return false;
    }
    // The test would take over the running pull's settings and its result.
    if (PullBusy() || m_PullRunning) {
        return false;
    }
    // Type and options are saved below and put back at the end; the path is not, so it is still
    // empty after a test.
    setPullPath(QString());
    const QString type = PullType();
    const qint32 options = PullOptions();
    setPullType(QStringLiteral("T"));
    setPullOptions(platform::UrlReader::AsyncReadForceUpdate);
    QString message;
    // One byte read is proof enough: a Pull that returns false after 300 bytes still counts as
    // found, one that returns false with 0 bytes does not.
    bool exists = Pull(message, FilePath, kTestPullBytes, TimeOut) || PullBytesRead() >= 1;
    // A redirect overrules the bytes read, since they came from another address than the one asked
    // for.
    if (PullRedirected()) {
        exists = false;
    }
    // Put back only after the result has been read. A return added between the setters above and
    // this point would leave the control with the test's type and options.
    setPullType(type);
    setPullOptions(options);
    return exists;
}

qint32 Quarn2011WebHelp::ControlAbsoluteLeft(QWidget* ControlObject)
{
    return HelperSubs::ControlAbsoluteLeft(ControlObject);
}

qint32 Quarn2011WebHelp::ControlAbsoluteTop(QWidget* ControlObject)
{
    return HelperSubs::ControlAbsoluteTop(ControlObject);
}

qint32 Quarn2011WebHelp::CountryCode()
{
    return HelperSubs::CountryCode();
}

bool Quarn2011WebHelp::KillSelectedFiles(const QString& Mask, QString& ErrorMessage)
{
    // ErrorMessage is the caller's own string, passed on by reference, so what the helper writes
    // there reaches the caller directly.
    return HelperSubs::KillSelectedFiles(Mask, ErrorMessage);
}

bool Quarn2011WebHelp::MenuPresent(platform::Form& FormToTest)
{
    return HelperSubs::MenuPresent(FormToTest);
}

void Quarn2011WebHelp::RepaintOff(QWidget* PaintObject)
{
    HelperSubs::RepaintOff(PaintObject);
}

void Quarn2011WebHelp::RepaintOn(QWidget* PaintObject)
{
    HelperSubs::RepaintOn(PaintObject);
}

void Quarn2011WebHelp::SetKeyValue(qint32 KeyArea, const QString& KeyName,
                                   const QString& ValueName, const QVariant& Value,
                                   qint32 ValueType)
{
    HelperSubs::SetKeyValue(KeyArea, KeyName, ValueName, Value, ValueType);
}

void Quarn2011WebHelp::ShowAboutBox()
{
    // The name and the date are fixed text; only the three version numbers follow the macros, so a
    // new version leaves the date as it is.
    ShowQuarnAboutBox(QStringLiteral("Quarn 2005 WebHelp"), QORN2011WEBHELP_VERSION_MAJOR,
                      QORN2011WEBHELP_VERSION_MINOR, QORN2011WEBHELP_VERSION_PATCH,
                      QStringLiteral("1st May 2002"),
                      QStringLiteral("A browser control with help pages, an HTML editor and page "
                                     "generators."));
}

void Quarn2011WebHelp::TabStopsSet(platform::Form& FormToAdjust, qint32 ControlType, bool Enabled)
{
    HelperSubs::TabStopsSet(FormToAdjust, ControlType, Enabled);
}

void Quarn2011WebHelp::RegistrySaveSettingIfSet(const QString& Section, const QString& Key,
                                                const QString& Value)
{
    // Trimming serves the test alone: "  " is skipped, while " a " is saved with its blanks. A
    // skipped value does not clear the setting, so what was stored under the key before stays.
    if (!RegistryApp().isEmpty() && !platform::trimBlanks(Value).isEmpty()) {
        settingsStore().RegistrySaveSetting(Section, Key, Value);
    }
}

#pragma once

#include "common/FormRectangle.h"
#include "common/Ftp.h"
#include "common/TextFiles.h"

#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <span>

class QLabel;
class QListWidget;

namespace common {
class SettingsStore;
}

namespace platform {
class Form;
class PropertyBag;
} // namespace platform

// The register control: a small control that a host places on a form and
// whose members are the base utility library (settings, text files, FTP,
// paths and files, message boxes, form layout). The members of each family
// are implemented in their own file, Quarn2011Register<Family>.cpp, over the
// base operations of common/.
class Quarn2011Register : public QWidget {
    Q_OBJECT

public:
    explicit Quarn2011Register(QWidget* parent = nullptr);
    ~Quarn2011Register() override;

    // Control properties and life cycle
    QString DirectoryRun() const { return m_DirectoryRun; }
    void setDirectoryRun(const QString& value);
    float FormSizeRatio() const { return m_FormSizeRatio; }
    void setFormSizeRatio(float value);
    QPixmap Icon() const { return m_Icon; }
    void setIcon(const QPixmap& value);
    QString ProgramAuthor() const { return m_ProgramAuthor; }
    void setProgramAuthor(const QString& value);
    QString ProgramCompany() const { return m_ProgramCompany; }
    void setProgramCompany(const QString& value);
    QString ProgramName() const { return m_ProgramName; }
    void setProgramName(const QString& value);
    // Not persisted: 0 in every new or reloaded instance.
    qint32 ReadWriteIncrement() const { return m_ReadWriteIncrement; }
    void setReadWriteIncrement(qint32 value);
    // The file dialogs' filter list when their caller gives none.
    QString RegisterDefaultFileFilter() const { return m_RegisterDefaultFileFilter; }

    // Called by the host's container: a new placement runs InitProperties, a
    // saved one ReadProperties; WriteProperties whenever the host saves.
    void UserControl_InitProperties();
    void UserControl_ReadProperties(platform::PropertyBag& PropBag);
    void UserControl_WriteProperties(platform::PropertyBag& PropBag);
    void UserControl_Resize();

    // Settings store and form positions
    QString RegistryApp() const { return m_RegistryApp; }
    void setRegistryApp(const QString& value);
    QString RegistryBackupFile() const { return m_RegistryBackupFile; }
    void setRegistryBackupFile(const QString& value);
    bool RegistryBackupLoad() const { return m_RegistryBackupLoad; }
    void setRegistryBackupLoad(bool value);

    QString RegistryGetSetting(const QString& Section, const QString& Key,
                               const QString& Default = QString());
    qint32 RegistryGetSettingLong(const QString& Section, const QString& Key, qint32 Default = 0);
    bool RegistryGetSettingBoolean(const QString& Section, const QString& Key,
                                   bool Default = false);
    double RegistryGetSettingDouble(const QString& Section, const QString& Key,
                                    double Default = 0.0);
    void RegistrySaveSetting(const QString& Section, const QString& Key, const QString& Value);
    void RegistrySaveSettingLong(const QString& Section, const QString& Key, qint32 Value);
    void RegistrySaveSettingBoolean(const QString& Section, const QString& Key, bool Value);
    void RegistrySaveSettingDouble(const QString& Section, const QString& Key, double Value);
    void RegistryDeleteKey(const QString& Section, const QString& Key);
    void RegistryDeleteSection(const QString& Section);
    // Elements 1 to MaxSections of Sections (as far as the list reaches) get
    // the section names; MaxSections + 1 back means there are more.
    qint32 RegistryGetSections(QStringList& Sections, qint32 MaxSections);
    bool RegistryTestSection(const QString& Section);
    void RegistryGetPosition(platform::Form& FormToPosition,
                             const QString& Section = QStringLiteral("Startup"));
    void RegistrySavePosition(platform::Form& FormToPosition,
                              const QString& Section = QStringLiteral("Startup"));
    QString FileReadProfileString(const QString& FilePath, const QString& Section,
                                  const QString& Key, const QString& Default = QString());
    void FileWriteProfileString(const QString& FilePath, const QString& Section,
                                const QString& Key, const QString& Value);

    // Text files and the CSV reader
    // The whole file; "" when it cannot be read (ReadFileFull says why).
    QString ReadFile(const QString& FilePath);
    // A name without "/" is read from DirectoryRun.
    QString ReadFileFull(const QString& FilePath, QString& ErrorMessage);
    // Replaces the file with Output. In an HTML file written in Windows-1252,
    // characters outside that code page become numeric character references.
    bool WriteFile(const QString& FilePath, const QString& Output, QString& ErrorMessage);
    // The readers raise ReadWriteProgress and yield to the event loop every
    // ReadWriteIncrement lines or records (0: events on every one), so that a
    // handler or timer can call ReadWriteCancel. A reader started while one
    // runs returns False with "Read already running.".
    bool ReadFileToArray(const QString& FilePath, platform::StringTable& InputArray,
                         qint32 MaxRows, qint32 MaxColumns, qint32& ReturnedRows,
                         qint32& ReturnedColumns, qint32& ActualRows, qint32& ActualColumns,
                         QString& ErrorMessage, const QString& Delimiter = QStringLiteral(","),
                         bool TrimValues = true);
    bool ReadFileToArrayGetSize(const QString& FilePath, qint32& ActualRows,
                                qint32& ActualColumns, QString& ErrorMessage,
                                const QString& Delimiter = QStringLiteral(","), qint32 TestRows = 0);
    // FieldNames from index 1, FieldValues (record, field) from (1, 1).
    bool ReadFileToCSVDatabase(const QString& FilePath, QStringList& FieldNames,
                               platform::StringTable& FieldValues, qint32 FirstRecord,
                               qint32 LastRecord, qint32 FirstField, qint32 LastField,
                               qint32& NumberRecords, qint32& NumberFields, QString& ErrorMessage,
                               const QString& Delimiter = QStringLiteral(","),
                               bool TrimValues = true);
    void ReadWriteCancel();
    bool FileTestAscii(const QString& FilePath);
    bool FileTestIdentical(const QString& FilePath1, const QString& FilePath2,
                           bool TestDates = true, bool TestSizes = true, bool TestData = false,
                           qint32 TestDataBytes = 100000);

    // FTP connection, one-shot transfers and tests
    // Handle becomes 0 when it closes; one that does not close is reported
    // through SystemMessage and keeps its value.
    void FTPCloseHandle(qint32& Handle);
    qint32 FTPConnect();
    qint32 FTPSession();
    QString FTPExtendedError(qint32 ErrorNumber);
    QString FTPSessionError(const QString& Tag, qint32 ErrorNumber);
    QString FTPLastError();
    QString FTPShortError();
    bool FTPSessionTest(QString& ErrorMessage);
    // "Connected" while the machine is online, else "".
    QString IsConnected(qint32& ConnectFlags);
    // Host may name a port ("ftp.example.com:2121"). On success ErrorMessage
    // is left as it was.
    bool FTPGetAsciiFile(const QString& Host, const QString& UserID, const QString& Password,
                         const QString& RemoteFile, const QString& LocalFile,
                         QString& ErrorMessage);
    bool FTPGetBinaryFile(const QString& Host, const QString& UserID, const QString& Password,
                          const QString& RemoteFile, const QString& LocalFile,
                          QString& ErrorMessage);
    bool FTPPutAsciiFile(const QString& Host, const QString& UserID, const QString& Password,
                         const QString& LocalFile, const QString& RemoteFile,
                         QString& ErrorMessage);
    bool FTPPutBinaryFile(const QString& Host, const QString& UserID, const QString& Password,
                          const QString& LocalFile, const QString& RemoteFile,
                          QString& ErrorMessage);
    bool FTPTest(const QString& Host, const QString& UserID, const QString& Password,
                 QString& ErrorMessage);

    // FTP sessions, directories, files and transfers
    bool FTPSessionOpen(const QString& Host, const QString& UserID, const QString& Password,
                        QString& ErrorMessage);
    void FTPSessionClose();
    bool FTPSessionReconnect(QString& ErrorMessage);
    bool FTPSessionDirectoryCreate(const QString& Directory, QString& ErrorMessage);
    // These three leave their failure in FTPLastError and FTPShortError.
    QString FTPSessionDirectoryCurrent();
    bool FTPSessionDirectoryCurrentSet(const QString& Directory);
    bool FTPSessionDirectoryDelete(const QString& Directory);
    bool FTPSessionDirectoryExists(const QString& Directory);
    bool FTPTestDirectory(const QString& Host, const QString& UserID, const QString& Password,
                          const QString& Directory, QString& ErrorMessage);
    bool FTPSessionFileDelete(const QString& FilePath);
    bool FTPSessionGet(const QString& RemoteFile, const QString& LocalFile, bool AsciiFile,
                       QString& ErrorMessage);
    bool FTPSessionPut(const QString& LocalFile, const QString& RemoteFile, bool AsciiFile,
                       QString& ErrorMessage);
    // Binary, or ASCII when the downloaded copy looks like text.
    bool FTPSessionGetAuto(const QString& RemoteFile, const QString& LocalFile,
                           QString& ErrorMessage);
    // "True" when the last FTPSessionGetAuto fetched text, else "False".
    QString FTPSessionGetAutoAscii();

    // FTP finds, existence tests and mask operations
    // A name or mask may lead with a remote folder ("pub/*.txt"); a mask
    // matches without regard to case, a name exactly. A directory of the name
    // counts as found.
    bool FTPSessionFileExists(const QString& FileName, QString& ErrorMessage);
    // Size, WriteDate ("yyyy-MM-dd") and WriteTime ("HH:mm", "" at midnight)
    // keep their values when nothing is found.
    bool FTPSessionFileExistsFull(const QString& FileName, qint64& Size, QString& WriteDate,
                                  QString& WriteTime, QString& ErrorMessage);
    // The number of FTPSessionFileFound events raised; their Cancel or
    // FTPSessionStop ends the find.
    qint32 FTPSessionFileFind(const QString& FileMask, QString& ErrorMessage);
    bool FTPSessionFileFindCount(const QString& FileMask, qint32& NumberFiles,
                                 qint32& NumberDirectories, QString& ErrorMessage);
    // Every match counts; the n-th (from 1) goes to index n of the arrays while
    // n is at most the maximum and the arrays reach that far.
    qint32 FTPSessionFileFindDirectories(const QString& FileMask, QStringList& Directories,
                                         qint32 MaxDirectories, QString& ErrorMessage);
    qint32 FTPSessionFileFindFiles(const QString& FileMask, QStringList& Files, qint32 MaxFiles,
                                   QString& ErrorMessage);
    qint32 FTPSessionFileFindFilesFull(const QString& FileMask, QStringList& Files,
                                       QList<qint64>& Sizes, QStringList& Dates, QStringList& Times,
                                       qint32 MaxFiles, QString& ErrorMessage);
    // Each file is reported by FTPSessionFileDeleted or FTPSessionFileDownloaded
    // with its remote path; the result does not count failed files.
    bool FTPSessionFileDeleteMask(const QString& FileMask, QString& ErrorMessage);
    // Names that could leave LocalDirectory are not downloaded.
    bool FTPSessionGetMask(const QString& FileMask, const QString& LocalDirectory,
                           QString& ErrorMessage);
    // Asks the running find, mask operation or buffered transfer to end at its
    // next pause; FTPSessionStopped tells whether the last one did.
    void FTPSessionStop();
    bool FTPSessionStopped();

    // FTP buffered and partial transfers
    // The first bytes of a remote file, one character per byte.
    bool FTPSessionGetBuffer(const QString& RemoteFile, qint32 BytesRequired, QString& Buffer,
                             qint32& BytesWritten, QString& ErrorMessage);
    // In chunks of BufferSize bytes (at most 100000) with FTPSessionGetProgress
    // or FTPSessionPutProgress after each; a file not larger than one chunk,
    // or any with a BufferSize below 1, is moved whole without events. A
    // stopped download ends True and keeps the part received so far.
    bool FTPSessionGetBuffered(const QString& RemoteFile, const QString& LocalFile, bool AsciiFile,
                               QString& ErrorMessage, qint32 BufferSize = 10000);
    bool FTPSessionPutBuffered(const QString& LocalFile, const QString& RemoteFile, bool AsciiFile,
                               QString& ErrorMessage, qint32 BufferSize = 10000);

    // Paths, files, directories and temporary files
    QString AddMissingBackslash(const QString& InputString);
    QString AddMissingSlash(const QString& InputString);
    QString RemoveLastBackslash(const QString& InputString);
    QString RemoveLastSlash(const QString& InputString);
    QString BuildPath(const QString& Directory, const QString& FilePath);
    // BuildPath with DirectoryRun; FilePath alone while DirectoryRun is empty.
    QString BuildPathRun(const QString& FilePath);
    QString FileDirectory(const QString& FilePath);
    QString FileName(const QString& FilePath);
    QString FileNameOnly(const QString& FilePath);
    QString FileExtension(const QString& FilePath);
    QString FilePathSimplify(const QString& FilePath, const QString& Directory);
    QString FilePathShorten(const QString& FilePath, const QString& Delimiter = QString(),
                            qint32 MaxLength = 30, qint32 StartKeep = 2, qint32 SlashesStart = 2,
                            qint32 SlashesEnd = 2);
    bool FileExists(const QString& FilePath);
    bool DirectoryExists(const QString& Directory);
    bool DirectoryChange(const QString& Directory, QString& ErrorMessage);
    bool DirectoryMake(const QString& Directory, QString& ErrorMessage);
    bool KillFile(const QString& FilePath, QString& ErrorMessage);
    bool KillFiles(const QString& FilePath, QString& ErrorMessage, bool NotExistError = true,
                   bool ClearAttributes = true);
    bool KillTempFiles(const QString& TempTag, QString& ErrorMessage);
    QString WinDirectory();
    QString WinSysDirectory();
    QString WinTempPath();
    QString WinTempFile(const QString& TempTag = QString(), const QString& DefaultFile = QString());
    QString ErrorMessageDoesNotExist(const QString& argMessage, const QString& argFile);
    QString ErrorMessageNotDefined(const QString& argMessage);
    QString ErrorMessageShortenFile(const QString& Message1, const QString& FilePath,
                                    const QString& Message2 = QString());

    // System, time, text and program launching
    QString ComputerName();
    QString UserName();
    QString FormatErrorMessage(qint32 ErrorNumber);
    void WaitMilliSeconds(qint32 MilliSeconds);
    void WaitSeconds(qint32 Seconds);
    QString MinutesSeconds(qint32 Seconds);
    QString HoursMinutes(qint32 Minutes);
    QString HoursMinutesSeconds(qint32 Seconds);
    QDate LastDateInMonth(qint32 Month, qint32 Year);
    bool IsTime(const QString& InputString, const QString& TimeDelimiter = QStringLiteral(":"));
    qint32 StringCountCharacters(const QString& InputString, const QString& CountCharacters,
                                 bool IgnoreCase = false, bool RepeatAsOne = false);
    QString TrimCrLf(const QString& InputString);
    // KeyArea is a platform::RegistryRootKey; "" when the value cannot be read.
    QVariant QueryValue(qint32 KeyArea, const QString& KeyName, const QString& ValueName);
    bool QueryProgramForExtension(const QString& Extension, QString& ProgramName,
                                  QString& ProgramCall);
    QString ProgramCallSetup(const QString& ProgramCall, const QString& FilePath);
    bool ProgramExecute(const QString& ProgramCommand);
    // ErrorMessage is left as it was when the address opens.
    bool LoadURL(const QString& URL, QString& ErrorMessage);

    // Form metrics and layout
    void AdjustFormPosition(platform::Form& FormToAdjust);
    void AlignLabel(QWidget* LabelToAlign, QWidget* AnchorControl, bool AlignRight = true);
    void SetupFormQuarnSize(QWidget* ControlRight, QWidget* ControlBottom);
    qint32 CaptionHeight();
    qint32 DialogWidth();
    qint32 SizableWidth();
    qint32 MenuHeight();
    qint32 FormMarginX();
    qint32 FormMarginY();
    qint32 ScreenLeft();
    qint32 ScreenTop();
    qint32 ScreenWidth();
    qint32 ScreenHeight();

    // Message boxes, file dialogs and about box
    void MessageError(const QString& ErrorMessage);
    void MessageInfo(const QString& ErrorMessage);
    void MessageWarn(const QString& ErrorMessage);
    // Buttons: a button set and default button (260 asks Yes or No, No first);
    // returns the button pressed, 1 (OK) to 7 (No).
    qint32 MessageQuery(const QString& ErrorMessage, qint32 Buttons);
    // The chosen path, "" when cancelled.
    QString DialogFileOpen2(const QString& Filter, qint32 Top, qint32 Left,
                            const QString& FileName = QString(), const QString& Caption = QString(),
                            const QString& InitDir = QString(),
                            const QString& DefaultExt = QString(), qint32 FilterIndex = 1);
    QString DialogFileSave2(const QString& Filter, qint32 Top, qint32 Left,
                            const QString& FileName = QString(), const QString& Caption = QString(),
                            const QString& InitDir = QString(),
                            const QString& DefaultExt = QString(), qint32 FilterIndex = 1);
    void ShowQuarnAboutBox(const QString& Program, qint32 AppMajor, qint32 AppMinor,
                           qint32 AppRevision, const QString& CreationDate,
                           const QString& Description = QString(),
                           const QString& Disclaimer = QString(), qint32 Top = -1,
                           qint32 Left = -1);

    // Byte viewer and list-box tab positions
    // Shows the first Bytes of Buffer (one character per byte) as a decimal dump.
    void ViewBinary(qint32 Top, qint32 Left, const QString& Caption, const QString& Buffer,
                    qint32 Bytes);
    void ListBoxTabPositionsSet(QListWidget* ListObject, qint32 Columns,
                                QList<qint32>& ColumnWidths, bool CalculateWidths = true,
                                qint32 ColumnSpace = 2);

signals:
    // A persisted property changed (the host's saved properties are stale).
    void propertyChanged(const QString& name);

    // Events of the control
    void ReadWriteProgress(const QString& Message, qint32 Records);
    void SystemMessage(const QString& Message);
    void FTPSessionFileFound(bool Directory, const QString& Name, qint64 Size,
                             const QString& WriteDate, const QString& WriteTime, bool& Cancel);
    void FTPSessionFileDeleted(const QString& FilePath, bool Success);
    void FTPSessionFileDownloaded(const QString& FilePath, bool Success);
    void FTPSessionGetProgress(const QString& FileName, qint64 BytesRead, qint64 TotalBytes);
    void FTPSessionPutProgress(const QString& FileName, qint64 BytesWritten, qint64 TotalBytes);

private:
    // Control state
    struct PersistedProperty;
    static std::span<const PersistedProperty> persistedProperties();
    void UserControl_Initialize();
    void announce(const char* name);
    void resizeEvent(QResizeEvent* event) override;

    QLabel* picRegister = nullptr;
    QString m_DirectoryRun;
    float m_FormSizeRatio = 0.0f;
    QPixmap m_Icon;
    QString m_ProgramAuthor;
    QString m_ProgramCompany;
    QString m_ProgramName;
    qint32 m_ReadWriteIncrement = 0;
    QString m_RegisterDefaultFileFilter;

    // Settings store state
    common::SettingsStore settingsStore() const;

    QString m_RegistryApp;
    QString m_RegistryBackupFile;
    bool m_RegistryBackupLoad = false;
    common::FormRectangle m_FormRectangle;

    // Text-file reader state
    common::TextFileReader::Context textFileContext();

    common::TextFileReader m_TextFileReader;

    // FTP session state
    // The events the FTP members raise, as the base operations call them.
    common::FtpEvents ftpEvents();

    common::FTPSessionState m_FTPSessionState;
};

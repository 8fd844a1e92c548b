#pragma once

#include <QWidget>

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

    // Settings store and form positions

    // Text files and the CSV reader

    // FTP connection, one-shot transfers and tests

    // FTP sessions, directories, files and transfers

    // FTP finds, existence tests and mask operations

    // FTP buffered and partial transfers

    // Paths, files, directories and temporary files
    QString AddMissingBackslash(const QString& InputString);
    QString AddMissingSlash(const QString& InputString);
    QString RemoveLastBackslash(const QString& InputString);
    QString RemoveLastSlash(const QString& InputString);
    QString BuildPath(const QString& Directory, const QString& FilePath);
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
    bool QueryProgramForExtension(const QString& Extension, QString& ProgramName,
                                  QString& ProgramCall);
    QString ProgramCallSetup(const QString& ProgramCall, const QString& FilePath);
    bool ProgramExecute(const QString& ProgramCommand);
    // ErrorMessage is left as it was when the address opens.
    bool LoadURL(const QString& URL, QString& ErrorMessage);

    // Form metrics and layout

    // Message boxes, file dialogs and about box

    // Byte viewer and list-box tab positions

signals:
    // A persisted property changed (the host's saved properties are stale).
    void propertyChanged(const QString& name);

    // Events of the control

private:
    // Control state

    // Settings store state

    // Text-file reader state

    // FTP session state

};

#pragma once

#include <QList>
#include <QWidget>

class QListWidget;
namespace platform {
class Form;
}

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

    // System, time, text and program launching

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
    void ShowQuarnAboutBox(const QString& Program, qint32 AppMajor, qint32 AppMinor,
                           qint32 AppRevision, const QString& CreationDate,
                           const QString& Description = QString(),
                           const QString& Disclaimer = QString(), qint32 Top = -1,
                           qint32 Left = -1);

    // Byte viewer and list-box tab positions
    void ListBoxTabPositionsSet(QListWidget* ListObject, qint32 Columns,
                                QList<qint32>& ColumnWidths, bool CalculateWidths = true,
                                qint32 ColumnSpace = 2);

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

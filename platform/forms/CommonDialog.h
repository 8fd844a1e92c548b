#pragma once

#include "platform/forms/Dialogs.h"

#include <QString>

namespace platform {

class Form;

// The common dialog component that a hidden host form holds: its properties
// are set, one of the Show calls opens the dialog at the host form's place
// (above all windows when the host is topmost, with the host's icon), and
// the properties then hold what the user chose. Show returns false when the
// user cancelled; the properties keep their values then.
class CommonDialog {
public:
    explicit CommonDialog(Form& owner) : m_owner(owner) {}

    QString DialogTitle() const { return m_DialogTitle; }
    void setDialogTitle(const QString& title) { m_DialogTitle = title; }
    QString Filter() const { return m_Filter; }
    void setFilter(const QString& filter) { m_Filter = filter; }
    qint16 FilterIndex() const { return m_FilterIndex; }
    void setFilterIndex(qint16 index) { m_FilterIndex = index; }
    QString FileName() const { return m_FileName; }
    void setFileName(const QString& name) { m_FileName = name; }
    QString InitDir() const { return m_InitDir; }
    void setInitDir(const QString& folder) { m_InitDir = folder; }
    QString DefaultExt() const { return m_DefaultExt; }
    void setDefaultExt(const QString& extension) { m_DefaultExt = extension; }
    // Red in the lowest byte.
    qint32 Color() const { return m_Color; }
    void setColor(qint32 colour) { m_Color = colour; }

    bool ShowOpen();
    bool ShowSave();
    bool ShowColor();

    // Where the host form places its dialogs.
    DialogOwner owner() const;

private:
    bool showFile(FileDialogRequest::Mode mode);

    Form& m_owner;
    QString m_DialogTitle;
    QString m_Filter;
    qint16 m_FilterIndex = 1;
    QString m_FileName;
    QString m_InitDir;
    QString m_DefaultExt;
    qint32 m_Color = 0;
};

} // namespace platform

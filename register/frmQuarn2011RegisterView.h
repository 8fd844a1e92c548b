#pragma once

#include "platform/forms/Form.h"

class QPlainTextEdit;

// The byte viewer: a sizable window whose text box shows a buffer as a
// decimal dump, sixteen bytes to a line, codes then characters. It cannot be
// made smaller than it first appeared.
class frmQuarn2011RegisterView : public platform::Form {
    Q_OBJECT

public:
    frmQuarn2011RegisterView();

    QPlainTextEdit* txtData = nullptr;

    void LoadTextBox(const QString& Buffer, qint32 Bytes);
    // The dump of the first Bytes positions of Buffer, lines ending in CR LF.
    static QString DumpText(const QString& Buffer, qint32 Bytes);

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    qint32 m_minimumWidth = 0;
    qint32 m_minimumHeight = 0;
};

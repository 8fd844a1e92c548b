#pragma once

#include "platform/forms/Form.h"

#include <QStringList>

class QPushButton;
class QTableWidget;

namespace platform {
class Label;
}

// The property-list dialog of Quarn2011Properties: a sizable window with a
// grid of names and values under the header "Property" and "Value". Grid row
// r holds pair r + 1; the header row is the grid's own header. Names and the
// header are bold; values wrap, and each row is as high as its value needs,
// measured on the hidden lblTest. The dialog never gets smaller than its size
// at load while its window state is normal; the grid and cmdClose follow its
// size.
class frmQuarn2011Properties : public platform::Form {
    Q_OBJECT

public:
    explicit frmQuarn2011Properties(QWidget* owner = nullptr);

    // Rows for Names and Values 1 to Count; a missing entry is empty.
    void FillProperties(qint32 Count, const QStringList& Names, const QStringList& Values);

    QTableWidget* grdData = nullptr;
    QPushButton* cmdClose = nullptr;
    platform::Label* lblTest = nullptr;

    // Taken at load: the outer size then, and the sizable border's and the
    // caption's heights.
    qint32 DesignWidth = 0;
    qint32 DesignHeight = 0;
    qint32 FrameBorderHeight = 0;
    qint32 CaptionBarHeight = 0;

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    void cmdClose_Click();
    // The value column fills the grid but for room for a scroll bar, and
    // lblTest measures values at the width of its cells' text.
    void fitValueColumn();
    // The height a value needs in the value column, in twips.
    qint32 valueHeight(const QString& value);
    qint32 rowHeight(int row) const;
    void setRowHeight(int row, qint32 twips);
    // What a cell keeps beside its text, in twips across.
    qint32 cellTextMargins() const;
};

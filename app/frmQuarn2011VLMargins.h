#pragma once

#include "platform/forms/Form.h"

#include <QList>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace platform {
class Label;
}

// "Copy to Bitmap Setup": the capture margins at the four edges of the copy
// window's browser and the largest size of the bitmap, in pixels. OK writes
// them straight into the program's settings values, so the next capture uses
// them; Cancel and closing change nothing. The boxes take digits only.
class frmQuarn2011VLMargins : public platform::Form {
    Q_OBJECT

public:
    explicit frmQuarn2011VLMargins(QWidget* parent = nullptr);

    QGroupBox* fraMargin = nullptr;
    QGroupBox* fraMaximum = nullptr;
    // Indexed 1 to 4: top, left, right, bottom; boxes 2 to 4 and their labels
    // are made at load, as a cross around the top box.
    QList<QLineEdit*> txtMargin;
    QList<platform::Label*> lblMargin;
    platform::Label* lblMaxHeight = nullptr;
    QLineEdit* txtMaxHeight = nullptr;
    platform::Label* lblMaxWidth = nullptr;
    QLineEdit* txtMaxWidth = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdReset = nullptr;

protected:
    void Form_Load() override;

private:
    void createMarginBoxes();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdReset_Click();
};

#pragma once

#include "webhelp/dialogs/DialogProtocol.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace platform {
class Label;
}

// "Search": the phrase to search for, the local help or the Internet, and
// the options of a local search. Search presets it from the control's
// search properties (Quarn2011WebHelp::SearchDialogPreset, which ends with
// SetFormSize), places it under cmdSearch (DialogPositionUnderButton with
// GetControlPositionMarker::Search) and shows it; after the show it reads
// ReturnValue and, when that is true, the other Return fields.
//
// The options frame shows exactly while the local help is chosen; choosing
// an option button, also from code, runs SetFormSize.
class frmQuarn2011WebHelpSearch : public DialogProtocol {
    Q_OBJECT

public:
    explicit frmQuarn2011WebHelpSearch(QWidget* owner = nullptr);

    // True after the Search button.
    bool ReturnValue = false;
    // The phrase as typed, not trimmed.
    QString ReturnSearch;
    bool ReturnMatch = false;
    bool ReturnWholeWords = false;
    bool ReturnRemoveHTML = false;
    bool ReturnSearchTitle = false;
    bool ReturnSearchHeader = false;
    bool ReturnSearchBody = false;
    // 0 (all), 10, 25 or 100; 0 also for a text typed into cboShow.
    qint32 ReturnLines = 0;
    // "Search the Internet" chosen.
    bool ReturnRemote = false;

    QGroupBox* fraWhere = nullptr;
    QRadioButton* optLocal = nullptr;
    QRadioButton* optInternet = nullptr;
    QGroupBox* fraSearch = nullptr;
    platform::Label* lblSearch = nullptr;
    QLineEdit* txtSearch = nullptr;
    QGroupBox* fraOptions = nullptr;
    QCheckBox* chkMatch = nullptr;
    QCheckBox* chkWholeWords = nullptr;
    QCheckBox* chkHTML = nullptr;
    QCheckBox* chkSearchTitle = nullptr;
    QCheckBox* chkSearchHeader = nullptr;
    QCheckBox* chkSearchBody = nullptr;
    platform::Label* lblShow = nullptr;
    QComboBox* cboShow = nullptr;

    // The height for the chosen location: down to the phrase frame for the
    // Internet (cmdCancel moved up to end level with it where it would
    // stand lower), else down to the options frame, which shows again.
    void SetFormSize();

protected:
    void Form_Load() override;

private:
    // Captions wider in the stand-in font than designed widen their
    // controls, the frames (all three alike) and the form.
    void FitWideCaptions();
    void optLocal_Click();
    void optInternet_Click();
    void cmdOK_Click() override;
};

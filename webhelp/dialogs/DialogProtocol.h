#pragma once

#include "platform/forms/Form.h"

#include <QString>

#include <span>

class QPushButton;

// The base of every modal dialog form of the library.
//
// A caller, in this order:
//  1. creates a new form, one per showing; the constructor ends by loading
//     it, so Form_Load has run before the caller touches anything;
//  2. sets Top, then Left (screen twips);
//  3. sets the icon (setIcon);
//  4. sets DialogOnTop and ProgramName from its own values;
//  5. sets the start values: public input fields and the controls;
//  6. calls AdjustFormPosition on the form;
//  7. calls exec(); the owner is the one given to the constructor;
//  8. reads ReturnValue and, only when it is non-zero, the result fields
//     (their names begin with Return); it touches no control any more;
//  9. lets the object go.
//
// Each form declares its ReturnValue (bool, true after OK; the four pick
// lists of PickListDialog have a qint32, -1 after OK) and result fields, and
// its controls as public pointers named as designed. Its constructor creates
// the controls from one constexpr table with createDialogControls and ends
// with Load(); its Form_Load sets ReturnValue to false, calls
// DialogProtocol::Form_Load, fills its fixed lists and lays itself out with
// StandardLayout.
//
// Keys: Enter presses only a button designed as default, Esc only the row
// flagged CancelButton; the close box closes like Cancel. OK that refuses its
// input reports with MessageError titled ProgramName and stays open.
class DialogProtocol : public platform::Form {
    Q_OBJECT

public:
    // In: when set, the dialog makes itself topmost on its first activation.
    bool DialogOnTop = false;
    // In: the title of the dialog's message boxes.
    QString ProgramName;

    // The standard buttons; null on a form without them.
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    // The size rules, for any reference control on the client area: the
    // width ends FormMarginX right of the reference's right edge, the height
    // FormMarginY below its bottom edge, each with the fixed frame added.
    void FitWidthTo(QWidget* reference);
    void FitHeightTo(QWidget* reference);

    // The rows of the standard buttons: OK 240 twips below the top of the
    // client area, 972 by 492; Cancel below it, 972 by 240.
    static constexpr platform::ControlRow OKButtonRow(qint32 left, const char* toolTip,
                                                      quint32 flags = platform::DefaultButton)
    {
        return {platform::ControlKind::CommandButton,
                "cmdOK",
                "OK",
                left,
                240,
                972,
                492,
                -1,
                toolTip,
                "",
                flags};
    }
    static constexpr platform::ControlRow CancelButtonRow(qint32 left, qint32 top = 960,
                                                          quint32 flags = platform::CancelButton)
    {
        return {platform::ControlKind::CommandButton,
                "cmdCancel",
                "Cancel",
                left,
                top,
                972,
                240,
                -1,
                "",
                "",
                flags};
    }

protected:
    // `name` is the form's name, `caption` its window caption; the owner is
    // the window it is modal to (null for none).
    DialogProtocol(const char* name, const char* caption, QWidget* owner);

    // Creates the controls of the form's table, takes the automatic default
    // away from every command button, gives cmdOK its font and connects the
    // standard buttons to cmdOK_Click and cmdCancel_Click.
    void createDialogControls(std::span<const platform::ControlRow> rows);
    // TidyDialogButtons, then both size rules.
    void StandardLayout(QWidget* widthReference, QWidget* heightReference);

    // The protocol's part of the load step.
    void Form_Load() override;
    void Form_Activate() override;
    // The steps of the first activation; the default makes the window
    // topmost when DialogOnTop is set (OnTopRule). A form with steps of its
    // own overrides it and runs OnTopRule where they place it.
    virtual void Form_FirstActivate();
    void OnTopRule();

    virtual void cmdOK_Click() {}
    // Closes the form; no result is written.
    virtual void cmdCancel_Click();

private:
    bool FirstActivation = false;
};

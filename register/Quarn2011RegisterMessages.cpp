// Message boxes, file dialogs and the about box of the register control.
#include "register/Quarn2011Register.h"

#include "common/FileDialogs.h"
#include "common/MessageBoxes.h"
#include "platform/forms/Form.h"
#include "register/frmQuarn2011RegisterAbout.h"
#include "register/frmQuarn2011RegisterDialog.h"

namespace {

// The form that hosts the control, when it is one of the system's forms.
platform::Form* hostForm(const QWidget& control)
{
    // window() gives the topmost ancestor, or the control itself when it has no parent. The cast
    // yields null when that widget is not a platform::Form, for instance a plain QWidget, so
    // callers must allow for null.
    return qobject_cast<platform::Form*>(control.window());
}

// Common path of DialogFileOpen2 and DialogFileSave2, which differ only in kind. It copies the
// caller's values into one argument object, adds what the control knows itself, and returns the
// string from the shared dialog code.
QString dialogFile(const Quarn2011Register& control, common::FileDialogKind kind,
                   const QString& Filter, qint32 Top, qint32 Left, const QString& FileName,
                   const QString& Caption, const QString& InitDir, const QString& DefaultExt,
                   qint32 FilterIndex)
{
    common::FileDialogArguments arguments;
    arguments.Filter = Filter;
    arguments.Top = Top;
    arguments.Left = Left;
    arguments.FileName = FileName;
    arguments.Caption = Caption;
    arguments.InitDir = InitDir;
    arguments.DefaultExt = DefaultExt;
    arguments.FilterIndex = FilterIndex;
    // Without a host form the icon keeps the default of FileDialogArguments, and the dialog is
    // still shown.
    if (const platform::Form* host = hostForm(control)) {
        arguments.Icon = host->Icon();
    }
    // The run directory and default filter are taken from the control at the moment of the call,
    // so property changes made earlier are picked up.
    arguments.DirectoryRun = control.DirectoryRun();
    arguments.DefaultFilter = control.RegisterDefaultFileFilter();
    // The form lives on the stack and is destroyed on return, so DialogFile must be finished with
    // it by then.
    frmQuarn2011RegisterDialog form;
    return common::DialogFile(common::Variant::Register, kind, form, arguments);
}

} // namespace

// The program name is fetched from the control for every message, and the other message members do
// the same, so a changed name shows in the next box.
void Quarn2011Register::MessageError(const QString& ErrorMessage)
{
    common::MessageError(ProgramName(), ErrorMessage);
}

void Quarn2011Register::MessageInfo(const QString& ErrorMessage)
{
    common::MessageInfo(ProgramName(), ErrorMessage);
}

void Quarn2011Register::MessageWarn(const QString& ErrorMessage)
{
    common::MessageWarn(ProgramName(), ErrorMessage);
}

// Buttons and the result are plain integers passed through unchanged, so their meaning is set by
// common::MessageQuery.
qint32 Quarn2011Register::MessageQuery(const QString& ErrorMessage, qint32 Buttons)
{
    return common::MessageQuery(ProgramName(), ErrorMessage, Buttons);
}

QString Quarn2011Register::DialogFileOpen2(const QString& Filter, qint32 Top, qint32 Left,
                                           const QString& FileName, const QString& Caption,
                                           const QString& InitDir, const QString& DefaultExt,
                                           qint32 FilterIndex)
{
    return dialogFile(*this, common::FileDialogKind::Open, Filter, Top, Left, FileName, Caption,
                      InitDir, DefaultExt, FilterIndex);
}

QString Quarn2011Register::DialogFileSave2(const QString& Filter, qint32 Top, qint32 Left,
                                           const QString& FileName, const QString& Caption,
                                           const QString& InitDir, const QString& DefaultExt,
                                           qint32 FilterIndex)
{
    return dialogFile(*this, common::FileDialogKind::Save, Filter, Top, Left, FileName, Caption,
                      InitDir, DefaultExt, FilterIndex);
}

void Quarn2011Register::ShowQuarnAboutBox(const QString& Program, qint32 AppMajor,
                                          qint32 AppMinor, qint32 AppRevision,
                                          const QString& CreationDate, const QString& Description,
                                          const QString& Disclaimer, qint32 Top, qint32 Left)
{
    // As with the file dialogs, the form exists only for the length of this call.
    frmQuarn2011RegisterAbout form;
    // hostForm may be null here and is passed on as it is. The braced values are matched by
    // position, so their order must follow the members of the receiving type; the version numbers,
    // Top and Left are all qint32, and a mix-up among them would not be noticed by the compiler.
    common::ShowQuarnAboutBox(common::Variant::Register, form, hostForm(*this),
                              {Program, AppMajor, AppMinor, AppRevision, CreationDate, Description,
                               Disclaimer, Top, Left});
}

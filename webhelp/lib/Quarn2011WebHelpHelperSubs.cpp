#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include "common/AboutForm.h"
#include "common/FileDialogs.h"
#include "common/ListBoxTabs.h"
#include "platform/Controls.h"
#include "platform/CountryCodes.h"
#include "platform/Form.h"
#include "platform/Registry.h"
#include "platform/Runtime.h"
#include "platform/SystemInformation.h"
#include "webhelp/core/Quarn2011WebHelpTypes.h"
#include "webhelp/lib/frmQuarn2011BaseAbout.h"
#include "webhelp/lib/frmQuarn2011BaseDialog.h"

#include <QListWidget>
#include <QPointer>

namespace Quarn2011WebHelpHelperSubs {

namespace {

using common::Variant;
using platform::Control;
using platform::ControlKind;

QPointer<platform::SystemInformation>& sysInfoReference()
{
    thread_local QPointer<platform::SystemInformation> reference;
    return reference;
}

QString dialogFile(common::FileDialogKind kind, const QIcon& Icon, const QString& Filter,
                   qint32 Top, qint32 Left, const QString& DirectoryRun, const QString& FileName,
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
    arguments.Icon = Icon;
    arguments.DirectoryRun = DirectoryRun;
    arguments.DefaultFilter = DialogDefaultFilter();
    frmQuarn2011BaseDialog form;
    return common::DialogFile(Variant::WebHelp, kind, form, arguments);
}

enum class Axis { Left, Top };

std::optional<float> edge(const Control& control, Axis axis)
{
    return axis == Axis::Left ? control.Left() : control.Top();
}

// The control's edge plus its containers' up to the form, plus the form's.
qint32 controlAbsolute(QWidget* ControlObject, Axis axis)
{
    const Control control(ControlObject);
    platform::Form* form = control.Parent();
    const std::optional<float> own = edge(control, axis);
    if (form == nullptr || !own) {
        return 0;
    }
    const Control formControl(form);
    const float formEdge = *edge(formControl, axis);
    Control container = control.Container();
    if (container.isNull()) {
        return platform::roundToLong(formEdge + *own);
    }
    float sum = *own;
    while (!(container == formControl)) {
        const std::optional<float> containerEdge = edge(container, axis);
        const Control next = container.Container();
        if (!containerEdge || next.isNull()) {
            return platform::roundToLong(formEdge + *own);
        }
        sum += *containerEdge;
        container = next;
    }
    return platform::roundToLong(formEdge + (sum != 0 ? sum : *own));
}

bool selectedForTabStops(const Control& control, qint32 ControlType)
{
    const ControlKind kind = control.Kind();
    const auto visibleAndEnabled = [&control] {
        return control.Visible().value_or(false) && control.Enabled().value_or(false);
    };
    switch (ControlType) {
    case qbTabStopAll:
        return true;
    case qbTabStopTextBox:
        return kind == ControlKind::TextBox;
    case qbTabStopTextBoxLocked:
        return kind == ControlKind::TextBox && control.Locked().value_or(false);
    case qbTabStopCommandButton:
        return kind == ControlKind::CommandButton;
    case qbTabStopVisibleEnabled:
        return visibleAndEnabled();
    case qbTabStopHiddenDisabled:
        return !visibleAndEnabled();
    case qbTabStopCheckBox:
        return kind == ControlKind::CheckBox;
    case qbTabStopComboBox:
        return kind == ControlKind::ComboBox;
    case qbTabStopComboBoxLocked:
        return kind == ControlKind::ComboBox && control.Locked().value_or(false);
    case qbTabStopHScrollBar:
        return kind == ControlKind::HScrollBar;
    case qbTabStopVScrollBar:
        return kind == ControlKind::VScrollBar;
    case qbTabStopListBox:
        return kind == ControlKind::ListBox;
    case qbTabStopOptionButton:
        return kind == ControlKind::OptionButton;
    case qbTabStopPictureBox:
        return kind == ControlKind::PictureBox;
    default:
        return false;
    }
}

} // namespace

platform::SystemInformation* SysInfo()
{
    return sysInfoReference().data();
}

void setSysInfo(platform::SystemInformation* control)
{
    sysInfoReference() = control;
}

bool DirectoryMake(const QString& Directory, QString& ErrorMessage)
{
    return common::DirectoryMake(Directory, ErrorMessage, Variant::WebHelp);
}

bool KillFile(const QString& FilePath, QString& ErrorMessage)
{
    return common::KillFile(FilePath, ErrorMessage, Variant::WebHelp);
}

bool KillFiles(const QString& FilePath, QString& ErrorMessage, bool NotExistError,
               bool ClearAttributes)
{
    return common::KillFiles(FilePath, ErrorMessage, NotExistError, ClearAttributes,
                             Variant::WebHelp);
}

bool KillTempFiles(const QString& TempTag, QString& ErrorMessage)
{
    return common::KillTempFiles(TempTag, ErrorMessage, Variant::WebHelp);
}

QString ErrorMessageDoesNotExist(const QString& argMessage, const QString& argFile)
{
    return common::ErrorMessageDoesNotExist(argMessage, argFile, Variant::WebHelp);
}

QString ErrorMessageNotDefined(const QString& argMessage)
{
    return common::ErrorMessageNotDefined(argMessage, Variant::WebHelp);
}

QString TrimCrLf(const QString& InputString)
{
    return common::TrimCrLf(InputString, Variant::WebHelp);
}

QString ReadFile(const QString& FilePath, qint32 MaxCharacters, QString& ErrorMessage)
{
    return common::ReadFile(FilePath, ErrorMessage, MaxCharacters);
}

QString DialogDefaultFilter()
{
    return QString::fromLatin1(DefaultFileFilter);
}

QString DialogFileOpen(const QIcon& Icon, const QString& Filter, qint32 Top, qint32 Left,
                       const QString& DirectoryRun, const QString& FileName,
                       const QString& Caption, const QString& InitDir, const QString& DefaultExt,
                       qint32 FilterIndex)
{
    return dialogFile(common::FileDialogKind::Open, Icon, Filter, Top, Left, DirectoryRun,
                      FileName, Caption, InitDir, DefaultExt, FilterIndex);
}

QString DialogFileSave(const QIcon& Icon, const QString& Filter, qint32 Top, qint32 Left,
                       const QString& DirectoryRun, const QString& FileName,
                       const QString& Caption, const QString& InitDir, const QString& DefaultExt,
                       qint32 FilterIndex)
{
    return dialogFile(common::FileDialogKind::Save, Icon, Filter, Top, Left, DirectoryRun,
                      FileName, Caption, InitDir, DefaultExt, FilterIndex);
}

qint32 DialogColour(const QIcon& icon, qint32 top, qint32 left)
{
    frmQuarn2011BaseDialog form;
    form.setIcon(icon);
    form.setLeft(left);
    form.setTop(top);
    form.SetOnTop();
    // No start colour.
    form.CMDialog1.setColor(-1);
    return form.CMDialog1.ShowColor() ? form.CMDialog1.Color() : -1;
}

void ShowQuarnAboutBox(const platform::Form* host, const QString& Program, qint32 AppMajor,
                       qint32 AppMinor, qint32 AppRevision, const QString& CreationDate,
                       const QString& Description, const QString& Disclaimer, qint32 Top,
                       qint32 Left)
{
    frmQuarn2011BaseAbout form;
    common::ShowQuarnAboutBox(Variant::WebHelp, form, host,
                              {Program, AppMajor, AppMinor, AppRevision, CreationDate, Description,
                               Disclaimer, Top, Left});
}

void ListBoxTabPositionsSet(QListWidget* ListObject, qint32 Columns, QList<qint32>& ColumnWidths,
                            bool CalculateWidths, qint32 ColumnSpace)
{
    if (Columns < 1 || ListObject == nullptr) {
        return;
    }
    frmQuarn2011BaseDialog measure;
    measure.setFont(ListObject->font());
    common::ListBoxTabPositionsSet(ListObject, Columns, ColumnWidths, CalculateWidths, ColumnSpace,
                                   [&measure](const QString& text) { return measure.TextWidth(text); });
}

qint32 ControlAbsoluteLeft(QWidget* ControlObject)
{
    return controlAbsolute(ControlObject, Axis::Left);
}

qint32 ControlAbsoluteTop(QWidget* ControlObject)
{
    return controlAbsolute(ControlObject, Axis::Top);
}

qint32 CountryCode()
{
    return platform::systemCountryCode();
}

bool KillSelectedFiles(const QString& Mask, QString& ErrorMessage)
{
    return KillFiles(Mask, ErrorMessage);
}

bool MenuPresent(const platform::Form& FormToTest)
{
    for (const Control& control : FormToTest.controls()) {
        if (control.Kind() == ControlKind::MenuItem && control.Visible().value_or(false)) {
            return true;
        }
    }
    return false;
}

void RepaintOff(QWidget* PaintObject)
{
    if (PaintObject != nullptr) {
        PaintObject->setUpdatesEnabled(false);
    }
}

void RepaintOn(QWidget* PaintObject)
{
    if (PaintObject != nullptr) {
        PaintObject->setUpdatesEnabled(true);
    }
}

void SetKeyValue(qint32 KeyArea, const QString& KeyName, const QString& ValueName,
                 const QVariant& Value, qint32 ValueType)
{
    platform::RegistryHive hive = platform::RegistryHive::CurrentUser;
    QString keyPath;
    if (!platform::registryRootKeyPath(KeyArea, KeyName, hive, keyPath)) {
        return;
    }
    platform::RegistryKey key;
    if (key.create(hive, keyPath)) {
        SetValueCore(key, ValueName, ValueType, Value);
    }
    key.close();
}

qint32 SetValueCore(const platform::RegistryKey& hKey, const QString& ValueName, qint32 ValueType,
                    const QVariant& Value)
{
    switch (ValueType) {
    case platform::RegString: {
        const QString text = Value.typeId() == QMetaType::Bool
                                 ? QString::fromLatin1(Value.toBool() ? "True" : "False")
                                 : Value.toString();
        return hKey.setValue(ValueName, platform::RegistryValue::string(text)).number;
    }
    case platform::RegDWord: {
        // As the runtime converts to a Long: True is -1, texts are read as
        // numbers, halves round to even; anything else stores nothing.
        std::optional<qint32> number;
        if (Value.typeId() == QMetaType::Bool) {
            number = Value.toBool() ? -1 : 0;
        } else {
            bool ok = false;
            const double d = Value.toDouble(&ok);
            if (ok) {
                number = platform::toLong(d);
            }
        }
        if (!number) {
            return 87;
        }
        return hKey.setValue(ValueName, platform::RegistryValue::number(quint32(*number))).number;
    }
    default:
        return 87;
    }
}

void TabStopsSet(platform::Form& FormToAdjust, qint32 ControlType, bool Enabled)
{
    for (Control control : FormToAdjust.controls()) {
        if (selectedForTabStops(control, ControlType)) {
            control.setTabStop(Enabled);
        }
    }
}

QString StripNull(const QString& text)
{
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return nul < 0 ? text : text.left(nul);
}

} // namespace Quarn2011WebHelpHelperSubs

// Control utilities and settings of the web-help control.
#include "webhelp/core/Quarn2011WebHelp.h"

#include "platform/Form.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include <QVariant>

namespace Subs = Quarn2011WebHelpHelperSubs;

qint32 Quarn2011WebHelp::ControlAbsoluteLeft(QWidget* ControlObject)
{
    return Subs::ControlAbsoluteLeft(ControlObject);
}

qint32 Quarn2011WebHelp::ControlAbsoluteTop(QWidget* ControlObject)
{
    return Subs::ControlAbsoluteTop(ControlObject);
}

qint32 Quarn2011WebHelp::CountryCode()
{
    return Subs::CountryCode();
}

bool Quarn2011WebHelp::KillSelectedFiles(const QString& Mask, QString& ErrorMessage)
{
    return Subs::KillSelectedFiles(Mask, ErrorMessage);
}

bool Quarn2011WebHelp::MenuPresent(platform::Form& FormToTest)
{
    return Subs::MenuPresent(FormToTest);
}

void Quarn2011WebHelp::RepaintOff(QWidget* PaintObject)
{
    Subs::RepaintOff(PaintObject);
}

void Quarn2011WebHelp::RepaintOn(QWidget* PaintObject)
{
    Subs::RepaintOn(PaintObject);
}

void Quarn2011WebHelp::SetKeyValue(qint32 KeyArea, const QString& KeyName,
                                   const QString& ValueName, const QVariant& Value,
                                   qint32 ValueType)
{
    Subs::SetKeyValue(KeyArea, KeyName, ValueName, Value, ValueType);
}

void Quarn2011WebHelp::ShowAboutBox()
{
    ShowQuarnAboutBox(QStringLiteral("Quarn 2005 WebHelp"), QORN2011WEBHELP_VERSION_MAJOR,
                      QORN2011WEBHELP_VERSION_MINOR, QORN2011WEBHELP_VERSION_PATCH,
                      QStringLiteral("1st May 2002"),
                      QStringLiteral("A browser control with help pages, an HTML editor and page "
                                     "generators."));
}

void Quarn2011WebHelp::TabStopsSet(platform::Form& FormToAdjust, qint32 ControlType, bool Enabled)
{
    Subs::TabStopsSet(FormToAdjust, ControlType, Enabled);
}

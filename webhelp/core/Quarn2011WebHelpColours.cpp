/*
 * Converts colours between a number, a hex string and a name, with one method for each of the six
 * directions. The work is done in Quarn2011WebHelpSubs, whose qualifier keeps each method from
 * calling itself, since the names are the same.
 */
#include "webhelp/core/Quarn2011WebHelp.h"

#include "webhelp/lib/Quarn2011WebHelpSubs.h"

QString Quarn2011WebHelp::ColourActualToHex(qint32 Colour)
{
    return Quarn2011WebHelpSubs::ColourActualToHex(Colour);
}

QString Quarn2011WebHelp::ColourActualToName(qint32 Colour)
{
    return Quarn2011WebHelpSubs::ColourActualToName(Colour);
}

qint32 Quarn2011WebHelp::ColourHexToActual(const QString& Colour)
{
    return Quarn2011WebHelpSubs::ColourHexToActual(Colour);
}

QString Quarn2011WebHelp::ColourHexToName(const QString& Colour)
{
    return Quarn2011WebHelpSubs::ColourHexToName(Colour);
}

QString Quarn2011WebHelp::ColourNameToHex(const QString& Colour)
{
    return Quarn2011WebHelpSubs::ColourNameToHex(Colour);
}

qint32 Quarn2011WebHelp::ColourNameToActual(const QString& Colour)
{
    return Quarn2011WebHelpSubs::ColourNameToActual(Colour);
}

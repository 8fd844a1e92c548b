#include "webhelp/core/Quarn2011WebHelp.h"

#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

namespace HelperSubs = Quarn2011WebHelpHelperSubs;

QString Quarn2011WebHelp::BuildURL(const QString& Domain, const QString& Directory,
                                   const QString& FileName)
{
    return HelperSubs::BuildURL(Domain, Directory, FileName);
}

QString Quarn2011WebHelp::FileExtensionChange(const QString& FilePath, const QString& Extension)
{
    return HelperSubs::FileExtensionChange(FilePath, Extension);
}

bool Quarn2011WebHelp::FileInternet(const QString& FilePath)
{
    return HelperSubs::FileInternet(FilePath);
}

QString Quarn2011WebHelp::FilePathFromURL(const QString& FilePath)
{
    return HelperSubs::FilePathFromURL(FilePath);
}

QString Quarn2011WebHelp::FilePathFromURLCharacters(const QString& FilePath, bool ConvertSlashes)
{
    return HelperSubs::FilePathFromURLCharacters(FilePath, ConvertSlashes);
}

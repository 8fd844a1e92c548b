#pragma once

#include "platform/internet/Internet.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

// What FTP servers send back, read into the internet functions' own values:
// the directory of a PWD reply and the entries of a directory listing.
namespace platform::Internet::FtpListing {

// The directory of a 257 reply: the text between its first quote and the
// quote that closes it ("" inside stands for one quote); servers that send no
// quotes give the first word after the code. "" when there is none.
QString directoryOfPwdReply(QStringView reply);

// One line of an MLSD listing ("type=file;size=10;modify=...; name");
// nullopt for the entries of the directory itself and its parent, and for a
// line that is not one.
std::optional<FindRecord> parseMlsdLine(QStringView line);

// One line of a LIST listing, in the Unix form ("-rw-r--r-- 1 u g 10 Jan 15
// 17:05 name") or the DOS form ("01-15-24  05:05PM  <DIR>  name"). A Unix date
// without a year is given `today`'s year (29 February the last leap year's).
// nullopt for other lines ("total 4") and for "." and "..".
std::optional<FindRecord> parseListLine(QStringView line, const QDate& today);

// Every entry of a listing's bytes. Each name is read on its own (UTF-8 where
// it is valid, else Windows-1252), since one folder may hold both, and keeps
// the bytes it came in as its wire name.
std::vector<FindRecord> parseListing(const QByteArray& bytes, bool machineListing,
                                     const QDate& today);

// The directory of a 257 reply as the bytes the server sent.
QByteArray directoryBytesOfPwdReply(const QByteArray& reply);

} // namespace platform::Internet::FtpListing

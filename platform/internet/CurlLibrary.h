#pragma once

#include <QString>

// libcurl is loaded when the first FTP session opens, not when a program
// starts (see CurlLibrary.cpp). A program without the library still starts;
// its FTP sessions then fail to open, with the reason in the status.
namespace platform::CurlLibrary {

// The library's ABI name, the same since libcurl 7.16.
inline constexpr char kName[] = "libcurl.so.4";

// Loads the library and every entry point that the FTP layer calls, once per
// process. False, with the reason in `error`, when the library is missing or
// lacks one of them; the layer's curl calls then do nothing and fail.
bool load(QString& error);

// The same test for a library of any name, without touching the one that the
// FTP layer uses: tests show the reasons for a library that is not there or
// that is not libcurl. Unloads what it loaded.
bool probe(const char* name, QString& error);

} // namespace platform::CurlLibrary

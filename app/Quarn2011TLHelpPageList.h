#pragma once

#include <span>

// The program's help pages as its help index lists them, in the order in
// which they are added: top-level entries in alphabetical order of their
// titles, each followed by its indented entries.
namespace Quarn2011TLHelpPageList {

struct HelpPageRow {
    const char* Hyperlink; // a file of the help folder, without a folder
    const char* Name;      // the title under which the page is listed
    bool Indent;           // listed under the top-level entry before it
};

std::span<const HelpPageRow> HelpPageList();

} // namespace Quarn2011TLHelpPageList

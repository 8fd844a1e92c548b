/*
 * Moves the startup settings between the settings store and a StartupSettings struct, driven by
 * one table. A row names the key, the struct member it fills, its default, when it is read and its
 * place among the writes. The load calls for ReadStartupSettings first and ReadWindowState after
 * the window position has been read; the unload's writes go through WriteStartupSettings.
 * RestoreLostKeys fills gaps in the store from the backup file and has to run before the reads if
 * they are to see the result.
 */
#include "app/Quarn2011TLSettings.h"

#include "platform/registry/Registry.h"
#include "register/Quarn2011Register.h"

#include <algorithm>
#include <array>

namespace Quarn2011TLSettings {

namespace {

using S = Quarn2011TLGlobals::StartupSettings;
using R = Reading;

// The order of the rows is the order of reading, while the last number alone decides the order of
// writing. The two differ: CaptureMarginRight is read before CaptureMarginTop but written after
// it, 20 against 19. Each number from 1 to 30 is used once, so a new row needs a number of its
// own.
constexpr std::array kStartupKeys{
    StartupKey{"ShowAddress", &S::ShowAddress, "Y", R::Read, 2},
    StartupKey{"ShowStatus", &S::ShowStatus, "Y", R::Read, 3},
    StartupKey{"ShowToolbar", &S::ShowToolbar, "Y", R::SetAtStart, 5},
    StartupKey{"ShowHelp", &S::ShowHelp, "Y", R::Read, 6},
    StartupKey{"GroupName", &S::GroupName, "User", R::Read, 7},
    StartupKey{"AddHomePage", &S::AddHomePage, "N", R::Read, 8},
    StartupKey{"PrintMethod", &S::PrintMethod, "E", R::Read, 9},
    StartupKey{"PrintFileHeaders", &S::PrintFileHeaders, "Y", R::Read, 10},
    StartupKey{"PrintFileHeadersType", &S::PrintFileHeadersType, "D", R::Read, 11},
    StartupKey{"PrintFileHeadersHeader", &S::PrintFileHeadersHeader, "&w&bPage &p of &P", R::Read,
               12},
    StartupKey{"PrintFileHeadersFooter", &S::PrintFileHeadersFooter, "&u&b&d", R::Read, 13},
    StartupKey{"PrintFileBackground", &S::PrintFileBackground, "Y", R::Read, 14},
    StartupKey{"PrintFileCopies", &S::PrintFileCopies, "1", R::Read, 15},
    StartupKey{"CaptureMaxWidth", &S::CaptureMaxWidth, "0", R::Read, 16},
    StartupKey{"CaptureMaxHeight", &S::CaptureMaxHeight, "0", R::Read, 17},
    StartupKey{"CaptureMarginLeft", &S::CaptureMarginLeft, "4", R::Read, 18},
    StartupKey{"CaptureMarginRight", &S::CaptureMarginRight, "1", R::Read, 20},
    StartupKey{"CaptureMarginTop", &S::CaptureMarginTop, "4", R::Read, 19},
    StartupKey{"CaptureMarginBottom", &S::CaptureMarginBottom, "1", R::Read, 21},
    StartupKey{"CaptionType", &S::CaptionType, "D", R::Read, 22},
    StartupKey{"CaptionName", &S::CaptionName, "", R::Read, 23},
    StartupKey{"CaptionAddPage", &S::CaptionAddPage, "N", R::Read, 24},
    StartupKey{"BrowserWidth", &S::BrowserWidth, "0", R::Read, 26},
    StartupKey{"BrowserHeight", &S::BrowserHeight, "0", R::Read, 25},
    StartupKey{"BrowserOrient", &S::BrowserOrient, "L", R::Read, 27},
    StartupKey{"SizeStartup", &S::SizeStartup, "N", R::Read, 28},
    StartupKey{"BrowserNoMargins", &S::BrowserNoMargins, "N", R::Read, 29},
    StartupKey{"WindowState", &S::WindowState, "0", R::AfterPosition, 1},
    StartupKey{"ShowButtons", &S::ShowButtons, "", R::Never, 4},
    StartupKey{"Started", &S::Started, "True", R::Never, 30},
};

// The window position's keys, which the register control reads and writes.
constexpr std::array kPositionKeys{"FormInitialise", "Left", "Top", "Height", "Width"};

void restoreLostKey(Quarn2011Register& Register, const QString& Section, const char* Key)
{
    const QString key = QString::fromLatin1(Key);
    const QString kept =
        Register.FileReadProfileString(Register.RegistryBackupFile(), Section, key);
    // The read gives the store's value where it holds one, so only a key it
    // lacks takes the file's; saving a value the store holds changes nothing.
    if (!kept.isEmpty() && Register.RegistryGetSetting(Section, key, kept) == kept) {
        Register.RegistrySaveSetting(Section, key, kept);
    }
}

void readKey(Quarn2011Register& Register, const QString& Section, const StartupKey& row, S& values)
{
    const QString key = QString::fromLatin1(row.Key);
    const QString fallback = QString::fromUtf8(row.Default);
    if (const auto* text = std::get_if<TextValue>(&row.Value)) {
        values.*(*text) = Register.RegistryGetSetting(Section, key, fallback);
    } else {
        // The default is kept as text for both kinds, so here "4" becomes 4; a text that is no
        // number would become 0.
        values.*std::get<LongValue>(row.Value) =
            Register.RegistryGetSettingLong(Section, key, fallback.toInt());
    }
}

} // namespace

std::span<const StartupKey> StartupKeys()
{
    // The span points into the constant table, so it stays valid for the whole run.
    return kStartupKeys;
}

void ReadStartupSettings(Quarn2011Register& Register, const QString& Section, S& values,
                         const std::function<void(const StartupKey&)>& afterRead)
{
    for (const StartupKey& row : kStartupKeys) {
        if (row.Read == R::Read) {
            readKey(Register, Section, row, values);
        } else if (row.Read == R::SetAtStart) {
            // A SetAtStart row must fill a text member, because std::get throws on a row that
            // holds a number member.
            values.*std::get<TextValue>(row.Value) = QString::fromUtf8(row.Default);
        } else {
            // Rows read later or only written are passed over here, and afterRead is not called
            // for them.
            continue;
        }
        // The member already has its new value when the callback runs, so the callback can look at
        // it; an empty callback is allowed.
        if (afterRead) {
            afterRead(row);
        }
    }
}

void ReadWindowState(Quarn2011Register& Register, const QString& Section, S& values)
{
    for (const StartupKey& row : kStartupKeys) {
        if (row.Read == R::AfterPosition) {
            readKey(Register, Section, row, values);
        }
    }
}

void RestoreLostKeys(Quarn2011Register& Register, const QString& Section)
{
    // The batch needs a name: an unnamed object would be destroyed at once, while this one lasts
    // through the saves of both loops.
    const platform::RegistryWriteBatch batch;
    for (const StartupKey& row : kStartupKeys) {
        // Keys whose stored value the load does not use, such as ShowToolbar and Started, are not
        // brought back.
        if (row.Read == R::Read || row.Read == R::AfterPosition) {
            restoreLostKey(Register, Section, row.Key);
        }
    }
    for (const char* key : kPositionKeys) {
        restoreLostKey(Register, Section, key);
    }
}

void WriteStartupSettings(Quarn2011Register& Register, const QString& Section, const S& values,
                          const std::function<void()>& savePosition)
{
    std::array<const StartupKey*, kStartupKeys.size()> ordered{};
    std::ranges::transform(kStartupKeys, ordered.begin(),
                           [](const StartupKey& row) { return &row; });
    // Sorts pointers, so the table itself keeps its reading order. The sort is not stable: two
    // rows with the same number could be written in either order.
    std::ranges::sort(ordered, {}, [](const StartupKey* row) { return row->WriteOrder; });
    for (const StartupKey* row : ordered) {
        const QString key = QString::fromLatin1(row->Key);
        if (const auto* text = std::get_if<TextValue>(&row->Value)) {
            Register.RegistrySaveSetting(Section, key, values.*(*text));
        } else {
            Register.RegistrySaveSettingLong(Section, key, values.*std::get<LongValue>(row->Value));
        }
        // WindowState has number 1, so the position is saved right after it and before
        // ShowAddress, which has number 2.
        if (row->WriteOrder == 1 && savePosition) {
            savePosition();
        }
    }
}

} // namespace Quarn2011TLSettings

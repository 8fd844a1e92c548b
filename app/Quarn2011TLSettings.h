#pragma once

#include "app/Quarn2011TLGlobals.h"

#include <QString>

#include <functional>
#include <span>
#include <variant>

class Quarn2011Register;

// The keys of the program's settings section "Startup": their form, default,
// place in the order of reading and of writing, and the program-wide value
// each one fills.
namespace Quarn2011TLSettings {

using TextValue = QString Quarn2011TLGlobals::StartupSettings::*;
using LongValue = qint32 Quarn2011TLGlobals::StartupSettings::*;

enum class Reading : quint8 {
    Read,          // read in the load's settings step, in table order
    SetAtStart,    // not read: takes its start value at that point of the order
    AfterPosition, // read after the window position (WindowState)
    Never,         // only written
};

struct StartupKey {
    const char* Key;
    std::variant<TextValue, LongValue> Value;
    // Decimal text for a Long.
    const char* Default;
    Reading Read;
    // 1 is written first; the window position comes between 1 and 2.
    qint16 WriteOrder;
};

// In the order of reading.
std::span<const StartupKey> StartupKeys();

// The settings step of the load: every key read in order into `values`;
// `afterRead` runs after each key read or set, to check its menu item.
void ReadStartupSettings(Quarn2011Register& Register, const QString& Section,
                         Quarn2011TLGlobals::StartupSettings& values,
                         const std::function<void(const StartupKey&)>& afterRead);
// WindowState, read after the window position.
void ReadWindowState(Quarn2011Register& Register, const QString& Section,
                     Quarn2011TLGlobals::StartupSettings& values);
// Keys that the store's section lost (its file cut short) come back from the
// backup file where the file holds them, as a restore would bring them; every
// key that the store holds keeps its value. The keys are those the load reads,
// the window position's among them.
void RestoreLostKeys(Quarn2011Register& Register, const QString& Section);
// The writes of the unload in their order; `savePosition` runs after the first.
void WriteStartupSettings(Quarn2011Register& Register, const QString& Section,
                          const Quarn2011TLGlobals::StartupSettings& values,
                          const std::function<void()>& savePosition);

} // namespace Quarn2011TLSettings

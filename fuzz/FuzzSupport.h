#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// What every fuzz target shares. Each target's source is compiled with
// FuzzSupport.cpp, which starts one application on the offscreen display
// before the first input (the readers yield to its event loop, pictures need
// it) and points the per-user settings and temporary files at a private
// folder that goes when the run ends.
namespace quarnfuzz {

// The private folder of this run, and a file in it.
QString folder();
QString file(const QString& name);

QByteArray bytes(const uint8_t* data, size_t size);
// The input read as a text file is: UTF-8 when it is, else Windows-1252.
QString text(const uint8_t* data, size_t size);

// Ends the run as a crash, so that the input is kept as a reproducer.
[[noreturn]] void fail(const char* condition, const char* file, int line);

} // namespace quarnfuzz

// A rule of the code under test that must hold for every input.
#define QUARN_FUZZ_CHECK(condition)                                                                \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            quarnfuzz::fail(#condition, __FILE__, __LINE__);                                       \
        }                                                                                          \
    } while (false)

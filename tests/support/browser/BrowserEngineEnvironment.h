#pragma once

#include <gtest/gtest.h>

namespace quarntest {

// Starts the browser engine once, before the first test of an executable
// that uses it, so that no test pays for the start. The engine announces on
// start that it found no graphics back end (the tests switch the GPU off);
// that warning is allowed here.
class BrowserEngineEnvironment : public ::testing::Environment {
public:
    void SetUp() override;
};

} // namespace quarntest

#pragma once

#include "webhelp/core/Quarn2011WebHelp.h"

#include "platform/browser/AbstractBrowserComponent.h"
#include "tests/support/browser/FakeBrowserComponent.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace quarntest {

// One web-help control over a fake browser component for each test.
class WebHelpControlFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::setBrowserComponentFactory(
            [](QWidget* parent) { return new FakeBrowserComponent(parent); });
        control = std::make_unique<Quarn2011WebHelp>();
        // The control's first page, "about:blank", has loaded.
        waitUntil([this] { return !control->Busy(); });
    }
    void TearDown() override
    {
        control.reset();
        platform::setBrowserComponentFactory({});
    }

    std::unique_ptr<Quarn2011WebHelp> control;
};

} // namespace quarntest

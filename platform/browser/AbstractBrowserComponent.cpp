#include "platform/browser/AbstractBrowserComponent.h"

#include "platform/browser/BrowserComponent.h"

namespace platform {

namespace {
BrowserComponentFactory& factory()
{
    static BrowserComponentFactory f;
    return f;
}
} // namespace

AbstractBrowserComponent* createBrowserComponent(QWidget* parent)
{
    if (factory()) {
        return factory()(parent);
    }
    return new BrowserComponent(parent);
}

void setBrowserComponentFactory(BrowserComponentFactory f)
{
    factory() = std::move(f);
}

} // namespace platform

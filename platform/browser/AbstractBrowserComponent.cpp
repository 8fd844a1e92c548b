#include "platform/browser/AbstractBrowserComponent.h"

#include "platform/browser/BrowserComponent.h"

#include <QDir>

namespace platform {

namespace {
BrowserComponentFactory& factory()
{
    static BrowserComponentFactory f;
    return f;
}
} // namespace

QUrl navigationUrl(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        return {};
    }
    if (QDir::isAbsolutePath(trimmed)) {
        return QUrl::fromLocalFile(trimmed);
    }
    const QUrl url(trimmed, QUrl::TolerantMode);
    if (!url.scheme().isEmpty()) {
        // A broken address with a scheme is no typed host name: guessing
        // would turn "http://a b" into "http://http//a b".
        return url.isValid() ? url : QUrl();
    }
    return QUrl::fromUserInput(trimmed);
}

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

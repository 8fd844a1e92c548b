/*
 * Compares the enabled state of two actions with the last reported one and emits only the
 * differences. The constructor and watch() connect both actions to update(), so a change of
 * either, even of its text or icon, checks both.
 */
#include "platform/browser/BrowserHistoryState.h"

#include "platform/browser/AbstractBrowserComponent.h"

#include <QAction>

namespace platform {

BrowserHistoryState::BrowserHistoryState(QAction* back, QAction* forward, QObject* parent)
    : QObject(parent), m_backAction(back), m_forwardAction(forward)
{
    connect(back, &QAction::changed, this, &BrowserHistoryState::update);
    connect(forward, &QAction::changed, this, &BrowserHistoryState::update);
}

void BrowserHistoryState::watch(QAction* back, QAction* forward)
{
    // The old actions must still exist at this call.
    disconnect(m_backAction, nullptr, this, nullptr);
    disconnect(m_forwardAction, nullptr, this, nullptr);
    m_backAction = back;
    m_forwardAction = forward;
    connect(back, &QAction::changed, this, &BrowserHistoryState::update);
    connect(forward, &QAction::changed, this, &BrowserHistoryState::update);
    update();
}

void BrowserHistoryState::update()
{
    // Read both first: a handler may navigate and change them again.
    const bool back = m_backAction->isEnabled();
    const bool forward = m_forwardAction->isEnabled();
    const bool backChanged = back != m_back;
    const bool forwardChanged = forward != m_forward;
    // Stored before the signals go out: a handler that navigates can run update() again, and that
    // nested call must not repeat the same change.
    m_back = back;
    m_forward = forward;
    if (forwardChanged) {
        emit CommandStateChange(AbstractBrowserComponent::CSC_NAVIGATEFORWARD, forward);
    }
    if (backChanged) {
        emit CommandStateChange(AbstractBrowserComponent::CSC_NAVIGATEBACK, back);
    }
}

} // namespace platform

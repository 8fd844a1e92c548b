#include "webhelp/core/Quarn2011WebHelp.h"

#include "common/FormMetrics.h"
#include "platform/AbstractBrowserComponent.h"
#include "platform/Controls.h"
#include "platform/Metrics.h"
#include "platform/Runtime.h"

#include <QLineEdit>
#include <QPushButton>

void Quarn2011WebHelp::UserControl_Resize()
{
    emit StatusTextChange(QStringLiteral("Web Help - Resize"));
}

// "space" is a gap, not a button; built-in names come before custom ones.
QPushButton* Quarn2011WebHelp::toolbarButton(const QString& name) const
{
    for (const auto& [builtIn, button] : m_ToolbarButtonNames) {
        if (builtIn == name) {
            return button;
        }
    }
    for (qsizetype k = 0; k < m_ButtonNames.size() && k + 1 < cmdButton.size(); ++k) {
        if (platform::equalsNoCase(m_ButtonNames.at(k), name)) {
            return cmdButton.at(k + 1);
        }
    }
    return nullptr;
}

void Quarn2011WebHelp::ToolbarButtonSizePosition(qint32& Top, qint32& Height, qint32& Width) const
{
    Top = m_ToolbarLaidTop;
    Height = m_ToolbarLaidHeight;
    Width = m_ToolbarLaidWidth;
}

/*
 * Holds the behaviour the pick lists share: a double-click runs OK after a short wait, loading
 * empties the list, and two-column rows are added with the default one made current.
 */
#include "webhelp/dialogs/PickListDialog.h"

#include "platform/runtime/Runtime.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include <QListWidget>
#include <QTimer>

namespace {

constexpr int kChooseMilliseconds = 100;

} // namespace

void PickListDialog::setPickList(QListWidget* list)
{
    m_list = list;
    tmrChoose = new QTimer(this);
    tmrChoose->setObjectName(QStringLiteral("tmrChoose"));
    tmrChoose->setInterval(kChooseMilliseconds);
    tmrChoose->setSingleShot(true);
    connect(tmrChoose, &QTimer::timeout, this, &PickListDialog::cmdOK_Click);
    // The overload without arguments uses the interval set above; a further double-click restarts
    // the wait.
    connect(list, &QListWidget::itemDoubleClicked, tmrChoose, qOverload<>(&QTimer::start));
}

void PickListDialog::Form_Load()
{
    ReturnValue = 0;
    DialogProtocol::Form_Load();
    // A tick still pending from before the load would otherwise run OK on the freshly loaded form.
    tmrChoose->stop();
    m_list->clear();
}

void PickListDialog::cmdCancel_Click()
{
    ReturnValue = 0;
    close();
}

void PickListDialog::addTwoColumnRows(const QList<std::pair<QString, QString>>& rows,
                                      const QString& Default)
{
    for (const auto& [first, second] : rows) {
        m_list->addItem(first + QLatin1Char('\t') + second);
        if (platform::equalsNoCase(first, Default)) {
            // Each match moves the current row, so of several equal rows the last one stays
            // current.
            m_list->setCurrentRow(m_list->count() - 1);
        }
    }
    QList<qint32> widths(3, 0); // columns 1 and 2
    Quarn2011WebHelpHelperSubs::ListBoxTabPositionsSet(m_list, 2, widths, true, 2);
}

#include "webhelp/dialogs/PickListDialog.h"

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
    connect(list, &QListWidget::itemDoubleClicked, tmrChoose, qOverload<>(&QTimer::start));
}

void PickListDialog::Form_Load()
{
    ReturnValue = 0;
    DialogProtocol::Form_Load();
    tmrChoose->stop();
    m_list->clear();
}

void PickListDialog::cmdCancel_Click()
{
    ReturnValue = 0;
    close();
}

/*
 * Turns a check box into a settings flag, testing for null before the box is read.
 */
#include "app/Quarn2011TLSubs.h"

#include <QCheckBox>

namespace Quarn2011TLSubs {

QString CheckToYN(const QCheckBox* CheckBox)
{
    const bool checked = CheckBox != nullptr && CheckBox->checkState() == Qt::Checked;
    return checked ? QStringLiteral("Y") : QStringLiteral("N");
}

} // namespace Quarn2011TLSubs

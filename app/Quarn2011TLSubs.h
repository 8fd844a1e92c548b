#pragma once

#include <QString>

class QCheckBox;

// Small procedures that the program's windows share.
namespace Quarn2011TLSubs {

// The settings flag of a check box: "Y" when it is checked, "N" when it is
// unchecked or grey (and for no box).
QString CheckToYN(const QCheckBox* CheckBox);

} // namespace Quarn2011TLSubs

#pragma once

#include <QLocale>
#include <QtGlobal>

// The country code of the user's regional settings, as the original platform
// kept it: the international dialling code of the country (1 for the United
// States and Canada, 44 for the United Kingdom, 49 for Germany).
namespace platform {

// The dialling code of a territory; 1 when it has none or is not known (the
// C locale's "any territory" among them).
qint32 countryCode(QLocale::Territory territory);

// The code of the system locale's territory.
qint32 systemCountryCode();

} // namespace platform

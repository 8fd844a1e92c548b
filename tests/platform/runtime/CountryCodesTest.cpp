/*
 * Checks the mapping from a territory to its dialling code, and that a territory with no country
 * behind it, like the C locale of the test run, falls back to 1.
 */
#include "platform/runtime/CountryCodes.h"

#include <gtest/gtest.h>

namespace {

TEST(CountryCodesTest, TerritoriesGiveTheirDiallingCodes)
{
    // Codes are not unique, so they can't be turned back into a territory: the United States and
    // Canada share 1, which is also the fallback.
    static const struct {
        QLocale::Territory territory;
        qint32 code;
    } cases[] = {
        {QLocale::UnitedStates, 1},   {QLocale::Canada, 1},       {QLocale::UnitedKingdom, 44},
        {QLocale::Germany, 49},       {QLocale::France, 33},      {QLocale::Switzerland, 41},
        {QLocale::Japan, 81},         {QLocale::Australia, 61},   {QLocale::Brazil, 55},
        {QLocale::India, 91},         {QLocale::SouthAfrica, 27}, {QLocale::Russia, 7},
        {QLocale::Zimbabwe, 263},     {QLocale::Andorra, 376},
        // No country, or none with a code of its own.
        {QLocale::AnyTerritory, 1},   {QLocale::World, 1},        {QLocale::Europe, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QLocale::territoryToString(c.territory).toStdString());
        EXPECT_EQ(platform::countryCode(c.territory), c.code);
    }
}

TEST(CountryCodesTest, TheCLocaleHasNoCountry)
{
    // The tests run in the C locale.
    EXPECT_EQ(platform::systemCountryCode(), 1);
}

} // namespace

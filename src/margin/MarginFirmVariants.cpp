/*
 * Tests the company name and the prefix once against fixed patterns and returns the answers as
 * plain switches. Each switch stands by itself, so one firm can set several.
 */
#include "MarginFirmVariants.h"

#include "common/CompanySwitch.h"

namespace velto::margin {

MarginFirmVariants MarginFirmVariants::of(const ProgramVars& vars) {
    const QString& name = vars.companyName;
    const QString& prefix = vars.compPrefix;
    auto nameLike = [&](const char* pattern) { return matchesPattern(name, QLatin1String(pattern)); };
    auto prefixLike = [&](const char* pattern) { return matchesPattern(prefix, QLatin1String(pattern)); };
    MarginFirmVariants v;
    v.capitalBalanceByDefault = nameLike("EJUX*");
    v.chequesAndOptionMtmByDefault = prefixLike("YUX*") || prefixLike("JUV*");
    v.siblingsByDefault = nameLike("DYFRA*") || nameLike("COR*");
    v.specialMarginInInitialTotal = prefixLike("COR*") || prefixLike("JUV*");
    // Compared whole, unlike the prefix patterns above: a prefix "CORX" fits "COR*" and sets
    // specialMarginInInitialTotal, but leaves this switch off.
    v.rateFileSecurityValue = prefix == QLatin1String("COR") || prefix == QLatin1String("TIZ");
    v.rateFileVarianceOnly = prefixLike("HBQ*");
    v.anyDepository = nameLike("Q V J*");
    v.pinnedCollateralPrices = prefixLike("KWO*");
    v.tizStatement = prefix == QLatin1String("TIZ");
    v.statementOnListPrinter =
        QStringList{QStringLiteral("COR"), QStringLiteral("KUF"), QStringLiteral("Q V")}.contains(prefix);
    return v;
}

}  // namespace velto::margin

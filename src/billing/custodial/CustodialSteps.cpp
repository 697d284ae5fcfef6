/*
 * Builds the list of schema steps behind the custodial charge rows and leaves running them to
 * whoever takes the list.
 */
#include "CustodialSteps.h"

namespace velto::billing {

using schema::addColumn;

QList<schema::Step> custodialSteps() {
    const QString charges = QStringLiteral("CUST_CUCHARGES");
    // The added columns have no default, so rows stored before them read as NULL, which the
    // optional sbc, kkc and turnoverBse of CustodialRow can hold. Both indexes lead with date and
    // exchange, so a search for one exchange's day can use them without naming a client.
    return {
        addColumn(0, charges, QStringLiteral("SBC_TAX NUMBER")),
        addColumn(0, charges, QStringLiteral("KKC_TAX NUMBER")),
        addColumn(0, charges, QStringLiteral("TURNOVER_BSE NUMBER")),
        addColumn(0, charges, QStringLiteral("SEBI_CHRG_CGST NUMBER")),
        addColumn(0, charges, QStringLiteral("SEBI_CHRG_SGST NUMBER")),
        addColumn(0, charges, QStringLiteral("SEBI_CHRG_IGST NUMBER")),
        addColumn(0, charges, QStringLiteral("SEBI_CHRG_UTT NUMBER")),
        // A run replaces one exchange's day out of years of custodial rows.
        schema::createIndex(
            0, QStringLiteral("CUST_CUCHARGES_DAY_IDX"), charges,
            QStringList{QStringLiteral("TRADE_DATE"), QStringLiteral("EXCHANGE"), QStringLiteral("CLIENTCD")}),
        schema::createIndex(
            0, QStringLiteral("CUCTRNMAST_DAY_IDX"), QStringLiteral("CUCTRNMAST"),
            QStringList{QStringLiteral("TRADE_DATE"), QStringLiteral("EXCHANGE"), QStringLiteral("CLIENTCODE")}),
    };
}

}  // namespace velto::billing

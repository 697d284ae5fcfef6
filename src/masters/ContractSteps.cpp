#include "ContractSteps.h"

#include "schema/CoreTables.h"

namespace velto::masters {

QList<schema::Step> contractSteps() {
    using schema::copyTable;
    using schema::createTable;
    return {
        // The commodity price readers fill and read these as the currency
        // readers do the contracts and expiry prices.
        createTable(0, QStringLiteral("COCONTRACTS"), schema::coreColumns(QStringLiteral("CUCONTRACTS"))),
        createTable(0, QStringLiteral("COSYMBOLCLOSPRICE"), schema::coreColumns(QStringLiteral("CUSYMBOLCLOSPRICE"))),
        // The commodity closing prices keep the currency prices' columns as
        // they stand here, widened strike included.
        copyTable(0, QStringLiteral("CODAILYPRICE"), QStringLiteral("CUDAILYPRICE"), schema::Rows::None),
        // Older company databases list their instrument types here; the
        // symbol master offers its futures types.
        createTable(0, QStringLiteral("INSTRUMENTS"), QStringLiteral("(INSTRUMENT_TYPE VARCHAR2(10))")),
    };
}

}  // namespace velto::masters

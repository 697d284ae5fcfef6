#include "RecalcSteps.h"

namespace velto::brokerage {

QList<schema::Step> recalculationSteps() {
    return {
        schema::addColumn(0, QStringLiteral("CUPARTYMST"), QStringLiteral("BROK_10_DISC VARCHAR2(1)")),
        schema::addColumn(0, QStringLiteral("CUBROKSLAB"), QStringLiteral("CODETYPE VARCHAR2(25)")),
        // The log keeps the slab table's columns.
        schema::addColumn(0, QStringLiteral("CUBROKSLAB_LOG"), QStringLiteral("CODETYPE VARCHAR2(25)")),
        // The narration the futures bill posting writes for a charge.
        schema::addColumn(0, QStringLiteral("CALL_TRADE_MST"), QStringLiteral("NARR VARCHAR2(50)")),
    };
}

}  // namespace velto::brokerage

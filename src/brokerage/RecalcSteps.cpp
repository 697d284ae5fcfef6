#include "RecalcSteps.h"

namespace velto::brokerage {

QList<schema::Step> recalculationSteps() {
    return {
        schema::addColumn(0, QStringLiteral("CUPARTYMST"), QStringLiteral("BROK_10_DISC VARCHAR2(1)")),
        schema::addColumn(0, QStringLiteral("CUBROKSLAB"), QStringLiteral("CODETYPE VARCHAR2(25)")),
    };
}

}  // namespace velto::brokerage

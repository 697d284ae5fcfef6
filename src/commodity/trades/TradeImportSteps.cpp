#include "TradeImportSteps.h"

namespace velto::commodity {

QList<schema::Step> tradeImportSteps() {
    using schema::addColumn;
    // One row per exchange. Older installations keep a PARA of their own
    // with more columns: it gains those the import reads where it lacks them.
    QList<schema::Step> steps{
        schema::createTable(0, QStringLiteral("PARA"), QStringLiteral("(EXCHANGE VARCHAR2(10))"))};
    for (const char* column : {"COMCMID VARCHAR2(10)", "PROCODE VARCHAR2(10)", "DEFTRADETYPE VARCHAR2(1)",
                               "DEFTRADEIMPORTBASIS VARCHAR2(1)", "FOLDERS VARCHAR2(200)", "NSETRDID VARCHAR2(10)"})
        steps << addColumn(0, QStringLiteral("PARA"), QString::fromLatin1(column));
    return steps;
}

}  // namespace velto::commodity

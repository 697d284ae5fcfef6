/*
 * Describes, as data, the tables behind the SPAN margin and its calculator. spanSteps only returns
 * the list, and whoever takes it carries the steps out in the order given.
 */
#include "SpanSteps.h"

#include "NcdexRiskArray.h"
#include "schema/RiskParameterColumns.h"

namespace velto::margin::span {

QList<schema::Step> spanSteps() {
    using schema::addColumn;
    using schema::createIndex;
    using schema::createTable;
    const QString margins = QStringLiteral("SYMBOLMARGIN");
    // The table comes before its column and index, which both need it. PREM_MARGIN stands in the
    // table and again as a step, so that a SYMBOLMARGIN made without it gains it too.
    return {
        createTable(0, margins,
                    QStringLiteral("(WDATE DATE, CLIENTCD VARCHAR2(10), SYMBOL VARCHAR2(10), SPAN NUMBER(14,2), "
                                   "MTMVALUE NUMBER(14,2), PREM_MARGIN NUMBER(14,2))")),
        addColumn(0, margins, QStringLiteral("PREM_MARGIN NUMBER(14,2)")),
        createIndex(0, QStringLiteral("SYMBOLMARGIN_IDX"), margins,
                    QStringList{QStringLiteral("CLIENTCD"), QStringLiteral("SYMBOL")}),
        createTable(0, QStringLiteral("MARGINCAL"),
                    QStringLiteral("(CODE VARCHAR2(10), INS_TYPE VARCHAR2(6), INSTRUMENT VARCHAR2(10), "
                                   "EXPIRYDATE DATE, STRIKEPRICE NUMBER(14,2), OPTIONTYPE VARCHAR2(3), "
                                   "NETPOS NUMBER(8), EXCHANGE VARCHAR2(10))")),
        // NCDEX's risk arrays, in the exchanges' risk parameters' layout.
        createTable(0, kNcdexRiskParameters.text(), QLatin1String(schema::kRiskParameterColumns)),
    };
}

}  // namespace velto::margin::span

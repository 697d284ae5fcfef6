/*
 * Builds two statements on one column list and one row filter, so the list on screen and the
 * printed report draw on the same slabs. The list's statement is only composed here, for the
 * caller to run, while the report's is run at once and handed to the report.
 */
#include "SlabList.h"

#include "common/LikePattern.h"
#include "platform/db/Connection.h"
#include "platform/reports/Report.h"

namespace velto::brokerage {

namespace {

const QString kColumns = QStringLiteral(
    "SLB_CLIENTCD AS CLIENT, SLBFROM AS DATEFROM, SLBTO AS DATETO, "
    "SLB_BROKTYPE AS BROKTYPE, SLB_SYMBOL AS SYMBOL, FIXEDBROK AS FIXED, "
    "FIXMIN AS MINIMUM");
const QString kClientSlabs = QStringLiteral("FROM %1 WHERE SLB_CLIENTCD <> 'COMMON' AND EXCHANGE = ?");

}  // namespace

CheckList slabListQuery(const Session& s, const QString& exchange, const QString& prefix) {
    CheckList list;
    list.sql = QStringLiteral("SELECT NULL AS PICK, %1, FIXEDBROKSALE ").arg(kColumns) +
               kClientSlabs.arg(s.table(tables::CUBROKSLAB));
    list.params = {exchange};
    if (!prefix.isEmpty()) {
        // The backslash lets a wildcard character in the prefix stand for itself: "A_1" finds
        // "A_12" but not "AB12".
        list.sql += QStringLiteral(" AND SLB_CLIENTCD LIKE ? ESCAPE '\\'");
        list.params.add(beginsWith(prefix));
    }
    return list;
}

std::shared_ptr<report::Report> slabListReport(const Session& s, const QString& exchange) {
    auto r = std::make_shared<report::Report>(report::namedLayout(QStringLiteral("Cl_Brok")));
    auto q = s.db().query(QStringLiteral("SELECT %1 ").arg(kColumns) + kClientSlabs.arg(s.table(tables::CUBROKSLAB)),
                          {exchange});
    r->setDataSource(q);
    return r;
}

}  // namespace velto::brokerage

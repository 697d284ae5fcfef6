/*
 * Finds the newest logged bill deletion and words it for the status bar and the About box.
 */
#include "StatusLine.h"

namespace velto::shell {

BillDeletionLine latestBillDeletion(const Session& s) {
    // NULLS LAST keeps undated rows from outranking dated ones in the descending order.
    const auto row = s.db().queryRow(
        QStringLiteral("SELECT REMARK, TRADEDATE, USERID, CHNGDATE, CHNGTIME, EXCHANGE FROM %1 "
                       "WHERE REMARK LIKE '%BILL' ORDER BY CHNGDATE DESC NULLS LAST, CHNGTIME DESC NULLS LAST")
            .arg(s.table(tables::CURRENT_STATUS)));
    if (!row)
        return {};
    auto day = [&](int column) { return row->date(column).toString(QStringLiteral("dd-MM-yyyy")); };
    const QString remark = row->text(0);
    const QString details = QStringLiteral(" Bill Deleted of: ") + day(1) + QStringLiteral(" by ") + row->text(2) +
                            QStringLiteral(" on ") + day(3) + QLatin1Char('(') + row->text(4) + QLatin1Char(')');
    // With the remark "MTM BILL" the panel starts "MTM Bill Deleted of: ", while the About text
    // starts "MTM BILL Bill Deleted of: ".
    return {remark.left(3) + details, remark + details + QLatin1Char('(') + row->text(5) + QLatin1Char(')')};
}

}  // namespace velto::shell

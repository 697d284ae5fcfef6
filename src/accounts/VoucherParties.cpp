/*
 * Looks up names and groups for a voucher's accounts with a single IN list, one placeholder per
 * distinct code.
 */
#include "VoucherParties.h"

#include <QSet>

namespace velto::accounts {

QHash<QString, VoucherParty> voucherParties(const Session& s, const QStringList& codes) {
    QHash<QString, VoucherParty> out;
    const QSet<QString> distinct(codes.cbegin(), codes.cend());
    // Returning here avoids an empty IN list, and repeated codes are bound only once.
    if (distinct.isEmpty())
        return out;
    db::Params params;
    for (const QString& code : distinct)
        params.add(code);
    auto q = s.db().query(QStringLiteral("SELECT PAR_CODE, PAR_NAME, GROUPCODE FROM %1 WHERE PAR_CODE IN (%2)")
                              .arg(s.table(tables::CUPARTYMST), db::placeholders(distinct.size())),
                          params);
    while (q.next())
        out.insert(q.text(0), {q.text(1), q.text(2)});
    return out;
}

}  // namespace velto::accounts

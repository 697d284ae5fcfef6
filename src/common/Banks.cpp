/*
 * Reads bank branches through one shared query, readBanks, to which each public function passes
 * its own condition and values; the functions differ only in that tail.
 */
#include "Banks.h"

#include "LikePattern.h"

namespace velto {

namespace {

// `condition` follows the table name directly, so it is empty or starts with a blank. BankRow is
// filled by position, so the selected columns must keep the order of its fields.
QList<BankRow> readBanks(const Session& s, const QString& condition, const db::Params& params) {
    QList<BankRow> rows;
    auto q = s.db().query(QStringLiteral("SELECT BANKCODE, BANKNAME, MICR, ADD1, ADD2, ADD3, CITY, PINCODE, IFSCCODE "
                                         "FROM %1%2")
                              .arg(s.table(tables::BANKMASTER), condition),
                          params);
    while (q.next())
        rows.append(
            {q.text(0), q.text(1), q.text(2), q.text(3), q.text(4), q.text(5), q.text(6), q.text(7), q.text(8)});
    return rows;
}

// Gives one of three fixed names, since a column cannot be bound as a value.
QString searchedColumn(BankSearchBy by) {
    switch (by) {
    case BankSearchBy::Name:
        return QStringLiteral("BANKNAME");
    case BankSearchBy::Micr:
        return QStringLiteral("MICR");
    case BankSearchBy::Ifsc:
        break;
    }
    return QStringLiteral("IFSCCODE");
}

}  // namespace

QList<BankRow> allBanks(const Session& s) { return readBanks(s, {}, {}); }

QList<BankRow> searchBanks(const Session& s, BankSearchBy by, const QString& prefix) {
    return readBanks(s, QStringLiteral(" WHERE %1 LIKE ? ESCAPE '\\'").arg(searchedColumn(by)), {beginsWith(prefix)});
}

std::optional<BankRow> bankOfMicr(const Session& s, const QString& micr) {
    const QList<BankRow> rows = readBanks(s, QStringLiteral(" WHERE MICR = ?"), {micr});
    if (rows.isEmpty())
        return std::nullopt;
    // Should several rows share the MICR code, the first the database returns is taken; the query
    // sets no order.
    return rows.first();
}

}  // namespace velto

/*
 * Builds one SELECT from the chosen kind of search and the optional filters, and returns its rows
 * in a single shape. Bank account searches run over the client master joined to the bank details,
 * the other kinds over the master alone. Each condition is added together with its parameter,
 * which keeps the "?" marks and the bound values in the same order.
 */
#include "ClientSearch.h"

#include "LikePattern.h"

namespace velto {

namespace {

// One constant for the list of kinds, the column look-up and the choice of statement, which must
// agree on the spelling.
const QString kBankAccount = QStringLiteral("BankAcNo");

// The column each kind matches; names and e-mail addresses are matched
// upper-cased, as the lookup upper-cases what is typed.
QString searchedColumn(const QString& mode) {
    static const QList<std::pair<QString, QString>> columns{
        {QStringLiteral("Code"), QStringLiteral("p.PAR_CODE")},
        {QStringLiteral("Name"), QStringLiteral("UPPER(p.PAR_NAME)")},
        {QStringLiteral("GroupClient"), QStringLiteral("p.GROUPCLIENT")},
        {kBankAccount, QStringLiteral("b.BANKACNO")},
        {QStringLiteral("PANNO"), QStringLiteral("p.ITAXNO")},
        {QStringLiteral("FileNo"), QStringLiteral("p.RECORD_FILENO")},
        {QStringLiteral("Email Id"), QStringLiteral("UPPER(p.EMAILNO)")},
        {QStringLiteral("Mobile No"), QStringLiteral("p.MOBILENOS")},
    };
    for (const auto& [name, column] : columns)
        if (name == mode)
            return column;
    // An unknown kind has no column, so searchClients leaves the text out of the conditions.
    return {};
}

}  // namespace

QStringList clientSearchModes() {
    return {
        QStringLiteral("Code"),  QStringLiteral("Name"),   QStringLiteral("GroupClient"), kBankAccount,
        QStringLiteral("PANNO"), QStringLiteral("FileNo"), QStringLiteral("Email Id"),    QStringLiteral("Mobile No")};
}

QList<ClientRow> searchClients(const Session& s, const ClientSearch& search) {
    const bool bank = search.mode == kBankAccount;
    // Both statements select the same seven fields in the same order, since the rows are filled by
    // position. The join gives a client a row for each of his accounts and leaves out those
    // without one.
    QString sql = bank ? QStringLiteral(
                             "SELECT p.PAR_NAME, b.CLIENTCODE, p.GROUPCLIENT, p.GROUPCODE, b.BANKACNO, "
                             "b.BANKNAME, p.ITAXNO FROM %1 p JOIN %2 b ON p.PAR_CODE = b.CLIENTCODE")
                             .arg(s.table(tables::CUPARTYMST), s.table(tables::BANKDETAILS))
                       : QStringLiteral(
                             "SELECT p.PAR_NAME, p.PAR_CODE, p.GROUPCLIENT, p.GROUPCODE, p.BANKACNO1, "
                             "p.BANKNAME1, p.ITAXNO FROM %1 p")
                             .arg(s.table(tables::CUPARTYMST));
    QStringList conditions;
    db::Params params;
    // Keeps the WHERE below from standing empty when nothing is typed; a bank search has its LIKE
    // there instead.
    if (!bank)
        conditions << QStringLiteral("p.PAR_CODE IS NOT NULL");
    const QString column = searchedColumn(search.mode);
    // Bank accounts are always matched, so an empty text lists every client account.
    if (!column.isEmpty() && (bank || !search.text.trimmed().isEmpty())) {
        // The SQL holds a single backslash as the escape character, so beginsWith must mark
        // literal wildcards with the same one.
        conditions << QStringLiteral("%1 LIKE ? ESCAPE '\\'").arg(column);
        params.add(beginsWith(search.text));
    }
    // Trimming only decides whether there is a filter; the value is bound as given, blanks
    // included.
    if (!search.group.trimmed().isEmpty()) {
        conditions << QStringLiteral("p.GROUPCODE = ?");
        params.add(search.group);
    }
    if (!search.branch.trimmed().isEmpty()) {
        conditions << QStringLiteral("p.BRANCHIND = ?");
        params.add(search.branch);
    }
    // For kind "Name" with a text and a group this gives PAR_CODE IS NOT NULL, the LIKE and
    // GROUPCODE = ?, with two values bound: the pattern, then the group.
    sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    sql += bank ? QStringLiteral(" ORDER BY b.CLIENTCODE, b.BANKACNO") : QStringLiteral(" ORDER BY p.PAR_CODE");
    QList<ClientRow> rows;
    auto q = s.db().query(sql, params);
    while (q.next())
        rows.append({q.text(0), q.text(1), q.text(2), q.text(3), q.text(4), q.text(5), q.text(6)});
    return rows;
}

QStringList accountGroups(const Session& s) {
    QStringList groups;
    // Groups come from the clients themselves, so one that no client carries is not listed.
    auto q = s.db().query(QStringLiteral("SELECT DISTINCT GROUPCODE FROM %1 WHERE GROUPCODE IS NOT NULL ORDER BY 1")
                              .arg(s.table(tables::CUPARTYMST)));
    while (q.next())
        groups << q.text(0);
    return groups;
}

}  // namespace velto

/*
 * Builds the trial balance as a union of grouped selects, each giving an account code with its
 * opening, debit and credit in paise. trialRows chooses the parts by the request, sums them per
 * account in one outer statement, adds names and groups, and then filters and sorts in memory.
 * Placeholders are positional, so each part keeps its values in the order of its own text, and the
 * parts' values are joined in the order of their selects. Openings count as credit less debit
 * throughout.
 */
#include "TrialRows.h"

#include "Balances.h"

#include "common/Dictionary.h"
#include "common/LikePattern.h"

#include <algorithm>

namespace velto::accounts {

namespace {

// This prefix picks the opening entries for one part and keeps them out of the movements, so that
// no such line is counted twice.
const QString kOpening = QStringLiteral("Op.B");

// One part of the union: code, opening, debit and credit in paise.
struct Part {
    // Selects CODE, OP_P, DR_P and CR_P in this order; UNION ALL matches columns by position, so
    // unused amounts are given as 0.
    QString sql;
    db::Params params;
};

BalanceOptions lineOptions(const TrialRequest& r) {
    BalanceOptions o;
    o.exchange = r.exchange;
    o.branch = r.branch;
    o.mainGroup = r.group;
    o.masterOnly = !r.branch.isEmpty() || !r.group.isEmpty();
    return o;
}

Part ledgerPart(const Session& s, BalanceOptions o, bool asOpening) {
    const Balances::Select lines = Balances(s, std::move(o)).lineSource();
    const QString dr = sumPaiseSql(paiseSql(s.db().dialect(), QStringLiteral("p.DEBIT")));
    const QString cr = sumPaiseSql(paiseSql(s.db().dialect(), QStringLiteral("p.CREDIT")));
    // As an opening, debits of 300 and credits of 1000 paise become one figure, 700; as movements
    // they stay apart in DR_P and CR_P.
    const QString columns = asOpening ? QStringLiteral("%2 - %1 AS OP_P, 0 AS DR_P, 0 AS CR_P").arg(dr, cr)
                                      : QStringLiteral("0 AS OP_P, %1 AS DR_P, %2 AS CR_P").arg(dr, cr);
    return {QStringLiteral("SELECT p.PARTY_CD AS CODE, %1 %2 GROUP BY p.PARTY_CD").arg(columns, lines.sql),
            lines.params};
}

// Lines of `dateColumn` split at the first day of a period: earlier ones
// into the opening, the period's into debit and credit.
QString splitColumns(const db::Dialect& d, const QString& alias, const QString& dateColumn, const TrialRequest& r,
                     db::Params& params) {
    const QString dr = paiseSql(d, alias + QStringLiteral(".DEBIT")),
                  cr = paiseSql(d, alias + QStringLiteral(".CREDIT"));
    if (!r.period)
        return QStringLiteral("0 AS OP_P, %1 AS DR_P, %2 AS CR_P").arg(sumPaiseSql(dr), sumPaiseSql(cr));
    // One value for each CASE below. They belong to the select list, so they have to be added
    // before those of the WHERE clause. With a period from 01-04-2006, a credit of 500 on
    // 31-03-2006 adds 500 to the opening, while a debit of 200 on 01-04-2006 goes to the debits.
    params.add(r.from).add(r.from).add(r.from);
    return QStringLiteral("%1 AS OP_P, %2 AS DR_P, %3 AS CR_P")
        .arg(sumPaiseSql(QStringLiteral("CASE WHEN %1 < ? THEN %2 - %3 ELSE 0 END").arg(dateColumn, cr, dr)),
             sumPaiseSql(QStringLiteral("CASE WHEN %1 >= ? THEN %2 ELSE 0 END").arg(dateColumn, dr)),
             sumPaiseSql(QStringLiteral("CASE WHEN %1 >= ? THEN %2 ELSE 0 END").arg(dateColumn, cr)));
}

// The branch and group conditions on the account `m` of a part.
QString accountFilter(const QString& m, const TrialRequest& r, db::Params& params) {
    // The text starts with AND, so the caller needs a WHERE condition before it, and has to have
    // added its earlier values already. An empty branch or group adds neither text nor value.
    QString sql;
    if (!r.branch.isEmpty()) {
        sql += QStringLiteral(" AND %1.BRANCHIND = ?").arg(m);
        params.add(r.branch);
    }
    if (!r.group.isEmpty()) {
        sql += QStringLiteral(" AND %1.GROUPCODE = ?").arg(m);
        params.add(r.group);
    }
    return sql;
}

Part stockPart(const Session& s, const TrialRequest& r) {
    // Books the stock ledger's lines on the SHDIFFACCOUNT of their exchange, as one row per
    // account.
    Part part;
    const QString columns =
        splitColumns(s.db().dialect(), QStringLiteral("t"), QStringLiteral("t.WDATE"), r, part.params);
    QString sql = QStringLiteral("SELECT c.SHDIFFACCOUNT AS CODE, %1 FROM %2 t JOIN %3 c ON c.EXCHANGE = t.EXCHANGE")
                      .arg(columns, s.table(tables::CUSTOCKTRN), s.table(tables::CUPARA));
    const bool filtered = !r.branch.isEmpty() || !r.group.isEmpty();
    // The master is joined just when a condition reads it. This inner join would drop a stock
    // account that has no master row.
    if (filtered)
        sql += QStringLiteral(" JOIN %1 m ON m.PAR_CODE = c.SHDIFFACCOUNT").arg(s.table(tables::CUPARTYMST));
    sql += QStringLiteral(" WHERE c.SHDIFFACCOUNT IS NOT NULL AND t.WDATE < ?");
    // Comparing with the day after keeps lines that carry a time on the last day: up to 31-03-2007
    // means before 01-04-2007.
    part.params.add(r.to.addDays(1));
    if (!isAllExchanges(r.exchange)) {
        sql += QStringLiteral(" AND t.EXCHANGE = ?");
        part.params.add(r.exchange);
    }
    if (filtered)
        sql += accountFilter(QStringLiteral("m"), r, part.params);
    part.sql = sql + QStringLiteral(" GROUP BY c.SHDIFFACCOUNT");
    return part;
}

// The sister back office: its ledger, its master's openings and its stock.
struct Sister {
    QString owner, ledger, master, stock, para;
    QString stockAccount;  // the one SHDIFFACCOUNT of its parameters; empty: none
};

std::optional<Sister> sisterOf(const Session& s) {
    const QString ledger = siblingLedgerTable(s);
    const auto sibling = s.siblings.of(QStringLiteral("NSE"));
    // Without a sister ledger the trial goes on with the own books alone.
    if (ledger.isEmpty() || !sibling)
        return std::nullopt;
    Sister sister{sibling->owner,
                  ledger,
                  sibling->table(QStringLiteral("PARTYMST")),
                  sibling->table(QStringLiteral("STOCKTRN")),
                  sibling->table(QStringLiteral("PARA")),
                  {}};
    // With no parameter table the stock account stays empty, and sisterParts leaves the stock out.
    if (!TableExistsForOwner(s, QStringLiteral("PARA"), sibling->owner))
        return sister;
    QStringList accounts;
    auto q = s.db().query(
        QStringLiteral("SELECT DISTINCT SHDIFFACCOUNT FROM %1 WHERE SHDIFFACCOUNT IS NOT NULL").arg(sister.para));
    while (q.next())
        accounts << q.text(0);
    // The stock lines are summed as one figure for one account, so two accounts leave no way to
    // divide them. The refusal comes before the trial itself is queried.
    if (accounts.size() > 1)
        throw TrialRefused(QStringLiteral("The NSE back office names more than one stock account (%1): "
                                          "its stock cannot be placed. Include NSE is not possible.")
                               .arg(accounts.join(QStringLiteral(", "))));
    sister.stockAccount = accounts.value(0);
    return sister;
}

QList<Part> sisterParts(const Session& s, const Sister& sister, const TrialRequest& r) {
    QList<Part> parts;
    const bool filtered = !r.branch.isEmpty() || !r.group.isEmpty();
    if (!r.openingOnly) {
        Part moves;
        const QString columns =
            splitColumns(s.db().dialect(), QStringLiteral("p"), QStringLiteral("p.WDATE"), r, moves.params);
        // The test for NULL is needed because NOT LIKE gives unknown for a missing narration,
        // which would drop the line. Opening entries are left out here since the openings come
        // from the master's OP_BAL below.
        moves.sql = QStringLiteral(
                        "SELECT p.PARTY_CD AS CODE, %1 FROM %2 p JOIN %3 m ON m.PAR_CODE = p.PARTY_CD "
                        "WHERE p.WDATE < ? AND (p.NARR IS NULL OR p.NARR NOT LIKE ? ESCAPE '\\')")
                        .arg(columns, sister.ledger, sister.master);
        moves.params.add(r.to.addDays(1)).add(beginsWith(kOpening));
        moves.sql += accountFilter(QStringLiteral("m"), r, moves.params) + QStringLiteral(" GROUP BY p.PARTY_CD");
        parts << moves;
    }
    Part openings;
    openings.sql = QStringLiteral(
                       "SELECT m.PAR_CODE AS CODE, %1 AS OP_P, 0 AS DR_P, 0 AS CR_P FROM %2 m "
                       "WHERE m.OP_BAL <> 0")
                       .arg(sumPaiseSql(paiseSql(s.db().dialect(), QStringLiteral("m.OP_BAL"))), sister.master);
    openings.sql += accountFilter(QStringLiteral("m"), r, openings.params) + QStringLiteral(" GROUP BY m.PAR_CODE");
    parts << openings;
    if (!r.openingOnly && !sister.stockAccount.isEmpty() &&
        TableExistsForOwner(s, QStringLiteral("STOCKTRN"), sister.owner)) {
        Part stock;
        const QString columns =
            splitColumns(s.db().dialect(), QStringLiteral("t"), QStringLiteral("t.SDATE"), r, stock.params);
        // The code is itself a bound value, and the cast gives it a type to line up with the other
        // parts. Without a GROUP BY this select gives exactly one row.
        stock.sql = QStringLiteral("SELECT CAST(? AS VARCHAR(10)) AS CODE, %1 FROM %2 t").arg(columns, sister.stock);
        // The order follows the text: the account for the cast, the dates of the split columns,
        // the account again for the join if filtered, the end date, then branch and group.
        db::Params params{sister.stockAccount};
        params.append(stock.params);
        if (filtered) {
            stock.sql += QStringLiteral(" JOIN %1 m ON m.PAR_CODE = ?").arg(sister.master);
            params.add(sister.stockAccount);
        }
        stock.sql += QStringLiteral(" WHERE t.SDATE < ?");
        params.add(r.to.addDays(1));
        if (filtered)
            stock.sql += accountFilter(QStringLiteral("m"), r, params);
        stock.params = params;
        parts << stock;
    }
    return parts;
}

}  // namespace

QList<TrialRow> trialRows(const Session& s, const TrialRequest& r, bool withoutCode) {
    std::optional<Sister> sister;
    // Read first, so that a refusal comes before any part is built.
    if (r.includeNse)
        sister = sisterOf(s);
    QList<Part> parts;
    // No dates are set here: opening entries are picked by their narration.
    BalanceOptions openings = lineOptions(r);
    openings.narrationPrefix = kOpening;
    parts << ledgerPart(s, openings, true);
    if (!r.openingOnly) {
        BalanceOptions moves = lineOptions(r);
        moves.to = r.to;
        moves.from = r.period ? r.from : QDate();
        moves.opBalNarrations = false;
        moves.opBalPrefix = kOpening;
        if (!r.showMargin)
            moves.margin = MarginLines::LeftOutByScrip;
        parts << ledgerPart(s, moves, false);
        if (r.period) {
            // Copied from the period's movements, so both follow the same margin and narration
            // rules. A period from 01-04-2006 takes the lines up to 31-03-2006 here, as opening.
            // The stock part needs no such twin, as it splits its lines by date itself.
            BalanceOptions earlier = moves;
            earlier.from = QDate();
            earlier.to = r.from.addDays(-1);
            parts << ledgerPart(s, earlier, true);
        }
        parts << stockPart(s, r);
    }
    if (sister)
        parts << sisterParts(s, *sister, r);

    QStringList selects;
    db::Params params;
    for (const Part& part : parts) {
        selects << part.sql;
        params.append(part.params);
    }
    // An account of the sister's alone takes its name and groups from the sister's master.
    const QString sisterMaster =
        sister ? QStringLiteral(" LEFT JOIN %1 n ON n.PAR_CODE = x.CODE").arg(sister->master) : QString();
    // The own master comes first, column by column: a field it leaves null is filled from the
    // sister's master where that has the code.
    const auto named = [&](const QString& column) {
        return sister ? QStringLiteral("COALESCE(m.%1, n.%1)").arg(column) : QStringLiteral("m.") + column;
    };
    const QString names = QStringList{named(QStringLiteral("PAR_NAME")), named(QStringLiteral("GROUPCODE")),
                                      named(QStringLiteral("GROUPLEVEL1")), named(QStringLiteral("GROUPLEVEL2"))}
                              .join(QStringLiteral(", "));
    // UNION ALL is needed, since a plain UNION would merge two parts that happen to give the same
    // code and amounts. The left join keeps codes without an account, with empty name and groups;
    // dropping them would make balanced books show a difference. The pieces go in by a single arg
    // call, so that percent signs within them are not taken for markers.
    QString sql = QStringLiteral(
                      "SELECT x.CODE, %1, %2, %3, %4 FROM (%5) x LEFT JOIN %6 m ON m.PAR_CODE = x.CODE%7 "
                      "GROUP BY x.CODE, %1")
                      .arg(names, sumPaiseSql(QStringLiteral("x.OP_P")), sumPaiseSql(QStringLiteral("x.DR_P")),
                           sumPaiseSql(QStringLiteral("x.CR_P")), selects.join(QStringLiteral(" UNION ALL ")),
                           s.table(tables::CUPARTYMST), sisterMaster);
    QList<TrialRow> rows;
    auto q = s.db().query(sql, params);
    while (q.next()) {
        // Filled by position, so the order of the select list and of TrialRow's fields have to
        // change together.
        TrialRow row{q.text(0), q.text(1),      q.text(2),      q.text(3),
                     q.text(4), {q.integer(5)}, {q.integer(6)}, {q.integer(7)}};
        // Opening only lists the accounts with an opening; otherwise "Ignore
        // Nil Balances" leaves out those that close at nil.
        if (r.openingOnly ? row.opening.isZero() : r.ignoreNil && row.closing().isZero())
            continue;
        rows.append(row);
    }
    sortTrialRows(rows, withoutCode ? TrialOrder::GroupsNameWithoutCode : TrialOrder::GroupsName);
    return rows;
}

void sortTrialRows(QList<TrialRow>& rows, TrialOrder order) {
    // Empty names sort last, as the database puts nulls.
    const auto before = [](const QString& a, const QString& b) {
        // For an empty name and "Loans" the first test holds, and the answer is whether the second
        // name is the empty one: "Loans" goes first.
        return a.isEmpty() != b.isEmpty() ? b.isEmpty() : a < b;
    };
    // Stable, so rows the comparison finds equal keep the order they came in.
    std::stable_sort(rows.begin(), rows.end(), [&](const TrialRow& a, const TrialRow& b) {
        if (a.gr != b.gr)
            return before(a.gr, b.gr);
        if (a.gr1 != b.gr1)
            return before(a.gr1, b.gr1);
        // The other orders pass over the third group, so there its rows may lie mixed within a
        // sub-group.
        if (order == TrialOrder::ThreeGroupsName && a.gr2 != b.gr2)
            return before(a.gr2, b.gr2);
        // Without the code, equal names compare as false both ways and count as equal; otherwise
        // the code decides between accounts of the same name.
        if (a.name != b.name || order == TrialOrder::GroupsNameWithoutCode)
            return before(a.name, b.name);
        return a.code < b.code;
    });
}

}  // namespace velto::accounts

/*
 * Turns a BalanceOptions into SQL that adds up ledger lines per account, and runs it. lineSource
 * picks the lines, perAccount groups them and can add the master's openings, and forEach joins the
 * master row and hands over one account at a time; all and trialBalance are built on forEach.
 * Placeholders are positional, so each piece of SQL text and its parameters must be appended in
 * the same order. Conditions begin with " AND", which is why the sources start from WHERE 1 = 1.
 */
#include "Balances.h"

#include "common/Dictionary.h"
#include "common/LikePattern.h"
#include "common/SettingsRows.h"
#include "platform/db/Identifier.h"

namespace velto::accounts {

namespace {

// Each row's excess of one side over the other, in paise.
QString excessSql(const QString& side, const QString& other) {
    // Netting happens line by line, before the sum: a line with debit 100 and credit 30 adds 70 to
    // the debit side and 0 to the credit side, so credit minus debit stays the same.
    return sumPaiseSql(QStringLiteral("CASE WHEN %1 > %2 THEN %1 - %2 ELSE 0 END").arg(side, other));
}

}  // namespace

bool isAllExchanges(const QString& exchange) {
    return exchange.isEmpty() || exchange.compare(QLatin1String("All"), Qt::CaseInsensitive) == 0;
}

QStringList ledgerOwners(const Session& s) { return {s.owner(tables::CUPARTYMST), s.owner(tables::PARTYTRN)}; }

QString siblingLedgerTable(const Session& s) {
    const auto sibling = s.siblings.of(QStringLiteral("NSE"));
    if (!sibling)
        return {};
    // The owner becomes part of a table name in the statement's text, where no parameter can be
    // bound, so it goes through checkedOwner before it is used.
    const QString owner = db::checkedOwner(sibling->owner);
    // A sibling registered under our own ledger's owner would make a caller that adds both ledgers
    // count the same lines twice.
    if (owner.compare(s.owner(tables::PARTYTRN), Qt::CaseInsensitive) == 0)
        return {};
    if (!TableExistsForOwner(s, QStringLiteral("PARTYTRN"), owner))
        return {};
    return db::qualified(owner, QStringLiteral("PARTYTRN"));
}

// perAccount does not do this for openingFromMaster: a caller that takes the master's openings has
// to leave the posted ones out itself, or both count.
void leaveOutOpeningLines(BalanceOptions& o) {
    o.openingLines = false;
    o.opBalNarrations = false;
}

// Keeps a reference to the session, which must outlive this object; the options are its own.
Balances::Balances(const Session& s, BalanceOptions options) : s_(s), o_(std::move(options)) {}

QString activeAccountCondition(const Session& s, const QString& codeColumn, const QDate& from, const QDate& to,
                               const QString& exchange, const QString& first, const QString& last, db::Params& params) {
    QString sql = QStringLiteral(" AND %1 IN (SELECT PARTY_CODE FROM %2 WHERE BDATE >= ? AND BDATE < ?")
                      .arg(codeColumn, s.table(tables::BALANCEFILE));
    // The day after `to`, compared with <, takes in records that carry a time on the last day: up
    // to 31 March binds 1 April.
    params.add(from).add(to.addDays(1));
    if (!isAllExchanges(exchange)) {
        sql += QStringLiteral(" AND EXCHANGE = ?");
        params.add(exchange);
    }
    if (!first.isEmpty()) {
        sql += QStringLiteral(" AND PARTY_CODE >= ? AND PARTY_CODE <= ?");
        params.add(first).add(last);
    }
    return sql + QLatin1Char(')');
}

// `m` is the master's alias and `code` the account code column in the caller's statement; an empty
// option adds no condition. Parameters go straight onto the caller's list, so call this at the
// point where its text is appended.
QString Balances::accountConditions(const QString& m, const QString& code, db::Params& params) const {
    QString sql;
    auto equal = [&](const QString& column, const QString& value) {
        if (value.isEmpty())
            return;
        sql += QStringLiteral(" AND %1.%2 = ?").arg(m, column);
        params.add(value);
    };
    equal(QStringLiteral("GROUPCODE"), o_.mainGroup);
    equal(QStringLiteral("GROUPLEVEL1"), o_.subGroup);
    equal(QStringLiteral("BRANCHIND"), o_.branch);
    equal(QStringLiteral("GROUPCLIENT"), o_.groupClient);
    if (!o_.marginAccounts) {
        // NOT LIKE is not true for a null name, so accounts without a PAR_NAME drop out here as
        // well.
        for (const char* prefix : {"DM-", "CM-", "SM-"}) {
            sql += QStringLiteral(" AND %1.PAR_NAME NOT LIKE ? ESCAPE '\\'").arg(m);
            params.add(beginsWith(QString::fromLatin1(prefix)));
        }
    }
    // activeFrom alone switches this on, so activeTo has to be set with it.
    if (o_.activeFrom.isValid())
        sql += activeAccountCondition(s_, code, o_.activeFrom, o_.activeTo, o_.exchange, o_.firstCode, o_.lastCode,
                                      params);
    return sql;
}

Balances::Select Balances::lineSource() const {
    const QString ledger = o_.ledgerTable.isEmpty() ? s_.table(tables::PARTYTRN) : o_.ledgerTable;
    db::Params params;
    QString lines = QStringLiteral("FROM %1 p").arg(ledger);
    // The inner join drops lines whose code the master lacks; without masterOnly they are counted.
    if (o_.masterOnly)
        lines += QStringLiteral(" JOIN %1 m ON m.PAR_CODE = p.PARTY_CD").arg(s_.table(tables::CUPARTYMST));
    lines += QStringLiteral(" WHERE 1 = 1");
    // Nothing here sets REALDATE on bills, margins or opening balances: a line
    // never realised counts on its posting date, or "On Real Date Basis" would
    // empty every ledger.
    const QString dateColumn =
        o_.realDate ? QStringLiteral("COALESCE(p.REALDATE, p.WDATE)") : QStringLiteral("p.WDATE");
    if (o_.from.isValid()) {
        lines += QStringLiteral(" AND %1 >= ?").arg(dateColumn);
        params.add(o_.from);
    }
    if (o_.to.isValid()) {
        lines += QStringLiteral(" AND %1 < ?").arg(dateColumn);
        params.add(o_.to.addDays(1));
    }
    if (!isAllExchanges(o_.exchange)) {
        lines += QStringLiteral(" AND p.EXCHANGE = ?");
        params.add(o_.exchange);
    }
    // A null compared with <> is unknown, which WHERE rejects; the IS NULL branches here and below
    // keep such lines.
    if (!o_.openingLines) {
        lines += QStringLiteral(" AND (p.TRN_TYPE IS NULL OR p.TRN_TYPE <> ?)");
        params.add(QStringLiteral("O"));
    }
    if (!o_.opBalNarrations) {
        lines += QStringLiteral(" AND (p.NARR IS NULL OR p.NARR NOT LIKE ? ESCAPE '\\')");
        params.add(beginsWith(o_.opBalPrefix));
    }
    if (!o_.narrationPrefix.isEmpty()) {
        lines += QStringLiteral(" AND UPPER(p.NARR) LIKE ? ESCAPE '\\'");
        params.add(beginsWith(o_.narrationPrefix.toUpper()));
    }
    if (o_.noTrnFlagX) {
        lines += QStringLiteral(" AND (p.TRN_FLAG IS NULL OR p.TRN_FLAG <> ?)");
        params.add(QStringLiteral("X"));
    }
    if (o_.margin == MarginLines::LeftOut) {
        lines += QStringLiteral(" AND (p.BILLNO IS NULL OR p.BILLNO <> ?)");
        params.add(o_.marginBill);
    } else if (o_.margin == MarginLines::LeftOutWithScrip) {
        // Unlike LeftOut, a line without a bill goes too if it has a scrip code, while a margin
        // bill without a scrip code stays.
        lines += QStringLiteral(" AND ((p.BILLNO IS NOT NULL AND p.BILLNO <> ?) OR p.SCRIPCD IS NULL)");
        params.add(o_.marginBill);
    } else if (o_.margin == MarginLines::LeftOutByScrip) {
        lines += QStringLiteral(" AND (p.SCRIPCD IS NULL OR p.SCRIPCD <> ?)");
        params.add(QStringLiteral("CDSMAR"));
    }
    // Both ends are included, and firstCode alone switches the range on; for a single account set
    // both to its code.
    if (!o_.firstCode.isEmpty()) {
        lines += QStringLiteral(" AND p.PARTY_CD >= ? AND p.PARTY_CD <= ?");
        params.add(o_.firstCode).add(o_.lastCode);
    }
    // The group, branch, margin-account and activity options take effect here only under
    // masterOnly, as accountConditions refers to the joined master.
    if (o_.masterOnly)
        lines += accountConditions(QStringLiteral("m"), QStringLiteral("p.PARTY_CD"), params);
    return {lines, params};
}

// Applies the account options whatever masterOnly says, and ignores the period and the line
// switches.
Balances::Select Balances::masterSource() const {
    db::Params params;
    QString sql = QStringLiteral("FROM %1 m WHERE 1 = 1").arg(s_.table(tables::CUPARTYMST));
    if (!o_.firstCode.isEmpty()) {
        sql += QStringLiteral(" AND m.PAR_CODE >= ? AND m.PAR_CODE <= ?");
        params.add(o_.firstCode).add(o_.lastCode);
    }
    sql += accountConditions(QStringLiteral("m"), QStringLiteral("m.PAR_CODE"), params);
    return {sql, params};
}

Balances::Select Balances::perAccount() const {
    const QString master = s_.table(tables::CUPARTYMST);
    const QString dp = paiseSql(s_.db().dialect(), QStringLiteral("p.DEBIT")),
                  cp = paiseSql(s_.db().dialect(), QStringLiteral("p.CREDIT"));
    Select source = lineSource();
    // The source's placeholders stand first in the statement, so its parameters start the list and
    // those of the openings follow.
    db::Params params = source.params;
    QString lines = QStringLiteral("SELECT p.PARTY_CD, %1 AS DR_P, %2 AS CR_P %3 GROUP BY p.PARTY_CD")
                        .arg(excessSql(dp, cp), excessSql(cp, dp), source.sql);

    // A positive OPBAL is a credit and a negative one a debit: -500 adds 50000 paise to DR_P.
    // `from` and `to` do not bound these rows.
    if (o_.openingFromMaster) {
        const QString fixes = settingsJoinSql(s_);
        const QString op = paiseSql(s_.db().dialect(), QStringLiteral("f.OPBAL"));
        lines += QStringLiteral(
                     " UNION ALL SELECT f.PARTY_CD, %1 AS DR_P, %2 AS CR_P FROM %3 f JOIN %4 m "
                     "ON m.PAR_CODE = f.PARTY_CD WHERE %5")
                     .arg(sumPaiseSql(QStringLiteral("CASE WHEN %1 < 0 THEN -%1 ELSE 0 END").arg(op)),
                          sumPaiseSql(QStringLiteral("CASE WHEN %1 > 0 THEN %1 ELSE 0 END").arg(op)), fixes, master,
                          o_.keepZeroOpenings ? QStringLiteral("1 = 1") : QStringLiteral("f.OPBAL <> 0"));
        if (!isAllExchanges(o_.exchange)) {
            lines += QStringLiteral(" AND f.EXCHANGE = ?");
            params.add(o_.exchange);
        }
        if (!o_.firstCode.isEmpty()) {
            lines += QStringLiteral(" AND f.PARTY_CD >= ? AND f.PARTY_CD <= ?");
            params.add(o_.firstCode).add(o_.lastCode);
        }
        lines += accountConditions(QStringLiteral("m"), QStringLiteral("f.PARTY_CD"), params);
        lines += QStringLiteral(" GROUP BY f.PARTY_CD");
    }
    // Folds an account's ledger row and opening row into one: a debit of 500 in each gives 1000.
    // With a plain UNION the two equal rows would merge and give 500.
    return {QStringLiteral("SELECT x.PARTY_CD, %1 AS DR_P, %2 AS CR_P FROM (%3) x GROUP BY x.PARTY_CD")
                .arg(sumPaiseSql(QStringLiteral("x.DR_P")), sumPaiseSql(QStringLiteral("x.CR_P")), lines),
            params};
}

// The visitor runs while the query is still open, once per row, so nothing is collected here.
void Balances::forEach(const std::function<void(const AccountBalance&)>& visit) const {
    const Select select = perAccount();
    auto q = s_.db().query(QStringLiteral("SELECT b.PARTY_CD, b.DR_P, b.CR_P, m.PAR_CODE, m.PAR_NAME, m.GROUPCODE, "
                                          "m.GROUPLEVEL1, m.BRANCHIND FROM (%1) b LEFT JOIN %2 m "
                                          "ON m.PAR_CODE = b.PARTY_CD ORDER BY b.PARTY_CD")
                               .arg(select.sql, s_.table(tables::CUPARTYMST)),
                           select.params);
    while (q.next()) {
        AccountBalance b;
        b.code = q.text(0);
        b.debit = {q.integer(1)};
        b.credit = {q.integer(2)};
        // The left join keeps accounts the master lacks; a null PAR_CODE is how they are told
        // apart.
        b.inMaster = !q.isNull(3);
        b.name = q.text(4);
        b.mainGroup = q.text(5);
        b.subGroup = q.text(6);
        b.branch = q.text(7);
        visit(b);
    }
}

QList<AccountBalance> Balances::all() const {
    QList<AccountBalance> out;
    forEach([&](const AccountBalance& b) { out.append(b); });
    return out;
}

// The totals add net balances, not turnover: debit 300 and credit 120 make a balance of -180,
// listed as debit 180. A zero balance takes the credit branch and stays in the list.
TrialBalance trialBalance(const Session& s, const BalanceOptions& options) {
    TrialBalance trial;
    Balances(s, options).forEach([&](const AccountBalance& b) {
        TrialLine line{b.code, b.name, b.inMaster, {}, {}};
        const Paise balance = b.balance();
        if (balance < Paise{})
            line.debit = -balance;
        else
            line.credit = balance;
        trial.debit += line.debit;
        trial.credit += line.credit;
        trial.lines.append(line);
    });
    return trial;
}

}  // namespace velto::accounts

#include "GstRegister.h"
#include "GstRegisterLines.h"

#include "platform/db/Dialect.h"

#include <array>
#include <utility>

namespace velto::billing::taxes {

using namespace gst;

namespace {

const std::array<const char*, Amount0 + kLineAmounts> kLineNames{
    "KIND",       "EXCH",       "POSTED",       "TRADED", "CLIENT", "NAME", "BRANCH", "STATE_CD",
    "STATE_NAME", "CLSTATE_CD", "CLSTATE_NAME", "F1",     "F2",     "F3",   "A0",     "A1",
    "A2",         "A3",         "A4",           "A5",     "A6",     "A7",   "A8"};

// "SELECT v1 AS KIND, ...": the union's names are the first part's. The
// amounts travel as stored: PostgreSQL turns a decimal into a double through
// its text, which over a month's bills cost the server more than the
// program's reading of the decimals themselves.
QString selectLine(const QStringList& values) {
    QStringList out;
    for (qsizetype i = 0; i < values.size(); ++i)
        out << values[i] + QStringLiteral(" AS ") + QLatin1String(kLineNames[i]);
    return QStringLiteral("SELECT ") + out.join(QStringLiteral(", "));
}

// The filters on what a line or bill itself holds: its day, client and
// exchange.
void addLineFilters(const GstRegisterRequest& r, const QString& exchange, const QString& day, const QString& client,
                    QString& sql, db::Params& params) {
    sql += QStringLiteral(" AND %1 BETWEEN ? AND ?").arg(day);
    params.add(r.from).add(r.to);
    if (!r.client.isEmpty()) {
        sql += QStringLiteral(" AND %1 = ?").arg(client);
        params.add(r.client);
    }
    // Older installations chose the segment by its first letter.
    if (r.exchange != QLatin1String("All") && !r.exchange.isEmpty()) {
        sql += QStringLiteral(" AND SUBSTR(%1, 1, 1) = ?").arg(exchange);
        params.add(r.exchange.left(1));
    }
}

QString ledgerDay(const GstRegisterRequest& r) {
    return r.tradeDate ? QStringLiteral("l.VALUE_DATE") : QStringLiteral("l.WDATE");
}

// The ledger parts sum their lines per client (and per day where the
// register lists days) before the masters are read: a month holds a line a
// client a day, and no rounding is owed to their groups. The day the sums
// keep (LINEDAY), or none.
QString summedDay(const GstRegisterRequest& r) {
    if (r.clientWise)
        return {};
    return r.tradeDate ? QStringLiteral("l.VALUE_DATE") : QStringLiteral("l.WDATE");
}

QString dayColumn(const QString& day) { return day.isEmpty() ? QString() : day + QStringLiteral(" AS LINEDAY, "); }

QString dayKey(const QString& day) { return day.isEmpty() ? QString() : QStringLiteral(", ") + day; }

// The summed lines' posting and trade day as the bills' are delivered: the
// one the register lists.
QStringList ledgerDays(const Session& s, const GstRegisterRequest& r) {
    const QString day =
        summedDay(r).isEmpty() ? QStringLiteral("NULL") : s.db().dialect().dayNumberSql(QStringLiteral("k.LINEDAY"));
    return r.tradeDate ? QStringList{"NULL", day} : QStringList{day, "NULL"};
}

// " WHERE a AND b" of " AND a AND b", or nothing.
QString where(const QString& conditions) {
    return conditions.isEmpty() ? QString() : QStringLiteral(" WHERE") + conditions.mid(4);
}

QStringList zeroList(int n) { return QStringList(n, QStringLiteral("0")); }
QStringList nullList(int n) { return QStringList(n, QStringLiteral("NULL")); }

// A ledger part's summed lines as the statement delivers them: no name and
// no flags, the branch and the states the lines hold (NULL where none), the
// charge and its four taxes.
QString ledgerSelect(const Session& s, const GstRegisterRequest& r, LineKind kind, const QString& client,
                     const QString& branch, const QString& dealing, const QString& clientState, const QString& charge,
                     const QStringList& taxes) {
    return selectLine(QStringList{QString::number(kind), QStringLiteral("k.EXCHANGE")} + ledgerDays(s, r) +
                      QStringList{client, QStringLiteral("NULL"), branch, dealing, QStringLiteral("NULL"), clientState,
                                  QStringLiteral("NULL")} +
                      nullList(3) + QStringList{charge} + zeroList(4) + taxes);
}

// The bill part: each bill with its charges and the GST stored on it, and
// its own states (the fold takes the exchange's default for an empty one
// and names them); the heads are split again at the fixed rates once a
// day's bills are grouped.
void billPart(const Session& s, const GstRegisterRequest& r, QString& sql, db::Params& params) {
    const db::Dialect& d = s.db().dialect();
    sql += selectLine({QString::number(BillLine),
                       "b.EXCHANGE",
                       d.dayNumberSql(QStringLiteral("b.BILLDATE")),
                       d.dayNumberSql(QStringLiteral("b.BDATE")),
                       "b.CLIENTID",
                       "NULL",
                       "b.DEALING_BRCODE",
                       "b.DEALING_STATECD",
                       "NULL",
                       "b.CLIENT_STATECD",
                       "NULL",
                       "COALESCE(b.TAX1_GST, 'N')",
                       "COALESCE(b.TAX2_GST, 'N')",
                       "COALESCE(b.TAX3_GST, 'N')",
                       "b.BROK",
                       "b.NSETAX",
                       "b.TAX1",
                       "b.TAX2",
                       "b.TAX3",
                       "b.CGST",
                       "b.SGST",
                       "b.IGST",
                       "b.UTT"}) +
           QStringLiteral(" FROM %1 b").arg(s.table(tables::CUBILL));
    QString conditions;
    addLineFilters(r, QStringLiteral("b.EXCHANGE"),
                   r.tradeDate ? QStringLiteral("b.BDATE") : QStringLiteral("b.BILLDATE"), QStringLiteral("b.CLIENTID"),
                   conditions, params);
    sql += where(conditions);
}

// Each exchange's control account of call-and-trade charges, from its
// parameter row: "(l.EXCHANGE = ? AND l.PARTY_CD = ?) OR ...", or a
// condition no line meets where no row names one. Bound rather than joined:
// PostgreSQL, which cannot tell a joined account from any other, took the
// month's charges for a handful of lines, then sorted them past its memory
// and looked each client up in the masters one at a time.
QString controlAccounts(const Session& s, db::Params& params) {
    QStringList pairs;
    for (db::Query q = s.db().query(QStringLiteral("SELECT EXCHANGE, CLTR_CONTROLAC FROM %1 WHERE CLTR_CONTROLAC IS "
                                                   "NOT NULL ORDER BY EXCHANGE")
                                        .arg(s.table(tables::CUPARA)));
         q.next();) {
        pairs << QStringLiteral("(l.EXCHANGE = ? AND l.PARTY_CD = ?)");
        params.add(q.text(0)).add(q.text(1));
    }
    return pairs.isEmpty() ? QStringLiteral("1 = 0") : QStringLiteral("(") + pairs.join(QStringLiteral(" OR ")) + u')';
}

// The call-and-trade part: GST worked out per line from the dealing
// branch's and the client's states, each line rounded before it is summed.
// The states are the client's, so each client's lines are summed first; the
// fold names the states from the masters and chooses the taxes.
void callTradePart(const Session& s, const GstRegisterRequest& r, QString& sql, db::Params& params) {
    const db::Dialect& d = s.db().dialect();
    const QString grain = summedDay(r);
    const QString none = QStringLiteral("NULL");
    sql += ledgerSelect(s, r, CallTradeLine, QStringLiteral("k.CLIENT"), none, none, none, QStringLiteral("k.CREDIT"),
                        {"k.NINE", "k.EIGHTEEN", "0", "0"}) +
           QStringLiteral(
               " FROM (SELECT l.EXCHANGE AS EXCHANGE, l.ETAX_CLIENT AS CLIENT, %1SUM(l.CREDIT) AS CREDIT, "
               "SUM(%2) AS NINE, SUM(%3) AS EIGHTEEN FROM %4 l WHERE ")
               .arg(dayColumn(grain), d.roundSql(QStringLiteral("l.CREDIT * 0.09"), 2),
                    d.roundSql(QStringLiteral("l.CREDIT * 0.18"), 2), s.table(tables::PARTYTRN));
    sql +=
        controlAccounts(s, params) + QStringLiteral(" AND l.TRN_TYPE = 'F' AND l.CREDIT > 0 AND l.BILLNO LIKE 'CNT%'");
    addLineFilters(r, QStringLiteral("l.EXCHANGE"), ledgerDay(r), QStringLiteral("l.ETAX_CLIENT"), sql, params);
    // The client leads the keys: where a server sorts the lines to group
    // them, a first key that tells them apart spares it comparing the
    // exchange, the same on every line, in the server's collation.
    sql += QStringLiteral(" GROUP BY l.ETAX_CLIENT, l.EXCHANGE%1) k").arg(dayKey(grain));
}

// The expense part: the schedule's charges posted as "G" lines, and the
// GST lines the same posting wrote beside them, told apart by account code;
// summed per client and the lines' own branch and states before the masters
// are read.
void expensePart(const Session& s, const GstRegisterRequest& r, QString& sql, db::Params& params) {
    const QString grain = summedDay(r);
    const QString charge = QStringLiteral("l.PARTY_CD NOT LIKE '%GST%' AND l.PARTY_CD NOT LIKE '%UTT%'");
    QStringList sums{QStringLiteral("SUM(CASE WHEN %1 THEN l.CREDIT ELSE 0 END) AS SOFT").arg(charge)};
    db::Params taxAccounts;
    int t = 0;
    for (const char* prefix : {"CGS", "SGS", "IGS", "UTT"}) {
        sums << QStringLiteral("SUM(CASE WHEN l.PARTY_CD LIKE ? THEN l.CREDIT ELSE 0 END) AS T%1").arg(t++);
        taxAccounts.add(QLatin1String(prefix) + QLatin1Char('%'));
    }
    // The client first, as in the call-and-trade part.
    const QString keys =
        QStringLiteral("l.ETAX_CLIENT, l.EXCHANGE, l.DEALING_BRCODE, l.DEALING_STATECD, l.CLIENT_STATECD");
    sql += ledgerSelect(s, r, ExpenseLine, QStringLiteral("k.ETAX_CLIENT"), QStringLiteral("k.DEALING_BRCODE"),
                        QStringLiteral("k.DEALING_STATECD"), QStringLiteral("k.CLIENT_STATECD"),
                        QStringLiteral("k.SOFT"), {"k.T0", "k.T1", "k.T2", "k.T3"}) +
           QStringLiteral(
               " FROM (SELECT %1, %2%3 FROM %4 l WHERE l.TRN_TYPE = 'G' AND (%5 OR "
               "l.PARTY_CD LIKE 'CGS%' OR l.PARTY_CD LIKE 'SGS%' OR l.PARTY_CD LIKE 'IGS%' OR "
               "l.PARTY_CD LIKE 'UTT%')")
               .arg(keys, dayColumn(grain), sums.join(QStringLiteral(", ")), s.table(tables::PARTYTRN), charge);
    params.append(taxAccounts);
    addLineFilters(r, QStringLiteral("l.EXCHANGE"), ledgerDay(r), QStringLiteral("l.ETAX_CLIENT"), sql, params);
    sql += QStringLiteral(" GROUP BY %1%2) k").arg(keys, dayKey(grain));
}

}  // namespace

GstRegisterQuery gstRegisterQuery(const Session& s, const GstRegisterRequest& r) {
    GstRegisterQuery query;
    billPart(s, r, query.sql, query.params);
    query.sql += QStringLiteral(" UNION ALL ");
    callTradePart(s, r, query.sql, query.params);
    query.sql += QStringLiteral(" UNION ALL ");
    expensePart(s, r, query.sql, query.params);
    return query;
}

}  // namespace velto::billing::taxes

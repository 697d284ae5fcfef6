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

// The filters on what the client master adds: the branch shown, the
// sub-branch and the dealing state.
void addPartyFilters(const GstRegisterRequest& r, const QString& branch, const QString& dealing, QString& sql,
                     db::Params& params) {
    const std::pair<const QString*, QString> filters[] = {
        {&r.branch, branch}, {&r.subBranch, QStringLiteral("p.SUBBRANCHIND")}, {&r.dealingState, dealing}};
    for (const auto& [value, column] : filters)
        if (!value->isEmpty()) {
            sql += QStringLiteral(" AND %1 = ?").arg(column);
            params.add(*value);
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

// The ledger parts keep only lines whose two states the state master
// names. Written so that the server joins the names last: as inner joins,
// PostgreSQL paired the branches with the exchanges and the states first
// and read the client master once for each pair and line.
QString bothStatesNamed() {
    return QStringLiteral("CASE WHEN ds.CODE IS NULL OR cs.CODE IS NULL THEN 0 ELSE 1 END = 1");
}

QStringList zeroList(int n) { return QStringList(n, QStringLiteral("0")); }
QStringList nullList(int n) { return QStringList(n, QStringLiteral("NULL")); }

// The bill part: each bill with its charges and the GST stored on it; the
// heads are split again at the fixed rates once a day's bills are grouped.
void billPart(const Session& s, const GstRegisterRequest& r, QString& sql, db::Params& params) {
    const QString branch = QStringLiteral("COALESCE(b.DEALING_BRCODE, p.BRANCHIND, 'HO')");
    const QString dealing = QStringLiteral("COALESCE(b.DEALING_STATECD, c.DEF_STCODE)");
    const db::Dialect& d = s.db().dialect();
    sql += selectLine({QString::number(BillLine),
                       "b.EXCHANGE",
                       d.dayNumberSql(QStringLiteral("b.BILLDATE")),
                       d.dayNumberSql(QStringLiteral("b.BDATE")),
                       "b.CLIENTID",
                       "p.PAR_NAME",
                       branch,
                       dealing,
                       "ds.NAME",
                       "COALESCE(b.CLIENT_STATECD, c.DEF_STCODE)",
                       "cs.NAME",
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
           QStringLiteral(
               " FROM %1 b JOIN %2 p ON p.PAR_CODE = b.CLIENTID JOIN %3 c ON c.EXCHANGE = b.EXCHANGE "
               // A state is named by the bill's own code, never by the default.
               "LEFT JOIN %4 ds ON ds.CODE = b.DEALING_STATECD LEFT JOIN %4 cs ON cs.CODE = b.CLIENT_STATECD "
               // An exchange without an own clearing-member code leaves out nothing.
               "WHERE (c.COMCMID IS NULL OR b.CLIENTID <> c.COMCMID)")
               .arg(s.table(tables::CUBILL), s.table(tables::CUPARTYMST), s.table(tables::CUPARA),
                    s.table(tables::GSTSTATEMST));
    addLineFilters(r, QStringLiteral("b.EXCHANGE"),
                   r.tradeDate ? QStringLiteral("b.BDATE") : QStringLiteral("b.BILLDATE"), QStringLiteral("b.CLIENTID"),
                   sql, params);
    addPartyFilters(r, branch, dealing, sql, params);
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
// The states are the client's, so each client's lines are summed first and
// the taxes chosen after, by the program from the two states it reads.
void callTradePart(const Session& s, const GstRegisterRequest& r, QString& sql, db::Params& params) {
    const db::Dialect& d = s.db().dialect();
    const QString grain = summedDay(r);
    const QString dealing = QStringLiteral("COALESCE(br.STCODE, k.DEF_STCODE)");
    const QString clientState = QStringLiteral("COALESCE(p.GSTSTATECODE, k.DEF_STCODE)");
    const QStringList taxes{"k.NINE", "k.EIGHTEEN", "CASE WHEN st.UT = 'Y' THEN 1 ELSE 0 END", "0"};
    sql +=
        selectLine(QStringList{QString::number(CallTradeLine), "k.EXCHANGE"} + ledgerDays(s, r) +
                   QStringList{"k.CLIENT", "p.PAR_NAME", "COALESCE(p.BRANCHIND, 'HO')", dealing, "ds.NAME", clientState,
                               "cs.NAME"} +
                   nullList(3) + QStringList{"k.CREDIT"} + zeroList(4) + taxes) +
        QStringLiteral(
            " FROM (SELECT l.EXCHANGE AS EXCHANGE, l.ETAX_CLIENT AS CLIENT, c.DEF_STCODE AS DEF_STCODE, "
            "%1SUM(l.CREDIT) AS CREDIT, SUM(%2) AS NINE, SUM(%3) AS EIGHTEEN FROM %4 c CROSS JOIN %5 l "
            "WHERE l.EXCHANGE = c.EXCHANGE AND ")
            .arg(dayColumn(grain), d.roundSql(QStringLiteral("l.CREDIT * 0.09"), 2),
                 d.roundSql(QStringLiteral("l.CREDIT * 0.18"), 2), s.table(tables::CUPARA), s.table(tables::PARTYTRN));
    sql +=
        controlAccounts(s, params) + QStringLiteral(" AND l.TRN_TYPE = 'F' AND l.CREDIT > 0 AND l.BILLNO LIKE 'CNT%'");
    addLineFilters(r, QStringLiteral("l.EXCHANGE"), ledgerDay(r), QStringLiteral("l.ETAX_CLIENT"), sql, params);
    // The client leads the keys: where a server sorts the lines to group
    // them, a first key that tells them apart spares it comparing the
    // exchange, the same on every line, in the server's collation.
    sql += QStringLiteral(
               " GROUP BY l.ETAX_CLIENT, l.EXCHANGE, c.DEF_STCODE%1) k "
               "JOIN %2 p ON p.PAR_CODE = k.CLIENT JOIN %3 br ON br.CODE = COALESCE(p.BRANCHIND, 'HO') "
               "LEFT JOIN %4 st ON st.STATEID = p.GSTSTATECODE LEFT JOIN %5 ds ON ds.CODE = %6 "
               "LEFT JOIN %5 cs ON cs.CODE = %7 WHERE %8")
               .arg(dayKey(grain), s.table(tables::CUPARTYMST), s.table(tables::BRANCHMST), s.table(tables::STATEMST),
                    s.table(tables::GSTSTATEMST), dealing, clientState, bothStatesNamed());
    addPartyFilters(r, QStringLiteral("COALESCE(p.BRANCHIND, 'HO')"), dealing, sql, params);
}

// The expense part: the schedule's charges posted as "G" lines, and the
// GST lines the same posting wrote beside them, told apart by account code;
// summed per client and the lines' own branch and states before the masters
// are read.
void expensePart(const Session& s, const GstRegisterRequest& r, QString& sql, db::Params& params) {
    const QString grain = summedDay(r);
    const QString branch = QStringLiteral("COALESCE(k.DEALING_BRCODE, p.BRANCHIND, 'HO')");
    const QString dealing = QStringLiteral("COALESCE(k.DEALING_STATECD, c.DEF_STCODE)");
    const QString clientState = QStringLiteral("COALESCE(k.CLIENT_STATECD, c.DEF_STCODE)");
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
    sql += selectLine(QStringList{QString::number(ExpenseLine), "k.EXCHANGE"} + ledgerDays(s, r) +
                      QStringList{"k.ETAX_CLIENT", "p.PAR_NAME", branch, dealing, "ds.NAME", clientState, "cs.NAME"} +
                      nullList(3) + QStringList{"k.SOFT"} + zeroList(4) + QStringList{"k.T0", "k.T1", "k.T2", "k.T3"}) +
           QStringLiteral(
               " FROM (SELECT %1, %2%3 FROM %4 l WHERE l.TRN_TYPE = 'G' AND (%5 OR "
               "l.PARTY_CD LIKE 'CGS%' OR l.PARTY_CD LIKE 'SGS%' OR l.PARTY_CD LIKE 'IGS%' OR "
               "l.PARTY_CD LIKE 'UTT%')")
               .arg(keys, dayColumn(grain), sums.join(QStringLiteral(", ")), s.table(tables::PARTYTRN), charge);
    params.append(taxAccounts);
    addLineFilters(r, QStringLiteral("l.EXCHANGE"), ledgerDay(r), QStringLiteral("l.ETAX_CLIENT"), sql, params);
    sql += QStringLiteral(
               " GROUP BY %1%2) k JOIN %3 p ON p.PAR_CODE = k.ETAX_CLIENT JOIN %4 c ON c.EXCHANGE = k.EXCHANGE "
               "LEFT JOIN %5 ds ON ds.CODE = %6 LEFT JOIN %5 cs ON cs.CODE = %7 WHERE %8")
               .arg(keys, dayKey(grain), s.table(tables::CUPARTYMST), s.table(tables::CUPARA),
                    s.table(tables::GSTSTATEMST), dealing, clientState, bothStatesNamed());
    addPartyFilters(r, branch, dealing, sql, params);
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

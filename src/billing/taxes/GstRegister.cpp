#include "GstRegister.h"

#include "common/Rounding.h"
#include "common/TitleCase.h"
#include "platform/db/Dialect.h"

#include <QMap>
#include <array>

namespace velto::billing::taxes {

namespace {

// The heads that carry amounts, each with its four GST parts, in the
// register's order; the others (minimum brokerage, late payment, demat,
// shortfall) are always 0.
struct Head {
    const char* column;  // the charge's column
    const char* suffix;  // of its parts: CGST_<suffix> ...
    bool carried;        // false: always 0
};
constexpr std::array<Head, 11> kHeads{{{"BROK", "BROK", true},
                                       {"NSETAX", "TURN", true},
                                       {"TAX1", "TAX1", true},
                                       {"TAX2", "TAX2", true},
                                       {"TAX3", "TAX3", true},
                                       {"TOTMINBROK", "TOTM", false},
                                       {"LPC", "LPC", false},
                                       {"DEM", "DEM", false},
                                       {"SOFT", "SOFT", true},
                                       {"SHORT", "SHORT", false},
                                       {"CALL", "CALL", true}}};
constexpr std::array<const char*, 4> kTaxes{"CGST", "SGST", "IGST", "UTT"};
// Fixed, as the register always split them: the rate master is not read.
constexpr std::array<const char*, 4> kSplitRates{"0.09", "0.09", "0.18", "0.09"};

// Per carried head its charge and four parts, then the four totals: what
// each part of the union delivers after its keys.
constexpr int kCarriedHeads = 7;
constexpr int kAmounts = kCarriedHeads * 5 + 4;
// What the outer statement gives before its sums: EXCH, DAY, BRANCH, CLIENT,
// NAME, STATE_CD, STATE_NAME, CLSTATE_CD, CLSTATE_NAME.
constexpr int kPartyColumns = 9;

// What a part of the union groups on. The union carries only the keys the
// report type groups by, and a state as its code and whether it has a name
// (1 or 0), never the name: the names are read once per register row, after
// the sums, and a code names one state.
struct PartKeys {
    QString exchange, day, branch, client, state, stateNamed, clientState, clientStateNamed;
};

QStringList keyNames(const GstRegisterRequest& r) {
    QStringList names;
    if (r.exchangeWise)
        names << QStringLiteral("EXCH");
    if (r.clientWise)
        names << QStringList{"BRANCH", "CLIENT", "STATE_CD", "STATE_NAMED", "CLSTATE_CD", "CLSTATE_NAMED"};
    else
        names << QStringLiteral("DAY");
    return names;
}

QStringList keyValues(const GstRegisterRequest& r, const PartKeys& k) {
    QStringList values;
    if (r.exchangeWise)
        values << k.exchange;
    if (r.clientWise)
        values << QStringList{k.branch, k.client, k.state, k.stateNamed, k.clientState, k.clientStateNamed};
    else
        values << k.day;
    return values;
}

QString amountName(int i) { return QStringLiteral("A%1").arg(i); }

// "SELECT k1 AS EXCH, ..., a1 AS A0, ...": every part names its columns,
// the union's names being the first part's. The amounts are stored with
// two decimals and summed as the program's doubles, each register row taken
// to the paisa when it is read: a server adds doubles several times faster
// than its decimals, and only a part's own amounts are converted, never the
// zeros of the others' heads.
QString selectAs(const GstRegisterRequest& r, const PartKeys& keys, const QStringList& amounts) {
    const QStringList names = keyNames(r);
    const QStringList values = keyValues(r, keys);
    QStringList out;
    for (qsizetype i = 0; i < names.size(); ++i)
        out << values[i] + QStringLiteral(" AS ") + names[i];
    for (qsizetype i = 0; i < amounts.size(); ++i)
        out << (amounts[i] == QLatin1String("0") ? amounts[i]
                                                 : QStringLiteral("CAST(%1 AS DOUBLE PRECISION)").arg(amounts[i])) +
                   QStringLiteral(" AS ") + amountName(int(i));
    return QStringLiteral("SELECT ") + out.join(QStringLiteral(", "));
}

// 1 where a joined state master row has a name, else 0.
QString named(const QString& alias) { return QStringLiteral("CASE WHEN %1.NAME IS NULL THEN 0 ELSE 1 END").arg(alias); }

QStringList zeroList(int n) { return QStringList(n, QStringLiteral("0")); }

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

// The ledger parts are summed per client (and per day where the register
// lists days) before the client master is read: a month holds a line a
// client a day, and the register's rows are far fewer.
struct LedgerGrain {
    QString day;      // the line's day the rows keep, or empty
    QString grouped;  // that day as the grouped rows name it, else NULL
};

QString ledgerDay(const GstRegisterRequest& r) {
    return r.tradeDate ? QStringLiteral("l.VALUE_DATE") : QStringLiteral("l.WDATE");
}

LedgerGrain ledgerGrain(const GstRegisterRequest& r) {
    if (r.clientWise)
        return {};
    return {ledgerDay(r), QStringLiteral("k.LINEDAY")};
}

QString dayColumn(const LedgerGrain& g) {
    return g.day.isEmpty() ? QString() : g.day + QStringLiteral(" AS LINEDAY, ");
}

QString dayKey(const LedgerGrain& g) { return g.day.isEmpty() ? QString() : QStringLiteral(", ") + g.day; }

QString groupedDay(const LedgerGrain& g) { return g.grouped.isEmpty() ? QStringLiteral("NULL") : g.grouped; }

// The bill part: the GST stored on the bills, and each head split again at
// the fixed rates once per group, so that two bills of 10.05 give 1.81.
void billPart(const Session& s, const GstRegisterRequest& r, QString& sql, db::Params& params) {
    const db::Dialect& d = s.db().dialect();
    const QString branch = QStringLiteral("COALESCE(b.DEALING_BRCODE, p.BRANCHIND, 'HO')");
    const QString dealing = QStringLiteral("COALESCE(b.DEALING_STATECD, c.DEF_STCODE)");
    const QString clientState = QStringLiteral("COALESCE(b.CLIENT_STATECD, c.DEF_STCODE)");
    QStringList split;
    for (int h = 0; h < 5; ++h) {
        const QString head = QStringLiteral("g.H%1").arg(h);
        split << head;
        for (int t = 0; t < 4; ++t) {
            QString part = QStringLiteral("CASE WHEN %1 = 0 OR g.T%2 = 0 THEN 0 ELSE %3 END")
                               .arg(head)
                               .arg(t)
                               .arg(d.roundSql(head + QStringLiteral(" * ") + QLatin1String(kSplitRates[t]), 2));
            if (h >= 2)  // TAX1 to TAX3 bear GST only where the bill's flag says so
                part = QStringLiteral("CASE WHEN g.F%1 = 'N' THEN 0 ELSE %2 END").arg(h - 1).arg(part);
            split << part;
        }
    }
    const PartKeys keys{"g.EXCH",       r.tradeDate ? "g.TR_DATE" : "g.WDATE",
                        "g.BRANCH",     "g.CLIENT",
                        "g.STATE_CD",   "g.STATE_NAMED",
                        "g.CLSTATE_CD", "g.CLSTATE_NAMED"};
    sql += selectAs(r, keys, split + zeroList(10) + QStringList{"g.T0", "g.T1", "g.T2", "g.T3"}) +
           QStringLiteral(
               " FROM (SELECT b.EXCHANGE AS EXCH, b.BILLDATE AS WDATE, b.BDATE AS TR_DATE, b.CLIENTID AS CLIENT, "
               "%1 AS BRANCH, %2 AS STATE_CD, %3 AS STATE_NAMED, %4 AS CLSTATE_CD, %5 AS CLSTATE_NAMED, "
               "COALESCE(b.TAX1_GST, 'N') AS F1, COALESCE(b.TAX2_GST, 'N') AS F2, COALESCE(b.TAX3_GST, 'N') AS F3, "
               "SUM(COALESCE(b.BROK, 0)) AS H0, SUM(COALESCE(b.NSETAX, 0)) AS H1, SUM(COALESCE(b.TAX1, 0)) AS H2, "
               "SUM(COALESCE(b.TAX2, 0)) AS H3, SUM(COALESCE(b.TAX3, 0)) AS H4, SUM(COALESCE(b.CGST, 0)) AS T0, "
               "SUM(COALESCE(b.SGST, 0)) AS T1, SUM(COALESCE(b.IGST, 0)) AS T2, SUM(COALESCE(b.UTT, 0)) AS T3 "
               "FROM %6 b JOIN %7 p ON p.PAR_CODE = b.CLIENTID JOIN %8 c ON c.EXCHANGE = b.EXCHANGE "
               "LEFT JOIN %9 ds ON ds.CODE = b.DEALING_STATECD LEFT JOIN %9 cs ON cs.CODE = b.CLIENT_STATECD "
               // An exchange without an own clearing-member code leaves out nothing.
               "WHERE (c.COMCMID IS NULL OR b.CLIENTID <> c.COMCMID)")
               .arg(branch, dealing, named(QStringLiteral("ds")), clientState, named(QStringLiteral("cs")),
                    s.table(tables::CUBILL), s.table(tables::CUPARTYMST), s.table(tables::CUPARA),
                    s.table(tables::GSTSTATEMST));
    addLineFilters(r, QStringLiteral("b.EXCHANGE"),
                   r.tradeDate ? QStringLiteral("b.BDATE") : QStringLiteral("b.BILLDATE"), QStringLiteral("b.CLIENTID"),
                   sql, params);
    addPartyFilters(r, branch, dealing, sql, params);
    // The client's name follows from his code: the bills are grouped
    // without it.
    sql += QStringLiteral(
               " GROUP BY b.EXCHANGE, b.BILLDATE, b.BDATE, b.CLIENTID, %1, %2, %3, %4, %5, "
               "COALESCE(b.TAX1_GST, 'N'), COALESCE(b.TAX2_GST, 'N'), COALESCE(b.TAX3_GST, 'N') "
               "HAVING SUM(COALESCE(b.CGST, 0) + COALESCE(b.SGST, 0) + COALESCE(b.IGST, 0) + "
               "COALESCE(b.UTT, 0)) <> 0) g")
               .arg(branch, dealing, named(QStringLiteral("ds")), clientState, named(QStringLiteral("cs")));
}

// The call-and-trade part: GST worked out per line from the dealing
// branch's and the client's states, each line rounded before it is summed.
// The states are the client's, so each client's lines are summed first and
// the rates chosen after.
void callTradePart(const Session& s, const GstRegisterRequest& r, QString& sql, db::Params& params) {
    const db::Dialect& d = s.db().dialect();
    const LedgerGrain grain = ledgerGrain(r);
    const QString dealing = QStringLiteral("COALESCE(br.STCODE, c.DEF_STCODE)");
    const QString clientState = QStringLiteral("COALESCE(p.GSTSTATECODE, c.DEF_STCODE)");
    const QString same = dealing + QStringLiteral(" = ") + clientState;
    const QStringList parts{
        QStringLiteral("CASE WHEN %1 THEN k.NINE ELSE 0 END").arg(same),
        QStringLiteral("CASE WHEN %1 AND COALESCE(st.UT, 'N') <> 'Y' THEN k.NINE ELSE 0 END").arg(same),
        QStringLiteral("CASE WHEN %1 THEN 0 ELSE k.EIGHTEEN END").arg(same),
        QStringLiteral("CASE WHEN %1 AND st.UT = 'Y' THEN k.NINE ELSE 0 END").arg(same)};
    const PartKeys keys{"k.EXCHANGE",
                        groupedDay(grain),
                        "COALESCE(p.BRANCHIND, 'HO')",
                        "k.CLIENT",
                        dealing,
                        named(QStringLiteral("ds")),
                        clientState,
                        named(QStringLiteral("cs"))};
    sql +=
        selectAs(r, keys, zeroList(30) + QStringList{"k.CREDIT"} + parts + parts) +
        QStringLiteral(
            " FROM (SELECT l.EXCHANGE AS EXCHANGE, l.ETAX_CLIENT AS CLIENT, %1SUM(l.CREDIT) AS CREDIT, "
            "SUM(%2) AS NINE, SUM(%3) AS EIGHTEEN FROM %4 l JOIN %5 c ON c.EXCHANGE = l.EXCHANGE AND "
            "c.CLTR_CONTROLAC = l.PARTY_CD WHERE l.TRN_TYPE = 'F' AND l.CREDIT > 0 AND l.BILLNO LIKE 'CNT%'")
            .arg(dayColumn(grain), d.roundSql(QStringLiteral("l.CREDIT * 0.09"), 2),
                 d.roundSql(QStringLiteral("l.CREDIT * 0.18"), 2), s.table(tables::PARTYTRN), s.table(tables::CUPARA));
    addLineFilters(r, QStringLiteral("l.EXCHANGE"), ledgerDay(r), QStringLiteral("l.ETAX_CLIENT"), sql, params);
    sql += QStringLiteral(
               " GROUP BY l.EXCHANGE, l.ETAX_CLIENT%1) k JOIN %2 c ON c.EXCHANGE = k.EXCHANGE "
               "JOIN %3 p ON p.PAR_CODE = k.CLIENT JOIN %4 br ON br.CODE = COALESCE(p.BRANCHIND, 'HO') "
               "LEFT JOIN %5 st ON st.STATEID = p.GSTSTATECODE LEFT JOIN %6 ds ON ds.CODE = %7 "
               "LEFT JOIN %6 cs ON cs.CODE = %8 "
               // Both states must be known. Written so that the server keeps
               // the names' joins last: as inner joins, PostgreSQL paired the
               // branches with the exchanges first and read the control
               // account's lines once for each pair.
               "WHERE CASE WHEN ds.CODE IS NULL OR cs.CODE IS NULL THEN 0 ELSE 1 END = 1")
               .arg(dayKey(grain), s.table(tables::CUPARA), s.table(tables::CUPARTYMST), s.table(tables::BRANCHMST),
                    s.table(tables::STATEMST), s.table(tables::GSTSTATEMST), dealing, clientState);
    addPartyFilters(r, QStringLiteral("COALESCE(p.BRANCHIND, 'HO')"), dealing, sql, params);
}

// The expense part: the schedule's charges posted as "G" lines, and the
// GST lines the same posting wrote beside them, told apart by account code;
// summed per client and the lines' own branch and states before the masters
// are read.
void expensePart(const Session& s, const GstRegisterRequest& r, QString& sql, db::Params& params) {
    const LedgerGrain grain = ledgerGrain(r);
    const QString branch = QStringLiteral("COALESCE(k.DEALING_BRCODE, p.BRANCHIND, 'HO')");
    const QString dealing = QStringLiteral("COALESCE(k.DEALING_STATECD, c.DEF_STCODE)");
    const QString clientState = QStringLiteral("COALESCE(k.CLIENT_STATECD, c.DEF_STCODE)");
    const QString charge = QStringLiteral("l.PARTY_CD NOT LIKE '%GST%' AND l.PARTY_CD NOT LIKE '%UTT%'");
    const QString credit = QStringLiteral("COALESCE(l.CREDIT, 0)");
    QStringList sums{QStringLiteral("SUM(CASE WHEN %1 THEN %2 ELSE 0 END) AS SOFT").arg(charge, credit)};
    const QStringList taxes{"k.T0", "k.T1", "k.T2", "k.T3"};
    int t = 0;
    db::Params taxAccounts;
    for (const char* prefix : {"CGS", "SGS", "IGS", "UTT"}) {
        sums << QStringLiteral("SUM(CASE WHEN l.PARTY_CD LIKE ? THEN %1 ELSE 0 END) AS T%2").arg(credit).arg(t++);
        taxAccounts.add(QLatin1String(prefix) + QLatin1Char('%'));
    }
    const QString keys =
        QStringLiteral("l.EXCHANGE, l.ETAX_CLIENT, l.DEALING_BRCODE, l.DEALING_STATECD, l.CLIENT_STATECD");
    const PartKeys grouped{"k.EXCHANGE", groupedDay(grain),           branch,      "k.ETAX_CLIENT",
                           dealing,      named(QStringLiteral("ds")), clientState, named(QStringLiteral("cs"))};
    sql += selectAs(r, grouped, zeroList(25) + QStringList{"k.SOFT"} + taxes + zeroList(5) + taxes) +
           QStringLiteral(
               " FROM (SELECT %1, %2%3 FROM %4 l WHERE l.TRN_TYPE = 'G' AND (%5 OR "
               "l.PARTY_CD LIKE 'CGS%' OR l.PARTY_CD LIKE 'SGS%' OR l.PARTY_CD LIKE 'IGS%' OR "
               "l.PARTY_CD LIKE 'UTT%')")
               .arg(keys, dayColumn(grain), sums.join(QStringLiteral(", ")), s.table(tables::PARTYTRN), charge);
    params.append(taxAccounts);
    addLineFilters(r, QStringLiteral("l.EXCHANGE"), ledgerDay(r), QStringLiteral("l.ETAX_CLIENT"), sql, params);
    sql += QStringLiteral(
               " GROUP BY %1%2) k JOIN %3 p ON p.PAR_CODE = k.ETAX_CLIENT JOIN %4 c ON c.EXCHANGE = k.EXCHANGE "
               "JOIN %5 ds ON ds.CODE = %6 JOIN %5 cs ON cs.CODE = %7 WHERE 1 = 1")
               .arg(keys, dayKey(grain), s.table(tables::CUPARTYMST), s.table(tables::CUPARA),
                    s.table(tables::GSTSTATEMST), dealing, clientState);
    addPartyFilters(r, branch, dealing, sql, params);
}

}  // namespace

QString monthText(const QDate& day) {
    static const char* const months[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                         "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    return QStringLiteral("%1-%2").arg(QLatin1String(months[day.month() - 1])).arg(day.year());
}

GstRegisterTexts gstRegisterTexts(const Session& s) {
    GstRegisterTexts texts;
    const QString parameters = s.table(tables::CUPARA);
    const std::optional<db::Row> nse = s.db().queryRow(
        QStringLiteral("SELECT TAX1NARR, TAX2NARR, TAX3NARR, TAX4NARR FROM %1 WHERE EXCHANGE = 'NSE'").arg(parameters));
    const char* const fallbacks[] = {"Sebi Charges", "Clearing Charges", "TAX3 Charges", "TAX4 Charges"};
    for (int i = 0; i < 4; ++i) {
        const QString narration = nse && !nse->isNull(i) ? nse->text(i) : QString::fromLatin1(fallbacks[i]);
        texts.narrations << (i == 0 && nse ? QStringLiteral("Clearing Charges/") + narration : narration);
    }
    const std::optional<db::Row> company = s.db().queryRow(
        QStringLiteral("SELECT COMP_OFF_NAME, COMP_OFF_CONT_NO, COMP_OFF_EMAIL, GREV_EMAIL, CINNO FROM %1 "
                       "WHERE EXCHANGE = ?")
            .arg(parameters),
        {s.vars.defaultExchange});
    for (int i = 0; i < 5; ++i)
        texts.company << (company ? company->text(i) : QString());
    if (const std::optional<db::Row> year = s.db().queryRow(
            QStringLiteral("SELECT FINYRFROM, FINYRTO FROM %1 WHERE FINYRFROM IS NOT NULL ORDER BY EXCHANGE")
                .arg(parameters))) {
        texts.financialFrom = year->date(0);
        texts.financialTo = year->date(1);
    }
    return texts;
}

QString stateText(const QString& code, const QString& name) { return code + QLatin1Char('-') + titleCase(name); }

const QStringList& gstRegisterColumns() {
    static const QStringList columns = [] {
        QStringList c{"FDate", "TDate", "STN", "WDATE", "BRANCH", "CLIENT", "NAME", "STATE", "CLSTATE"};
        for (const Head& h : kHeads) {
            c << QLatin1String(h.column);
            for (const char* tax : kTaxes)
                c << QStringLiteral("%1_%2").arg(QLatin1String(tax), QLatin1String(h.suffix));
        }
        for (const char* tax : kTaxes)
            c << QLatin1String(tax);
        return c;
    }();
    return columns;
}

GstRegisterQuery gstRegisterQuery(const Session& s, const GstRegisterRequest& r) {
    QString parts;
    db::Params params;
    billPart(s, r, parts, params);
    parts += QStringLiteral(" UNION ALL ");
    callTradePart(s, r, parts, params);
    parts += QStringLiteral(" UNION ALL ");
    expensePart(s, r, parts, params);
    QStringList keys = keyNames(r), sums;
    for (QString& key : keys)
        key.prepend(QStringLiteral("u."));
    for (int i = 0; i < kAmounts; ++i)
        sums << QStringLiteral("SUM(u.%1) AS %1").arg(amountName(i));
    QString grouped = QStringLiteral("(SELECT %1, %2 FROM (%3) u GROUP BY %1) k")
                          .arg(keys.join(QStringLiteral(", ")), sums.join(QStringLiteral(", ")), parts);
    const QString exchange = r.exchangeWise ? QStringLiteral("k.EXCH") : QStringLiteral("NULL");
    QStringList shown;
    QString order;
    if (r.clientWise) {
        // The names once per register row: the client's from the client
        // master, a state's where the rows of the group named it.
        grouped += QStringLiteral(
                       " JOIN %1 p ON p.PAR_CODE = k.CLIENT LEFT JOIN %2 ds ON k.STATE_NAMED = 1 AND "
                       "ds.CODE = k.STATE_CD LEFT JOIN %2 cs ON k.CLSTATE_NAMED = 1 AND cs.CODE = k.CLSTATE_CD")
                       .arg(s.table(tables::CUPARTYMST), s.table(tables::GSTSTATEMST));
        shown = QStringList{exchange,  QStringLiteral("NULL"), "k.BRANCH", "k.CLIENT", "p.PAR_NAME", "k.STATE_CD",
                            "ds.NAME", "k.CLSTATE_CD",         "cs.NAME"};
        // Empty as '': the engines put NULL at opposite ends.
        const QString dealing = QStringLiteral("COALESCE(k.STATE_CD, ''), COALESCE(ds.NAME, '')");
        order = r.stateWise ? dealing + QStringLiteral(", k.CLIENT") : QStringLiteral("k.CLIENT");
        order += QStringLiteral(", COALESCE(k.BRANCH, ''), COALESCE(p.PAR_NAME, ''), ") + dealing +
                 QStringLiteral(", COALESCE(k.CLSTATE_CD, ''), COALESCE(cs.NAME, '')");
    } else {
        shown = QStringList{exchange, QStringLiteral("k.DAY")} + QStringList(7, QStringLiteral("NULL"));
        order = QStringLiteral("k.DAY");
    }
    if (r.exchangeWise)
        order += QStringLiteral(", k.EXCH");
    QStringList amounts;
    for (int i = 0; i < kAmounts; ++i)
        amounts << QStringLiteral("k.") + amountName(i);
    const QString sql = QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY %4")
                            .arg(shown.join(QStringLiteral(", ")), amounts.join(QStringLiteral(", ")), grouped, order);
    return {sql, params};
}

namespace {

// One register row from a row of the statement: the heads that are always
// 0 put back in their places, every sum taken to the paisa.
QVariantList registerRow(const GstRegisterRequest& r, const db::Query& q) {
    auto text = [&](int column) { return q.isNull(column) ? QVariant() : QVariant(q.text(column)); };
    QVariantList row{r.from, r.to, r.exchangeWise ? QVariant(q.text(0) + QStringLiteral("-SX")) : QVariant()};
    row << (r.clientWise ? QVariant() : QVariant(q.date(1)));
    row << (r.clientWise && r.branchWise ? text(2) : QVariant());
    row << (r.clientWise ? text(3) : QVariant()) << (r.clientWise ? text(4) : QVariant());
    if (r.clientWise && r.stateWise)
        row << stateText(q.text(5), q.text(6)) << stateText(q.text(7), q.text(8));
    else
        row << QVariant() << QVariant();
    int amount = kPartyColumns;
    for (const Head& h : kHeads)
        for (int i = 0; i < 5; ++i)
            row << (h.carried ? roundDecimal(q.number(amount++), 2) : 0.0);
    for (int t = 0; t < 4; ++t)
        row << roundDecimal(q.number(amount++), 2);
    return row;
}

// The month-wise register from the date-wise rows: each month's sums in
// calendar order, by segment within a month.
void foldMonths(const std::vector<QVariantList>& days, const report::RowSource::Sink& sink) {
    QMap<std::pair<int, QString>, QVariantList> months;
    for (const QVariantList& day : days) {
        const QDate d = day[3].toDate();
        QVariantList& month = months[{d.year() * 100 + d.month(), day[2].toString()}];
        if (month.isEmpty()) {
            month = day;
            month[3] = monthText(d);
            continue;
        }
        for (qsizetype c = kPartyColumns; c < day.size(); ++c)
            month[c] = roundDecimal(month[c].toDouble() + day[c].toDouble(), 2);
    }
    for (const QVariantList& month : months)
        sink(month);
}

}  // namespace

report::RowSource gstRegister(const Session& s, const GstRegisterRequest& r) {
    const GstRegisterQuery query = gstRegisterQuery(s, r);
    return report::RowSource(gstRegisterColumns(), [&s, r, query](const report::RowSource::Sink& sink) {
        db::Query q = s.db().query(query.sql, query.params);
        if (!r.clientWise && r.monthWise) {
            std::vector<QVariantList> days;
            while (q.next())
                days.push_back(registerRow(r, q));
            foldMonths(days, sink);
            return;
        }
        while (q.next())
            sink(registerRow(r, q));
    });
}

}  // namespace velto::billing::taxes

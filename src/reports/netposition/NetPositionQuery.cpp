#include "NetPositionQuery.h"

#include "NetPositionParts.h"
#include "common/DuplicateChecks.h"
#include "common/Parameters.h"
#include "common/Session.h"
#include "common/SettingsRows.h"
#include "schema/Tables.h"

namespace velto::reports::netposition {

namespace {

using namespace query;

QDate previousCloseDay(const QueryFacts& f) {
    const QString exchange = f.sel.exchange == kAll ? QStringLiteral("NSE") : f.sel.exchange;
    return db::toDateTime(f.s.db().scalar(QStringLiteral("SELECT MAX(WDATE) FROM %1 WHERE WDATE < ? AND EXCHANGE = ?")
                                              .arg(f.s.table(tables::CUDAILYPRICE)),
                                          {dateValue(f.sel.dateFrom), exchange}))
        .date();
}

QString footer(const QueryFacts& f) {
    auto row = f.s.db().queryRow(
        QStringLiteral("SELECT REPORTFOOTER FROM %1 WHERE REPORTTYPE = ?").arg(f.s.table(tables::REPORTMSG)),
        {QStringLiteral("Net Position")});
    return row ? row->text(0) : QString();
}

// Whether a trade of T falls before its exchange's switch to the newer
// service-tax rate, as 1 or 0: the bills' rule. The switch days are read
// here and bound, so that the sum over the book meets no table of
// parameters, whose few rows the server's planner cannot reckon with.
Sql olderRate(const QueryFacts& f) {
    Sql q;
    q << QStringLiteral("SELECT EXCHANGE, NEWSTAXDATE FROM %1 WHERE NEWSTAXDATE IS NOT NULL")
             .arg(f.s.table(tables::CUPARA));
    if (f.sel.exchange != kAll)
        q.bind(QStringLiteral(" AND EXCHANGE = ?"), f.sel.exchange);
    Sql when;
    auto rows = f.s.db().query(q.text, q.params);
    while (rows.next()) {
        when.bind(QStringLiteral(" WHEN T.EXCHANGE = ?"), rows.text(0));
        when.bind(QStringLiteral(" AND T.TRADE_DATE < ? THEN 1"), db::toDateTime(rows.rawValue(1)));
    }
    return cases(when, QStringLiteral("0"));
}

// The service-tax rate of a line of G, as a decimal: its exchange's
// older rate where its trades fall before the switch, else the newer.
// Read here and bound, as the switch days are: met in the statement, the
// exchanges' parameters left the server's planner reckoning with a single
// line, and it searched the masters of every line one by one.
Sql taxRate(const QueryFacts& f) {
    Sql when;
    auto rows = f.s.db().query(QStringLiteral("SELECT EXCHANGE, %1, %2 FROM %3")
                                   .arg(f.d.decimalTextSql(QStringLiteral("STAXPER_OLD")),
                                        f.d.decimalTextSql(QStringLiteral("STAXPER")), f.s.table(tables::CUPARA)));
    while (rows.next()) {
        when.bind(QStringLiteral(" WHEN G.EXCHANGE = ?"), rows.text(0));
        when.bind(QStringLiteral(" THEN CASE WHEN G.OLDERRATE = 1 THEN %1").arg(f.d.decimalSql(QStringLiteral("?"))),
                  rows.rawValue(1));
        when.bind(QStringLiteral(" ELSE %1 END").arg(f.d.decimalSql(QStringLiteral("?"))), rows.rawValue(2));
    }
    return cases(when, QStringLiteral("NULL"));
}

// What the statement's parts read of the company, read once and bound.
QueryFacts readFacts(const Session& s, const NetPositionSelection& sel, const std::optional<CodeList>& codes) {
    QueryFacts f{s, sel, codes, s.db().dialect(), settingsJoinSql(s, {QStringLiteral("STAXMETHOD")})};
    f.userIdWise = sel.userIdWise || sel.userClient;
    f.ownCmId = GetOwnCmId(s, sel.exchange);
    if (sel.optionBf())
        f.previousClose = previousCloseDay(f);
    f.footer = footer(f);
    f.olderRate = olderRate(f);
    // A day without reference rates values every trade at its own price,
    // without a search of the rates for each.
    f.rates = s.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE TRDATE = ?").arg(s.table(tables::RBIREFRATE)),
                            {dateValue(sel.closingDate)});
    f.taxRate = taxRate(f);
    f.layers = sel.includeTaxes() || sel.withMargin || sel.withFundBalance;
    return f;
}

// The rows of every branch the selection asks for, one after the other.
Sql branches(const QueryFacts& f) {
    Sql all = branch(f, Branch::Period);
    if (f.sel.firstBf())
        all << QStringLiteral(" UNION ALL ") << branch(f, Branch::FirstDayBf);
    if (f.sel.optionBf())
        all << QStringLiteral(" UNION ALL ") << branch(f, Branch::OptionBf);
    if (f.sel.lastCf())
        all << QStringLiteral(" UNION ALL ") << branch(f, Branch::LastDayCf);
    return all;
}

}  // namespace

NetPositionQuery NetPositionQuery::build(const Session& session, const NetPositionSelection& selection,
                                         const std::optional<CodeList>& codes, Order order) {
    const QueryFacts f = readFacts(session, selection, codes);
    NetPositionQuery q;
    q.userIdWise = f.userIdWise;
    q.ownCmId = f.ownCmId;
    q.previousCloseDay = f.previousClose;
    // The columns the same on every row travel beside the statement, not
    // through it: a quarter of reading the day's positions was reading them.
    const std::map<QString, QVariant> same = constantColumns(f);
    QStringList columns;
    for (const QString& c : outerColumns(f)) {
        const QString name = c.contains(QStringLiteral(" AS ")) ? c.section(QStringLiteral(" AS "), -1) : c.mid(2);
        if (const auto constant = same.find(name); constant != same.end()) {
            q.constantFields << name;
            q.constantValues << constant->second;
            continue;
        }
        columns << c;
        q.columns << name;
    }
    Sql all;
    all << QStringLiteral("SELECT ") << columns.join(QStringLiteral(", ")) << QStringLiteral(" FROM (")
        << positionSelect(f, branches(f)) << QStringLiteral(") A") << layerJoins(f) << QStringLiteral(" ORDER BY ");
    if (codes)
        all << f.d.binaryText(QStringLiteral("A.LISTCODE")) << QStringLiteral(", ");
    if (order == Order::ExchangeClient)
        all << QStringLiteral("A.ex1, ");
    all << f.d.binaryText(QStringLiteral("A.CODE"))
        << QStringLiteral(", A.symbol, A.EXPIRYDATE, A.STRIKEPRICE, A.optiontype, A.userid, A.orgclientid");
    q.sql = all.text;
    q.params = all.params;
    q.constantFields << QStringLiteral("FDATE") << QStringLiteral("TDATE") << QStringLiteral("ClosDate");
    q.constantValues << dateValue(selection.dateFrom) << dateValue(selection.dateTo)
                     << dateValue(selection.closingDate);
    return q;
}

QDate marginDay(const Session& session, const NetPositionSelection& selection) {
    Sql q;
    q << QStringLiteral("SELECT MAX(WDATE) FROM %1 WHERE ").arg(session.table(tables::CUMARGIN));
    if (selection.asOnDate()) {
        q.bind(QStringLiteral("WDATE <= ?"), dateValue(selection.dateFrom));
    } else {
        q.bind(QStringLiteral("WDATE BETWEEN ?"), dateValue(selection.dateFrom));
        q.bind(QStringLiteral(" AND ?"), dateValue(selection.dateTo));
    }
    if (selection.exchange.compare(QStringLiteral("ALL"), Qt::CaseInsensitive) != 0)
        q.bind(QStringLiteral(" AND EXCHANGE = ?"), selection.exchange);
    const QDate day = db::toDateTime(session.db().scalar(q.text, q.params)).date();
    return day.isValid() ? day : selection.dateTo;
}

std::optional<QString> checkMasters(const Session& session, const NetPositionSelection& selection,
                                    const std::function<void(const QString&)>& checking) {
    const auto text = [](const QDate& d) { return d.toString(QStringLiteral("dd-MM-yyyy")); };
    if (checking)
        checking(QStringLiteral("Checking Double Closing Rates"));
    if (HasDuplicatePrices(session, text(selection.closingDate), selection.exchange))
        return QStringLiteral("Double Closing Rates Found for this date ");
    if (checking)
        checking(QStringLiteral("Checking Double Contracts"));
    if (HasDuplicateContracts(session, text(selection.dateFrom), selection.exchange))
        return QStringLiteral("Double Contract Found");
    return std::nullopt;
}

}  // namespace velto::reports::netposition

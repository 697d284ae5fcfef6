/*
 * Builds one SQL selection over the trade book and delivers it either as raw rows for a report or
 * as formatted text for the grid. The ordered field names of a set drive everything: each name is
 * looked up for its SQL expression, kind and grid format, and the select list, the kinds and the
 * delivered values all follow that order by position. Filters add their SQL and their parameter
 * together, because the placeholders are filled in the order they appear. Reports and grid share
 * the same filters and sorting, so for one request they differ only by set.
 */
#include "TradeCheckList.h"

#include "common/SettingsRows.h"
#include "platform/format/Format.h"

#include <QHash>
#include <QLocale>

namespace velto::trades {

namespace {

using Kind = db::FieldKind;

// One field of a set. The expression goes into the select list as it stands, the kind goes to the
// row source or the grid formatter, and only tradeCheckGridRows reads the grid format.
struct Column {
    QString expression;
    Kind kind;
    QString gridFormat;  // how the grid shows it; empty: as stored
};

// The client code a row shows, used both as a field and as a sort key, so that the printed order
// follows the printed code. The contract-note set ignores the short-code choice: it takes the
// short code where there is one and the trade's own client code otherwise.
QString clientCodeOf(const TradeCheckRequest& r, TradeCheckSet set) {
    if (set == TradeCheckSet::ContractNotes)
        return QStringLiteral("COALESCE(p1.SHORTCODE, t.CLIENTCODE)");
    // With short codes asked for there is no fallback here, so a client without one shows a null
    // code.
    return r.shortCodes ? QStringLiteral("p1.SHORTCODE") : QStringLiteral("p.PAR_CODE");
}

// Every field a set may deliver, by the name its layout reads.
QHash<QString, Column> columns(const TradeCheckRequest& r, TradeCheckSet set) {
    const QString date = QStringLiteral("dd-MM-yyyy");
    // Sales are the trades with a quantity below zero; a zero or null quantity reads as Buy. Value
    // keeps the sign of the quantity: -10 at 150.25 gives -1502.50. Brok and trn_Brok are the same
    // amount, null taken as 0, under the two names the sets use, and only Brok carries a grid
    // format.
    return {
        {QStringLiteral("exchange"), {QStringLiteral("t.EXCHANGE"), Kind::Text, {}}},
        {QStringLiteral("clientcode"), {clientCodeOf(r, set), Kind::Text, {}}},
        {QStringLiteral("par_name"), {QStringLiteral("p.PAR_NAME"), Kind::Text, {}}},
        {QStringLiteral("orgclientid"), {QStringLiteral("t.ORGCLIENTID"), Kind::Text, {}}},
        {QStringLiteral("tradeno"), {QStringLiteral("t.TRADENO"), Kind::Number, {}}},
        {QStringLiteral("trade_time"), {QStringLiteral("t.TRADE_TIME"), Kind::Text, {}}},
        {QStringLiteral("trade_date"), {QStringLiteral("t.TRADE_DATE"), Kind::Date, date}},
        // Order numbers run to 21 digits, past what a double holds: the grid
        // and the contract-note set take the database's text of them.
        {QStringLiteral("orderno"), set == TradeCheckSet::Plain
                                        ? Column{QStringLiteral("t.ORDERNO"), Kind::Number, {}}
                                        : Column{QStringLiteral("CAST(t.ORDERNO AS VARCHAR(30))"), Kind::Text, {}}},
        {QStringLiteral("order_time"), {QStringLiteral("t.ORDER_TIME"), Kind::Text, {}}},
        {QStringLiteral("symbol"), {QStringLiteral("t.SYMBOL"), Kind::Text, {}}},
        {QStringLiteral("expirydate"), {QStringLiteral("t.EXPIRYDATE"), Kind::Date, date}},
        {QStringLiteral("optiontype"), {QStringLiteral("t.OPTIONTYPE"), Kind::Text, {}}},
        {QStringLiteral("strikeprice"), {QStringLiteral("t.STRIKEPRICE"), Kind::Number, {}}},
        {QStringLiteral("multiplier"), {QStringLiteral("t.MULTIPLIER"), Kind::Number, {}}},
        {QStringLiteral("buysell"),
         {QStringLiteral("CASE WHEN t.TRN_QTY < 0 THEN 'Sell' ELSE 'Buy' END"), Kind::Text, {}}},
        {QStringLiteral("qty"), {QStringLiteral("t.TRN_QTY"), Kind::Number, {}}},
        {QStringLiteral("tradeprice"), {QStringLiteral("t.TRADEPRICE"), Kind::Number, QStringLiteral("0.0000")}},
        {QStringLiteral("Value"), {QStringLiteral("t.TRN_QTY * t.TRADEPRICE"), Kind::Number, QStringLiteral("0.00")}},
        {QStringLiteral("netprice"), {QStringLiteral("t.NETPRICE"), Kind::Number, QStringLiteral("0.0000")}},
        {QStringLiteral("itaxno"), {QStringLiteral("p.ITAXNO"), Kind::Text, {}}},
        {QStringLiteral("Brok"), {QStringLiteral("COALESCE(t.TRN_BROK, 0)"), Kind::Number, QStringLiteral("0.00")}},
        {QStringLiteral("trn_Brok"), {QStringLiteral("COALESCE(t.TRN_BROK, 0)"), Kind::Number, {}}},
        {QStringLiteral("userid"), {QStringLiteral("t.USERID"), Kind::Text, {}}},
        {QStringLiteral("contno"), {QStringLiteral("pc.CONTNO"), Kind::Text, {}}},
    };
}

// The statement, the values for its placeholders in order, and the columns in select order, which
// the readers use to match a result column to its kind and format.
struct Selection {
    QString sql;
    db::Params params;
    std::vector<Column> columns;
};

// One selection for the three sets: they differ only in their fields and in
// the contract notes the last one needs. The own clearing-member id is left
// out only where the exchange's parameters name one; older versions compared
// with an empty id there and so listed nothing.
Selection selection(const Session& s, const TradeCheckRequest& r, TradeCheckSet set) {
    // Each field name must have an entry in the lookup: a missing one would yield an empty
    // expression and so a select list the database rejects. The columns are pushed in field order,
    // which makes index c of a result row index c of sel.columns.
    const auto all = columns(r, set);
    Selection sel;
    QStringList shown;
    for (const QString& field : tradeCheckFields(set)) {
        sel.columns.push_back(all.value(field));
        shown << sel.columns.back().expression;
    }
    // Both joins are inner joins, so a trade with no matching row in either joined table drops
    // out. All four markers are filled by one arg call, so text put in for one is never searched
    // for another.
    sel.sql = QStringLiteral(
                  "SELECT %1 FROM %2 t JOIN %3 p ON p.PAR_CODE = t.CLIENTCODE JOIN %4 p1 ON p1.PARTY_CD = "
                  "p.PAR_CODE AND p1.EXCHANGE = t.EXCHANGE")
                  .arg(shown.join(QStringLiteral(", ")), s.table(tables::CUTRNMAST), s.table(tables::CUPARTYMST),
                       settingsJoinSql(s));
    if (set == TradeCheckSet::ContractNotes)
        sel.sql += QStringLiteral(
                       " JOIN %1 pc ON pc.PARTY_CD = t.CLIENTCODE AND pc.PDATE = t.TRADE_DATE AND pc.EXCHANGE = "
                       "t.EXCHANGE")
                       .arg(s.table(tables::CUPARTYCONT));
    sel.sql += QStringLiteral(
        " WHERE t.TRADE_DATE >= ? AND t.TRADE_DATE <= ? AND t.EXCHANGE = ? AND t.TRADESTATUS NOT IN ('BF', 'CF', "
        "'CL')");
    // These three values belong to the first three placeholders. Every later filter appends its
    // text and its value in the same step; moving one without the other would bind values to the
    // wrong conditions.
    sel.params.add(r.from).add(r.to).add(r.exchange);
    if (!r.client.isEmpty()) {
        sel.sql += QStringLiteral(" AND t.CLIENTCODE = ?");
        sel.params.add(r.client);
    }
    if (!r.userId.isEmpty()) {
        sel.sql += QStringLiteral(" AND t.USERID = ?");
        sel.params.add(r.userId);
    }
    // A minimum of 0 is still a filter, as only an absent one is skipped. Since sales have
    // negative values, a sale of 10 at 150, worth -1500, fails a minimum of 1000 and passes one of
    // -2000.
    if (r.minimumValue) {
        sel.sql += QStringLiteral(" AND t.TRN_QTY * t.TRADEPRICE >= ?");
        sel.params.add(*r.minimumValue);
    }
    // A parameter row whose COMCMID is null matches no client, so NOT EXISTS stays true and
    // nothing is left out on its account.
    if (!r.ownTrades) {
        sel.sql += QStringLiteral(
                       " AND NOT EXISTS (SELECT 1 FROM %1 own WHERE own.EXCHANGE = ? AND own.COMCMID = t.CLIENTCODE)")
                       .arg(s.table(tables::CUPARA));
        sel.params.add(r.exchange);
    }
    // Clients without a short code sort last, as they did on Oracle, on both engines.
    const QString client = QStringLiteral("CASE WHEN %1 IS NULL THEN 1 ELSE 0 END, %1").arg(clientCodeOf(r, set));
    // Each case opens the ORDER BY clause, and the row id added after the switch continues it with
    // a comma; a new order without a case here would leave that comma hanging on the WHERE clause.
    // The client key is two expressions, the null test first and then the code itself.
    switch (r.order) {
    case TradeCheckOrder::DateClient:
        sel.sql += QStringLiteral(" ORDER BY t.TRADE_DATE, %1").arg(client);
        break;
    case TradeCheckOrder::ClientDate:
        sel.sql += QStringLiteral(" ORDER BY %1, t.TRADE_DATE").arg(client);
        break;
    case TradeCheckOrder::DateTradeNo:
        sel.sql += QStringLiteral(" ORDER BY t.TRADE_DATE, t.TRADENO");
        break;
    }
    // Trades equal on the keys keep their booking order, so that two
    // printings of one day read alike.
    sel.sql += QStringLiteral(", t.ROW_ID");
    return sel;
}

}  // namespace

// The month abbreviation comes from the English locale, so the heading reads the same whatever
// language the machine is set to.
QString tradeCheckPeriod(const TradeCheckRequest& r) {
    const QString form = QStringLiteral("dd-MMM-yyyy");
    const QLocale english(QLocale::English);
    return QStringLiteral("Date From - ") + english.toString(r.from, form) + QStringLiteral(" To ") +
           english.toString(r.to, form);
}

// The order given here is the order of the select list and of the values in each row. A name added
// here needs its entry in columns() as well. A value outside the enumeration gives an empty list.
QStringList tradeCheckFields(TradeCheckSet set) {
    switch (set) {
    case TradeCheckSet::Grid:
        return {"exchange",    "clientcode", "par_name",   "orgclientid", "tradeno",    "trade_time",
                "trade_date",  "orderno",    "order_time", "symbol",      "expirydate", "optiontype",
                "strikeprice", "multiplier", "buysell",    "qty",         "tradeprice", "Value",
                "netprice",    "itaxno",     "Brok",       "userid"};
    case TradeCheckSet::Plain:
        // Unlike the other two sets, this one has no option type and no strike price.
        return {"exchange",    "userid",   "symbol",  "expirydate", "multiplier", "trade_time", "trade_date",
                "tradeno",     "orderno",  "buysell", "qty",        "tradeprice", "Value",      "clientcode",
                "orgclientid", "par_name", "itaxno",  "netprice",   "Brok",       "order_time"};
    case TradeCheckSet::ContractNotes:
        // The grid's fields in the grid's order, with trn_Brok in place of Brok and the contract
        // note number added at the end.
        return {"exchange",    "clientcode", "par_name",   "orgclientid", "tradeno",    "trade_time",
                "trade_date",  "orderno",    "order_time", "symbol",      "expirydate", "optiontype",
                "strikeprice", "multiplier", "buysell",    "qty",         "tradeprice", "Value",
                "netprice",    "itaxno",     "trn_Brok",   "userid",      "contno"};
    }
    return {};
}

report::RowSource tradeCheckRows(const Session& s, const TradeCheckRequest& request, TradeCheckSet set) {
    const Selection sel = selection(s, request, set);
    std::vector<db::FieldKind> kinds;
    kinds.reserve(sel.columns.size());
    for (const Column& c : sel.columns)
        kinds.push_back(c.kind);
    // The selection is copied into the function, so the request need not outlive this call, but
    // the session is held by reference and must live as long as the row source may be opened. The
    // query runs inside the function, which is why each opening sees the current trades. Values
    // pass unformatted.
    return report::RowSource(
        tradeCheckFields(set),
        [&s, sel](const report::RowSource::Sink& sink) {
            auto q = s.db().query(sel.sql, sel.params);
            const int n = int(sel.columns.size());
            QVariantList row;
            while (q.next()) {
                row.clear();
                for (int c = 0; c < n; ++c)
                    row.append(q.rawValue(c));
                sink(row);
            }
        },
        kinds);
}

std::shared_ptr<report::Report> tradeCheckReport(const Session& s, const TradeCheckRequest& request,
                                                 bool contractNotes) {
    // The one flag chooses the layout here and the row set below; the two must stay paired, since
    // a layout reads its fields by the names its set delivers.
    auto r = std::make_shared<report::Report>(
        report::namedLayout(QLatin1String(contractNotes ? kTradeCheckNotesLayout : kTradeCheckLayout)));
    r->setText(QStringLiteral("company"), s.vars.companyName);
    r->setText(QStringLiteral("period"),
               tradeCheckPeriod(request) + QStringLiteral("   Exchange :-") + request.exchange);
    r->setDataSource(tradeCheckRows(s, request, contractNotes ? TradeCheckSet::ContractNotes : TradeCheckSet::Plain));
    return r;
}

void tradeCheckGridRows(const Session& s, const TradeCheckRequest& request,
                        const std::function<void(const QStringList&)>& row) {
    // The grid set has its own selection because its order number is fetched as text, and each
    // value is then formatted with the format and kind found at its column's index.
    const Selection sel = selection(s, request, TradeCheckSet::Grid);
    auto q = s.db().query(sel.sql, sel.params);
    const int n = int(sel.columns.size());
    QStringList shown;
    while (q.next()) {
        shown.clear();
        for (int c = 0; c < n; ++c)
            shown << format::formatValue(q.rawValue(c), sel.columns[size_t(c)].gridFormat, sel.columns[size_t(c)].kind);
        row(shown);
    }
}

}  // namespace velto::trades

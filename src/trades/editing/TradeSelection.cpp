/*
 * Builds and runs the single SELECT behind a trade editor's list. The two public loaders differ
 * only in the listing they prepare: table, flags and, for the trade book, the code columns that
 * exist. Both then hand it to select, which turns the filter into conditions with bound values and
 * each row into a numbered edit line. The listing must be complete before select runs, because its
 * table, exchange expression and code columns shape the statement and the reading of the rows.
 */
#include "TradeSelection.h"

#include "platform/db/Dialect.h"
#include "platform/db/Identifier.h"
#include "platform/format/Format.h"
#include "trades/DayTable.h"

namespace velto::trades {

namespace {

// A numeric cell as the grid shows it: empty for NULL, else its plain value.
QString numberText(const db::Query& q, int column) {
    return q.isNull(column) ? QString() : QString::number(q.number(column), 'g', 15);
}
// Trade and order numbers have more digits than a double keeps.
QString wholeText(const db::Query& q, int column) {
    // Through numberText a 16-digit number would come out rounded to 15 digits and in exponent
    // form.
    return q.isNull(column) ? QString() : QString::number(q.integer(column));
}

// The order matters: select finds a column's target field by its position here, so this list and
// the pointer array there must change together.
const QStringList kCodeColumns{"BRCODE", "RM_CODE", "CLIENT_STATECD", "DEALING_STATECD"};

// The field is what TradeFilter::searchField is compared with; the column goes into the SQL text
// as it stands, so it has to remain a constant and never user input.
struct Search {
    const char* field;
    const char* column;
    bool numeric;
};
// "Qty" searches the units before transfer and the contracts after it, as
// each editor always did.
const Search kSearches[] = {
    {"TradeNo", "C1.TRADENO", true}, {"TradePrice", "C1.TRADEPRICE", true},    {"OrderNo", "C1.ORDERNO", true},
    {"UserId", "C1.USERID", false},  {"OrgClientId", "C1.ORGCLIENTID", false}, {"StrikePrice", "C1.STRIKEPRICE", true},
    {"Remarks", "C1.REMARK", false},
};
// TRN_QTY carries the side as its sign, so a sale stored as -50 is not matched by a search for 50.
const Search kDayQty{"Qty", "C1.TRN_QTY", true};
const Search kBookQty{"Qty", "C1.UNIT", true};

// The bound value of a search: an empty value stays NULL and so finds
// nothing, as the screen's users know it.
QVariant searchValue(const Search& search, const QString& value) {
    // Blanks alone count as empty. The null value binds as NULL, and a comparison with NULL is
    // never true in SQL.
    if (value.trimmed().isEmpty())
        return {};
    if (!search.numeric)
        return value;
    // Trade and order numbers are too long for a double's digits.
    if (QLatin1String(search.field) == QLatin1String("TradeNo") ||
        QLatin1String(search.field) == QLatin1String("OrderNo"))
        return value.trimmed().toLongLong();
    return format::leadingNumber(value);
}

}  // namespace

// Apart from "None", a name must equal a Search field exactly; one without a match adds no
// condition and leaves the list unfiltered.
const QStringList& TradeSelection::searchFields() {
    static const QStringList fields{"None",    "TradeNo", "Qty",         "TradePrice",
                                    "OrderNo", "UserId",  "OrgClientId", "StrikePrice"};
    return fields;
}

// select compares these texts literally, and an unknown one gives a statement without ORDER BY.
const QStringList& TradeSelection::orders() {
    static const QStringList list{"Symbol-Time", "Symbol-ExpiryDate", "Trade Time"};
    return list;
}

TradeListing TradeSelection::dayTrades(const Session& s, const QString& exchange, const QDate& date,
                                       const TradeFilter& f) {
    TradeListing listing;
    listing.dayTable = true;
    listing.table = db::qualified(s.user, tradeDayTable(exchange, date));
    listing.exchange = exchange;
    listing.date = date;
    return select(s, listing, f);
}

TradeListing TradeSelection::bookTrades(const Session& s, const QString& exchange, const QDate& date,
                                        const TradeFilter& f) {
    TradeListing listing;
    listing.dayTable = false;
    const schema::Table& book = f.custodian ? tables::CUCTRNMAST : tables::CUTRNMAST;
    listing.table = s.table(book);
    listing.cleared = !f.custodian;
    listing.exchange = exchange;
    listing.date = date;
    db::Connection& c = s.db();
    // Older custodial books lack some of the trade book's code columns.
    const QStringList present = c.dialect().columns(c, s.owner(book), book.text());
    // The database may report names in another case, so the spelling of kCodeColumns is what gets
    // stored; the case-sensitive indexOf in select relies on that.
    for (const QString& column : kCodeColumns)
        if (present.contains(column, Qt::CaseInsensitive))
            listing.codeColumns << column;
    return select(s, listing, f);
}

TradeListing TradeSelection::select(const Session& s, TradeListing listing, const TradeFilter& f) {
    const QString& exchange = listing.exchange;
    const QDate& date = listing.date;

    // Once the clearing house clears every exchange, an exchange's trades
    // are those traded on it.
    const QString traded = listing.exchangeSql(QStringLiteral("C1"));
    // COALESCE keeps trades without a status: NULL NOT IN (...) is unknown and would drop them.
    // The first two placeholders belong to the date and exchange that open params.
    QStringList where{QStringLiteral("C1.TRADE_DATE = ?"), traded + QStringLiteral(" = ?"),
                      QStringLiteral("C1.POSTINGFLAG IS NULL"), QStringLiteral("C1.IMP_FLAG IS NULL"),
                      QStringLiteral("COALESCE(C1.TRADESTATUS, ' ') NOT IN ('BF', 'CF')")};
    db::Params params{date, exchange};
    // Values bind by position, so a condition with a placeholder goes in together with its value;
    // conditions without one are appended to where directly.
    const auto add = [&](const QString& condition, const QVariant& value) {
        where << condition;
        params.add(value);
    };
    if (!f.contract.isEmpty())
        add(QStringLiteral("C1.SECURITYNAME = ?"), f.contract);
    if (!f.instrumentType.isEmpty())
        add(QStringLiteral("C1.INSTRUMENT_TYPE = ?"), f.instrumentType);
    // Asking for trades without a client sets aside both the client filter and the hiding of own
    // accounts.
    if (f.nullClients) {
        where << QStringLiteral("C1.CLIENTCODE IS NULL");
    } else {
        where << QStringLiteral("C1.CLIENTCODE IS NOT NULL");
        // This combines with the hiding below, so naming a hidden own account still lists nothing
        // unless clearingMember is set.
        if (!f.client.isEmpty())
            add(QStringLiteral("C1.CLIENTCODE = ?"), f.client);
        // The firm's own accounts are hidden unless asked for: the clearing
        // member's code (a parameter row without one hides nothing), or for
        // one firm its trading-member accounts.
        if (!f.clearingMember && !listing.dayTable && s.vars.companyName.startsWith(QLatin1String("COR")))
            where << QStringLiteral(
                         "NOT EXISTS (SELECT 1 FROM %1 M WHERE M.PAR_CODE = C1.CLIENTCODE AND M.CATG = 'TM')")
                         .arg(s.table(tables::CUPARTYMST));
        else if (!f.clearingMember)
            add(QStringLiteral("NOT EXISTS (SELECT 1 FROM %1 P WHERE P.EXCHANGE = ? AND P.COMCMID = C1.CLIENTCODE)")
                    .arg(s.table(tables::CUPARA)),
                exchange);
    }
    if (f.side == TradeSide::Buy)
        where << QStringLiteral("C1.TRN_QTY > 0");
    else if (f.side == TradeSide::Sale)
        where << QStringLiteral("C1.TRN_QTY < 0");
    if (!f.userId.isEmpty())
        add(QStringLiteral("C1.USERID = ?"), f.userId);
    if (!f.tradePrice.isEmpty())
        add(f.priceAtLeast ? QStringLiteral("C1.TRADEPRICE >= ?") : QStringLiteral("C1.TRADEPRICE = ?"),
            format::leadingNumber(f.tradePrice));
    // The field names are distinct, so at most one condition results. "Qty" is added per listing
    // because its column depends on the table.
    std::vector<Search> searches(std::begin(kSearches), std::end(kSearches));
    searches.push_back(listing.dayTable ? kDayQty : kBookQty);
    for (const Search& search : searches)
        if (f.searchField == QLatin1String(search.field))
            add(QStringLiteral("%1 = ?").arg(QLatin1String(search.column)), searchValue(search, f.searchValue));
    // The cut is compared whole: with 12 characters taken, a 10-character filter matches only an
    // id that is itself 10 long.
    if (!f.ctclId.isEmpty())
        add(QStringLiteral("SUBSTR(C1.CTCLID, 1, %1) = ?").arg(exchange == QLatin1String("BSE") ? 13 : 12), f.ctclId);
    if (!f.optionType.isEmpty())
        add(QStringLiteral("C1.OPTIONTYPE = ?"), f.optionType);
    // The month further down is counted from the name's end: "NIFTY28MAR2012" has 14 characters,
    // so the cut starts at 14 - 6 = 8 and yields "MAR".
    if (f.expiry.isValid())
        add(QStringLiteral("C1.EXPIRYDATE = ?"), f.expiry);
    // The month as the contract's name spells it ("28MAR2012").
    if (!f.expiryMonth.isEmpty())
        add(QStringLiteral("SUBSTR(C1.SECURITYNAME, LENGTH(C1.SECURITYNAME) - 6, 3) = ?"), f.expiryMonth);

    // These follow the fixed columns and are read by alias, so positions 0 to 19 hold however many
    // exist.
    QString codes;
    for (const QString& column : listing.codeColumns)
        codes += QStringLiteral(", C1.%1 AS CODE_%1").arg(column);
    // ROW_ID settles ties, so equal symbols and times keep the same line numbers from one load to
    // the next.
    QString order;
    if (f.order == QLatin1String("Symbol-Time"))
        order = QStringLiteral(" ORDER BY C1.SYMBOL, C1.TRADE_TIME, C1.ROW_ID");
    else if (f.order == QLatin1String("Symbol-ExpiryDate"))
        order = QStringLiteral(" ORDER BY C1.SYMBOL, C1.EXPIRYDATE, C1.ROW_ID");
    else if (f.order == QLatin1String("Trade Time"))
        order = QStringLiteral(" ORDER BY C1.TRADE_TIME, C1.ROW_ID");

    // The inner join drops trades whose contract the exchange does not list; the left join keeps
    // those whose client is null or has no party row, with an empty name. The fields below are
    // read by position, so a column added in the middle shifts them.
    const QString sql =
        QStringLiteral(
            "SELECT C1.CLIENTCODE, P.PAR_NAME, C1.SECURITYNAME, C1.OPTIONTYPE, C1.STRIKEPRICE, C1.UNIT, "
            "C1.OPENCLOSFLAG, C1.TRADESTATUS, C1.TRADEPRICE, COALESCE(C1.TRN_BROK, 0), C1.NETPRICE, "
            "C1.TRADENO, C1.TRADE_TIME, C1.ORDERNO, C1.ORDER_TIME, C1.ROW_ID, C1.MULTIPLIER, C1.USERID, "
            "C1.ORGCLIENTID, C1.CTCLID%6 FROM %1 C1 JOIN %2 C2 ON C2.CONTNAME = C1.SECURITYNAME AND "
            "C2.EXCHANGE = %7 LEFT JOIN %3 P ON P.PAR_CODE = C1.CLIENTCODE WHERE %4%5")
            .arg(listing.table, s.table(tables::CUCONTRACTS), s.table(tables::CUPARTYMST),
                 where.join(QStringLiteral(" AND ")), order, codes, traded);
    int line = 0;
    for (db::Query q = s.db().query(sql, params); q.next();) {
        TradeEditLine l;
        l.line = ++line;
        l.client = q.text(0);
        l.clientName = q.text(1);
        l.contract = q.text(2);
        l.optionType = q.text(3);
        l.strike = numberText(q, 4);
        l.qty = numberText(q, 5);
        l.openClose = q.text(6);
        l.flag = q.text(7);
        l.tradePrice = numberText(q, 8);
        l.brok = numberText(q, 9);
        l.netPrice = numberText(q, 10);
        l.tradeNo = wholeText(q, 11);
        l.tradeTime = q.text(12);
        l.orderNo = wholeText(q, 13);
        l.orderTime = q.text(14);
        l.rowId = q.value(15).toLongLong();
        l.multiplier = numberText(q, 16);
        l.userId = q.text(17);
        l.orgClientId = q.text(18);
        l.ctclId = q.text(19);
        // Same order as kCodeColumns. Fields whose column is absent are left as the line was
        // created.
        QString* const code[] = {&l.branch, &l.rm, &l.stateCode, &l.dealingState};
        for (const QString& column : listing.codeColumns)
            *code[kCodeColumns.indexOf(column)] = q.text(QStringLiteral("CODE_") + column);
        listing.lines << l;
    }
    // With no match the lines are empty, but table, exchange and date are still set for a save
    // that only adds trades.
    return listing;
}

}  // namespace velto::trades

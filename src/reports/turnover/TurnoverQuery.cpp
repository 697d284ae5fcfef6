/*
 * Turns a report kind and the window's selection into one SQL statement, its bound values and the
 * names of its result columns. Builder joins the pieces in reading order: select head, column
 * expressions, source tables with the period, filters, then grouping and order. Values are bound
 * by position, so a piece moved within the SQL has to take its values along. Grouped kinds are
 * described by a Grouping and share one path, while the month, client-wise and client/pro kinds
 * assemble their own text from the same price, sum and filter pieces.
 */
#include "TurnoverQuery.h"

#include "common/ContractMultiplier.h"
#include "common/Session.h"
#include "platform/db/Dialect.h"
#include "schema/Tables.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace velto::reports::turnover {

namespace {

const QString kAll = QStringLiteral("All");

// The contract sizes the statement counts lots by; a symbol not listed has no lots.
const std::pair<const char*, int> kLotSizes[] = {
    {"USDINR", 1000},   {"EURUSD", 1000}, {"GBPUSD", 1000}, {"USDJPY", 100000}, {"10YGS7", 2000},
    {"10YGS772", 2000}, {"EURINR", 1000}, {"GBPINR", 1000}, {"JPYINR", 100000},
};

const char* const kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// Statement text and its values, in the order of their marks.
struct Text {
    QString sql;
    db::Params params;
    Text& add(const QString& more) {
        sql += more;
        return *this;
    }
    // The added text must hold exactly one question mark, as one value is added for it.
    Text& add(const QString& more, const QVariant& value) {
        sql += more;
        params.add(value);
        return *this;
    }
    Text& add(const Text& more) {
        sql += more.sql;
        params.append(more.params);
        return *this;
    }
};

bool dateColumn(const QString& column) {
    return column == QLatin1String("TRADE_DATE") || column == QLatin1String("EXPIRYDATE");
}
QString typedNull(const QString& column) {
    return dateColumn(column) ? QStringLiteral("CAST(NULL AS DATE)") : QStringLiteral("CAST(NULL AS VARCHAR(20))");
}

// The month of a day counted from 01-01-1970, in whole-number arithmetic
// both engines share: no engine's date functions, no language of month names.
QString monthOfDoe(const QString& doe) {
    // The argument is a day within a 400-year cycle of 146097 days whose years begin on 1 March,
    // so a leap day ends its year. For 01-01-1970 it is 135080: the year comes to 369, the day of
    // that year to 306 and the month counted from March to 1532 / 153 = 10, which the last step
    // turns into 10 - 9 = 1, January. Each division must drop its remainder.
    const QString yoe = QStringLiteral("((%1 - %1 / 1460 + %1 / 36524 - %1 / 146096) / 365)").arg(doe);
    const QString doy = QStringLiteral("(%1 - (365 * %2 + %2 / 4 - %2 / 100))").arg(doe, yoe);
    const QString mp = QStringLiteral("((5 * %1 + 2) / 153)").arg(doy);
    return QStringLiteral("CASE WHEN %1 < 10 THEN %1 + 3 ELSE %1 - 9 END").arg(mp);
}

// The first six are the key columns grouped() walks through, the last five the sums outerSums()
// selects; monthWise() writes the same key columns out by hand.
const QStringList kElevenColumns{"TRADE_DATE", "PAR_CODE", "NAME",           "INSTRUMENT_TYPE", "SYMBOL", "EXPIRYDATE",
                                 "BROK",       "TURNOVER", "ACTIVETURNOVER", "PASSIVETURNOVER", "LOT"};
const QStringList kClientColumns{"PAR_CODE",   "NAME",        "FUTBROK",        "OPTBROK",         "BROK",
                                 "FUTBUYTURN", "FUTSELLTURN", "FUTTURN",        "OPTBUYTURN",      "OPTSELLTURN",
                                 "OPTTURN",    "TURNOVER",    "ACTIVETURNOVER", "PASSIVETURNOVER", "LOT"};
// clientPro() writes these columns out by hand, so a change here needs the same change in its
// text.
const QStringList kClientProColumns{"TRADE_DATE", "CLNT",    "NAME",     "FUTBROK",        "OPTBROK",         "TOTBROK",
                                    "FUTTURN",    "OPTTURN", "TURNOVER", "ACTIVETURNOVER", "PASSIVETURNOVER", "LOT"};

// A grouped kind: its keys as the inner statement selects them (the other
// key columns are typed NULLs), what else the inner statement groups by
// beside the active/passive flag, and whether it counts lots.
struct Grouping {
    std::vector<std::pair<QString, QString>> keys;  // column, inner expression
    // Must cover the table columns the key expressions read, and T.SYMBOL as well when lots are
    // counted, since the lot size is chosen by symbol outside the sum.
    QStringList innerGroup;
    bool lots = true;
};

class Builder {
public:
    Builder(const Session& s, const TurnoverSelection& sel, bool reportColumns)
        : s_(s), sel_(sel), reportColumns_(reportColumns), d_(s.db().dialect()) {}

    TurnoverStatement build(TurnoverKind kind) {
        // Set before any text is built, because trades() reads it to choose the table.
        custodial_ = kind == TurnoverKind::CustodialNone || kind == TurnoverKind::CustodialClientWise;
        TurnoverStatement out;
        Text t;
        switch (kind) {
        case TurnoverKind::ClientWise:
        case TurnoverKind::CustodialClientWise:
            t = clientWise();
            break;
        case TurnoverKind::ClientPro:
            t = clientPro();
            break;
        case TurnoverKind::MonthWise:
            t = monthWise();
            break;
        default:
            t = grouped(grouping(kind), kind == TurnoverKind::CtclIdWise);
        }
        out.sql = t.sql;
        out.params = t.params;
        if (reportColumns_)
            out.columns = kReportColumns;
        out.columns << turnoverColumns(kind);
        return out;
    }

private:
    QString trades() const { return s_.table(custodial_ ? tables::CUCTRNMAST : tables::CUTRNMAST); }

    // ---- prices and sums -------------------------------------------------
    QString tradePrice() const { return d_.roundSql(QStringLiteral("T.TRADEPRICE * COALESCE(T.REF_PRICE, 1)"), 4); }
    // Futures are valued at the trade price whatever the price basis.
    QString price() const {
        // This choice is tested first and so overrides expiryOnPremium. With a trade price of 2.5
        // and a strike of 70 it gives 72.5; without it the price is 2.5, except that an 'AS' or
        // 'EX' trade is worth 70 while expiryOnPremium is off. A NULL strike counts as 0 here, so
        // the sum does not turn NULL.
        if (sel_.strikePlusPremium)
            return QStringLiteral("(%1 + COALESCE(T.STRIKEPRICE, 0))").arg(tradePrice());
        if (sel_.expiryOnPremium)
            return tradePrice();
        // Assigned and exercised options are worth their strike.
        return QStringLiteral("CASE WHEN T.TRADESTATUS IN ('AS', 'EX') THEN T.STRIKEPRICE ELSE %1 END")
            .arg(tradePrice());
    }
    // The text is put behind a finished sum: 25000000 becomes 250 in lakh and 2.5 in crore.
    QString divisor() const {
        switch (sel_.unit) {
        case TurnoverUnit::Lakh:
            return QStringLiteral(" / 100000");
        case TurnoverUnit::Crore:
            return QStringLiteral(" / 10000000");
        case TurnoverUnit::Normal:
            break;
        }
        return {};
    }
    // The unit divides each sum where it is formed, before any outer sum. A
    // trade without a price (an assignment at expiry) turns nothing over and
    // counts no lots, but its brokerage was charged and counts.
    static QString priced(const QString& expr) {
        // A NULL price fails the comparison too and takes the ELSE branch, so such a trade adds 0.
        return QStringLiteral("CASE WHEN T.TRADEPRICE <> 0 THEN %1 ELSE 0 END").arg(expr);
    }
    // The quantity must come in without a sign. Five at a price of 70 with a multiplier of 1000
    // make 350000, or 3.5 in lakh; the product is formed per trade, the division once per sum.
    QString turnoverOf(const QString& quantity, const QString& unitPrice) const {
        return d_.decimalSql(QStringLiteral("SUM(%1)").arg(
                   priced(QStringLiteral("%1 * %2 * %3")
                              .arg(quantity, unitPrice, multiplierSql(QStringLiteral("T.MULTIPLIER")))))) +
               divisor();
    }
    QString turnover(const QString& unitPrice) const { return turnoverOf(QStringLiteral("ABS(T.TRN_QTY)"), unitPrice); }
    // A positive TRN_QTY is a buy, a negative one a sell. A quantity of -5 gives 0 for the buy
    // side and 5 for the sell side, so the two together cover the ABS quantity of turnover().
    QString sideTurnover(const QString& unitPrice, bool buys) const {
        return turnoverOf(buys ? QStringLiteral("CASE WHEN T.TRN_QTY > 0 THEN T.TRN_QTY ELSE 0 END")
                               : QStringLiteral("CASE WHEN T.TRN_QTY < 0 THEN -T.TRN_QTY ELSE 0 END"),
                          unitPrice);
    }
    // Divides the traded quantity by the symbol's contract size: 5000 of USDINR are 5 lots. A
    // symbol outside kLotSizes meets no WHEN, so the CASE and the division yield NULL, which the
    // outer SUM passes over. The select must group by T.SYMBOL, as it stands here outside the sum.
    Text lots() const {
        Text t;
        t.add(d_.decimalSql(QStringLiteral("SUM(%1)").arg(priced(QStringLiteral("ABS(T.TRN_QTY)")))) +
              QStringLiteral(" / CASE T.SYMBOL"));
        // Binds one value per table entry at this point of the text, ahead of the dates that
        // from() binds.
        for (const auto& [symbol, lot] : kLotSizes)
            t.add(QStringLiteral(" WHEN ? THEN %1").arg(lot), QLatin1String(symbol));
        return t.add(QStringLiteral(" END"));
    }
    static QString brokerage() { return QStringLiteral("SUM(COALESCE(T.TRN_BROK, 0))"); }
    // The inner sums every grouped kind adds up outside.
    Text innerSums(bool withLots) const {
        // The flag is tested outside the finished sum, which works only because inner() groups by
        // T.APFLAG and each inner row holds one flag. A row with another flag or none counts in
        // TURNOVER but in neither of the two split columns.
        const QString all = turnover(price());
        Text t;
        t.add(QStringLiteral("%1 AS BROK, %2 AS TURNOVER, CASE WHEN T.APFLAG = 'A' THEN %2 ELSE 0 END AS "
                             "ACTIVETURNOVER, CASE WHEN T.APFLAG = 'P' THEN %2 ELSE 0 END AS PASSIVETURNOVER, ")
                  .arg(brokerage(), all));
        // A kind that does not group by symbol cannot pick a lot size, so it carries a NULL that
        // also sums to NULL.
        if (withLots)
            t.add(lots());
        else
            t.add(QStringLiteral("CAST(NULL AS NUMERIC)"));
        return t.add(QStringLiteral(" AS LOT"));
    }
    QString outerSums() const {
        QStringList sums;
        for (const char* c : {"BROK", "TURNOVER", "ACTIVETURNOVER", "PASSIVETURNOVER", "LOT"})
            sums << QStringLiteral("%1 AS %2")
                        .arg(d_.decimalSql(QStringLiteral("SUM(I.%1)").arg(QLatin1String(c))), QLatin1String(c));
        return sums.join(QStringLiteral(", "));
    }

    // ---- the shared parts of every statement -----------------------------
    Text head() const {
        Text t;
        t.add(QStringLiteral("SELECT "));
        // These must keep the order of kReportColumns, which build() puts before the kind's names.
        // Each mark is cast because a bare one in a select list gives the engine no type to go by.
        if (reportColumns_) {
            t.add(QStringLiteral("CAST(? AS VARCHAR(20)) AS FDATE, "),
                  sel_.dateFrom.toString(QStringLiteral("dd-MM-yyyy")));
            t.add(QStringLiteral("CAST(? AS VARCHAR(20)) AS TDATE, "),
                  sel_.dateTo.toString(QStringLiteral("dd-MM-yyyy")));
            t.add(QStringLiteral("CAST(? AS VARCHAR(20)) AS EXCHANGE, "),
                  sel_.exchange.isEmpty() ? kAll : sel_.exchange);
        }
        return t;
    }
    // Opens the WHERE clause, so filters() can start each condition with AND and has to follow it.
    // Both end days belong to the period.
    Text from(bool withClients) const {
        Text t;
        t.add(QStringLiteral(" FROM %1 T").arg(trades()));
        // An inner join: a trade whose client code is not in the client master drops out of the
        // statement.
        if (withClients)
            t.add(QStringLiteral(" JOIN %1 P ON P.PAR_CODE = T.CLIENTCODE").arg(s_.table(tables::CUPARTYMST)));
        t.add(QStringLiteral(" WHERE T.TRADE_DATE >= ?"), sel_.dateFrom);
        t.add(QStringLiteral(" AND T.TRADE_DATE <= ?"), sel_.dateTo);
        return t;
    }
    // The filters in their fixed order; those on the client master only
    // where the statement joins it.
    Text filters(bool withClients) const {
        Text t;
        if (sel_.exchange != kAll && !sel_.exchange.isEmpty())
            t.add(QStringLiteral(" AND COALESCE(T.EXCH_NEW, T.EXCHANGE) = ?"), sel_.exchange);
        // A trade without a status is neither brought nor carried forward.
        if (!sel_.includeBfCf)
            t.add(QStringLiteral(" AND COALESCE(T.TRADESTATUS, '-') NOT IN ('BF', 'CF')"));
        // NULL NOT IN (...) is unknown and would drop the trade, so a NULL status is read as '-',
        // which is not in the list.
        if (sel_.excludeExpiry)
            t.add(QStringLiteral(" AND COALESCE(T.TRADESTATUS, '-') NOT IN ('CL', 'AS', 'EX')"));
        if (sel_.only11)
            t.add(QStringLiteral(" AND T.TRADESTATUS = '11'"));
        // A parameter row without a clearing-member id excludes nothing: a
        // NOT IN over a NULL would keep no trade at all.
        if (!sel_.includeExchangeTrxn)
            t.add(QStringLiteral(" AND T.CLIENTCODE NOT IN (SELECT COMCMID FROM %1 WHERE COMCMID IS NOT NULL)")
                      .arg(s_.table(tables::CUPARA)));
        if (!sel_.client.isEmpty())
            t.add(QStringLiteral(" AND T.CLIENTCODE = ?"), sel_.client);
        if (!sel_.symbol.isEmpty())
            t.add(QStringLiteral(" AND T.SYMBOL = ?"), sel_.symbol);
        // Without the join there is no P to name, so the group, branch and sub-branch choices have
        // no effect on such a statement.
        if (!withClients)
            return t;
        if (!sel_.group.isEmpty())
            t.add(QStringLiteral(" AND P.GROUPCLIENT = ?"), sel_.group);
        // A client without a branch belongs to 'HO': for that branch "Only" keeps it and "Exclude"
        // drops it. Without the COALESCE a NULL would meet neither comparison, and "Exclude" would
        // lose such clients for every branch.
        if (!sel_.branch.isEmpty()) {
            if (sel_.branchMode == QLatin1String("Only"))
                t.add(QStringLiteral(" AND COALESCE(P.BRANCHIND, 'HO') = ?"), sel_.branch);
            else if (sel_.branchMode == QLatin1String("Exclude"))
                t.add(QStringLiteral(" AND COALESCE(P.BRANCHIND, 'HO') <> ?"), sel_.branch);
        }
        if (!sel_.subBranch.isEmpty())
            t.add(QStringLiteral(" AND COALESCE(P.SUBBRANCHIND, 'HO') = ?"), sel_.subBranch);
        return t;
    }
    // NULL keys last, text by its bytes, as both engines then agree.
    QString orderKey(const QString& column, const QString& expr) const {
        // Gives two sort terms, the first being 0 for a value and 1 for NULL, which fixes the
        // place of NULLs whatever the engine's default. Dates and the month number compare by
        // value, so only text goes through binaryText().
        return QStringLiteral("CASE WHEN %1 IS NULL THEN 1 ELSE 0 END, %2")
            .arg(expr, dateColumn(column) || column == QLatin1String("MON") ? expr : d_.binaryText(expr));
    }
    // The client code padded or cut to ten characters, then the name in brackets.
    static QString paddedName() {
        // Code C001 with name X gives C001, six blanks and (X). A NULL name leaves empty brackets,
        // where plain joining would turn the whole text NULL.
        return QStringLiteral("SUBSTR(P.PAR_CODE || '          ', 1, 10) || '(' || COALESCE(P.PAR_NAME, '') || ')'");
    }

    // ---- the kinds -------------------------------------------------------
    static Grouping grouping(TurnoverKind kind) {
        switch (kind) {
        case TurnoverKind::ClientDateWise:
            return {{{"TRADE_DATE", "T.TRADE_DATE"}, {"PAR_CODE", "P.PAR_CODE"}, {"NAME", "P.PAR_NAME"}},
                    {"P.PAR_CODE", "P.PAR_NAME", "T.TRADE_DATE", "T.SYMBOL"}};
        case TurnoverKind::SymbolWise:
            return {{{"SYMBOL", "T.SYMBOL"}}, {"T.SYMBOL"}};
        case TurnoverKind::UserIdWise:
            return {{{"PAR_CODE", "T.USERID"}, {"NAME", "T.USERID"}}, {"T.USERID", "T.SYMBOL"}};
        case TurnoverKind::ClientInstrument:
            return {{{"PAR_CODE", "P.PAR_CODE"}, {"NAME", paddedName()}, {"INSTRUMENT_TYPE", "T.INSTRUMENT_TYPE"}},
                    {"P.PAR_CODE", "P.PAR_NAME", "T.INSTRUMENT_TYPE", "T.SYMBOL"}};
        case TurnoverKind::InstrumentWise:
            return {{{"INSTRUMENT_TYPE", "T.INSTRUMENT_TYPE"}}, {"T.INSTRUMENT_TYPE", "T.SYMBOL"}};
        case TurnoverKind::CtclIdWise:
            // Ids are grouped whole inside but selected by their first twelve characters; the
            // outer grouping then merges ids alike in those twelve.
            return {{{"PAR_CODE", "SUBSTR(T.CTCLID, 1, 12)"}, {"NAME", "SUBSTR(T.CTCLID, 1, 12)"}},
                    {"T.CTCLID", "T.SYMBOL"}};
        case TurnoverKind::BranchWise:
            return {{{"PAR_CODE", "P.BRANCHIND"}, {"NAME", "P.BRANCHIND"}}, {"P.BRANCHIND"}, false};
        case TurnoverKind::SubBranchWise:
            // A NULL sub-branch is read as 'HO', as in filters(), so those clients share one row
            // with the ones marked 'HO'.
            return {{{"PAR_CODE", "COALESCE(P.SUBBRANCHIND, 'HO')"}, {"NAME", "COALESCE(P.SUBBRANCHIND, 'HO')"}},
                    {"COALESCE(P.SUBBRANCHIND, 'HO')"},
                    false};
        case TurnoverKind::SymbolExpiry:
            return {{{"SYMBOL", "T.SYMBOL"}, {"EXPIRYDATE", "T.EXPIRYDATE"}}, {"T.SYMBOL", "T.EXPIRYDATE"}};
        default:  // "None" and its custodial twin
            return {{{"TRADE_DATE", "T.TRADE_DATE"},
                     {"PAR_CODE", "T.CLIENTCODE"},
                     {"NAME", "P.PAR_NAME"},
                     {"INSTRUMENT_TYPE", "T.INSTRUMENT_TYPE"},
                     {"SYMBOL", "T.SYMBOL"},
                     {"EXPIRYDATE", "T.EXPIRYDATE"}},
                    {"T.TRADE_DATE", "T.CLIENTCODE", "P.PAR_NAME", "T.INSTRUMENT_TYPE", "T.SYMBOL", "T.EXPIRYDATE"}};
        }
    }

    Text inner(const QStringList& keys, const QStringList& group, bool withLots) const {
        Text t;
        t.add(QStringLiteral("SELECT ") + keys.join(QStringLiteral(", ")) + QStringLiteral(", "))
            .add(innerSums(withLots));
        t.add(from(true)).add(filters(true));
        // The flag goes onto a copy of the list because innerSums() tests it outside the sums and
        // needs it grouped.
        t.add(QStringLiteral(" GROUP BY ") +
              (QStringList(group) << QStringLiteral("T.APFLAG")).join(QStringLiteral(", ")));
        return t;
    }

    // Walks the six key columns in their fixed order, so every grouped kind returns the same
    // eleven columns. SymbolWise, for one, selects typed NULLs for five of them and I.SYMBOL for
    // the other, then groups and orders by I.SYMBOL alone.
    Text grouped(const Grouping& g, bool byBrokerage) const {
        QStringList innerKeys, outer, groupBy, orderBy;
        for (const auto& [column, expr] : g.keys)
            innerKeys << QStringLiteral("%1 AS %2").arg(expr, column);
        // Added before the keys so that it sorts first; the keys then settle equal brokerages.
        if (byBrokerage)
            orderBy << QStringLiteral("SUM(I.BROK) DESC");
        for (const QString& column : kElevenColumns.mid(0, 6)) {
            const auto key =
                std::find_if(g.keys.begin(), g.keys.end(), [&](const auto& k) { return k.first == column; });
            if (key == g.keys.end()) {
                outer << QStringLiteral("%1 AS %2").arg(typedNull(column), column);
                continue;
            }
            outer << QStringLiteral("I.%1 AS %1").arg(column);
            groupBy << QStringLiteral("I.") + column;
            orderBy << orderKey(column, QStringLiteral("I.") + column);
        }
        Text t = head();
        t.add(outer.join(QStringLiteral(", ")) + QStringLiteral(", ") + outerSums() + QStringLiteral(" FROM ("));
        t.add(inner(innerKeys, g.innerGroup, g.lots));
        t.add(QStringLiteral(") I GROUP BY ") + groupBy.join(QStringLiteral(", ")) + QStringLiteral(" ORDER BY ") +
              orderBy.join(QStringLiteral(", ")));
        return t;
    }

    // Expiries of one calendar month fall in one row whatever their year,
    // under the month's English abbreviation, the months in their order.
    Text monthWise() const {
        // Adding 719468 moves day zero from 01-01-1970 back to 1 March of year 0, and the
        // remainder gives the place within the 400-year cycle that monthOfDoe() expects. Day 0
        // itself gives 135080.
        const QString doe =
            QStringLiteral("((%1 + 719468) % 146097)").arg(d_.dayNumberSql(QStringLiteral("T.EXPIRYDATE")));
        Text t = head();
        t.add(
            QStringLiteral("CAST(NULL AS DATE) AS TRADE_DATE, CAST(NULL AS VARCHAR(20)) AS PAR_CODE, CAST(NULL AS "
                           "VARCHAR(20)) AS NAME, CAST(NULL AS VARCHAR(20)) AS INSTRUMENT_TYPE, CAST(NULL AS "
                           "VARCHAR(20)) AS SYMBOL, CASE I.MON"));
        // The labels are bound in month order ahead of the inner select's values, as their marks
        // come first. A NULL month meets no WHEN and gets a NULL label.
        for (int m = 0; m < 12; ++m)
            t.add(QStringLiteral(" WHEN %1 THEN CAST(? AS VARCHAR(3))").arg(m + 1), QLatin1String(kMonths[m]));
        // Three levels: the innermost select works out the day, the middle one turns M.DOE into
        // MON and the outer one adds up per month. Without the DOE alias the long day expression
        // would be repeated at each use in monthOfDoe().
        t.add(QStringLiteral(" END AS EXPIRYDATE, ") + outerSums() + QStringLiteral(" FROM (SELECT ") +
              monthOfDoe(QStringLiteral("M.DOE")) +
              QStringLiteral(" AS MON, M.BROK, M.TURNOVER, M.ACTIVETURNOVER, M.PASSIVETURNOVER, M.LOT FROM ("));
        t.add(inner({doe + QStringLiteral(" AS DOE")}, {QStringLiteral("T.SYMBOL"), QStringLiteral("T.EXPIRYDATE")},
                    true));
        t.add(QStringLiteral(") M) I GROUP BY I.MON ORDER BY ") +
              orderKey(QStringLiteral("MON"), QStringLiteral("I.MON")));
        return t;
    }

    Text clientWise() const {
        const QString fut = QStringLiteral("SUBSTR(T.INSTRUMENT_TYPE, 1, 3) = 'FUT'");
        const QString opt = QStringLiteral("SUBSTR(T.INSTRUMENT_TYPE, 1, 3) = 'OPT'");
        const auto when = [](const QString& test, const QString& value, const QString& otherwise) {
            return QStringLiteral("CASE WHEN %1 THEN %2 ELSE %3 END").arg(test, value, otherwise);
        };
        const QString zero = QStringLiteral("0"), none = QStringLiteral("NULL");
        const QString all = turnover(price());
        // The tests stand outside the sums, so the inner select has to group by T.INSTRUMENT_TYPE
        // and T.APFLAG. The FUT columns take tradePrice(), which neither price option touches, and
        // the OPT columns take price(). The outer list looks these columns up by name.
        const std::vector<std::pair<const char*, QString>> innerColumns{
            {"FUTBROK", when(fut, brokerage(), none)},
            {"OPTBROK", when(opt, brokerage(), none)},
            {"TOTBROK", brokerage()},
            {"FUTBUYTURN", when(fut, sideTurnover(tradePrice(), true), zero)},
            {"FUTSELLTURN", when(fut, sideTurnover(tradePrice(), false), zero)},
            {"FUTTURN", when(fut, turnover(tradePrice()), zero)},
            {"OPTBUYTURN", when(opt, sideTurnover(price(), true), zero)},
            {"OPTSELLTURN", when(opt, sideTurnover(price(), false), zero)},
            {"OPTTURN", when(opt, turnover(price()), zero)},
            {"TURNOVER", all},
            {"ACTIVETURNOVER", when(QStringLiteral("T.APFLAG = 'A'"), all, zero)},
            {"PASSIVETURNOVER", when(QStringLiteral("T.APFLAG = 'P'"), all, zero)},
        };
        QStringList innerList{QStringLiteral("P.PAR_CODE AS PAR_CODE"), paddedName() + QStringLiteral(" AS NAME")};
        for (const auto& [name, expr] : innerColumns)
            innerList << QStringLiteral("%1 AS %2").arg(expr, QLatin1String(name));
        const auto sum = [this](const QString& column) {
            return d_.decimalSql(QStringLiteral("SUM(I.%1)").arg(column));
        };
        QStringList outer{QStringLiteral("I.PAR_CODE AS PAR_CODE"), QStringLiteral("I.NAME AS NAME")};
        for (const QString& c : kClientColumns.mid(2)) {
            const QString inner = c == QLatin1String("BROK") ? QStringLiteral("TOTBROK") : c;
            // FUTBROK and OPTBROK are NULL in inner rows of other instrument types, so a client
            // with futures only would get a NULL OPTBROK; the COALESCE makes it 0. LOT stays NULL
            // when none of the client's symbols has a contract size.
            const bool emptyIsZero = c.startsWith(QLatin1String("FUT")) || c.startsWith(QLatin1String("OPT"));
            outer << QStringLiteral("%1 AS %2")
                         .arg(emptyIsZero ? QStringLiteral("COALESCE(%1, 0)").arg(sum(inner)) : sum(inner), c);
        }
        Text t = head();
        t.add(outer.join(QStringLiteral(", ")) + QStringLiteral(" FROM (SELECT ") +
              innerList.join(QStringLiteral(", ")) + QStringLiteral(", "));
        t.add(lots()).add(QStringLiteral(" AS LOT"));
        t.add(from(true)).add(filters(true));
        // Type, symbol and flag are grouped inside for the tests and the lot sizes; the outer
        // grouping folds those rows into one per code and name.
        t.add(QStringLiteral(" GROUP BY P.PAR_CODE, P.PAR_NAME, T.INSTRUMENT_TYPE, T.SYMBOL, T.APFLAG) I GROUP BY "
                             "I.PAR_CODE, I.NAME ORDER BY ") +
              orderKey(QStringLiteral("PAR_CODE"), QStringLiteral("I.PAR_CODE")));
        return t;
    }

    // Two rows: the trades of every client but the pro codes, then theirs.
    Text clientPro() const {
        // Empty pieces are skipped, so "A1,,B2" gives two codes and an empty text gives none.
        QVariantList codes;
        for (const QString& piece : sel_.proClients.split(QLatin1Char(',')))
            if (!piece.isEmpty())
                codes << piece;
        // There is no GROUP BY, so each half returns exactly one row even when no trade matches,
        // with NULL sums in that case. Each half binds its own head, dates, codes and filters.
        const auto member = [&](const char* label, bool pro) {
            Text t = head();
            t.add(QStringLiteral("CAST(NULL AS DATE) AS TRADE_DATE, CAST(? AS VARCHAR(20)) AS CLNT, CAST(NULL AS "
                                 "VARCHAR(20)) AS NAME, 0 AS FUTBROK, 0 AS OPTBROK, %1 AS TOTBROK, 0 AS FUTTURN, 0 AS "
                                 "OPTTURN, %2 AS TURNOVER, 0 AS ACTIVETURNOVER, 0 AS PASSIVETURNOVER, 0 AS LOT")
                      .arg(d_.decimalSql(brokerage()), turnover(price())),
                  QLatin1String(label));
            t.add(from(false));
            // An empty IN list is not valid SQL. Without codes the client half therefore takes
            // every trade, and the pro half gets a condition that nothing meets, which still
            // leaves its row.
            if (codes.isEmpty()) {
                if (pro)
                    t.add(QStringLiteral(" AND 1 = 0"));
            } else {
                t.add(QStringLiteral(" AND T.CLIENTCODE %1 (%2)")
                          .arg(pro ? QStringLiteral("IN") : QStringLiteral("NOT IN"), db::placeholders(codes.size())));
                for (const QVariant& c : codes)
                    t.params.add(c);
            }
            t.add(filters(false));
            return t;
        };
        Text t = member("CLIENT", false);
        // The order applies to the whole union and puts CLIENT before PRO.
        t.add(QStringLiteral(" UNION ALL ")).add(member("PRO", true)).add(QStringLiteral(" ORDER BY CLNT"));
        return t;
    }

    // Held by reference, so session and selection must outlive the builder;
    // TurnoverQuery::statement() uses it as a temporary within one expression.
    const Session& s_;
    const TurnoverSelection& sel_;
    bool reportColumns_;
    const db::Dialect& d_;
    bool custodial_ = false;
};

}  // namespace

// The texts must match the names in turnoverKind() letter for letter, or a listed type would find
// no kind.
const QStringList& turnoverReportTypes() {
    static const QStringList types{"None",
                                   "ClientWise",
                                   "ClientDateWise",
                                   "SymbolWise",
                                   "Symbol/ExpiryWise",
                                   "UserIdWise",
                                   "Client With Instrument_type",
                                   "InstrumentWise",
                                   "CtclIdWise",
                                   "BranchWise",
                                   "SubBranchWise",
                                   "Client/Pro Summary",
                                   "Month Wise"};
    return types;
}

std::optional<TurnoverKind> turnoverKind(const QString& reportType, bool custodianOnly) {
    static const std::pair<const char*, TurnoverKind> kinds[] = {
        {"None", TurnoverKind::None},
        {"ClientWise", TurnoverKind::ClientWise},
        {"ClientDateWise", TurnoverKind::ClientDateWise},
        {"SymbolWise", TurnoverKind::SymbolWise},
        {"Symbol/ExpiryWise", TurnoverKind::SymbolExpiry},
        {"UserIdWise", TurnoverKind::UserIdWise},
        {"Client With Instrument_type", TurnoverKind::ClientInstrument},
        {"InstrumentWise", TurnoverKind::InstrumentWise},
        {"CtclIdWise", TurnoverKind::CtclIdWise},
        {"BranchWise", TurnoverKind::BranchWise},
        {"SubBranchWise", TurnoverKind::SubBranchWise},
        {"Client/Pro Summary", TurnoverKind::ClientPro},
        {"Month Wise", TurnoverKind::MonthWise},
    };
    const QString type = reportType.isEmpty() ? QStringLiteral("None") : reportType;
    // The comparison is exact, capitals included. With custodianOnly set, "ClientWise" gives
    // CustodialClientWise and "SymbolWise" gives nothing.
    for (const auto& [name, kind] : kinds) {
        if (type != QLatin1String(name))
            continue;
        if (!custodianOnly)
            return kind;
        if (kind == TurnoverKind::None)
            return TurnoverKind::CustodialNone;
        if (kind == TurnoverKind::ClientWise)
            return TurnoverKind::CustodialClientWise;
        return std::nullopt;
    }
    return std::nullopt;
}

QStringList turnoverColumns(TurnoverKind kind) {
    switch (kind) {
    case TurnoverKind::ClientWise:
    case TurnoverKind::CustodialClientWise:
        return kClientColumns;
    case TurnoverKind::ClientPro:
        return kClientProColumns;
    default:
        return kElevenColumns;
    }
}

TurnoverStatement TurnoverQuery::statement(const Session& session, TurnoverKind kind,
                                           const TurnoverSelection& selection, bool withReportColumns) {
    return Builder(session, selection, withReportColumns).build(kind);
}

}  // namespace velto::reports::turnover

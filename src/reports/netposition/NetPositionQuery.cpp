#include "NetPositionQuery.h"

#include "NetPositionVariants.h"
#include "common/BrokerageMethod.h"
#include "common/ContractMultiplier.h"
#include "common/DuplicateChecks.h"
#include "common/Parameters.h"
#include "common/Session.h"
#include "common/SettingsRows.h"
#include "platform/db/Dialect.h"
#include "reports/positions/PriceMatch.h"
#include "reports/positions/SqlText.h"
#include "schema/Tables.h"

#include <map>
#include <utility>
#include <vector>

namespace velto::reports::netposition {

namespace {

const QString kAll = QStringLiteral("All");

using Sql = positions::SqlText;
using positions::dateValue;

enum class Branch { Period, FirstDayBf, OptionBf, LastDayCf };

class Builder {
public:
    Builder(const Session& s, const NetPositionSelection& sel, const std::optional<CodeList>& codes,
            NetPositionQuery::Order order)
        : s_(s),
          sel_(sel),
          codes_(codes),
          order_(order),
          d_(s.db().dialect()),
          settings_(settingsSourceSql(s, {QStringLiteral("STAXMETHOD")})) {}

    NetPositionQuery build() {
        NetPositionQuery q;
        q.userIdWise = sel_.userIdWise || sel_.userClient;
        userIdWise_ = q.userIdWise;
        q.ownCmId = ownCmId_ = GetOwnCmId(s_, sel_.exchange);
        if (sel_.optionBf())
            q.previousCloseDay = previousClose_ = previousCloseDay();
        footer_ = footer();
        olderRate_ = olderRate();
        // A day without reference rates values every trade at its own price,
        // without a search of the rates for each.
        rates_ = s_.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE TRDATE = ?").arg(s_.table(tables::RBIREFRATE)),
                                {dateValue(sel_.closingDate)});
        taxRate_ = taxRate();
        layers_ = sel_.includeTaxes() || sel_.withMargin || sel_.withFundBalance;

        Sql branches = branch(Branch::Period);
        if (sel_.firstBf())
            branches << QStringLiteral(" UNION ALL ") << branch(Branch::FirstDayBf);
        if (sel_.optionBf())
            branches << QStringLiteral(" UNION ALL ") << branch(Branch::OptionBf);
        if (sel_.lastCf())
            branches << QStringLiteral(" UNION ALL ") << branch(Branch::LastDayCf);

        // The columns the same on every row travel beside the statement, not
        // through it: a quarter of reading the day's positions was reading them.
        const std::map<QString, QVariant> same = constantColumns();
        QStringList columns;
        for (const QString& c : outerColumns()) {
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
            << positionSelect(branches) << QStringLiteral(") A") << layerJoins() << QStringLiteral(" ORDER BY ");
        if (codes_)
            all << d_.binaryText(QStringLiteral("A.LISTCODE")) << QStringLiteral(", ");
        if (order_ == NetPositionQuery::Order::ExchangeClient)
            all << QStringLiteral("A.ex1, ");
        all << d_.binaryText(QStringLiteral("A.CODE"))
            << QStringLiteral(", A.symbol, A.EXPIRYDATE, A.STRIKEPRICE, A.optiontype, A.userid, A.orgclientid");
        q.sql = all.text;
        q.params = all.params;
        q.constantFields << QStringLiteral("FDATE") << QStringLiteral("TDATE") << QStringLiteral("ClosDate");
        q.constantValues << dateValue(sel_.dateFrom) << dateValue(sel_.dateTo) << dateValue(sel_.closingDate);
        return q;
    }

private:
    QString flag(bool on) const { return on ? QStringLiteral("'Y'") : QStringLiteral("'N'"); }
    // A price at the day's reference rate of its symbol (`rate`: the joined
    // row's column, or the column a trade group carries it in).
    QString price(const QString& column, const QString& rate) const {
        return d_.roundSql(column + QStringLiteral(" * COALESCE(%1, 1)").arg(rate), 4);
    }
    // A trade's price at the day's reference rate, where the day has any.
    QString tradePrice(const QString& column) const {
        return rates_ ? price(column, QStringLiteral("RB.REF_RATE")) : d_.roundSql(column, 4);
    }
    QString closeRate() const {
        return price(QStringLiteral("COALESCE(R.CLOSPRICE, 0)"), QStringLiteral("G.REF_RATE"));
    }
    // A contract stored without a market lot reads as the import reads it.
    static QString lot() { return QStringLiteral("COALESCE(NULLIF(C2.MKTLOT, 0), 1000)"); }
    // What a line of G sold, in units: whole quantities are exact as doubles.
    static QString soldQty() { return QStringLiteral("(COALESCE(G.QTY, 0) - G.BOUGHT)"); }
    // A line's quantity (a double, see tradeSums) in lots, a double too:
    // times 1.0, which the embedded engine needs not to divide whole numbers
    // as whole numbers, where a server's decimal quotient of twenty digits
    // cost a conversion and a division a line and a longer figure to read.
    static QString lots(const QString& quantity) { return QStringLiteral("%1 * 1.0 / %2").arg(quantity, lot()); }
    QString value(const QString& priceColumn) const {
        return tradeValueSql(tradePrice(priceColumn), QStringLiteral("T.TRN_QTY"), QStringLiteral("T.MULTIPLIER"));
    }
    // A trade's multiplier: a contract without one reads as 1.
    static QString multiplier() { return multiplierSql(QStringLiteral("T.MULTIPLIER")); }
    QString absoluteValue(const QString& priceColumn) const {
        return tradeValueSql(tradePrice(priceColumn), QStringLiteral("ABS(T.TRN_QTY)"), QStringLiteral("T.MULTIPLIER"));
    }

    QDate previousCloseDay() const {
        const QString exchange = sel_.exchange == kAll ? QStringLiteral("NSE") : sel_.exchange;
        return db::toDateTime(
                   s_.db().scalar(QStringLiteral("SELECT MAX(WDATE) FROM %1 WHERE WDATE < ? AND EXCHANGE = ?")
                                      .arg(s_.table(tables::CUDAILYPRICE)),
                                  {dateValue(sel_.dateFrom), exchange}))
            .date();
    }
    QString footer() const {
        auto row = s_.db().queryRow(
            QStringLiteral("SELECT REPORTFOOTER FROM %1 WHERE REPORTTYPE = ?").arg(s_.table(tables::REPORTMSG)),
            {QStringLiteral("Net Position")});
        return row ? row->text(0) : QString();
    }

    // Whether a trade of T falls before its exchange's switch to the newer
    // service-tax rate, as 1 or 0: the bills' rule. The switch days are read
    // here and bound, so that the sum over the book meets no table of
    // parameters, whose few rows the server's planner cannot reckon with.
    Sql olderRate() const {
        Sql q;
        q << QStringLiteral("SELECT EXCHANGE, NEWSTAXDATE FROM %1 WHERE NEWSTAXDATE IS NOT NULL")
                 .arg(s_.table(tables::CUPARA));
        if (sel_.exchange != kAll)
            q.bind(QStringLiteral(" AND EXCHANGE = ?"), sel_.exchange);
        Sql when;
        auto rows = s_.db().query(q.text, q.params);
        while (rows.next()) {
            when.bind(QStringLiteral(" WHEN T.EXCHANGE = ?"), rows.text(0));
            when.bind(QStringLiteral(" AND T.TRADE_DATE < ? THEN 1"), db::toDateTime(rows.rawValue(1)));
        }
        return cases(when, QStringLiteral("0"));
    }
    // The bound cases `when`, or `otherwise` where there are none.
    static Sql cases(const Sql& when, const QString& otherwise) {
        Sql c;
        if (when.text.isEmpty())
            c << otherwise;
        else
            c << QStringLiteral("CASE") << when << QStringLiteral(" ELSE %1 END").arg(otherwise);
        return c;
    }

    // The service-tax rate of a line of G, as a decimal: its exchange's
    // older rate where its trades fall before the switch, else the newer.
    // Read here and bound, as the switch days are: met in the statement, the
    // exchanges' parameters left the server's planner reckoning with a single
    // line, and it searched the masters of every line one by one.
    Sql taxRate() const {
        Sql when;
        auto rows = s_.db().query(QStringLiteral("SELECT EXCHANGE, %1, %2 FROM %3")
                                      .arg(d_.decimalTextSql(QStringLiteral("STAXPER_OLD")),
                                           d_.decimalTextSql(QStringLiteral("STAXPER")), s_.table(tables::CUPARA)));
        while (rows.next()) {
            when.bind(QStringLiteral(" WHEN G.EXCHANGE = ?"), rows.text(0));
            when.bind(QStringLiteral(" THEN CASE WHEN G.OLDERRATE = 1 THEN %1").arg(d_.decimalSql(QStringLiteral("?"))),
                      rows.rawValue(1));
            when.bind(QStringLiteral(" ELSE %1 END").arg(d_.decimalSql(QStringLiteral("?"))), rows.rawValue(2));
        }
        return cases(when, QStringLiteral("NULL"));
    }

    // The clients whose trades count by their code: the own account and
    // the client range.
    Sql codeFilters(const QString& code) const {
        Sql w;
        if (!sel_.showExchange && !ownCmId_.isEmpty())
            w.bind(QStringLiteral(" AND %1 <> ?").arg(code), ownCmId_);
        if (!sel_.clientFrom.isEmpty()) {
            w.bind(QStringLiteral(" AND %1 BETWEEN ?").arg(d_.binaryText(code)), sel_.clientFrom);
            w.bind(QStringLiteral(" AND ?"), sel_.clientTo);
        }
        return w;
    }
    // ... and by their master row P: the branch and the group.
    Sql masterFilters() const {
        Sql w;
        if (!sel_.branch.isEmpty())
            w.bind(QStringLiteral(" AND P.BRANCHIND = ?"), sel_.branch);
        if (!sel_.groupClient.isEmpty())
            w.bind(QStringLiteral(" AND P.GROUPCLIENT = ?"), sel_.groupClient);
        return w;
    }

    bool byMaster() const {
        return !sel_.branch.isEmpty() || !sel_.groupClient.isEmpty() ||
               (codes_ && codes_->kind != CodeList::Kind::Client);
    }

    QString codeJoin() const {
        if (!codes_)
            return {};
        const QString key = codes_->kind == CodeList::Kind::Client        ? QStringLiteral("G.CODE")
                            : codes_->kind == CodeList::Kind::GroupClient ? QStringLiteral("P.GROUPCLIENT")
                                                                          : QStringLiteral("P.BRANCHIND");
        return QStringLiteral(" JOIN %1 W ON W.CODE = %2").arg(codes_->table, key);
    }

    // A branch's rows: its trades summed per client and contract line first
    // (tradeSums), then the client's settings (and his master where his
    // branch or group selects), the contract and the closing prices met once
    // per group. A day of trades thus costs one
    // pass over the book, not a search of every master per trade.
    Sql branch(Branch kind) const {
        const bool period = kind == Branch::Period;
        const QString method = serviceTaxMethodOfSql(QStringLiteral("P1.STAXMETHOD"));
        Sql b;
        b << QStringLiteral(
                 "SELECT G.EXCHANGE AS ex1, G.CODE AS CODE, G.SYMBOL AS SYMBOL, G.INSTRUMENT_TYPE AS "
                 "INSTRUMENT_TYPE, G.STRIKEPRICE AS STRIKEPRICE, G.OPTIONTYPE AS OPTIONTYPE, G.EXPIRYDATE AS "
                 "EXPIRYDATE, G.EXCHANGE AS EXCHANGE, G.MULTIPLIER AS MULTIPLIER, ")
          << lot() << QStringLiteral(" AS MKTLOT, ");
        b << QStringLiteral("SUM(%1) AS PURQTY, ").arg(lots(QStringLiteral("G.BOUGHT")));
        const QString closeValue = QStringLiteral("SUM(G.QTY) * (%1 * G.MULTIPLIER)").arg(closeRate());
        QString purValue = QStringLiteral("SUM(G.PUR)");
        QString saleValue = QStringLiteral("ABS(SUM(G.SALE))");
        QString traded = QStringLiteral("SUM(G.TRADED)");
        if (period) {
            // A sale at the market rate is summed as a positive value. A
            // group none of whose trades has a price and a quantity traded
            // nothing, as the sum of its trades' values reads.
            traded = QStringLiteral(
                         "SUM(CASE WHEN G.PRICED = 0 THEN NULL ELSE G.PUR %1 G.SALE + COALESCE(G.UNTRADED, 0) END)")
                         .arg(sel_.marketRate ? QLatin1Char('-') : QLatin1Char('+'));
        }
        if (period && sel_.marketRate)
            saleValue = QStringLiteral("SUM(G.SALE)");
        if (kind == Branch::OptionBf) {
            // Carried at the previous close: one price for the whole group.
            const QString carried =
                QStringLiteral(" * %1 * G.MULTIPLIER")
                    .arg(price(QStringLiteral("COALESCE(R1.CLOSPRICE, 0)"), QStringLiteral("G.REF_RATE")));
            purValue = QStringLiteral("SUM(G.BOUGHT%1)").arg(carried);
            saleValue = QStringLiteral("ABS(SUM(%1%2))").arg(soldQty(), carried);
            traded = QStringLiteral("SUM(G.QTY%1)").arg(carried);
        }
        QString mtm = QStringLiteral("%1 - %2").arg(closeValue, traded);
        if (period && hasVariant(s_.vars, Variant::FuturesOnlyPeriodMtm))
            mtm = QStringLiteral(
                      "SUM(G.QTY * CASE WHEN SUBSTR(G.INSTRUMENT_TYPE, 1, 3) = 'FUT' THEN %1 ELSE 0 END * "
                      "G.MULTIPLIER) - %2")
                      .arg(closeRate(), traded);
        else if (kind == Branch::OptionBf && hasVariant(s_.vars, Variant::NoOptionBfMtm))
            mtm = QStringLiteral("0");
        b << purValue << QStringLiteral(" AS PUR_VALUE, ");
        b << QStringLiteral("SUM(ABS(%1)) AS SALEQTY, ").arg(lots(soldQty()));
        b << saleValue << QStringLiteral(" AS SALE_VALUE, ");
        b << QStringLiteral("SUM(%1) AS NET_QTY, ").arg(lots(QStringLiteral("G.QTY")));
        b << closeRate() << QStringLiteral(" AS CLOSE_RATE, ") << mtm << QStringLiteral(" AS MTM, ");
        if (period) {
            b << QStringLiteral(
                     "SUM(COALESCE(G.STAXBROK, 0)) AS BROK, SUM(CASE %1 WHEN 'Charge' THEN G.STAXBROK WHEN 'Pay' "
                     "THEN G.STAXBROK ELSE 0 END * ")
                     .arg(method)
              << taxRate_ << QStringLiteral(" / 100) AS STAX, SUM(G.TURNOVER) AS TURNOVER, ");
        } else {
            // A client without settings pays as "Charge".
            b << QStringLiteral(
                     "SUM(CASE %1 WHEN 'Charge' THEN G.BROK WHEN 'Pay' THEN 0 - G.BROK ELSE 0 END) AS BROK, 0 AS "
                     "STAX, 0 AS TURNOVER, ")
                     .arg(method);
        }
        b << QStringLiteral("G.USERID AS USERID, ") << (sel_.withOrgCode ? QStringLiteral("G.ORGCLIENTID") : orgCode())
          << QStringLiteral(" AS ORGCLIENTID");
        if (codes_)
            b << QStringLiteral(", W.CODE AS LISTCODE");

        b << QStringLiteral(" FROM (") << tradeSums(kind) << QStringLiteral(") G");
        // The client's master where his branch or group selects: that he has
        // one at all the position's name says (positionSelect).
        if (byMaster())
            b << QStringLiteral(" JOIN %1 P ON P.PAR_CODE = G.CODE").arg(s_.table(tables::CUPARTYMST));
        b << codeJoin()
          << QStringLiteral(
                 " LEFT JOIN %1 P1 ON P1.PARTY_CD = G.CODE AND P1.EXCHANGE = G.EXCHANGE"
                 " JOIN %2 C2 ON C2.EXCHANGE = G.EXCHANGE AND C2.CONTNAME = G.SECURITYNAME")
                 .arg(settings_, s_.table(tables::CUCONTRACTS));
        b << priceJoin(QStringLiteral("R"), sel_.closingDate);
        if (kind == Branch::OptionBf)
            b << priceJoin(QStringLiteral("R1"), previousClose_);
        b << QStringLiteral(" WHERE 1 = 1") << masterFilters();
        b << QStringLiteral(
            " GROUP BY G.CODE, G.EXCHANGE, G.SYMBOL, G.INSTRUMENT_TYPE, G.STRIKEPRICE, G.OPTIONTYPE, G.EXPIRYDATE, "
            "G.MULTIPLIER, C2.MKTLOT, R.CLOSPRICE, G.REF_RATE, G.USERID");
        if (sel_.withOrgCode)
            b << QStringLiteral(", G.ORGCLIENTID");
        if (codes_)
            b << QStringLiteral(", W.CODE");
        // Positions that netted to nothing before the range are no carried position.
        if (kind == Branch::OptionBf)
            b << QStringLiteral(" HAVING ")
              << d_.roundSql(QStringLiteral("SUM(%1)").arg(lots(QStringLiteral("G.QTY"))), 6)
              << QStringLiteral(" <> 0");
        return b;
    }

    // A branch's trades summed per client and contract line, with what each
    // trade brings that its group cannot: its value at its own price, its
    // brokerage, and the service-tax rate of its day (the bills' rate, the
    // older one only before the exchange's switch date), a group per rate.
    // The sums are of doubles, as the lines are read: a server then hashes
    // the day's few thousand lines rather than sort every trade on a dozen
    // keys (see Dialect::doubleSql). The day's reference rate is its
    // symbol's, a key already, and no key of its own: an unknown one made
    // the server's planner reckon with five times the lines, and sort.
    Sql tradeSums(Branch kind) const {
        const bool period = kind == Branch::Period;
        const QString brok = QStringLiteral("COALESCE(T.TRN_BROK, 0)");
        const auto bought = [&](const QString& x) {
            return QStringLiteral("SUM(CASE WHEN T.TRN_QTY > 0 THEN %1 ELSE 0 END)").arg(d_.doubleSql(x));
        };
        const auto sold = [&](const QString& x) {
            return QStringLiteral("SUM(CASE WHEN T.TRN_QTY < 0 THEN %1 ELSE 0 END)").arg(d_.doubleSql(x));
        };
        const auto sum = [&](const QString& x) { return QStringLiteral("SUM(%1)").arg(d_.doubleSql(x)); };
        Sql g;
        g << QStringLiteral(
                 "SELECT T.EXCHANGE AS EXCHANGE, T.CLIENTCODE AS CODE, T.SYMBOL AS SYMBOL, T.INSTRUMENT_TYPE AS "
                 "INSTRUMENT_TYPE, COALESCE(T.STRIKEPRICE, 0) AS STRIKEPRICE, T.OPTIONTYPE AS OPTIONTYPE, "
                 "T.EXPIRYDATE AS EXPIRYDATE, ")
          << multiplier() << QStringLiteral(" AS MULTIPLIER, T.SECURITYNAME AS SECURITYNAME, T.USERID AS USERID, ")
          << (rates_ ? QStringLiteral("MAX(RB.REF_RATE)") : d_.decimalSql(QStringLiteral("NULL")))
          << QStringLiteral(" AS REF_RATE, ");
        if (sel_.withOrgCode)
            g << orgCode() << QStringLiteral(" AS ORGCLIENTID, ");
        // What was sold is the rest of the whole quantities (soldQty).
        g << bought(QStringLiteral("T.TRN_QTY")) << QStringLiteral(" AS BOUGHT, ") << sum(QStringLiteral("T.TRN_QTY"))
          << QStringLiteral(" AS QTY");
        if (period) {
            const QString traded = value(QStringLiteral("T.TRADEPRICE"));
            QString each = traded + QStringLiteral(" + ") + brok;
            QString sale = each;
            if (sel_.marketRate) {
                each = traded;
                sale = absoluteValue(QStringLiteral("T.TRADEPRICE"));
            }
            // Brokerage adds to the cost of a purchase and takes from the proceeds of a sale.
            // What was traded is what was bought and sold, with the trades of
            // no quantity apart (branch() adds them up): a day's trade is
            // valued twice, not three times, and the brokerage summed once.
            g << QStringLiteral(", ") << bought(each) << QStringLiteral(" AS PUR, ") << sold(sale)
              << QStringLiteral(
                     " AS SALE, SUM(CASE WHEN T.TRN_QTY = 0 THEN %1 END) AS UNTRADED, COUNT(T.TRN_QTY * "
                     "T.TRADEPRICE) AS PRICED, ")
                     .arg(d_.doubleSql(each));
            g << QStringLiteral("T.OLDERRATE AS OLDERRATE, ") << sum(QStringLiteral("T.TRN_BROK"))
              << QStringLiteral(" AS STAXBROK, ");
            g << QStringLiteral("SUM(CASE WHEN T.TRADESTATUS IN ('11', '12') THEN %1 ELSE 0 END) AS TURNOVER")
                     .arg(d_.doubleSql(absoluteValue(QStringLiteral("T.TRADEPRICE"))));
        } else {
            g << QStringLiteral(", ") << sum(brok) << QStringLiteral(" AS BROK");
        }
        if (!period && kind != Branch::OptionBf) {
            // The valuation price of the carried trades.
            const QString v = value(kind == Branch::FirstDayBf && sel_.marketRate ? QStringLiteral("T.TRADEPRICE")
                                                                                  : QStringLiteral("T.NETPRICE"));
            g << QStringLiteral(", ") << bought(v) << QStringLiteral(" AS PUR, ") << sold(v)
              << QStringLiteral(" AS SALE, ") << sum(v) << QStringLiteral(" AS TRADED");
        }

        const QString book = s_.table(tradeTable(sel_.source()));
        if (period)
            g << QStringLiteral(" FROM (SELECT T.*, ") << olderRate_
              << QStringLiteral(" AS OLDERRATE FROM %1 T) T").arg(book);
        else
            g << QStringLiteral(" FROM %1 T").arg(book);
        if (rates_)
            g.bind(QStringLiteral(" LEFT JOIN %1 RB ON RB.SYMB = T.SYMBOL AND RB.TRDATE = ?")
                       .arg(s_.table(tables::RBIREFRATE)),
                   dateValue(sel_.closingDate));

        g << QStringLiteral(" WHERE (T.REMARK <> 'PS03' OR T.REMARK IS NULL)");
        if (sel_.exchange != kAll) {
            // The traded exchange where the trade was not moved to another:
            // spelt out rather than COALESCE(T.EXCH_NEW, T.EXCHANGE), of which
            // the server's planner can only guess the share of the book.
            g.bind(QStringLiteral(" AND (T.EXCH_NEW = ?"), sel_.exchange);
            g.bind(QStringLiteral(" OR (T.EXCH_NEW IS NULL AND T.EXCHANGE = ?))"), sel_.exchange);
        }
        if (sel_.expiryDate.isValid())
            g.bind(QStringLiteral(" AND T.EXPIRYDATE = ?"), sel_.expiryDate);
        if (!sel_.contract.isEmpty())
            g.bind(QStringLiteral(" AND T.SECURITYNAME = ?"), sel_.contract);
        switch (kind) {
        case Branch::Period:
            if (sel_.asOnDate()) {
                g.bind(QStringLiteral(" AND T.EXPIRYDATE >= ?"), dateValue(sel_.dateFrom));
                g.bind(QStringLiteral(" AND T.TRADE_DATE <= ?"), dateValue(sel_.dateFrom));
            } else {
                g.bind(QStringLiteral(" AND T.TRADE_DATE BETWEEN ?"), dateValue(sel_.dateFrom));
                g.bind(QStringLiteral(" AND ?"), dateValue(sel_.dateTo));
            }
            // A trade without a status is an ordinary trade.
            if (!sel_.includeBfCf())
                g << QStringLiteral(" AND (T.TRADESTATUS IS NULL OR T.TRADESTATUS NOT IN ('BF', 'CF'))");
            if (!sel_.includeClosing)
                g << QStringLiteral(" AND (T.TRADESTATUS IS NULL OR T.TRADESTATUS NOT IN ('CL', 'EX', 'AS'))");
            break;
        case Branch::FirstDayBf:
            g.bind(QStringLiteral(" AND T.TRADESTATUS = 'BF' AND T.TRADE_DATE = ?"), dateValue(sel_.dateFrom));
            break;
        case Branch::OptionBf:
            g << QStringLiteral(" AND T.INSTRUMENT_TYPE LIKE 'OPT%'");
            g.bind(QStringLiteral(" AND T.EXPIRYDATE >= ?"), dateValue(sel_.dateFrom));
            g.bind(QStringLiteral(" AND T.TRADE_DATE < ?"), dateValue(sel_.dateFrom));
            break;
        case Branch::LastDayCf:
            g.bind(QStringLiteral(" AND T.TRADESTATUS = 'CF' AND T.TRADE_DATE = ?"), dateValue(sel_.dateTo));
            break;
        }
        g << codeFilters(QStringLiteral("T.CLIENTCODE"));
        if (!sel_.symbol.isEmpty())
            g.bind(QStringLiteral(" AND T.SYMBOL = ?"), sel_.symbol);
        if (!sel_.userId.isEmpty())
            g.bind(QStringLiteral(" AND T.USERID = ?"), sel_.userId);
        if (!sel_.orgCode.isEmpty())
            g.bind(QStringLiteral(" AND T.ORGCLIENTID = ?"), sel_.orgCode);
        if (period && !sel_.ctclId.isEmpty())
            g.bind(QStringLiteral(" AND CASE WHEN COALESCE(T.EXCH_NEW, T.EXCHANGE) = 'BSE' THEN "
                                  "SUBSTR(T.CTCLID, 1, 13) ELSE SUBSTR(T.CTCLID, 1, 12) END = ?"),
                   sel_.ctclId);
        if (sel_.instrumentType != QStringLiteral("ALL"))
            g.bind(QStringLiteral(" AND T.INSTRUMENT_TYPE LIKE ?"), sel_.instrumentType + QLatin1Char('%'));

        g << QStringLiteral(
                 " GROUP BY T.CLIENTCODE, T.EXCHANGE, T.SYMBOL, T.INSTRUMENT_TYPE, COALESCE(T.STRIKEPRICE, 0), "
                 "T.OPTIONTYPE, T.EXPIRYDATE, %1, T.SECURITYNAME, T.USERID")
                 .arg(multiplier());
        if (sel_.withOrgCode)
            g << QStringLiteral(", ") << orgCode();
        if (period)
            g << QStringLiteral(", T.OLDERRATE");
        return g;
    }

    QString orgCode() const {
        return sel_.withOrgCode ? QStringLiteral("COALESCE(T.ORGCLIENTID, T.CLIENTCODE)")
                                : QStringLiteral("CAST(NULL AS VARCHAR(20))");
    }

    Sql priceJoin(const QString& alias, const QDate& day) const {
        return positions::closingPriceJoin(s_, alias, QStringLiteral("G"), day);
    }

    static QString unitSize(const QString& symbol) {
        return QStringLiteral(
                   "CASE WHEN %1 = 'USDJPY' THEN 100000 WHEN SUBSTR(%1, 1, 3) IN ('USD', 'EUR', 'GBP') "
                   "THEN 1000 WHEN SUBSTR(%1, 1, 3) IN ('10Y', '840') THEN 2000 WHEN SUBSTR(%1, 1, 3) = "
                   "'JPY' THEN 100000 END")
            .arg(symbol);
    }

    // The positions: the branches' rows summed per position first, then the
    // client's name and the company's heading met once per position, not
    // carried through the grouping as keys of their own.
    Sql positionSelect(const Sql& branches) const {
        const QString netZero = d_.roundSql(QStringLiteral("SUM(X.NET_QTY)"), 6) + QStringLiteral(" = 0");
        const QString unit = unitSize(QStringLiteral("Y.SYMBOL"));
        Sql p;
        p << QStringLiteral(
                 "SELECT %1 AS BFCF, %2 AS User_Client, %3 AS ShowBrok, Y.ex1 AS ex1, %4 AS RepType, "
                 "%5 AS clfooter, Y.CODE AS CODE, N.PAR_NAME AS NAME, TRIM(Y.SYMBOL) AS symbol, "
                 "Y.INSTRUMENT_TYPE AS INSTRUMENT_TYPE, Y.STRIKEPRICE AS STRIKEPRICE, Y.OPTIONTYPE AS "
                 "optiontype, Y.EXPIRYDATE AS EXPIRYDATE, ")
                 .arg(flag(sel_.includeBfCf()),
                      sel_.userClient ? QStringLiteral("'Y'") : QStringLiteral("CAST(NULL AS VARCHAR(1))"),
                      flag(sel_.showBrokerage), sel_.asOnDate() ? QStringLiteral("'ASON'") : QStringLiteral("'RANGE'"),
                      flag(sel_.clientTotals));
        p.bind(QStringLiteral("?"), sel_.exchange);
        p << QStringLiteral(
                 " AS EXCHANGE, Y.MULTIPLIER AS MULTIPLIER, Y.MKTLOT AS MKTLOT, Y.purqty AS purqty, "
                 "Y.pur_value AS pur_value, Y.saleqty AS saleqty, Y.sale_value AS sale_value, Y.net_qty AS net_qty, "
                 "CASE WHEN Y.NETZERO = 1 THEN 0 ELSE Y.COST / (Y.net_qty * Y.MULTIPLIER * %1) END AS avgrate, "
                 "Y.sale_value - Y.pur_value AS net_value, Y.CLOSE_RATE AS close_rate, Y.mtm AS mtm, %2 AS brok, "
                 "%3 AS stax, Y.turnover AS turnover, 0 AS stamp, 0 AS turnper, P2.COMPANY AS COMPANY, "
                 "COALESCE(P2.ADD1, '') || ' ' || COALESCE(P2.ADD2, '') || ' ' || COALESCE(P2.ADD3, '') || ' ' || "
                 "COALESCE(P2.ADD4, '') || ' ' || COALESCE(P2.PHNOS, '') AS CompAddress, ABS(Y.net_qty) * "
                 "Y.CLOSE_RATE * %1 * Y.MULTIPLIER AS expo, 0 AS staxturn, %4 AS userid, 0 AS nsetax, 0 AS tstamp, "
                 "0 AS tstax1, 0 AS tstax2, 0 AS TSTAX3, 0 AS tstax, %5 AS incl, COALESCE(P2.STAMPDUTYNARR, 'STAMP "
                 "DUTY') AS STAMPDUTY, COALESCE(P2.TAX1NARR, 'TAX1') AS TAX1NARR, COALESCE(P2.TAX2NARR, 'TAX2') AS "
                 "TAX2NARR, COALESCE(P2.TAX3NARR, 'TAX3') AS TAX3NARR, 0 AS TAX4, 0 AS SBC_STAX, 0 AS KKC_STAX, "
                 "COALESCE(P2.TAX4NARR, 'TAX4') AS TAX4NARR, %6 AS Inclavgrate, 0 AS margin, 0 AS finbal, 0 AS CGST, "
                 "0 AS SGST, 0 AS IGST, 0 AS UTT, %7 AS orgclientid, ")
                 .arg(unit, sel_.marketRate ? QStringLiteral("0") : QStringLiteral("Y.brok"),
                      sel_.marketRate ? QStringLiteral("0") : QStringLiteral("Y.stax"),
                      userIdWise_ ? QStringLiteral("Y.USERID") : QStringLiteral("CAST(NULL AS VARCHAR(12))"),
                      flag(sel_.includeTaxes()), flag(sel_.avgRateFormat),
                      sel_.withOrgCode ? QStringLiteral("Y.ORGCLIENTID") : QStringLiteral("CAST(NULL AS VARCHAR(20))"));
        p.bind(QStringLiteral("?"), footer_);
        p << QStringLiteral(" AS ReportMsg");
        if (codes_)
            p << QStringLiteral(", Y.LISTCODE AS LISTCODE");

        QString keys = QStringLiteral(
            "X.CODE, X.ex1, X.SYMBOL, X.EXPIRYDATE, X.MULTIPLIER, X.MKTLOT, X.INSTRUMENT_TYPE, X.STRIKEPRICE, "
            "X.OPTIONTYPE, X.CLOSE_RATE");
        if (userIdWise_)
            keys += QStringLiteral(", X.USERID");
        if (sel_.withOrgCode)
            keys += QStringLiteral(", X.ORGCLIENTID");
        if (codes_)
            keys += QStringLiteral(", X.LISTCODE");
        QString named;
        for (const QString& key : keys.split(QStringLiteral(", ")))
            named += QStringLiteral("%1 AS %2, ").arg(key, key.mid(2));
        p << QStringLiteral(" FROM (SELECT ") << named
          << QStringLiteral(
                 "SUM(X.PURQTY) AS purqty, SUM(X.PUR_VALUE) AS pur_value, SUM(X.SALEQTY) AS saleqty, "
                 "SUM(X.SALE_VALUE) AS sale_value, SUM(X.NET_QTY) AS net_qty, CASE WHEN %1 THEN 1 ELSE 0 END AS "
                 "NETZERO, SUM(X.PUR_VALUE - X.SALE_VALUE) AS COST, SUM(X.MTM) AS mtm, SUM(X.BROK) AS brok, "
                 "SUM(X.STAX) AS stax, SUM(X.TURNOVER) AS turnover FROM (")
                 .arg(netZero)
          << branches << QStringLiteral(") X GROUP BY ") << keys;
        // Over the whole position, not within each dealer's or price's share of it.
        if (sel_.openOnly())
            p << QStringLiteral(" HAVING NOT (") << netZero << QStringLiteral(")");
        else if (sel_.zeroOnly())
            p << QStringLiteral(" HAVING ") << netZero;
        p << QStringLiteral(") Y JOIN %1 N ON N.PAR_CODE = Y.CODE JOIN %2 P2 ON P2.EXCHANGE = Y.ex1")
                 .arg(s_.table(tables::CUPARTYMST), s_.table(tables::CUPARA));
        return p;
    }

    // The result's columns by name; with a balance layer the layer's MTM and
    // its figures replace the position's zeros.
    QStringList outerColumns() const {
        QStringList c{QStringLiteral("A.BFCF"),        QStringLiteral("A.User_Client"),
                      QStringLiteral("A.ShowBrok"),    QStringLiteral("A.ex1"),
                      QStringLiteral("A.RepType"),     QStringLiteral("A.clfooter"),
                      QStringLiteral("A.CODE"),        QStringLiteral("A.NAME"),
                      QStringLiteral("A.symbol"),      QStringLiteral("A.INSTRUMENT_TYPE"),
                      QStringLiteral("A.STRIKEPRICE"), QStringLiteral("A.optiontype"),
                      QStringLiteral("A.EXPIRYDATE"),  QStringLiteral("A.EXCHANGE"),
                      QStringLiteral("A.MULTIPLIER"),  QStringLiteral("A.MKTLOT"),
                      QStringLiteral("A.purqty"),      QStringLiteral("A.pur_value"),
                      QStringLiteral("A.saleqty"),     QStringLiteral("A.sale_value"),
                      QStringLiteral("A.net_qty"),     QStringLiteral("A.avgrate"),
                      QStringLiteral("A.net_value"),   QStringLiteral("A.close_rate")};
        const auto tax = [&](const char* name) {
            return sel_.includeTaxes() ? QStringLiteral("B.%1 AS %1").arg(QLatin1String(name))
                                       : QStringLiteral("A.%1").arg(QLatin1String(name));
        };
        QString mtm = QStringLiteral("A.mtm");
        if (layers_ && !hasVariant(s_.vars, Variant::PositionMtmInLayers))
            // Net lots are lots: the rupee value of an option takes the lot size too.
            mtm = QStringLiteral(
                "CASE WHEN SUBSTR(A.INSTRUMENT_TYPE, 1, 3) = 'FUT' THEN A.mtm ELSE A.net_qty * "
                "A.close_rate * A.MULTIPLIER * A.MKTLOT END AS mtm");
        c << mtm;
        for (const char* name :
             {"brok", "stax", "turnover", "stamp", "turnper", "COMPANY", "CompAddress", "expo", "staxturn", "userid",
              "incl", "STAMPDUTY", "TAX1NARR", "TAX2NARR", "TAX3NARR", "Inclavgrate"})
            c << QStringLiteral("A.%1").arg(QLatin1String(name));
        for (const char* name : {"nsetax", "tstamp", "tstax1", "tstax2", "TSTAX3", "tstax"})
            c << tax(name);
        c << (sel_.withMargin ? QStringLiteral("COALESCE(F.MARGIN, 0) AS margin") : QStringLiteral("A.margin"));
        c << (sel_.withFundBalance ? QStringLiteral("COALESCE(FB.BAL, 0) AS finbal") : QStringLiteral("A.finbal"));
        c << QStringLiteral("A.TAX4NARR");
        for (const char* name : {"TAX4", "SBC_STAX", "KKC_STAX", "CGST", "SGST", "IGST", "UTT"})
            c << tax(name);
        if (!layers_ || sel_.withOrgCode)
            c << QStringLiteral("A.orgclientid");
        c << QStringLiteral("A.ReportMsg");
        if (codes_)
            c << QStringLiteral("A.LISTCODE");
        return c;
    }

    // The result's columns whose value is the selection's alone, by name, as
    // the statement would read them.
    std::map<QString, QVariant> constantColumns() const {
        const auto noText = QVariant(QMetaType(QMetaType::QString));
        const auto flagText = [](bool on) { return QVariant(on ? QStringLiteral("Y") : QStringLiteral("N")); };
        std::map<QString, QVariant> c{
            {QStringLiteral("BFCF"), flagText(sel_.includeBfCf())},
            {QStringLiteral("User_Client"), sel_.userClient ? QVariant(QStringLiteral("Y")) : noText},
            {QStringLiteral("ShowBrok"), flagText(sel_.showBrokerage)},
            {QStringLiteral("RepType"), sel_.asOnDate() ? QStringLiteral("ASON") : QStringLiteral("RANGE")},
            {QStringLiteral("clfooter"), flagText(sel_.clientTotals)},
            {QStringLiteral("EXCHANGE"), db::toStoredValue(sel_.exchange)},
            {QStringLiteral("incl"), flagText(sel_.includeTaxes())},
            {QStringLiteral("Inclavgrate"), flagText(sel_.avgRateFormat)},
            {QStringLiteral("ReportMsg"), db::toStoredValue(footer_)},
        };
        QStringList zeros{QStringLiteral("stamp"), QStringLiteral("turnper"), QStringLiteral("staxturn")};
        if (!sel_.includeTaxes())
            zeros << QStringLiteral("nsetax") << QStringLiteral("tstamp") << QStringLiteral("tstax1")
                  << QStringLiteral("tstax2") << QStringLiteral("TSTAX3") << QStringLiteral("tstax")
                  << QStringLiteral("TAX4") << QStringLiteral("SBC_STAX") << QStringLiteral("KKC_STAX")
                  << QStringLiteral("CGST") << QStringLiteral("SGST") << QStringLiteral("IGST")
                  << QStringLiteral("UTT");
        if (!sel_.withMargin)
            zeros << QStringLiteral("margin");
        if (!sel_.withFundBalance)
            zeros << QStringLiteral("finbal");
        for (const QString& zero : zeros)
            c.emplace(zero, QVariant(0));
        if (!userIdWise_)
            c.emplace(QStringLiteral("userid"), noText);
        if (!sel_.withOrgCode)
            c.emplace(QStringLiteral("orgclientid"), noText);
        return c;
    }

    Sql layerJoins() const {
        Sql j;
        if (sel_.includeTaxes()) {
            // Every position row of a client carries his bills of the period.
            j << QStringLiteral(" LEFT JOIN (SELECT CU.CLIENTID AS PARTY_CD");
            const std::vector<std::pair<QString, QString>> sums{
                {QStringLiteral("nsetax"), QStringLiteral("CU.NSETAX")},
                {QStringLiteral("tstamp"), QStringLiteral("CU.STAMP")},
                {QStringLiteral("tstax1"), QStringLiteral("CU.TAX1")},
                {QStringLiteral("tstax2"), QStringLiteral("CU.TAX2")},
                {QStringLiteral("TSTAX3"), QStringLiteral("CU.TAX3")},
                {QStringLiteral("tstax"),
                 QStringLiteral("COALESCE(CU.STAX_TURN, 0) + COALESCE(CU.STAX_STAMP, 0) + COALESCE(CU.STAX_TAX1, 0) "
                                "+ COALESCE(CU.STAX_TAX2, 0) + COALESCE(CU.STAX_TAX3, 0)")},
                {QStringLiteral("TAX4"), QStringLiteral("CU.TAX4")},
                {QStringLiteral("SBC_STAX"), QStringLiteral("CU.SBC_STAX")},
                {QStringLiteral("KKC_STAX"), QStringLiteral("CU.KKC_STAX")},
                {QStringLiteral("CGST"), QStringLiteral("CU.CGST")},
                {QStringLiteral("SGST"), QStringLiteral("CU.SGST")},
                {QStringLiteral("IGST"), QStringLiteral("CU.IGST")},
                {QStringLiteral("UTT"), QStringLiteral("CU.UTT")}};
            for (const auto& [name, column] : sums)
                j << QStringLiteral(", SUM(COALESCE(%1, 0)) AS %2").arg(column, name);
            j << QStringLiteral(" FROM %1 CU JOIN %2 P ON P.PAR_CODE = CU.CLIENTID")
                     .arg(s_.table(tables::CUBILL), s_.table(tables::CUPARTYMST));
            j.bind(QStringLiteral(" WHERE CU.BDATE BETWEEN ?"), dateValue(sel_.dateFrom));
            j.bind(QStringLiteral(" AND ?"), dateValue(sel_.dateTo));
            if (sel_.exchange != kAll)
                j.bind(QStringLiteral(" AND CU.EXCHANGE = ?"), sel_.exchange);
            j << masterFilters() << codeFilters(QStringLiteral("CU.CLIENTID"));
            j << QStringLiteral(" GROUP BY CU.CLIENTID) B ON B.PARTY_CD = A.CODE");
        }
        if (sel_.withMargin) {
            j.bind(QStringLiteral(" LEFT JOIN (SELECT CLIENTCD, EXCHANGE, SUM(COALESCE(MARGIN, 0)) AS MARGIN FROM %1 "
                                  "WHERE WDATE = ? AND FILETYPE = 'MG13'")
                       .arg(s_.table(tables::CUMARGIN)),
                   dateValue(marginDay(s_, sel_)));
            if (sel_.exchange != kAll)
                j.bind(QStringLiteral(" AND EXCHANGE = ?"), sel_.exchange);
            j << QStringLiteral(" GROUP BY CLIENTCD, EXCHANGE) F ON F.CLIENTCD = A.CODE AND F.EXCHANGE = A.EXCHANGE");
        }
        if (sel_.withFundBalance) {
            // Every posting of the client on the exchange, whatever its day.
            j << QStringLiteral(
                     " LEFT JOIN (SELECT PARTY_CD, EXCHANGE, SUM(COALESCE(CREDIT, 0) - COALESCE(DEBIT, 0)) "
                     "AS BAL FROM %1")
                     .arg(s_.table(tables::PARTYTRN));
            if (sel_.exchange != kAll)
                j.bind(QStringLiteral(" WHERE EXCHANGE = ?"), sel_.exchange);
            j << QStringLiteral(
                " GROUP BY PARTY_CD, EXCHANGE) FB ON FB.PARTY_CD = A.CODE AND FB.EXCHANGE = A.EXCHANGE");
        }
        return j;
    }

    const Session& s_;
    const NetPositionSelection& sel_;
    const std::optional<CodeList>& codes_;
    NetPositionQuery::Order order_;
    const db::Dialect& d_;
    // The clients' one settings row of each exchange: the table itself once its key holds.
    const QString settings_;
    bool userIdWise_ = false;
    bool rates_ = false;
    bool layers_ = false;
    QString ownCmId_;
    QDate previousClose_;
    QString footer_;
    Sql olderRate_;
    Sql taxRate_;
};

}  // namespace

NetPositionQuery NetPositionQuery::build(const Session& session, const NetPositionSelection& selection,
                                         const std::optional<CodeList>& codes, Order order) {
    return Builder(session, selection, codes, order).build();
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

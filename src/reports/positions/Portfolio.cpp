/*
 * Lists open positions with their exposure, lays them out as a report and mails each client his
 * own list. portfolioSql sums the trades per client and contract; portfolioRows streams that
 * result and joins symbol, option kind and strike into one text. portfolioReport puts rows under a
 * heading, either rows handed to it or those it reads itself. mailPortfolios finds the recipients
 * first, then feeds one read of all lists through portfolioReport, a client at a time.
 */
#include "Portfolio.h"

#include "PositionQuery.h"
#include "PriceMatch.h"
#include "TradeSelection.h"
#include "common/ContractMultiplier.h"
#include "common/Session.h"
#include "platform/db/Dialect.h"
#include "platform/format/Format.h"
#include "platform/mail/Mail.h"
#include "schema/Tables.h"

namespace velto::reports::positions {

namespace {

const QString kAll = QStringLiteral("All");

bool allExchanges(const QString& exchange) { return exchange.compare(kAll, Qt::CaseInsensitive) == 0; }

// What the statement gives: the symbol, the kind of option and its strike
// apart; the text "USDINR (CE-83.5)" is written here, as the database
// writes a strike, whatever the engine.
const QStringList kColumns{"CODE",     "NAME", "SYMBOL", "OPTKIND",    "STRIKE", "EXPIRYDATE",
                           "EXCHANGE", "QTY",  "QTY1",   "CLOSE_RATE", "EXPO"};
// What the report sees: kColumns without OPTKIND and STRIKE, which have gone into SYMBOL.
const QStringList kFields{"CODE", "NAME", "SYMBOL", "EXPIRYDATE", "EXCHANGE", "QTY", "QTY1", "CLOSE_RATE", "EXPO"};

SqlText portfolioSql(const Session& s, const PortfolioRequest& r) {
    const auto& d = s.db().dialect();
    // The same expression is selected and grouped on, so the choice decides whose trades are added
    // together.
    const QString code = r.originalCode ? QStringLiteral("T.ORGCLIENTID") : QStringLiteral("T.CLIENTCODE");
    const QString kind = optionKindSql(QStringLiteral("G.OPTIONTYPE"));
    // A future gets strike 0, so a stray or missing strike on its trades cannot split one contract
    // into several rows.
    const QString strike = QStringLiteral("CASE WHEN %1 THEN 0 ELSE COALESCE(G.STRIKEPRICE, 0) END")
                               .arg(isFutureSql(QStringLiteral("G.OPTIONTYPE")));
    SqlText q;
    // Exposure is quantity times multiplier times price plus strike: 2000 at multiplier 1, strike
    // 83.5 and close 0.4 give 800 + 167000 = 167800. Without a price EXPO is NULL, although
    // CLOSE_RATE shows 0. QTY sums the units, QTY1 the traded quantity that decides whether a
    // position is open.
    q << QStringLiteral(
             "SELECT G.CODE AS CODE, %1 AS NAME, G.SYMBOL AS SYMBOL, %2 AS OPTKIND, %3 AS STRIKE, G.EXPIRYDATE AS "
             "EXPIRYDATE, G.EXCHANGE AS EXCHANGE, SUM(G.QTY) AS QTY, SUM(G.QTY1) AS QTY1, COALESCE(R.CLOSPRICE, 0) "
             "AS CLOSE_RATE, CASE WHEN R.CLOSPRICE IS NULL THEN NULL ELSE SUM(G.QTYM) * R.CLOSPRICE + "
             "SUM(G.STRIKEQTYM) "
             "END AS EXPO FROM (SELECT %4 AS CODE, T.SYMBOL AS SYMBOL, T.EXPIRYDATE AS EXPIRYDATE, T.EXCHANGE AS "
             "EXCHANGE, T.SECURITYNAME AS SECURITYNAME, T.STRIKEPRICE AS STRIKEPRICE, T.OPTIONTYPE AS OPTIONTYPE, "
             "SUM(T.UNIT) AS QTY, SUM(T.TRN_QTY) AS QTY1, SUM(T.TRN_QTY * %6) AS QTYM, SUM(T.TRN_QTY * "
             "COALESCE(T.STRIKEPRICE, 0) * %6) AS STRIKEQTYM FROM %5 T")
             .arg(r.originalCode ? QStringLiteral("G.CODE") : QStringLiteral("P.PAR_NAME"), kind, strike, code,
                  s.table(tables::CUTRNMAST), multiplierSql(QStringLiteral("T.MULTIPLIER")));
    // The branch and group are the client master's.
    if (!r.branch.isEmpty() || !r.group.isEmpty())
        q << QStringLiteral(" JOIN %1 PB ON PB.PAR_CODE = T.CLIENTCODE").arg(s.table(tables::CUPARTYMST));
    q << QStringLiteral(" WHERE 1 = 1");
    TradeSelection t(s);
    // PB is joined only when a branch or group is chosen, so an empty choice must add no condition
    // here; otherwise the statement would name a table it does not have.
    t.exchange(r.exchange)
        .statuses(Statuses::NotCarried)
        .clients(r.clientFrom, r.clientTo)
        .equals(QStringLiteral("PB.BRANCHIND"), r.branch)
        .equals(QStringLiteral("PB.GROUPCLIENT"), r.group);
    q << t.conditions();
    // Contracts that expired before the price date drop out, while one expiring on that very day
    // stays. An invalid date sets no limit, here and for the trade date below.
    if (r.closingDate.isValid())
        q.bind(QStringLiteral(" AND T.EXPIRYDATE >= ?"), r.closingDate);
    if (r.onDate.isValid())
        q.bind(QStringLiteral(" AND T.TRADE_DATE <= ?"), r.onDate);
    // The own account is left out only when a single exchange is listed and showExchange is off; a
    // list of all exchanges keeps it. A new selection is used because the conditions of the first
    // are already written.
    if (!allExchanges(r.exchange) && !r.showExchange) {
        TradeSelection own(s);
        q << own.withoutOwnCode().conditions();
    }
    q << QStringLiteral(
             " GROUP BY %1, T.SYMBOL, T.EXPIRYDATE, T.EXCHANGE, T.SECURITYNAME, T.STRIKEPRICE, T.OPTIONTYPE) G")
             .arg(code);
    // By original code, the code itself serves as the name, so the client master is neither joined
    // here nor named in the grouping below.
    if (!r.originalCode)
        q << QStringLiteral(" LEFT JOIN %1 P ON P.PAR_CODE = G.CODE").arg(s.table(tables::CUPARTYMST));
    // Each contract line must meet one price at most: a second row for the day would count the
    // position twice, which hasDoubleClosingRates can tell beforehand.
    q << closingPriceJoin(s, QStringLiteral("R"), QStringLiteral("G"), r.closingDate);
    // Kind and strike repeat the SELECT's expressions, since the grouping has to match them.
    // Rounding to six decimals lets a position closed by fractional quantities count as zero.
    q << QStringLiteral(" GROUP BY G.CODE, %1G.SYMBOL, G.EXPIRYDATE, G.EXCHANGE, R.CLOSPRICE, %2, %3 HAVING %4 <> 0")
             .arg(r.originalCode ? QString() : QStringLiteral("P.PAR_NAME, "), kind, strike,
                  d.roundSql(QStringLiteral("SUM(G.QTY1)"), 6));
    // Code comes first so that a client's rows stand together, as the split by client in the mail
    // run needs.
    q << QStringLiteral(" ORDER BY %1, G.SYMBOL, G.EXPIRYDATE, G.EXCHANGE, %2, %3")
             .arg(d.binaryText(QStringLiteral("G.CODE")), kind, strike);
    return q;
}

}  // namespace

report::RowSource portfolioRows(const Session& session, const PortfolioRequest& request) {
    using db::FieldKind;
    // One kind for each name in kColumns, in the same order; the second list below does the same
    // for kFields.
    const std::vector<FieldKind> inner{FieldKind::Text,   FieldKind::Text,   FieldKind::Text,  FieldKind::Text,
                                       FieldKind::Number, FieldKind::Date,   FieldKind::Text,  FieldKind::Number,
                                       FieldKind::Number, FieldKind::Number, FieldKind::Number};
    const report::RowSource raw = streamedRows(session, portfolioSql(session, request), kColumns, inner, {});
    std::vector<FieldKind> kinds{FieldKind::Text,   FieldKind::Text,   FieldKind::Text,
                                 FieldKind::Date,   FieldKind::Text,   FieldKind::Number,
                                 FieldKind::Number, FieldKind::Number, FieldKind::Number};
    // The source is copied into the function, so it can still be opened after portfolioRows has
    // returned.
    return report::RowSource(
        kFields,
        [raw](const report::RowSource::Sink& sink) {
            raw.open([&](const QVariantList& row) {
                // A future, kind "FF", shows as the symbol with a trailing space, an option as
                // "USDINR (CE-83.5)". The indexes are positions in kColumns, so a change to that
                // list moves them.
                QString symbol = row[2].toString() + QLatin1Char(' ');
                if (row[3].toString() != QLatin1String("FF"))
                    symbol +=
                        QStringLiteral("(%1-%2)").arg(row[3].toString(), format::databaseNumberText(row[4].toDouble()));
                // Positions 3 and 4, kind and strike, are skipped because the symbol now holds
                // them.
                sink({row[0], row[1], symbol, row[5], row[6], row[7], row[8], row[9], row[10]});
            });
        },
        kinds);
}

std::shared_ptr<report::Report> portfolioReport(const Session& session, const PortfolioRequest& request,
                                                std::optional<report::RowSource> rows) {
    const auto day = [](const QDate& d) { return d.toString(QStringLiteral("dd-MM-yyyy")); };
    auto r = std::make_shared<report::Report>(report::namedLayout(QStringLiteral("portfolio")));
    r->setText(QStringLiteral("company"), session.vars.companyName);
    r->setText(QStringLiteral("exchange"), QStringLiteral("Exchange:-  ") + request.exchange);
    r->setText(QStringLiteral("title"),
               QStringLiteral("As On: %1  Closing Rate Date: %2").arg(day(request.onDate), day(request.closingDate)));
    // Ten by fourteen inches, in tenths of a millimetre.
    r->setUserPaperSize(3556, 2540);
    // Rows handed in are moved and no query is made; the request then serves the heading only.
    r->setDataSource(rows ? std::move(*rows) : portfolioRows(session, request));
    return r;
}

// Rows are compared by exchange, contract, option type and strike. GROUP BY treats NULL strikes as
// equal, so two prices without a strike are found as well.
bool hasDoubleClosingRates(const Session& session, const QDate& day) {
    return session.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE WDATE = ? GROUP BY EXCHANGE, CONTNAME, "
                                              "OPTIONTYPE, STRIKEPRICE HAVING COUNT(*) > 1")
                                   .arg(session.table(tables::CUDAILYPRICE)),
                               {dateValue(day)});
}

ClientMailResult mailPortfolios(const Session& s, const PortfolioRequest& r, const MailAgain& again) {
    // Report name, exchange and day identify the run, which is how clients mailed earlier for the
    // same exchange and day are recognised.
    const MailRun run = MailRun::start(s, {QStringLiteral("Portfolio Report"), r.exchange, r.onDate, {}});
    ClientMailResult result;
    // The recipients: clients with an address holding an open contract on
    // the day, among the trades the list would read.
    SqlText who;
    // Openness is judged per contract: a client long 1000 in one and short 1000 in another nets to
    // zero overall, yet both are open and he is listed. The outer grouping then leaves one row for
    // a client with several open contracts.
    who << QStringLiteral(
               "SELECT H.CODE, P.EMAILNO FROM (SELECT T.CLIENTCODE AS CODE FROM %1 T JOIN %2 PB ON PB.PAR_CODE = "
               "T.CLIENTCODE WHERE PB.EMAILNO IS NOT NULL")
               .arg(s.table(tables::CUTRNMAST), s.table(tables::CUPARTYMST));
    TradeSelection t(s, QStringLiteral("T"));
    t.exchange(r.exchange)
        .asOn(r.onDate)
        .statuses(Statuses::NotCarried)
        .branch(QStringLiteral("PB.BRANCHIND"), r.branch, true)
        .equals(QStringLiteral("PB.GROUPCLIENT"), r.group)
        .clients(r.clientFrom, r.clientTo);
    who << t.conditions();
    who << QStringLiteral(
               " GROUP BY T.CLIENTCODE, T.SECURITYNAME HAVING %1 <> 0) H JOIN %2 P ON P.PAR_CODE = H.CODE "
               "GROUP BY H.CODE, P.EMAILNO ORDER BY %3")
               .arg(s.db().dialect().roundSql(QStringLiteral("SUM(T.TRN_QTY)"), 6), s.table(tables::CUPARTYMST),
                    s.db().dialect().binaryText(QStringLiteral("H.CODE")));
    std::vector<std::pair<QString, QString>> recipients;
    auto rows = s.db().query(who.text, who.params);
    while (rows.next())
        recipients.emplace_back(rows.text(0), rows.text(1));
    // With nobody to write to, the run ends here with a message, before the mail account is looked
    // up or any list is read.
    if (recipients.empty()) {
        result.title = QStringLiteral("Validate");
        result.text = QStringLiteral("No Client Found!");
        return result;
    }
    const mail::SmtpAccount account = mail::companyMailAccount(s.db(), s.user);
    if (account.host.isEmpty()) {
        result.title = QStringLiteral("Validate");
        result.text = QStringLiteral("SMTP Details are Imcomplete!");
        return result;
    }

    // Every list in one read, ordered by client.
    ClientMail how;
    // The client's code takes the place of %1, which gives each client a file of his own.
    how.fileName = QStringLiteral("Portfolio_%1.txt");
    how.subject = QStringLiteral("Portfolio Report");
    how.done = QStringLiteral("Report Emailed Successfully");
    how.what = QStringLiteral("Portfolio Report");
    how.form = kPortfolioText;
    // Called with one client's rows, so portfolioReport makes no query of its own. The session and
    // request are held by reference and must outlive the mailing, which ends within this function.
    how.layout = [&](const QString& code, report::RowSource his) {
        PortfolioRequest one = r;
        one.clientFrom = one.clientTo = code;
        return portfolioReport(s, one, std::move(his));
    };
    return mailEachClient(run, account, recipients, portfolioRows(s, r), how, again);
}

}  // namespace velto::reports::positions

#include "SpanRun.h"

#include "RiskParameters.h"
#include "SpanEngine.h"
#include "SpanInputs.h"
#include "common/ContractMultiplier.h"
#include "common/Rounding.h"
#include "margin/risk/RiskParameterTable.h"
#include "platform/db/Dialect.h"
#include "platform/files/Files.h"
#include "platform/loader/BulkLoader.h"

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

namespace velto::margin::span {

const QString kSpanPositions = QStringLiteral("VT_SPAN_POSITIONS");

namespace {

ui::Message validate(const QString& text) { return {QStringLiteral("Validate"), text, ui::Icon::Information}; }

RunResult ended(Outcome outcome, ui::Message message, qint64 rows = 0) {
    RunResult r;
    r.outcome = outcome;
    r.message = std::move(message);
    r.rows = rows;
    return r;
}

// The trade book's columns the position table fills.
const QStringList kPositionColumns{
    QStringLiteral("EXCHANGE"),        QStringLiteral("TRADE_DATE"),   QStringLiteral("TRADESTATUS"),
    QStringLiteral("INSTRUMENT_TYPE"), QStringLiteral("CLIENTCODE"),   QStringLiteral("SYMBOL"),
    QStringLiteral("EXPIRYDATE"),      QStringLiteral("SECURITYNAME"), QStringLiteral("STRIKEPRICE"),
    QStringLiteral("OPTIONTYPE"),      QStringLiteral("TRN_QTY"),      QStringLiteral("MULTIPLIER")};

// One SYMBOLMARGIN row.
struct SymbolMargin {
    QString client, symbol;
    double span = 0, exposure = 0;
    std::optional<double> premium;
};

double stored(double amount) { return roundDecimal(amount, 2, RoundingRule::HalfAwayFromZero); }

// An open position of a client that no risk array of the file values.
class Day {
public:
    Day(Session& s, const SpanRunRequest& r, QDate day, QDate nearExpiry)
        : s_(s), c_(s.db()), r_(r), day_(day), near_(nearExpiry) {}

    // The rows written; none, with the positions named, where the file
    // values not every open position.
    qint64 run(const RiskParameters& risk) {
        copyPositions();
        const SymbolFacts facts = readSymbolFacts(s_, r_.exchange, day_);
        std::vector<SymbolMargin> margins = walk(risk, facts);
        if (!unvalued_.empty())
            return 0;
        if (r_.premium)
            addPremium(margins);
        const qint64 written = writeMargins(margins);
        if (r_.marginRows)
            writeMarginRows();
        return written;
    }

    const std::vector<Unvalued>& unvalued() const { return unvalued_; }

private:
    bool oneClient() const { return !r_.client.trimmed().isEmpty(); }

    // The day's open positions, netted per contract; the firm's own clearing
    // code is no client. Older trade books spelt one symbol "HINDALC0", and
    // trades keyed before statuses were kept have none: they are open too.
    void copyPositions() {
        c_.execute(QStringLiteral("DELETE FROM %1").arg(kSpanPositions));
        db::Params p{day_, day_, day_, r_.exchange, r_.exchange};
        QString client;
        if (oneClient()) {
            client = QStringLiteral(" AND t.CLIENTCODE = ?");
            p.add(r_.client.trimmed());
        }
        c_.execute(
            QStringLiteral(
                "INSERT INTO %1 (%2) SELECT t.EXCHANGE, ?, '11', t.INSTRUMENT_TYPE, t.CLIENTCODE, "
                "CASE WHEN t.SYMBOL = 'HINDALC0' THEN 'HINDALCO' ELSE t.SYMBOL END, t.EXPIRYDATE, t.SECURITYNAME, "
                "t.STRIKEPRICE, t.OPTIONTYPE, SUM(t.TRN_QTY), %6 FROM %3 t "
                "WHERE t.EXPIRYDATE >= ? AND t.TRADE_DATE <= ? AND (t.TRADESTATUS IS NULL OR t.TRADESTATUS NOT IN "
                "('BF', 'CF')) "
                "AND t.EXCHANGE = ? AND NOT EXISTS (SELECT 1 FROM %4 own WHERE own.EXCHANGE = ? "
                "AND own.COMCMID = t.CLIENTCODE)%5 "
                "GROUP BY t.EXCHANGE, t.INSTRUMENT_TYPE, t.CLIENTCODE, t.SYMBOL, t.EXPIRYDATE, t.SECURITYNAME, "
                "t.STRIKEPRICE, t.OPTIONTYPE, %6 HAVING SUM(t.TRN_QTY) <> 0")
                .arg(kSpanPositions, kPositionColumns.join(QStringLiteral(", ")), s_.table(tables::CUTRNMAST),
                     s_.table(tables::CUPARA), client, multiplierSql(QStringLiteral("t.MULTIPLIER"))),
            p);
        // One firm margins its contra clients' positions the other way round.
        if (r_.companyName.startsWith(QLatin1String("QOF")))
            c_.execute(QStringLiteral("UPDATE %1 SET TRN_QTY = -TRN_QTY WHERE CLIENTCODE IN "
                                      "(SELECT CLIENTCD FROM %2 WHERE GROUPID = 'CONTRA')")
                           .arg(kSpanPositions, s_.table(tables::ACGROUP)),
                       {});
    }

    // One ordered pass over the positions: each client's symbol is worked
    // out as its rows go by.
    std::vector<SymbolMargin> walk(const RiskParameters& risk, const SymbolFacts& facts) {
        const SpanEngine engine(risk, SpanPolicy::clientWise(), r_.exchange, near_);
        std::vector<SymbolMargin> margins;
        SymbolBook book;
        QString client;
        // A pair is margined when one of its series (name, strike, option
        // type, over every expiry) is still open.
        std::map<std::tuple<QString, double, QString>, double> series;
        const auto flush = [&] {
            if (book.positions.empty())
                return;
            const bool open = std::any_of(series.begin(), series.end(), [](const auto& s) { return s.second != 0; });
            if (open) {
                for (Position& p : engine.unvalued(book))
                    unvalued_.push_back({client, book.symbol, std::move(p)});
                book.lots = facts.lotsOf(book.symbol);
                book.percent = facts.percentOf(book.symbol);
                const SpanResult m = engine.margin(book);
                // Bought options alone pay no SPAN margin, only exposure.
                margins.push_back({client, book.symbol, bearsRisk(book.positions) ? stored(m.span) : 0,
                                   stored(m.exposure), std::nullopt});
            }
            book.positions.clear();
            series.clear();
        };
        db::Query q = c_.query(
            QStringLiteral("SELECT p.CLIENTCODE, p.SYMBOL, p.INSTRUMENT_TYPE, p.EXPIRYDATE, p.STRIKEPRICE, "
                           "p.OPTIONTYPE, p.TRN_QTY, p.MULTIPLIER, p.SECURITYNAME, "
                           "CASE WHEN EXISTS (SELECT 1 FROM %2 m WHERE m.PAR_CODE = p.CLIENTCODE) THEN 1 ELSE 0 END "
                           "FROM %1 p ORDER BY p.CLIENTCODE, p.SYMBOL, p.EXPIRYDATE")
                .arg(kSpanPositions, s_.table(tables::CUPARTYMST)));
        while (q.next()) {
            const QString rowClient = q.text(0), symbol = q.text(1);
            if (rowClient != client || symbol != book.symbol) {
                flush();
                client = rowClient;
                book.symbol = symbol;
                book.inClientMaster = q.integer(9) != 0;
            }
            Position p;
            p.instrumentType = q.text(2);
            p.expiry = q.date(3);
            p.strike = q.number(4);
            p.optionType = q.text(5);
            p.quantity = q.number(6);
            p.multiplier = multiplierOf(q.value(7));
            p.securityName = q.text(8);
            series[{p.securityName, p.strike, p.optionType}] += p.quantity;
            book.positions.push_back(std::move(p));
        }
        flush();
        return margins;
    }

    // The premium a client paid that day for options, net of what he
    // received: one amount of the client, put on his first symbol's row so
    // that every sum over his rows counts it once; a client without
    // positions gets a row of his own.
    void addPremium(std::vector<SymbolMargin>& margins) {
        const db::Dialect& d = c_.dialect();
        const QString amount = QStringLiteral("SUM(TRN_QTY * %1 * %2)")
                                   .arg(d.roundSql(QStringLiteral("TRADEPRICE * COALESCE(REF_PRICE, 1)"), 4),
                                        multiplierSql(QStringLiteral("MULTIPLIER")));
        db::Query q = c_.query(QStringLiteral("SELECT CLIENTCODE, %1 FROM %2 WHERE EXCHANGE = ? AND TRADE_DATE = ? "
                                              "AND SECURITYNAME LIKE 'OPT%' GROUP BY CLIENTCODE HAVING %1 > 0")
                                   .arg(amount, s_.table(tables::CUTRNMAST)),
                               {r_.exchange, day_});
        QHash<QString, double> premium;
        while (q.next())
            premium.insert(q.text(0), q.number(1));
        QString previous;
        for (SymbolMargin& m : margins) {
            if (m.client != previous && premium.contains(m.client))
                m.premium = stored(premium.take(m.client));
            previous = m.client;
        }
        std::vector<std::pair<QString, double>> alone(premium.keyValueBegin(), premium.keyValueEnd());
        std::sort(alone.begin(), alone.end());
        for (const auto& [code, paid] : alone)
            margins.push_back({code, {}, 0, 0, stored(paid)});
    }

    qint64 writeMargins(const std::vector<SymbolMargin>& margins) {
        const QString table = s_.table(tables::SYMBOLMARGIN);
        c_.execute(QStringLiteral("DELETE FROM %1").arg(table));
        loader::TableWriter out(c_, loader::TableName{s_.owner(tables::SYMBOLMARGIN), tables::SYMBOLMARGIN.text()},
                                {QStringLiteral("WDATE"), QStringLiteral("CLIENTCD"), QStringLiteral("SYMBOL"),
                                 QStringLiteral("SPAN"), QStringLiteral("MTMVALUE"), QStringLiteral("PREM_MARGIN")});
        for (const SymbolMargin& m : margins) {
            out.day(day_);
            out.text(m.client);
            out.text(m.symbol);
            out.number(m.span);
            out.number(m.exposure);
            if (m.premium)
                out.number(*m.premium);
            else
                out.null();
            out.endRow();
        }
        return out.finish();
    }

    // Each client's total of the day as his 'RS13' margin row: a negative
    // SPAN over his symbols counts as none, the premium counting in the
    // margin either way but in the initial margin only beside a SPAN.
    void writeMarginRows() {
        const QString margins = s_.table(tables::CUMARGIN);
        db::Params del{day_, r_.exchange};
        db::Params ins{r_.exchange, day_};
        QString client;
        if (oneClient()) {
            client = QStringLiteral(" AND CLIENTCD = ?");
            del.add(r_.client.trimmed());
            ins.add(r_.client.trimmed());
        }
        c_.execute(QStringLiteral("DELETE FROM %1 WHERE WDATE = ? AND EXCHANGE = ? AND FILETYPE = 'RS13'%2")
                       .arg(margins, client),
                   del);
        const db::Dialect& d = c_.dialect();
        const QString span = QStringLiteral("CASE WHEN SUM(SPAN) >= 0 THEN SUM(SPAN) ELSE 0 END");
        const QString premium = QStringLiteral("SUM(COALESCE(PREM_MARGIN, 0))");
        const QString total = d.roundSql(QStringLiteral("%1 + SUM(MTMVALUE) + %2").arg(span, premium), 2);
        c_.execute(QStringLiteral("INSERT INTO %1 (WDATE, CLIENTCD, MARGIN, TOTALMGN, MTMVALUE, FILETYPE, EXCHANGE, "
                                  "INITMARGIN) SELECT WDATE, CLIENTCD, %2, %2, %3, 'RS13', ?, "
                                  "CASE WHEN SUM(SPAN) >= 0 THEN %4 ELSE 0 END FROM %5 WHERE WDATE = ?%6 "
                                  "GROUP BY WDATE, CLIENTCD")
                       .arg(margins, total, d.roundSql(QStringLiteral("SUM(MTMVALUE)"), 2),
                            d.roundSql(QStringLiteral("SUM(SPAN) + %1").arg(premium), 2),
                            s_.table(tables::SYMBOLMARGIN), client),
                   ins);
    }

    Session& s_;
    db::Connection& c_;
    const SpanRunRequest& r_;
    QDate day_, near_;
    std::vector<Unvalued> unvalued_;
};

// The day's margins are those of the exchange's risk parameters of the day:
// with none loaded the run would call every client's SPAN 0 a success, and
// with an older file's it would value the day on them without a word.
RunResult withoutRiskRows(const QString& exchange) {
    return ended(Outcome::Refused,
                 validate(QStringLiteral("No risk parameters of %1 are loaded: import its risk parameter file first.")
                              .arg(exchange)));
}

QString dayText(const QDate& date) {
    return date.isValid() ? files::writeDdMmYyyy(date) : QStringLiteral("an unknown day");
}

// A contract the exchange's file leaves out would be margined as no risk at
// all, and the day's margin rows would ask too little of its holders: the
// run names them and stores nothing.
RunResult unvaluedPositions(const QString& exchange, const std::vector<Unvalued>& positions) {
    return ended(Outcome::Refused, validate(unvaluedText(exchange, positions)));
}

ui::Message calculated(const RiskParameters& risk, const QString& exchange, const QDate& day) {
    const QString done = QStringLiteral("Margin Calculated Successfully");
    if (risk.fileDates() == std::vector<QDate>{day})
        return {QStringLiteral("Message"), done, ui::Icon::Information};
    QStringList dates;
    for (const QDate& date : risk.fileDates())
        dates << dayText(date);
    return {QStringLiteral("Message"),
            QStringLiteral("%1\n\nThe risk parameters of %2 used are those of %3, not of %4.")
                .arg(done, exchange, dates.join(QStringLiteral(", ")), dayText(day)),
            ui::Icon::Warning};
}

RunResult busy() {
    return ended(Outcome::Refused, validate(QStringLiteral("SPAN Margin is being calculated on another workstation!")));
}

std::optional<QDate> dateOf(const QString& text) {
    const files::Parsed<QDate> d = files::readDate(text, files::DateForm::DdMmYyyy);
    if (!d)
        return std::nullopt;
    return *d;
}

}  // namespace

void SpanRun::prepare() {
    db::Connection& c = s_.db();
    if (c.dialect().tempTableExists(c, kSpanPositions))
        return;
    // Older installations kept one CUMARGIN_TRN for every workstation, so
    // two runs at once mixed their positions; this one is the session's.
    QList<db::ColumnDef> columns;
    for (const db::ColumnDef& column :
         c.dialect().columnTypes(c, s_.owner(tables::CUTRNMAST), tables::CUTRNMAST.text()))
        if (kPositionColumns.contains(column.name))
            columns << column;
    c.dialect().ensureIndexedTempTable(c, kSpanPositions, columns, QStringLiteral("CLIENTCODE, SYMBOL, EXPIRYDATE"));
}

RunResult SpanRun::run(const SpanRunRequest& r) {
    // Nothing is touched on a date that reads as none: older versions emptied
    // the tables first and then failed, or wrote nothing and called it done.
    const std::optional<QDate> day = dateOf(r.asOnDate);
    const std::optional<QDate> nearExpiry =
        r.nearExpiry.trimmed().isEmpty() ? std::optional<QDate>(QDate()) : dateOf(r.nearExpiry);
    if (!day || !nearExpiry)
        return ended(Outcome::Refused, validate(QStringLiteral("Invalid Date")));
    qint64 rows = 0;
    ui::Message message;
    try {
        db::Connection& c = s_.db();
        db::Transaction transaction(c);
        // SYMBOLMARGIN is the company's and its 'RS13' rows are margins: one
        // run at a time.
        if (!c.dialect().tryLock(c, QStringLiteral("span:") + s_.user))
            return busy();
        const RiskParameters risk = RiskParameters::load(s_, riskParameterTable(s_), r.exchange);
        if (risk.empty())
            return withoutRiskRows(r.exchange);
        Day margined(s_, r, *day, *nearExpiry);
        rows = margined.run(risk);
        if (!margined.unvalued().empty())
            return unvaluedPositions(r.exchange, margined.unvalued());
        transaction.commit();
        message = calculated(risk, r.exchange, *day);
    } catch (const db::DbError& error) {
        // An embedded database's writer holds every lock: the other
        // workstation's run meets this one's begin.
        if (error.is(db::ora::ResourceBusy))
            return busy();
        return ended(Outcome::Failed, {QStringLiteral("Error"), error.text(), ui::Icon::Critical});
    }
    return ended(Outcome::Done, std::move(message), rows);
}

}  // namespace velto::margin::span

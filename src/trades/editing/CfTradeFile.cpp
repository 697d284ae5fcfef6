/*
 * Carries a day's "CF" trades between the trade book and a comma-separated file. The export
 * streams one query and turns each row into a line. The import runs in a fixed order: read and
 * check the whole file in memory, create the work table, open the transaction, stage the lines,
 * hold their days, then insert what the book lacks. The later steps share the work table and read
 * it instead of the request, because the file's lines name their own exchanges and dates. A
 * refusal at a step leaves importTrades before its commit.
 */
#include "CfTradeFile.h"

#include "CfTradeLines.h"

#include "common/ColumnLimits.h"
#include "common/DataLock.h"
#include "common/TradeDayLock.h"
#include "platform/db/ColumnDef.h"
#include "platform/db/Dialect.h"
#include "platform/files/Files.h"
#include "platform/format/Csv.h"
#include "platform/format/Format.h"
#include "trades/TradeMultipliers.h"

#include <QFileInfo>
#include <cmath>
#include <utility>

namespace velto::trades {

namespace {

// The steps of the import pass the lines on through this table: stageLines fills it, holdDays and
// insertNewTrades read it.
const QString kWork = QStringLiteral("VT_CF_TRADES");
// Bounds the size of a statement: with 22 columns a row, 100 rows bind 2200 values.
constexpr int kRowsPerInsert = 100;

ui::Message message(const char* title, const char* text) {
    return {QString::fromLatin1(title), QString::fromLatin1(text), ui::Icon::Information, ui::Buttons::Ok};
}

// "26 MAR 2012" as the file writes a trade's date.
QString spacedDate(const QDate& d) {
    // The day is padded to two digits because the import reads by position: the date in characters
    // 1 to 11, the time from 13. 5 March 2012 becomes "05 MAR 2012".
    return QStringLiteral("%1 %2 %3")
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(files::monthAbbreviation(d.month()))
        .arg(d.year());
}

QString numberField(const db::Query& q, int column) {
    // NULL becomes an empty field. Read back, an empty strike is 0 and an empty multiplier is NULL
    // again.
    return q.isNull(column) ? QString() : format::databaseNumberText(q.number(column));
}

// Every line checked before anything is written: a bad line names its
// field. A file whose first good line is of another day is refused whole.
std::optional<ui::Message> readLines(const Session& s, const CfTradeRequest& r, QList<db::Params>& rows,
                                     files::BadLines& badLines) {
    // The limits are those of the trade book, not of the work table, so a value the book's columns
    // refuse is found here with its line and field, not later by the insert.
    const ColumnLimits limits(s, tables::CUTRNMAST);
    files::LineReader reader(r.path);
    const auto misfit = [&](const QString& column, const QVariant& value) { return limits.misfit(column, value); };
    // Only the wrong day comes back as a message. Bad lines gather in `badLines`, which the caller
    // must look at before it uses `rows`.
    if (const std::optional<QDate> otherDay =
            readCfTradeLines(reader, QFileInfo(r.path).fileName(), r.date, misfit, rows, badLines))
        return ui::Message{QStringLiteral("Message"), files::otherDayText(r.path, *otherDay, r.date),
                           ui::Icon::Information, ui::Buttons::Ok};
    return std::nullopt;
}

// The checked lines into the work table, a hundred rows a statement.
void stageLines(db::Connection& c, const QList<db::Params>& rows) {
    const QString row = QStringLiteral("(%1)").arg(db::placeholders(cfTradeColumns().size()));
    // 250 rows go in as three statements of 100, 100 and 50; an empty list runs none.
    for (qsizetype first = 0; first < rows.size(); first += kRowsPerInsert) {
        db::Params params;
        QStringList marks;
        for (qsizetype i = first; i < std::min<qsizetype>(rows.size(), first + kRowsPerInsert); ++i) {
            // Values and placeholders grow side by side: each row adds its 22 values and one "(?,
            // ...)" group, so the bound values stay in step with the marks.
            params.append(rows[i]);
            marks << row;
        }
        c.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
                      .arg(kWork, cfTradeColumns().join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                  params);
    }
}

// Each exchange and date the file writes: its day held, and refused when locked.
std::optional<ui::Message> holdDays(Session& s) {
    db::Connection& c = s.db();
    // The days come from the staged rows because lines after the first may bear other dates than
    // the request. Each exchange is held from its earliest to its latest date: rows of the 26th
    // and the 28th ask for the 27th as well. The exchanges are taken in sorted order, so two
    // imports ask for them in the same sequence.
    for (db::Query q = c.query(QStringLiteral("SELECT EXCHANGE, MIN(TRADE_DATE), MAX(TRADE_DATE) FROM %1 GROUP BY "
                                              "EXCHANGE ORDER BY EXCHANGE")
                                   .arg(kWork));
         q.next();) {
        const QString exchange = q.text(0);
        if (!holdTradeDaysForChange(s, exchange, q.date(1), q.date(2)))
            return ui::Message{QStringLiteral("Validate"), billPostingBusyMessage(exchange), ui::Icon::Information,
                               ui::Buttons::Ok};
    }
    // The lock is asked for each exchange and date that occurs, not for the range: a locked day
    // between two staged dates does not refuse the file.
    for (db::Query q = c.query(QStringLiteral("SELECT DISTINCT EXCHANGE, TRADE_DATE FROM %1").arg(kWork)); q.next();)
        if (IsDateLocked(s, q.date(1), s.vars.loginUserId.toUpper(), q.text(0)))
            return ui::Message{QStringLiteral("Validate"), QString::fromLatin1(kDataLockedMessage), ui::Icon::Critical,
                               ui::Buttons::Ok};
    return std::nullopt;
}

// A trade the book holds is not taken again. A numbered line is the trade
// of the same day, trade and order numbers, signed quantity and exchange.
// The carried-forward trades the bill run writes carry no numbers: such a
// line is the trade of the same day, kind, exchange, client, contract,
// strike, option type, signed quantity and price (as the file rounds it),
// with the numbers it has.
qint64 insertNewTrades(const Session& s) {
    db::Connection& c = s.db();
    // A line without a multiplier of its own (empty or 0, as older versions
    // exported their trades) takes its contract's.
    QStringList selected;
    // Built from the same list as the INSERT's column names, so both stay in one order. Only
    // MULTIPLIER is replaced by an expression, which looks the contract up by the line's
    // SECURITYNAME and EXCHANGE.
    for (const QString& column : cfTradeColumns())
        selected << (column == QLatin1String("MULTIPLIER")
                         ? storedMultiplierSql(
                               QStringLiteral("W.MULTIPLIER"),
                               masterMultiplierSql(s, tables::CUCONTRACTS, QStringLiteral("W.SECURITYNAME"),
                                                   QStringLiteral("W.EXCHANGE")))
                         : QStringLiteral("W.") + column);
    // NULL never equals NULL in SQL, so the branch for lines lacking a number compares through
    // COALESCE: a line with trade number 501 and no order number matches a book row with the same
    // two values. A strike is 0 in the work table when blank but may be NULL in the book, hence
    // the 0 there. The book's price is rounded to 4 places because the export writes it so:
    // 101.23456 in the book matches 101.2346 in the file.
    return c.execute(
        QStringLiteral(
            "INSERT INTO %1 (%2, BOOKTYPE, BOOKTYPENAME, MKT_TYPE, OPENCLOSFLAG, BROKFLAG, TRN_BROK) "
            "SELECT %3, 'RL', 'RL', '01', 'OPEN', 'NN', 0 FROM %4 W WHERE NOT EXISTS (SELECT 1 FROM %1 T WHERE "
            "T.TRADE_DATE = W.TRADE_DATE AND T.EXCHANGE = W.EXCHANGE AND T.TRN_QTY = W.TRN_QTY AND "
            "((W.TRADENO IS NOT NULL AND W.ORDERNO IS NOT NULL AND T.TRADENO = W.TRADENO AND "
            "T.ORDERNO = W.ORDERNO) OR ((W.TRADENO IS NULL OR W.ORDERNO IS NULL) AND "
            "COALESCE(T.TRADENO, -1) = COALESCE(W.TRADENO, -1) AND COALESCE(T.ORDERNO, -1) = "
            "COALESCE(W.ORDERNO, -1) AND COALESCE(T.TRADESTATUS, ' ') = COALESCE(W.TRADESTATUS, ' ') AND "
            "T.CLIENTCODE = W.CLIENTCODE AND T.INSTRUMENT_TYPE = W.INSTRUMENT_TYPE AND T.SYMBOL = W.SYMBOL AND "
            "T.EXPIRYDATE = W.EXPIRYDATE AND COALESCE(T.STRIKEPRICE, 0) = W.STRIKEPRICE AND "
            "COALESCE(T.OPTIONTYPE, ' ') = COALESCE(W.OPTIONTYPE, ' ') AND %5 = W.TRADEPRICE)))")
            .arg(s.table(tables::CUTRNMAST), cfTradeColumns().join(QStringLiteral(", ")),
                 selected.join(QStringLiteral(", ")), kWork, c.dialect().roundSql(QStringLiteral("T.TRADEPRICE"), 4)));
}

}  // namespace

// importTrades calls this itself. The table must have each column of cfTradeColumns() under the
// same name; their order here is free, since stageLines names the columns it fills.
void CfTradeFile::prepare(const Session& s) {
    db::Connection& c = s.db();
    c.dialect().replaceTempTable(
        c, kWork,
        db::parseColumnList(QStringLiteral(
            "(TRADENO NUMBER(15), TRADESTATUS VARCHAR2(5), INSTRUMENT_TYPE VARCHAR2(10), SYMBOL VARCHAR2(20), "
            "EXPIRYDATE DATE, STRIKEPRICE NUMBER(14,4), OPTIONTYPE VARCHAR2(2), USERID VARCHAR2(12), "
            "BUYSELLIND VARCHAR2(1), TRN_QTY NUMBER(15), TRADEPRICE NUMBER(14,6), NETPRICE NUMBER(14,6), "
            "ORGCLIENTID VARCHAR2(20), TMID VARCHAR2(15), TRADE_DATE DATE, TRADE_TIME VARCHAR2(25), "
            "ORDERNO NUMBER(21), ORDER_TIME VARCHAR2(25), EXCHANGE VARCHAR2(10), CLIENTCODE VARCHAR2(10), "
            "MULTIPLIER NUMBER(14,6), SECURITYNAME VARCHAR2(50))")));
}

RunResult CfTradeFile::exportTrades(const CfTradeRequest& r, const std::function<void(qint64)>& written) {
    RunResult result;
    if (!r.date.isValid()) {
        result.outcome = Outcome::Refused;
        result.message = message("Validate", "Specify the Trade date");
        return result;
    }
    if (r.path.trimmed().isEmpty()) {
        result.outcome = Outcome::Refused;
        result.message = message("Information", "Specify the file to import.");
        return result;
    }
    db::Params params{r.date};
    // The join leaves out trades whose client code the party master lacks. The loop below reads
    // the columns by their position in this SELECT, so a column put in the middle shifts the
    // numbers after it.
    QString sql = QStringLiteral(
                      "SELECT T.TRADENO, T.TRADESTATUS, T.INSTRUMENT_TYPE, T.SYMBOL, T.EXPIRYDATE, T.STRIKEPRICE, "
                      "T.OPTIONTYPE, T.USERID, T.TRN_QTY, T.TRADEPRICE, T.ORGCLIENTID, T.TMID, T.TRADE_TIME, "
                      "T.ORDERNO, T.ORDER_TIME, T.EXCHANGE, T.CLIENTCODE, T.MULTIPLIER FROM %1 T JOIN %2 P ON "
                      "P.PAR_CODE = T.CLIENTCODE WHERE T.TRADE_DATE = ? AND T.TRADESTATUS = 'CF'")
                      .arg(s_.table(tables::CUTRNMAST), s_.table(tables::CUPARTYMST));
    // "All" is a word of the request and not an exchange, so it adds no condition; another value
    // adds its marker and its parameter together.
    if (r.exchange != QLatin1String("All")) {
        sql += QStringLiteral(" AND T.EXCHANGE = ?");
        params.add(r.exchange);
    }
    std::unique_ptr<files::TextFileWriter> out;
    const QString day = spacedDate(r.date);
    for (db::Query q = s_.db().query(sql + QStringLiteral(" ORDER BY T.EXCHANGE, T.TRADENO, T.ROW_ID"), params);
         q.next();) {
        // The writer is made at the first row. A day without trades therefore creates no file, and
        // the empty pointer after the loop tells that nothing was found.
        if (!out)
            out = std::make_unique<files::TextFileWriter>(r.path, files::Encoding::Windows1252);
        const double qty = q.number(8);
        const bool own = q.text(10) == q.text(11);  // both empty counts as the member's own
        // Four decimals, the precision the import's duplicate check compares at: 101.23456 times
        // 10000 is 1012345.6, rounded 1012346, written as 101.2346.
        const double price = std::round(q.number(9) * 10000) / 10000;
        // The 30 positions are the contract with lineRow, which reads them by index; the fixed
        // texts and the blanks fill places it does not read. The sign of the quantity moves into
        // the 15th field: -50 is written as side "2" and quantity 50, and is read back as -50. A
        // NULL quantity gives an empty field, with the side "1" if it reads as 0.
        const QStringList fields{q.isNull(0) ? QString() : QString::number(q.integer(0)),
                                 q.text(1),
                                 q.text(2),
                                 q.text(3),
                                 q.isNull(4) ? QString() : files::writeDdMonYyyy(q.date(4)),
                                 numberField(q, 5),
                                 q.text(6),
                                 QString(),
                                 QString(),
                                 QStringLiteral("1"),
                                 QStringLiteral("RL"),
                                 QStringLiteral("1"),
                                 q.text(7),
                                 QStringLiteral("11"),
                                 qty < 0 ? QStringLiteral("2") : QStringLiteral("1"),
                                 q.isNull(8) ? QString() : format::databaseNumberText(std::fabs(qty)),
                                 q.isNull(9) ? QString() : format::databaseNumberText(price),
                                 own ? QStringLiteral("2") : QStringLiteral("1"),
                                 q.text(10),
                                 q.text(11),
                                 QStringLiteral("OPEN"),
                                 QStringLiteral("UNCOVER"),
                                 day + QLatin1Char(' ') + q.text(12),
                                 day + QLatin1Char(' ') + q.text(12),
                                 q.isNull(13) ? QString() : QString::number(q.integer(13)),
                                 QStringLiteral("Nil"),
                                 day + QLatin1Char(' ') + q.text(14),
                                 q.text(15),
                                 q.text(16),
                                 numberField(q, 17)};
        // The exchange's own layout, which the carried-forward import reads back.
        out->writeLine(format::layoutLine(fields));
        ++result.rows;
        // The callback is optional; an empty function must not be called.
        if (written)
            written(result.rows);
    }
    if (!out) {
        result.outcome = Outcome::NotRun;
        result.message = message("Message", "No Trades Found");
        return result;
    }
    out->commit();
    result.outcome = Outcome::Done;
    result.message = message("Message", "Trades Exported Successfully");
    return result;
}

CfImportResult CfTradeFile::importTrades(const CfTradeRequest& r) {
    CfImportResult result;
    // Sets the outcome and message on the shared result and returns a copy of it, so what was
    // gathered before, such as bad lines, goes along.
    const auto refuse = [&](ui::Message m) {
        result.outcome = Outcome::Refused;
        result.message = std::move(m);
        return result;
    };
    if (!r.date.isValid())
        return refuse(message("Validate", "Specify the Trade date"));
    if (r.path.trimmed().isEmpty())
        return refuse(message("Information", "Specify the file to import."));

    QList<db::Params> rows;
    if (std::optional<ui::Message> refusal = readLines(s_, r, rows, result.badLines))
        return refuse(std::move(*refusal));
    // One bad line refuses the whole file, also when the others are good. Nothing has touched the
    // database's trades yet: the work table is made further down.
    if (!result.badLines.isEmpty()) {
        result.outcome = Outcome::Refused;
        result.message = {QStringLiteral("Validate"),
                          QStringLiteral("%1 has bad lines; nothing was imported.\n%2")
                              .arg(QFileInfo(r.path).fileName(), result.badLines.summary()),
                          ui::Icon::Information, ui::Buttons::Ok};
        return result;
    }
    // Reached only without bad lines, so this is a file that gave no lines at all.
    if (rows.isEmpty())
        return refuse(message("Message", "No Trades Found"));

    prepare(s_);
    db::Transaction work(s_.db());
    // Staging must precede holdDays, which finds the exchanges and dates in the work table, and
    // the days must be held before the insert changes the book.
    stageLines(s_.db(), rows);
    if (std::optional<ui::Message> refusal = holdDays(s_))
        return refuse(std::move(*refusal));
    result.rows = insertNewTrades(s_);
    work.commit();
    // The insert leaves out only lines the book holds, so the difference counts them: 120 lines
    // with 115 inserted gives 5. If all were held, `rows` is 0 and the outcome is still Done.
    result.rejected = rows.size() - result.rows;
    result.outcome = Outcome::Done;
    result.message = message("Message", "Trades Imported Successfully");
    return result;
}

}  // namespace velto::trades

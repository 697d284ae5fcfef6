/*
 * Loads a terminal order log into session tables, sums the day's orders and trades per terminal,
 * and keeps or drops a saved copy of the log for a day. import() remakes the session tables,
 * streams the file into one while its orders are counted per terminal, then rebuilds the day's
 * summary from those counts and the trade master. save() copies whatever the last import left in
 * the session's table, so it must run after it on the same connection. TEMP_CDORD lends its column
 * definitions to the session table and the saved table.
 */
#include "OrderFileImport.h"
#include "platform/files/FileModes.h"

#include "TerminalOrders.h"

#include "common/Parameters.h"
#include "platform/db/DbError.h"
#include "platform/db/Dialect.h"
#include "platform/db/Identifier.h"
#include "platform/loader/BulkLoader.h"
#include "trades/TradingExchange.h"

#include <QDir>
#include <QFileInfo>

namespace velto::trades {

namespace {

const QString kOrderLog = QStringLiteral("TEMP_CDORD");
// The session's orders per terminal, counted as its log loaded.
const QString kTerminalOrders = QStringLiteral("VT_TERMINAL_ORDERS");

ui::Message shown(const char* title, const QString& text, ui::Icon icon = ui::Icon::Information) {
    return {QString::fromLatin1(title), text, icon, ui::Buttons::Ok};
}

RunResult ended(Outcome outcome, ui::Message message, qint64 rows = 0) {
    RunResult r;
    r.outcome = outcome;
    r.message = std::move(message);
    r.rows = rows;
    return r;
}

// The date becomes part of a table name, two digits each for day and month and four for the year:
// 5 March 2024 gives CUORD_05032024.
QString day(const QDate& d) { return d.toString(QStringLiteral("ddMMyyyy")); }

QList<db::ColumnDef> logColumnTypes(db::Connection& c, const QString& owner) {
    return c.dialect().columnTypes(c, owner, kOrderLog);
}

QStringList names(const QList<db::ColumnDef>& columns) {
    QStringList out;
    for (const db::ColumnDef& c : columns)
        out << c.name;
    return out;
}

}  // namespace

QString orderSummaryTable(const QDate& d) { return QStringLiteral("CUORD_") + day(d); }
QString savedOrderTable(const QDate& d) { return QStringLiteral("CUORDTR_") + day(d); }

QString sqlfile_cd(const QString& path, const QString& owner) {
    // The order is that of the fields in a log line, and the names have to be columns of
    // TEMP_CDORD. orderLogColumns() lists the same 31 names in the same order.
    static const char* const kColumns[] = {
        "MEMID",    "TMID",         "USRID",    "MKT_TYPE", "BOOK_TYPE",    "ON_STOP_IND", "ORDNO",       "BS_IND",
        "INST",     "SYMB",         "EXPDATE",  "STK",      "OPTTYPE",      "VOL_ORG",     "VOL_DIS",     "VOL_DIS_REM",
        "MIN_FILL", "MKT_RT_IND",   "LIMIT_RT", "TRIGG_RT", "PRO_CLI_IND",  "CLIENT",      "OPNCLOS_IND", "VOL_REM",
        "SPL_TERM", "GOOD_TILL_DT", "DAY_IND",  "PID",      "ORD_MOD_TIME", "ACTIVE_TYPE", "CTCL"};
    // TRAILING NULLCOLS alone would take a short line and leave the rest NULL; loadOrderLog() asks
    // for every field, so such a line does not pass.
    QStringList lines{QStringLiteral(" options (rows=1000000,silent=feedback,commit_discontinued=False ) "),
                      QStringLiteral(" Load Data"),
                      QStringLiteral(" INFILE ") + loader::controlFileQuoted(path),
                      QStringLiteral("INTO TABLE %1.TEMP_CDORD TRUNCATE").arg(owner),
                      QStringLiteral("FIELDS TERMINATED BY ',' OPTIONALLY ENCLOSED BY '\"'"),
                      QStringLiteral("TRAILING NULLCOLS")};
    const int last = int(std::size(kColumns)) - 1;
    // The brackets come from the first and last index: 0 gives (MEMID "trim(:MEMID)", and 30 gives
    // CTCL "trim(:CTCL)") with a comma after every column but the last.
    for (int i = 0; i <= last; ++i)
        lines << QStringLiteral(" %1%2 \"trim(:%2)\"%3")
                     .arg(i == 0 ? QStringLiteral("(") : QString(), QLatin1String(kColumns[i]),
                          i == last ? QStringLiteral(")") : QStringLiteral(","));
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

QString orderLogColumns() {
    return QStringLiteral(
        "(MEMID VARCHAR2(10), TMID VARCHAR2(10), USRID VARCHAR2(10), MKT_TYPE VARCHAR2(10), "
        "BOOK_TYPE VARCHAR2(2), ON_STOP_IND VARCHAR2(1), ORDNO VARCHAR2(20), "
        "BS_IND VARCHAR2(1), INST VARCHAR2(6), SYMB VARCHAR2(10), EXPDATE DATE, STK NUMBER, "
        "OPTTYPE VARCHAR2(2), VOL_ORG NUMBER, VOL_DIS NUMBER, VOL_DIS_REM NUMBER, "
        "MIN_FILL NUMBER, MKT_RT_IND VARCHAR2(1), LIMIT_RT NUMBER, TRIGG_RT NUMBER, "
        "PRO_CLI_IND VARCHAR2(3), CLIENT VARCHAR2(10), OPNCLOS_IND VARCHAR2(10), "
        "VOL_REM NUMBER, SPL_TERM VARCHAR2(10), GOOD_TILL_DT VARCHAR2(10), "
        "DAY_IND VARCHAR2(1), PID VARCHAR2(15), ORD_MOD_TIME VARCHAR2(15), "
        "ACTIVE_TYPE VARCHAR2(10), CTCL VARCHAR2(20))");
}

void prepareOrderLogTables(db::Connection& c, const QString& owner) {
    const db::Dialect& dialect = c.dialect();
    const QList<db::ColumnDef> log = logColumnTypes(c, owner);
    // The session's copy is made afresh: an import replaces what it held.
    // Its ROW_ID is each order's line in the file, which the loader writes:
    // a generated key cost the server a sequence step and an index entry
    // for every one of a day's millions of orders, and SQLite the update of
    // its sequence table with each row.
    dialect.replaceTempTable(c, kSessionOrders, log + db::parseColumnList(QStringLiteral("(ROW_ID INTEGER)")), false);
    QList<db::ColumnDef> terminal;
    for (const db::ColumnDef& column : log)
        if (column.name == QLatin1String("USRID") || column.name == QLatin1String("CTCL"))
            terminal << column;
    dialect.replaceTempTable(c, kTerminalOrders, terminal + db::parseColumnList(QStringLiteral("(ORDERS NUMBER)")),
                             false);
}

// The control text is written and parsed at once, so field order and trimming come from
// sqlfile_cd() alone. The rows go to the session's table named in the options, although the text
// names TEMP_CDORD.
OrderLogLoad loadOrderLog(db::Connection& c, const QString& owner, const QString& path, const QString& workFolder) {
    const files::Parsed<loader::ControlFile> control = loader::parseControlFile(sqlfile_cd(path, owner));
    if (!control)
        throw loader::Refused(control.reason());
    OrderLogLoad load{{}, TerminalOrders(*control)};
    loader::LoadOptions options;
    options.temporaryTable = kSessionOrders;
    options.lineColumn = QStringLiteral("ROW_ID");
    // The order log writes its expiry as Oracle's default mask read it.
    options.dates = files::DateForm::DdMonYy;
    // Orders are counted from the rows as they are written, which spares a second pass over the
    // table. The callback refers to the local `load`, so `options` must not be used once this
    // function has returned.
    options.written = [&load](const std::vector<QStringView>& row) { load.terminals.add(row); };
    // A line cut short would count an order without its terminal, and a
    // line given twice one order twice.
    options.fieldsRequired = control->columns.size();
    options.rejectsRepeats = true;
    if (!workFolder.isEmpty()) {
        files::makePrivateFolder(workFolder);
        options.logPath = QDir(workFolder).filePath(QStringLiteral("imp_ordcd.log"));
        options.badPath = QDir(workFolder).filePath(QStringLiteral("imp_ordcd.bad"));
    }
    load.counts = loader::load(c, *control, options);
    return load;
}

void OrderFileImport::prepareDayTables(const QDate& d) const {
    db::Connection& c = s_.db();
    const db::Dialect& dialect = c.dialect();
    prepareOrderLogTables(c, s_.user);
    // A day's summary of an older version is kept as it is; the saved log
    // is Save's, so that the day shows none until it is saved.
    if (!dialect.tableExists(c, s_.user, orderSummaryTable(d)))
        dialect.createTable(c, s_.user, orderSummaryTable(d),
                            db::parseColumnList(QStringLiteral("(USERID VARCHAR2(12), CTCL VARCHAR2(20), ORDNO NUMBER, "
                                                               "TRDNO NUMBER, TRADEPER NUMBER)")));
}

OrderImportResult OrderFileImport::import(const OrderImportRequest& r) const {
    OrderImportResult result;
    // Assigns only the RunResult part, so badLines is left alone, and keeps the row count for Done
    // only. The count is read before the assignment overwrites it.
    const auto stop = [&](Outcome outcome, ui::Message message) {
        static_cast<RunResult&>(result) =
            ended(outcome, std::move(message), outcome == Outcome::Done ? result.rows : 0);
        return result;
    };
    if (r.path.trimmed().isEmpty())
        return stop(Outcome::Refused, shown("Validate", QStringLiteral("Order File is Missing")));
    if (!QFileInfo(r.path).isFile())
        return stop(Outcome::Refused, shown("Validate", QStringLiteral("File Does not Exist")));
    try {
        db::Connection& c = s_.db();
        // Tables are made before the transaction opens, because creating one on Oracle commits the
        // work in hand. The session's tables are remade by this too, so a file refused later does
        // not bring back the orders of an earlier import.
        prepareDayTables(r.date);
        db::Transaction transaction(c);
        const OrderLogLoad load = loadOrderLog(c, s_.user, r.path, r.workFolder);
        const loader::LoadCounts& counts = load.counts;
        // One rejected line refuses the whole file; the transaction ends uncommitted and the old
        // summary stays.
        if (counts.rejected > 0) {
            // The copy that stop() returns is dropped here, because badLines is still to be added
            // to `result`.
            stop(Outcome::Refused, {QString(), QStringLiteral("import Aborted"), ui::Icon::None, ui::Buttons::Ok});
            result.badLines = counts.rejections;
            return result;
        }
        // Without an order the day's summary would be replaced by nothing.
        if (counts.loaded == 0)
            return stop(Outcome::Refused, shown("Validate", files::emptyFileText(r.path)));
        result.rows = counts.loaded;
        // The summary's INSERT reads these counts from the table, so they have to be there first.
        load.terminals.write(c, kTerminalOrders);
        const QString summary = db::qualified(s_.user, orderSummaryTable(r.date));
        // In the same transaction as the INSERT, so an error between the two keeps the former
        // summary.
        c.execute(QStringLiteral("DELETE FROM %1").arg(summary));
        // Trades of the own clearing code are the member's, not a terminal's;
        // where the parameters name none, no trade is left out.
        const QString own = GetOwnCmId(s_, QStringLiteral("NSE"));
        // NULL <> ? is not true in SQL, so without the IS NULL test trades with no client code
        // would be left out as well.
        const QString notOwn =
            own.isEmpty() ? QString() : QStringLiteral(" AND (CLIENTCODE IS NULL OR CLIENTCODE <> ?)");
        // Bound in the order of the placeholders: exchange, date, three statuses, then the own
        // code, whose condition is last in the WHERE. The union gives a terminal's trades with 0
        // orders and its orders with 0 trades, and the outer grouping adds them: 40 orders and 8
        // trades make one row with TRADEPER 40 / 800 = 0.05. A terminal with only one of the two
        // keeps its row, with 0.
        db::Params params{QStringLiteral("NSE"), r.date, QStringLiteral("CF"), QStringLiteral("BF"),
                          QStringLiteral("CL")};
        if (!own.isEmpty())
            params.add(own);
        // ORDNO / (TRDNO x 100), as the report has always read it: 500
        // orders and 10 trades give 0.5.
        c.execute(QStringLiteral(
                      "INSERT INTO %1 (USERID, CTCL, ORDNO, TRDNO, TRADEPER) SELECT USERID, CTCL, SUM(ORDNO), "
                      "SUM(TRDNO), CASE WHEN SUM(TRDNO) = 0 OR SUM(ORDNO) = 0 THEN 0 ELSE "
                      "SUM(ORDNO) * 1.0 / (SUM(TRDNO) * 100) END FROM ("
                      "SELECT USERID, CTCLID AS CTCL, 0 AS ORDNO, COUNT(TRADENO) AS TRDNO FROM %2 WHERE %5 = ? "
                      "AND TRADE_DATE = ? AND COALESCE(TRADESTATUS, ' ') NOT IN (?, ?, ?)%4 GROUP BY USERID, CTCLID "
                      "UNION ALL SELECT USRID, CTCL, ORDERS, 0 FROM %3) u "
                      "GROUP BY USERID, CTCL")
                      .arg(summary, s_.table(tables::CUTRNMAST), kTerminalOrders, notOwn, tradingExchangeSql()),
                  params);
        transaction.commit();
    } catch (const db::DbError& error) {
        return stop(Outcome::Failed, shown("Error", error.text(), ui::Icon::Critical));
    } catch (const loader::Refused& refused) {
        return stop(Outcome::Failed, shown("Error", refused.message(), ui::Icon::Critical));
    } catch (const files::FileError& error) {
        return stop(Outcome::Failed, shown("Error", error.message(), ui::Icon::Critical));
    }
    return stop(Outcome::Done, shown("Message", QStringLiteral("Order File Imported Successfully")));
}

RunResult OrderFileImport::save(const QDate& imported, const QDate& d) const {
    // The caller remembers the day of the import and passes it in; without this test one day's
    // orders could replace another day's saved log.
    if (d != imported)
        return ended(Outcome::Refused,
                     shown("Validate", QStringLiteral("The order file was imported for %1, and Trade Date shows %2: "
                                                      "it is saved under the day it was imported for. Set Trade "
                                                      "Date to %1, or import the file again for %2. Nothing was "
                                                      "saved.")
                                           .arg(files::writeDdMmYyyy(imported), files::writeDdMmYyyy(d))));
    try {
        db::Connection& c = s_.db();
        if (!c.dialect().tableExists(c, s_.user, savedOrderTable(d))) {
            QList<db::ColumnDef> saved = logColumnTypes(c, s_.user);
            saved << db::parseColumnList(QStringLiteral("(ROW_ID NUMBER)"));
            c.dialect().createTable(c, s_.user, savedOrderTable(d), saved);
        }
        // Naming the columns on both sides pairs them by name, whatever their order in the saved
        // table.
        const QString columns = names(logColumnTypes(c, s_.user)).join(QStringLiteral(", "));
        const QString saved = db::qualified(s_.user, savedOrderTable(d));
        db::Transaction transaction(c);
        // The PRO rows are deleted from the session's table itself, not just skipped in the copy,
        // so a second save starts without them. Rows with a NULL PRO_CLI_IND do not match and are
        // saved.
        c.execute(QStringLiteral("DELETE FROM %1 WHERE PRO_CLI_IND = ?").arg(kSessionOrders), {QStringLiteral("PRO")});
        // A save replaces the day's log, so saving twice does not double it.
        c.execute(QStringLiteral("DELETE FROM %1").arg(saved));
        const qint64 rows = c.execute(QStringLiteral("INSERT INTO %1 (%2, ROW_ID) SELECT %2, ROW_ID FROM %3")
                                          .arg(saved, columns, kSessionOrders));
        transaction.commit();
        return ended(Outcome::Done, shown("Message", QStringLiteral("Order File Save Successfully")), rows);
    } catch (const db::DbError& error) {
        return ended(Outcome::Failed, shown("Error", error.text(), ui::Icon::Critical));
    }
}

RunResult OrderFileImport::remove(const QDate& d) const {
    try {
        db::Connection& c = s_.db();
        // A day that was never saved has no table, and removing it still ends as Done. The day's
        // summary table is not touched.
        if (c.dialect().tableExists(c, s_.user, savedOrderTable(d)))
            c.dialect().dropTable(c, s_.user, savedOrderTable(d));
        return ended(Outcome::Done, shown("Message", QStringLiteral("Order File Delete Successfully")));
    } catch (const db::DbError& error) {
        return ended(Outcome::Failed, shown("Error", error.text(), ui::Icon::Critical));
    }
}

}  // namespace velto::trades

/*
 * Loads one margin file into its table for the trade date, or deletes what an earlier import left
 * there. prepare() has to create the work table before run() loads a file, since load() empties
 * and refills it for each one. load() streams the file into that table and checks the outcome;
 * insertRows() then replaces the day's rows from it, and client codes are mapped in the same
 * transaction. Each file's outcome is returned, while messages, missing codes and the failed flag
 * gather in the result shared by the run.
 */
#include "MarginFileLoad.h"

#include "platform/db/DbError.h"
#include "platform/db/Dialect.h"

#include <QFileInfo>

namespace velto::margin {

namespace {

const QString kWork = QStringLiteral("VT_MARGIN_LINES");
constexpr qint64 kProgressEvery = 2000;

ui::Message message(const char* title, const QString& text, ui::Icon icon = ui::Icon::Information) {
    return {QString::fromLatin1(title), text, icon, ui::Buttons::Ok};
}

// The names follow the numeric order of Amount. load() writes record.amounts by the same index, so
// each amount lands under its own name only while both loops run from 0 to kCumarginAmounts.
QStringList amountColumns() {
    QStringList names;
    for (int a = 0; a < kCumarginAmounts; ++a)
        names << amountColumn(static_cast<Amount>(a));
    return names;
}

// The day's rows of the job's kind that an import replaces.
struct Unit {
    // Its placeholders and `params` are in the same order; a condition added to one needs its
    // value added at the same place in the other.
    QString where;
    db::Params params;
};

// Both the delete-only run and insertRows() take their condition from here, so deleting removes
// the same rows an import would replace. Peak rows are dated by TDATE, the others by WDATE. With a
// replaceCode only that code's rows go, and the day's other rows stay.
Unit replaceUnit(const MarginFileJob& job, const QDate& date) {
    Unit unit{QStringLiteral("%1 = ? AND FILETYPE = ? AND EXCHANGE = ?")
                  .arg(job.peak() ? QStringLiteral("TDATE") : QStringLiteral("WDATE")),
              db::Params{date, job.fileType, job.exchange}};
    if (!job.replaceCode.isEmpty()) {
        unit.where += QStringLiteral(" AND ACTUALCODE = ?");
        unit.params.add(job.replaceCode);
    }
    return unit;
}

// The row writer in load() must follow this order value by value. insertRows() also uses the names
// for the target of files other than peak ones, so a column added here has to exist in the work
// table and in that target.
QStringList workColumns() {
    return QStringList{QStringLiteral("WDATE"), QStringLiteral("ACTUALCODE"), QStringLiteral("TMID"),
                       QStringLiteral("CMID"), QStringLiteral("RECORDMIRROR")} +
           amountColumns();
}

}  // namespace

// Rows are written as the reader meets them, before its outcome or the faulty lines are known, so
// the target must be one whose rows the caller can discard. `row` writes one value per column, in
// the order of `columns`; endRow() is called here, not by the callback.
files::ReadOutcome streamMarginFile(db::Connection& c, const QString& work, const QStringList& columns,
                                    const MarginReader& reader, const QString& path, const MarginRowWriter& row,
                                    files::BadLines& bad) {
    loader::TableWriter writer(c, loader::TableName{{}, work}, columns);
    files::LineReader lines(path);
    files::ReadOutcome outcome = reader.read(
        lines,
        [&](MarginRecord&& record) {
            row(writer, record);
            writer.endRow();
        },
        bad);
    writer.finish();
    return outcome;
}

// Values are checked against the table they end up in, not the work table, so a value that does
// not fit can be reported with its line rather than fail the later INSERT.
loader::ValueChecker targetColumns(const Session& s, const schema::Table& table) {
    const QString owner = s.owner(table);
    return loader::ValueChecker(s.db().dialect().columnTypes(s.db(), owner, table.text()));
}

ui::Message faultyFileMessage(const QString& path, const files::BadLines& bad) {
    return message("Validate", QStringLiteral("Nothing was imported: %1 has %2 faulty line(s).\n\n%3")
                                   .arg(path)
                                   .arg(bad.count())
                                   .arg(bad.summary()));
}

// An NSE import for 5 March 2024 locks "margin-import:NSE:2024-03-05". The file type is not part
// of the name, so different kinds of file for one exchange and day take the same lock.
QString marginImportLock(const QString& exchange, const QDate& date) {
    return QStringLiteral("margin-import:%1:%2").arg(exchange, date.toString(Qt::ISODate));
}

// Has to offer every column that workColumns() names. It runs ahead of the files' transactions
// because on some engines, Oracle among them, creating a table commits whatever is open.
void MarginFileLoad::prepare(const Session& s) {
    db::Connection& c = s.db();
    QString columns = QStringLiteral(
        "(WDATE DATE, ACTUALCODE VARCHAR2(20), TMID VARCHAR2(5), CMID VARCHAR2(10), "
        "RECORDMIRROR VARCHAR2(1000)");
    for (const QString& amount : amountColumns())
        columns += QStringLiteral(", %1 NUMBER").arg(amount);
    c.dialect().replaceTempTable(c, kWork, db::parseColumnList(columns + QLatin1Char(')')));
}

MarginFileResult MarginFileLoad::run(const MarginFileJob& job, MarginImportResult& result) {
    MarginFileResult file;
    file.fileType = job.fileType;
    file.path = job.path;
    // Refused lets MarginFileImport::readFiles() go on to the next file, whereas Failed makes it
    // stop; both mark the whole run as failed.
    const auto refuse = [&](ui::Message shown) {
        result.messages << std::move(shown);
        result.failed = true;
        file.outcome = Outcome::Refused;
        return file;
    };
    if (job.refusesFPrefix && QFileInfo(job.path).fileName().startsWith(QLatin1String("F_")))
        return refuse(message("Alert", QStringLiteral("Wrong File Selected")));
    db::Connection& c = s_.db();
    // Comes before the check that the file exists, so an earlier import can be deleted without a
    // file at hand. It takes the same lock as an import of that exchange and day.
    if (request_.deletePreviousOnly) {
        db::Transaction transaction(c);
        c.lock(marginImportLock(job.exchange, request_.tradeDate));
        const Unit unit = replaceUnit(job, request_.tradeDate);
        c.execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(s_.table(job.table), unit.where), unit.params);
        transaction.commit();
        result.messages << message("Message", QStringLiteral("Import Deleted Successfully"));
        file.outcome = Outcome::Done;
        return file;
    }
    if (job.path.isEmpty() || !QFileInfo(job.path).isFile())
        return refuse(message("Import", QStringLiteral("File does not exist"), ui::Icon::Critical));
    // An exception leaves load() before its commit, and file.rows is then not assigned. The other
    // fields of `file` keep what was gathered up to the error, as load() fills them by reference.
    try {
        file.rows = load(job, file, result);
    } catch (const MappingRefused& refused) {
        result.messages << refused.message;
        result.failed = true;
        file.outcome = Outcome::Failed;
    } catch (const files::FileError& error) {
        result.messages << message("Error", error.message(), ui::Icon::Critical);
        result.failed = true;
        file.outcome = Outcome::Failed;
    } catch (const db::DbError& error) {
        result.messages << message("Error", error.text(), ui::Icon::Critical);
        result.failed = true;
        file.outcome = Outcome::Failed;
    }
    return file;
}

// Returns the number of rows meant for the target table, which can be lower than file.imported: of
// 500 records read, 320 may carry a listed code, giving 320 here and 500 there.
qint64 MarginFileLoad::load(const MarginFileJob& job, MarginFileResult& file, MarginImportResult& result) {
    db::Connection& c = s_.db();
    // "Imported Records" counts the run's records, the files before this one's with it.
    qint64 earlier = 0;
    // result.files holds finished files only, as readFiles() appends a file after run() returns.
    // After a first file of 3,000 records, the second reports 5,000 at its 2,000th.
    for (const MarginFileResult& done : result.files)
        earlier += done.imported;
    const auto tell = [&](const QString& status) {
        if (progress_)
            progress_(status, earlier + file.imported);
    };
    const MarginReader reader(job.layout, request_.tradeDate, targetColumns(s_, job.table));
    db::Transaction transaction(c);
    c.lock(marginImportLock(job.exchange, request_.tradeDate));
    // The table still belongs to the whole run, so rows of a preceding file would otherwise be
    // inserted again under this job's file type.
    c.execute(QStringLiteral("DELETE FROM %1").arg(kWork));
    const files::ReadOutcome outcome = streamMarginFile(
        c, kWork, workColumns(), reader, job.path,
        [&](loader::TableWriter& writer, const MarginRecord& record) {
            // The values follow workColumns(). A record without a valid date of its own takes the
            // trade date.
            writer.value(record.date.isValid() ? record.date : request_.tradeDate);
            writer.text(record.actualCode);
            writer.text(record.tmid);
            writer.text(record.cmid);
            writer.text(record.recordMirror);
            // An amount the file does not give is stored as NULL, which keeps it apart from a
            // margin of 0.
            for (int a = 0; a < kCumarginAmounts; ++a)
                record.amounts[a] ? writer.number(*record.amounts[a]) : writer.null();
            if (++file.imported % kProgressEvery == 0)
                tell(QStringLiteral("IMPORTING FILE"));
        },
        file.badLines);
    // Brings the count up to date after the last full step: a file of 4,500 records has reported
    // 2,000 and 4,000 by now.
    tell(QStringLiteral("IMPORTING FILE"));
    // Up to here only the work table has been written; the target's old rows are deleted in
    // insertRows(). Both refusals therefore leave the previous import as it was.
    if (outcome.wasRefused()) {
        result.messages << message("Validate", outcome.wasEmpty() || outcome.wasOtherLayout()
                                                   ? outcome.text
                                                   : QStringLiteral("File Does not Belong to Give Date!"));
        result.failed = true;
        file.outcome = Outcome::Refused;
        return 0;
    }
    if (!file.badLines.isEmpty() && !job.skipsBadLines) {
        result.messages << faultyFileMessage(job.path, file.badLines);
        result.failed = true;
        file.outcome = Outcome::Refused;
        return 0;
    }
    MappingScope scope{job.table, job.exchange, request_.tradeDate, job.fileType};
    // Peak rows keep their date and client under other column names. The mapping and the query for
    // unmapped codes read the names from the scope, so this has to precede both.
    if (job.peak()) {
        scope.dateColumn = QStringLiteral("TDATE");
        scope.clientColumn = QStringLiteral("CLIENTCODE");
    }
    // A copy, because insertRows() takes out the first step once it has done it within the INSERT;
    // mapClientCodes() then gets only the steps still to do.
    QList<MapStep> later = job.mapping;
    const qint64 count = insertRows(job, scope, later);
    tell(QStringLiteral("UPDATING CLIENT CODE"));
    mapClientCodes(s_, scope, request_, later);
    QStringList unmapped;
    // Runs after the mapping and inside the transaction, so it sees the final client codes. It has
    // no condition on the file type: unmapped rows of the day and exchange from other kinds of
    // file in the table are listed too.
    if (job.listsUnmapped) {
        const QString table = s_.table(job.table);
        db::Query codes =
            c.query(QStringLiteral("SELECT ACTUALCODE FROM %1 WHERE %2 = ? AND EXCHANGE = ? AND %3 IS NULL")
                        .arg(table, scope.dateColumn, scope.clientColumn),
                    db::Params{request_.tradeDate, job.exchange});
        while (codes.next())
            unmapped << codes.rawValue(0).toString();
    }
    transaction.commit();
    file.outcome = Outcome::Done;
    if (!(job.quietInBatch && request_.batchMode))
        result.messages << message("Message", QStringLiteral("Margin File Imported Successfully"));
    if (!file.badLines.isEmpty()) {
        // Older versions passed over such records without a word and reported
        // success; they are listed now, and the day's batch stops on them.
        result.messages << message("Validate", QStringLiteral("%1 record(s) of %2 were not imported.\n\n%3")
                                                   .arg(file.badLines.count())
                                                   .arg(job.path, file.badLines.summary()));
        // The outcome stays Done, as the good records are committed; only the run as a whole
        // counts as failed.
        result.failed = true;
    }
    // Unmapped codes do not set the failed flag here, but a filled missingCodes keeps
    // MarginFileImport::run() from opening customer posting.
    if (!unmapped.isEmpty()) {
        result.missingCodes << unmapped;
        result.messages << message("Validate", QStringLiteral("Blank Client Codes Exists!"));
    }
    return count;
}

qint64 MarginFileLoad::insertRows(const MarginFileJob& job, const MappingScope& scope, QList<MapStep>& mapping) {
    db::Connection& c = s_.db();
    const QString table = s_.table(job.table);
    const Unit unit = replaceUnit(job, request_.tradeDate);
    // Happens even when no row follows: a file without a single listed code leaves the unit empty
    // rather than keeping the old import.
    c.execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, unit.where), unit.params);
    // Where the member keeps a list of its margin codes, the other codes of
    // the file are read and counted but not stored.
    const QString branches = s_.table(tables::CUBRANCHFILE);
    QString rows = QStringLiteral("FROM %1 W").arg(kWork);
    db::Params listed;
    // The filter applies only if the exchange has at least one 'M' record; with none, every code
    // is stored. Codes are compared trimmed and in capitals, so " ab1" matches "AB1".
    if (!job.listColumn.isEmpty() &&
        c.exists(QStringLiteral("SELECT 1 FROM %1 WHERE EXCHANGE = ? AND RECORDTYPE = 'M'").arg(branches),
                 db::Params{job.exchange})) {
        rows += QStringLiteral(
                    " WHERE UPPER(TRIM(W.%1)) IN (SELECT UPPER(TRIM(B.BRANCHCODE)) FROM %2 B "
                    "WHERE B.EXCHANGE = ? AND B.RECORDTYPE = 'M')")
                    .arg(job.listColumn, branches);
        listed.add(job.exchange);
    }
    // Counts with the same text and values the INSERT uses, because that statement asks for
    // exactly this many serials.
    const qint64 count = c.scalar(QStringLiteral("SELECT COUNT(*) ") + rows, listed).toLongLong();
    if (count == 0)
        return 0;
    db::Params params{job.exchange, job.fileType};
    // The chain's first look-up goes in with the rows rather than rewriting
    // each of them after: on a server an UPDATE writes every row again.
    QString client = mapping.isEmpty()
                         ? QString()
                         : lookupOnInsert(s_, scope, mapping.first(), QStringLiteral("W"), rows, listed, params);
    // Without a look-up the client goes in as NULL and the chain stays whole for mapClientCodes().
    // Otherwise its first step is done and is removed, so that it does not run twice.
    if (client.isEmpty())
        client = QStringLiteral("NULL");
    else
        mapping.removeFirst();
    // Values must follow the placeholders in the statement: exchange and file type, then those of
    // the look-up, and the list's exchange last, since `rows` ends the SQL.
    params.append(listed);
    if (job.peak()) {
        c.execute(
            QStringLiteral("INSERT INTO %1 (EXCHANGE, FILETYPE, TDATE, ACTUALCODE, CMCODE, FILERECORD, PEAKMGN, "
                           "CLIENTCODE) SELECT ?, ?, W.WDATE, W.ACTUALCODE, W.CMID, W.RECORDMIRROR, W.PEAKMGN, %2 %3")
                .arg(table, client, rows),
            params);
        return count;
    }
    const QStringList columns = workColumns();
    QStringList selected;
    // Both column lists come from the same names in the same order, so each work column feeds its
    // namesake in the target.
    for (const QString& column : columns)
        selected << QStringLiteral("W.") + column;
    c.execute(QStringLiteral("INSERT INTO %1 (EXCHANGE, FILETYPE, %2, SLNO, CLIENTCD) SELECT ?, ?, %3, %4, %5 %6")
                  .arg(table, columns.join(QStringLiteral(", ")), selected.join(QStringLiteral(", ")),
                       c.dialect().nextValuesSql(c, s_.user, QStringLiteral("SYSDBSEQUENCE"), count), client, rows),
              params);
    return count;
}

}  // namespace velto::margin

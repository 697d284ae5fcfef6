/*
 * Replaces the stored risk parameters of one exchange with the rows read from its SPAN file. The
 * request is checked first, then the file is opened and its day settled with the clerk, and only
 * after that are the transaction and the lock taken. Under the lock the old rows are deleted and
 * the reader's rows go straight to a bulk writer while records are counted and faulty ones
 * collected. The commit is reached only when no record was faulty; leaving earlier, by return or
 * by exception, keeps the previous import.
 */
#include "RiskParameterImport.h"

#include "RiskParameterTable.h"
#include "SpanFileReader.h"
#include "platform/db/DbError.h"
#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"

#include <QFile>
#include <QFileInfo>

namespace velto::margin {

namespace {

constexpr qint64 kProgressEvery = 1000;

// writeRow() fills these columns by position: seven leading ones, sixteen PARA values and four
// closing ones, 27 in all. A change of order here needs the same change there.
const QStringList kColumns{"EXCHANGE", "WDATE",  "INSTRUMENT_TYPE", "SYMBOL", "INDEXTYPE",   "EXPDATE",    "PRICE",
                           "PARA01",   "PARA02", "PARA03",          "PARA04", "PARA05",      "PARA06",     "PARA07",
                           "PARA08",   "PARA09", "PARA10",          "PARA11", "PARA12",      "PARA13",     "PARA14",
                           "PARA15",   "PARA16", "SPREADVAL",       "DELTA",  "STRIKEPRICE", "CALLPUTFLAG"};

ui::Message message(const char* title, const QString& text, ui::Icon icon = ui::Icon::Information) {
    return {QString::fromLatin1(title), text, icon, ui::Buttons::Ok};
}

// Rows written before a refusal or failure do not survive the transaction, so their count is set
// to 0. The count of records is left to the caller.
RiskParameterImportResult ended(RiskParameterImportResult result, Outcome outcome, ui::Message shown) {
    if (outcome != Outcome::Done)
        result.rows = 0;
    result.outcome = outcome;
    result.message = std::move(shown);
    return result;
}

void writeRow(loader::TableWriter& writer, const QString& exchange, const RiskParameterRow& row,
              const QDate& fileDate) {
    writer.text(exchange);
    // The File Date is stored, even when the clerk has agreed to load a file of another day.
    writer.day(fileDate);
    writer.text(row.instrumentType);
    writer.text(row.symbol);
    writer.text(row.indexType);
    writer.day(row.expiry);
    writer.number(row.price);
    for (double value : row.riskArray)
        writer.number(value);
    writer.number(row.spread);
    // A missing delta or strike is stored as null, which keeps it apart from a real 0. Either way
    // one value is written, or the columns after it would shift.
    for (const std::optional<double>& value : {row.delta, row.strike})
        if (value)
            writer.number(*value);
        else
            writer.null();
    writer.text(row.callPut);
    writer.endRow();
}

db::Params paramsOf(const QVariantList& values) {
    db::Params p;
    for (const QVariant& value : values)
        p.add(value);
    return p;
}

// The rows an import of `exchange` replaces: those of every code it has
// gone by, so that an older version's "MSEI" rows are not left beside the
// new "MCX" ones.
void removeRows(const Session& s, const SpanExchange& exchange) {
    s.db().execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(riskParameterTable(s), exchange.rowsCondition()),
                   paramsOf(exchange.rowsValues()));
}

// The SPAN readers know the MCX files' codes ("MCX-SX", "MSEI") as MCX, of
// whichever import older versions stored them by.
void normaliseMcx(const Session& s) {
    const SpanExchange mcx(QStringLiteral("MCX"));
    // The parameters follow the placeholders: the new code for SET, the values of the condition,
    // then the code again for the last comparison, which leaves rows that already carry it
    // untouched.
    db::Params p{mcx.stored()};
    p.append(paramsOf(mcx.rowsValues()));
    p.add(mcx.stored());
    s.db().execute(QStringLiteral("UPDATE %1 SET EXCHANGE = ? WHERE %2 AND EXCHANGE <> ?")
                       .arg(riskParameterTable(s), mcx.rowsCondition()),
                   p);
}

// What a failure of the database tells the clerk: what went wrong, in the
// words of the risk parameters he imports, never the name of the table
// older installations keep them in; the transaction has left the last
// import's as they were.
QString failureText(const db::DbError& error) {
    const QString what = error.code() == QLatin1String(db::ora::NoSuchTable)
                             ? QStringLiteral("the table of the risk parameters is missing from the database")
                             : db::codeInWords(error.code());
    // The reason stands in the middle of a sentence, so its first letter is made small: "Disk
    // full" would appear as "disk full".
    return QStringLiteral("The risk parameters were not imported: %1. Those imported before are kept.")
        .arg(what.left(1).toLower() + what.mid(1));
}

ui::Message anotherDayQuestion(const QDate& fileDay, const QDate& fileDate) {
    const QString form = QStringLiteral("dd-MM-yyyy");
    // The File Date fills both places marked %2, so two arguments serve three places.
    return {ui::applicationTitle(),
            QStringLiteral("The file is of %1, not of the File Date %2. Load it as %2?")
                .arg(fileDay.toString(form), fileDate.toString(form)),
            ui::Icon::Question, ui::Buttons::YesNo, true};
}

}  // namespace

RiskParameterImportResult RiskParameterImport::run(const RiskParameterImportRequest& r,
                                                   const std::function<void(qint64)>& progress) const {
    RiskParameterImportResult refused;
    // An import that ends here, or by an exception out of load(), reports the count it was given,
    // so the number shown before does not change.
    refused.records = r.countFrom;
    if (r.path.isEmpty())
        return ended(refused, Outcome::Refused, message("Validate", QStringLiteral("File Name is Missing!")));
    // A path that leads to a folder is refused here as well as one that leads nowhere.
    if (!QFileInfo(r.path).isFile())
        return ended(refused, Outcome::Refused,
                     {ui::applicationTitle(), QStringLiteral("Invalid File Name or Path.\nFile does not exist."),
                      ui::Icon::None, ui::Buttons::Ok});
    const files::Parsed<QDate> fileDate = files::readDate(r.fileDate, files::DateForm::DdMmYyyy);
    if (!fileDate)
        return ended(refused, Outcome::Refused, message("Validate", QStringLiteral("Invalid Date")));
    // By the time a handler runs, load() has been left and its transaction ended without a commit,
    // so the messages can say that nothing was changed.
    try {
        return load(r, *fileDate, progress);
    } catch (const db::DbError& error) {
        return ended(refused, Outcome::Failed, message("Error", failureText(error), ui::Icon::Critical));
    } catch (const loader::Refused& error) {
        return ended(refused, Outcome::Failed, message("Error", error.message(), ui::Icon::Critical));
    }
}

RiskParameterImportResult RiskParameterImport::load(const RiskParameterImportRequest& r, const QDate& fileDate,
                                                    const std::function<void(qint64)>& progress) const {
    RiskParameterImportResult result;
    const SpanExchange exchange(r.exchange);
    const SpanVariant variant = exchange.variant();
    // Only the USE variant goes on from the earlier count. With 500 shown before and 3 records
    // read, USE ends at 503 and the others at 3.
    const qint64 countFrom = variant == SpanVariant::Use ? r.countFrom : 0;
    result.records = countFrom;
    QFile file(r.path);
    if (!file.open(QIODevice::ReadOnly))
        return ended(result, Outcome::Refused,
                     message("Error", QStringLiteral("%1: %2").arg(r.path, file.errorString()), ui::Icon::Critical));
    if (file.size() == 0)
        return ended(result, Outcome::Refused, message("Validate", files::emptyFileText(r.path)));
    // Asked before anything is locked: the clerk may take his time.
    QDate fileDay = fileDate;  // the day each pointInTime of the file must be of
    // Without the callback fileDay stays the File Date, and the reader then holds the file to that
    // day. The same happens when no day can be found in the file.
    if (r.loadAnotherDay) {
        const std::optional<QDate> day = SpanFileReader::dayOf(file);
        // dayOf() has read from the same open file, so it must be wound back or the reader would
        // start part-way through.
        if (!file.seek(0))
            return ended(
                result, Outcome::Refused,
                message("Error", QStringLiteral("%1: %2").arg(r.path, file.errorString()), ui::Icon::Critical));
        if (day && *day != fileDate) {
            // The clerk has just answered No himself, so the refusal carries an empty message.
            if (!r.loadAnotherDay(anotherDayQuestion(*day, fileDate)))
                return ended(result, Outcome::Refused, {});
            // Only the day the file is checked against changes; the rows are still written under
            // the File Date.
            fileDay = *day;
        }
    }
    db::Connection& c = s_.db();
    const QString owner = riskParameterOwner(s_);
    db::Transaction transaction(c);
    // The lock is tried before the first row is deleted, so two imports cannot mix their deletions
    // and insertions. A lock held elsewhere ends the import at once instead of waiting.
    if (!c.dialect().tryLock(c, QLatin1String(kRiskParameterLock)))
        return ended(
            result, Outcome::Refused,
            message("Validate", QStringLiteral("Risk Parameter Import is in progress on another workstation!")));
    removeRows(s_, exchange);
    {
        loader::TableWriter writer(c, loader::TableName{owner, tables::CUREPCAT_PARAM_FILE.text()}, kColumns);
        // Reports when the running total reaches a multiple of 1,000, not after every 1,000
        // records of this file: a USE import that goes on from 2,500 reports first at 3,000.
        const auto counted = [&] {
            if (++result.records % kProgressEvery == 0 && progress)
                progress(result.records);
        };
        // The reader has two ways to report: a record that gives a row is written and counted, one
        // that gives none is only counted. Faulty records gather in badLines and are judged after
        // the reading.
        SpanFileReader(exchange, fileDay)
            .read(file, r.path,
                  {[&](const RiskParameterRow& row) {
                       writeRow(writer, exchange.stored(), row, fileDate);
                       ++result.rows;
                       counted();
                   },
                   counted},
                  result.badLines);
        if (!result.badLines.isEmpty()) {
            // Returning here skips both finish() and the commit, so the deletion of the old rows
            // is undone too and the count goes back to where it started.
            result.records = countFrom;
            // Worded before the result is handed on: the order in which a call's
            // arguments are made is the compiler's, and the move may come first.
            ui::Message refusal =
                message("Validate", QStringLiteral("Nothing was imported: %1 has %2 faulty record(s).\n\n%3")
                                        .arg(r.path)
                                        .arg(result.badLines.count())
                                        .arg(result.badLines.summary()));
            return ended(std::move(result), Outcome::Refused, std::move(refusal));
        }
        writer.finish();
    }
    // This runs after the writer has finished but before the commit, so a failure here undoes the
    // import as well.
    if (variant == SpanVariant::Standard)
        normaliseMcx(s_);
    transaction.commit();
    // The last total is seldom a multiple of 1,000: after 2,345 records the latest report was
    // 2,000, and this one brings it up to date.
    if (progress)
        progress(result.records);
    return ended(std::move(result), Outcome::Done,
                 message("Message", QStringLiteral("Risk Parameter File Successfully Imported")));
}

}  // namespace velto::margin

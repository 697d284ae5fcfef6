/*
 * Replaces one date's stored positions of an exchange with those of a file, or only deletes them.
 * run calls load and turns the exceptions it expects into failed results. load makes its checks
 * and asks its question before opening a transaction, then locks the exchange, deletes the old
 * set, stores the file's rows, maps client codes where needed and commits. The rows deleted and
 * the lines kept must be chosen by the same rule, so replaceSet and onChosenSide have to change
 * together.
 */
#include "PositionImport.h"

#include "PositionRowWriter.h"
#include "common/DataLock.h"
#include "platform/db/DbError.h"
#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"

#include <QFileInfo>

namespace velto::trades {

namespace {

constexpr qint64 kProgressEvery = 10000;

ui::Message message(const char* title, const QString& text, ui::Icon icon = ui::Icon::Information) {
    return {QString::fromLatin1(title), text, icon, ui::Buttons::Ok};
}

// The date's rows an import replaces: one exchange's, and of NSE one side
// of the FUTIRC split.
struct ReplaceSet {
    QString where;
    db::Params params;
};

ReplaceSet replaceSet(const PositionImportRequest& r) {
    ReplaceSet set{QStringLiteral("PDATE = ? AND EXCHANGE = ?"), db::Params{r.date, r.layout.exchange}};
    if (r.layout.interestSplit) {
        // The null test is needed because <> is not true for null in SQL; without it, rows with no
        // instrument type would survive the delete and be stored a second time.
        set.where += r.interestFutures ? QStringLiteral(" AND INSTRUMENT_TYPE = ?")
                                       : QStringLiteral(" AND (INSTRUMENT_TYPE IS NULL OR INSTRUMENT_TYPE <> ?)");
        set.params.add(kInterestFutures);
    }
    return set;
}

// Without a split each line is kept. With one, an empty type is not FUTIRC, so it is kept when
// interestFutures is false, matching the null branch of replaceSet.
bool onChosenSide(const PositionImportRequest& r, QStringView instrumentType) {
    return !r.layout.interestSplit || (instrumentType == kInterestFutures) == r.interestFutures;
}

// Thrown when a client look-up of the mapping finds two masters, as the
// database's single-row sub-query would refuse it.
struct DuplicateMaster {};

// Older Oracle-era databases refused the mapping's look-up with ORA-01427
// when a code had two masters; SQLite would silently take one of them, so
// the duplicates are looked for first on every engine.
void refuseDuplicates(db::Connection& c, const QString& masters, const QString& key, const QString& also,
                      const QString& positions, const ReplaceSet& day, const QString& exchange) {
    // The exchange comes first because m.EXCHANGE = ? stands before the day's condition in the
    // statement. Only codes that the day's positions use are checked, so duplicates elsewhere in
    // the masters do not stop an import.
    db::Params params{exchange};
    params.append(day.params);
    const QString sql = QStringLiteral(
                            "SELECT COUNT(*) FROM (SELECT m.%2 FROM %1 m WHERE m.EXCHANGE = ?%3 AND m.%2 IN "
                            "(SELECT TMCODE FROM %4 WHERE %5) GROUP BY m.%2 HAVING COUNT(*) > 1) d")
                            .arg(masters, key, also, positions, day.where);
    if (c.scalar(sql, params).toLongLong() > 0)
        throw DuplicateMaster{};
}

// Older QUTAV installations keyed their NSE positions by the custodial
// participant or trading member; both are mapped to the back office's client,
// over all the date's rows of the exchange, whichever side stored them.
void mapClientCodes(const Session& s, const PositionImportRequest& r) {
    db::Connection& c = s.db();
    const QString positions = s.table(tables::CUPOSITION);
    const QString custodians = s.table(tables::TM_CUST);
    const QString members = s.table(tables::TMMASTER);
    const ReplaceSet day{QStringLiteral("PDATE = ? AND EXCHANGE = ?"), db::Params{r.date, r.layout.exchange}};
    refuseDuplicates(c, custodians, QStringLiteral("CPCODE"), {}, positions, day, r.layout.exchange);
    c.execute(QStringLiteral("UPDATE %1 SET CLIENTCD = (SELECT t.CLIENTID FROM %2 t WHERE t.CPCODE = %1.TMCODE AND "
                             "t.EXCHANGE = ?) WHERE %3 AND TMCODE IN (SELECT CPCODE FROM %2)")
                  .arg(positions, custodians, day.where),
              db::Params{r.layout.exchange, r.date, r.layout.exchange});
    refuseDuplicates(c, members, QStringLiteral("TMID"), QStringLiteral(" AND m.UCC IS NULL"), positions, day,
                     r.layout.exchange);
    // Only rows still without a client are touched, so a custodian's client set by the first
    // update wins over the member's. Where no member matches, the sub-query yields null, and a '0'
    // becomes null.
    c.execute(QStringLiteral("UPDATE %1 SET CLIENTCD = (SELECT m.CLIENTID FROM %2 m WHERE m.TMID = %1.TMCODE AND "
                             "m.EXCHANGE = ? AND m.UCC IS NULL) WHERE %3 AND (CLIENTCD IS NULL OR CLIENTCD = '0')")
                  .arg(positions, members, day.where),
              db::Params{r.layout.exchange, r.date, r.layout.exchange});
}

// How a run ends; a run that did not end done wrote nothing that stayed.
PositionImportResult ended(PositionImportResult result, Outcome outcome, ui::Message shown) {
    // Only rows is reset; linesRead and the bad lines stay, so a refused run can still show what
    // was wrong.
    if (outcome != Outcome::Done)
        result.rows = 0;
    result.outcome = outcome;
    result.message = std::move(shown);
    return result;
}

}  // namespace

// One name per exchange: both sides of an NSE date share it, while imports of different exchanges
// do not block each other.
QString positionImportLock(const QString& exchange) { return QStringLiteral("positions:") + exchange; }

PositionImportResult PositionImport::run(const PositionImportRequest& r, const PositionReimportQuestion& reimport,
                                         const std::function<void(qint64)>& progress) const {
    // By the time a handler runs, load has been left and its transaction with it. The failed
    // results start from {}, so counts and bad lines gathered before the exception are not
    // reported.
    try {
        return load(r, reimport, progress);
    } catch (const DuplicateMaster&) {
        return ended({}, Outcome::Failed, message("Validate", QStringLiteral("Duplicate Entry Exist in Data!")));
    } catch (const files::FileError& error) {
        return ended({}, Outcome::Failed, message("Error", error.message(), ui::Icon::Critical));
    } catch (const db::DbError& error) {
        return ended({}, Outcome::Failed, message("Error", error.text(), ui::Icon::Critical));
    }
}

PositionImportResult PositionImport::load(const PositionImportRequest& r, const PositionReimportQuestion& reimport,
                                          const std::function<void(qint64)>& progress) const {
    PositionImportResult result;
    // Moves result away, so each use has to be the return statement that ends load.
    const auto stop = [&](Outcome outcome, ui::Message shown) {
        return ended(std::move(result), outcome, std::move(shown));
    };
    // A locked date is a refusal like any other: the day's batch stops here.
    if (IsDateLocked(s_, r.date, r.userId, r.layout.exchange))
        return stop(Outcome::Refused,
                    message("Validate", QStringLiteral("Data is Locked for this date! Contact ADMIN to Release Lock "),
                            ui::Icon::Critical));
    db::Connection& c = s_.db();
    const QString positions = s_.table(tables::CUPOSITION);
    const ReplaceSet set = replaceSet(r);
    // The question is asked only when the set has rows, for deleteOnly too, and before the
    // transaction opens, so the import lock is not held while the user decides.
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(positions, set.where), set.params)
                .toLongLong() > 0 &&
        !reimport())
        return stop(Outcome::Refused, {});
    if (!r.deleteOnly && (r.path.isEmpty() || !QFileInfo(r.path).isFile()))
        return stop(Outcome::Refused, message("Validate", QStringLiteral("Invalid or Missing File!")));
    {
        // Returning from this block before a commit leaves the old rows in place, even after the
        // DELETE has run.
        db::Transaction transaction(c);
        if (!c.dialect().tryLock(c, positionImportLock(r.layout.exchange)))
            return stop(
                Outcome::Refused,
                message("Validate", QStringLiteral("Position Import of %1 is in progress on another workstation!")
                                        .arg(r.layout.exchange)));
        c.execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(positions, set.where), set.params);
        if (r.deleteOnly) {
            transaction.commit();
            return stop(Outcome::Done, message("Message", QStringLiteral("Import Cancelled Successfully")));
        }
        const PositionReader reader(r.layout, r.date);
        files::LineReader lines(r.path);
        files::ReadOutcome outcome;
        {
            PositionRowWriter writer(s_, r.layout.table, reader.columns());
            outcome = reader.read(
                lines,
                [&](PositionRecord&& row) {
                    // The increment is evaluated first, so lines are counted even when progress is
                    // empty, and before the side check, so both sides are included.
                    if (++result.linesRead % kProgressEvery == 0 && progress)
                        progress(result.linesRead);
                    if (!onChosenSide(r, row.instrumentType))
                        return;
                    if (const std::optional<QString> refusal = writer.write(row)) {
                        result.badLines.add({lines.fileName(), row.line, row.text.toString(), *refusal});
                        return;
                    }
                    ++result.rows;
                },
                result.badLines);
            // The reader and the callback add to the same list, and a single entry is enough to
            // drop the run, however many rows were written. The reader's own refusal text takes
            // precedence over the list.
            if (outcome.wasRefused() || !result.badLines.isEmpty())
                return stop(
                    Outcome::Refused,
                    message("Validate", outcome.wasRefused()
                                            ? outcome.text
                                            : QStringLiteral("Nothing was imported: %1 has %2 faulty line(s).\n\n%3")
                                                  .arg(r.path)
                                                  .arg(result.badLines.count())
                                                  .arg(result.badLines.summary())));
            writer.finish();
        }
        // Reports the final total: a file of 25,300 lines was announced at 10,000 and 20,000 only.
        if (progress)
            progress(result.linesRead);
        // The mapping updates stored rows, so it follows the writer's end; it precedes the commit
        // so that a duplicate master undoes the whole import.
        if (r.layout.interestSplit && r.companyName.startsWith(QLatin1String("QUTAV")))
            mapClientCodes(s_, r);
        transaction.commit();
    }
    // The NSE files run quietly in the day's batch; the other exchanges'
    // readers always said so and the batch's operators rely on it.
    if (r.layout.interestSplit && r.batchMode)
        return stop(Outcome::Done, {});
    return stop(Outcome::Done, message("Message", QStringLiteral("Position File Imported")));
}

}  // namespace velto::trades

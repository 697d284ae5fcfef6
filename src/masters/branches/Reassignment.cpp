/*
 * Imports a file that gives clients a new branch, a new RM or both. Each line is checked against
 * sets of the stored codes; accepted lines are merged per client in memory, then written to a
 * temporary work table and applied by a single UPDATE. A refused line is kept with its reason and
 * does not stop the others, but a refused read ends the import before any row is written.
 * Exceptions are turned into a Failed result here.
 */
#include "Reassignment.h"

#include "ReassignmentReader.h"
#include "masters/RecordImport.h"
#include "masters/RowBatch.h"
#include "platform/db/Dialect.h"

#include <QHash>
#include <QSet>

namespace velto::masters {

namespace {

// The session's work table of the clients a file changes, one row each.
const QString kChanges = QStringLiteral("VT_REASSIGNMENT");

// Replacing the table on each import keeps rows of an earlier import in the same session out of
// this one.
void prepareChanges(db::Connection& c) {
    c.dialect().replaceTempTable(
        c, kChanges,
        db::parseColumnList(QStringLiteral("(CLIENT VARCHAR2(50), BRANCH VARCHAR2(50), RM VARCHAR2(50))")));
}

// Loaded once so that checking a line needs no query. The codes are kept as stored, and a line's
// code must equal one of them exactly.
QSet<QString> codesOf(const Session& s, const schema::Table& table, const char* column) {
    QSet<QString> codes;
    auto q = s.db().query(
        QStringLiteral("SELECT %1 FROM %2 WHERE %1 IS NOT NULL").arg(QLatin1String(column), s.table(table)));
    while (q.next())
        codes.insert(q.text(0));
    return codes;
}

// What the lines read so far make of one client: the last branch and the
// last RM that a line gave it (null: unchanged).
struct Change {
    QString branch, rm;
};

// A field counts as empty for the write when it holds blanks only.
QString written(const QString& field) { return field.trimmed().isEmpty() ? QString() : field; }

}  // namespace

RunResult importReassignment(const Session& s, const ReassignmentRequest& request) {
    try {
        files::LineReader lines(request.path);
        // The work table is made before the transaction opens, so its creation is no part of what
        // is committed below.
        prepareChanges(s.db());
        db::Transaction transaction(s.db());
        const QSet<QString> clients = codesOf(s, tables::CUPARTYMST, "PAR_CODE");
        const QSet<QString> branches = codesOf(s, tables::BRANCHMST, "CODE");
        const QSet<QString> rms = codesOf(s, tables::RMMASTER, "RMCODE");

        files::BadLines bad;
        QHash<QString, Change> changes;
        // Callers return right after this, so a line is reported with the first reason that
        // applies: an unknown client hides a wrong branch on the same line.
        const auto refuse = [&](const ReassignmentLine& line, const QString& reason) {
            bad.add(files::BadLine{lines.fileName(), line.number, line.text, reason});
        };
        const files::ReadOutcome read = ReassignmentReader().read(
            lines,
            [&](ReassignmentLine&& line) {
                if (request.progress)
                    request.progress(lines.lineNumber());
                if (!clients.contains(line.client))
                    return refuse(line, QStringLiteral("Client Code not found"));
                // This tests the field as read: one holding only blanks is not empty here,
                // although written() below treats it as no change.
                if (!line.branch.isEmpty() && !branches.contains(line.branch))
                    return refuse(line, QStringLiteral("Invalid Branch Code ") + line.branch);
                if (!line.rm.isEmpty() && !rms.contains(line.rm))
                    return refuse(line, QStringLiteral("Invalid RM Code ") + line.rm);
                const QString branch = written(line.branch), rm = written(line.rm);
                // A line that changes nothing makes no entry, so its client stays out of the work
                // table and out of the row count.
                if (branch.isNull() && rm.isNull())
                    return;
                // Lines of one client merge field by field: "C1" with branch "B2", then "C1" with
                // RM "R5", gives both; a later line with branch "B3" replaces only the branch.
                Change& change = changes[line.client];
                if (!branch.isNull())
                    change.branch = branch;
                if (!rm.isNull())
                    change.rm = rm;
            },
            bad);
        const qint64 total = lines.lineNumber();
        if (request.progress)
            request.progress(total);
        // So far changes were only gathered in memory, so returning here leaves the clients as
        // they were. The summary is put into the message before bad is moved away.
        if (read.wasRefused()) {
            RunResult refused = runResult(
                Outcome::Refused, "Validate",
                QStringLiteral("%1: %2; nothing was imported.\n\n%3").arg(request.path, read.text, bad.summary()),
                ui::Icon::Information);
            refused.badLines = std::move(bad);
            return refused;
        }

        // The hash key gives one row per client, which the UPDATE relies on: each of its
        // subselects may answer one row at most.
        RowBatch batch(s.db(), loader::TableName{QString(), kChanges},
                       {QStringLiteral("CLIENT"), QStringLiteral("BRANCH"), QStringLiteral("RM")});
        for (auto it = changes.cbegin(); it != changes.cend(); ++it)
            batch.add({it.key(), it->branch, it->rm});
        // The UPDATE reads the work table, so the batch has to be flushed before it.
        batch.flush();
        const QString clientTable = s.table(tables::CUPARTYMST);
        const QString work = db::sqlIdentifier(kChanges);
        // COALESCE keeps the stored value where the work table has NULL: a client listed with
        // branch "B2" and no RM gets the branch and keeps its RM. The WHERE limits the update to
        // listed clients; without it every client would be rewritten with its own values and
        // counted.
        const int changed = s.db().execute(
            QStringLiteral("UPDATE %1 SET "
                           "BRANCHIND = COALESCE((SELECT W.BRANCH FROM %2 W WHERE W.CLIENT = %1.PAR_CODE), BRANCHIND), "
                           "RMCODE = COALESCE((SELECT W.RM FROM %2 W WHERE W.CLIENT = %1.PAR_CODE), RMCODE) "
                           "WHERE PAR_CODE IN (SELECT CLIENT FROM %2)")
                .arg(clientTable, work));
        transaction.commit();

        RunResult result;
        if (bad.isEmpty()) {
            result = runResult(Outcome::Done, "Message", QStringLiteral("file Import Successfully....."),
                               ui::Icon::Information);
        } else {
            // The total is the number of the last line read, so it includes the refused ones: 2
            // refused of 10 reads "2 of 10 line(s) not applied".
            result = runResult(Outcome::Done, "Message",
                               QStringLiteral("%1: %2 of %3 line(s) not applied; the others were imported.\n\n%4")
                                   .arg(request.path)
                                   .arg(bad.count())
                                   .arg(total)
                                   .arg(bad.summary()),
                               ui::Icon::Information);
            result.badLines = std::move(bad);
        }
        // Counts client rows updated, not lines: three lines for one client row count as 1.
        result.rows = changed;
        return result;
    } catch (const files::FileError& e) {
        return runResult(Outcome::Failed, "Error", e.message(), ui::Icon::Critical);
    } catch (const std::exception& e) {
        // An exception before the commit, such as a failed UPDATE, ends here with the changes
        // uncommitted.
        return runResult(Outcome::Failed, "Error", db::errorDescription(e), ui::Icon::Critical);
    }
}

}  // namespace velto::masters

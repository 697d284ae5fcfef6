/*
 * Writes client, user id and balance data as delimited text files and proposes a path for them.
 * Each export hands exportTo a function that produces the lines; exportTo tests the path, opens
 * the file, lets the function write, commits the file and builds the closing message. Plain table
 * dumps share writeRecords, while the balances format their own lines because they compute a
 * figure. The callers' path comes without an extension, as .txt is added on the way.
 */
#include "MasterExports.h"

#include "accounts/Balances.h"
#include "platform/db/Dialect.h"
#include "platform/format/Csv.h"
#include "platform/format/Format.h"

#include <QDir>
#include <QFileInfo>
#include <functional>

namespace velto::utilities {

namespace {

ui::Message validate(const char* text) {
    return {QStringLiteral("Validate"), QString::fromLatin1(text), ui::Icon::Warning, ui::Buttons::Ok};
}

}  // namespace

// Gives a message when the path cannot be used and nothing when it can. The file itself is not
// looked at, so an existing one is no reason to refuse.
std::optional<ui::Message> exportPathRefusal(const QString& path) {
    if (path.trimmed().isEmpty())
        return validate("Not A Valid File Name");
    // Both kinds of slash are accepted, and the later one ends the folder part: /data/out/clients
    // is cut after out/, and that folder must exist. A bare name such as clients has no slash and
    // is refused.
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    if (cut < 0 || !QFileInfo(path.left(cut + 1)).isDir())
        return validate("Not A Valid File Path");
    return std::nullopt;
}

namespace {

// Writes the lines `write` gives to `path` + ".txt" and reports it done.
RunResult exportTo(const QString& path, const char* done, const std::function<qint64(files::TextFileWriter&)>& write) {
    // A refused path returns before the writer is created, so no file is touched.
    RunResult result;
    if (std::optional<ui::Message> refusal = exportPathRefusal(path)) {
        result.outcome = Outcome::Refused;
        result.message = *refusal;
        return result;
    }
    const QString file = path + QStringLiteral(".txt");
    files::TextFileWriter out(file, files::Encoding::Utf16LE, files::TextFileWriter::ByteOrderMark::Written);
    result.rows = write(out);
    // Comes after the write function has returned, so an exception thrown while rows are read
    // never reaches the commit.
    out.commit();
    result.outcome = Outcome::Done;
    result.message = {QStringLiteral("Message"), QString::fromLatin1(done) + file, ui::Icon::Information,
                      ui::Buttons::Ok};
    return result;
}

// Each row of `sql` as one record of its columns' texts, `record` first.
qint64 writeRecords(const Session& s, files::TextFileWriter& out, const QString& sql, const db::Params& params,
                    const QString& record = {}, const std::function<void(QStringList&)>& shape = {}) {
    // Rows are read and written one at a time, so the table is never held in memory as a whole.
    // The number returned counts lines written.
    db::Query rows = s.db().query(sql, params);
    qint64 written = 0;
    while (rows.next()) {
        QStringList fields;
        if (!record.isEmpty())
            fields << record;
        for (int i = 0; i < rows.columnCount(); ++i)
            fields << format::layoutText(rows.text(i), QLatin1Char(','));
        // Runs after the record number and all columns are in place, so its indexes count the
        // record number when there is one.
        if (shape)
            shape(fields);
        out.writeLine(format::layoutLine(fields));
        ++written;
    }
    return written;
}

}  // namespace

// Two kinds of line in one file: first all clients as record 1, then their exchange rows as record
// 2. The row count covers both: two clients with three exchange rows each give 8.
RunResult exportClientMaster(const Session& s, const QString& path) {
    const QString clients = QStringLiteral(
                                "FROM %1 WHERE GROUPCODE LIKE ? AND PAR_NAME IS NOT NULL AND "
                                "PAR_NAME NOT LIKE ? AND PAR_NAME NOT LIKE ?")
                                .arg(s.table(tables::CUPARTYMST));
    // Both queries contain the same client condition with its three marks, so both take this list.
    // As bound values, the percent signs of the patterns stay out of the text that QString::arg
    // fills in.
    const db::Params patterns{QStringLiteral("Sundry%"), QStringLiteral("SM-%"), QStringLiteral("DM-%")};
    return exportTo(path, "Client Details Successfully Exorted At ", [&](files::TextFileWriter& out) {
        qint64 n = writeRecords(
            s, out,
            QStringLiteral("SELECT PAR_CODE, PAR_NAME, BRANCHIND, GROUPCLIENT %1 ORDER BY PAR_CODE").arg(clients),
            patterns, QStringLiteral("1"), [](QStringList& fields) {
                // Index 3 is BRANCHIND, because the record number takes index 0. A client without
                // a branch is written under HO.
                if (fields[3].isEmpty())
                    fields[3] = QStringLiteral("HO");
            });
        n += writeRecords(s, out,
                          QStringLiteral("SELECT PARTY_CD, EXCHANGE, SHORTCODE FROM %1 WHERE PARTY_CD IN "
                                         "(SELECT PAR_CODE %2) ORDER BY PARTY_CD, EXCHANGE")
                              .arg(s.table(tables::CUPARTYMST_FIXES), clients),
                          patterns, QStringLiteral("2"));
        return n;
    });
}

// Every row of the table goes out, without a record number in front; the ORDER BY keeps the order
// of lines steady from one export to the next.
RunResult exportUserIds(const Session& s, const QString& path) {
    return exportTo(path, "User ID Details Successfully Exorted At ", [&](files::TextFileWriter& out) {
        return writeRecords(s, out,
                            QStringLiteral("SELECT EXCHANGE, BRANCHCODE, CLIENTID, RECORDTYPE, STATION, PROCLIENT "
                                           "FROM %1 ORDER BY EXCHANGE, BRANCHCODE, CLIENTID, RECORDTYPE")
                                .arg(s.table(tables::CUBRANCHFILE)),
                            {});
    });
}

// One line for each client and exchange, credit less debit: credits of 500 against debits of 200
// give 300, and a debit balance comes out negative. Balances of zero are written too, since no
// condition removes them.
RunResult exportFinancialBalances(const Session& s, const QDate& asOn, const QString& exchange, const QString& path) {
    accounts::BalanceOptions options;
    options.to = asOn;
    options.exchange = exchange;
    const accounts::Balances::Select lines = accounts::Balances(s, options).lineSource();
    return exportTo(path, "Financial Successfully Exorted At ", [&](files::TextFileWriter& out) {
        // The heading is not part of the row count, so the file has one line more than the result
        // reports.
        out.writeLine(QStringLiteral("As On Date  ") + asOn.toString(QStringLiteral("dd-MM-yyyy")));
        // The line source supplies everything from FROM onwards under the alias p, together with
        // the values for its own marks, so its SQL and parameters must be used as a pair.
        db::Query rows = s.db().query(
            QStringLiteral("SELECT p.PARTY_CD, %1, p.EXCHANGE %2 GROUP BY p.PARTY_CD, p.EXCHANGE "
                           "ORDER BY p.PARTY_CD, p.EXCHANGE")
                .arg(s.db().dialect().roundSql(QStringLiteral("SUM(COALESCE(p.CREDIT, 0) - COALESCE(p.DEBIT, 0))"), 2),
                     lines.sql),
            lines.params);
        qint64 written = 0;
        while (rows.next()) {
            out.writeLine(format::layoutLine({rows.text(0), format::databaseNumberText(rows.number(1)), rows.text(2)}));
            ++written;
        }
        return written;
    });
}

// The date is the database server's, not the workstation's. The prefix Clients on 5 March 2024
// gives Clients05032024 in the application folder, without an extension, ready to be passed to an
// export.
QString proposedExportPath(const Session& s, const QString& prefix) {
    return QDir(s.applicationFolder).filePath(prefix + s.db().serverDate().toString(QStringLiteral("ddMMyyyy")));
}

}  // namespace velto::utilities

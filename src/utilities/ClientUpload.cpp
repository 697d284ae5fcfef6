/*
 * Writes the client upload file for the front-office system, then marks the clients sent. The
 * public entry wraps the inner upload and turns its exceptions into a Failed result; the inner one
 * checks password and path, writes the records, commits the file and only then updates
 * CLIENT_LIST. Records and marks draw on the same selection text with the same values, so the two
 * must not be given different conditions.
 */
#include "ClientUpload.h"
#include "common/SettingsRows.h"
#include "platform/files/FileModes.h"

#include "frontoffice/FrontOfficeFiles.h"
#include "platform/files/Files.h"
#include "platform/files/UnwrittenLetters.h"
#include "platform/reports/ReportSite.h"

#include <QDir>
#include <QFile>

namespace velto::utilities {

namespace {

RunResult refused(const QString& text) {
    RunResult r;
    r.outcome = Outcome::Refused;
    r.message = {QStringLiteral("Validate"), text, ui::Icon::Information, ui::Buttons::Ok};
    return r;
}

// The clients of one exchange the upload sends: the debtors opened in the
// period who are in the front-office list and have settings there.
QString selection(const Session& s) {
    // Starts at FROM so that each user puts its own columns in front: six for the file, PAR_CODE
    // alone for the marking. Both must pass the exchange, the first day and the last day in that
    // order.
    return QStringLiteral(
               "FROM %1 p JOIN %2 l ON l.CODE = p.PAR_CODE JOIN %3 f ON f.PARTY_CD = p.PAR_CODE "
               "AND f.EXCHANGE = ? WHERE p.GROUPCODE = 'Sundry Debtors/Creditors' "
               "AND p.INTRODATE BETWEEN ? AND ?")
        .arg(s.table(tables::CUPARTYMST), s.table(tables::CLIENT_LIST), settingsJoinSql(s));
}

RunResult upload(const Session& s, const ClientUploadRequest& r);

}  // namespace

QString proposedUploadPath() { return report::exportPath(QStringLiteral("Upload_client.txt")); }

// An error while marking comes after the file is committed, so the result can be Failed although
// the file exists.
RunResult uploadClients(const Session& s, const ClientUploadRequest& r) {
    try {
        return upload(s, r);
    } catch (const std::exception& e) {
        RunResult failed;
        failed.outcome = Outcome::Failed;
        failed.message = {QStringLiteral("Error"), QString::fromUtf8(e.what()), ui::Icon::Critical, ui::Buttons::Ok};
        return failed;
    }
}

namespace {

RunResult upload(const Session& s, const ClientUploadRequest& r) {
    // Password and path are settled before the writer opens, so neither refusal touches a file.
    const QString password = frontoffice::initialPassword(s.applicationFolder);
    if (const std::optional<ui::Message> refusal = frontoffice::initialPasswordRefusal(password)) {
        RunResult withoutPassword;
        withoutPassword.outcome = Outcome::Refused;
        withoutPassword.message = *refusal;
        return withoutPassword;
    }
    if (r.path.trimmed().isEmpty())
        return refused(QStringLiteral("Not A Valid File Name"));

    db::Connection& c = s.db();
    RunResult result;
    {
        // The writer lives in this block only, and letters the encoding lacks are gathered over
        // all exchanges before the decision to refuse.
        files::TextFileWriter out(r.path, frontoffice::kClientUploadEncoding);
        files::UnwrittenLetters unwritten(frontoffice::kClientUploadEncoding);
        for (const auto& [exchange, number] : r.exchanges) {
            db::Query rows =
                c.query(QStringLiteral("SELECT p.PAR_CODE, p.PAR_NAME, p.PINCODE, l.GROUPCD, l.BRANCH, l.GROUPADMIN %1")
                            .arg(selection(s)),
                        {exchange, r.from, r.to});
            while (rows.next()) {
                // A client with settings on two of the requested exchanges gets two records, each
                // with that exchange's number, and adds 2 to the row count.
                out.writeLine(frontoffice::clientUploadRecord(rows, password, number, 57, unwritten));
                ++result.rows;
            }
        }
        // Nothing written, nothing marked as sent.
        if (unwritten.any())
            return frontoffice::unwrittenRefusal(unwritten);
        out.commit();
    }
    // Marked only once the file is there whole: what is marked was sent.
    {
        // One transaction spans all exchanges. A client chosen for two of them is set to 'Y'
        // twice, which changes nothing further.
        db::Transaction work(c);
        for (const auto& [exchange, number] : r.exchanges)
            c.execute(QStringLiteral("UPDATE %1 SET ODIN_EXP = 'Y' WHERE CODE IN (SELECT p.PAR_CODE %2)")
                          .arg(s.table(tables::CLIENT_LIST), selection(s)),
                      {exchange, r.from, r.to});
        work.commit();
    }
    result.outcome = Outcome::Done;
    result.message = {QStringLiteral("Message"),
                      QStringLiteral("File Exportted At %1 Successfully").arg(QDir::toNativeSeparators(r.path)),
                      ui::Icon::Information, ui::Buttons::Ok};
    return result;
}

}  // namespace

}  // namespace velto::utilities

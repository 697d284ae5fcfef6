#include "SecurityRegisterFiles.h"

#include "platform/db/Dialect.h"

#include <QDir>

namespace velto::margin {

namespace {

// The demat ledger of the sister back office, which keeps it in the
// company's own schema; nothing here writes it.
constexpr schema::Table kDematLedger{"DEMATLGR"};

// The clients of `movements`' rows (alias d) dated in the range, whose
// scrip and client are in their masters.
std::vector<DocumentClient> clientsOf(const Session& s, const schema::Table& movements, const QString& where,
                                      const SecurityRegisterRequest& r) {
    db::Params p{r.from, r.to};
    QString sql = QStringLiteral(
                      "SELECT d.CLIENTCD, p.EMAILNO, p.PAR_NAME FROM %1 d JOIN %2 sh ON sh.SH_CODE = d.SCRIPCD "
                      "JOIN %3 p ON p.PAR_CODE = d.CLIENTCD WHERE %4")
                      .arg(s.table(movements), s.table(tables::SHAREMST), s.table(tables::CUPARTYMST), where);
    if (!r.client.isEmpty()) {
        sql += QStringLiteral(" AND d.CLIENTCD = ?");
        p.add(r.client);
    }
    auto q = s.db().query(sql + QStringLiteral(" GROUP BY d.CLIENTCD, p.EMAILNO, p.PAR_NAME ORDER BY %1")
                                    .arg(s.db().dialect().binaryText(QStringLiteral("d.CLIENTCD"))),
                          p);
    std::vector<DocumentClient> out;
    while (q.next())
        out.push_back({q.text(0), q.text(1), q.text(2)});
    return out;
}

// Every listed client's register, from one build.
DocumentsWritten writeRegisters(const Session& s, const SecurityRegisterRequest& r, const RegisterFolders& folders,
                                const std::vector<DocumentClient>& clients,
                                const std::vector<report::PrinterInfo>& installed) {
    return writeClientDocuments(
        clients, securityRegisterRows(s, r), QStringLiteral("CLIENTCD"),
        [&](const DocumentClient& c) {
            const QString folder =
                folders.clientFolders ? QDir(folders.exportFolder).filePath(c.code) : folders.exportFolder;
            return QDir(folder).filePath(registerFileName(r.to, c.code));
        },
        [&](const DocumentClient&, report::ReportData rows) {
            return securityRegisterReport(s, std::move(rows), installed);
        },
        DocumentFormat::Text, kSecurityRegisterText);
}

}  // namespace

QString registerFileName(const QDate& to, const QString& code) {
    return QStringLiteral("SecReg_%1_%2.txt").arg(to.toString(QStringLiteral("ddMMyyyy")), code);
}

std::optional<ui::Message> refuseRegisterExportFolder(const QString& folder) {
    if (folder.trimmed().isEmpty())
        return ui::Message{QStringLiteral("Validate"), QStringLiteral("Export Path is Missing"), ui::Icon::Information};
    if (!QDir(folder).exists())
        return ui::Message{QStringLiteral("Validate"), QStringLiteral("Specified Export Path does not Exist!"),
                           ui::Icon::Information};
    return std::nullopt;
}

DocumentRun exportSecurityRegisters(const Session& s, const SecurityRegisterRequest& r, const RegisterFolders& folders,
                                    const std::vector<report::PrinterInfo>& installed) {
    if (auto refusal = refuseRegisterExportFolder(folders.exportFolder))
        return {*refusal, {}, {}, {}};
    if (!s.db().dialect().tableExists(s.db(), s.owner(kDematLedger), kDematLedger.text()))
        return {ui::Message{QStringLiteral("Validate"),
                            QStringLiteral("The demat ledger %1 is missing: the register's clients cannot be read")
                                .arg(s.table(kDematLedger)),
                            ui::Icon::Information},
                {},
                {},
                {}};
    // Collateral taken in ('C') is the demat ledger's own kind of movement.
    const std::vector<DocumentClient> clients =
        clientsOf(s, kDematLedger, QStringLiteral("d.TRXTYPE = 'C' AND d.DDATE >= ? AND d.DDATE <= ?"), r);
    DocumentsWritten w = writeRegisters(s, r, folders, clients, installed);
    w.run.message = closingMessage(QStringLiteral("Report Exported Successfully"), 0, {}, w.refused);
    return w.run;
}

DocumentRun mailSecurityRegisters(const Session& s, const SecurityRegisterRequest& r, const RegisterFolders& folders,
                                  const mail::SmtpAccount& account, const std::vector<report::PrinterInfo>& installed,
                                  const MailAgain& again) {
    if (auto refusal = refuseRegisterExportFolder(folders.exportFolder))
        return {*refusal, {}, {}, {}};
    // Of the day the registers' files are named by: two periods ending on it
    // write the same files.
    const MailRun run = MailRun::start(s, {QStringLiteral("Security Register"), {}, r.to, {}});
    const std::vector<DocumentClient> clients =
        clientsOf(s, tables::SECURITYDEPOSIT, QStringLiteral("d.TRXDATE >= ? AND d.TRXDATE <= ?"), r);
    DocumentsWritten w = writeRegisters(s, r, folders, clients, installed);
    const Mailing mailed = mailDocuments(
        run, clients, w, account, [](const DocumentClient& c) { return c.email; },
        [](const DocumentClient&) { return QStringLiteral("Security Register"); }, again);
    const QString log = QDir(folders.exportFolder)
                            .filePath(QStringLiteral("SecReg_%1.csv").arg(r.to.toString(QStringLiteral("ddMMyyyy"))));
    writeLog(log, mailed.log);
    w.run.message =
        closingMessage(QStringLiteral("File Successfully E-Mailed to Clients"), mailed.failed, log, w.refused);
    w.run.message.text += sentBeforeLine(mailed.sentBefore);
    return w.run;
}

}  // namespace velto::margin

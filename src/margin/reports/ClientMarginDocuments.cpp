#include "ClientMarginDocuments.h"
#include "common/ClientDocumentName.h"
#include "platform/files/FileModes.h"

#include "platform/db/Dialect.h"
#include "platform/reports/ReportSite.h"

#include <QDir>

namespace velto::margin {

namespace {

QString eightDigits(const QDate& d) { return d.toString(QStringLiteral("ddMMyyyy")); }

// The clients with margin rows of either day on the exchange, by code.
std::vector<DocumentClient> marginClients(const Session& s, const ClientMarginSelection& r, bool withAddress) {
    db::Params p{r.day, r.previousDay, r.exchange};
    QString sql = QStringLiteral(
                      "SELECT m.CLIENTCD, p.EMAILNO, p.PAR_NAME FROM %1 m JOIN %2 p ON p.PAR_CODE = m.CLIENTCD "
                      "WHERE (m.WDATE = ? OR m.WDATE = ?) AND m.EXCHANGE = ?")
                      .arg(s.table(tables::CUMARGIN), s.table(tables::CUPARTYMST));
    if (withAddress)
        sql += QStringLiteral(" AND p.EMAILNO IS NOT NULL");
    if (!r.client.isEmpty()) {
        sql += QStringLiteral(" AND m.CLIENTCD = ?");
        p.add(r.client);
    }
    auto q = s.db().query(sql + QStringLiteral(" GROUP BY m.CLIENTCD, p.EMAILNO, p.PAR_NAME ORDER BY %1")
                                    .arg(s.db().dialect().binaryText(QStringLiteral("m.CLIENTCD"))),
                          p);
    std::vector<DocumentClient> out;
    while (q.next())
        out.push_back({q.text(0), q.text(1), q.text(2)});
    return out;
}

// Every listed client's document, from one build of the report.
DocumentsWritten writeDocuments(const Session& s, const ClientMarginSelection& r, const MarginDocumentOptions& o,
                                const std::vector<DocumentClient>& clients, const QString& dayFolder,
                                const std::vector<report::PrinterInfo>& installed) {
    return writeClientDocuments(
        clients, clientMarginRows(s, r), QStringLiteral("code"),
        [&](const DocumentClient& c) {
            const QString folder = o.clientFolders ? QDir(dayFolder).filePath(c.code) : dayFolder;
            return QDir(folder).filePath(marginDocumentName(o, c.code, r.day, r.exchange));
        },
        [&](const DocumentClient& c, report::ReportData rows) {
            ClientMarginSelection one = r;
            one.client = c.code;
            return clientMarginReport(s, one, std::move(rows), installed);
        },
        o.pdf ? DocumentFormat::Pdf : DocumentFormat::Text, kClientMarginText);
}

QString dayFolderOf(const MarginDocumentOptions& o) {
    QDir base(o.exportFolder);
    const QString day = eightDigits(o.today);
    if (!files::makePrivateFolder(base.filePath(day)))
        throw std::runtime_error(QStringLiteral("The folder %1 cannot be made").arg(base.filePath(day)).toStdString());
    return base.filePath(day);
}

QString logName(const ClientMarginSelection& r) {
    return QStringLiteral("mgn_%1_%2.csv").arg(r.exchange, eightDigits(r.day));
}

}  // namespace

QString marginDocumentName(const MarginDocumentOptions& o, const QString& code, const QDate& day,
                           const QString& exchange) {
    const QString d = eightDigits(day);
    const QString prefix = o.names == MarginFileNames::Revised ? QStringLiteral("RevMGN") : QStringLiteral("MGN");
    if (o.pdf)
        return clientDocumentName(QStringLiteral("%1_{code}_%2_%3.pdf").arg(prefix, d, exchange), code);
    if (o.names == MarginFileNames::DateFirst)
        return clientDocumentName(QStringLiteral("MGN_%1_{code}_%2.txt").arg(d, exchange), code);
    return clientDocumentName(QStringLiteral("%1_{code}_%2_%3.txt").arg(prefix, d, exchange), code);
}

std::optional<ui::Message> refuseMarginExportFolder(const QString& folder) {
    if (folder.trimmed().isEmpty())
        return ui::Message{QStringLiteral("Validate"), QStringLiteral("Export Path is Missing!"),
                           ui::Icon::Information};
    if (!QDir(folder).exists())
        return ui::Message{QStringLiteral("Validate"), QStringLiteral("Specified Path Does not Exist!"),
                           ui::Icon::Information};
    return std::nullopt;
}

DocumentRun exportClientMargins(const Session& s, const ClientMarginSelection& r, const MarginDocumentOptions& o,
                                const std::vector<report::PrinterInfo>& installed) {
    if (auto refusal = refuseMarginExportFolder(o.exportFolder))
        return {*refusal, {}, {}, {}};
    const QString dayFolder = dayFolderOf(o);
    const std::vector<DocumentClient> clients = marginClients(s, r, false);
    DocumentsWritten w = writeDocuments(s, r, o, clients, dayFolder, installed);
    QStringList lines;
    const QDateTime now = QDateTime::currentDateTime();
    for (const DocumentClient& c : clients) {
        const auto why = w.whyNot.find(c.code);
        lines << logLine(
            c, c.email, now,
            why == w.whyNot.end() ? QStringLiteral("exported") : QStringLiteral("not exported: ") + why->second);
    }
    writeLog(QDir(dayFolder).filePath(logName(r)), lines);
    w.run.message = closingMessage(QStringLiteral("Files Successfully Exported"), 0, {}, w.refused);
    return w.run;
}

DocumentRun mailClientMargins(const Session& s, const ClientMarginSelection& r, const MarginDocumentOptions& o,
                              const mail::SmtpAccount& account, const std::vector<report::PrinterInfo>& installed,
                              const MailAgain& again) {
    if (auto refusal = refuseMarginExportFolder(o.exportFolder))
        return {*refusal, {}, {}, {}};
    const MailRun run = MailRun::start(s, {QStringLiteral("Client Margin Report"), r.exchange, r.day, {}});
    const QString dayFolder = dayFolderOf(o);
    const std::vector<DocumentClient> clients = marginClients(s, r, true);
    DocumentsWritten w = writeDocuments(s, r, o, clients, dayFolder, installed);
    const QString day = r.day.toString(QStringLiteral("dd-MM-yyyy"));
    const Mailing mailed = mailDocuments(
        run, clients, w, account, [](const DocumentClient& c) { return c.email.section(QLatin1Char(';'), 0, 0); },
        [&](const DocumentClient& c) {
            return QStringLiteral("Client Margin Report of Currency Segment %1-%2").arg(day, c.code);
        },
        again);
    const QString log = QDir(o.exportFolder).filePath(logName(r));
    writeLog(log, mailed.log);
    w.run.message =
        closingMessage(QStringLiteral("File Successfully E-Mailed to Clients"), mailed.failed, log, w.refused);
    w.run.message.text += sentBeforeLine(mailed.sentBefore);
    return w.run;
}

QString printClientMargins(const Session& s, const ClientMarginSelection& r,
                           const std::vector<report::PrinterInfo>& installed) {
    const auto report = clientMarginReport(s, r, clientMarginRows(s, r), installed);
    return report::dosPrint(*report, kClientMarginText.charactersPerInch, kClientMarginText.linesPerPage);
}

}  // namespace velto::margin

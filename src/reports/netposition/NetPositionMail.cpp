/*
 * Finds the clients a net position goes to, has their files written in one batch and mails each
 * client his own. mailRecipients turns the selection into one query on either the bills or the
 * trades and gives one address per code. mailNetPositions makes a mail of each recipient and hands
 * the list to mailClients together with the callback writeAll, which writes the files and reports
 * back on each. What was mailed, failed or had gone out before then becomes the result and its
 * message.
 */
#include "NetPositionMail.h"

#include "NetPositionExport.h"
#include "NetPositionFiles.h"
#include "common/ClientMailing.h"
#include "common/MailClosing.h"
#include "common/Session.h"
#include "platform/db/Dialect.h"
#include "platform/files/FileModes.h"
#include "platform/files/FileNames.h"
#include "platform/mail/Mail.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <map>

namespace velto::reports::netposition {

namespace {

// An invalid date is bound as a null of date type; a comparison with null is not true for any row,
// so such a selection finds nobody rather than everybody.
QVariant dateValue(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate)); }

QString subject(const NetPositionSelection& s, MailKind kind, const QString& code) {
    if (kind == MailKind::Pdf)
        return QStringLiteral("NetPosition of %1 Segment-%2").arg(s.exchange, code);
    // The two desktop clients' subjects differ by a letter, as clients know them.
    return s.outlookExpress ? QStringLiteral("Net Position of Currency Segmant - %1").arg(code)
                            : QStringLiteral("Net Position of Currency Segment - %1").arg(code);
}

}  // namespace

// The placeholders are positional: each condition's text and its values must be added together, in
// the same order. Both queries call the client master P, which the branch condition at the end
// relies on.
std::vector<Recipient> mailRecipients(const Session& session, const NetPositionSelection& s, MailKind kind) {
    const db::Dialect& d = session.db().dialect();
    QString sql;
    db::Params params;
    if (kind == MailKind::Pdf) {
        // One mail per client, however many bills he has on the day.
        sql = QStringLiteral(
                  "SELECT DISTINCT C.CLIENTID, P.EMAILNO FROM %1 C JOIN %2 P ON P.PAR_CODE = C.CLIENTID "
                  "WHERE C.BDATE = ? AND P.EMAILNO IS NOT NULL")
                  .arg(session.table(tables::CUBILL), session.table(tables::CUPARTYMST));
        params.add(dateValue(s.dateFrom));
        if (s.exchange != QStringLiteral("All")) {
            sql += QStringLiteral(" AND C.EXCHANGE = ?");
            params.add(s.exchange);
        }
        // clientFrom alone decides whether the range applies; both its ends are included.
        if (!s.clientFrom.isEmpty()) {
            sql += QStringLiteral(" AND %1 BETWEEN ? AND ?").arg(d.binaryText(QStringLiteral("P.PAR_CODE")));
            params.add(s.clientFrom).add(s.clientTo);
        }
    } else {
        sql = QStringLiteral(
                  "SELECT DISTINCT T.CLIENTCODE, P.EMAILNO FROM %1 T JOIN %2 P ON P.PAR_CODE = T.CLIENTCODE "
                  "WHERE P.EMAILNO IS NOT NULL")
                  .arg(session.table(tradeTable(s.source())), session.table(tables::CUPARTYMST));
        if (s.expiryDate.isValid()) {
            sql += QStringLiteral(" AND T.EXPIRYDATE = ?");
            params.add(s.expiryDate);
        }
        if (!s.contract.isEmpty()) {
            sql += QStringLiteral(" AND T.SECURITYNAME = ?");
            params.add(s.contract);
        }
        // As on a day, dateFrom is bound twice: for 15-01-2024 a trade counts if made by that day
        // in a contract expiring that day or later. dateTo plays no part.
        if (s.asOnDate()) {
            sql += QStringLiteral(" AND T.EXPIRYDATE >= ? AND T.TRADE_DATE <= ?");
            params.add(dateValue(s.dateFrom)).add(dateValue(s.dateFrom));
        } else {
            sql += QStringLiteral(" AND T.TRADE_DATE BETWEEN ? AND ?");
            params.add(dateValue(s.dateFrom)).add(dateValue(s.dateTo));
        }
        // NOT IN gives unknown for a null status, so without the IS NULL test ordinary trades that
        // carry no status would drop out.
        if (!s.includeBfCf())
            sql += QStringLiteral(" AND (T.TRADESTATUS IS NULL OR T.TRADESTATUS NOT IN ('BF', 'CF'))");
        if (!s.includeClosing)
            sql += QStringLiteral(" AND (T.TRADESTATUS IS NULL OR T.TRADESTATUS NOT IN ('CL', 'EX', 'AS'))");
        if (!s.clientFrom.isEmpty()) {
            sql += QStringLiteral(" AND %1 BETWEEN ? AND ?").arg(d.binaryText(QStringLiteral("T.CLIENTCODE")));
            params.add(s.clientFrom).add(s.clientTo);
        }
        // EXCH_NEW, where filled, takes the place of the trade's own exchange.
        if (s.exchange != QStringLiteral("All")) {
            sql += QStringLiteral(" AND COALESCE(T.EXCH_NEW, T.EXCHANGE) = ?");
            params.add(s.exchange);
        }
    }
    if (!s.branch.isEmpty()) {
        sql += QStringLiteral(" AND P.BRANCHIND = ?");
        params.add(s.branch);
    }
    // DISTINCT works on code and address together, so a code could still come twice; emplace keeps
    // the first address read. The map also sets the order by code, whatever order the server
    // returns.
    std::map<QString, QString> byCode;
    auto q = session.db().query(sql, params);
    while (q.next())
        byCode.emplace(q.text(0), q.text(1));
    std::vector<Recipient> out;
    out.reserve(byCode.size());
    for (const auto& [code, email] : byCode)
        out.push_back({code, email});
    return out;
}

MailResult mailNetPositions(const Session& session, const NetPositionSelection& selection, MailKind kind,
                            const QString& applicationFolder, const std::vector<report::PrinterInfo>& installed,
                            const MailAgain& again) {
    // An as-on-date run is started without an end date, so a leftover dateTo does not enter into
    // it.
    const MailRun run = MailRun::start(session, {QStringLiteral("Net Position"), selection.exchange, selection.dateFrom,
                                                 selection.asOnDate() ? QDate() : selection.dateTo});
    MailResult result;
    const std::vector<Recipient> recipients = mailRecipients(session, selection, kind);
    // Returns before any folder is made or file written.
    if (recipients.empty()) {
        result.title = QStringLiteral("Validate");
        result.text = QStringLiteral("No Client Found!");
        return result;
    }
    // The PDF mail leaves the day's folder, where the PDF export puts its
    // files, as it always did.
    if (const QString day = exportFolder(selection, ExportKind::Pdf, applicationFolder, {});
        kind == MailKind::Pdf && !files::makePrivateFolder(day))
        throw std::runtime_error(QStringLiteral("The folder %1 cannot be made").arg(day).toStdString());
    // One name serves all the mails, with the mark {code} still in it; the client's code is not
    // filled in here.
    const QString name = kind == MailKind::Pdf ? exportFileName(selection, ExportKind::Pdf, QStringLiteral("{code}"))
                                               : QStringLiteral("NetPos_{code}.txt");
    std::vector<ClientMail> mails;
    for (const Recipient& r : recipients) {
        ClientMail m;
        m.client = r.code;
        m.address = r.email;
        m.subject = subject(selection, kind, r.code);
        m.body = kind == MailKind::Text && selection.outlookExpress ? QStringLiteral("Net Position") : QString();
        m.attachment = name;
        m.writtenApart = true;
        mails.push_back(std::move(m));
    }
    // Written in the run's own folder and gone once mailed: older versions
    // wrote them beside the program, where another run's took their names.
    NetPositionSelection each = selection;
    // The files to write already name their clients, so the copy drops the selection's own client.
    each.setClient(QString());
    // files is built in the order of documents, so index i means the same client in both, and
    // written is called once for every document, whether its file succeeded or not.
    const auto writeAll = [&](const std::vector<DocumentToWrite>& documents, const auto& written) {
        std::vector<CodeFile> files;
        files.reserve(documents.size());
        for (const DocumentToWrite& d : documents)
            files.push_back({d.client, d.path});
        const CodeFilesResult done = writeCodeFiles(session, each, CodeList::Kind::Client, files,
                                                    kind == MailKind::Pdf ? FileKind::Pdf : FileKind::Text, installed);
        // An empty reason reports success, which done.written alone decides. Otherwise the reason
        // is cut from the failure line: "C1: disk full" gives "disk full". The colon and space in
        // the prefix keep C1 from taking the line of C10, and a code found in neither list gets
        // the general reason.
        for (size_t i = 0; i < files.size(); ++i) {
            QString why = QStringLiteral("his file could not be written");
            for (const QString& failed : done.failed)
                if (failed.startsWith(files[i].code + QStringLiteral(": ")))
                    why = failed.mid(files[i].code.size() + 2);
            written(i, files[i].path, done.written.contains(files[i].code) ? QString() : why);
        }
    };
    const MailingSummary mailed =
        summarized(mailClients(run, mail::companyMailAccount(session.db(), session.user), mails, again, {}, writeAll));
    // Clients mailed by an earlier run are not counted as sent; they get a line of their own at
    // the end of the text.
    result.sent = int(mailed.mailed.size());
    result.sentBefore = mailed.sentBefore;
    result.failed = mailed.notMailed;
    result.title = QStringLiteral("Message");
    const QString done = kind == MailKind::Pdf ? QStringLiteral("Net Position Emailed to Clients Successfully")
                                               : QStringLiteral("Net Position Report Emailed to Clients Successfully");
    result.text = mailClosingText(done, QStringLiteral("Net Position"), result.sent, result.failed);
    result.text += sentBeforeLine(int(result.sentBefore.size()));
    return result;
}

}  // namespace velto::reports::netposition

/*
 * Picks the clients of the work table for the report files or the mailing, and mails each his own
 * file. The mailing builds one entry per selected client, noting beforehand why an entry cannot be
 * mailed. It then hands all entries to the shared mailing code in a single call and returns that
 * code's summary. The files must have been written before, since none is created here.
 */
#include "ReportMail.h"

#include "DeliveryGainWork.h"
#include "ReportFiles.h"
#include "common/ClientMailing.h"
#include "common/Parameters.h"
#include "platform/db/Dialect.h"
#include "platform/files/FileNames.h"

#include <QFileInfo>

namespace velto::reports::fifo {

std::vector<std::pair<QString, QString>> reportClients(const Session& s, const DeliveryGainReportRequest& r,
                                                       ReportClients which) {
    // The two dates come first because their question marks do; the optional conditions append
    // theirs behind. Both dates are included in the range.
    db::Params params{r.billFrom, r.billTo};
    QString sql = QStringLiteral(
                      "SELECT DISTINCT c.CLIENTCODE, p.EMAILNO FROM %1 c JOIN %2 p ON p.PAR_CODE = "
                      "c.CLIENTCODE WHERE c.TRADE_DATE >= ? AND c.TRADE_DATE <= ? AND %3")
                      .arg(db::sqlIdentifier(kWorkTable), s.table(tables::CUPARTYMST),
                           which == ReportClients::Files ? QStringLiteral("c.JDFLAG1 = 'NN'")
                                                         : QStringLiteral("p.EMAILNO IS NOT NULL"));
    auto equal = [&](const QString& condition, const QString& value) {
        if (value.isEmpty())
            return;
        sql += QStringLiteral(" AND ") + condition;
        params.add(value);
    };
    equal(QStringLiteral("c.CLIENTCODE <> ?"), GetOwnCmId(s, r.exchange));
    equal(QStringLiteral("p.BRANCHIND = ?"), r.branch);
    equal(QStringLiteral("c.CLIENTCODE = ?"), r.client);
    std::vector<std::pair<QString, QString>> list;
    // The sort is put around the DISTINCT query because many databases refuse to order a DISTINCT
    // list by an expression it does not select.
    db::Query q = s.db().query(QStringLiteral("SELECT CLIENTCODE, EMAILNO FROM (%1) x ORDER BY %2")
                                   .arg(sql, s.db().dialect().binaryText(QStringLiteral("x.CLIENTCODE"))),
                               params);
    while (q.next())
        list.emplace_back(q.text(0), q.text(1));
    return list;
}

ReportMails mailClientReports(const Session& s, const DeliveryGainReportRequest& r, bool intraday,
                              const QString& folder, const mail::SmtpAccount& account, const MailAgain& again) {
    const MailRun run = MailRun::start(s, {QStringLiteral("Profit/Loss Report"), r.exchange, r.billFrom, r.billTo});
    const std::vector<std::pair<QString, QString>> clients = reportClients(s, r, ReportClients::Mail);
    std::vector<ClientMail> mails;
    for (const auto& [client, address] : clients) {
        ClientMail m;
        m.client = client;
        m.address = address;
        m.subject = QStringLiteral("Profit/Loss Report");
        // A client who fails a check stays in the list with the reason filled in, so that he is
        // not silently lost from the entries handed over.
        m.notMailed = files::whyNoFileName(client, QStringLiteral("the client code"));
        if (m.notMailed.isEmpty()) {
            // The path is built by the same function that names the files when they are written,
            // so `folder` and `intraday` must be those used then; otherwise the file is not found.
            m.file = reportFile(folder, intraday, client);
            if (!QFileInfo::exists(m.file))
                m.notMailed = QStringLiteral("no report file of the day (%1)").arg(QFileInfo(m.file).fileName());
        }
        mails.push_back(std::move(m));
    }
    const MailingSummary mailed = summarized(mailClients(run, account, mails, again));
    return {mailed.mailed, mailed.notMailed, mailed.sentBefore};
}

}  // namespace velto::reports::fifo

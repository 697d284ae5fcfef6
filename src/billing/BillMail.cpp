#include "BillMail.h"
#include "common/MailRun.h"

#include "platform/files/FileNames.h"
#include "platform/reports/PdfFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <algorithm>
#include <vector>

namespace velto::billing {

namespace {

QString dmy(const QDate& d) { return d.toString(QStringLiteral("dd-MM-yyyy")); }

// The clients of the exchange with an address, read before the bills'
// query opens: one query streams at a time.
QMap<QString, QString> addresses(const Session& s) {
    QMap<QString, QString> out;
    db::Query q = s.db().query(
        QStringLiteral("SELECT PAR_CODE, EMAILNO FROM %1 WHERE EMAILNO IS NOT NULL").arg(s.table(tables::CUPARTYMST)));
    while (q.next())
        if (!q.text(1).trimmed().isEmpty())
            out.insert(q.text(0), q.text(1).trimmed());
    return out;
}

// Each client's bills, read before the first mail (the mails' record is
// written between them), for the clients with a bill of the first day and
// an address in `to`.
std::vector<std::pair<QString, std::vector<QVariantList>>> billsToMail(const Session& s,
                                                                       const BillReportRequest& request,
                                                                       const QMap<QString, QString>& to) {
    const QStringList& fields = billReportFields();
    const qsizetype dayField = fields.indexOf(QStringLiteral("BDATE"));
    auto bills = billReportRows(s, request, true).collectRuns(fields.indexOf(QStringLiteral("PAR_CODE")));
    std::erase_if(bills, [&](const std::pair<QString, std::vector<QVariantList>>& client) {
        return !to.contains(client.first) ||
               std::none_of(client.second.begin(), client.second.end(),
                            [&](const QVariantList& row) { return row[dayField].toDate() == request.from; });
    });
    return bills;
}

}  // namespace

BillMail dailyTextMail(const BillReportRequest& report) {
    const QString day = dmy(report.from);
    return {
        report,
        QStringLiteral("Daily MTM Bills"),
        false,
        [day](const QString& c) { return QStringLiteral("Daily MTM Bill ( %1 ) of Currency Segment -%2").arg(day, c); },
        [day](const QString& c) { return QStringLiteral("DailyBill(%1)_%2.txt").arg(day, c); },
        QStringLiteral("MTM Bills Emailed to Clients Successfully")};
}

BillMail dailyPdfMail(const BillReportRequest& report) {
    const QString day = report.from.toString(QStringLiteral("ddMMyyyy"));
    const QString exchange = report.exchange;
    return {report,
            QStringLiteral("Daily MTM Bills"),
            true,
            [exchange](const QString& c) { return QStringLiteral("Daily MTM Bill of %1 Segment-%2").arg(exchange, c); },
            [day](const QString& c) { return QStringLiteral("%1/DailyBill_%1_%2.pdf").arg(day, c); },
            QStringLiteral("MTM Bills Emailed to Clients Successfully")};
}

BillMail expiryTextMail(const BillReportRequest& report) {
    const QString day = dmy(report.from);
    return {
        report,
        QStringLiteral("Future Expiry Bills"),
        false,
        [day](const QString& c) { return QStringLiteral("Expiry Bill (%1 ) of Currency Segment -%2").arg(day, c); },
        [day](const QString& c) { return QStringLiteral("Expiry Bill (%1 ) of Currency Segment _%2.txt").arg(day, c); },
        QStringLiteral("Future Expiry Bills Emailed to Clients Successfully")};
}

ui::Message mailingMessage(const QString& doneText, const QString& what, const QStringList& mailed,
                           const QList<UnmailedClient>& notMailed) {
    QString text = doneText;
    if (!notMailed.isEmpty()) {
        QStringList lines{what + QStringLiteral(" not mailed to:")};
        for (const UnmailedClient& u : notMailed)
            lines << QStringLiteral("%1: %2").arg(u.client, u.reason);
        if (!mailed.isEmpty())
            lines << QStringLiteral("Mailed to: ") + mailed.join(QStringLiteral(", "));
        text = lines.join(u'\n');
    }
    return {QStringLiteral("Message"), text, ui::Icon::Information, ui::Buttons::Ok};
}

BillMailResult mailBills(const Session& s, const BillMail& m, const mail::SmtpAccount& account,
                         const MailAgain& again) {
    const MailRun run = MailRun::start(s, {m.heading, m.report.exchange, m.report.from, m.report.to});
    BillMailResult result;
    const QMap<QString, QString> to = addresses(s);
    const auto bills = billsToMail(s, m.report, to);
    QStringList clients;
    for (const auto& bill : bills)
        clients << bill.first;
    const SkippedClients before = run.askWhomToSkip(clients, again);
    // Every bill is written before the first mail goes: the PDFs are drawn
    // on the machine's cores, and one that cannot be drawn stops the run
    // before anything is mailed.
    struct Attached {
        QString client, name, path, unwritten;
    };
    std::vector<Attached> attached;
    report::PdfFiles pdfs;
    for (const auto& [client, rows] : bills) {
        if (before.sentBefore.contains(client)) {
            result.sentBefore << client;
            continue;
        }
        if (before.mayHaveReached.contains(client)) {
            result.notMailed << UnmailedClient{client, mayHaveReachedReason()};
            continue;
        }
        if (!files::canBeFileName(client)) {
            result.notMailed << UnmailedClient{client, files::whyNoFileName(client, QStringLiteral("the client code"))};
            continue;
        }
        const QString name = m.attachment(client);
        attached.push_back({client, name, run.attachment(name), {}});
        const auto report = billReport(report::RowSource::held(billReportFields(), rows, billReportKinds()), m.heading);
        if (m.pdf)
            pdfs.add(*report, attached.back().path);
        else
            report->exportText(attached.back().path, kBillText);
    }
    pdfs.place([&](qsizetype i, const QString& why) { attached[size_t(i)].unwritten = why; });
    for (const auto& [client, name, path, unwritten] : attached) {
        if (!unwritten.isEmpty()) {
            result.notMailed << UnmailedClient{client, unwritten};
            continue;
        }
        const mail::SendResult sent = run.send(account, to.value(client), QString(), path, m.subject(client),
                                               {client, QFileInfo(name).fileName()});
        QFile::remove(path);
        if (sent)
            result.mailed << client;
        else
            result.notMailed << UnmailedClient{client, sent.error};
    }

    result.outcome = result.notMailed.isEmpty() ? Outcome::Done : Outcome::Failed;
    result.message = mailingMessage(m.doneText, QStringLiteral("Bills"), result.mailed, result.notMailed);
    result.message.text += sentBeforeLine(int(result.sentBefore.size()));
    return result;
}

}  // namespace velto::billing

/*
 * Builds and sends one mail per client with his bills attached, then sums up the run in a message.
 * The three factory functions only describe a mailing: heading, format, subject, file name and
 * closing text. The sending function takes such a description, reads addresses first and bills
 * second, prepares the mails in memory and hands them over together, sorting each client's fate
 * into mailed, sent before or not mailed. Both reads finish before the first mail goes out.
 */
#include "BillMail.h"
#include "common/ClientMailing.h"
#include "common/MailClosing.h"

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
    // IS NOT NULL still lets through an address made of blanks, so the trimmed text is tested as
    // well. A client missing from this map is dropped before mailing and is not listed among those
    // not mailed.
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
    // The first day decides who is mailed, not what he gets. For a range from the 1st to the 5th,
    // a client with bills of the 1st and the 3rd keeps both, while one with a bill of the 3rd
    // alone is removed.
    std::erase_if(bills, [&](const std::pair<QString, std::vector<QVariantList>>& client) {
        return !to.contains(client.first) ||
               std::none_of(client.second.begin(), client.second.end(),
                            [&](const QVariantList& row) { return row[dayField].toDate() == request.from; });
    });
    return bills;
}

}  // namespace

// The lambdas hold their own copy of the day because they are called after this function has
// returned.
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

// The attachment name starts with a folder named after the day, so the day appears twice: for 5
// July 2024 and client C1 it is 05072024/DailyBill_05072024_C1.pdf. Unlike the two text mails, the
// subject names the exchange instead of the day.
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
    QStringList lines;
    for (const UnmailedClient& u : notMailed)
        lines << QStringLiteral("%1: %2").arg(u.client, u.reason);
    QString text = mailClosingText(doneText, what, int(mailed.size()), lines);
    // The mailed clients are listed only when the run was mixed; with nobody left out, or nobody
    // mailed, the list would add nothing.
    if (!notMailed.isEmpty() && !mailed.isEmpty())
        text += QStringLiteral("\nMailed to: ") + mailed.join(QStringLiteral(", "));
    return {QStringLiteral("Message"), text, ui::Icon::Information, ui::Buttons::Ok};
}

BillMailResult mailBills(const Session& s, const BillMail& m, const mail::SmtpAccount& account,
                         const MailAgain& again) {
    // The heading is part of what identifies the run. The daily text and daily PDF mails share one
    // heading, so for the same exchange and dates they start the same kind of run; changing a
    // heading changes which earlier mails count as already sent.
    const MailRun run = MailRun::start(s, {m.heading, m.report.exchange, m.report.from, m.report.to});
    BillMailResult result;
    const QMap<QString, QString> to = addresses(s);
    const auto bills = billsToMail(s, m.report, to);
    std::vector<ClientMail> mails;
    for (const auto& [client, rows] : bills) {
        ClientMail c;
        c.client = client;
        c.address = to.value(client);
        c.subject = m.subject(client);
        // The name is built with the literal {code} in the client's place, whereas the subject
        // takes his real code.
        c.attachment = m.attachment(QStringLiteral("{code}"));
        std::shared_ptr<report::Report> bill =
            billReport(report::RowSource::held(billReportFields(), rows, billReportKinds()), m.heading);
        // Exactly one of the two is filled: a PDF mail carries the report itself, a text mail its
        // finished UTF-8 bytes.
        if (m.pdf)
            c.report = std::move(bill);
        else
            c.bytes = bill->text(kBillText).toUtf8();
        mails.push_back(std::move(c));
    }
    for (const ClientMailed& o : mailClients(run, account, mails, again)) {
        if (o.fate == MailFate::Mailed)
            result.mailed << o.client;
        else if (o.fate == MailFate::SentBefore)
            result.sentBefore << o.client;
        else
            result.notMailed << UnmailedClient{o.client, o.why};
    }

    // Clients mailed by an earlier run don't count as failures: three mailed and one sent before
    // gives Done, three mailed and one refused gives Failed. With no client to mail the outcome is
    // Done too.
    result.outcome = result.notMailed.isEmpty() ? Outcome::Done : Outcome::Failed;
    result.message = mailingMessage(m.doneText, QStringLiteral("Bills"), result.mailed, result.notMailed);
    result.message.text += sentBeforeLine(int(result.sentBefore.size()));
    return result;
}

}  // namespace velto::billing

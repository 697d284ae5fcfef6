/*
 * Lists the advance brokerage schemes running on a day and mails their clients a reminder.
 * buildAdvanceStatus recreates the session's work table, selects the schemes, applies the
 * thresholds, stores what is left and returns it. mailAdvanceReminders takes no list from its
 * caller: it reads the work table back, so a list must have been built on the same session first.
 * The variant flag given to the mailing should be the one the list was built with, because the
 * plain variant stores a consumed amount of 0.
 */
#include "AdvanceStatus.h"
#include "common/ClientMailing.h"

#include "platform/db/Dialect.h"
#include "platform/format/Format.h"
#include "platform/loader/BulkLoader.h"

namespace velto::billing {

namespace {

const QString kWork = QStringLiteral("ADV_DETAIL");
const QString kDone = QStringLiteral("Report Emailed to Clients Successfully");
const QString kLineBreak = QStringLiteral("\r\n");
// Stands in for a missing pre-closure date, so a scheme that was never closed early passes the
// pre-closure test for any day up to this one.
const QDate kNoPreClosure(2050, 12, 31);

// Runs before writeRows opens its transaction. The columns here must cover the names writeRows
// lists, and SCHEMETYPE is exactly as wide as "SCHEME1" and "SCHEME2".
void makeWorkTable(db::Connection& c) {
    c.dialect().replaceTempTable(
        c, kWork,
        db::parseColumnList(
            QStringLiteral("(SEQNO NUMBER(10), CODE VARCHAR2(10), PAR_NAME VARCHAR2(100), ADVBROKSTARTDATE DATE, "
                           "ADVBROKENDDATE DATE, REMDAY NUMBER(10), ADVBROKAMT NUMBER(15,2), CONSUME_BROK NUMBER, "
                           "SCHEMETYPE CHAR(7), EMAIL VARCHAR2(100), RM VARCHAR2(10))")));
}

// The running schemes of the request (period, pre-closure, client range and
// days left), with the link account's transfers over each scheme's whole
// period in the brokerage variant, in client order.
QList<AdvanceStatusRow> runningSchemes(const Session& s, const AdvanceStatusRequest& r) {
    QList<AdvanceStatusRow> out;
    if (!r.asOn.isValid())
        return out;
    // The plain variant selects a literal 0 in the same position, so the column numbers read below
    // hold for both variants.
    const QString consumed =
        r.withBrokerage ? QStringLiteral("SUM(COALESCE(t.DEBIT, 0) - COALESCE(t.CREDIT, 0))") : QStringLiteral("0");
    QString sql = QStringLiteral(
                      "SELECT a.ADVCLIENTCD, p.PAR_NAME, a.ADVBROKSTARTDATE, a.ADVBROKENDDATE, a.ADVBROKAMT, "
                      "p.EMAILNO, p.RMCODE, %1 FROM %2 a JOIN %3 p ON p.PAR_CODE = a.ADVCLIENTCD ")
                      .arg(consumed, s.table(tables::ADVANCEBROKMST), s.table(tables::CUPARTYMST));
    // A left join, so a scheme whose link account has no transfers yet stays listed, with 0
    // consumed. The period tests sit in the join and not in WHERE, where they would drop such a
    // scheme. The join brings no placeholders, so the parameters below keep their order in both
    // variants.
    if (r.withBrokerage)
        sql += QStringLiteral(
                   "LEFT JOIN %1 t ON t.PARTY_CD = a.ADVLINKCD AND t.POSTED = 'A' AND t.TRN_FLAG = 'G' "
                   "AND t.WDATE >= a.ADVBROKSTARTDATE AND t.WDATE <= a.ADVBROKENDDATE ")
                   .arg(s.table(tables::PARTYTRN));
    // Start, end and pre-closure dates are all inclusive: a scheme ending on the day asked about
    // is still listed, with 0 days left.
    sql += QStringLiteral(
        "WHERE a.ADVBROKSTARTDATE <= ? AND a.ADVBROKENDDATE >= ? "
        "AND COALESCE(a.PRECLOSUREDATE, ?) >= ?");
    db::Params params{r.asOn, r.asOn, kNoPreClosure, r.asOn};
    if (!r.fromClient.trimmed().isEmpty()) {
        sql +=
            QStringLiteral(" AND %1 >= ? AND %1 <= ?").arg(s.db().dialect().binaryText(QStringLiteral("p.PAR_CODE")));
        params.add(r.fromClient.trimmed()).add(r.toClient.trimmed());
    }
    if (!r.daysText.trimmed().isEmpty()) {
        // With 10 days asked on the 1st, schemes ending up to and including the 11th remain. These
        // are the rows whose remainingDays is at most 10.
        sql += QStringLiteral(" AND a.ADVBROKENDDATE <= ?");
        params.add(r.asOn.addDays(qint64(format::leadingNumber(r.daysText))));
    }
    // SUM needs every plain column of the select list repeated here; a column added above must be
    // added here as well.
    if (r.withBrokerage)
        sql += QStringLiteral(
            " GROUP BY a.ADVCLIENTCD, p.PAR_NAME, a.ADVBROKSTARTDATE, a.ADVBROKENDDATE, "
            "a.ADVBROKAMT, p.EMAILNO, p.RMCODE");
    sql += QStringLiteral(" ORDER BY ") + s.db().dialect().binaryText(QStringLiteral("a.ADVCLIENTCD"));
    auto q = s.db().query(sql, params);
    while (q.next()) {
        AdvanceStatusRow row;
        row.code = q.text(0);
        row.name = q.text(1);
        row.start = q.date(2);
        row.end = q.date(3);
        row.remainingDays = int(r.asOn.daysTo(row.end));
        row.amount = q.number(4);
        row.email = q.text(5);
        row.rm = q.text(6);
        row.consumed = q.number(7);
        row.schemeType = r.withBrokerage ? QStringLiteral("SCHEME2") : QStringLiteral("SCHEME1");
        out << row;
    }
    return out;
}

// The brokerage variant's thresholds: used up to the share, or near the
// end (which the days test inside has already asked of every row).
bool meetsThresholds(const AdvanceStatusRow& row, const AdvanceStatusRequest& r) {
    if (!r.withBrokerage)
        return true;
    // Only the brokerage variant drops rows without a client code; the plain variant has returned
    // above.
    if (row.code.isEmpty())
        return false;
    const bool days = !r.daysText.trimmed().isEmpty();
    const bool share = !r.consumedText.trimmed().isEmpty();
    const double n = format::leadingNumber(r.daysText);
    const double p = format::leadingNumber(r.consumedText);
    const auto s = row.consumedShare();
    // An advance of 0 has no share, so it never counts as used up, even when the percentage asked
    // is 0.
    const bool usedUp = s && *s >= p;
    if (days && share)
        return usedUp || row.remainingDays <= n;
    if (days)
        return row.remainingDays <= n;
    if (share)
        return usedUp;
    return true;
}

// Numbers the rows from 1 in list order. The later reads sort by SEQNO, which is how they keep the
// client order without sorting by code again. The calls for each row must follow the order of the
// column names given to the writer.
void writeRows(const Session& s, const QList<AdvanceStatusRow>& rows) {
    db::Connection& c = s.db();
    db::Transaction work(c);
    loader::TableWriter out(c, loader::TableName{{}, kWork},
                            {"SEQNO", "CODE", "PAR_NAME", "ADVBROKSTARTDATE", "ADVBROKENDDATE", "REMDAY", "ADVBROKAMT",
                             "CONSUME_BROK", "SCHEMETYPE", "EMAIL", "RM"});
    qint64 seq = 0;
    for (const AdvanceStatusRow& row : rows) {
        out.integer(++seq);
        out.text(row.code);
        out.text(row.name);
        out.day(row.start);
        out.day(row.end);
        out.integer(row.remainingDays);
        out.number(row.amount);
        out.number(row.consumed);
        out.text(row.schemeType);
        out.text(row.email);
        out.text(row.rm);
        out.endRow();
    }
    // The writer is finished before the commit so that its rows belong to the transaction. An
    // empty list commits no rows and leaves the new table empty.
    out.finish();
    work.commit();
}

QString dmy(const QDate& d) { return d.toString(QStringLiteral("dd-MM-yyyy")); }

}  // namespace

// For an advance of 5000 with 4000 consumed, 1000 is left, which is 20 percent, so the share is
// 80. Transfers beyond the advance give more than 100, and net credits on the link account give
// less than 0.
std::optional<double> AdvanceStatusRow::consumedShare() const {
    if (amount == 0)
        return std::nullopt;
    return 100 - ((amount - consumed) / amount * 100);
}

// The table is replaced even when nothing qualifies, for example on an invalid day. An earlier
// list of the session therefore cannot be mailed in place of the empty one.
QList<AdvanceStatusRow> buildAdvanceStatus(const Session& s, const AdvanceStatusRequest& r) {
    makeWorkTable(s.db());
    QList<AdvanceStatusRow> listed;
    for (const AdvanceStatusRow& row : runningSchemes(s, r))
        if (meetsThresholds(row, r))
            listed << row;
    writeRows(s, listed);
    return listed;
}

QString advanceStatusQuery() {
    return QStringLiteral(
               "SELECT CODE, PAR_NAME, ADVBROKSTARTDATE, ADVBROKENDDATE, REMDAY, ADVBROKAMT, CONSUME_BROK, "
               "SCHEMETYPE, EMAIL, RM FROM %1 ORDER BY SEQNO")
        .arg(kWork);
}

// Uses the name, code, end date and days left, and in the brokerage variant also the amount and
// the consumed sum. mailAdvanceReminders fills just these and the address, so text that needs
// another field of the row needs it added to that query too.
QString reminderBody(const AdvanceStatusRow& row, bool withBrokerage) {
    const QString expiry = dmy(row.end);
    const QString days = QString::number(row.remainingDays);
    // Each empty QString in the list becomes a blank line once the lines are joined with CR LF.
    QStringList lines{QStringLiteral("Dear ") + row.name + u'(' + row.code + u')', QString()};
    if (withBrokerage)
        lines << QStringLiteral(
                     "This is to inform your good selves that the status of your Discounted Brokerage Plan is as "
                     "follows :-")
              << QString() << QStringLiteral("Expiry Date  ") + expiry << QStringLiteral("Days Left ") + days
              << QStringLiteral("Unused Brokerage -  ") + format::plainForm(row.unused()) << QString()
              << QStringLiteral("We request you to kindly consider renewing/upgrading the same at the earliest.")
              << QString()
              << QStringLiteral(
                     "We request you to kindly note that Default Brokerage shall be applicable in your "
                     "Trading Account after expiry of Advance Brokerage Plan period/Complete Usage of "
                     "paid brokerage");
    else
        lines << QStringLiteral("This is to inform your good selves that your Advance Brokerage Plan will Expire on ") +
                     expiry
              << QString()
              << QStringLiteral("Since only ") + days +
                     QStringLiteral(
                         " Days are left, we request you to kindly consider renewing the same at the "
                         "earliest.")
              << QString()
              << QStringLiteral(
                     "We request you to kindly note that Default Brokerage shall be applicable in your "
                     "Trading Account after expiry of Advance Brokerage Plan period.");
    lines << QString() << QStringLiteral("Please contact you Relationship Manager for further details.") << QString()
          << QStringLiteral("Warm regards,") << QString() << QStringLiteral("Team VyntaKizta");
    return lines.join(kLineBreak);
}

ReminderResult mailAdvanceReminders(const Session& s, bool withBrokerage, const mail::SmtpAccount& account,
                                    const std::function<void(const QString& code)>& mailing, const MailAgain& again) {
    // Two workstations' lists of the day hold the same schemes: one run of
    // reminders of the day at a time, whatever its list; the days left
    // change by the day, and so does the reminder.
    const MailRun run = MailRun::start(s, {QStringLiteral("Advance Brokerage Reminders"), {}, s.db().serverDate(), {}});
    // The list is read whole first: each mail takes the server a while and
    // no query stays open on the connection meanwhile.
    struct Reminder {
        AdvanceStatusRow row;
        QString managerEmail;
    };
    QList<Reminder> reminders;
    {
        // The left join keeps clients without a known relationship manager; their copy address
        // stays empty. Clients without an address are left out here and appear in none of the
        // result's lists.
        auto q = s.db().query(
            QStringLiteral("SELECT w.CODE, w.PAR_NAME, w.ADVBROKENDDATE, w.REMDAY, w.ADVBROKAMT, w.CONSUME_BROK, "
                           "w.EMAIL, m.EMAILNO FROM %1 w LEFT JOIN %2 m ON m.RMCODE = w.RM "
                           "WHERE w.EMAIL IS NOT NULL ORDER BY w.SEQNO")
                .arg(kWork, s.table(tables::RMMASTER)));
        while (q.next()) {
            Reminder r;
            r.row.code = q.text(0);
            r.row.name = q.text(1);
            r.row.end = q.date(2);
            r.row.remainingDays = int(q.number(3));
            r.row.amount = q.number(4);
            r.row.consumed = q.number(5);
            r.row.email = q.text(6);
            r.managerEmail = q.text(7).trimmed();
            reminders << r;
        }
    }
    std::vector<ClientMail> mails;
    for (const Reminder& r : reminders) {
        ClientMail m;
        m.client = r.row.code;
        m.address = r.row.email;
        m.cc = r.managerEmail;
        m.subject = QStringLiteral("Your Advance Brokerage Plan ") + r.row.code;
        m.body = reminderBody(r.row, withBrokerage);
        mails.push_back(std::move(m));
    }
    ReminderResult result;
    // Each client's fate puts him in exactly one of the three lists, and any fate other than the
    // two named counts as not mailed.
    for (const ClientMailed& o : mailClients(run, account, mails, again, mailing)) {
        if (o.fate == MailFate::Mailed)
            result.mailed << o.client;
        else if (o.fate == MailFate::SentBefore)
            result.sentBefore << o.client;
        else
            result.notMailed << UnmailedClient{o.client, o.why};
    }
    // Clients reminded earlier in the day do not make the run fail. If all were sent before, the
    // outcome is Done, with their count added to the message.
    result.outcome = result.notMailed.isEmpty() ? Outcome::Done : Outcome::Failed;
    result.message = mailingMessage(kDone, QStringLiteral("Reminders"), result.mailed, result.notMailed);
    result.message.text += sentBeforeLine(int(result.sentBefore.size()));
    return result;
}

}  // namespace velto::billing

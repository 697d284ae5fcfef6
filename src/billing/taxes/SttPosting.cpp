/*
 * Calculates the STT records of an exchange's trade date and posts them to the ledger as one line
 * per taxed record and one contra line on the bank account, or removes such a posting. A posted
 * day cannot be calculated again until its posting is removed. Both runs work in one transaction
 * under the same lock per exchange, and repeat under it the tests whose answer another workstation
 * could have changed. Refusals and caught exceptions come back as a RunResult, and nothing is
 * committed on those paths.
 */
#include "SttPosting.h"

#include "billing/SttFile.h"
#include "common/DataLock.h"
#include "common/LedgerPosting.h"
#include "common/Lookups.h"
#include "common/Parameters.h"
#include "common/WorkingDays.h"
#include "platform/db/Dialect.h"

#include <QLocale>

namespace velto::billing::taxes {

namespace {

const QString kBillNo = QStringLiteral("FSTT");
const QString kValidate = QStringLiteral("Validate");
// The last twelve expressions of the SELECT in post() fill these columns in this order, so a
// change here needs the same change there. TR_DATE receives the trade date, by which a posting is
// found again.
const QStringList kLineColumns{QStringLiteral("TR_DATE"), QStringLiteral("CHQNO"),   QStringLiteral("SCRIPCD"),
                               QStringLiteral("QTY"),     QStringLiteral("RATE"),    QStringLiteral("MKT_RATE"),
                               QStringLiteral("BROK"),    QStringLiteral("STAX"),    QStringLiteral("POSTED"),
                               QStringLiteral("USERID"),  QStringLiteral("CBILLNO"), QStringLiteral("SBILLNO")};
// The posting's lines, aliased `l`: found by exchange, trade date and bill
// number alone, whatever posting date or narration they were written with.
const QString kPostingLines = QStringLiteral("l.EXCHANGE = ? AND l.TR_DATE = ? AND l.BILLNO = 'FSTT'");

RunResult ended(Outcome outcome, const QString& title, const QString& text, ui::Icon icon = ui::Icon::Information) {
    RunResult r;
    r.outcome = outcome;
    r.message = {title, text, icon};
    return r;
}

RunResult refused(const QString& text, ui::Icon icon = ui::Icon::Information) {
    return ended(Outcome::Refused, kValidate, text, icon);
}

// Both public runs end here on a standard exception, so the caller gets its text as a message
// instead of the exception.
RunResult failed(const std::exception& e) {
    return ended(Outcome::Failed, QStringLiteral("Error"), QString::fromUtf8(e.what()), ui::Icon::Critical);
}

RunResult dateLocked() { return refused(QString::fromLatin1(kDataLockedMessage), ui::Icon::Critical); }

RunResult busy(const QString& exchange) {
    return refused(QStringLiteral("STT Posting of %1 is in progress on another workstation!").arg(exchange));
}

}  // namespace

// The name holds the exchange but no date, so runs for two different days of one exchange exclude
// each other as well, while two exchanges can run side by side.
QString SttPosting::lockName(const QString& exchange) { return QStringLiteral("stt:%1").arg(exchange); }

bool SttPosting::posted(const QString& exchange, const QDate& tradeDate) const {
    return s_.db().exists(QStringLiteral("SELECT 1 FROM %1 l WHERE %2").arg(s_.table(tables::PARTYTRN), kPostingLines),
                          {exchange, tradeDate});
}

// post() does not call this; it writes the posting date given in the request, which may differ.
QDate SttPosting::postingDate(const Session& s, const QString& exchange, const QDate& tradeDate) {
    return NextWorkingDay(s, tradeDate, exchange, GetMtmDays(s, exchange));
}

QString SttPosting::narration(const QDate& tradeDate) {
    return QStringLiteral("Security Transaction Tax(F&O)-") + tradeDate.toString(QStringLiteral("dd-MM-yyyy"));
}

RunResult SttPosting::calculate(const SttCalculationRequest& r) {
    try {
        if (!r.tradeDate.isValid())
            return refused(QStringLiteral("Invalid Date"));
        if (IsDateLocked(s_, r.tradeDate, r.userId, r.exchange))
            return dateLocked();
        // Built once for two tests: the one before the lock answers without opening a transaction,
        // and the one under the lock is the one that decides.
        RunResult postedAlready = refused(QStringLiteral("STT Posted for this Date!,Changes Not Allowed"));
        if (posted(r.exchange, r.tradeDate))
            return postedAlready;
        db::Transaction work(s_.db());
        // The attempt does not queue: when another run holds the exchange, this one ends with the
        // busy message and the user has to start it again.
        if (!s_.db().dialect().tryLock(s_.db(), lockName(r.exchange)))
            return busy(r.exchange);
        // A posting another workstation made since the test above.
        if (posted(r.exchange, r.tradeDate))
            return postedAlready;
        RunResult done = ended(Outcome::Done, QStringLiteral("Message"),
                               QStringLiteral("STT Calculated Successfully for :") +
                                   QLocale::c().toString(r.tradeDate, QStringLiteral("dd-MMM-yyyy")));
        // The file is built inside the transaction, so an exception halfway does not commit a
        // partly built day.
        done.rows = SttFile(s_).BuildSttFile(r.exchange, r.tradeDate, r.ratePercent, r.brokerCode1, r.brokerCode2);
        work.commit();
        return done;
    } catch (const std::exception& e) {
        return failed(e);
    }
}

// The order is: tests, question to the user, lock, tests again, removal, new lines. The question
// comes before the transaction so that no lock is held while the user decides. With `deleteOnly`
// the posting date, bank account and client codes are not tested, as no line is written.
RunResult SttPosting::post(const SttPostingRequest& r, const SttRePostQuestion& rePost) {
    try {
        db::Connection& c = s_.db();
        // Every refusal comes before anything is removed: an earlier posting
        // stays whole unless a new one replaces it.
        if (!r.tradeDate.isValid() || (!r.deleteOnly && !r.postingDate.isValid()))
            return refused(QStringLiteral("Invalid Date"));
        if (IsDateLocked(s_, r.tradeDate, r.userId, r.exchange))
            return dateLocked();
        if (!r.deleteOnly && (r.bankAccount.trimmed().isEmpty() || !PartyExists(s_, r.bankAccount.trimmed())))
            return refused(QStringLiteral("Invalid Bank A/c!"));
        const QString file = s_.table(tables::STTFILECO);
        // Called before the question and again under the lock, since the records may be edited in
        // between. COALESCE turns the length of a NULL code into 0, so NULL, empty and blank codes
        // are all caught. The amount is not looked at: a record without tax but with a blank code
        // also stops the posting.
        const auto blankCodes = [&] {
            // Empty or blank text, which an edit or an older version may have
            // left, is no code either: the books would refuse the line.
            return c.exists(QStringLiteral("SELECT 1 FROM %1 WHERE EXCHANGE = ? AND STTDATE = ? AND RECORDTYPE = '20' "
                                           "AND COALESCE(LENGTH(TRIM(CLIENTCODE)), 0) = 0")
                                .arg(file),
                            {r.exchange, r.tradeDate});
        };
        RunResult blank = refused(QStringLiteral("Blank Client Codes Exist in STT Records!,Go to STT Edit to Change."));
        if (!r.deleteOnly && blankCodes())
            return blank;
        // Remembers that the user agreed to replace a posting, so that finding one under the lock
        // is expected and not refused.
        bool replacing = false;
        if (!r.deleteOnly && posted(r.exchange, r.tradeDate)) {
            const ui::Message question{ui::applicationTitle(),
                                       QStringLiteral("STT already Posted!,Do you Want to RePost?"), ui::Icon::None,
                                       ui::Buttons::YesNo};
            // Without a callback nobody can agree, so this counts as a no. The run then ends as
            // NotRun with an empty message.
            if (!rePost || !rePost(question))
                return ended(Outcome::NotRun, {}, {});
            replacing = true;
        }

        LedgerJournal::prepare(s_);
        db::Transaction work(c);
        if (!c.dialect().tryLock(c, lockName(r.exchange)))
            return busy(r.exchange);
        LedgerJournal journal(s_, work);
        // The same condition as kPostingLines but without the alias. The two must stay alike, or
        // posted() would report lines that the removal leaves behind, or miss some that it takes.
        const BookRows earlier{QStringLiteral("EXCHANGE = ? AND TR_DATE = ? AND BILLNO = 'FSTT'"),
                               {r.exchange, r.tradeDate}};
        // There is no test for an existing posting, so cancelling a day that has none also ends as
        // Done. `rows` is here the result of the removal.
        if (r.deleteOnly) {
            RunResult done = ended(
                Outcome::Done, QStringLiteral("Message"),
                QStringLiteral("STT Posting for %1 Cancelled Successfully").arg(r.tradeDate.toString("dd-MM-yyyy")));
            done.rows = journal.remove(earlier);
            work.commit();
            return done;
        }
        // What another workstation did between the questions and the lock.
        if (!replacing && posted(r.exchange, r.tradeDate))
            return refused(QStringLiteral("STT already Posted on another workstation!"));
        if (blankCodes())
            return blank;
        // The removal shares the transaction with the new lines, so if writing them throws, the
        // earlier posting is not lost. Without an earlier posting it finds nothing.
        journal.remove(earlier);

        const QString bank = r.bankAccount.trimmed();
        // Both inserts share this text: %1 is the account, %2 and %3 are the two amount columns
        // and %4 the STT file. Records with a tax of 0 get no line.
        const QString line = QStringLiteral(
            "SELECT 'FSTT', ?, %1, ?, NULL, ?, 'FSTT', ?, %2, %3, 'F', ?, ?, '0', 'F&O', 0, 0, 0, 0, 0, 'Y', ?, "
            "'FSTT', 'FSTT' FROM %4 WHERE EXCHANGE = ? AND STTDATE = ? AND RECORDTYPE = '20' AND TOTALSTT <> 0");
        // One number is drawn for both inserts, so the client lines and their contra line carry
        // the same one.
        const double controlNo = journal.drawControlNumber();
        // The sign picks the column and the amount is stored positive. Taxes of 120 and -20 give
        // 120 and 0 on the first line, 0 and 20 on the second.
        qint64 rows = journal.addSelected(
            line.arg(QStringLiteral("CLIENTCODE"), QStringLiteral("CASE WHEN TOTALSTT > 0 THEN TOTALSTT ELSE 0 END"),
                     QStringLiteral("CASE WHEN TOTALSTT < 0 THEN -TOTALSTT ELSE 0 END"), file),
            {r.postingDate, r.exchange, r.narration, r.tradeDate, controlNo, r.tradeDate, r.userId, r.exchange,
             r.tradeDate},
            kLineColumns);
        // The contra line is written whatever the day holds: with no tax at
        // all both its sides are 0.
        const QString net = QStringLiteral("COALESCE(SUM(TOTALSTT), 0)");
        // The signs are swapped against the client lines: for 120 and -20 the net is 100, the
        // contra line holds 0 and 100, and both columns add up to 120. A SUM without GROUP BY
        // returns one row even when no record matches, and COALESCE makes its NULL a 0. The
        // account is a mark here, so the bank is the second value, right after the posting date.
        rows += journal.addSelected(
            line.arg(QStringLiteral("?"), QStringLiteral("CASE WHEN %1 < 0 THEN -%1 ELSE 0 END").arg(net),
                     QStringLiteral("CASE WHEN %1 > 0 THEN %1 ELSE 0 END").arg(net), file),
            {r.postingDate, bank, r.exchange, r.narration, r.tradeDate, controlNo, r.tradeDate, r.userId, r.exchange,
             r.tradeDate},
            kLineColumns);
        journal.close();
        work.commit();
        RunResult done = ended(Outcome::Done, QStringLiteral("Message"), QStringLiteral("STT Posted Successfully"));
        // The count includes the contra line, so two taxed records give 3.
        done.rows = rows;
        return done;
    } catch (const std::exception& e) {
        return failed(e);
    }
}

}  // namespace velto::billing::taxes

/*
 * Runs one penalty posting request from its checks to the commit and answers with a result the
 * screen can show. A request takes one of three paths: reverse the provisional penalties alone,
 * delete the day's earlier posting, or replace that posting and stage the provisional reversal
 * with it. The checks shown here come before the transaction opens, except the exchange's lock,
 * which is taken as its first step. A refusal is thrown as a Stop from any depth and turned back
 * into a result in run.
 */
#include "PenaltyPosting.h"

#include "PenaltyChecks.h"
#include "PenaltyLines.h"
#include "ProvisionalReversal.h"
#include "common/ParameterRow.h"
#include "common/TaxRates.h"
#include "platform/db/Dialect.h"

#include <QFileInfo>
#include <QLocale>

namespace velto::margin::penalty {

namespace {

struct Stop {
    PenaltyPostingResult result;
};

// Never returns, so the code after a call may rely on the tested condition, as the reading of the
// first record in readTested does.
[[noreturn]] void refuse(const ui::Message& message, const QString& focus = {}) {
    Stop stop;
    stop.result.outcome = Outcome::Refused;
    stop.result.message = message;
    stop.result.focus = focus;
    throw stop;
}

PenaltyPostingResult done(const QString& text, qint64 rows = 0) {
    PenaltyPostingResult result;
    result.outcome = Outcome::Done;
    result.message = {QStringLiteral("Message"), text, ui::Icon::Information};
    result.rows = rows;
    return result;
}

void checkDates(const Session& s, const PenaltyPostingRequest& r) {
    if (!r.tradeDate.isValid())
        refuse(validate(QStringLiteral("Enter the Margin Date")), QStringLiteral("Trade Date"));
    if (!r.postingDate.isValid())
        refuse(validate(QStringLiteral("Enter the Posting Date")), QStringLiteral("Posting Date"));
    // Comes after the test for validity, so the exchange's rule is asked only about a real date.
    if (const auto refusal = postingDateRefusal(s, r.exchange, r.postingDate))
        refuse(*refusal, QStringLiteral("Posting Date"));
}

// The reversal writes on the provisional posting date, so that date passes
// the same two tests as the posting date.
void checkReversalDate(const Session& s, const PenaltyPostingRequest& r) {
    if (!r.provisionalDate.isValid())
        refuse(validate(QStringLiteral("Enter the Prov Posting Date")), QStringLiteral("Prov Posting Date"));
    if (const auto refusal = postingDateRefusal(s, r.exchange, r.provisionalDate))
        refuse(*refusal, QStringLiteral("Prov Posting Date"));
}

PenaltyFile readTested(const PenaltyPostingRequest& r, const PenaltyLayout& layout) {
    if (r.fileName.isEmpty() || !QFileInfo(r.fileName).isFile())
        refuse({QStringLiteral("Information"), QStringLiteral("File doesn't exist"), ui::Icon::Information},
               QStringLiteral("File Name"));
    PenaltyFile file = PenaltyFileReader(layout).readFile(r.fileName);
    // Tested before the empty case, so a file with nothing but bad lines is refused with those
    // lines listed. One bad line refuses the whole file.
    if (!file.badLines.isEmpty()) {
        Stop stop;
        stop.result.outcome = Outcome::Refused;
        stop.result.message = validate(file.badLines.summary(), ui::Icon::Critical);
        stop.result.badLines = file.badLines;
        stop.result.focus = QStringLiteral("File Name");
        throw stop;
    }
    if (file.records.isEmpty())
        refuse(validate(QStringLiteral("The penalty file holds no records.")), QStringLiteral("File Name"));
    // The first record's date is compared for the whole file; the empty test above guarantees that
    // there is one.
    if (file.records.first().date != r.tradeDate)
        refuse(validate(QStringLiteral("File Does not Belong to Give Date!"), ui::Icon::Information));
    return file;
}

// The exchange's lock, taken right after the transaction begins: two
// workstations posting one exchange's penalties would remove each other's.
void lockExchange(Session& s, const QString& exchange) {
    db::Connection& c = s.db();
    // The key names the exchange, so postings of different exchanges do not hold each other up. A
    // refusal here comes before anything is removed or staged.
    if (!c.dialect().tryLock(c, QStringLiteral("penalty:") + exchange))
        refuse(validate(QStringLiteral("Penalty Posting of %1 is in progress on another workstation!").arg(exchange)));
}

std::optional<GstRates> ratesOf(const Session& s, const PenaltyPostingRequest& r) {
    if (!r.includeGst)
        return std::nullopt;
    // Rates are those of the posting date, not the trade date. One rate above zero is enough to
    // post with GST.
    const GstRates rates{GetCgstRate(s, r.postingDate, r.exchange), GetSgstRate(s, r.postingDate, r.exchange),
                         GetIgstRate(s, r.postingDate, r.exchange), GetUttRate(s, r.postingDate, r.exchange)};
    if (rates.cgst == 0 && rates.sgst == 0 && rates.igst == 0 && rates.utt == 0)
        return std::nullopt;
    return rates;
}

QString skippedText(const QList<SkippedPenalty>& skipped) {
    QStringList lines{QStringLiteral("No client matched these records; their penalties were not charged:")};
    for (const SkippedPenalty& k : skipped)
        lines << QStringLiteral("Line %1: %2 %3").arg(k.line).arg(k.code, QLocale::c().toString(k.penalty, 'f', 2));
    return lines.join(QLatin1Char('\n'));
}

PenaltyPostingResult execute(Session& s, const PenaltyPostingRequest& r) {
    checkDates(s, r);
    if (r.onlyProvisional) {
        checkReversalDate(s, r);
        PenaltyPostingResult result;
        // Fills only the RunResult part; the posting's own fields, such as the skipped records,
        // keep their defaults. This path needs no penalty file.
        static_cast<RunResult&>(result) = reverseProvisionalPenalties(s, r.exchange, r.tradeDate, r.provisionalDate);
        return result;
    }
    // "Include GST" with no rate on the posting date posts without GST, and
    // so reads the positions of that layout.
    const std::optional<GstRates> rates = ratesOf(s, r);
    const PenaltyLayout layout{r.exchange, r.fileType, rates.has_value()};
    const PenaltyFile file = readTested(r, layout);
    // The file has been read and tested by now, so a deletion also needs one whose date matches
    // the trade date. It removes postings of this exchange, trade date and file type, and stages
    // no reversal.
    if (r.deleteOnly) {
        LedgerJournal::prepare(s);
        db::Transaction work(s.db());
        lockExchange(s, r.exchange);
        LedgerJournal journal(s, work);
        removeEarlierPosting(s, journal, r);
        journal.close();
        work.commit();
        return done(QStringLiteral("Successfully  Deleted Posting"));
    }
    // Keeps a reference to the request, which must outlive the run.
    const PenaltyRun run{r, layout, penaltyControlAccount(s, r.exchange), rates};
    if (run.controlAccount.isEmpty())
        refuse(validate(kNoControlAccount));
    const auto tax = ParameterRow::of(s, r.exchange, {QStringLiteral("STAXCD")});
    if (!tax || tax->text(QStringLiteral("STAXCD")).isEmpty())
        refuse(validate(QStringLiteral("Service Tax Control Code Not defined")));
    checkReversalDate(s, r);

    // Stands after the last check of the request and before the transaction, as the work tables
    // must be made outside it.
    preparePenaltyWork(s);
    db::Transaction work(s.db());
    lockExchange(s, r.exchange);
    LedgerJournal journal(s, work);
    // Removal, new posting and reversal share one transaction, so a failure before the commit does
    // not leave the day with its old penalties gone and no new ones. Without the removal, posting
    // a day twice would charge its clients twice.
    removeEarlierPosting(s, journal, r);
    const QList<SkippedPenalty> skipped = postPenalties(s, journal, run, file.records);
    stageProvisionalReversal(s, journal, r.exchange, r.tradeDate, r.provisionalDate, run.controlAccount);
    journal.close();
    work.commit();
    // Counts records, not clients: of ten records with two skipped it gives eight, even where one
    // record charged several clients.
    PenaltyPostingResult result =
        done(QStringLiteral("SuccessFully Posted Penalty On ShortFall Margin"), file.records.size() - skipped.size());
    result.skipped = skipped;
    if (!skipped.isEmpty())
        result.skippedMessage = validate(skippedText(skipped), ui::Icon::Information);
    return result;
}

}  // namespace

PenaltyPostingResult PenaltyPosting::run(const PenaltyPostingRequest& r) {
    try {
        return execute(s_, r);
    } catch (Stop& stop) {
        // Only refusals are caught; other exceptions, such as a database error, pass on to the
        // caller.
        return std::move(stop.result);
    }
}

}  // namespace velto::margin::penalty

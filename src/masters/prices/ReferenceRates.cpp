/*
 * Keeps the day's reference rates, entered by hand through showReferenceRates() and
 * saveReferenceRates() or read from a file by ReferenceRateImport. Both ways convert the yen with
 * storedRate() and queue on the same lock name per day, so they cannot interleave on one day.
 * Input is checked before the transaction starts, so a refusal leaves the old rates in place. A
 * save replaces the whole day, an import just the three cross pairs. Failures come back as a
 * RunResult with a message.
 */
#include "ReferenceRates.h"

#include "common/ColumnLimits.h"
#include "common/DataLock.h"
#include "common/Rounding.h"
#include "masters/ContractName.h"
#include "platform/format/Format.h"

#include <QFileInfo>

namespace velto::masters {

namespace {

const QString kYen = QStringLiteral("USDJPY");

ui::Message validate(const QString& text, ui::Icon icon = ui::Icon::Information) {
    return {QStringLiteral("Validate"), text, icon, ui::Buttons::Ok};
}

// Leaves the row count and bad lines at their defaults; callers that have them fill them in
// afterwards.
RunResult ended(Outcome outcome, ui::Message message) {
    RunResult result;
    result.outcome = outcome;
    result.message = std::move(message);
    return result;
}

// An empty optional means the day is open and the caller may go on; otherwise the result is ready
// to be returned as it is.
std::optional<RunResult> refuseLocked(const Session& s, const QDate& day, const QString& exchange,
                                      const QString& userId) {
    if (!IsDateLocked(s, day, userId, exchange))
        return std::nullopt;
    return ended(Outcome::Refused, validate(QString::fromLatin1(kDataLockedMessage), ui::Icon::Critical));
}

}  // namespace

// The queries bind these by index to three placeholders, so a fourth pair also needs a further
// placeholder and parameter in each of them. The import uses the list as well, to decide which
// lines it keeps.
const QStringList& crossPairs() {
    static const QStringList pairs{QStringLiteral("EURUSD"), QStringLiteral("GBPUSD"), kYen};
    return pairs;
}

// USDJPY typed as 66.89 per 100 yen is stored as 0.6689; the other symbols pass through unchanged.
double storedRate(const QString& symbol, double typed) { return symbol == kYen ? typed / 100 : typed; }

// The rounding removes what binary fractions add: 0.57 * 100 comes out as 56.99999999999999 and
// would otherwise be shown that way.
double typedRate(const QString& symbol, double stored) {
    return symbol == kYen ? roundDecimal(stored * 100, 4) : stored;
}

// Once the day has a single stored rate, only stored rates are shown, whatever their symbols; the
// list is not filled up with the missing pairs.
QList<ReferenceRate> showReferenceRates(const Session& s, const QDate& day) {
    QList<ReferenceRate> shown;
    auto stored = s.db().query(
        QStringLiteral("SELECT SYMB, REF_RATE FROM %1 WHERE TRDATE = ? ORDER BY SYMB").arg(s.table(tables::RBIREFRATE)),
        {day});
    while (stored.next())
        shown.append({stored.text(0), typedRate(stored.text(0), stored.number(1))});
    if (!shown.isEmpty())
        return shown;
    auto listed =
        s.db().query(QStringLiteral("SELECT DISTINCT SYMBOL FROM %1 WHERE SYMBOL IN (?, ?, ?) ORDER BY SYMBOL")
                         .arg(s.table(tables::TRNX_SYMB)),
                     {crossPairs()[0], crossPairs()[1], crossPairs()[2]});
    while (listed.next())
        shown.append({listed.text(0), 0});
    return shown;
}

// The typed list is the whole new state of the day: a stored symbol that is not in it is deleted,
// and a list without any symbol empties the day and still ends as Done with 0 rows.
RunResult saveReferenceRates(const Session& s, const QDate& day, const QString& exchange, const QString& userId,
                             const QList<ReferenceRate>& typed) {
    try {
        if (!day.isValid())
            return ended(Outcome::Refused, validate(QStringLiteral("Trade Date is Missing!")));
        if (std::optional<RunResult> locked = refuseLocked(s, day, exchange, userId))
            return *locked;
        const ColumnLimits limits(s, tables::RBIREFRATE);
        // All rows are converted and checked first, so that one misfit refuses the save before
        // anything has been deleted.
        QList<std::pair<QString, QVariant>> rows;
        for (const ReferenceRate& rate : typed) {
            if (rate.symbol.isEmpty())
                continue;
            // The limits are tested on the converted value, since the column holds the yen per
            // single yen.
            const QVariant stored = limits.stored(QStringLiteral("REF_RATE"), storedRate(rate.symbol, rate.rate));
            for (const auto& [column, value] : {std::pair{QStringLiteral("SYMB"), QVariant(rate.symbol)},
                                                std::pair{QStringLiteral("REF_RATE"), stored}})
                if (const QString misfit = limits.misfit(column, value); !misfit.isEmpty())
                    return ended(Outcome::Refused, validate(misfit));
            rows.append({rate.symbol, stored});
        }
        db::Transaction transaction(s.db());
        // Taken before the DELETE, so that a second save or import of the day waits until this one
        // has finished replacing the rows. The text must stay the same as in
        // ReferenceRateImport::run().
        s.db().lock(QStringLiteral("reference rates:%1").arg(day.toString(Qt::ISODate)));
        s.db().execute(QStringLiteral("DELETE FROM %1 WHERE TRDATE = ?").arg(s.table(tables::RBIREFRATE)), {day});
        for (const auto& [symbol, rate] : rows)
            s.db().execute(QStringLiteral("INSERT INTO %1 (TRDATE, SYMB, REF_RATE) VALUES (?, ?, ?)")
                               .arg(s.table(tables::RBIREFRATE)),
                           {day, symbol, rate});
        transaction.commit();
        RunResult done =
            ended(Outcome::Done, {QStringLiteral("Message"), QStringLiteral("Closing Rates Successfully Updated!"),
                                  ui::Icon::Information, ui::Buttons::Ok});
        done.rows = rows.size();
        return done;
    } catch (const std::exception& e) {
        return ended(Outcome::Failed,
                     {ui::applicationTitle(), db::errorDescription(e), ui::Icon::Critical, ui::Buttons::Ok});
    }
}

// Works in three stages: read every line and collect the faults, reduce repeats to one rate per
// pair, then replace the rates under the lock. The first two touch no stored rate, so a refusal
// there needs no undoing.
RunResult ReferenceRateImport::run(const ReferenceRateRequest& request) {
    const auto error = [](const QString& text) {
        return ended(Outcome::Failed, {QString(), text, ui::Icon::None, ui::Buttons::Ok});
    };
    if (!request.tradeDate.isValid())
        return ended(Outcome::Refused, validate(QStringLiteral("Trade Date is Missing!")));
    if (request.file.isEmpty() || !QFileInfo(request.file).isFile())
        return ended(Outcome::Refused,
                     validate(QStringLiteral("Invalid File Name Or File Doesn't Exist"), ui::Icon::Warning));
    try {
        if (std::optional<RunResult> locked = refuseLocked(s_, request.tradeDate, request.exchange, request.userId))
            return *locked;

        struct Taken {
            QString symbol;
            double rate = 0;
            // Kept for the message about two differing rates, which names both lines.
            qint64 line = 0;
        };
        QList<Taken> taken;
        files::BadLines bad;
        files::LineReader lines(request.file);
        files::Line line;
        bool any = false;
        while (lines.next(line)) {
            // Set for any line at all, so "is empty" is reported only for a file without lines;
            // one that has lines but no usable rate gets the later message.
            any = true;
            QString text = line.text;
            // Apostrophes around a field would spoil the comparisons: 'FUTCUR' becomes FUTCUR once
            // the spaces are trimmed. Faults still report the line as it was read.
            text.replace(u'\'', u' ');
            const files::Record record = *files::splitRecord({line.number, text}, u',', files::Quoting::None);
            // Lines of other kinds are left before the field count and the date are looked at, so
            // a heading is no fault.
            if (files::trimmedText(record.field(1)).toUpper() != QLatin1String("FUTCUR"))
                continue;
            // The rate in field(5) is the last one needed, hence six fields. The code counts from
            // 0, the messages from 1: "field 6" is field(5).
            if (const QString missing = record.tooFewFields(6); !missing.isEmpty()) {
                bad.add(lines, line, missing);
                continue;
            }
            const files::Parsed<QDate> day = files::readDate(record.field(0), files::DateForm::Any);
            const files::Parsed<double> rate = files::strictNumber(record.field(5));
            // The first test that fails gives the line's only reason. The date comes before the
            // symbol, so a FUTCUR line of another day is a fault whichever pair it names.
            if (!day)
                bad.add(lines, line, QStringLiteral("field 1: ") + day.reason());
            else if (!rate)
                bad.add(lines, line, QStringLiteral("field 6: ") + rate.reason());
            else if (*day != request.tradeDate)
                bad.add(lines, line, QStringLiteral("File doesn't Belong to Given Date"));
            else if (const QString symbol = files::trimmedText(record.field(2)).toUpper();
                     crossPairs().contains(symbol))
                taken.append({symbol, *rate, line.number});
            // The rupee pairs' lines carry no reference rate; any other symbol
            // is misread or garbled, and might be the line of a rate the day
            // then silently lacks.
            else if (!isKnownCurrencyPair(symbol))
                bad.add(lines, line, QStringLiteral("field 3: \"%1\" is no currency pair").arg(record.field(2)));
        }
        if (!any)
            return error(QStringLiteral("%1 is empty.").arg(request.file));
        // A single faulty line refuses the whole file, however many good rates were read. The
        // message is built before the list is moved into the result, as it needs the count and the
        // summary.
        if (!bad.isEmpty()) {
            RunResult refused =
                ended(Outcome::Refused, validate(QStringLiteral("Nothing was imported: %1 has %2 faulty "
                                                                "line(s).\n\n%3")
                                                     .arg(request.file)
                                                     .arg(bad.count())
                                                     .arg(bad.summary())));
            refused.badLines = std::move(bad);
            return refused;
        }
        // Repeated lines give one rate; two rates of one pair leave the day's rate unknown.
        QList<Taken> rates;
        for (const Taken& t : std::as_const(taken)) {
            const auto same =
                std::find_if(rates.cbegin(), rates.cend(), [&](const Taken& r) { return r.symbol == t.symbol; });
            if (same == rates.cend())
                rates.append(t);
            else if (same->rate != t.rate)
                return ended(Outcome::Refused,
                             validate(QStringLiteral("The file gives two rates for %1 on %2: %3 (line %4) and %5 "
                                                     "(line %6). Nothing was imported.")
                                          .arg(t.symbol, files::writeDdMmYyyy(request.tradeDate))
                                          .arg(format::plainForm(same->rate))
                                          .arg(same->line)
                                          .arg(format::plainForm(t.rate))
                                          .arg(t.line)));
        }
        // Reached when the lines were all of other kinds or of pairs that are not kept; going on
        // would delete the day's rates with nothing to put in their place.
        if (rates.isEmpty())
            return ended(Outcome::Refused, validate(QStringLiteral("%1 holds no FUTCUR rate of EURUSD, GBPUSD or "
                                                                   "USDJPY.")
                                                        .arg(request.file)));

        const ColumnLimits limits(s_, tables::RBIREFRATE);
        const QString table = s_.table(tables::RBIREFRATE);
        const db::Params dayAndPairs{request.tradeDate, crossPairs()[0], crossPairs()[1], crossPairs()[2]};
        db::Transaction transaction(s_.db());
        // Has to come before the test for existing rates: two imports could otherwise both find
        // none and both insert.
        s_.db().lock(QStringLiteral("reference rates:%1").arg(request.tradeDate.toString(Qt::ISODate)));
        // Replace skips the test. Keep returns AlreadyDone with an empty message, any other choice
        // with a yes/no question; run() does not wait for the answer. Neither path has written
        // anything.
        if (request.whenImported != WhenImported::Replace &&
            s_.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE TRDATE = ? AND SYMB IN (?, ?, ?)").arg(table),
                           dayAndPairs))
            return ended(Outcome::AlreadyDone,
                         request.whenImported == WhenImported::Keep
                             ? ui::Message{}
                             : ui::Message{ui::applicationTitle(),
                                           QStringLiteral("RBI Rate  File Already Imported for this Date!"),
                                           ui::Icon::None, ui::Buttons::YesNo});
        // Rates of other symbols on the day stay. A cross pair the file does not mention loses its
        // old rate as well.
        s_.db().execute(QStringLiteral("DELETE FROM %1 WHERE TRDATE = ? AND SYMB IN (?, ?, ?)").arg(table),
                        dayAndPairs);
        // The file gives USDJPY per 100 yen, as a person types it, so it takes the same conversion
        // as a save.
        for (const Taken& t : std::as_const(rates))
            s_.db().execute(
                QStringLiteral("INSERT INTO %1 (TRDATE, SYMB, REF_RATE) VALUES (?, ?, ?)").arg(table),
                {request.tradeDate, t.symbol, limits.stored(QStringLiteral("REF_RATE"), storedRate(t.symbol, t.rate))});
        transaction.commit();
        RunResult done;
        done.outcome = Outcome::Done;
        done.rows = rates.size();
        // A batch run gets an empty message and reads the outcome and the row count instead.
        if (!request.batchMode)
            done.message = {QStringLiteral("Message"), QStringLiteral("File Imported Successfully"),
                            ui::Icon::Information, ui::Buttons::Ok};
        return done;
    } catch (const files::FileError& e) {
        // Handlers are tried in order, so the file error has to stand before the general one to
        // keep its own message.
        return error(e.message());
    } catch (const std::exception& e) {
        return error(db::errorDescription(e));
    }
}

}  // namespace velto::masters

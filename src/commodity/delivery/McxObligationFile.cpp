/*
 * Turns a comma-separated MCX obligation file into ObligationLine records, line by line. read()
 * cuts a line through obligationRecord, checks the first line's date against reportDate_, and
 * passes good lines to the sink; a bad later line is added to the BadLines list and reading goes
 * on. The date check comes before the first call of the sink, so a file refused for its date
 * delivers no obligation.
 */
#include "McxObligationFile.h"

#include "ObligationFields.h"

namespace velto::commodity {

namespace {

constexpr int kFields = 14;
constexpr ObligationField kDate{1, "date"};
constexpr ObligationField kClient{8, "client"};
constexpr ObligationField kSymbol{10, "symbol"};
constexpr ObligationField kExpiry{11, "expiry"};
constexpr ObligationField kQuantity{14, "quantity"};

}  // namespace

QDate mcxExpiry(const QString& text) {
    const QStringList parts = text.trimmed().split(QLatin1Char('-'));
    if (parts.size() != 3)
        return {};
    bool dayRead = false, monthRead = false, yearRead = false;
    const int day = parts[0].toInt(&dayRead);
    int month = parts[1].toInt(&monthRead);
    // "27-MAR-24" comes this way: "MAR" is no number, so the month is looked up by name, and a
    // result of 0 counts as unread.
    if (!monthRead) {
        month = files::monthNumber(parts[1]);
        monthRead = month > 0;
    }
    int year = parts[2].toInt(&yearRead);
    // The year is also judged by its length: "024" converts to 24 but is refused for its three
    // characters.
    if (!dayRead || !monthRead || !yearRead || (parts[2].size() != 2 && parts[2].size() != 4))
        return {};
    if (parts[2].size() == 2)
        year += 2000;
    // A day the calendar lacks, such as 31-02-24, gives an invalid QDate here, so callers must
    // test isValid().
    return QDate(year, month, day);
}

QString McxObligationFile::name() const { return QStringLiteral("MCX delivery obligation file"); }

QString McxObligationFile::accepts() const {
    return QStringLiteral(
        "one obligation a line, no header, fields separated by \",\": date (1, \"dd-MMM-yy\"), client (8), "
        "symbol (10), expiry (11), quantity (14)");
}

files::ReadOutcome McxObligationFile::read(files::LineReader& lines, const Sink& sink, files::BadLines& bad) const {
    files::Line line;
    bool first = true;
    while (lines.next(line)) {
        // The first line needs just one field here, so that its date is judged before its length.
        const std::optional<files::Record> record = obligationRecord(lines, line, first ? 1 : kFields, bad);
        if (first) {
            first = false;
            const auto date = record ? files::readDate(trimmedField(*record, kDate), files::DateForm::DdMonYy)
                                     : files::Parsed<QDate>(files::Failure{});
            if (!record || !date || *date != reportDate_)
                return files::ReadOutcome::refused(kFileOfAnotherDate,
                                                   QStringLiteral("File Doesn't Belongs To Given Date"));
            // Makes up for the full length check that the first line skipped above.
            if (const QString few = record->tooFewFields(kFields); !few.isEmpty()) {
                bad.add(lines, line, few);
                continue;
            }
        }
        if (!record)
            continue;
        ObligationLine o;
        o.line = line.number;
        o.text = line.text;
        o.client = trimmedField(*record, kClient);
        o.symbol = trimmedField(*record, kSymbol);
        o.expiry = mcxExpiry(trimmedField(*record, kExpiry));
        const auto quantity = numberField(lines, line, *record, kQuantity, bad);
        if (!o.expiry.isValid())
            bad.add(lines, line,
                    QStringLiteral("field %1 (%2): \"%3\" is no date")
                        .arg(kExpiry.position)
                        .arg(QLatin1String(kExpiry.meaning), trimmedField(*record, kExpiry)));
        // Tested after both fields are read, so one line can report a bad quantity and a bad
        // expiry.
        if (!quantity || !o.expiry.isValid())
            continue;
        o.receiveQty = *quantity;
        sink(std::move(o));
    }
    if (first)
        return files::ReadOutcome::refused(kEmptyFile, QStringLiteral("the file is empty"));
    return {};
}

}  // namespace velto::commodity

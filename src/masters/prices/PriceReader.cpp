#include "PriceReader.h"

namespace velto::masters {

double PriceFields::number(int field) {
    const files::Parsed<double> number = files::strictNumber(asIs(field));
    if (!number) {
        fail(field, trimmed(field).isEmpty() ? QStringLiteral("no number") : number.reason());
        return 0;
    }
    return *number;
}

double PriceFields::numberOrBlank(int field) {
    const files::Parsed<double> number = files::numberOrBlank(asIs(field));
    if (!number)
        fail(field, number.reason());
    return number.valueOr(0);
}

double PriceFields::strike(int field, const QString& instrumentType) {
    if (instrumentType.startsWith(QLatin1String("FUT")) && trimmed(field).isEmpty())
        return 0;
    return number(field);
}

QDate PriceFields::date(int field, files::DateForm form) {
    const files::Parsed<QDate> date = files::readDate(asIs(field), form);
    if (!date) {
        fail(field, trimmed(field).isEmpty() ? QStringLiteral("no date") : date.reason());
        return {};
    }
    return *date;
}

// The first reason stays, later ones are ignored. The "field" prefix keeps the text from being
// empty, which ok() would take for success. Field 5 is reported as "field 6".
void PriceFields::fail(int field, const QString& reason) {
    if (reason_.isEmpty())
        reason_ = QStringLiteral("field %1: %2").arg(field + 1).arg(reason);
}

files::ReadOutcome PriceReader::read(files::LineReader& lines, const Sink& sink, files::BadLines& bad) const {
    files::Line line;
    for (int heading = 0; heading < info_.headingLines; ++heading)
        if (!lines.next(line))
            return refuse(NoPriceLine, QStringLiteral("%1 holds no price line.").arg(lines.fileName()));
    bool first = true;
    while (lines.next(line)) {
        const bool empty = files::trimmedText(line.text).isEmpty();
        if (empty && info_.skipsEmptyLines)
            continue;
        // Without quoting, splitting never fails.
        const files::Record record = *files::splitRecord(line, info_.delimiter, files::Quoting::None);
        // Comes before any line reaches the sink, so a refused file has handed on no price. An
        // empty first line is judged here too, unless the layout skips empty lines.
        if (first) {
            first = false;
            if (std::optional<files::ReadOutcome> refused = checkFirst(record, lines.fileName()))
                return *refused;
        }
        if (empty) {
            bad.add(lines, line, QStringLiteral("empty line"));
            continue;
        }
        if (!passesOver(record))
            take(lines, line, record, sink, bad);
    }
    // Still true when nothing followed the headings or all lines were skipped as empty. A file
    // whose lines were all passed over is not refused.
    if (first)
        return refuse(NoPriceLine, QStringLiteral("%1 holds no price line.").arg(lines.fileName()));
    return {};
}

void PriceReader::take(const files::LineReader& lines, const files::Line& line, const files::Record& record,
                       const Sink& sink, files::BadLines& bad) const {
    // Must precede convert, which may then ask for any field below fieldsRead.
    if (const QString missing = record.tooFewFields(info_.fieldsRead); !missing.isEmpty()) {
        bad.add(lines, line, missing);
        return;
    }
    PriceFields fields(record);
    PriceLine price;
    price.line = line;
    convert(fields, price);
    // Failures are tested before the day, since a date that could not be read leaves the day
    // invalid, which otherwise means the layout carries none.
    if (!fields.ok())
        bad.add(lines, line, fields.reason());
    else if (price.day.isValid() && price.day != tradeDate_)
        bad.add(lines, line, info_.otherDay);
    else
        sink(std::move(price));
}

}  // namespace velto::masters

namespace velto::masters {

// An unreadable date counts as another day, so the file is refused rather than read on.
bool namesDay(const files::Record& record, int field, files::DateForm form, const QDate& day) {
    const files::Parsed<QDate> date = files::readDate(record.field(field), form);
    return date && *date == day;
}

}  // namespace velto::masters

/*
 * Gives the obligation file readers their shared steps: obligationRecord cuts a line into fields,
 * then trimmedField and numberField pick values out of it. A line or number that does not read is
 * added to the BadLines list and comes back as nullopt, so the caller skips it without reporting
 * it again.
 */
#include "ObligationFields.h"

namespace velto::commodity {

QString trimmedField(const files::Record& record, ObligationField field) {
    // Positions count from 1, the record from 0: position 14 reads index 13.
    return files::trimmedText(record.field(field.position - 1));
}

std::optional<double> numberField(const files::LineReader& lines, const files::Line& line, const files::Record& record,
                                  ObligationField field, files::BadLines& bad) {
    const files::Parsed<double> number = files::strictNumber(trimmedField(record, field));
    if (number)
        return *number;
    bad.add(lines, line,
            QStringLiteral("field %1 (%2): %3").arg(field.position).arg(QLatin1String(field.meaning), number.reason()));
    return std::nullopt;
}

std::optional<files::Record> obligationRecord(const files::LineReader& lines, const files::Line& line, int fields,
                                              files::BadLines& bad) {
    // Tested before the cut, so a blank line is reported as empty and not as short of fields.
    if (line.text.trimmed().isEmpty()) {
        bad.add(lines, line, QStringLiteral("the line is empty"));
        return std::nullopt;
    }
    files::Record record = *files::splitRecord(line, QLatin1Char(','), files::Quoting::None);
    if (const QString few = record.tooFewFields(fields); !few.isEmpty()) {
        bad.add(lines, line, few);
        return std::nullopt;
    }
    return record;
}

}  // namespace velto::commodity

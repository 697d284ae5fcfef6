/*
 * Turns a delimited file into contracts: the read loop splits and checks a line, then lets the
 * layout's conversion pick its fields. The field accessors do not throw on a bad value but note a
 * reason, which the loop examines once the conversion is over. A faulty line becomes a bad-line
 * entry and reading goes on, so one pass finds the faults of the whole file.
 */
#include "ContractReader.h"

namespace velto::masters {

// A blank field is a null value and no fault; text that is not a number fails the line.
QVariant ContractFields::number(int field) {
    const QString text = asIs(field);
    if (files::trimmedText(text).isEmpty())
        return {};
    const files::Parsed<double> number = files::strictNumber(text);
    if (!number) {
        fail(field, number.reason());
        return {};
    }
    return *number;
}

QDate ContractFields::date(int field, files::DateForm form) {
    const files::Parsed<QDate> date = files::readDate(asIs(field), form);
    if (!date) {
        // A blank field gets its own wording: for field 7 the line's reason becomes "field 7: no
        // date".
        fail(field, files::trimmedText(asIs(field)).isEmpty() ? QStringLiteral("no date") : date.reason());
        return {};
    }
    return *date;
}

QVariant ContractFields::optionalDate(int field, files::DateForm form) {
    if (files::trimmedText(asIs(field)).isEmpty())
        return {};
    // Text that is present but no date gives NULL here and also fails the line, through date().
    const QDate day = date(field, form);
    return day.isValid() ? QVariant(day) : QVariant();
}

void ContractFields::fail(int field, const QString& reason) {
    // Only the first failure of a line is kept, so later ones do not overwrite it.
    if (reason_.isEmpty())
        reason_ = QStringLiteral("field %1: %2").arg(field).arg(reason);
}

files::ReadOutcome ContractReader::read(files::LineReader& lines, const Sink& sink, files::BadLines& bad) const {
    files::Line line;
    // This call also consumes the heading, so the loop below starts at the first data line.
    if (info_.heading && !lines.next(line))
        return files::ReadOutcome::refused(EmptyFile, QStringLiteral("%1 is empty.").arg(lines.fileName()));
    // A file cut off in the download would otherwise import "successfully".
    bool any = false;
    while (lines.next(line)) {
        any = true;
        // Without quoting, splitting never fails.
        const files::Record record = *files::splitRecord(line, info_.delimiter, files::Quoting::None);
        // Comes before the checks for blank and short lines, so a line the layout passes over is
        // never reported as bad.
        if (passesOver(record))
            continue;
        if (files::trimmedText(line.text).isEmpty()) {
            bad.add(lines, line, QStringLiteral("empty line"));
            continue;
        }
        if (const QString missing = record.tooFewFields(info_.fieldsRead); !missing.isEmpty()) {
            bad.add(lines, line, missing);
            continue;
        }
        ContractFields fields(record);
        ContractLine contract;
        contract.line = line;
        convert(fields, contract);
        // Tested before the sink is called, so a contract with a failed field never reaches the
        // importer.
        if (!fields.ok()) {
            bad.add(lines, line, fields.reason());
            continue;
        }
        sink(std::move(contract));
    }
    // A heading alone is a day without new contracts; the end steps still run.
    if (!any && !info_.heading)
        return files::ReadOutcome::refused(EmptyFile, QStringLiteral("%1 is empty.").arg(lines.fileName()));
    return {};
}

}  // namespace velto::masters

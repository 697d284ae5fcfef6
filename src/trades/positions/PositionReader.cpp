#include "PositionReader.h"

#include "masters/ContractName.h"

namespace velto::trades {

namespace {

files::Failure fieldFailure(int field, const QString& text, const char* what) {
    return {QStringLiteral("Field %1 (\"%2\") is no %3.").arg(field + 1).arg(text, QLatin1String(what))};
}

files::Parsed<QDate> readPositionDate(const QString& text, const PositionDate& how) {
    if (!how.byCharacters)
        return files::readDate(text, how.form);
    return files::readDate(
        files::columns(text, 1, 2) + u'-' + files::columns(text, 4, 6) + u'-' + files::columns(text, 8, 11),
        files::DateForm::DdMonYyyy);
}

QString instrumentOfCode(const QString& code) {
    return code.size() == 6 && code.endsWith(QLatin1String("FUT")) ? QStringLiteral("FUTCUR")
                                                                   : QStringLiteral("OPTCUR");
}

}  // namespace

QString PositionReader::accepts() const {
    return QStringLiteral("%1: %2 comma-separated fields%3")
        .arg(layout_.name)
        .arg(layout_.fields)
        .arg(layout_.header ? QStringLiteral(" after a heading") : QString());
}

QStringList PositionReader::columns() const {
    QStringList names{QStringLiteral("PDATE"), QStringLiteral("EXPIRY_DATE"), QStringLiteral("CONTNAME"),
                      QStringLiteral("EXCHANGE")};
    if (layout_.instrumentFromCode)
        names << QStringLiteral("INSTRUMENT_TYPE");
    for (const PositionField& f : layout_.texts)
        names << QLatin1String(f.column);
    for (const PositionField& f : layout_.numbers)
        names << QLatin1String(f.column);
    for (const PositionConstant& c : layout_.constants)
        names << QLatin1String(c.column);
    return names;
}

files::Parsed<PositionRecord> PositionReader::convert(const files::Record& record, const QDate& lineDate) const {
    if (const QString few = record.tooFewFields(layout_.fields); !few.isEmpty())
        return files::Failure{few};
    const QString& expiryText = record.field(layout_.expiryField);
    const files::Parsed<QDate> expiry = readPositionDate(expiryText, layout_.expiryDate);
    if (!expiry)
        return fieldFailure(layout_.expiryField, expiryText, "expiry date");
    PositionRecord row;
    row.values.reserve(4 + (layout_.instrumentFromCode ? 1 : 0) + layout_.texts.size() + layout_.numbers.size() +
                       layout_.constants.size());
    row.line = record.line().number;
    row.text = record.line().text;
    const QString& instrumentField = record.field(layout_.instrumentField);
    row.instrumentType = layout_.instrumentFromCode ? instrumentOfCode(instrumentField) : instrumentField;
    row.values << (layout_.storesLineDate ? lineDate : date_) << *expiry
               << masters::contractName(row.instrumentType, record.field(layout_.symbolField), *expiry)
               << layout_.exchange;
    if (layout_.instrumentFromCode)
        row.values << row.instrumentType;
    for (const PositionField& f : layout_.texts) {
        const QString& text = record.field(f.field);
        row.values << (text.isEmpty() && qstrcmp(f.column, "OPTIONTYPE") == 0 && !layout_.emptyOptionType.isEmpty()
                           ? layout_.emptyOptionType
                           : text);
    }
    for (const PositionField& f : layout_.numbers) {
        const QString& text = record.field(f.field);
        if (layout_.leadingNumbers) {
            row.values << files::leadingNumber(text);
            continue;
        }
        const files::Parsed<double> number = files::strictNumber(text);
        if (!number)
            return fieldFailure(f.field, text, "number");
        row.values << *number;
    }
    for (const PositionConstant& c : layout_.constants)
        row.values << c.value;
    return row;
}

files::ReadOutcome PositionReader::read(files::LineReader& lines, const Sink& sink, files::BadLines& bad) const {
    files::Line line;
    if (layout_.header)
        lines.next(line);
    std::optional<QDate> fileDate;
    while (lines.next(line)) {
        if (line.text.trimmed().isEmpty())
            continue;
        const files::Record record(line, line.text.split(u','));
        // Layouts that store the chosen date read field 0 of line 1 only.
        QDate lineDate = date_;
        if (!fileDate || layout_.storesLineDate) {
            const files::Parsed<QDate> read = readPositionDate(record.field(0), layout_.lineDate);
            if (!read) {
                bad.add(lines, line, fieldFailure(0, record.field(0), "position date").reason);
                continue;
            }
            lineDate = *read;
        }
        if (!fileDate) {
            if (lineDate != date_)
                return files::ReadOutcome::refused(OtherDate, QStringLiteral("File Doesn't Belong to given Date"));
            fileDate = lineDate;
        } else if (lineDate != *fileDate) {
            bad.add(lines, line,
                    QStringLiteral("The line is of another date than line 1: %1, not %2.")
                        .arg(files::writeDdMmYyyy(lineDate), files::writeDdMmYyyy(*fileDate)));
            continue;
        }
        files::Parsed<PositionRecord> row = convert(record, lineDate);
        if (!row) {
            bad.add(lines, line, row.reason());
            continue;
        }
        sink(*std::move(row));
    }
    return {};
}

}  // namespace velto::trades

#include "MarginReader.h"

#include "MarginFields.h"

namespace velto::margin {

namespace {

const QString kTable = QStringLiteral("CUMARGIN");

files::Parsed<std::optional<double>> literalAmount(QStringView text) {
    const files::Parsed<double> value = literalNumber(text);
    if (!value)
        return files::Failure{value.reason()};
    return std::optional<double>{*value};
}

}  // namespace

QString amountColumn(Amount amount) {
    static const char* const names[kAmounts] = {"MARGIN",   "INITMARGIN", "MTMVALUE",        "SPLMGN1", "MTMLOSS",
                                                "TOTALMGN", "PEAKMGN",    "NET_BUY_PREMIUM", "SPLMGN",  "REGMGN"};
    return QString::fromLatin1(names[static_cast<int>(amount)]);
}

QString MarginReader::accepts() const {
    return QStringLiteral("comma-separated, no heading, at least %1 fields").arg(layout_.fields);
}

files::Parsed<MarginRecord> MarginReader::convert(const files::Line& line) const {
    const files::Record record(line, line.text.split(u','));
    if (const QString few = record.tooFewFields(layout_.fields); !few.isEmpty())
        return files::Failure{few};
    MarginRecord out;
    out.line = line.number;
    if (layout_.keepsMirror) {
        if (const QString wide = tooWide(kTable, QStringLiteral("RECORDMIRROR"), line.text, 1000); !wide.isEmpty())
            return files::Failure{wide};
        out.recordMirror = line.text;
    }
    for (const FieldRule& rule : layout_.rules) {
        const QString& text = record.field(rule.field);
        const auto code = [&](const QString& column, qsizetype width, QString& into) -> QString {
            into = text;
            return tooWide(kTable, column, text, width);
        };
        QString reason;
        switch (rule.target) {
        case Target::Date: {
            const files::Parsed<QDate> date = files::readDate(text, layout_.dateForm);
            if (!date)
                reason = QStringLiteral("field %1: %2").arg(rule.field + 1).arg(date.reason());
            else
                out.date = *date;
            break;
        }
        case Target::Code:
            reason = code(QStringLiteral("ACTUALCODE"), 20, out.actualCode);
            break;
        case Target::CodeAndTmid:
            reason = code(QStringLiteral("ACTUALCODE"), 20, out.actualCode);
            if (reason.isEmpty())
                reason = code(QStringLiteral("TMID"), 5, out.tmid);
            break;
        case Target::Tmid:
            reason = code(QStringLiteral("TMID"), 5, out.tmid);
            break;
        case Target::Cmid:
            reason = code(QStringLiteral("CMID"), 5, out.cmid);
            break;
        case Target::Amount: {
            if (rule.conversion == Conversion::Number) {
                out[rule.amount] = marginNumber(text);
                break;
            }
            const files::Parsed<std::optional<double>> value =
                rule.conversion == Conversion::Text ? textNumber(text) : literalAmount(text);
            if (value)
                out[rule.amount] = *value;
            else
                reason = QStringLiteral("field %1 (%2): %3")
                             .arg(rule.field + 1)
                             .arg(amountColumn(rule.amount), value.reason());
            break;
        }
        }
        if (!reason.isEmpty())
            return files::Failure{reason};
    }
    return out;
}

files::ReadOutcome MarginReader::read(files::LineReader& lines, const Sink& sink, files::BadLines& bad) const {
    files::Line line;
    QList<files::Line> blanks;  // empty lines not yet known to lie between records
    std::optional<QDate> fileDate;
    while (lines.next(line)) {
        if (line.text.trimmed().isEmpty()) {
            blanks.append(line);
            continue;
        }
        for (const files::Line& blank : std::as_const(blanks))
            bad.add(lines, blank, QStringLiteral("An empty line between records."));
        blanks.clear();
        files::Parsed<MarginRecord> record = convert(line);
        if (!record) {
            bad.add(lines, line, record.reason());
            continue;
        }
        if (layout_.checksDate) {
            if (!fileDate) {
                if (record->date != tradeDate_)
                    return files::ReadOutcome::refused(OtherDay,
                                                       QStringLiteral("%1 is of %2, not of %3.")
                                                           .arg(lines.fileName(), files::writeDdMmYyyy(record->date),
                                                                files::writeDdMmYyyy(tradeDate_)));
                fileDate = record->date;
            } else if (record->date != *fileDate) {
                // Stored under its own date it would lie outside the day's
                // replace unit and never be mapped.
                bad.add(lines, line,
                        QStringLiteral("The line is of %1, the file of %2.")
                            .arg(files::writeDdMmYyyy(record->date), files::writeDdMmYyyy(*fileDate)));
                continue;
            }
        }
        sink(*std::move(record));
    }
    return {};
}

}  // namespace velto::margin

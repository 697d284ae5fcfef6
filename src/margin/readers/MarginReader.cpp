/*
 * Reads one margin file line by line, steered by a MarginLayout, and hands the good records to the
 * caller's sink. read() deals with the heading, blank lines and lines the layout passes over, then
 * has convert() apply the field rules to one line; the day and repeat checks, which need earlier
 * lines, stay in read(). A reason from convert() makes a bad line and reading goes on, while a
 * wrong first day or a first record with too few fields refuses the whole file. What has been seen
 * so far lives in locals of read().
 */
#include "MarginReader.h"

#include "MarginFields.h"
#include "platform/files/ValueSense.h"

namespace velto::margin {

namespace {

// Gives the results of literalNumber and numberOrBlank the type that textNumber has, so that
// convert() can choose among the conversions in one expression. On success the optional is always
// filled: no value comes only from the Text and Percentage conversions.
files::Parsed<std::optional<double>> present(const files::Parsed<double>& value) {
    if (!value)
        return files::Failure{value.reason()};
    return std::optional<double>{*value};
}

files::Parsed<std::optional<double>> literalAmount(QStringView text) { return present(literalNumber(text)); }
// Older versions took the number a field began with, and 0 for text: a
// garbled amount ("--5", "N/A") was posted as another.
files::Parsed<std::optional<double>> plainAmount(QStringView text) { return present(files::numberOrBlank(text)); }

// A column a code goes into, with its width, in the layout's table.
struct Column {
    QString name;
    qsizetype width;
};

// The widths must agree with the tables, since convert() refuses a code by them. A table not
// singled out here, such as CUMARGIN_INTFUT, gets the general names and widths, and Target::Code
// is the default case.
Column columnOf(const MarginLayout& layout, Target target) {
    const bool peak = layout.table == QLatin1String("CUPEAKMGN");
    // The NCDEX daily margin table keeps its contracts narrower than the
    // additional margin table does.
    const bool daily = layout.table == QLatin1String("DLYMGN");
    switch (target) {
    case Target::Tmid:
        return {QStringLiteral("TMID"), 5};
    case Target::Cmid:
        return peak ? Column{QStringLiteral("CMCODE"), 10} : Column{QStringLiteral("CMID"), 5};
    case Target::InstrumentType:
        return {QStringLiteral("INSTRUMENT_TYPE"), daily ? 6 : 10};
    case Target::Symbol:
        return {QStringLiteral("SYMBOL"), daily ? 10 : 20};
    default:
        return {QStringLiteral("ACTUALCODE"), 20};
    }
}

Column mirrorOf(const MarginLayout& layout) {
    return layout.table == QLatin1String("CUPEAKMGN") ? Column{QStringLiteral("FILERECORD"), 500}
                                                      : Column{QStringLiteral("RECORDMIRROR"), 1000};
}

}  // namespace

QString amountColumn(Amount amount) {
    // The order is that of Amount, whose value is the index: PeakMgn is 6 and gives PEAKMGN. A new
    // amount needs its name at the same place here and a higher kAmounts.
    static const char* const names[kAmounts] = {"MARGIN",    "INITMARGIN", "MTMVALUE",        "SPLMGN1",  "MTMLOSS",
                                                "TOTALMGN",  "PEAKMGN",    "NET_BUY_PREMIUM", "SPLMGN",   "REGMGN",
                                                "EXPMARGIN", "PREEXP",     "TOTMARGIN",       "ADDMARGL", "ADDMARGS"};
    return QString::fromLatin1(names[static_cast<int>(amount)]);
}

QString MarginReader::accepts() const {
    return QStringLiteral("comma-separated, %1, at least %2 fields")
        .arg(layout_.header ? QStringLiteral("a heading line") : QStringLiteral("no heading"))
        .arg(layout_.fields);
}

bool MarginReader::takes(const files::Record& record) const {
    // All the takes must hold for the line to be taken. Text is compared untrimmed, so a take
    // equal to P passes over a line whose field holds P and a blank.
    for (const Take& take : layout_.takes) {
        const QString& text = record.field(take.field);
        if (take.readsAsDate ? !marginDate(text, layout_.dateForm)
                             : (take.equals.isEmpty() ? text.isEmpty() : text != take.equals))
            return false;
    }
    return true;
}

std::optional<QString> MarginReader::amountRefused(const loader::ValueChecker& target,
                                                   const MarginRecord& record) const {
    // Going by the rules lets the message name the field. Where two rules fill one amount, the
    // finished sum is checked and the first of their fields is named. An amount without a value,
    // or one whose column the checker does not find, is passed over.
    for (const FieldRule& rule : layout_.rules) {
        const std::optional<double>& amount = record[rule.amount];
        if (rule.target != Target::Amount || !amount)
            continue;
        const int column = target.indexOf(amountColumn(rule.amount));
        if (column < 0)
            continue;
        if (const files::Parsed<QVariant> checked = target.check(column, *amount); !checked)
            return QStringLiteral("field %1 (%2): %3")
                .arg(rule.field + 1)
                .arg(amountColumn(rule.amount), checked.reason());
    }
    return std::nullopt;
}

files::Parsed<MarginRecord> MarginReader::convert(const files::Line& line, bool withDate) const {
    const files::Record record(line, line.text.split(u','));
    if (const QString few = record.tooFewFields(layout_.fields); !few.isEmpty())
        return files::Failure{few};
    MarginRecord out;
    out.line = line.number;
    if (layout_.mirror != Mirror::None) {
        const QString mirror = layout_.mirror == Mirror::Whole ? line.text : files::columns(line.text, 40, 159);
        const Column column = mirrorOf(layout_);
        // A line too long for its mirror column becomes a bad line; it is not cut to fit.
        if (const QString wide = tooWide(mirror, column.width); !wide.isEmpty())
            return files::Failure{QStringLiteral("the line, kept in %1, is %2").arg(column.name, wide)};
        out.recordMirror = mirror;
    }
    // Constants go in first, so a rule for the same amount replaces the value and an adding rule
    // builds on it.
    for (const auto& [amount, value] : layout_.constants)
        out[amount] = value;
    for (const FieldRule& rule : layout_.rules) {
        const QString& field = record.field(rule.field);
        // The text goes into the record before its width is tested; when there is a reason the
        // whole record is dropped, so it never reaches the sink. Only Upper trims: with AsIs,
        // blanks around a code count toward the width.
        const auto code = [&](Target target, QString& into) -> QString {
            into = rule.conversion == Conversion::Upper ? files::trimmedText(field).toUpper() : field;
            const Column column = columnOf(layout_, target);
            const QString wide = tooWide(into, column.width);
            return wide.isEmpty() ? wide
                                  : QStringLiteral("field %1 (%2): %3").arg(rule.field + 1).arg(column.name, wide);
        };
        QString reason;
        switch (rule.target) {
        case Target::Date: {
            if (!withDate)
                break;
            const files::Parsed<QDate> date = marginDate(field, layout_.dateForm);
            // Under WhereDated a field that is no date leaves out.date invalid without giving a
            // reason, and read() then takes the line without comparing days.
            if (date)
                out.date = *date;
            else if (layout_.dateCheck != DateCheck::WhereDated)
                reason = QStringLiteral("field %1: %2").arg(rule.field + 1).arg(date.reason());
            break;
        }
        case Target::Code:
            reason = code(Target::Code, out.actualCode);
            break;
        // One field fills two columns, so the narrower one decides: a code of six characters fits
        // the 20 of ACTUALCODE but is refused for the 5 of TMID.
        case Target::CodeAndTmid:
            reason = code(Target::Code, out.actualCode);
            if (reason.isEmpty())
                reason = code(Target::Tmid, out.tmid);
            break;
        case Target::Tmid:
            reason = code(Target::Tmid, out.tmid);
            break;
        case Target::Cmid:
            reason = code(Target::Cmid, out.cmid);
            break;
        case Target::InstrumentType:
            reason = code(Target::InstrumentType, out.instrumentType);
            break;
        case Target::Symbol:
            reason = code(Target::Symbol, out.symbol);
            break;
        case Target::Expiry: {
            // An empty expiry is allowed and leaves the date invalid; a field of blanks is not
            // empty here and goes on to the date reading.
            if (field.isEmpty())
                break;
            const files::Parsed<QDate> date = marginDate(field, layout_.dateForm);
            if (!date)
                reason = QStringLiteral("field %1 (EXPIRYDATE): %2").arg(rule.field + 1).arg(date.reason());
            else
                out.expiry = *date;
            break;
        }
        case Target::Amount: {
            std::optional<double> value;
            const files::Parsed<std::optional<double>> read = rule.conversion == Conversion::Number ? plainAmount(field)
                                                              : rule.conversion == Conversion::Text ? textNumber(field)
                                                              : rule.conversion == Conversion::Percentage
                                                                  ? percentageNumber(field)
                                                                  : literalAmount(field);
            if (!read)
                reason = QStringLiteral("field %1 (%2): %3")
                             .arg(rule.field + 1)
                             .arg(amountColumn(rule.amount), read.reason());
            else
                value = *read;
            if (reason.isEmpty()) {
                std::optional<double>& into = out[rule.amount];
                // An adding rule builds on the earlier rule's value: 1000 from one field and 50
                // from the next give 1050. A rule that does not add replaces what was there, so
                // the order of the rules matters.
                into = rule.adds && into && value ? std::optional<double>{*into + *value} : value;
            }
            break;
        }
        }
        if (!reason.isEmpty())
            return files::Failure{reason};
    }
    if (target_)
        if (const std::optional<QString> refused = amountRefused(*target_, out))
            return files::Failure{*refused};
    return out;
}

files::ReadOutcome MarginReader::read(files::LineReader& lines, const Sink& sink, files::BadLines& bad) const {
    files::Line line;
    QList<files::Line> blanks;  // empty lines not yet known to lie between records
    std::optional<QDate> fileDate;
    files::RepeatedKeys codeLines;      // for a layout of one line a code
    files::RepeatedKeys contractLines;  // for a layout of one line a contract
    bool anyLine = false;
    bool firstTaken = false;
    if (layout_.header)
        lines.next(line);
    while (lines.next(line)) {
        if (line.text.trimmed().isEmpty()) {
            // Held back, since a blank line is bad only once a later line with text follows. Those
            // at the end of the file are never reported.
            if (!layout_.passesBlankLines)
                blanks.append(line);
            continue;
        }
        // Set before the takes are asked, so a file whose lines are all passed over is not refused
        // as empty; it just yields no records.
        anyLine = true;
        for (const files::Line& blank : std::as_const(blanks))
            bad.add(lines, blank, QStringLiteral("An empty line between records."));
        blanks.clear();
        if (!layout_.takes.isEmpty() && !takes(files::Record(line, line.text.split(u','))))
            continue;
        // A first record short of the layout's fields is a file of another layout.
        if (!firstTaken) {
            firstTaken = true;
            // Counts fields as convert() splits them: six commas make seven fields, one short of
            // an eight-field layout. Only the first taken line can refuse the file this way; a
            // later short line is a bad line.
            if (const qsizetype found = line.text.count(u',') + 1; found < layout_.fields)
                return files::ReadOutcome::refused(
                    files::ReadOutcome::kOtherLayout,
                    files::otherLayoutText(lines.fileName(), name(), line.number, found, layout_.fields));
        }
        // With FirstLine the date is asked for until a record has set fileDate, so a bad first
        // line hands the check on to the next one.
        const bool withDate = layout_.dateCheck == DateCheck::EveryLine || layout_.dateCheck == DateCheck::WhereDated ||
                              (layout_.dateCheck == DateCheck::FirstLine && !fileDate);
        files::Parsed<MarginRecord> record = convert(line, withDate);
        if (!record) {
            bad.add(lines, line, record.reason());
            continue;
        }
        // A line without a date, where the file's name gives the day, is of that day.
        if (withDate && (record->date.isValid() || layout_.dateCheck != DateCheck::WhereDated)) {
            if (!fileDate) {
                if (record->date != tradeDate_)
                    return files::ReadOutcome::refused(OtherDay,
                                                       QStringLiteral("%1 is of %2, not of %3.")
                                                           .arg(lines.fileName(), files::writeDdMmYyyy(record->date),
                                                                files::writeDdMmYyyy(tradeDate_)));
                fileDate = record->date;
            } else if (const files::Parsed<QDate> ofDay = files::ofDayChosen(record->date, *fileDate); !ofDay) {
                // Stored under its own date it would lie outside the day's
                // replace unit and never be mapped.
                bad.add(lines, line, ofDay.reason());
                continue;
            }
        }
        if (layout_.oneLineACode) {
            // Stored twice, the client's margin would be posted twice.
            if (const std::optional<qint64> seen = codeLines.firstLine(record->actualCode, line.number)) {
                bad.add(lines, line,
                        QStringLiteral("field %1: the code %2 is on line %3 already.")
                            .arg(codeField() + 1)
                            .arg(record->actualCode)
                            .arg(*seen));
                continue;
            }
        }
        if (layout_.oneLineAContract) {
            // The margin report would add a contract's percentages twice.
            const QString contract =
                QStringList{record->instrumentType, record->symbol, record->expiry.toString(Qt::ISODate)}.join(
                    QChar(0));
            if (const std::optional<QString> repeated = contractLines.repeated(contract, line.number)) {
                bad.add(lines, line, *repeated);
                continue;
            }
        }
        MarginRecord taken = *std::move(record);
        // Cleared only now, because the day check above needs the date.
        if (!layout_.storesLineDate)
            taken.date = QDate();
        sink(std::move(taken));
    }
    if (!anyLine)
        return files::ReadOutcome::emptyFile(lines.fileName());
    return {};
}

int MarginReader::codeField() const {
    for (const FieldRule& rule : layout_.rules)
        if (rule.target == Target::Code || rule.target == Target::CodeAndTmid)
            return rule.field;
    return 0;
}

}  // namespace velto::margin

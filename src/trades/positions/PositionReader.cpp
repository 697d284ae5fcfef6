#include "PositionReader.h"

#include "masters/ContractName.h"
#include "platform/files/ValueSense.h"

#include <QHash>

namespace velto::trades {

namespace {

// A day's contracts are a few dozen; a file whose every line names another
// would otherwise grow the names without end.
constexpr qsizetype kNamesKept = 4096;

QString fieldFailure(int field, QStringView text, const char* what) {
    return QStringLiteral("Field %1 (\"%2\") is no %3.").arg(field + 1).arg(text, QLatin1String(what));
}

files::Parsed<QDate> readPositionDate(QStringView text, const PositionDate& how) {
    if (!how.byCharacters)
        return files::readDate(text, how.form);
    return files::readDate(
        files::columns(text, 1, 2) + u'-' + files::columns(text, 4, 6) + u'-' + files::columns(text, 8, 11),
        files::DateForm::DdMonYyyy);
}

QStringView instrumentOfCode(QStringView code) {
    static const QString futures = QStringLiteral("FUTCUR"), options = QStringLiteral("OPTCUR");
    return code.size() == 6 && code.endsWith(QLatin1String("FUT")) ? futures : options;
}

// Every field, empty and trailing empty ones kept, as views over the line,
// in one pass over its characters: a search call per field cost more than
// the fields' own short run.
void splitInto(QVarLengthArray<QStringView, 48>& fields, QStringView text) {
    fields.clear();
    const QChar* const begin = text.data();
    const QChar* const end = begin + text.size();
    const QChar* start = begin;
    for (const QChar* at = begin; at != end; ++at)
        if (*at == u',') {
            fields.append(QStringView(start, at));
            start = at + 1;
        }
    fields.append(QStringView(start, end));
}

QStringView fieldAt(const QVarLengthArray<QStringView, 48>& fields, int index) {
    return index < fields.size() ? fields[index] : QStringView();
}

// A minus, digits and decimals, in no more characters than a double holds
// digits: a number strictNumber() reads, and its column may take as written.
bool shortPlainNumber(QStringView text) {
    constexpr qsizetype kDoubleDigits = 15;
    if (text.isEmpty() || text.size() > kDoubleDigits)
        return false;
    qsizetype i = text.front() == u'-' ? 1 : 0;
    const auto digits = [&] {
        const qsizetype from = i;
        while (i < text.size() && text[i] >= u'0' && text[i] <= u'9')
            ++i;
        return i > from;
    };
    if (!digits())
        return false;
    if (i < text.size() && text[i] == u'.') {
        ++i;
        if (!digits())
            return false;
    }
    return i == text.size();
}

}  // namespace

double PositionValue::numberValue() const { return text.isEmpty() ? number : *files::strictNumber(text); }

// The contract names of a read, made once per contract rather than once per
// line: building a name is several strings of its own.
class PositionReader::ContractNames {
public:
    QStringView of(QStringView instrumentType, QStringView symbol, const QDate& expiry) {
        key_.resize(0);
        key_.append(instrumentType).append(QChar(0)).append(symbol).append(QChar(0));
        const qint64 day = expiry.toJulianDay();
        key_.append(QChar(char16_t(day >> 16))).append(QChar(char16_t(day & 0xFFFF)));
        auto found = names_.constFind(key_);
        if (found == names_.cend()) {
            if (names_.size() >= kNamesKept)
                names_.clear();
            found = names_.insert(key_, masters::contractName(instrumentType.toString(), symbol.toString(), expiry));
        }
        return *found;
    }

private:
    QString key_;
    QHash<QString, QString> names_;
};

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
    if (layout_.netLongField >= 0)
        names << QStringLiteral("NETQTY");
    return names;
}

std::optional<QString> PositionReader::convert(const Fields& fields, const QDate& lineDate, ContractNames& names,
                                               std::vector<PositionValue>& values, QStringView& instrumentType) const {
    if (fields.size() < layout_.fields)
        return files::tooFewFields(layout_.fields, fields.size());
    const QStringView expiryText = fieldAt(fields, layout_.expiryField);
    const files::Parsed<QDate> expiry = readPositionDate(expiryText, layout_.expiryDate);
    if (!expiry)
        return fieldFailure(layout_.expiryField, expiryText, "expiry date");
    const QStringView instrumentField = fieldAt(fields, layout_.instrumentField);
    instrumentType = layout_.instrumentFromCode ? instrumentOfCode(instrumentField) : instrumentField;
    values.clear();
    const auto add = [&](PositionValue::Kind kind) -> PositionValue& {
        PositionValue& added = values.emplace_back();
        added.kind = kind;
        return added;
    };
    const auto text = [&](QStringView value) { add(PositionValue::Kind::Text).text = value; };
    const auto day = [&](const QDate& value) { add(PositionValue::Kind::Day).day = value; };
    day(layout_.storesLineDate ? lineDate : date_);
    day(*expiry);
    text(names.of(instrumentType, fieldAt(fields, layout_.symbolField), *expiry));
    text(layout_.exchange);
    if (layout_.instrumentFromCode)
        text(instrumentType);
    for (const PositionField& f : layout_.texts) {
        const QStringView value = fieldAt(fields, f.field);
        text(value.isEmpty() && qstrcmp(f.column, "OPTIONTYPE") == 0 && !layout_.emptyOptionType.isEmpty()
                 ? QStringView(layout_.emptyOptionType)
                 : value);
    }
    for (const PositionField& f : layout_.numbers) {
        const QStringView value = fieldAt(fields, f.field);
        PositionValue& number = add(PositionValue::Kind::Number);
        if (layout_.blankNumbers) {
            const files::Parsed<double> read = files::numberOrBlank(value);
            if (!read)
                return fieldFailure(f.field, value, "number");
            number.number = *read;
        } else if (shortPlainNumber(value)) {
            number.text = value;
        } else {
            const files::Parsed<double> strict = files::strictNumber(value);
            if (!strict)
                return fieldFailure(f.field, value, "number");
            number.number = *strict;
        }
    }
    for (const PositionConstant& c : layout_.constants)
        add(PositionValue::Kind::Constant).constant = &c.value;
    if (layout_.netLongField >= 0) {
        const QStringView longText = fieldAt(fields, layout_.netLongField);
        const QStringView shortText = fieldAt(fields, layout_.netShortField);
        const files::Parsed<double> longQuantity = files::numberOrBlank(longText);
        if (!longQuantity)
            return fieldFailure(layout_.netLongField, longText, "number");
        const files::Parsed<double> shortQuantity = files::numberOrBlank(shortText);
        if (!shortQuantity)
            return fieldFailure(layout_.netShortField, shortText, "number");
        add(PositionValue::Kind::Number).number = *longQuantity - *shortQuantity;
    }
    return std::nullopt;
}

files::ReadOutcome PositionReader::read(files::LineReader& lines, const Sink& sink, files::BadLines& bad) const {
    files::Line line;
    if (layout_.header)
        lines.next(line);
    std::optional<QDate> fileDate;
    Fields fields;
    ContractNames names;
    std::vector<PositionValue> values;
    values.reserve(columns().size());
    files::RepeatedKeys positions;
    QString position;
    bool anyLine = false;
    while (lines.next(line)) {
        if (QStringView(line.text).trimmed().isEmpty())
            continue;
        anyLine = true;
        splitInto(fields, line.text);
        // Layouts that store the chosen date read field 0 of line 1 only.
        QDate lineDate = date_;
        if (!fileDate || layout_.storesLineDate) {
            const files::Parsed<QDate> read = readPositionDate(fields[0], layout_.lineDate);
            if (!read) {
                bad.add(lines, line, fieldFailure(0, fields[0], "position date"));
                continue;
            }
            lineDate = *read;
        }
        if (!fileDate) {
            if (lineDate != date_)
                return files::ReadOutcome::refused(OtherDate, QStringLiteral("File Doesn't Belong to given Date"));
            fileDate = lineDate;
        } else if (const files::Parsed<QDate> ofDay = files::ofDayChosen(lineDate, *fileDate); !ofDay) {
            bad.add(lines, line, ofDay.reason());
            continue;
        }
        QStringView instrumentType;
        if (const std::optional<QString> failure = convert(fields, lineDate, names, values, instrumentType)) {
            bad.add(lines, line, *failure);
            continue;
        }
        if (layout_.positionFields > 0) {
            position.resize(0);
            for (int i = 0; i < layout_.positionFields; ++i)
                position.append(fields[i].trimmed()).append(QChar(0));
            if (const std::optional<QString> repeated = positions.repeated(position, line.number)) {
                bad.add(lines, line, *repeated);
                continue;
            }
        }
        sink({line.number, line.text, instrumentType, values});
    }
    if (!anyLine)
        return files::ReadOutcome::emptyFile(lines.fileName());
    return {};
}

}  // namespace velto::trades

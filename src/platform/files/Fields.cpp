#include "Files.h"

#include "Blanks.h"

namespace velto::files {

namespace {

constexpr QChar kQuote = u'"';

// Blanks around an enclosed field, unless the delimiter is one itself.
qsizetype skipBlanks(QStringView text, qsizetype at, QChar delimiter) {
    while (at < text.size() && isBlank(text[at]) && text[at] != delimiter)
        ++at;
    return at;
}

// Fields are cut by plain loops over a list sized beforehand: the layouts
// are wide and the files long, and a search call per field and the list's
// growth showed in the benchmark.
QStringList sizedList(QStringView text, QChar delimiter) {
    qsizetype count = 1;
    for (const QChar c : text)
        count += c == delimiter;
    QStringList fields;
    fields.reserve(count);
    return fields;
}

qsizetype delimiterFrom(QStringView text, qsizetype at, QChar delimiter) {
    while (at < text.size() && text[at] != delimiter)
        ++at;
    return at;
}

QStringList splitPlain(QStringView text, QChar delimiter) {
    QStringList fields = sizedList(text, delimiter);
    for (qsizetype start = 0;;) {
        const qsizetype end = delimiterFrom(text, start, delimiter);
        fields.emplaceBack(text.data() + start, end - start);
        if (end == text.size())
            return fields;
        start = end + 1;
    }
}

// An enclosed field from its opening quote at `at`: its text into `field`,
// and where the next field starts (past the end after the last field).
Parsed<qsizetype> readEnclosed(QStringView text, qsizetype at, QChar delimiter, QString& field) {
    qsizetype from = at + 1;
    for (;;) {
        const qsizetype quote = text.indexOf(kQuote, from);
        if (quote < 0)
            return Failure{QStringLiteral("a quote is not closed")};
        field.append(text.sliced(from, quote - from));
        if (quote + 1 < text.size() && text[quote + 1] == kQuote) {
            field.append(kQuote);
            from = quote + 2;
            continue;
        }
        const qsizetype after = skipBlanks(text, quote + 1, delimiter);
        if (after == text.size() || text[after] == delimiter)
            return after + 1;
        return Failure{QStringLiteral("text follows a closing quote")};
    }
}

Parsed<QStringList> splitEnclosed(QStringView text, QChar delimiter) {
    QStringList fields = sizedList(text, delimiter);
    qsizetype start = 0;
    while (start <= text.size()) {
        const qsizetype first = skipBlanks(text, start, delimiter);
        if (first < text.size() && text[first] == kQuote) {
            QString field;
            const Parsed<qsizetype> next = readEnclosed(text, first, delimiter, field);
            if (!next)
                return Failure{QStringLiteral("field %1: %2").arg(fields.size() + 1).arg(next.reason())};
            fields.append(field);
            start = *next;
            continue;
        }
        const qsizetype end = delimiterFrom(text, start, delimiter);
        fields.emplaceBack(text.data() + start, end - start);
        start = end + 1;
    }
    return fields;
}

}  // namespace

Parsed<QStringList> splitFields(QStringView text, QChar delimiter, Quoting quoting) {
    if (quoting == Quoting::Double)
        return splitEnclosed(text, delimiter);
    return splitPlain(text, delimiter);
}

const QString& Record::field(qsizetype index) const {
    static const QString none;
    return index >= 0 && index < fields_.size() ? fields_[index] : none;
}

QString Record::tooFewFields(qsizetype count) const {
    if (fields_.size() >= count)
        return {};
    return QStringLiteral("%1 fields needed, %2 found").arg(count).arg(fields_.size());
}

Parsed<Record> splitRecord(const Line& line, QChar delimiter, Quoting quoting) {
    Parsed<QStringList> fields = splitFields(line.text, delimiter, quoting);
    if (!fields)
        return Failure{fields.reason()};
    return Record(line, *std::move(fields));
}

QString columns(QStringView text, qsizetype first, qsizetype last) {
    const qsizetype start = std::max<qsizetype>(first, 1) - 1;
    if (start >= text.size() || last < first)
        return {};
    return text.sliced(start, std::min(last, text.size()) - start).toString();
}

QString from(QStringView text, qsizetype first) { return columns(text, first, text.size()); }

}  // namespace velto::files

#include "Files.h"

#include "Blanks.h"

namespace velto::files {

namespace {

// Blanks around an enclosed field, unless the delimiter is one itself.
qsizetype skipBlanks(QStringView text, qsizetype at, QChar delimiter) {
    while (at < text.size() && isBlank(text[at]) && text[at] != delimiter)
        ++at;
    return at;
}

qsizetype delimiterFrom(QStringView text, qsizetype at, QChar delimiter) {
    while (at < text.size() && text[at] != delimiter)
        ++at;
    return at;
}

// Where the fields go: a list of strings of their own, or views over the
// line (and over the few enclosed fields that differ from their text).
// Fields are cut by plain loops into a list sized beforehand: the layouts
// are wide and the files long, and a search call per field and the list's
// growth showed in the benchmark.
struct IntoStrings {
    QStringList& fields;
    qsizetype size() const { return fields.size(); }
    void reserve(qsizetype count) {
        fields.clear();
        fields.reserve(count);
    }
    void plain(QStringView field) { fields.emplaceBack(field.data(), field.size()); }
    void own(QString field) { fields.append(std::move(field)); }
};

struct IntoViews {
    FieldViews& into;
    qsizetype size() const { return qsizetype(into.fields.size()); }
    void reserve(qsizetype count) {
        into.fields.clear();
        into.fields.reserve(std::size_t(count));
        into.owned.clear();
    }
    void plain(QStringView field) { into.fields.push_back(field); }
    void own(QString field) { into.fields.push_back(into.owned.emplaceBack(std::move(field))); }
};

template <typename Into>
void prepare(Into& fields, QStringView text, QChar delimiter) {
    qsizetype count = 1;
    for (const QChar c : text)
        count += c == delimiter;
    fields.reserve(count);
}

template <typename Into>
void splitPlain(Into& fields, QStringView text, QChar delimiter) {
    for (qsizetype start = 0;;) {
        const qsizetype end = delimiterFrom(text, start, delimiter);
        fields.plain(text.sliced(start, end - start));
        if (end == text.size())
            return;
        start = end + 1;
    }
}

// An enclosed field from its opening quote at `at` into `fields`: the text
// between its quotes where it holds no doubled quote, else the text with
// each pair read as one; and where the next field starts (past the end
// after the last field).
template <typename Into>
Parsed<qsizetype> readEnclosed(Into& fields, QStringView text, qsizetype at, QChar delimiter, QChar quote) {
    qsizetype from = at + 1;
    std::optional<QString> unquoted;
    for (;;) {
        const qsizetype closing = text.indexOf(quote, from);
        if (closing < 0)
            return Failure{QStringLiteral("a quote is not closed")};
        const QStringView part = text.sliced(from, closing - from);
        if (closing + 1 < text.size() && text[closing + 1] == quote) {
            if (!unquoted)
                unquoted.emplace();
            unquoted->append(part).append(quote);
            from = closing + 2;
            continue;
        }
        const qsizetype after = skipBlanks(text, closing + 1, delimiter);
        if (after != text.size() && text[after] != delimiter)
            return Failure{QStringLiteral("text follows a closing quote")};
        if (unquoted)
            fields.own(unquoted->append(part));
        else
            fields.plain(part);
        return after + 1;
    }
}

template <typename Into>
std::optional<SplitFailure> splitEnclosed(Into& fields, QStringView text, QChar delimiter, QChar quote) {
    qsizetype start = 0;
    while (start <= text.size()) {
        const qsizetype first = skipBlanks(text, start, delimiter);
        if (first < text.size() && text[first] == quote) {
            const Parsed<qsizetype> next = readEnclosed(fields, text, first, delimiter, quote);
            if (!next)
                return SplitFailure{fields.size() + 1, next.reason()};
            start = *next;
            continue;
        }
        const qsizetype end = delimiterFrom(text, start, delimiter);
        fields.plain(text.sliced(start, end - start));
        start = end + 1;
    }
    return std::nullopt;
}

template <typename Into>
std::optional<SplitFailure> split(Into fields, QStringView text, QChar delimiter, Quoting quoting, QChar enclosure) {
    prepare(fields, text, delimiter);
    if (quoting == Quoting::Double)
        return splitEnclosed(fields, text, delimiter, enclosure);
    splitPlain(fields, text, delimiter);
    return std::nullopt;
}

}  // namespace

std::optional<SplitFailure> splitFieldsInto(QStringList& fields, QStringView text, QChar delimiter, Quoting quoting,
                                            QChar enclosure) {
    return split(IntoStrings{fields}, text, delimiter, quoting, enclosure);
}

std::optional<SplitFailure> splitFieldViews(FieldViews& fields, QStringView text, QChar delimiter, Quoting quoting,
                                            QChar enclosure) {
    return split(IntoViews{fields}, text, delimiter, quoting, enclosure);
}

Parsed<QStringList> splitFields(QStringView text, QChar delimiter, Quoting quoting, QChar enclosure) {
    QStringList fields;
    if (const auto failure = splitFieldsInto(fields, text, delimiter, quoting, enclosure))
        return Failure{QStringLiteral("field %1: %2").arg(failure->field).arg(failure->reason)};
    return fields;
}

const QString& Record::field(qsizetype index) const {
    static const QString none;
    return index >= 0 && index < fields_.size() ? fields_[index] : none;
}

QString Record::tooFewFields(qsizetype count) const {
    return fields_.size() >= count ? QString() : files::tooFewFields(count, fields_.size());
}

QString tooFewFields(qsizetype needed, qsizetype found) {
    return QStringLiteral("%1 fields needed, %2 found").arg(needed).arg(found);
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

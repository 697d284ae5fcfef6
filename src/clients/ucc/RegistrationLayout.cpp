#include "RegistrationLayout.h"

#include "platform/files/Files.h"

namespace velto::clients::ucc {

void ClientRow::read() {
    texts_.resize(size_t(query_.columnCount()));
    for (size_t i = 0; i < texts_.size(); ++i)
        texts_[i] = query_.text(int(i));
}

const QString& ClientRow::text(int column) const {
    static const QString none;
    return column < 0 || size_t(column) >= texts_.size() ? none : texts_[size_t(column)];
}

QChar ClientRow::panCategory() const {
    const QString& pan = text(pan_);
    return pan.size() >= 4 ? pan[3] : QChar();
}

QString writeDate(const QDate& day, DateStyle style) {
    switch (style) {
    case DateStyle::DdMonYyyy:
        return files::writeDayMonthYear(day, QLatin1Char('-'), true);
    case DateStyle::DdMmYyyy:
        return files::writeDayMonthYear(day, QChar(), false);
    case DateStyle::DdMmYyyySlashed:
        return files::writeDayMonthYear(day, QLatin1Char('/'), false);
    }
    return {};
}

Source constant(const QString& text) {
    Source s;
    s.text = text;
    return s;
}

Source column(const QString& name, ColumnForm form) {
    Source s;
    s.kind = Source::Kind::Column;
    s.text = name;
    s.form = form;
    return s;
}

Source date(const QString& name, DateStyle style) {
    Source s;
    s.kind = Source::Kind::Date;
    s.text = name;
    s.style = style;
    return s;
}

Source clientCode() {
    Source s;
    s.kind = Source::Kind::Code;
    return s;
}

Source namePart(NamePart part) {
    Source s;
    s.kind = Source::Kind::Name;
    s.part = part;
    return s;
}

Source byPanCategory(std::vector<std::pair<QString, Source>> choices, Source otherwise) {
    Source s;
    s.kind = Source::Kind::ByPanCategory;
    for (auto& [categories, source] : choices) {
        s.categories << categories;
        s.sources.push_back(std::move(source));
    }
    s.sources.push_back(std::move(otherwise));
    return s;
}

Source byPermanentFlag(Source whenSeparate, Source otherwise) {
    Source s;
    s.kind = Source::Kind::ByPermanentFlag;
    s.sources = {std::move(whenSeparate), std::move(otherwise)};
    return s;
}

Source join(std::vector<Source> parts, const QString& separator) {
    Source s;
    s.kind = Source::Kind::Join;
    s.text = separator;
    s.sources = std::move(parts);
    return s;
}

Source computed(QString (*rule)(const ClientRow&), QStringList reads) {
    Source s;
    s.kind = Source::Kind::Computed;
    s.computed = rule;
    s.reads = std::move(reads);
    return s;
}

QString bankAccountTypeCode(const ClientRow& row) {
    const QString type = row.text(QStringLiteral("AC_TYPE")).left(1);
    return type == QLatin1String("S")   ? QStringLiteral("10")
           : type == QLatin1String("C") ? QStringLiteral("11")
                                        : QStringLiteral("99");
}

namespace {

void addColumns(const Source& s, QStringList& columns) {
    const auto add = [&](const QString& name) {
        if (!columns.contains(name))
            columns << name;
    };
    switch (s.kind) {
    case Source::Kind::Column:
    case Source::Kind::Date:
        add(s.text);
        break;
    case Source::Kind::ByPanCategory:
        add(QStringLiteral("ITAXNO"));
        break;
    case Source::Kind::ByPermanentFlag:
        add(QStringLiteral("CPFLAG"));
        break;
    case Source::Kind::Computed:
        for (const QString& name : s.reads)
            add(name);
        break;
    default:
        break;
    }
    for (const Source& part : s.sources)
        addColumns(part, columns);
}

void place(Source& s, const QHash<QString, int>& columns) {
    if (s.kind == Source::Kind::Column || s.kind == Source::Kind::Date)
        s.column = columns.value(s.text, -1);
    else if (s.kind == Source::Kind::ByPermanentFlag)
        s.column = columns.value(QStringLiteral("CPFLAG"), -1);
    for (Source& part : s.sources)
        place(part, columns);
}

// A column's text in a form that changes it; AsStored and Trimmed are
// appended as they stand.
QString changedText(const QString& text, ColumnForm form) {
    switch (form) {
    case ColumnForm::WithoutCommas:
        return QString(text).remove(QLatin1Char(','));
    case ColumnForm::CommasAsBlanks:
        return QString(text).replace(QLatin1Char(','), QLatin1Char(' '));
    case ColumnForm::TrimmedCommasAsBlanks:
        return text.trimmed().replace(QLatin1Char(','), QLatin1Char(' '));
    case ColumnForm::AsStored:
    case ColumnForm::Trimmed:
        break;
    }
    return text;
}

// Appends the source's value to `line`, without a copy of what the row or
// the layout already holds.
void appendValue(QString& line, const Source& s, const ClientRow& row) {
    switch (s.kind) {
    case Source::Kind::Constant:
        line += s.text;
        return;
    case Source::Kind::Column: {
        const QString& text = row.text(s.column);
        if (s.form == ColumnForm::AsStored)
            line += text;
        else if (s.form == ColumnForm::Trimmed)
            line += QStringView(text).trimmed();
        else
            line += changedText(text, s.form);
        return;
    }
    case Source::Kind::Date:
        line += writeDate(row.date(s.column), s.style);
        return;
    case Source::Kind::Code:
        line += row.code();
        return;
    case Source::Kind::Name:
        line += s.part == NamePart::First    ? row.name().first
                : s.part == NamePart::Middle ? row.name().middle
                                             : row.name().last;
        return;
    case Source::Kind::ByPanCategory: {
        const QChar category = row.panCategory();
        for (qsizetype i = 0; i < s.categories.size(); ++i)
            if (!category.isNull() && s.categories[i].contains(category))
                return appendValue(line, s.sources[size_t(i)], row);
        return appendValue(line, s.sources.back(), row);
    }
    case Source::Kind::ByPermanentFlag:
        return appendValue(line, s.sources[row.text(s.column) == QLatin1String("N") ? 0 : 1], row);
    case Source::Kind::Join:
        for (const Source& part : s.sources) {
            if (&part != &s.sources.front())
                line += s.text;
            appendValue(line, part, row);
        }
        return;
    case Source::Kind::Computed:
        line += s.computed(row);
        return;
    }
}

}  // namespace

QStringList columnsRead(const RegistrationLayout& layout) {
    QStringList columns{QStringLiteral("PAR_CODE"), QStringLiteral("PAR_NAME"), QStringLiteral("ITAXNO"),
                        QStringLiteral("SHORTCODE")};
    for (const RecordLayout& record : layout.records)
        for (const Field& field : record.fields)
            addColumns(field.source, columns);
    return columns;
}

void placeColumns(RegistrationLayout& layout, const QHash<QString, int>& columns) {
    for (RecordLayout& record : layout.records)
        for (Field& field : record.fields)
            place(field.source, columns);
}

void formRecord(const RecordLayout& record, QChar separator, const ClientRow& row, QString& line) {
    line.truncate(0);
    for (const Field& field : record.fields) {
        if (&field != &record.fields.front())
            line += separator;
        const qsizetype from = line.size();
        appendValue(line, field.source, row);
        // Blanked in the line, which is this record's own, so that the value
        // shared with the query's row is never copied to be changed.
        for (qsizetype i = from; i < line.size(); ++i)
            if (const QChar c = line.at(i); c == separator || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
                line[i] = QLatin1Char(' ');
        // A run of fields of one source repeats the value just written.
        const QString repeated = field.last > field.first ? line.sliced(from) : QString();
        for (int n = field.first; n < field.last; ++n) {
            line += separator;
            line += repeated;
        }
    }
}

}  // namespace velto::clients::ucc

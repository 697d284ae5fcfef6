/*
 * Turns a layout's field rules into record lines. Small builder functions make Source values,
 * which may nest; columnsRead walks that tree to collect the columns a query must supply, and
 * placeColumns walks it again to store each column's position and to flag whether it is read as
 * text, as date or both. ClientRow::read then fetches just the flagged cells of the current row.
 * RecordForm splits a record into fixed texts and varying sources once, and its form method
 * replays those pieces for each client, so columns must be placed before the first row is read.
 */
#include "RegistrationLayout.h"

#include "platform/files/Files.h"
#include "platform/format/Csv.h"

#include <algorithm>

namespace velto::clients::ucc {

// Must run after each move of the query to a new row: the accessors serve what was stored here,
// and dropping the cached name keeps one client's name from reaching the next.
void ClientRow::read() {
    name_.reset();
    // The smaller count bounds the loop, so neither the query nor the reading flags are indexed
    // past their end. A cell without a flag keeps the empty text or null date that resize gave it.
    const size_t columns = std::min(size_t(query_.columnCount()), reading_.size());
    texts_.resize(columns);
    dates_.resize(columns);
    for (size_t i = 0; i < columns; ++i) {
        if (reading_[i].text)
            texts_[i] = query_.text(int(i));
        if (reading_[i].date)
            dates_[i] = query_.date(int(i));
    }
}

// A column that is absent (-1) or beyond the cells read gives an empty text, not an error. The
// static empty string lets a reference be returned in that case too; a reference to a cell shows
// the next client's text after the next read().
const QString& ClientRow::text(int column) const {
    static const QString none;
    return column < 0 || size_t(column) >= texts_.size() ? none : texts_[size_t(column)];
}

QDate ClientRow::date(int column) const {
    return column < 0 || size_t(column) >= dates_.size() ? QDate() : dates_[size_t(column)];
}

const FullName& ClientRow::name() const {
    if (!name_)
        name_ = splitFullName(text(nameColumn_));
    return *name_;
}

// "ABCPK1234L" gives 'P'; a text of three characters or fewer gives a null QChar, which matches no
// category list.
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

// NOLINTNEXTLINE(performance-unnecessary-value-param): taken by value, its sources are moved out below
Source byPanCategory(std::vector<std::pair<QString, Source>> choices, Source otherwise) {
    Source s;
    s.kind = Source::Kind::ByPanCategory;
    // Entry i of categories belongs to entry i of sources, so both grow together. The fallback
    // pushed after the loop makes sources one longer, and appendValue counts on it being last.
    for (auto& [categories, source] : choices) {
        s.categories << categories;
        s.sources.push_back(std::move(source));
    }
    s.sources.push_back(std::move(otherwise));
    return s;
}

// The order is fixed: appendValue takes index 0 for "N" and index 1 for the rest.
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

// `reads` must name each column the rule asks for, as text. One left out is fetched only if
// another field happens to use it, and otherwise the rule sees an empty string; a date wanted by
// the rule is not requested here either.
Source computed(QString (*rule)(const ClientRow&), QStringList reads) {
    Source s;
    s.kind = Source::Kind::Computed;
    s.computed = rule;
    s.reads = std::move(reads);
    return s;
}

QString bankAccountTypeCode(const ClientRow& row) {
    const QString type = row.text(QStringLiteral("AC_TYPE")).left(1);
    // The comparison is case-sensitive: "SAVINGS" gives "10", while "savings" and an empty type
    // both give "99".
    return type == QLatin1String("S")   ? QStringLiteral("10")
           : type == QLatin1String("C") ? QStringLiteral("11")
                                        : QStringLiteral("99");
}

namespace {

// The code, the name and the PAN, which a client row reads whatever the
// layout.
QStringList everyRecordReads() {
    // PAR_CODE is needed even when the short code identifies the client, because unwritable
    // letters are noted under it.
    return {QStringLiteral("PAR_CODE"), QStringLiteral("PAR_NAME"), QStringLiteral("ITAXNO"),
            QStringLiteral("SHORTCODE")};
}

// Calls `read` with each column the source itself reads, not its parts, and
// whether it reads it as a date.
template <typename Read>
void columnsOf(const Source& s, Read read) {
    switch (s.kind) {
    case Source::Kind::Column:
        read(s.text, false);
        break;
    case Source::Kind::Date:
        read(s.text, true);
        break;
    case Source::Kind::ByPanCategory:
        read(QStringLiteral("ITAXNO"), false);
        break;
    case Source::Kind::ByPermanentFlag:
        read(QStringLiteral("CPFLAG"), false);
        break;
    case Source::Kind::Computed:
        for (const QString& name : s.reads)
            read(name, false);
        break;
    // Constants read nothing, codes and names rely on the columns everyRecordReads adds, and a
    // join's columns are found through its parts by the callers' recursion.
    default:
        break;
    }
}

void addColumns(const Source& s, QStringList& columns) {
    columnsOf(s, [&](const QString& name, bool) {
        if (!columns.contains(name))
            columns << name;
    });
    // Choices are followed whichever of them a client will take, since the query is built before
    // any row is known.
    for (const Source& part : s.sources)
        addColumns(part, columns);
}

void place(Source& s, const QHash<QString, int>& columns, std::vector<ColumnReading>& reading) {
    // Flags are only ever set, never cleared, so a column used as text in one field and as a date
    // in another ends up with both. A name missing from the query is passed over.
    columnsOf(s, [&](const QString& name, bool asDate) {
        if (const int at = columns.value(name, -1); at >= 0)
            (asDate ? reading[size_t(at)].date : reading[size_t(at)].text) = true;
    });
    // A missing column is stored as -1, which the row's accessors answer with an empty value.
    if (s.kind == Source::Kind::Column || s.kind == Source::Kind::Date)
        s.column = columns.value(s.text, -1);
    else if (s.kind == Source::Kind::ByPermanentFlag)
        s.column = columns.value(QStringLiteral("CPFLAG"), -1);
    for (Source& part : s.sources)
        place(part, columns, reading);
}

// Appends a column's text to `line` in its form, changed where it stands
// in the line rather than in a copy of the value made for it.
void appendColumn(QString& line, const QString& text, ColumnForm form) {
    const bool trimmed = form == ColumnForm::Trimmed || form == ColumnForm::TrimmedCommasAsBlanks;
    // Earlier fields already stand in the line, so the changes below start here and leave their
    // text and separators alone.
    const qsizetype from = line.size();
    line += trimmed ? QStringView(text).trimmed() : QStringView(text);
    if (form == ColumnForm::WithoutCommas) {
        // Taken after the append, which may move the buffer. The kept characters slide left over
        // the commas: "1,20,000" becomes "120000" at the front of its stretch, and the two
        // leftover characters are cut off.
        QChar* const value = line.data();
        qsizetype kept = from;
        for (qsizetype i = from; i < line.size(); ++i)
            if (value[i] != QLatin1Char(','))
                value[kept++] = value[i];
        line.truncate(kept);
    } else if (form == ColumnForm::CommasAsBlanks || form == ColumnForm::TrimmedCommasAsBlanks) {
        std::replace(line.begin() + from, line.end(), QChar(u','), QChar(u' '));
    }
}

// Appends the source's value to `line`, without a copy of what the row or
// the layout already holds.
void appendValue(QString& line, const Source& s, const ClientRow& row) {
    switch (s.kind) {
    case Source::Kind::Constant:
        line += s.text;
        return;
    case Source::Kind::Column:
        appendColumn(line, row.text(s.column), s.form);
        return;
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
        // The first list holding the category wins. With choices "HC" and "P", a 'C' takes source
        // 0, a 'P' source 1, and an 'F' or a null category the last one.
        const QChar category = row.panCategory();
        for (qsizetype i = 0; i < s.categories.size(); ++i)
            if (!category.isNull() && s.categories[i].contains(category))
                return appendValue(line, s.sources[size_t(i)], row);
        return appendValue(line, s.sources.back(), row);
    }
    case Source::Kind::ByPermanentFlag:
        // Only exactly "N" takes the first source; "n", "N " and an empty flag take the second.
        return appendValue(line, s.sources[row.text(s.column) == QLatin1String("N") ? 0 : 1], row);
    case Source::Kind::Join:
        // An empty part still gets its separator: "A", "" and "B" joined by ", " give "A, , B".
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

// The client-master columns whose text a source writes (not those that
// only choose between its parts).
void writtenColumns(const Source& s, QStringList& columns) {
    const auto add = [&](const QString& column) {
        if (!columns.contains(column))
            columns << column;
    };
    switch (s.kind) {
    case Source::Kind::Column:
    case Source::Kind::Date:
        add(s.text);
        break;
    case Source::Kind::Name:
        add(QStringLiteral("PAR_NAME"));
        break;
    case Source::Kind::Computed:
        for (const QString& column : s.reads)
            add(column);
        break;
    default:
        break;
    }
    // A choice by category or flag lists the columns of all its alternatives, not just the one the
    // client took.
    for (const Source& part : s.sources)
        writtenColumns(part, columns);
}

// "field 3 (PAR_NAME)": the field's number and the columns the client
// master keeps its text in, for whoever must mend it there.
QString fieldName(const Field& field) {
    // A field made only of constants or the client code yields no column, so its name is the bare
    // number.
    QStringList columns;
    writtenColumns(field.source, columns);
    const QString number = QStringLiteral("field %1").arg(field.first);
    return columns.isEmpty() ? number : QStringLiteral("%1 (%2)").arg(number, columns.join(QStringLiteral(", ")));
}

}  // namespace

QStringList columnsRead(const RegistrationLayout& layout) {
    QStringList columns = everyRecordReads();
    for (const RecordLayout& record : layout.records)
        for (const Field& field : record.fields)
            addColumns(field.source, columns);
    return columns;
}

// Positions in `columns` must run from 0 to its size less one, as they index the vector sized
// here.
std::vector<ColumnReading> placeColumns(RegistrationLayout& layout, const QHash<QString, int>& columns) {
    std::vector<ColumnReading> reading(size_t(columns.size()));
    for (const QString& name : everyRecordReads())
        if (const int at = columns.value(name, -1); at >= 0)
            reading[size_t(at)].text = true;
    for (RecordLayout& record : layout.records)
        for (Field& field : record.fields)
            place(field.source, columns, reading);
    return reading;
}

RecordForm::RecordForm(const RecordLayout& record, QChar separator) : separator_(separator) {
    // Gathers fixed text until a varying field interrupts it. With '|', a constant "C" in field 1,
    // a column in field 2 and blanks in 3 to 5 give the pieces "C|", the column, and "|||".
    QString same;
    for (const Field& field : record.fields) {
        const bool first = &field == &record.fields.front();
        if (field.source.kind != Source::Kind::Constant) {
            if (!first)
                same += separator;
            if (!same.isEmpty())
                pieces_.push_back({same, nullptr, 0, QString()});
            same.clear();
            pieces_.push_back({QString(), &field.source, field.last - field.first + 1, fieldName(field)});
            continue;
        }
        QString value = field.source.text;
        // Cleaned before it is joined, so that the separators added between fields are not
        // themselves blanked.
        format::blankSeparators(value, 0, separator);
        for (int n = field.first; n <= field.last; ++n) {
            if (!first || n > field.first)
                same += separator;
            same += value;
        }
    }
    if (!same.isEmpty())
        pieces_.push_back({same, nullptr, 0, QString()});
}

void RecordForm::form(const ClientRow& row, QString& line, files::UnwrittenLetters& unwritten) const {
    // Truncating empties the line but keeps its buffer, which clear() would give up.
    line.truncate(0);
    for (const Piece& piece : pieces_) {
        if (!piece.source) {
            line += piece.text;
            continue;
        }
        // Marks where this value begins, so that the check and the blanking below touch it alone.
        // The check comes first and so sees the value before its separators are blanked.
        const qsizetype from = line.size();
        appendValue(line, *piece.source, row);
        if (const QStringView value = QStringView(line).sliced(from); !unwritten.holds(value))
            unwritten.note(row.text(QStringLiteral("PAR_CODE")), piece.name, value);
        // Blanked in the line, which is this record's own, so that a value
        // shared with the query's row is never copied to be changed.
        format::blankSeparators(line, from, separator_);
        // A run of fields of one source repeats the value just written.
        if (piece.fields > 1) {
            // A copy is needed because appending may move the line's buffer under a view of it. It
            // is taken after the blanking, so the repeats need none: "X" over three fields becomes
            // "X|X|X".
            const QString repeated = line.sliced(from);
            for (int n = 1; n < piece.fields; ++n) {
                line += separator_;
                line += repeated;
            }
        }
    }
}

}  // namespace velto::clients::ucc

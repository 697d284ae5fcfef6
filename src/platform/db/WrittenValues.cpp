/*
 * Reads the text of an INSERT or UPDATE to tell which values it puts into which columns, without
 * running it. writtenValues picks the kind of statement by its first words and hands the position
 * after them to insertValues or updateValues. These walk forward through a StatementText, which
 * cuts lists into spans and turns each span into a name or a value. All positions are offsets that
 * hold in both the statement and its mask, so the two texts must stay aligned character by
 * character.
 */
#include "WrittenValues.h"

#include "NumberedMarks.h"

#include <QRegularExpression>
#include <tuple>

namespace velto::db {

namespace {

// "$" and "#" count as parts of a name, as in Oracle identifiers, so a keyword that follows one of
// them is taken as the tail of a longer name.
bool isNamePart(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#'; }

// [begin, end) of the statement's text.
struct Span {
    qsizetype begin = 0;
    qsizetype end = 0;
};

// The statement read through its mask (see sqlCodeMask): structure from the
// mask, names and quoted text from the statement itself.
class StatementText {
public:
    // Keeps references to `sql` and `params`, so both must outlive this object. The place of a "?"
    // in marks_ is also the index of its positional value, which is why the marks are collected
    // over the whole statement before any list is read.
    StatementText(const QString& sql, const Params& params) : sql_(sql), mask_(sqlCodeMask(sql)), params_(params) {
        for (qsizetype i = 0; i < mask_.size(); ++i)
            if (mask_[i] == u'?')
                marks_ << i;
    }

    // Past the end this gives a null character, so callers can compare the result with "(" or ","
    // without testing the length first.
    QChar at(qsizetype i) const { return i < mask_.size() ? mask_[i] : QChar(); }

    qsizetype skipBlanks(qsizetype i) const {
        while (i < mask_.size() && mask_[i].isSpace())
            ++i;
        return i;
    }

    // Where `pattern` matches at `from`, blanks first; none when it does not.
    std::optional<QRegularExpressionMatch> matchAt(const QRegularExpression& pattern, qsizetype from) const {
        // The match must begin exactly at the offset, not somewhere later in the statement. It
        // runs on the whole mask, so the captured positions are statement offsets and can be used
        // in a Span as they are.
        QRegularExpressionMatch m = pattern.match(mask_, skipBlanks(from), QRegularExpression::NormalMatch,
                                                  QRegularExpression::AnchorAtOffsetMatchOption);
        if (!m.hasMatch())
            return std::nullopt;
        return m;
    }

    // Just past the parenthesis that closes the one at `open`; -1 when none does.
    qsizetype pastClosing(qsizetype open) const {
        int depth = 0;
        // For "(a, (b))" opened at 0 the depth goes 1, 2, 1, 0 and the result is 8, so the content
        // lies between open + 1 and the result - 1.
        for (qsizetype i = open; i < mask_.size(); ++i) {
            if (mask_[i] == u'(')
                ++depth;
            else if (mask_[i] == u')' && --depth == 0)
                return i + 1;
        }
        return -1;
    }

    // Where the first of `keywords` stands outside parentheses from `from` on;
    // the end of the statement when none does.
    qsizetype keywordAhead(qsizetype from, const QRegularExpression& keywords) const {
        int depth = 0;
        for (qsizetype i = from; i < mask_.size(); ++i) {
            // The character before must not belong to a name, or the FROM in DATE_FROM would end
            // the list. Blanks are passed over because matchAt skips them itself and would report
            // a keyword one or more places early. Keywords inside parentheses, as in a subselect,
            // do not count.
            if (mask_[i] == u'(')
                ++depth;
            else if (mask_[i] == u')')
                --depth;
            else if (depth == 0 && !mask_[i].isSpace() && (i == 0 || !isNamePart(mask_[i - 1])) && matchAt(keywords, i))
                return i;
        }
        return mask_.size();
    }

    // `span` cut at its commas outside parentheses, each piece without the
    // blanks around it.
    QList<Span> pieces(Span span) const {
        QList<Span> out;
        int depth = 0;
        qsizetype start = span.begin;
        // The loop runs one step past the last character so that the final piece is closed too;
        // the end is tested first, before mask_ is read there. "a, f(b, c)" gives "a" and "f(b,
        // c)".
        for (qsizetype i = span.begin; i <= span.end; ++i) {
            if (i == span.end || (depth == 0 && mask_[i] == u',')) {
                out << trimmed({start, i});
                start = i + 1;
            } else if (mask_[i] == u'(') {
                ++depth;
            } else if (mask_[i] == u')') {
                --depth;
            }
        }
        return out;
    }

    Span trimmed(Span span) const {
        span.begin = skipBlanks(span.begin);
        while (span.end > span.begin && mask_[span.end - 1].isSpace())
            --span.end;
        return span;
    }

    // A table's or column's name as the statement writes it: upper case, its
    // quotes away. "OWNER.NAME" gives both.
    std::pair<QString, QString> name(Span span) const {
        const QString written = QStringView(sql_).mid(span.begin, span.end - span.begin).toString().remove(u'"');
        const QString owner = written.contains(u'.') ? written.section(u'.', -2, -2) : QString();
        return {owner.toUpper(), written.section(u'.', -1).toUpper()};
    }

    // What a piece puts in its column: the value bound to its one mark, or its
    // quoted text; nothing for an expression.
    QVariant value(Span span) const {
        const QString piece = mask_.mid(span.begin, span.end - span.begin);
        if (piece == QLatin1String("?")) {
            // The value is found by counting marks, not columns: in "VALUES (?, 'x', ?)" the third
            // piece holds mark 1 and takes the second bound value. A mark with no value bound to
            // it stays unknown.
            const qsizetype mark = marks_.indexOf(span.begin);
            return params_.isNamed() || mark >= qsizetype(params_.items().size()) ? QVariant()
                                                                                  : params_.items()[mark].second;
        }
        static const QRegularExpression namedMark(QStringLiteral("^:([A-Za-z_][A-Za-z0-9_]*)$"));
        if (const QRegularExpressionMatch m = namedMark.match(piece); m.hasMatch() && params_.isNamed()) {
            // Names are compared with their case, with or without the colon. When a name was bound
            // twice, the first value is the one returned.
            for (const auto& [itemName, itemValue] : params_.items())
                if (itemName == m.captured(1) || itemName == m.captured(0))
                    return itemValue;
            return {};
        }
        // In the mask, quoted text is matched as underscores and quotes alone, so 'a' || 'b' does
        // not pass as one text. The words come from the statement itself, with doubled quotes made
        // single: 'O''Neil' gives O'Neil.
        static const QRegularExpression quoted(QStringLiteral("^'[_']*'$"));
        if (quoted.match(piece).hasMatch())
            return sql_.mid(span.begin + 1, span.end - span.begin - 2).replace(QLatin1String("''"), QLatin1String("'"));
        return {};
    }

    QVariantList values(const QList<Span>& spans) const {
        QVariantList out;
        for (const Span& span : spans)
            out << value(span);
        return out;
    }

private:
    const QString& sql_;
    QString mask_;
    const Params& params_;
    QList<qsizetype> marks_;  // where the "?" marks stand, in order
};

QRegularExpression caseless(const char* text) {
    return QRegularExpression(QString::fromLatin1(text), QRegularExpression::CaseInsensitiveOption);
}

// INSERT INTO t [(columns)] VALUES (...)[, (...)] | SELECT ...
std::optional<WrittenValues> insertValues(const StatementText& text, qsizetype at) {
    static const QRegularExpression tableName = caseless("[^\\s(,;]+");
    const auto table = text.matchAt(tableName, at);
    if (!table)
        return std::nullopt;
    WrittenValues written;
    std::tie(written.owner, written.table) = text.name({table->capturedStart(), table->capturedEnd()});
    qsizetype i = text.skipBlanks(table->capturedEnd());
    if (text.at(i) == u'(') {
        const qsizetype end = text.pastClosing(i);
        if (end < 0)
            return std::nullopt;
        for (const Span& column : text.pieces({i + 1, end - 1}))
            written.columns << text.name(column).second;
        i = end;
    }
    static const QRegularExpression values = caseless("VALUES\\b");
    static const QRegularExpression select = caseless("SELECT\\b");
    if (const auto v = text.matchAt(values, i)) {
        i = v->capturedEnd();
        // Each parenthesised group is one row, and the loop ends where no comma follows. Marks
        // keep counting across groups, so in "(?, ?), (?, ?)" the second row takes the third and
        // fourth values.
        for (;;) {
            i = text.skipBlanks(i);
            const qsizetype end = text.at(i) == u'(' ? text.pastClosing(i) : -1;
            if (end < 0)
                break;
            written.rows << text.values(text.pieces({i + 1, end - 1}));
            i = text.skipBlanks(end);
            if (text.at(i) != u',')
                break;
            ++i;
        }
    } else if (const auto s = text.matchAt(select, i)) {
        static const QRegularExpression listEnd = caseless("(FROM|WHERE|UNION|GROUP|ORDER|RETURNING)\\b");
        const qsizetype begin = s->capturedEnd();
        // The list gives a single row, however many rows the SELECT returns. After a UNION nothing
        // more is read.
        written.rows << text.values(text.pieces({begin, text.keywordAhead(begin, listEnd)}));
    }
    // Also the way out for a form with neither list, such as DEFAULT VALUES.
    if (written.rows.isEmpty())
        return std::nullopt;
    return written;
}

// UPDATE t [alias] SET a = ..., b = ... [FROM | WHERE | RETURNING ...]
std::optional<WrittenValues> updateValues(const StatementText& text, qsizetype at) {
    // A single word between the table and SET is skipped as its alias; the lookahead keeps SET
    // itself from being taken for one.
    static const QRegularExpression tableAndSet =
        caseless("([^\\s(,;]+)\\s+(?:(?!SET\\b)[A-Za-z_][A-Za-z0-9_]*\\s+)?SET\\b");
    const auto m = text.matchAt(tableAndSet, at);
    if (!m)
        return std::nullopt;
    WrittenValues written;
    std::tie(written.owner, written.table) = text.name({m->capturedStart(1), m->capturedEnd(1)});
    static const QRegularExpression setEnd = caseless("(FROM|WHERE|RETURNING)\\b");
    const qsizetype begin = m->capturedEnd();
    QVariantList row;
    for (const Span& assignment : text.pieces({begin, text.keywordAhead(begin, setEnd)})) {
        static const QRegularExpression column = caseless("([A-Za-z_\"][A-Za-z0-9_$#.\"]*)\\s*=");
        const auto c = text.matchAt(column, assignment.begin);
        // A piece that does not begin with "column =", such as a parenthesised column list, is
        // left out of both lists, so the columns and the row keep the same length and order.
        if (!c || c->capturedEnd() > assignment.end)
            continue;
        written.columns << text.name({c->capturedStart(1), c->capturedEnd(1)}).second;
        // value() compares the whole piece with "?", so the blank after "=" must be trimmed away
        // or the mark in "A = ?" would go unrecognised.
        row << text.value(text.trimmed({c->capturedEnd(), assignment.end}));
    }
    if (written.columns.isEmpty())
        return std::nullopt;
    written.rows << row;
    return written;
}

}  // namespace

// Only the start of the statement is looked at, after blanks, so one that opens with WITH gives
// nothing.
std::optional<WrittenValues> writtenValues(const QString& sql, const Params& params) {
    const StatementText text(sql, params);
    static const QRegularExpression insert = caseless("INSERT\\s+INTO\\s+");
    static const QRegularExpression update = caseless("UPDATE\\s+");
    if (const auto m = text.matchAt(insert, 0))
        return insertValues(text, m->capturedEnd());
    if (const auto m = text.matchAt(update, 0))
        return updateValues(text, m->capturedEnd());
    return std::nullopt;
}

}  // namespace velto::db

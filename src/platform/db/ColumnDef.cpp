/*
 * Reads Oracle-style column declarations into ColumnDef and ColumnType values, and compares,
 * widens and writes out those types. `parseColumnList` cuts a list at its outer commas and gives
 * each part to `parseColumnDef`, which passes the type to `parseColumnType` and the default to
 * `checkedDefault`. Text that does not match is refused with an exception quoting it. A precision
 * of 0 means a NUMBER without limits throughout, so it has to be tested before precisions are
 * compared.
 */
#include "ColumnDef.h"

#include <algorithm>

#include "Identifier.h"

#include <QRegularExpression>
#include <stdexcept>

namespace velto::db {

namespace {

[[noreturn]] void refuse(const QString& what, const QString& text) {
    throw std::invalid_argument(QStringLiteral("%1: \"%2\"").arg(what, text).toStdString());
}

// Accepts a fixed set of forms only. The two keywords come back in upper case; other literals are
// returned as written, since changing case would alter quoted text. 'it''s' and -1.5 pass, while
// .5 and 1e3 are refused.
QString checkedDefault(const QString& literal, const QString& declaration) {
    static const QRegularExpression quoted(QStringLiteral("^'([^']|'')*'$"));
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    const QString upper = literal.toUpper();
    if (upper == QLatin1String("NULL") || upper == QLatin1String("SYSDATE"))
        return upper;
    if (quoted.match(literal).hasMatch() || number.match(literal).hasMatch())
        return literal;
    refuse(QStringLiteral("unsupported default value"), declaration);
}

}  // namespace

bool ColumnType::fitsIn(const ColumnType& wider) const {
    if (kind != wider.kind)
        return false;
    switch (kind) {
    case Kind::Varchar:
    case Kind::Char:
        return length <= wider.length;
    case Kind::Number:
        // Tested before the type's own precision, so that two unlimited NUMBERs fit each other.
        if (wider.precision == 0)
            return true;
        if (precision == 0)
            return false;
        // Decimals and integer digits must each fit. NUMBER(10,2) has 8 integer digits and does
        // not fit NUMBER(12,6), which has 6, although 12 is more than 10.
        return scale <= wider.scale && precision - scale <= wider.precision - wider.scale;
    default:
        return true;
    }
}

ColumnType ColumnType::widenedFor(const ColumnType& wanted) const {
    // Settles two cases at once: a different kind gives `wanted`, and a type that already holds
    // `wanted` stays as it is. Below this the kinds are equal and something has to grow.
    if (kind != wanted.kind || wanted.fitsIn(*this))
        return kind == wanted.kind ? *this : wanted;
    ColumnType wider = wanted;
    switch (kind) {
    case Kind::Varchar:
    case Kind::Char:
        wider.length = std::max(length, wanted.length);
        break;
    case Kind::Number:
        // As a plain number 0 would lose against any limit in std::max, though it stands for the
        // widest type.
        if (precision == 0 || wanted.precision == 0) {
            wider.precision = wider.scale = 0;
            break;
        }
        // The scale is settled first because the precision is built on it. NUMBER(10,2) widened
        // for NUMBER(8,4) takes scale 4 and the larger integer part, 8 digits against 4, which
        // gives NUMBER(12,4). Oracle declares at most 38 digits.
        wider.scale = std::max(scale, wanted.scale);
        wider.precision = std::min(38, std::max(precision - scale, wanted.precision - wanted.scale) + wider.scale);
        break;
    default:
        break;
    }
    return wider;
}

// Writes one spelling for each kind, whatever name was parsed: NUMERIC(10,0) comes out as
// NUMBER(10).
QString ColumnType::declaration() const {
    switch (kind) {
    case Kind::Varchar:
        return QStringLiteral("VARCHAR2(%1)").arg(length);
    case Kind::Char:
        return QStringLiteral("CHAR(%1)").arg(length);
    case Kind::Number:
        if (precision == 0)
            return QStringLiteral("NUMBER");
        if (scale == 0)
            return QStringLiteral("NUMBER(%1)").arg(precision);
        return QStringLiteral("NUMBER(%1,%2)").arg(precision).arg(scale);
    case Kind::Integer:
        return QStringLiteral("INTEGER");
    case Kind::Float:
        return QStringLiteral("FLOAT");
    case Kind::Date:
        return QStringLiteral("DATE");
    case Kind::Clob:
        return QStringLiteral("CLOB");
    case Kind::Blob:
        return QStringLiteral("BLOB");
    }
    return {};
}

ColumnType parseColumnType(const QString& type) {
    // A length unit is accepted and dropped, so VARCHAR2(10 CHAR) and VARCHAR2(10) give the same
    // type.
    static const QRegularExpression re(
        QStringLiteral("^([A-Z0-9]+)\\s*(?:\\(\\s*(\\d+)\\s*(?:BYTE|CHAR)?\\s*(?:,\\s*(-?\\d+)\\s*)?\\))?$"));
    const auto m = re.match(type.trimmed().toUpper());
    if (!m.hasMatch())
        refuse(QStringLiteral("unknown column type"), type);
    const QString name = m.captured(1);
    // A group that took no part in the match is empty and converts to 0, which the branches below
    // read as "not given".
    const int first = m.captured(2).toInt();
    const int second = m.captured(3).toInt();
    ColumnType t;
    if (name == QLatin1String("VARCHAR2") || name == QLatin1String("VARCHAR") || name == QLatin1String("NVARCHAR2")) {
        if (first <= 0)
            refuse(QStringLiteral("text column without a length"), type);
        t.kind = ColumnType::Kind::Varchar;
        t.length = first;
    } else if (name == QLatin1String("CHAR") || name == QLatin1String("NCHAR")) {
        t.kind = ColumnType::Kind::Char;
        // CHAR without a length means one character, as in SQL.
        t.length = first > 0 ? first : 1;
    } else if (name == QLatin1String("NUMBER") || name == QLatin1String("NUMERIC") ||
               name == QLatin1String("DECIMAL")) {
        // The scale may be negative: NUMBER(5,-2) has 5 - (-2) = 7 integer digits, and the
        // arithmetic in `fitsIn` holds for it.
        t.kind = ColumnType::Kind::Number;
        t.precision = first;
        t.scale = second;
    } else if (name == QLatin1String("INTEGER") || name == QLatin1String("INT") || name == QLatin1String("SMALLINT")) {
        t.kind = ColumnType::Kind::Integer;
    } else if (name == QLatin1String("FLOAT") || name == QLatin1String("REAL") || name == QLatin1String("DOUBLE")) {
        t.kind = ColumnType::Kind::Float;
    } else if (name == QLatin1String("DATE") || name == QLatin1String("TIMESTAMP")) {
        t.kind = ColumnType::Kind::Date;
    } else if (name == QLatin1String("CLOB") || name == QLatin1String("LONG") || name == QLatin1String("TEXT")) {
        t.kind = ColumnType::Kind::Clob;
    } else if (name == QLatin1String("BLOB") || name == QLatin1String("RAW") || name == QLatin1String("LONGRAW")) {
        t.kind = ColumnType::Kind::Blob;
    } else {
        refuse(QStringLiteral("unknown column type"), type);
    }
    return t;
}

ColumnDef parseColumnDef(const QString& declaration) {
    // A quoted default is matched as a whole, so it may contain blanks and doubled quotes; any
    // other default ends at the first blank. DEFAULT has to come before NOT NULL. A closing NULL
    // is accepted and leaves `notNull` false, as does saying nothing.
    static const QRegularExpression re(
        QStringLiteral("^\\s*([A-Za-z][A-Za-z0-9_$#]*)\\s+([A-Za-z0-9]+\\s*(?:\\([^)]*\\))?)"
                       "(?:\\s+DEFAULT\\s+('(?:[^']|'')*'|[^\\s]+))?(\\s+NOT\\s+NULL)?(\\s+NULL)?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(declaration);
    if (!m.hasMatch())
        refuse(QStringLiteral("cannot read column declaration"), declaration);
    ColumnDef def;
    def.name = checkedIdentifier(m.captured(1), QStringLiteral("column name"));
    def.type = parseColumnType(m.captured(2));
    if (!m.captured(3).isEmpty())
        def.defaultValue = checkedDefault(m.captured(3), declaration);
    def.notNull = !m.captured(4).isEmpty();
    return def;
}

QList<ColumnDef> parseColumnList(const QString& declarations) {
    QString text = declarations.trimmed();
    // Both ends are tested, so the last parenthesis of "A DATE, B NUMBER(5)" is kept.
    if (text.startsWith(QLatin1Char('(')) && text.endsWith(QLatin1Char(')')))
        text = text.mid(1, text.size() - 2);
    QList<ColumnDef> columns;
    int depth = 0;
    bool inQuote = false;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        // One step past the end a comma is supplied, so the last column is closed by the same
        // branch as the others.
        const QChar c = i < text.size() ? text.at(i) : QLatin1Char(',');
        // A doubled quote flips the flag twice and so leaves it right: the comma in 'it''s, ok'
        // does not split, nor does the one in NUMBER(14,2), which lies at depth 1.
        if (c == QLatin1Char('\''))
            inQuote = !inQuote;
        else if (!inQuote && c == QLatin1Char('('))
            ++depth;
        else if (!inQuote && c == QLatin1Char(')'))
            --depth;
        else if (!inQuote && depth == 0 && c == QLatin1Char(',')) {
            const QString part = text.mid(start, i - start).trimmed();
            // Empty parts are skipped, so a trailing comma adds no column and an empty text gives
            // an empty list.
            if (!part.isEmpty())
                columns << parseColumnDef(part);
            start = i + 1;
        }
    }
    return columns;
}

}  // namespace velto::db

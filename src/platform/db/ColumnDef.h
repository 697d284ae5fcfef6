#pragma once

#include <QList>
#include <QString>

namespace velto::db {

// A column type as Oracle-era company databases declare it (VARCHAR2(10),
// NUMBER(14,2), DATE...). Each dialect writes it in its engine's terms.
struct ColumnType {
    enum class Kind { Varchar, Char, Number, Integer, Float, Date, Clob, Blob };
    Kind kind = Kind::Varchar;
    int length = 0;     // Varchar, Char
    int precision = 0;  // Number; 0 for an unconstrained NUMBER
    int scale = 0;      // Number

    bool operator==(const ColumnType&) const = default;
    // True when `wider` holds every value of this type (same kind, no shorter).
    bool fitsIn(const ColumnType& wider) const;
    // What a column of this type becomes when it must also hold `wanted`:
    // of one kind, the wider of the two in each measure (length; integer
    // digits and decimals), so that no stored value is lost; else `wanted`.
    ColumnType widenedFor(const ColumnType& wanted) const;
    // As an Oracle schema declares it: VARCHAR2(10), NUMBER(14,2), NUMBER, DATE...
    QString declaration() const;
};

struct ColumnDef {
    QString name;  // checked identifier, upper case
    ColumnType type;
    QString defaultValue;  // a literal: 'text', a number, NULL or SYSDATE; empty for none
    bool notNull = false;
};

// "STAX_TAX3 VARCHAR2(10) DEFAULT 'N' NOT NULL" -> ColumnDef. Throws
// IdentifierError on a bad name and std::invalid_argument on anything else
// it does not understand, so a typo in a schema declaration fails loudly.
ColumnDef parseColumnDef(const QString& declaration);
// "(A VARCHAR2(10), B NUMBER(14,2))" or the same without the parentheses.
QList<ColumnDef> parseColumnList(const QString& declarations);
ColumnType parseColumnType(const QString& type);

}  // namespace velto::db

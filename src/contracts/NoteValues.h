#pragma once

#include "ContractNoteData.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace velto::contracts {

// A data value as the notes print it, escaped: a single blank in place of
// NULL ("blank when null"), or nothing.
QString blankWhenNull(const QVariant& value);
// The first appended to `out`, where a note's row is made in place.
void appendBlankWhenNull(const QVariant& value, QString& out);
// The same for a value already read as text.
void appendBlankWhenEmpty(const QString& text, QString& out);
QString nothingWhenNull(const QVariant& value);
inline QString blankWhenNull(const QVariantMap& row, const char* column) {
    return blankWhenNull(row.value(QString::fromLatin1(column)));
}
inline QString nothingWhenNull(const QVariantMap& row, const char* column) {
    return nothingWhenNull(row.value(QString::fromLatin1(column)));
}

// The client's code at the exchange, or his own code without one (no
// settings row, or none stored there).
QString clientExchangeCode(const ContractNoteData& note);

// Labelled values side by side ("Phones: 2345, Fax: 6789"), escaped, each
// left out with its label and separator where it is NULL or blank: a note
// never prints "Phones: , Fax:" or an address ending "Station Road, ,".
struct NotePart {
    const char* label;
    QVariant value;
};
QString filledParts(std::initializer_list<NotePart> parts, const QString& separator);

// "Name1, Name2, Name3" of the signatories, each left out with its ", "
// when NULL or blank.
QString signatories(const QVariantMap& para);

}  // namespace velto::contracts

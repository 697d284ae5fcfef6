#pragma once

#include <QList>
#include <QStringList>

namespace velto::masters {

// The parameter screen's fields, as one table that builds the screen, loads
// a row into it and writes it back.

enum class FieldKind { Text, Date, List };

// How the save writes a field into its column.
enum class WriteForm {
    Text,               // the text; an empty field stores NULL
    TextUnlessEmpty,    // an empty field leaves the stored value alone
    NumberUnlessEmpty,  // a number; an empty field leaves the stored value alone
    TextOrDefault,      // an empty field stores the column's default for readers ("Y", "N")
    NumberOrDefault,    // a number; an empty field stores the column's default (1)
    Date,               // a day; an empty field stores NULL
    NotSaved,
};

// Which of the save's statements writes the column: the exchange's row, or
// one of the three that write company-wide values into every row.
enum class Update { ExchangeRow, CompanyOne, CompanyTwo, CompanyThree, None };

struct ParameterField {
    const char* control;
    int tab;  // 1 "Parameter Group1", 2 "Parameter Group2", 3 "Parameter Group3"
    const char* caption;
    const char* column;  // none: the field is never loaded nor saved
    FieldKind kind;
    const char* items;      // a list's items, comma-separated
    const char* nullShows;  // what the field shows for a NULL column; none: empty
    const char* nullFrom;   // or the column it shows instead
    int maxLength;          // 0: as wide as the column
    bool upperCase;         // typed characters go in upper case
    bool selectAllOnEntry;
    WriteForm write;
    Update update;
    bool wide;  // spans the tab's width
    // Stored and shown for older installations, but nothing in the program
    // acts on it: the screen says so rather than let a clerk count on it.
    bool storedOnly;

    QString name() const { return QString::fromLatin1(control); }
    QString columnName() const { return QString::fromLatin1(column); }
    QStringList listItems() const;
    bool isNumber() const { return write == WriteForm::NumberUnlessEmpty || write == WriteForm::NumberOrDefault; }
};

// Top to bottom per tab, the left field of each row before the right one.
const QList<ParameterField>& parameterFields();
// Throws std::logic_error for a control the screen does not have.
const ParameterField& parameterField(const QString& control);

// The columns the screen adds to an older company when it opens, in order.
QStringList parameterScreenColumns();

}  // namespace velto::masters

#pragma once

#include <QList>
#include <QString>

namespace velto::schema {

// A table that a company database holds before the program first runs,
// declared once, in the column types of Oracle-era company databases.
struct TableDeclaration {
    const char* name;
    const char* columns;       // "(COL VARCHAR2(10), AMOUNT NUMBER(14,2), ...)"
    bool rowIdentity = false;  // screens edit its rows by identity
};

// The core tables of the company's own owner.
const QList<TableDeclaration>& coreTables();
// The columns of core table `name` as declared; throws std::logic_error for a
// table that is not a core table.
QString coreColumns(const QString& name);

}  // namespace velto::schema

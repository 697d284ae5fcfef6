#pragma once

#include <QList>
#include <QString>

namespace velto::shell {

// One line of the database list "dblist.dbl": company name | data source | schema owner.
struct DbListRow {
    QString companyName;
    QString database;
    QString dbUser;
};

inline const char* const kDbListFileName = "dblist.dbl";

// Reads the database list: one row per line in file order, fields split on
// "|" and taken exactly as they stand (no trimming); a blank line gives a
// blank row, missing fields stay empty, fields after the third are ignored.
// Throws std::runtime_error, with a message for the user, when the file is
// missing or cannot be read.
QList<DbListRow> readDbList(const QString& path);

// The schema owner a row names: upper case, "SYSADM" when the field is empty.
QString schemaOwnerOf(const DbListRow& row);

}  // namespace velto::shell

#pragma once

#include <QString>

// Writing "dblist.dbl", the list of the installation's companies. It decides
// which server the program logs on to and which owner prefixes its SQL, so it
// is made readable and writable by its owner only, and nothing is written to
// it that would read back as another field or another line.
namespace velto::app {

// Why `value` (the `what` of a line) cannot be a field of the list: "|"
// separates its fields and a line end its lines. Empty when it can.
QString listFieldRefusal(const QString& what, const QString& value);

// Throws std::runtime_error naming the file when the list of
// `applicationFolder` could not be written (nothing is written to it).
void requireWritableList(const QString& applicationFolder);

// Whether the list names the company of `dataSource` and `owner`, whatever
// name it is listed under.
bool isListed(const QString& applicationFolder, const QString& dataSource, const QString& owner);

// Adds the line "name|dataSource|owner" unless the company is listed
// already; a new list is made private. Whether a line was added. Throws
// std::runtime_error when the list cannot be written or a field holds "|" or
// a line end.
bool listCompany(const QString& applicationFolder, const QString& name, const QString& dataSource,
                 const QString& owner);

}  // namespace velto::app

#pragma once

#include "common/Session.h"
#include "platform/loader/BulkLoader.h"

namespace velto::margin {

// The values of one table's columns as they will be stored, or why one
// cannot be: the checks the engines would make, alike on both, before a
// staged write that must not fail halfway.
class CheckedColumns {
public:
    CheckedColumns(const Session& s, const schema::Table& table);

    files::Parsed<QVariant> check(const char* column, const QVariant& value) const;
    // The stored value; a fault goes to `faults` and gives null.
    QVariant checked(const char* column, const QVariant& value, QStringList& faults) const;

private:
    loader::ValueChecker checker_;
};

}  // namespace velto::margin

#pragma once

#include "common/Session.h"

#include <QStringList>

namespace velto::masters {

// What a delete of a master row of the branch organisation came to. A code
// that clients, trades, the books or other masters still carry is kept: a
// client of a deleted branch could no longer be saved, and the code would
// point nowhere.
struct Deletion {
    enum Kind { Deleted, NotFound, InUse };
    Kind kind = Deleted;
    QStringList users;  // what still carries the code ("Clients", "Branches"...)

    // What the screen says when nothing was deleted (title "Validate"):
    // "Cannot Delete: Code used by " and the users, or "Record Not Found!".
    QString refusal() const;
};

// Whether a row of `table` holds `values` in `columns`; false where the
// table or one of the columns is not there (an older company).
bool usedIn(const Session& s, const schema::Table& table, const QStringList& columns, const db::Params& values);
bool usedIn(const Session& s, const schema::BooksTable& table, const QStringList& columns, const db::Params& values);

}  // namespace velto::masters

#pragma once

#include <QString>

namespace velto::db {

// A statement's "?" marks numbered "$1", "$2"... for the server, which
// takes no other kind, but not inside quoted text ('' doubled within),
// quoted names or comments: a mark or a quote in a comment ("-- the
// client's code?") would otherwise shift every later number or hide the
// marks after it. The server's block comments nest.
QString numberedMarks(const QString& sql);

}  // namespace velto::db

#pragma once

#include <QString>

namespace velto::db {

// A statement's text with what is not SQL of its own blanked, position for
// position: the inside of quoted text ('' doubled within) and of quoted
// names becomes "_", each comment blanks, the rest stays as it is. What is
// read from it (a "?" mark, a comma between values, a parenthesis, a
// keyword) is the statement's own, never a character of a value, a name or
// a comment ("-- the client's code?"). The server's block comments nest.
QString sqlCodeMask(const QString& sql);

// A statement's "?" marks numbered "$1", "$2"... for the server, which
// takes no other kind, but not inside quoted text, quoted names or
// comments: a mark or a quote in a comment would otherwise shift every
// later number or hide the marks after it.
QString numberedMarks(const QString& sql);

}  // namespace velto::db

#pragma once

#include "Session.h"

namespace velto {

// Pattern match of the customer switches: case-sensitive, "*" stands for any
// run of characters (none included); every other character stands for itself.
bool matchesPattern(const QString& text, const QString& pattern);

// Whether the session's company name matches one of `patterns` ("COR*").
// Patterns on the three-letter prefix ("QOX*") match the name alike, since
// the prefix is the name's beginning.
bool matchesCompany(const ProgramVars& vars, const QStringList& patterns);

}  // namespace velto

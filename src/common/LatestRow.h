#pragma once

#include <QString>
#include <QStringList>

namespace velto {

// Which of several dated rows of one key counts: the latest dated, the one
// of the greatest date, a dated row before any undated one; of rows dated
// alike, the one with the greatest value of `ties`, taken in order (a row
// identity, where the table keeps one: the row stored last), an empty value
// the least. Engines sort an empty date at opposite ends, so the rule is
// written out in portable SQL rather than left to an ORDER BY.
//
// The condition that alias `later` is a later row than alias `row`, to go in
// a NOT EXISTS over the rows of the same key.
QString laterRowSql(const QString& later, const QString& row, const QString& dateColumn, const QStringList& ties = {});

}  // namespace velto

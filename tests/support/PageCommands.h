#pragma once

#include "platform/db/Connection.h"
#include "platform/process/Process.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace velto::test {

// The commands a page of the manual shows (its indented lines) that begin
// with one of `starts` ("CREATE DATABASE", "pg_restore"), in the page's order,
// up to the line that begins with `until` (to the end when empty), each name
// of the page's example in `names` made the test's own. A test runs them as
// they stand, so that the page is what works.
QStringList pageCommands(const QString& page, const QStringList& starts,
                         const std::vector<std::pair<QString, QString>>& names, const QString& until = {});

// Runs one of them: SQL (a line in capitals, "CREATE ...;") on
// `administrator`'s connection (none where the page shows no SQL), as the page has the server's administrator
// type it in psql, any other as the program it names, with `password` for
// PostgreSQL's tools. How the program ended; SQL that fails throws.
process::Finished runPageCommand(const QString& line, db::Connection* administrator, const QString& password);

}  // namespace velto::test

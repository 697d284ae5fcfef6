#pragma once

#include <QHash>
#include <QString>

namespace velto::masters {

// Why the values of a file line do not fit their columns (widths by column
// name, as textColumnWidths gives them): the first that is too long, or empty
// when all fit. An embedded database would store them whole; a server would
// refuse the statement half-way through a file.
QString firstTooLong(const QHash<QString, int>& widths, const QList<std::pair<const char*, QString>>& values);

}  // namespace velto::masters

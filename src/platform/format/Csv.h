#pragma once

#include <QString>

namespace velto::format {

// A field of a comma-separated line: one holding a comma, a quote or a line
// break is quoted (its quotes doubled), so that it stays in its column.
QString csvField(const QString& text);

}  // namespace velto::format

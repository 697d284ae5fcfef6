#pragma once

#include "common/ColumnLimits.h"

#include <QList>

namespace velto::masters {

// Why the values of a file line cannot be stored in their columns: the first
// misfit, or empty when all fit.
QString firstMisfit(const ColumnLimits& limits, const QList<std::pair<const char*, QString>>& values);

}  // namespace velto::masters

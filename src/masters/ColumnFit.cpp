/*
 * Asks the limits about each value in the order given and stops at the first misfit, so a line
 * with several faults reports one.
 */
#include "ColumnFit.h"

namespace velto::masters {

QString firstMisfit(const ColumnLimits& limits, const QList<std::pair<const char*, QString>>& values) {
    for (const auto& [column, value] : values)
        if (QString misfit = limits.misfit(QString::fromLatin1(column), value); !misfit.isEmpty())
            return misfit;
    return {};
}

}  // namespace velto::masters

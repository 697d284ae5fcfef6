#pragma once

#include "TestDatabase.h"

namespace velto::margin {

// A risk array's sixteen scenario columns: the first as given, the rest
// -100, so that the given ones decide the worst.
inline void addScenarios(std::vector<std::pair<QString, QVariant>>& row, std::initializer_list<double> scenarios) {
    int n = 1;
    for (double s : scenarios)
        row.push_back({QStringLiteral("PARA%1").arg(n++, 2, 10, QLatin1Char('0')), s});
    for (; n <= 16; ++n)
        row.push_back({QStringLiteral("PARA%1").arg(n, 2, 10, QLatin1Char('0')), -100});
}

}  // namespace velto::margin

#pragma once

#include <QString>

namespace velto::billing {

// What one step of a run cost, for the batch log and the benchmarks.
struct StepCost {
    QString step;
    double seconds = 0;
    qint64 statements = 0;
};

}  // namespace velto::billing

#pragma once

#include "BatchStep.h"

#include <QStringList>

namespace velto::batch {

// What a run needs before its first step, each problem naming its step:
// every import that will read a file has one named, every date a ticked
// step hands its engine is there, and the folder of the HTML contract notes
// exists. A run with problems starts nothing and lists them all.
QStringList problemsBeforeStart(const BatchPlan& plan);

// After the downloads: every file an import will read is there. A name
// that differs from a file of its folder in letter case alone takes that
// file (the exchange's ".LIS" against the unpacked ".lis"): the plan is
// changed to it. Looks at the disk only.
QStringList missingFiles(BatchPlan& plan);

// The step a problem names, for the run's stop: the caption before ": ".
QString problemStep(const QString& problem);

}  // namespace velto::batch

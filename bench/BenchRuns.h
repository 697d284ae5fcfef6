#pragma once

// How every part runs and reads its measurements: each run a process of
// its own, three of them, the median of each figure.

#include <QHash>
#include <QList>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>

namespace velto::bench {

// The ratio a phase must stay within, as the benchmarks' notes write it
// down (docs/dev/benchmarks.md, docs/dev/performance-notes.md); a phase the
// notes give none has noTarget, and says so rather than seem met.
using Target = std::optional<double>;
inline constexpr std::nullopt_t noTarget = std::nullopt;
// A ratio with its target beside it, marked met or not, so that a run shows
// at a glance what is met: "3.82x (target 4x: met)", "5.10x (target 4x: not
// met)", "3.82x (no target)". Every ratio or growth a part prints is
// written by it.
std::string ratioText(double ratio, Target target);
// The widest ratioText of a ratio below a thousand, for a table's column.
inline constexpr int kRatioWidth = 29;

// Runs this program again with `arguments` and reads the figures it prints
// on one line, separated by blanks; `runs` runs, the median of each figure.
QList<double> medianOf(const QStringList& arguments, int runs);
QList<double> medianOfThree(const QStringList& arguments);
// Prints the figures of one run on one line, as medianOf reads them.
void printFigures(const QList<double>& figures);

// Runs this program again with `arguments`, three times, and reads the
// named figures it prints a line each: name, seconds and statements,
// separated by tabs; the median of each.
QHash<QString, std::pair<double, qint64>> namedFiguresOf(const QStringList& arguments);
// A row of printRatios: a phase, the figure it is set against and the
// ratio it must stay within.
struct PhaseRatio {
    const char* phase;
    const char* yardstick;
    Target target = noTarget;
};
// Prints a table of those figures, a phase a line: its seconds, their ratio
// to its yardstick's beside its target and its statements.
void printRatios(const QHash<QString, std::pair<double, qint64>>& figures, const QList<PhaseRatio>& phases);
// A column of printGrowth: the figures whose seconds, summed, a row's are
// set against, and the ratio the rows must stay within.
struct Yardstick {
    const char* heading;
    QStringList figures;
    Target target = noTarget;
};
// For each engine and each of `sizes`, three runs of this program with
// `runFlag`, the engine and the size (see namedFiguresOf), then, after the
// size's `heading`, a table of the figures `rows`: each one's seconds, its
// ratio to each yardstick, its growth over the first size's (beside
// `growthTarget`) and its statements.
void printGrowth(const QString& runFlag, const QList<qint64>& sizes, const QStringList& rows,
                 const QList<Yardstick>& yardsticks, Target growthTarget,
                 const std::function<void(const QString& engine, qint64 size)>& heading);
// The sizes the command line names, by default 100,000 and 1,000,000.
QList<qint64> sizesFrom(const QStringList& arguments);
// SQLite, and PostgreSQL when $VELTO_BENCH_PG names a server.
QStringList engines();

// Peak resident memory of this process so far, in KiB.
long peakKiB();
// The peak resident memory started again from what the process holds now,
// and read since then, in KiB: the memory of one phase of a run.
void restartPeak();
long peakSinceRestartKiB();

// The seconds `pass` takes.
double seconds(const std::function<void()>& pass);
// The seconds `pass` takes on one core: the calling thread and the threads
// it starts held to the core it is on, so that a run of workers (sized by
// the cores the thread may use) is one worker. Set against the same pass
// on every core it shows what the workers gain, which a cost they share
// (a lock, a shared cache line) eats.
double secondsOnOneCore(const std::function<void()>& pass);

}  // namespace velto::bench

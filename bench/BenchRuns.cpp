/*
 * Runs this same program again as child processes, reads the figures they print, and turns the
 * medians into tables of ratios and growth. The child's standard output is the only channel
 * between the two sides: medianOf expects blanks between figures, namedFiguresOf expects three
 * fields separated by tabs, so printing and parsing have to change together. Children run one
 * after another and do not compete with each other for the machine. The rest measures a pass
 * inside the current process, by clock, by core and by peak memory as Linux reports it.
 */
#include "BenchRuns.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <sched.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

namespace velto::bench {

QList<double> medianOfThree(const QStringList& arguments) { return medianOf(arguments, 3); }

// The comparison uses the unrounded ratio: 4.004 against a target of 4 prints as 4.00x and is
// still not met. A ratio equal to its target is met.
std::string ratioText(double ratio, Target target) {
    char text[64];
    if (!target)
        std::snprintf(text, sizeof text, "%.2fx (no target)", ratio);
    else
        std::snprintf(text, sizeof text, "%.2fx (target %gx: %s)", ratio, *target,
                      ratio <= *target ? "met" : "not met");
    return text;
}

// Leaves a blank after the last figure, which medianOf trims before it splits the line.
void printFigures(const QList<double>& figures) {
    for (double f : figures)
        std::printf("%.6f ", f);
    std::printf("\n");
}

namespace {

// One run of this program with `arguments`: what it printed.
QString outputOf(const QStringList& arguments) {
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(), arguments);
    // Waits without a time limit, as a run may take long. A child that does not start or ends with
    // a code other than 0 stops the whole benchmark with its error output.
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        qFatal("the run %s failed: %s", qPrintable(arguments.join(u' ')), process.readAllStandardError().constData());
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Takes the list by value, so sorting leaves the caller's order alone. Of three values it returns
// the second; of an even number, the upper of the middle two. The list must not be empty.
template <typename T>
T medianOfValues(QList<T> each) {
    std::sort(each.begin(), each.end());
    return each[each.size() / 2];
}

}  // namespace

// Each figure gets its own median, so the result may mix runs: "1 9", "2 7" and "3 8" give 2 and
// 8. The count must be at least 1, because the first run decides how many figures there are.
QList<double> medianOf(const QStringList& arguments, int count) {
    QList<QList<double>> runs;
    for (int i = 0; i < count; ++i) {
        QList<double> figures;
        // Without the trim, the trailing blank and line end would add a figure that reads as 0.
        for (const QString& figure : outputOf(arguments).trimmed().split(u' '))
            figures << figure.toDouble();
        runs << figures;
    }
    QList<double> medians;
    for (qsizetype f = 0; f < runs[0].size(); ++f) {
        QList<double> each;
        // value answers 0 where a run printed fewer figures than the first.
        for (const QList<double>& run : runs)
            each << run.value(f);
        medians << medianOfValues(each);
    }
    return medians;
}

QHash<QString, std::pair<double, qint64>> namedFiguresOf(const QStringList& arguments) {
    QHash<QString, std::pair<QList<double>, QList<qint64>>> runs;
    for (int i = 0; i < 3; ++i)
        for (const QString& line : outputOf(arguments).split(QLatin1Char('\n'))) {
            const QStringList parts = line.split(QLatin1Char('\t'));
            // Other output, such as the empty piece after the last line end, is passed over here,
            // so a child may print further lines as long as they do not hold exactly two tabs.
            if (parts.size() != 3)
                continue;
            // The first sight of a name creates its entry, so no list is empty when the medians
            // are taken.
            auto& [seconds, statements] = runs[parts[0]];
            seconds << parts[1].toDouble();
            statements << parts[2].toLongLong();
        }
    QHash<QString, std::pair<double, qint64>> figures;
    // Seconds and statements are sorted apart, so the two medians of a name may come from
    // different runs.
    for (auto run = runs.cbegin(); run != runs.cend(); ++run)
        figures.insert(run.key(), {medianOfValues(run->first), medianOfValues(run->second)});
    return figures;
}

void printRatios(const QHash<QString, std::pair<double, qint64>>& figures, const QList<PhaseRatio>& phases) {
    std::printf("  %-22s %9s %-*s %11s\n", "phase", "seconds", kRatioWidth, "ratio", "statements");
    for (const PhaseRatio& p : phases) {
        // A phase the run did not print reads as 0 seconds and 0 statements.
        const auto [took, statements] = figures.value(QString::fromLatin1(p.phase));
        const double base = figures.value(QString::fromLatin1(p.yardstick)).first;
        // A yardstick that is missing or took no time gives the ratio 0.00x instead of a division
        // by zero.
        std::printf("  %-22s %9.3f %-*s %11lld\n", p.phase, took, kRatioWidth,
                    ratioText(base > 0 ? took / base : 0.0, p.target).c_str(), static_cast<long long>(statements));
    }
}

void printGrowth(const QString& runFlag, const QList<qint64>& sizes, const QStringList& rows,
                 const QList<Yardstick>& yardsticks, Target growthTarget,
                 const std::function<void(const QString& engine, qint64 size)>& heading) {
    for (const QString& engine : engines()) {
        // Declared inside the engine loop, so each engine's growth is measured against its own
        // first size.
        QHash<QString, std::pair<double, qint64>> first;
        for (const qint64 size : sizes) {
            const auto figures = namedFiguresOf({runFlag, engine, QString::number(size)});
            // The first size is its own base and shows 1.00x. A row of 2 s there and 18 s at the
            // next size shows 9.00x.
            if (first.isEmpty())
                first = figures;
            // One sum for each yardstick, in the same order, so that bases[y] belongs to
            // yardsticks[y] below.
            QList<double> bases;
            for (const Yardstick& y : yardsticks) {
                double base = 0;
                for (const QString& f : y.figures)
                    base += figures.value(f).first;
                bases << base;
            }
            heading(engine, size);
            std::printf("  %-30s %9s", "figure", "seconds");
            for (const Yardstick& y : yardsticks)
                std::printf(" %-*s", kRatioWidth, y.heading);
            std::printf(" %-*s %11s\n", kRatioWidth, "growth", "statements");
            for (const QString& row : rows) {
                const auto [took, statements] = figures.value(row);
                const double was = first.value(row).first;
                std::printf("  %-30s %9.3f", qPrintable(row), took);
                for (qsizetype y = 0; y < yardsticks.size(); ++y)
                    std::printf(" %-*s", kRatioWidth,
                                ratioText(bases[y] > 0 ? took / bases[y] : 0.0, yardsticks[y].target).c_str());
                std::printf(" %-*s %11lld\n", kRatioWidth, ratioText(was > 0 ? took / was : 0.0, growthTarget).c_str(),
                            static_cast<long long>(statements));
            }
            std::printf("\n");
            // Shows each table as soon as it is done, even when the output goes to a file, since
            // the next size may run for long.
            std::fflush(stdout);
        }
    }
}

QList<qint64> sizesFrom(const QStringList& arguments) {
    QList<qint64> sizes;
    // Starts at 1: the first argument is not a size. A text that is no number becomes 0.
    for (qsizetype i = 1; i < arguments.size(); ++i)
        sizes << arguments[i].toLongLong();
    if (sizes.isEmpty())
        sizes = {100000, 1000000};
    return sizes;
}

QStringList engines() {
    QStringList engines{QStringLiteral("sqlite")};
    if (!qEnvironmentVariableIsEmpty("VELTO_BENCH_PG"))
        engines << QStringLiteral("postgres");
    return engines;
}

double seconds(const std::function<void()>& pass) {
    QElapsedTimer timer;
    timer.start();
    pass();
    return timer.nsecsElapsed() / 1e9;
}

// Affinity is inherited when a thread starts, so threads already running before the pass keep
// their own cores.
double secondsOnOneCore(const std::function<void()>& pass) {
    cpu_set_t all, one;
    if (sched_getaffinity(0, sizeof all, &all) != 0)
        qFatal("cannot read the cores this thread may run on");
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    if (sched_setaffinity(0, sizeof one, &one) != 0)
        qFatal("cannot hold this thread to one core");
    const double t = seconds(pass);
    // Gives the thread its former cores back, so that later passes are not held to one.
    sched_setaffinity(0, sizeof all, &all);
    return t;
}

long peakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Linux keeps the peak in VmHWM of the process's status and starts it again
// from the present when told "5" through clear_refs.
void restartPeak() {
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (!refs.open(QIODevice::WriteOnly) || refs.write("5") != 1)
        qFatal("cannot restart the peak memory");
}

long peakSinceRestartKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // Reads the file whole, as files under /proc report no size. From "VmHWM: 5120 kB" the label
    // is cut and the first word, 5120, is taken. The answer is 0 if the file or the line is
    // missing.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

}  // namespace velto::bench

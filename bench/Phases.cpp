/*
 * Runs each pass once between two readings of the connection's statement counter, keeping its time
 * and count until print writes them in the order measured.
 */
#include "Phases.h"

#include "BenchRuns.h"

#include <algorithm>
#include <cstdio>

namespace velto::bench {

void Phases::timed(const QString& name, const std::function<void()>& pass) {
    const qint64 before = c_.statementCount();
    const double took = seconds(pass);
    figures_.append({name, took, c_.statementCount() - before});
}

void Phases::measure(const QString& name, const std::function<void()>& pass) {
    // The restart comes before the clock starts, and peak_ keeps the highest phase, not their sum.
    restartPeak();
    timed(name, pass);
    peak_ = std::max(peak_, peakSinceRestartKiB());
}

void Phases::measureYardstick(const QString& name, const std::function<void()>& pass) { timed(name, pass); }

void Phases::print(const char* peakName) const {
    for (const Figure& f : figures_)
        std::printf("%s\t%.6f\t%lld\n", qPrintable(f.name), f.seconds, static_cast<long long>(f.statements));
    std::printf("%s\t%ld\t0\n", peakName, peak_);
}

qint64 readAll(db::Query q) {
    qint64 rows = 0;
    while (q.next())
        ++rows;
    return rows;
}

// `first` itself counts if it is a weekday: two days from a Friday are that Friday and the Monday.
// A count of zero gives an empty list.
QList<QDate> weekdaysFrom(const QDate& first, int count) {
    QList<QDate> days;
    for (QDate d = first; days.size() < count; d = d.addDays(1))
        if (d.dayOfWeek() < 6)
            days << d;
    return days;
}

}  // namespace velto::bench

#pragma once

// The timed phases of one run of a part: each phase's seconds, the
// statements it sent and the peak memory of the phases, printed a line a
// phase as namedFiguresOf (BenchRuns.h) reads them.

#include "platform/db/Connection.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

namespace velto::bench {

class Phases {
public:
    explicit Phases(db::Connection& c) : c_(c) {}
    void measure(const QString& name, const std::function<void()>& pass);
    // As measure, for a plain pass that the peak is not about: the memory
    // of the path measured, not of its yardstick.
    void measureYardstick(const QString& name, const std::function<void()>& pass);
    // A line per phase, then "<peakName>" with the measured phases' peak in KiB.
    void print(const char* peakName) const;

private:
    struct Figure {
        QString name;
        double seconds = 0;
        qint64 statements = 0;
    };
    db::Connection& c_;
    QList<Figure> figures_;
    long peak_ = 0;
    void timed(const QString& name, const std::function<void()>& pass);
};

// Reads a result to its end; its rows.
qint64 readAll(db::Query q);
// The first `count` weekdays from `first`.
QList<QDate> weekdaysFrom(const QDate& first, int count);

}  // namespace velto::bench

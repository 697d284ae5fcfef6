// Reading speed and memory of the files layer on a generated trade file.
//
//   bench_files [lines]     generates a file of `lines` lines (default five
//                           million) and one ten times smaller, and reads each
//                           by every path, each read in a process of its own
//                           so that its peak resident memory is its own.
//   bench_files --read <path-name> <file>   one read; prints "lines seconds peak-KiB".

#include "BenchRuns.h"
#include "platform/files/Files.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>

using namespace velto::files;

namespace {

// The name is the word the parent passes to the child after --read, and the caption is only
// printed in the table.
struct Path {
    const char* name;
    const char* caption;
};

// The raw entry has to stay first, because compare takes the first rate it measures as the base of
// the ratio column. A new name also needs its case in readOnce or readLines; without one it is
// read as fields are.
const Path kPaths[] = {
    {"raw", "raw bytes split at LF"},
    {"lines", "LineReader"},
    {"fields", "LineReader + splitFields"},
    {"quoted", "LineReader + splitFields Double"},
};

// A line of the NSE trade file: 25 comma-separated fields.
QByteArray tradeLine(qint64 i) {
    return QByteArray::number(2012032600000000 + i) + ",11,USDINR,FUTCUR,28 MAR 2012,0,XX,,,,12345,,1," +
           QByteArray::number(1 + i % 50) + ",51.2350,,CL" + QByteArray::number(i % 10000) +
           ",12345,,26 Mar 2012 10:15:01,26 Mar 2012 10:15:01," + QByteArray::number(1100000000000000 + i) +
           ",,26 Mar 2012 10:15:00,111111111111111\r\n";
}

void generate(const QString& path, qint64 lines) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    QByteArray block;
    for (qint64 i = 0; i < lines; ++i) {
        block += tradeLine(i);
        // Written out at a little over 1 MiB, so memory stays flat however many lines are asked
        // for.
        if (block.size() > (1 << 20)) {
            file.write(block);
            block.clear();
        }
    }
    // The last block rarely reaches the limit, and a small file may never reach it, so the rest is
    // written here.
    file.write(block);
}

qint64 readRaw(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    qint64 lines = 0;
    // Ends on 0 at the end of the file and on -1 for a read error. Only the first got bytes of the
    // chunk are searched, since the rest is stale or uninitialized. Lines are counted by their LF,
    // so one that spans two chunks counts once.
    for (qint64 got; (got = file.read(chunk.data(), chunk.size())) > 0;)
        for (const char* p = chunk.constData();
             (p = static_cast<const char*>(std::memchr(p, '\n', chunk.constData() + got - p))); ++p)
            ++lines;
    return lines;
}

qint64 readLines(const QString& path, const QString& how) {
    LineReader reader(path);
    Line line;
    qint64 lines = 0;
    qint64 fields = 0;
    // The generated lines hold no quotes, so both modes must find the same fields and differ only
    // in the time they take.
    const Quoting quoting = how == QLatin1String("quoted") ? Quoting::Double : Quoting::None;
    while (reader.next(line)) {
        ++lines;
        if (how != QLatin1String("lines"))
            fields += splitFields(line.text, u',', quoting)->size();
    }
    // A sum of zero is the plain "lines" read, which splits nothing. Otherwise 1,000 lines must
    // give 25,000 fields.
    if (fields != 0 && fields != 25 * lines)
        qFatal("%lld fields in %lld lines", fields, lines);
    return lines;
}

int readOnce(const QString& how, const QString& path) {
    QElapsedTimer timer;
    timer.start();
    const qint64 lines = how == QLatin1String("raw") ? readRaw(path) : readLines(path, how);
    // Taken before getrusage and printing, so the time covers opening and reading the file but not
    // the start of the process.
    const double seconds = timer.nsecsElapsed() / 1e9;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%lld %.6f %ld\n", static_cast<long long>(lines), seconds, usage.ru_maxrss);
    return 0;
}

int compare(qint64 lines) {
    QTemporaryDir dir;
    const QLocale c(QLocale::English, QLocale::UnitedStates);
    std::printf("%-11s %-33s %14s %-*s %12s\n", "lines", "path", "lines/s", velto::bench::kRatioWidth, "vs raw",
                "peak RSS");
    // main refuses fewer than 10 lines, so the smaller file has at least one.
    for (const qint64 count : {lines, lines / 10}) {
        const QString file = dir.filePath(QStringLiteral("trades-%1.txt").arg(count));
        generate(file, count);
        // Reset for each file, so each size is compared with its own raw read.
        double raw = 0;
        for (const Path& path : kPaths) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--read"), QLatin1String(path.name), file});
            if (!child.waitForFinished(-1) || child.exitCode() != 0)
                qFatal("the %s read failed: %s", path.name, child.readAllStandardError().constData());
            // The three figures readOnce prints, in its order. "5000000 0.500000 20480" becomes
            // 10,000,000 lines/s and 20.0 MiB.
            const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
            const double perSecond = figures[0].toDouble() / figures[1].toDouble();
            if (raw == 0)
                raw = perSecond;
            std::printf("%-11s %-33s %14s %-*s %8.1f MiB\n", qPrintable(c.toString(count)), path.caption,
                        qPrintable(c.toString(perSecond, 'f', 0)), velto::bench::kRatioWidth,
                        velto::bench::ratioText(perSecond / raw, velto::bench::noTarget).c_str(),
                        figures[2].toDouble() / 1024);
        }
        // Removed before the next size is generated, so the disk holds one file at a time.
        QFile::remove(file);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--read"))
        return readOnce(args[2], args[3]);
    // Text that is not a number converts to 0 and so ends in the usage message below.
    const qint64 lines = args.size() > 1 ? args[1].toLongLong() : 5'000'000;
    if (lines < 10) {
        std::fprintf(stderr, "usage: bench_files [lines]\n");
        return 2;
    }
    return compare(lines);
}

#include "PdfFiles.h"

#include "ReportFont.h"
#include "pdf/EmbeddedFace.h"
#include "platform/files/StagedFiles.h"

#include <QBuffer>
#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace velto::report {

namespace {

struct Job {
    qsizetype index;
    Report report;
    QString path;
};

// A report drawn and written beside its place, or why it could not be
// written.
struct Drawn {
    qsizetype index;
    QString temporary, why;
};

// Beyond eight workers the calling thread, which reads every client's rows,
// is the one that waits: a 10,000-client run took no less time on sixteen,
// and each worker holds memory of its own.
constexpr int kMostWorkers = 8;

}  // namespace

struct PdfFiles::Run {
    std::function<void(qsizetype)> written;
    int workerCount = 0;
    std::vector<std::thread> workers;  // started with the first report
    size_t inFlightLimit = 0;

    std::mutex mutex;
    std::condition_variable workToDo, workDone;
    std::deque<Job> jobs;
    std::deque<Drawn> drawn;
    size_t inFlight = 0;  // handed over and not yet kept
    bool closing = false;
    std::exception_ptr failure;

    // Its files written by the workers, kept by the calling thread.
    files::StagedFiles staged;

    // Touched by the calling thread alone.
    std::vector<QString> paths;
    std::vector<qsizetype> stagedIndex;
    std::vector<std::pair<qsizetype, QString>> notStaged;

    void work() {
        for (;;) {
            std::optional<Job> job;
            {
                std::unique_lock lock(mutex);
                workToDo.wait(lock, [&] { return closing || !jobs.empty(); });
                if (jobs.empty())
                    return;
                job.emplace(std::move(jobs.front()));
                jobs.pop_front();
            }
            Drawn out{job->index, {}, {}};
            std::exception_ptr failed;
            try {
                QByteArray pdf;
                QBuffer buffer(&pdf);
                buffer.open(QIODevice::WriteOnly);
                job->report.writePdf(buffer);
                // Written here, not by the calling thread: making the files
                // took a fifth of its time, which it needs for reading the
                // next clients' rows while every worker waits on it.
                out.why = staged.write(job->path, pdf, out.temporary);
            } catch (...) {
                failed = std::current_exception();
            }
            job.reset();
            std::lock_guard lock(mutex);
            if (failed) {
                // The run stops whole: what is still queued is never drawn.
                if (!failure)
                    failure = failed;
                inFlight -= jobs.size() + 1;
                jobs.clear();
            } else {
                drawn.push_back(std::move(out));
            }
            workDone.notify_all();
        }
    }

    // Keeps what the workers have drawn and written, on the calling thread, until
    // `enough` holds; throws the first failure.
    void collect(const std::function<bool()>& enough) {
        for (;;) {
            std::deque<Drawn> ready;
            std::exception_ptr failed;
            {
                std::unique_lock lock(mutex);
                workDone.wait(lock, [&] { return failure || !drawn.empty() || enough(); });
                failed = failure;
                ready.swap(drawn);
            }
            if (failed) {
                // Kept so that the stage removes them with the rest.
                keepAll(ready);
                std::rethrow_exception(failed);
            }
            if (ready.empty())
                return;
            for (const Drawn& d : ready) {
                keep(d);
                {
                    std::lock_guard lock(mutex);
                    --inFlight;
                }
                if (written)
                    written(d.index);
            }
        }
    }

    void keep(const Drawn& d) {
        if (d.why.isEmpty()) {
            staged.keep(d.temporary, paths[size_t(d.index)]);
            stagedIndex.push_back(d.index);
        } else {
            notStaged.emplace_back(d.index, d.why);
        }
    }

    void keepAll(const std::deque<Drawn>& ready) {
        for (const Drawn& d : ready)
            keep(d);
    }

    void start() {
        // The font is read on the run's own thread, before any worker draws.
        // Qt's font database, which a report whose text only Qt sets loads
        // in its turn, stays out of a run that needs none of it.
        if (!pdf::EmbeddedFace::held(false))
            reportFont();
        for (int i = 0; i < workerCount; ++i)
            workers.emplace_back([this] { work(); });
    }

    void stop() {
        {
            std::lock_guard lock(mutex);
            closing = true;
            jobs.clear();
        }
        workToDo.notify_all();
        for (std::thread& t : workers)
            t.join();
        workers.clear();
        // What was written and never collected goes with the stage.
        keepAll(drawn);
        drawn.clear();
    }
};

PdfFiles::PdfFiles(std::function<void(qsizetype)> written, int workers) : run_(std::make_unique<Run>()) {
    run_->written = std::move(written);
    run_->workerCount = workers > 0 ? workers : std::clamp(QThread::idealThreadCount(), 1, kMostWorkers);
    // Two reports a worker: one drawn, one waiting, so that none idles
    // while the calling thread reads the next client's rows.
    run_->inFlightLimit = size_t(run_->workerCount) * 2;
}

PdfFiles::~PdfFiles() { run_->stop(); }

void PdfFiles::add(const Report& report, const QString& path) {
    Run& r = *run_;
    if (r.workers.empty())
        r.start();
    r.collect([&] { return r.inFlight < r.inFlightLimit; });
    Job job{qsizetype(r.paths.size()), report.held(), path};
    r.paths.push_back(path);
    {
        std::lock_guard lock(r.mutex);
        ++r.inFlight;
        r.jobs.push_back(std::move(job));
    }
    r.workToDo.notify_one();
}

void PdfFiles::add(const QByteArray& made, const QString& path) {
    Run& r = *run_;
    Drawn d{qsizetype(r.paths.size()), {}, {}};
    r.paths.push_back(path);
    d.why = r.staged.write(path, made, d.temporary);
    r.keep(d);
    if (r.written)
        r.written(d.index);
}

void PdfFiles::place(const std::function<void(qsizetype, const QString&)>& placed) {
    Run& r = *run_;
    r.collect([&] { return r.inFlight == 0; });
    r.stop();
    // The workers finish in any order; the caller hears the files in its own.
    std::vector<QString> outcome(r.paths.size());
    for (const auto& [index, why] : r.notStaged)
        outcome[size_t(index)] = why;
    r.staged.place([&](qsizetype i, const QString& why) { outcome[size_t(r.stagedIndex[size_t(i)])] = why; });
    for (size_t i = 0; i < outcome.size(); ++i)
        placed(qsizetype(i), outcome[i]);
}

}  // namespace velto::report

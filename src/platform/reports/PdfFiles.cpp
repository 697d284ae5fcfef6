#include "PdfFiles.h"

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
};

struct Drawn {
    qsizetype index;
    QByteArray pdf;
};

}  // namespace

struct PdfFiles::Run {
    std::function<void(qsizetype)> written;
    std::vector<std::thread> workers;
    size_t inFlightLimit = 0;

    std::mutex mutex;
    std::condition_variable workToDo, workDone;
    std::deque<Job> jobs;
    std::deque<Drawn> drawn;
    size_t inFlight = 0;  // handed over and not yet staged
    bool closing = false;
    std::exception_ptr failure;

    // Touched by the calling thread alone.
    std::vector<QString> paths;
    files::StagedFiles staged;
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
            Drawn out{job->index, {}};
            std::exception_ptr failed;
            try {
                QBuffer buffer(&out.pdf);
                buffer.open(QIODevice::WriteOnly);
                job->report.writePdf(buffer);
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

    // Stages what the workers have drawn, on the calling thread, until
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
            if (failed)
                std::rethrow_exception(failed);
            if (ready.empty())
                return;
            for (Drawn& d : ready) {
                if (const QString why = staged.stage(paths[size_t(d.index)], d.pdf); why.isEmpty())
                    stagedIndex.push_back(d.index);
                else
                    notStaged.emplace_back(d.index, why);
                d.pdf.clear();
                {
                    std::lock_guard lock(mutex);
                    --inFlight;
                }
                if (written)
                    written(d.index);
            }
        }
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
    }
};

PdfFiles::PdfFiles(std::function<void(qsizetype)> written, int workers) : run_(std::make_unique<Run>()) {
    run_->written = std::move(written);
    const int count = workers > 0 ? workers : std::max(1, QThread::idealThreadCount());
    // Two reports a worker: one drawn, one waiting, so that none idles
    // while the calling thread reads the next client's rows.
    run_->inFlightLimit = size_t(count) * 2;
    for (int i = 0; i < count; ++i)
        run_->workers.emplace_back([run = run_.get()] { run->work(); });
}

PdfFiles::~PdfFiles() { run_->stop(); }

int PdfFiles::workers() const { return int(run_->workers.size()); }

void PdfFiles::add(const Report& report, const QString& path) {
    Run& r = *run_;
    r.collect([&] { return r.inFlight < r.inFlightLimit; });
    Job job{qsizetype(r.paths.size()), report.held()};
    r.paths.push_back(path);
    {
        std::lock_guard lock(r.mutex);
        ++r.inFlight;
        r.jobs.push_back(std::move(job));
    }
    r.workToDo.notify_one();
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

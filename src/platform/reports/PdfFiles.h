#pragma once

#include "Report.h"

#include <QString>
#include <functional>
#include <memory>

namespace velto::report {

// The PDF files of one run (a statement per client), drawn on the machine's
// cores and placed together: each report handed over has its rows read at
// once, on the calling thread, which owns the connection, and is laid out
// and drawn into its PDF by one of the workers, each with a PDF writer and
// fonts of its own, which writes the file beside its place; the calling
// thread keeps the files as they come back, flushed to disk with one flush
// for the run (files::StagedFiles).
// A report that fails stops the run: what it staged is removed and no file
// is placed. A run of texts hands its files over made, and is placed the
// same way; the workers start with the first report.
//
//     report::PdfFiles pdfs([&](qsizetype i) { progress(clients[i]); });
//     for (const QString& client : clients)
//         pdfs.add(statement(client), fileOf(client));
//     pdfs.place([&](qsizetype i, const QString& why) { ... });
class PdfFiles {
public:
    // `written` hears, on the calling thread, the index of each file (counted
    // from 0 in the order handed over) as it is staged: the run's progress.
    // `workers` 0: one per core, up to eight.
    explicit PdfFiles(std::function<void(qsizetype index)> written = {}, int workers = 0);
    ~PdfFiles();
    PdfFiles(const PdfFiles&) = delete;
    PdfFiles& operator=(const PdfFiles&) = delete;

    // Hands `report` over to be written as `path`. Waits while the workers
    // hold enough to do, so that memory holds a few reports, not the run.
    // Throws the error of a report that failed to draw.
    void add(const Report& report, const QString& path);

    // Hands over a file already made (a report's text), staged at once as
    // the next file of the run.
    void add(const QByteArray& made, const QString& path);

    // Waits for every file, then puts them all under their names, as
    // files::StagedFiles::place does: `placed` hears each file's index with
    // an empty text, or with why it could not be staged or placed. Throws
    // the error of a report that failed to draw, placing none.
    void place(const std::function<void(qsizetype index, const QString& error)>& placed);

private:
    struct Run;
    std::unique_ptr<Run> run_;
};

}  // namespace velto::report

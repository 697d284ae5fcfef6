#pragma once

#include "common/RunResult.h"
#include "common/Session.h"
#include "platform/files/Files.h"

#include <functional>
#include <memory>

namespace velto::masters {

// A result with the message it shows.
inline RunResult runResult(Outcome outcome, const char* title, const QString& text, ui::Icon icon) {
    RunResult r;
    r.outcome = outcome;
    r.message = {QString::fromLatin1(title), text, icon, ui::Buttons::Ok};
    return r;
}

// The import of one file of records into a master table: all of it in one
// transaction, or nothing. A file with a bad line, or without a record,
// changes nothing; its message names the file and lists the bad lines.
template <typename Record>
struct RecordImport {
    QString path;
    std::function<void(qint64)> progress;  // records read so far

    // Before the transaction (schema steps run here): the file's reader.
    std::function<std::unique_ptr<files::Reader<Record>>()> prepare;
    // Inside it: before the first record, each record, after the last.
    std::function<void()> start;
    std::function<void(Record&&)> write;
    std::function<void()> finish;

    // What the user is told.
    QString unchanged;  // after a bad line: "no bank detail was imported"
    QString none;       // after a file without a record: "holds no bank detail"; empty: such a file empties the table
    const char* doneTitle = "Message";
    QString done;
    ui::Icon failure = ui::Icon::Critical;  // the icon of an error

    RunResult run(const Session& s) const;
};

template <typename Record>
RunResult RecordImport<Record>::run(const Session& s) const {
    try {
        files::LineReader lines(path);
        const std::unique_ptr<files::Reader<Record>> reader = prepare();
        db::Transaction transaction(s.db());
        start();
        files::BadLines bad;
        qint64 read = 0;
        reader->read(
            lines,
            [&](Record&& record) {
                // After a bad line nothing will be kept: the rest is only read for its faults.
                if (bad.isEmpty())
                    write(std::move(record));
                ++read;
                if (progress)
                    progress(read);
            },
            bad);
        if (!bad.isEmpty()) {
            RunResult refused = runResult(Outcome::Refused, "Validate",
                                          QStringLiteral("%1 has %2 faulty line(s); %3.\n\n%4")
                                              .arg(path)
                                              .arg(bad.count())
                                              .arg(unchanged, bad.summary()),
                                          ui::Icon::Information);
            refused.badLines = std::move(bad);
            return refused;
        }
        if (read == 0 && !none.isEmpty())
            return runResult(Outcome::Refused, "Validate", QStringLiteral("%1 %2.").arg(path, none),
                             ui::Icon::Information);
        finish();
        transaction.commit();
        RunResult result = runResult(Outcome::Done, doneTitle, done, ui::Icon::Information);
        result.rows = read;
        return result;
    } catch (const files::FileError& e) {
        return runResult(Outcome::Failed, "Error", e.message(), failure);
    } catch (const std::exception& e) {
        return runResult(Outcome::Failed, "Error", db::errorDescription(e), failure);
    }
}

}  // namespace velto::masters

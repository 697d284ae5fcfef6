#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <functional>
#include <mutex>
#include <vector>

namespace velto::files {

// The files of one run (a day's contract notes), each whole or absent, for
// one flush of the file system instead of one per file: each is written
// under a temporary name beside its place, and place() flushes them all to
// disk at once, then renames each into place. A file never placed leaves
// nothing behind: its temporary is removed when the stage is, and a run that
// was killed before it could remove its own is cleared by the next stage
// into the same folder (a temporary names its workstation and process, and
// one whose process on this workstation has ended is removed).
class StagedFiles {
public:
    StagedFiles() = default;
    ~StagedFiles();
    StagedFiles(const StagedFiles&) = delete;
    StagedFiles& operator=(const StagedFiles&) = delete;

    // Writes `bytes` under a temporary name in the folder of `path` (made as
    // needed). Empty on success, else why it cannot.
    QString stage(const QString& path, const QByteArray& bytes);

    // stage() in its two halves, for a run whose files are written on
    // several threads while one thread keeps the stage: write() makes the
    // temporary (`temporary` gets its name), and may run on any number of
    // threads at once; keep() takes it into the stage, on the stage's own
    // thread, as the next file staged.
    QString write(const QString& path, const QByteArray& bytes, QString& temporary);
    void keep(const QString& temporary, const QString& path);

    // Every staged file on disk under its own name, in the order staged:
    // `placed` hears each placed file's index (counted from 0 in staging
    // order) with an empty text, or with why it could not be placed. The
    // stage is empty afterwards.
    void place(const std::function<void(qsizetype index, const QString& error)>& placed);

    qsizetype size() const;

private:
    struct Staged {
        QString temporary, path;
    };
    std::vector<Staged> staged_;
    std::mutex clearing_;    // write() on several threads
    QSet<QString> cleared_;  // folders whose dead runs' temporaries are gone
};

}  // namespace velto::files

#include "StagedNotes.h"

namespace velto::contracts {

namespace {

// The notes handed ahead of the staging at most: a few megabytes of bytes.
constexpr std::size_t kAhead = 64;

}  // namespace

StagedNotes::StagedNotes(const QDate& day) : day_(day), stager_([this] { stageHanded(); }) {}

StagedNotes::~StagedNotes() {
    {
        const std::lock_guard lock(mutex_);
        handed_.clear();
    }
    stop();
}

void StagedNotes::stop() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    changed_.notify_all();
    if (stager_.joinable())
        stager_.join();
}

void StagedNotes::add(const QString& client, const QString& path, const QString& reason, QByteArray bytes,
                      QStringList warnings) {
    notes_.push_back({client, reason, std::move(warnings)});
    if (path.isEmpty())
        return;
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return handed_.size() < kAhead; });
    handed_.push_back({notes_.size() - 1, path, std::move(bytes)});
    lock.unlock();
    changed_.notify_all();
}

void StagedNotes::stageHanded() {
    for (;;) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return ending_ || !handed_.empty(); });
        if (handed_.empty())
            return;
        Handed next = std::move(handed_.front());
        handed_.pop_front();
        lock.unlock();
        changed_.notify_all();
        const QString error = files_.stage(next.path, next.bytes);
        lock.lock();
        if (error.isEmpty())
            staged_.push_back(next.note);
        else
            unstaged_.push_back({next.note, error});
    }
}

int StagedNotes::place(QFile& log, QList<NoteProblem>& notWritten, QStringList* warnings) {
    stop();
    for (const auto& [n, error] : unstaged_)
        notes_[n].reason = error;
    std::vector<bool> staged(notes_.size(), false);
    for (const std::size_t n : staged_)
        staged[n] = true;
    for (std::size_t n = 0; n < notes_.size(); ++n)
        if (!staged[n])
            notWritten << NoteProblem{notes_[n].client, day_, notes_[n].reason};
    int placed = 0;
    files_.place([&](qsizetype i, const QString& error) {
        const Note& note = notes_[staged_[std::size_t(i)]];
        if (!placedNote(log, day_, note.client, error, notWritten))
            return;
        ++placed;
        if (warnings)
            *warnings << note.warnings;
    });
    return placed;
}

}  // namespace velto::contracts

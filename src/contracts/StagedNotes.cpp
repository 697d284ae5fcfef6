#include "StagedNotes.h"

namespace velto::contracts {

namespace {

// The notes of a batch: two batches, one staging and one filling, hold a few
// megabytes of bytes.
constexpr std::size_t kBatch = 32;

}  // namespace

StagedNotes::StagedNotes(const QDate& day) : day_(day) {}

StagedNotes::~StagedNotes() {
    // A run that failed leaves its staged files to files_, which removes them;
    // the batch on its way is let finish first.
    if (staging_.valid())
        staging_.wait();
}

void StagedNotes::add(const QString& client, const QString& path, const QString& reason, QByteArray bytes,
                      QStringList warnings) {
    notes_.push_back({client, reason, std::move(warnings)});
    if (path.isEmpty())
        return;
    batch_.push_back({notes_.size() - 1, path, std::move(bytes)});
    if (batch_.size() >= kBatch)
        handOver();
}

void StagedNotes::handOver() {
    finishStaging();
    staging_ = std::async(std::launch::async, [this, batch = std::move(batch_)] { stage(batch); });
    batch_.clear();
}

void StagedNotes::finishStaging() {
    if (staging_.valid())
        staging_.get();
}

void StagedNotes::stage(const std::vector<Handed>& batch) {
    for (const Handed& next : batch) {
        const QString error = files_.stage(next.path, next.bytes);
        if (error.isEmpty())
            staged_.push_back(next.note);
        else
            unstaged_.push_back({next.note, error});
    }
}

int StagedNotes::place(QFile& log, QList<NoteProblem>& notWritten, QStringList* warnings) {
    finishStaging();
    stage(batch_);
    batch_.clear();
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

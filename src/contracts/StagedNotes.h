#pragma once

// A day's laid-out notes on their way to the disk. They are staged a batch
// at a time on a thread of their own, in the order handed, while the run
// reads and lays out the next ones: written on the reading thread, some 100 KB a note stood
// between one batch of clients read and the next. They are then placed
// together, with the one flush of the disk a day makes, and written in the
// run log in the same order.

#include "ContractNoteRun.h"
#include "platform/files/StagedFiles.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <future>
#include <vector>

namespace velto::contracts {

class StagedNotes {
public:
    explicit StagedNotes(const QDate& day);
    // A day left unplaced (its run failed) leaves no file behind.
    ~StagedNotes();
    StagedNotes(const StagedNotes&) = delete;
    StagedNotes& operator=(const StagedNotes&) = delete;

    // The next note: staged at `path`, or, without a path, kept among those
    // not written for `reason`. `warnings` join the run's once it is placed.
    void add(const QString& client, const QString& path, const QString& reason, QByteArray bytes,
             QStringList warnings = {});

    // Every note added and staged on the disk under its name, each with its
    // line in `log` and its warnings in `warnings` (when given); in the order
    // added, those that could not be staged or placed among `notWritten`.
    // The notes placed.
    int place(QFile& log, QList<NoteProblem>& notWritten, QStringList* warnings = nullptr);

private:
    struct Note {
        QString client, reason;  // reason: why it has no path, or could not be staged
        QStringList warnings;
    };
    struct Handed {
        std::size_t note;
        QString path;
        QByteArray bytes;
    };
    // The batch handed so far to the staging thread, once the batch before
    // it is staged: one batch stages while the next is laid out.
    void handOver();
    void finishStaging();
    void stage(const std::vector<Handed>& batch);

    QDate day_;
    std::vector<Note> notes_;
    files::StagedFiles files_;
    // Of the staging thread while a batch stages: the notes in files_, in
    // staging order, and those that could not be staged, with why. The
    // calling thread reads them only once the batch is done (the future's
    // wait orders the two).
    std::vector<std::size_t> staged_;
    std::vector<std::pair<std::size_t, QString>> unstaged_;

    std::vector<Handed> batch_;
    std::future<void> staging_;
};

}  // namespace velto::contracts

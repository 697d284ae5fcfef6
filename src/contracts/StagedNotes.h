#pragma once

// A day's laid-out notes on their way to the disk. Each is staged on a
// thread of its own, in the order handed, while the run reads and lays out
// the next ones: written on the reading thread, some 100 KB a note stood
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

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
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
    void stageHanded();
    void stop();

    QDate day_;
    std::vector<Note> notes_;
    files::StagedFiles files_;
    // Of the staging thread until it is stopped: the notes in files_, in
    // staging order, and those that could not be staged, with why.
    std::vector<std::size_t> staged_;
    std::vector<std::pair<std::size_t, QString>> unstaged_;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Handed> handed_;  // waiting for the staging thread
    bool ending_ = false;
    std::thread stager_;
};

}  // namespace velto::contracts

#include "StagedFiles.h"
#include "FileModes.h"
#include "TemporaryNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace velto::files {

StagedFiles::~StagedFiles() {
    for (const Staged& s : staged_)
        QFile::remove(s.temporary);
}

qsizetype StagedFiles::size() const { return qsizetype(staged_.size()); }

namespace {

bool processAlive(qint64 pid) {
    if (pid <= 0 || pid == QCoreApplication::applicationPid())
        return true;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

// Removes the temporaries in `folder` of runs of this workstation whose
// process has ended (those of older versions name the process alone).
// Another workstation's are left: its run may still be going.
void clearDeadTemporaries(const QString& folder) {
    static const QRegularExpression name(QStringLiteral("^\\..+\\.(?:([A-Za-z0-9_]+)-)?(\\d+)-\\d+\\.part$"));
    const QDir dir(folder);
    for (const QString& entry : dir.entryList({QStringLiteral(".*.part")}, QDir::Files | QDir::Hidden)) {
        const QRegularExpressionMatch m = name.match(entry);
        if (!m.hasMatch())
            continue;
        if (m.hasCaptured(1) && m.captured(1) != workstation())
            continue;
        if (!processAlive(m.captured(2).toLongLong()))
            QFile::remove(dir.filePath(entry));
    }
}

}  // namespace

QString StagedFiles::stage(const QString& path, const QByteArray& bytes) {
    QString temporary;
    if (QString why = write(path, bytes, temporary); !why.isEmpty())
        return why;
    keep(temporary, path);
    return {};
}

QString StagedFiles::write(const QString& path, const QByteArray& bytes, QString& temporary) {
    const QFileInfo place(path);
    if (!makePrivateFolder(place.absolutePath()))
        return QStringLiteral("The folder %1 cannot be made.").arg(place.absolutePath());
    {
        std::lock_guard lock(clearing_);
        if (!cleared_.contains(place.absolutePath())) {
            clearDeadTemporaries(place.absolutePath());
            cleared_.insert(place.absolutePath());
        }
    }
    // Beside its place, so that the rename stays within one file system, and
    // made new, its user's alone (or as the folder's own ACL has it).
    QFile file(temporaryBeside(place.absoluteFilePath()));
    if (!openPrivate(file, QIODevice::WriteOnly | QIODevice::NewOnly))
        return file.errorString();
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString error = file.errorString();
        file.close();
        file.remove();
        return error;
    }
    temporary = file.fileName();
    return {};
}

void StagedFiles::keep(const QString& temporary, const QString& path) {
    staged_.push_back({temporary, QFileInfo(path).absoluteFilePath()});
}

namespace {

// Everything written to the file system holding `file` reaches the disk.
// syncfs flushes the whole file system in one call, which is what makes
// staging pay; elsewhere each file is flushed on its own.
bool flushFileSystemOf(const std::vector<QString>& files) {
    if (files.empty())
        return true;
#ifdef __linux__
    const int fd = ::open(QFile::encodeName(files.front()).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool flushed = ::syncfs(fd) == 0;
    ::close(fd);
    return flushed;
#else
    for (const QString& f : files) {
        const int fd = ::open(QFile::encodeName(f).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 || ::fsync(fd) != 0) {
            if (fd >= 0)
                ::close(fd);
            return false;
        }
        ::close(fd);
    }
    return true;
#endif
}

}  // namespace

void StagedFiles::place(const std::function<void(qsizetype, const QString&)>& placed) {
    std::vector<Staged> staged;
    staged.swap(staged_);
    std::vector<QString> temporaries;
    temporaries.reserve(staged.size());
    for (const Staged& s : staged)
        temporaries.push_back(s.temporary);
    // Flushed before any rename: a file that takes its name is whole on disk.
    if (!flushFileSystemOf(temporaries)) {
        const QString error = QStringLiteral("The files cannot be flushed to disk: %1").arg(std::strerror(errno));
        for (size_t i = 0; i < staged.size(); ++i) {
            QFile::remove(staged[i].temporary);
            placed(qsizetype(i), error);
        }
        return;
    }
    for (size_t i = 0; i < staged.size(); ++i) {
        const QByteArray from = QFile::encodeName(staged[i].temporary), to = QFile::encodeName(staged[i].path);
        if (std::rename(from.constData(), to.constData()) == 0) {
            placed(qsizetype(i), {});
        } else {
            const QString error =
                QStringLiteral("%1 cannot take its name: %2").arg(staged[i].path, std::strerror(errno));
            QFile::remove(staged[i].temporary);
            placed(qsizetype(i), error);
        }
    }
}

}  // namespace velto::files

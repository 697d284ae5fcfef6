/*
 * Swaps the file's name while it is written: openTemporary() moves the real name into target_ and
 * opens a temporary under fileName(), and commit() or dropTemporary() puts the real name back. A
 * target_ that is not empty thus means a temporary still waits for its rename or removal.
 * writeData() notes a short write in failed_, which commit() reads before it lets the rename
 * happen.
 */
#include "SaveFile.h"
#include "TemporaryNames.h"

#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace velto::files {

SaveFile::SaveFile(const QString& path) : QFile(path) {}

SaveFile::~SaveFile() { dropTemporary(); }

bool SaveFile::open(OpenMode mode) { return openPrivate(*this, mode); }

bool SaveFile::openTemporary(OpenMode mode, Permissions made, bool shared) {
    if (!target_.isEmpty() || isOpen()) {
        setErrorString(QStringLiteral("The file is open already."));
        return false;
    }
    if ((mode & (ReadOnly | Append | NewOnly | ExistingOnly)) || !(mode & WriteOnly)) {
        setErrorString(QStringLiteral("A file saved whole is opened for writing alone."));
        return false;
    }
    const QFileInfo place(fileName());
    target_ = place.absoluteFilePath();
    failed_ = false;
    setFileName(temporaryBeside(target_));
    // NewOnly makes the open fail on a name already taken, so no other file is written over. On
    // failure the real name goes back and target_ is emptied, so that the object can be opened
    // again.
    if (!QFile::open(mode | NewOnly, made)) {
        setFileName(target_);
        target_.clear();
        return false;
    }
    // In a folder its site shares, a file rewritten keeps the modes it had,
    // as QSaveFile keeps them.
    if (shared && place.exists() && !setPermissions(place.permissions())) {
        dropTemporary();
        return false;
    }
    return true;
}

qint64 SaveFile::writeData(const char* data, qint64 size) {
    const qint64 written = QFile::writeData(data, size);
    if (written != size)
        failed_ = true;
    return written;
}

bool SaveFile::commit() {
    if (target_.isEmpty() || !isOpen()) {
        setErrorString(QStringLiteral("The file is not open."));
        return false;
    }
    const bool flushed = flush() && !failed_ && error() == NoError;
    // Read before close(), which resets the error.
    QString why = flushed ? QString() : errorString();
    // Synced before the rename, or a crash could leave the name on a file whose bytes never
    // reached the disk.
    if (flushed && ::fsync(handle()) != 0)
        why = QString::fromLocal8Bit(std::strerror(errno));
    QFile::close();
    if (why.isEmpty() && error() != NoError)
        why = errorString();
    if (why.isEmpty() &&
        std::rename(QFile::encodeName(fileName()).constData(), QFile::encodeName(target_).constData()) != 0)
        why = QStringLiteral("%1 cannot take its name: %2").arg(target_, QString::fromLocal8Bit(std::strerror(errno)));
    if (!why.isEmpty()) {
        dropTemporary();
        // Set after dropTemporary(), whose remove() clears the error text.
        setErrorString(why);
        return false;
    }
    setFileName(target_);
    target_.clear();
    return true;
}

void SaveFile::cancelWriting() { dropTemporary(); }

void SaveFile::dropTemporary() {
    // Empty after commit(), so the destructor leaves the renamed file alone.
    if (target_.isEmpty())
        return;
    QFile::close();
    QFile::remove(fileName());
    setFileName(target_);
    target_.clear();
}

}  // namespace velto::files

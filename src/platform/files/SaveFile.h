#pragma once

#include "FileModes.h"

#include <QFile>

namespace velto::files {

// A file written whole or not at all, as QSaveFile writes one: under a
// temporary name beside it, flushed to disk and renamed into place on
// commit(), and nothing of it left when it is not committed. Unlike
// QSaveFile's, its temporary is made with the file's own modes (its user's
// alone, or as the folder's default ACL has it): QSaveFile makes a new
// file's temporary with the process's mask (0644 as a rule) and narrows it
// afterwards, and a reader who opened it in between would keep reading
// whatever the program wrote into it.
//
// It is opened (for writing only) through openPrivate, or open(), which
// goes there as a file of its folder.
class SaveFile : public QFile {
public:
    SaveFile() = default;
    explicit SaveFile(const QString& path);
    ~SaveFile() override;
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    bool open(OpenMode mode) override;

    // The file under its own name, whole on disk. False, with the reason in
    // errorString(), when a write, the flush or the rename failed: the file
    // under its name is then as it was.
    bool commit();

    // Nothing written reaches the file's name.
    void cancelWriting();

protected:
    qint64 writeData(const char* data, qint64 size) override;

private:
    friend bool openPrivate(QFile&, QIODevice::OpenMode, Sharing);
    bool openTemporary(OpenMode mode, Permissions made, bool shared);
    void dropTemporary();

    QString target_;  // the file's own name, while its temporary is open
    bool failed_ = false;
};

}  // namespace velto::files

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

// Zip and gzip: packing files to send, unpacking the exchanges'
// downloaded files. Every call writes its output complete or not at all.
namespace velto::archive {

// What one entry may unpack to: into memory (a workbook's sheet) and onto
// the disk (a downloaded file). An entry that unpacks past its limit, whatever
// its header says, is refused by name, so that a small archive can fill
// neither the memory nor the disk.
inline constexpr qint64 kEntryInMemoryLimit = qint64(256) << 20;
inline constexpr qint64 kEntryOnDiskLimit = qint64(4) << 30;

class ArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A new zip archive at `zipPath` (replacing one that is there) holding each
// file under its own name. Throws ArchiveError, leaving any earlier archive
// as it was.
void zipFiles(const QString& zipPath, const QStringList& files);

// Unpacks every file of a zip archive into `folder` and returns their paths.
// A damaged archive, or an entry whose name would land outside the folder,
// writes nothing and throws ArchiveError.
QStringList unzip(const QString& zipPath, const QString& folder, qint64 entryLimit = kEntryOnDiskLimit);

// The contents of the entry `name` of a zip archive, or nothing when the
// archive holds no such entry. Throws ArchiveError for a file that is no zip
// archive or an entry that cannot be read whole.
std::optional<QByteArray> readZipEntry(const QString& zipPath, const QString& name, qint64 limit = kEntryInMemoryLimit);

// Decompresses the gzip file `source` into `target`, replacing it only once
// the whole of `source` has been read. Throws ArchiveError.
void gunzip(const QString& source, const QString& target, qint64 limit = kEntryOnDiskLimit);

}  // namespace velto::archive

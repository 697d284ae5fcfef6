/*
 * Packs files into a zip archive, unpacks an archive into a folder and reads a single entry into
 * memory, all through libzip. Each public function holds its archive in a `Zip`, so an exception
 * on the way discards the handle. Packing writes nothing until zip_close, after which the pointer
 * must be released. Unpacking works in two passes: the first checks and stages the entries, the
 * second moves them to their final paths. Failures leave as ArchiveError through `fail`.
 */
#include "Archive.h"
#include "platform/files/FileModes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>
#include <zip.h>

namespace velto::archive {

namespace {

[[noreturn]] void fail(const QString& text) { throw ArchiveError(text.toStdString()); }

// Discards an archive that was not closed: nothing it staged is written.
struct ZipDiscard {
    void operator()(zip_t* z) const { zip_discard(z); }
};
using Zip = std::unique_ptr<zip_t, ZipDiscard>;

// A failed zip_open returns no archive to ask for its error, only a code, so the text comes from a
// temporary zip_error_t. It is copied into a QString before zip_error_fini frees it.
QString openError(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

// The path an entry unpacks to, or empty when its name would leave `folder`.
QString entryPath(const QDir& folder, const QString& name) {
    if (name.isEmpty() || QDir::isAbsolutePath(name) || name.contains(QLatin1Char('\\')))
        return {};
    const QString path = QDir::cleanPath(folder.absoluteFilePath(name));
    // The closing slash keeps out neighbours whose names merely begin alike: for the folder
    // /data/in, the entry "../in2/x" cleans to /data/in2/x, which starts with "/data/in" but not
    // with "/data/in/".
    const QString root = QDir::cleanPath(folder.absolutePath()) + QLatin1Char('/');
    return path.startsWith(root) ? path : QString();
}

QString pastLimit(qint64 limit) { return QStringLiteral("it unpacks to more than %1 bytes").arg(limit); }

}  // namespace

void zipFiles(const QString& zipPath, const QStringList& files) {
    // Checked before the archive is opened, so a missing file leaves an existing archive at
    // `zipPath` untouched. A folder in the list is refused too.
    for (const QString& file : files)
        if (!QFileInfo(file).isFile())
            fail(QStringLiteral("Cannot pack %1 into %2: the file does not exist.").arg(file, zipPath));
    int code = 0;
    Zip zip(zip_open(QFile::encodeName(zipPath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code));
    if (!zip)
        fail(QStringLiteral("Cannot write %1: %2").arg(zipPath, openError(code)));
    for (const QString& file : files) {
        // This only names the file (0 and -1 mean from its start to its end); libzip reads the
        // contents during zip_close, so the files must stay in place until then.
        zip_source_t* source = zip_source_file(zip.get(), QFile::encodeName(file).constData(), 0, -1);
        // An entry is named by the file name without its folder, so a/x.db and b/x.db share the
        // entry x.db and the later one replaces the earlier.
        if (!source || zip_file_add(zip.get(), QFileInfo(file).fileName().toUtf8().constData(), source,
                                    ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            // The archive owns a source once zip_file_add has succeeded; after a failure it is
            // still ours to free. A null source is accepted here.
            zip_source_free(source);
            fail(QStringLiteral("Cannot pack %1 into %2: %3")
                     .arg(file, zipPath, QString::fromUtf8(zip_strerror(zip.get()))));
        }
    }
    // The archive is written on close, under a temporary name first.
    if (zip_close(zip.get()) != 0)
        fail(QStringLiteral("Cannot write %1: %2").arg(zipPath, QString::fromUtf8(zip_strerror(zip.get()))));
    // A closed archive is freed by zip_close; only one that failed to close is discarded.
    static_cast<void>(zip.release());  // NOLINT(bugprone-unused-return-value): zip_close has freed it
    // libzip gives the archive the modes a new file gets.
    if (!files::keepPrivate(zipPath))
        fail(QStringLiteral("Cannot write %1: its mode cannot be set.").arg(zipPath));
}

// `entryLimit` applies to each entry by itself. The result lists the final paths in archive order,
// without the folder entries.
QStringList unzip(const QString& zipPath, const QString& folderPath, qint64 entryLimit) {
    int code = 0;
    Zip zip(zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!zip)
        fail(QStringLiteral("Cannot unpack %1: %2").arg(zipPath, openError(code)));
    const QDir folder(folderPath);
    if (!folder.exists())
        fail(QStringLiteral("Cannot unpack %1: the folder %2 does not exist.").arg(zipPath, folderPath));
    // Everything is read and checked into a staging folder beside the
    // target before the first file takes its place.
    QTemporaryDir staging(folder.absoluteFilePath(QStringLiteral(".velto-unzip-XXXXXX")));
    if (!staging.isValid())
        fail(QStringLiteral("Cannot unpack %1 into %2: %3").arg(zipPath, folderPath, staging.errorString()));
    std::vector<std::pair<QString, QString>> moves;  // staged, final
    const zip_int64_t entries = zip_get_num_entries(zip.get(), 0);
    for (zip_int64_t i = 0; i < entries; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(zip.get(), zip_uint64_t(i), 0, &stat) != 0)
            fail(QStringLiteral("Cannot unpack %1: %2").arg(zipPath, QString::fromUtf8(zip_strerror(zip.get()))));
        const QString name = QString::fromUtf8(stat.name);
        const QString target = entryPath(folder, name);
        if (target.isEmpty())
            fail(QStringLiteral("Cannot unpack %1: its entry \"%2\" would be written outside %3.")
                     .arg(zipPath, name, folderPath));
        // A folder entry has no contents to stage. Folders are made in the second pass for the
        // files that need them, so an empty one is not created.
        if (name.endsWith(QLatin1Char('/')))
            continue;
        // The index serves as the staged name, so entries in different folders, or two of the same
        // name, cannot collide here.
        const QString staged = staging.filePath(QString::number(i));
        zip_file_t* entry = zip_fopen_index(zip.get(), zip_uint64_t(i), 0);
        if (!entry)
            fail(QStringLiteral("Cannot unpack %1 from %2: %3")
                     .arg(name, zipPath, QString::fromUtf8(zip_strerror(zip.get()))));
        QFile out(staged);
        bool ok = files::openPrivate(out);
        char buffer[65536];
        zip_int64_t read = 0, unpacked = 0;
        // The count is raised before the write, so the piece that passes the limit is never
        // written: with a limit of 100000, reads of 65536 and 34465 bytes make 100001 and end the
        // loop.
        while (ok && (read = zip_fread(entry, buffer, sizeof buffer)) > 0 && (unpacked += read) <= entryLimit)
            ok = out.write(buffer, read) == read;
        // Taken before zip_fclose, because the error text belongs to the open entry.
        const QString reason = read < 0                ? QString::fromUtf8(zip_file_strerror(entry))
                               : unpacked > entryLimit ? pastLimit(entryLimit)
                                                       : out.errorString();
        zip_fclose(entry);
        if (!ok || read < 0 || unpacked > entryLimit)
            fail(QStringLiteral("Cannot unpack %1 from %2: %3").arg(name, zipPath, reason));
        moves.emplace_back(staged, target);
    }
    QStringList written;
    for (const auto& [staged, target] : moves) {
        files::makePrivateFolder(QFileInfo(target).absolutePath());
        // QFile::rename does not replace an existing file, so the old one goes first.
        QFile::remove(target);
        if (!QFile::rename(staged, target))
            fail(QStringLiteral("Cannot write %1").arg(target));
        written << target;
    }
    return written;
}

std::optional<QByteArray> readZipEntry(const QString& zipPath, const QString& name, qint64 limit) {
    int code = 0;
    Zip zip(zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY, &code));
    if (!zip)
        fail(QStringLiteral("Cannot read %1: %2").arg(zipPath, openError(code)));
    const QByteArray entryName = name.toUtf8();
    zip_stat_t stat;
    // An absent entry is an answer, not an error: the caller gets nullopt, while an entry that
    // exists but is empty gives an empty array.
    if (zip_stat(zip.get(), entryName.constData(), 0, &stat) != 0)
        return std::nullopt;
    zip_file_t* entry = zip_fopen(zip.get(), entryName.constData(), 0);
    if (!entry)
        fail(QStringLiteral("Cannot read %1 from %2: %3")
                 .arg(name, zipPath, QString::fromUtf8(zip_strerror(zip.get()))));
    QByteArray contents;
    char buffer[65536];
    zip_int64_t read = 0;
    while ((read = zip_fread(entry, buffer, sizeof buffer)) > 0 && contents.size() + read <= limit)
        contents.append(buffer, qsizetype(read));
    const QString reason = read < 0 ? QString::fromUtf8(zip_file_strerror(entry)) : pastLimit(limit);
    zip_fclose(entry);
    // The loop leaves `read` at 0 at the end of the entry, negative on an error, and positive when
    // the next piece would pass the limit. An entry of exactly `limit` bytes is therefore still
    // returned.
    if (read != 0)
        fail(QStringLiteral("Cannot read %1 from %2: %3").arg(name, zipPath, reason));
    return contents;
}

}  // namespace velto::archive

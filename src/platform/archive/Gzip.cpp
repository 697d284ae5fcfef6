/*
 * Unpacks one gzip file into another through zlib, streaming it in pieces of at most 64 KB. The
 * target is committed only after the size, write, stream and format checks have passed; a check
 * that fails throws ArchiveError before that point.
 */
#include "Archive.h"
#include "platform/files/FileModes.h"
#include "platform/files/SaveFile.h"

#include <QFile>
#include <zlib.h>

namespace velto::archive {

void gunzip(const QString& source, const QString& target, qint64 limit) {
    auto fail = [&](const QString& reason) {
        throw ArchiveError(QStringLiteral("Cannot unpack %1: %2").arg(source, reason).toStdString());
    };
    gzFile in = gzopen(QFile::encodeName(source).constData(), "rb");
    if (!in)
        fail(QStringLiteral("the file cannot be read"));
    struct Close {
        gzFile file;
        ~Close() { gzclose(file); }
    } close{in};
    files::SaveFile out(target);
    if (!files::openPrivate(out))
        fail(QStringLiteral("%1 cannot be written: %2").arg(target, out.errorString()));
    char buffer[65536];
    int read = 0;
    bool first = true;
    qint64 unpacked = 0;
    while ((read = gzread(in, buffer, sizeof buffer)) > 0) {
        unpacked += read;
        if (unpacked > limit)
            fail(QStringLiteral("it unpacks to more than %1 bytes").arg(limit));
        // zlib passes a file that is no gzip through unchanged: refuse it.
        if (first && gzdirect(in))
            fail(QStringLiteral("it is not a gzip file"));
        first = false;
        if (out.write(buffer, read) != read)
            fail(QStringLiteral("%1 cannot be written: %2").arg(target, out.errorString()));
    }
    int code = Z_OK;
    const char* message = gzerror(in, &code);
    // A gzip file cut short can end the loop with 0, just as a complete one does; the code from
    // gzerror tells the two apart.
    if (read < 0 || (code != Z_OK && code != Z_STREAM_END))
        fail(QString::fromUtf8(message));
    // When nothing was unpacked the loop body never ran its own test, so it is made here.
    if (first && gzdirect(in))
        fail(QStringLiteral("it is not a gzip file"));
    if (!out.commit())
        fail(QStringLiteral("%1 cannot be written: %2").arg(target, out.errorString()));
}

}  // namespace velto::archive

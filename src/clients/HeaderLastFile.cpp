/*
 * Writes a text file whose first line is known only at the end, by spooling the other lines to a
 * temporary file and copying them behind that line on commit. Lines go in through writeLine, then
 * commit is called once.
 */
#include "HeaderLastFile.h"

#include <QFileInfo>
#include <QSaveFile>

namespace velto::clients {

namespace {

constexpr qint64 kCopyChunk = 1 << 16;

}  // namespace

HeaderLastFile::HeaderLastFile(const QString& path, files::Encoding encoding, QString lineEnd)
    : path_(path),
      encoding_(encoding),
      lineEnd_(std::move(lineEnd)),
      body_(QFileInfo(path).absoluteFilePath() + QStringLiteral(".XXXXXX")) {
    if (!body_.open())
        throw files::FileError(path_, 0, body_.errorString());
}

QByteArray HeaderLastFile::encoded(QStringView text) const {
    return files::encodeText(text, encoding_) + files::encodeText(lineEnd_, encoding_);
}

void HeaderLastFile::writeLine(QStringView text) {
    const QByteArray bytes = encoded(text);
    ++lines_;
    if (body_.write(bytes) != bytes.size())
        throw files::FileError(path_, lines_ + 1, body_.errorString());
}

void HeaderLastFile::commit(QStringView firstLine) {
    QSaveFile file(path_);
    const auto fail = [&](const QString& reason) { throw files::FileError(path_, 0, reason); };
    if (!file.open(QIODevice::WriteOnly))
        fail(file.errorString());
    const QByteArray first = encoded(firstLine);
    if (file.write(first) != first.size())
        fail(file.errorString());
    // Buffered lines must reach the temporary file before it is read back from its start.
    if (!body_.flush() || !body_.seek(0))
        fail(body_.errorString());
    // Copies at most 65536 bytes at a time, so memory use does not grow with the file. An empty
    // chunk before the end means a failed read.
    while (!body_.atEnd()) {
        const QByteArray chunk = body_.read(kCopyChunk);
        if (chunk.isEmpty() || file.write(chunk) != chunk.size())
            fail(chunk.isEmpty() ? body_.errorString() : file.errorString());
    }
    if (!file.commit())
        fail(file.errorString());
}

}  // namespace velto::clients

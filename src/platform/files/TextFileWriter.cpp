#include "EncodedText.h"
#include "FileModes.h"
#include "SaveFile.h"

#include <QSysInfo>

namespace velto::files {

struct TextFileWriter::State {
    SaveFile file;
    Encoding encoding;
    QByteArray lineEnd;  // encoded once: every line ends alike
    // Each line with its end, encoded into the room the lines before left.
    QByteArray line;
    qint64 lines = 0;
};

// NOLINTNEXTLINE(performance-unnecessary-value-param): as declared for every caller; a QString copy shares its text
TextFileWriter::TextFileWriter(const QString& path, Encoding encoding, ByteOrderMark mark, QString lineEnd)
    : state_(std::make_unique<State>()) {
    state_->file.setFileName(path);
    state_->encoding = encoding;
    state_->lineEnd = encodeText(lineEnd, encoding);
    if (!openPrivate(state_->file))
        throw FileError(path, 0, state_->file.errorString());
    if (mark == ByteOrderMark::Written) {
        const QByteArray bom = encodeText(QStringView(u"\uFEFF"), encoding);
        if (state_->file.write(bom) != bom.size())
            throw FileError(path, 0, state_->file.errorString());
    }
}

TextFileWriter::~TextFileWriter() = default;

namespace {

// A string's own code units are already UTF-16LE on a little-endian host:
// the front-office files of tens of thousands of lines are written without
// an encoded copy of each line.
constexpr bool kTextIsUtf16LE = QSysInfo::ByteOrder == QSysInfo::LittleEndian;

}  // namespace

void TextFileWriter::writeLine(QStringView text) {
    ++state_->lines;
    bool written = false;
    if (kTextIsUtf16LE && state_->encoding == Encoding::Utf16LE) {
        // The line and its end go to the file's buffer apart, rather than
        // joined into a copy of the line.
        const qint64 size = text.size() * qint64(sizeof(char16_t));
        written = state_->file.write(reinterpret_cast<const char*>(text.utf16()), size) == size &&
                  state_->file.write(state_->lineEnd) == state_->lineEnd.size();
    } else {
        QByteArray& line = state_->line;
        line.resize(0);
        appendEncodedText(text, state_->encoding, line);
        line += state_->lineEnd;
        written = state_->file.write(line) == line.size();
    }
    if (!written)
        throw FileError(state_->file.fileName(), state_->lines, state_->file.errorString());
}

void TextFileWriter::commit() {
    if (!state_->file.commit())
        throw FileError(state_->file.fileName(), state_->lines, state_->file.errorString());
}

}  // namespace velto::files

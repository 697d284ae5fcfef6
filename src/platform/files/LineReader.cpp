#include "Files.h"

#include "Windows1252.h"

#include <QFile>
#include <QStringDecoder>

#include <span>

namespace velto::files {

namespace {

constexpr qint64 kChunkBytes = qint64{64} * 1024;
constexpr QChar kCtrlZ = QChar(0x1A);
// The longest line read. No layout comes near it: a file that runs past it
// without a line end (one ending its lines with a bare CR, or no text file
// at all) is refused at that line rather than read whole into memory.
constexpr qsizetype kLineLimit = qsizetype(1) << 20;

// Most files are plain ASCII: one quick pass spares them the code page's table.
bool hasHighBytes(QByteArrayView bytes) {
    unsigned char any = 0;
    for (const char c : bytes)
        any |= static_cast<unsigned char>(c);
    return any & 0x80;
}

struct ByteOrderMark {
    QByteArrayView bytes;
    Encoding encoding;
};

const ByteOrderMark kMarks[] = {
    {"\xEF\xBB\xBF", Encoding::Utf8},
    {"\xFF\xFE", Encoding::Utf16LE},
    {"\xFE\xFF", Encoding::Utf16BE},
};

QString nameOf(QIODevice& device, const QString& name) {
    if (!name.isEmpty())
        return name;
    if (auto* file = qobject_cast<QFileDevice*>(&device))
        return file->fileName();
    return {};
}

}  // namespace

FileError::FileError(QString file, qint64 line, QString reason)
    : std::runtime_error(QStringLiteral("%1 (line %2): %3").arg(file).arg(line).arg(reason).toStdString()),
      file_(std::move(file)),
      line_(line),
      reason_(std::move(reason)) {}

QString FileError::message() const {
    if (line_ == 0)
        return QStringLiteral("Cannot open %1: %2").arg(file_, reason_);
    return QStringLiteral("Cannot read %1 at line %2: %3").arg(file_).arg(line_).arg(reason_);
}

struct LineReader::State {
    std::unique_ptr<QFile> ownFile;
    QIODevice* device = nullptr;
    QString name;
    Encoding encoding;
    bool started = false;
    bool ended = false;
    QStringDecoder decoder;
    QByteArray chunk;
    QString text;  // decoded, not yet handed out from `pos` on
    qsizetype pos = 0;
    qint64 number = 0;

    qint64 readChunk() {
        for (;;) {
            const qint64 got = device->read(chunk.data(), kChunkBytes);
            if (got < 0)
                throw FileError(name, number + 1, device->errorString());
            if (got > 0 || !device->isSequential() || !device->waitForReadyRead(-1))
                return got;
        }
    }

    // Decodes the next chunk onto the end of `text`; false at the end of the device.
    bool fill() {
        if (ended)
            return false;
        qint64 got = readChunk();
        QByteArrayView bytes(chunk.constData(), got);
        if (!started) {
            started = true;
            for (const ByteOrderMark& mark : kMarks)
                if (bytes.startsWith(mark.bytes)) {
                    encoding = mark.encoding;
                    bytes = bytes.sliced(mark.bytes.size());
                    break;
                }
            if (encoding == Encoding::Utf8)
                decoder = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
            else if (encoding == Encoding::Utf16LE)
                decoder = QStringDecoder(QStringDecoder::Utf16LE, QStringDecoder::Flag::ConvertInitialBom);
            else if (encoding == Encoding::Utf16BE)
                decoder = QStringDecoder(QStringDecoder::Utf16BE, QStringDecoder::Flag::ConvertInitialBom);
        }
        if (got == 0) {
            ended = true;
            return false;
        }
        text.remove(0, pos);
        pos = 0;
        const qsizetype old = text.size();
        if (decoder.isValid()) {
            text.resize(old + decoder.requiredSpace(bytes.size()));
            QChar* end = decoder.appendToBuffer(text.data() + old, bytes);
            text.resize(end - text.constData());
        } else {
            text.append(QLatin1StringView(bytes.data(), bytes.size()));
            if (encoding == Encoding::Windows1252 && hasHighBytes(bytes))
                for (char16_t& c : std::span(reinterpret_cast<char16_t*>(text.data()) + old, bytes.size()))
                    if (c >= 0x80 && c < 0xA0)
                        c = kWindows1252High[c - 0x80];
        }
        return true;
    }

    // False when the device ends before another character comes.
    bool moreText() {
        while (pos == text.size())
            if (!fill())
                return false;
        return true;
    }

    void refuseOverLong(qsizetype length) const {
        if (length > kLineLimit)
            throw FileError(name, number + 1, QStringLiteral("the line runs past %1 characters").arg(kLineLimit));
    }

    // Copies into the caller's line, reusing its buffer when it holds one.
    void hand(Line& line, qsizetype start, qsizetype length) {
        refuseOverLong(length);
        // No engine keeps a NUL alike (PostgreSQL refuses the row, SQLite
        // stores it inside a code), and no layout writes one: refused here,
        // every reader of a file names its line and column alike.
        if (const qsizetype nul = QStringView(text).sliced(start, length).indexOf(QChar(0)); nul >= 0)
            throw FileError(name, number + 1, QStringLiteral("a NUL character at column %1").arg(nul + 1));
        line.number = ++number;
        line.text.resize(length);
        std::copy_n(text.constData() + start, length, line.text.data());
    }
};

LineReader::LineReader(const QString& path, Encoding unmarked) : d(std::make_unique<State>()) {
    d->ownFile = std::make_unique<QFile>(path);
    if (!d->ownFile->open(QIODevice::ReadOnly))
        throw FileError(path, 0, d->ownFile->errorString());
    d->device = d->ownFile.get();
    d->name = path;
    d->encoding = unmarked;
    d->chunk.resize(kChunkBytes);
}

LineReader::LineReader(QIODevice& device, const QString& name, Encoding unmarked) : d(std::make_unique<State>()) {
    d->device = &device;
    d->name = nameOf(device, name);
    if (!device.isOpen() && !device.open(QIODevice::ReadOnly))
        throw FileError(d->name, 0, device.errorString());
    if (!device.isReadable())
        throw FileError(d->name, 0, QStringLiteral("not open for reading"));
    d->encoding = unmarked;
    d->chunk.resize(kChunkBytes);
}

LineReader::~LineReader() = default;

bool LineReader::next(Line& line) {
    State& s = *d;
    qsizetype scanned = s.pos;
    for (;;) {
        const qsizetype end = s.text.indexOf(u'\n', scanned);
        if (end >= 0) {
            const qsizetype start = s.pos;
            const qsizetype length = end - start - (end > start && s.text.at(end - 1) == u'\r' ? 1 : 0);
            s.pos = end + 1;
            s.hand(line, start, length);
            if (length == 1 && line.text.front() == kCtrlZ && !s.moreText()) {
                --s.number;
                return false;
            }
            return true;
        }
        scanned = s.text.size() - s.pos;
        s.refuseOverLong(scanned);
        if (!s.fill())
            break;
        scanned += s.pos;
    }
    qsizetype length = s.text.size() - s.pos;
    if (length > 0 && s.text.at(s.pos + length - 1) == kCtrlZ)
        --length;
    if (length > 0 && s.text.at(s.pos + length - 1) == u'\r')
        --length;
    const qsizetype start = s.pos;
    s.pos = s.text.size();
    if (length == 0)
        return false;
    s.hand(line, start, length);
    return true;
}

const QString& LineReader::fileName() const { return d->name; }

qint64 LineReader::lineNumber() const { return d->number; }

Encoding LineReader::encoding() const { return d->encoding; }

}  // namespace velto::files

/*
 * Byte sequences built in memory are run through LineReader, and the lines, line numbers and
 * FileError messages that come out are compared with what is expected. Where only the lines
 * matter, readBytes() wraps the bytes in a buffer and readAll() drains the reader. Tests of a
 * failure build their own reader instead, since they need its name in the message or must stop
 * between two lines. A FileError passes through readAll() uncaught, so the caller can examine it.
 */
#include "platform/files/Files.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velto::files;

namespace {

// Calls next() until it returns false, so a case passes only if the reader also stops where the
// file does.
QStringList readAll(LineReader& reader) {
    QStringList lines;
    Line line;
    while (reader.next(line)) {
        // Checked before the line is appended: with two lines collected, the next must carry
        // number 3. EXPECT is used because ASSERT can only stand in a function returning void.
        EXPECT_EQ(line.number, lines.size() + 1);
        lines << line.text;
    }
    return lines;
}

// The encoding given here counts only for bytes without a byte order mark; a mark in the bytes
// decides over it. The buffer is handed over unopened, so opening it is left to the reader. It has
// to be filled before that, as setData() does nothing on an open QBuffer.
QStringList readBytes(const QByteArray& bytes, Encoding unmarked = Encoding::Windows1252) {
    QBuffer buffer;
    buffer.setData(bytes);
    LineReader reader(buffer, QStringLiteral("test.txt"), unmarked);
    return readAll(reader);
}

// Writes bare code units and adds no mark, so callers put FF FE or FE FF in front themselves. The
// en dash U+2013 becomes 13 20 in little endian and 20 13 in big endian.
QByteArray utf16(const QString& text, bool littleEndian) {
    QByteArray bytes;
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
        // The length of 1 is given because the high byte of an ASCII character is zero, which
        // would otherwise be taken for the end of a string and lost.
        bytes += littleEndian ? QByteArray{&low, 1} + QByteArray{&high, 1} : QByteArray{&high, 1} + QByteArray{&low, 1};
    }
    return bytes;
}

// Fails its second read, as a file on a dropped network share does.
class FailingDevice : public QIODevice {
public:
    // Unbuffered keeps QIODevice from reading ahead into a buffer of its own, so the reader's
    // calls reach readData() directly. The device comes already open, unlike the QBuffers of the
    // other tests.
    explicit FailingDevice(QByteArray first) : first_(std::move(first)) { open(ReadOnly | Unbuffered); }

protected:
    // Hands out the stored bytes from the front and fails once they are used up. How many reads
    // succeed thus depends on the size asked for: 11 bytes go out in one read of 64 KiB.
    qint64 readData(char* data, qint64 size) override {
        if (first_.isEmpty()) {
            // Set before the -1 is returned, because this text is the reason the FileError is
            // expected to carry.
            setErrorString(QStringLiteral("Input/output error"));
            return -1;
        }
        const qint64 n = std::min<qint64>(size, first_.size());
        std::copy_n(first_.constData(), n, data);
        first_.remove(0, n);
        return n;
    }
    // QIODevice leaves this pure virtual, so it must be defined although the device is opened for
    // reading only.
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray first_;
};

}  // namespace

// The rows fix where a control character ends something and where it is text. A CR is dropped
// before an LF or at the end of the file, and a Ctrl-Z only when nothing but a line end follows
// it. Some literals are split after a hex escape because the next letter is itself a hex digit:
// "\x1Ab" would be read as a single escape.
TEST(LineReader, ReadsTheBytesOfEveryKindOfFile) {
    const struct Case {
        const char* name;
        QByteArray bytes;
        QStringList lines;
        // Stands for the rows that name no encoding, so those show how unmarked bytes are read as
        // Windows-1252.
        Encoding unmarked = Encoding::Windows1252;
    } cases[] = {
        {"LF", "a\nb\n", {"a", "b"}},
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"last line without a line end", "a\r\nb", {"a", "b"}},
        {"CR cut short at the end", "a\r\nb\r", {"a", "b"}},
        {"empty lines kept", "a\n\r\n\nb\n", {"a", "", "", "b"}},
        {"a lone line end is one empty line", "\n", {""}},
        {"empty file", "", {}},
        {"CR inside a line is text", "a\rb\n", {"a\rb"}},
        {"Ctrl-Z after the last line", "a\r\n\x1A", {"a"}},
        {"Ctrl-Z line at the end", "a\r\n\x1A\r\n", {"a"}},
        {"Ctrl-Z ending the last line", "a\x1A", {"a"}},
        {"Ctrl-Z inside a line is text",
         "a\x1A"
         "b\n",
         {QStringLiteral("a\x1A"
                         "b")}},
        {"Ctrl-Z line with more after it", "\x1A\nb\n", {QStringLiteral("\x1A"), "b"}},
        {"0x96 is the en dash",
         "A\x96"
         "B\n",
         {QStringLiteral("A\u2013B")}},
        {"a byte the code page leaves free", "\x81\x9D", {QStringLiteral("\u0081\u009D")}},
        {"Latin-1 forced",
         "A\x96"
         "B",
         {QStringLiteral("A\u0096B")},
         Encoding::Latin1},
        {"UTF-8 forced", "caf\xC3\xA9", {QStringLiteral("caf\u00E9")}, Encoding::Utf8},
        {"UTF-8 mark",
         "\xEF\xBB\xBF"
         "caf\xC3\xA9\r\nx",
         {QStringLiteral("caf\u00E9"), "x"}},
        {"UTF-8 mark decides over a forced Latin-1",
         "\xEF\xBB\xBF\xC3\xA9",
         {QStringLiteral("\u00E9")},
         Encoding::Latin1},
        {"UTF-16 LE mark", "\xFF\xFE" + utf16(QStringLiteral("a\u2013\r\nb"), true), {QStringLiteral("a\u2013"), "b"}},
        {"UTF-16 BE mark", "\xFE\xFF" + utf16(QStringLiteral("a\nb\n"), false), {"a", "b"}},
        {"a mark alone", "\xEF\xBB\xBF", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readBytes(c.bytes, c.unmarked), c.lines) << c.name;
}

TEST(LineReader, LinesAndCharactersAcrossTheEdgesOfItsChunks) {
    // The reader takes 64 KiB at a time: a CR LF and an é of two bytes torn
    // apart by the edge, a line longer than a chunk, many lines over many chunks.
    const QByteArray edge(65535, 'x');
    // The CR is byte 65536, the last of the first chunk, and its LF opens the second. A reader
    // that judged the CR by its own chunk alone would leave it in the text. In the next check C3
    // and A9 are parted in the same way.
    EXPECT_EQ(readBytes(edge + "\r\nb\n"), (QStringList{QString(edge), "b"}));
    EXPECT_EQ(readBytes(edge + "\xC3\xA9\n", Encoding::Utf8), QStringList{QString(edge) + QChar(0xE9)});
    // Three chunks hold 196608 bytes, so this line reaches into a fourth, and it has no line end
    // at all.
    EXPECT_EQ(readBytes(QByteArray(200000, 'y')), QStringList{QString(200000, u'y')});

    QString text;
    QStringList expected;
    for (int i = 0; text.size() < 300000; ++i) {
        // The filler grows from 0 to 96 characters and starts again, so line ends and accented
        // letters fall at shifting distances from the chunk edges.
        expected << QStringLiteral("%1 caf\u00E9 %2").arg(i).arg(QString(i % 97, u'x'));
        text += expected.back() + QStringLiteral("\r\n");
    }
    // No encoding is passed, so the é comes out right only if the mark overrides the Windows-1252
    // default. The UTF-16 bytes below are at least 600000, twice the count of characters.
    EXPECT_EQ(readBytes("\xEF\xBB\xBF" + text.toUtf8()), expected);
    EXPECT_EQ(readBytes("\xFF\xFE" + utf16(text, true)), expected);
}

// A file that runs on without a line end is refused at the line, named,
// instead of being read whole into one line; a long line that ends is read.
TEST(LineReader, ALinePastTheLongestReadIsRefused) {
    const qsizetype longest = qsizetype(1) << 20;
    // The limit is inclusive and the line end does not count towards it: 1048576 characters
    // followed by CR LF are still read.
    EXPECT_EQ(readBytes("a\n" + QByteArray(longest, 'x') + "\r\nb"), (QStringList{"a", QString(longest, u'x'), "b"}));
    // One character too many is refused whether or not a line end follows, so the limit holds at
    // the end of the file too.
    for (const QByteArray& tail : {QByteArray(), QByteArray("\n")}) {
        QBuffer buffer;
        buffer.setData("a\n" + QByteArray(longest + 1, 'x') + tail);
        LineReader reader(buffer, QStringLiteral("trades.txt"));
        Line line;
        // The good line ahead of the long one is still delivered; the refusal comes only when the
        // long line itself is asked for.
        ASSERT_TRUE(reader.next(line));
        try {
            reader.next(line);
            FAIL() << "read a line past the longest";
        } catch (const FileError& e) {
            EXPECT_EQ(e.message(),
                      QStringLiteral("Cannot read trades.txt at line 2: the line runs past 1048576 characters"));
        }
    }
}

// No engine stores a NUL alike: every reader is refused the line, named by
// its line and the character's column, in whatever encoding it came.
TEST(LineReader, ALineHoldingANulIsRefusedByLineAndColumn) {
    const struct {
        const char* name;
        // These literals contain zero bytes, so their length is passed explicitly; a QByteArray
        // made from the bare literal would stop at the first one. Columns count characters from 1
        // and leave out the mark: after EF BB BF, "ab" fills columns 1 and 2 and the NUL stands at
        // 3.
        QByteArray bytes;
        const char* says;
    } cases[] = {
        {"code page", QByteArray("a\nbc\0d\r\ne\n", 10), "line 2: a NUL character at column 3"},
        {"the last line, without its end", QByteArray("a\n\0", 3), "line 2: a NUL character at column 1"},
        {"UTF-8",
         QByteArray("\xEF\xBB\xBF"
                    "ab\0\n",
                    7),
         "line 1: a NUL character at column 3"},
        {"UTF-16", "\xFF\xFE" + utf16(QStringLiteral("a\nb") + QChar(0) + QStringLiteral("\n"), true),
         "line 2: a NUL character at column 2"},
        // A UTF-16 file without its mark is no text of the code page.
        {"UTF-16 unmarked", utf16(QStringLiteral("ab\n"), true), "line 1: a NUL character at column 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QBuffer buffer;
        buffer.setData(c.bytes);
        LineReader reader(buffer, QStringLiteral("trades.txt"));
        try {
            readAll(reader);
            ADD_FAILURE() << "read a NUL";
        } catch (const FileError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Cannot read trades.txt at ") + QLatin1String(c.says));
        }
    }
}

TEST(LineReader, ReadsAFileByItsPath) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("contracts.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("FUTCUR,USDINR\r\nFUTCUR,EURINR\r\n");
    // Closing flushes what QFile still buffers, so the reader opens a complete file.
    file.close();

    LineReader reader(path);
    EXPECT_EQ(reader.fileName(), path);
    EXPECT_EQ(readAll(reader), (QStringList{"FUTCUR,USDINR", "FUTCUR,EURINR"}));
    // The call of next() that finds the end does not advance the number; it stays at the last line
    // read.
    EXPECT_EQ(reader.lineNumber(), 2);
}

TEST(LineReader, AFileThatCannotBeOpenedOrReadNamesTheFileTheLineAndTheReason) {
    const QString missing = QStringLiteral("/nonexistent/folder/trades.txt");
    try {
        // The constructor taking a path opens the file, so the exception comes from here and not
        // from a first next().
        LineReader reader(missing);
        FAIL() << "opened a missing file";
    } catch (const FileError& e) {
        EXPECT_EQ(e.file(), missing);
        EXPECT_EQ(e.line(), 0);
        EXPECT_EQ(e.reason(), QStringLiteral("No such file or directory"));
        EXPECT_EQ(e.message(), QStringLiteral("Cannot open /nonexistent/folder/trades.txt: No such file or directory"));
    }

    FailingDevice device("one\ntwo\nthr");
    LineReader reader(device, QStringLiteral("share/trades.txt"));
    Line line;
    ASSERT_TRUE(reader.next(line));
    ASSERT_TRUE(reader.next(line));
    try {
        reader.next(line);
        FAIL() << "read past a failing device";
    } catch (const FileError& e) {
        EXPECT_EQ(e.line(), 3);
        EXPECT_EQ(e.message(), QStringLiteral("Cannot read share/trades.txt at line 3: Input/output error"));
    }
}

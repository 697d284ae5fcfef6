/*
 * Lines are written through TextFileWriter in several encodings, and the bytes of the finished
 * file are compared with those expected. Each case also checks that nothing stands under the
 * file's name until commit() is called.
 */
#include "platform/files/Files.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velto::files;

namespace {

// The marker lets the check before commit() tell a file not yet there from one that is there but
// empty.
QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

}  // namespace

// A character the encoding lacks is written as "?": the euro sign is byte 80 in Windows-1252 but
// "?" in Latin-1. An empty line still writes its line end, while a file without lines must exist
// after the commit and hold no bytes.
TEST(TextFileWriter, EveryLineEndsInItsOwnEncodingAndTheFileAppearsOnlyOnCommit) {
    struct Case {
        const char* name;
        Encoding encoding;
        TextFileWriter::ByteOrderMark mark;
        // Encoded like the text: in UTF-16LE the CR LF takes the four bytes 0D 00 0A 00.
        QString lineEnd;
        QStringList lines;
        // The UTF-16 row passes its length, 20, because its zero bytes would otherwise end the
        // array early. The mark takes 2 bytes, and the three lines with their ends take 8, 4 and
        // 6.
        QByteArray bytes;
    };
    const Case cases[] = {
        {"Windows-1252, CR LF",
         Encoding::Windows1252,
         TextFileWriter::ByteOrderMark::None,
         QStringLiteral("\r\n"),
         {QStringLiteral("RAM\u00C9|1"), QString(), QStringLiteral("\u20AC")},
         QByteArray("RAM\xC9|1\r\n\r\n\x80\r\n")},
        // A plain ASCII line beside lines that are not, and a character the
        // code page lacks.
        {"Windows-1252, ASCII lines and others",
         Encoding::Windows1252,
         TextFileWriter::ByteOrderMark::None,
         QStringLiteral("\r\n"),
         {QStringLiteral("ABC|12"), QStringLiteral("\u0100x"), QStringLiteral("~\u007F"), QStringLiteral("\u00FF")},
         QByteArray("ABC|12\r\n?x\r\n~\x7F\r\n\xFF\r\n")},
        {"UTF-8, LF",
         Encoding::Utf8,
         TextFileWriter::ByteOrderMark::None,
         QStringLiteral("\n"),
         {QStringLiteral("\u00E9")},
         QByteArray("\xC3\xA9\n")},
        // Each line is encoded where the longer one before it was.
        {"UTF-8, a long line then a short one",
         Encoding::Utf8,
         TextFileWriter::ByteOrderMark::None,
         QStringLiteral("\n"),
         {QStringLiteral("\u00E9\u00E9\u00E9"), QStringLiteral("a")},
         QByteArray("\xC3\xA9\xC3\xA9\xC3\xA9\na\n")},
        {"Latin-1, a character it lacks, then a shorter line",
         Encoding::Latin1,
         TextFileWriter::ByteOrderMark::None,
         QStringLiteral("\r\n"),
         {QStringLiteral("caf\u00E9 \u20AC"), QStringLiteral("x")},
         QByteArray("caf\xE9 ?\r\nx\r\n")},
        {"UTF-16LE with its mark",
         Encoding::Utf16LE,
         TextFileWriter::ByteOrderMark::Written,
         QStringLiteral("\r\n"),
         {QStringLiteral("A\u20B9"), QString(), QStringLiteral("B")},
         QByteArray("\xFF\xFE"
                    "A\0\xB9\x20\r\0\n\0"
                    "\r\0\n\0"
                    "B\0\r\0\n\0",
                    20)},
        {"no lines",
         Encoding::Windows1252,
         TextFileWriter::ByteOrderMark::None,
         QStringLiteral("\r\n"),
         {},
         QByteArray()},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so that no out.txt of an earlier one can upset the check for
        // an absent file.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("out.txt"));
        {
            // The inner scope destroys the writer before the bytes are compared.
            TextFileWriter file(path, c.encoding, c.mark, c.lineEnd);
            for (const QString& line : c.lines)
                file.writeLine(line);
            EXPECT_EQ(contents(path), QByteArray("<absent>")) << c.name;
            file.commit();
        }
        EXPECT_EQ(contents(path), c.bytes) << c.name;
    }
}

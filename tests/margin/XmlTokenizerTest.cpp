#include "margin/risk/XmlTokenizer.h"

#include <QBuffer>
#include <gtest/gtest.h>

using velto::margin::XmlTokenizer;

namespace {

// The texts of a document in order, or its error.
struct Read {
    std::vector<std::string> texts;
    QString error;
};

Read tokens(const QByteArray& bytes, std::size_t tokenLimit = XmlTokenizer::kTokenLimit) {
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    XmlTokenizer xml(device, tokenLimit);
    Read read;
    for (;;) {
        switch (xml.next()) {
        case XmlTokenizer::Token::Characters:
            read.texts.emplace_back(xml.text());
            break;
        case XmlTokenizer::Token::Error:
            read.error = xml.errorString();
            return read;
        case XmlTokenizer::Token::End:
            return read;
        default:
            break;
        }
    }
}

// A document in a code page is read as its UTF-8, across the blocks it is
// read in, as is one that declares UTF-8 or nothing.
TEST(XmlTokenizer, ReadsTheDeclaredCodePageAsUtf8) {
    QByteArray body;
    for (int i = 0; i < 300000; ++i)
        body += "<v>caf\xE9 \x80</v>";
    const struct {
        const char* declaration;
        const char* text;
    } cases[] = {
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", "caf\u00E9 \u0080"},
        {"<?xml version='1.0' encoding = 'windows-1252' standalone='yes'?>", "caf\u00E9 \u20AC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.declaration);
        const Read read = tokens(QByteArray(c.declaration) + "\n<spanFile>" + body + "</spanFile>\n");
        ASSERT_TRUE(read.error.isEmpty()) << read.error.toStdString();
        ASSERT_EQ(read.texts.size(), 300000u);
        EXPECT_EQ(read.texts.front(), c.text);
        EXPECT_EQ(read.texts.back(), c.text);
    }
    EXPECT_EQ(tokens("<?xml version=\"1.0\"?><a>caf\xC3\xA9</a>").texts, std::vector<std::string>{"caf\u00E9"});
    EXPECT_EQ(tokens("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>caf\xC3\xA9</a>").texts,
              std::vector<std::string>{"caf\u00E9"});
}

// Every line end reads as "\n", whichever system wrote the file; a
// character reference to a carriage return stays one. The fuzz target found
// a run of lone carriage returns read as they stood.
TEST(XmlTokenizer, ReadsEachLineEndAsALineFeed) {
    const struct {
        const char* name;
        QByteArray document;
        std::vector<std::string> texts;
    } cases[] = {
        {"Windows", "<a>1\r\n2\r\n</a>", {"1\n2\n"}},
        {"lone", "<a>\r\r1\r</a>", {"\n\n1\n"}},
        {"by reference", "<a>1&#13;\r\n&amp;\r</a>", {"1\r\n&\n"}},
        {"in a CDATA section", "<a><![CDATA[1\r\n2\r]]></a>", {"1\n2\n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Read read = tokens(c.document);
        ASSERT_TRUE(read.error.isEmpty()) << read.error.toStdString();
        EXPECT_EQ(read.texts, c.texts);
    }
}

// Markup a conforming reader refuses is refused here too; the fuzz target
// that reads documents beside Qt's reader found the first two.
TEST(XmlTokenizer, RefusesTheMarkupAConformingReaderRefuses) {
    const struct {
        const char* name;
        QByteArray bytes;
        QString error;  // empty: read
    } cases[] = {
        {"ANulInAnInstruction", QByteArray("<?x-l a\0b?><a/>", 16), QStringLiteral("Invalid XML character.")},
        {"AVersionThatIsNone", "<?xml version=\"1.!\"?><a/>", QStringLiteral("Unsupported XML version.")},
        {"AControlCharacterInAComment", "<a><!-- \x01 --></a>", QStringLiteral("Invalid XML character.")},
        {"ADeclarationWithoutItsVersion", "<?xml encoding=\"UTF-8\"?><a/>",
         QStringLiteral("Malformed XML declaration.")},
        {"TheEncodingBeforeTheVersion", "<?xml encoding=\"UTF-8\" version=\"1.0\"?><a/>",
         QStringLiteral("Malformed XML declaration.")},
        {"AStandaloneMarkOtherThanYesOrNo", "<?xml version=\"1.0\" standalone=\"maybe\"?><a/>",
         QStringLiteral("Standalone accepts only yes or no.")},
        {"AnInstructionWithoutItsTarget", "<a><? x?></a>", QStringLiteral("Invalid processing instruction name.")},
        {"AFullDeclaration", "<?xml version='1.0' encoding='UTF-8' standalone='yes' ?><a/>", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tokens(c.bytes).error, c.error);
    }
}

// What it holds is bounded: a token past the limit and nesting past the
// deepest are refused, not read on into memory.
TEST(XmlTokenizer, ATokenOrNestingPastItsLimitIsRefused) {
    const std::size_t limit = 4096;
    const struct {
        const char* name;
        QByteArray bytes;
        QString error;  // empty: read
    } cases[] = {
        {"ATextWithinTheLimit", "<a>" + QByteArray(4000, 'x') + "</a>", {}},
        {"ATextWithNoMarkupAfterIt", "<a>" + QByteArray(100000, 'x'),
         QStringLiteral("A text or tag longer than 4096 bytes is not read.")},
        {"ATagWithNoEnd", "<a " + QByteArray(100000, ' '),
         QStringLiteral("A text or tag longer than 4096 bytes is not read.")},
        {"TheDeepestNesting", QByteArray("<a>").repeated(1000) + QByteArray("</a>").repeated(1000), {}},
        {"NestingPastTheDeepest", QByteArray("<a>").repeated(1001) + QByteArray("</a>").repeated(1001),
         QStringLiteral("Elements nested deeper than 1000 are not read.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tokens(c.bytes, limit).error, c.error);
    }
}

}  // namespace

#include "contracts/NoteEncoding.h"

#include <gtest/gtest.h>

namespace velto::contracts {
namespace {

// A note's bytes: the code page's own where it has the character, the five
// bytes it leaves free as the control characters of the same number (as
// every file the program reads and writes takes them), and a reference for
// anything else, a character above the basic plane as one reference.
TEST(NoteEncoding, TheCodePageOrAReference) {
    const std::pair<QString, QByteArray> cases[] = {
        {QStringLiteral("A & B?"), QByteArray("A & B?")},
        {QStringLiteral("\u20AC 5 caf\u00E9"), QByteArray("\x80 5 caf\xE9")},
        {QStringLiteral("\u0081\u008D\u008F\u0090\u009D"), QByteArray("\x81\x8D\x8F\x90\x9D")},
        {QStringLiteral("\u20B9 \u0930\u093E\u092E"), QByteArray("&#8377; &#2352;&#2366;&#2350;")},
        {QString::fromUcs4(U"x\U0001F600y"), QByteArray("x&#128512;y")},
    };
    for (const auto& [text, bytes] : cases) {
        EXPECT_EQ(toWindows1252(text), bytes) << text.toStdString();
        // A note's lines go one after another into one buffer.
        QByteArray note("\x80?\r\n");
        appendWindows1252(text, note);
        EXPECT_EQ(note, "\x80?\r\n" + bytes) << text.toStdString();
    }
}

TEST(NoteEncoding, MarkupInAValueShowsAsText) {
    EXPECT_EQ(escapeHtml(QStringLiteral("A & B <Traders> \"Shanti\" 'x'")),
              QStringLiteral("A &amp; B &lt;Traders&gt; &quot;Shanti&quot; 'x'"));
}

}  // namespace
}  // namespace velto::contracts

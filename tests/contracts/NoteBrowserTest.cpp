#include "NoteFixture.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace velto::contracts {
namespace {

// The notes as a client's browser shows them: printed by headless Chromium
// and read back from the PDF.
QString printedText(const QString& html, const QString& pdf) {
    const QString browser = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (browser.isEmpty()) {
        ADD_FAILURE() << "No browser to render the notes: install the Debian package chromium (scripts/install-deps).";
        return {};
    }
    QProcess print;
    print.start(browser, {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
                          QStringLiteral("--print-to-pdf=") + pdf, QUrl::fromLocalFile(html).toString()});
    print.waitForFinished(120000);
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    text.waitForFinished(60000);
    // Lines broken where the page broke them read as one text.
    return QString::fromUtf8(text.readAllStandardOutput()).simplified();
}

class NoteBrowserTest : public NoteFixture {};

TEST_F(NoteBrowserTest, BrowserShowsTheNoteAsTheClientReadsIt) {
    for (const char* exchange : {"NSE", "MCX"}) {
        SCOPED_TRACE(exchange);
        const QString ex = QString::fromLatin1(exchange);
        ASSERT_EQ(ContractNoteRun(session).run(request(ex)).generated, 2);
        const QString text =
            printedText(notePath(QStringLiteral("AB01"), ex), out.filePath(ex + QStringLiteral(".pdf")));
        for (const QString& expected : {QStringLiteral("A & B <Traders>"), numberLabel(ex) + QStringLiteral("/1"),
                                        QStringLiteral("Net Amount Due to"), QStringLiteral("-117026.16"),
                                        QStringLiteral("ONE LAKH SEVENTEEN THOUSAND TWENTY SIX AND SIXTEEN PAISA ONLY"),
                                        QStringLiteral("Jammu & Kashmir"), QString::fromUtf8("Trading Member\u2019s")})
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " not in: " << text.toStdString();
    }
}

}  // namespace
}  // namespace velto::contracts

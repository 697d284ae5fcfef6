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
    struct Case {
        const char* exchange;
        bool nseNew;
        const char* pdf;
    };
    // NSE's layout of 2013 with its extracts on arbitration, the older one, MCX-SX's and BSE's.
    for (const Case& c : {Case{"NSE", true, "nse-new"}, Case{"NSE", false, "nse-old"}, Case{"MCX", false, "msx"},
                          Case{"BSE", false, "bse"}}) {
        SCOPED_TRACE(c.pdf);
        const QString ex = QString::fromLatin1(c.exchange);
        NoteRunRequest r = request(ex);
        r.nseNew = c.nseNew;
        r.options.removeByLaws = false;
        ASSERT_EQ(ContractNoteRun(session).run(r).generated, 2);
        const QString text = printedText(notePath(QStringLiteral("AB01"), ex),
                                         out.filePath(QString::fromLatin1(c.pdf) + QStringLiteral(".pdf")));
        for (const QString& expected : {QStringLiteral("A & B <Traders>"), numberLabel(ex) + QStringLiteral("/1"),
                                        QStringLiteral("Net Amount Due to"), QStringLiteral("-117026.16"),
                                        QStringLiteral("ONE LAKH SEVENTEEN THOUSAND TWENTY SIX AND SIXTEEN PAISA ONLY"),
                                        QStringLiteral("Jammu & Kashmir"), QString::fromUtf8("Trading Member\u2019s")})
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " not in: " << text.toStdString();
    }
}

}  // namespace
}  // namespace velto::contracts

#include "NoteFixture.h"
#include "PrintedNote.h"

namespace velto::contracts {
namespace {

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
        for (const QString& expected :
             {QStringLiteral("A & B <Traders>"), numberLabel(ex) + QStringLiteral("/1"),
              QStringLiteral("Net Amount Due to Us Rs. 117026.16"), QStringLiteral("182994.00"),
              QStringLiteral("ONE LAKH SEVENTEEN THOUSAND TWENTY SIX AND SIXTEEN PAISA ONLY"),
              QStringLiteral("Jammu & Kashmir"), QString::fromUtf8("Trading Member\u2019s")})
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " not in: " << text.toStdString();
    }
}

}  // namespace
}  // namespace velto::contracts

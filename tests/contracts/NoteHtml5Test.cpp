#include "Html5.h"
#include "NoteFixture.h"

namespace velto::contracts {
namespace {

// Every layout of the HTML notes, with and without its optional parts,
// parses as a browser parses it, without an error: a mail program or a
// browser shows each note as it was written, not as its repairs guess.
TEST_F(NoteFixture, EveryLayoutParsesCleanlyAsHtml5) {
    db().execute(QStringLiteral("UPDATE %1 SET CORPORATE_OFFICE = ?").arg(table(tables::CUPARA)),
                 {"Velto House, Lower Parel"});
    struct Case {
        const char* exchange;
        bool nseNew, msxNewFormat, removeByLaws, showLogo;
    };
    QStringList written;
    for (const Case& c : {Case{"NSE", false, false, false, true}, Case{"NSE", true, false, false, true},
                          Case{"NSE", true, false, true, false}, Case{"MCX", false, true, false, true},
                          Case{"MCX", false, false, false, false}, Case{"USE", false, false, false, true},
                          Case{"USE", false, false, false, false}, Case{"BSE", true, false, true, true}}) {
        const QString exchange = QString::fromLatin1(c.exchange);
        NoteRunRequest r = request(exchange);
        r.nseNew = c.nseNew;
        r.options.msxNewFormat = c.msxNewFormat;
        r.options.removeByLaws = c.removeByLaws;
        r.options.showLogo = c.showLogo;
        ASSERT_FALSE(ContractNoteRun(session).run(r).failed()) << c.exchange;
        for (const char* client : {"AB01", "Ab02"}) {
            // Each case in a file of its own: the next run writes the same names.
            const QString kept =
                out.filePath(QStringLiteral("%1-%2-%3.html").arg(written.size()).arg(exchange, client));
            ASSERT_TRUE(QFile::copy(notePath(QLatin1String(client), exchange), kept)) << c.exchange << client;
            written << kept;
        }
    }
    EXPECT_EQ(test::html5Errors(written), QStringList());
}

}  // namespace
}  // namespace velto::contracts

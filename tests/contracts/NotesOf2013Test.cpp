#include "NoteFixture.h"

namespace velto::contracts {
namespace {

// NSE's layout from 1 September 2013 and BSE's, on the fixture's day: the
// example client with his bill, and the mixed-case client without one on
// NSE and with the further charges of a bill after 2017 on BSE.
class NotesOf2013Test : public NoteFixture {
protected:
    NotesOf2013Test() {
        db().execute(
            QStringLiteral("UPDATE %1 SET CORPORATE_OFFICE = ? WHERE EXCHANGE = 'BSE'").arg(table(tables::CUPARA)),
            {"Velto House, Lower Parel"});
        // A clearing charge of 0 hides its service tax; GST and the other
        // charges are shown and deducted.
        insert(tables::CUBILL, {{"CLIENTID", "Ab02"},
                                {"BDATE", kDay},
                                {"EXCHANGE", "BSE"},
                                {"BILLTYPE", "CDLY"},
                                {"BROK", 20.8},
                                {"TAX1", 0},
                                {"STAX_TAX1", 5},
                                {"TAX2", 3},
                                {"STAX_TAX2", 0.54},
                                {"CGST", 0.9},
                                {"SGST", 0.9}});
    }
};

TEST_F(NotesOf2013Test, LayoutsWriteTheExpectedBytes) {
    struct Case {
        const char* exchange;
        bool removeByLaws;
        bool showLogo;
        const char* expected;
    };
    for (const Case& c : {Case{"NSE", false, true, "nse-new"}, Case{"NSE", true, false, "nse-new-bare"},
                          Case{"BSE", true, true, "bse"}}) {
        SCOPED_TRACE(c.expected);
        const QString exchange = QString::fromLatin1(c.exchange);
        NoteRunRequest r = request(exchange);
        r.nseNew = true;
        r.options.removeByLaws = c.removeByLaws;
        r.options.showLogo = c.showLogo;
        r.clientFolders = true;
        const NoteRunResult result = ContractNoteRun(session).run(r);
        ASSERT_FALSE(result.failed()) << result.message.text.toStdString();
        EXPECT_EQ(result.generated, 2);
        EXPECT_EQ(result.rejected, 1);  // NOTR has a number but no trades
        for (const char* client : {"AB01", "Ab02"}) {
            const QString code = QString::fromLatin1(client);
            expectNote(QStringLiteral("%1-%2.html").arg(QLatin1String(c.expected), code.toUpper()),
                       bytesOf(notePath(code, exchange, code)));
        }
    }
}

TEST_F(NotesOf2013Test, ComputedNetDeductsEveryChargeTheBillCarries) {
    ASSERT_EQ(ContractNoteRun(session).run(request(QStringLiteral("BSE"))).generated, 2);
    const QByteArray note = bytesOf(notePath(QStringLiteral("Ab02"), QStringLiteral("BSE")));
    // The trades' net after brokerage, less TAX2 and its tax, CGST and SGST;
    // the clearing charge of 0 shows neither itself nor its tax of 5.
    EXPECT_TRUE(note.contains("Total Net Value</td><TD>Rs.</TD><td align=right width=15%>-590.50</td>"));
    EXPECT_TRUE(
        note.contains("<B>Net Amount Due to Us </B></td><TD><b>Rs.</b></TD><td align=right "
                      "width=15%><B>595.84</B>"));
    EXPECT_TRUE(note.contains("<B> FIVE HUNDRED NINETY FIVE AND EIGHTY FOUR PAISA  ONLY </B>"));
    EXPECT_FALSE(note.contains("Clearing Charges"));
    for (const char* row : {">Other Charges<", ">Service Tax on Other Charges<", ">CGST<", ">SGST<"})
        EXPECT_TRUE(note.contains(row)) << row;
    EXPECT_FALSE(note.contains(">IGST<"));
}

}  // namespace
}  // namespace velto::contracts

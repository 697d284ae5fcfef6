/*
 * Checks the day summary in its three forms: the data rows and printed text built from ledger
 * lines, the CSV lines built from bills and margins, and the window that exports them. The first
 * test works on ledger lines alone and the second on bills and margins, so the figures of one do
 * not depend on the other. The exports take their file names from answers queued in the dialogs
 * beforehand, and land in temporary folders.
 */
#include "DataCase.h"
#include "TestDatabase.h"
#include "TestFiles.h"
#include "platform/reports/ReportSite.h"
#include "reports/compliance/DaySummary.h"
#include "reports/screens/DaySummFrm.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace velto::test {
namespace {

using namespace reports::compliance;

const QDate kDay(2026, 12, 4);

class DaySummaryTest : public DatabaseTest {
protected:
    DaySummaryTest() {
        session.applicationFolder = folder.path();
        session.exchanges = QStringList{QStringLiteral("NSE"), QStringLiteral("MCX")};
        session.currentExchange = QStringLiteral("NSE");
        session.vars.companyName = QStringLiteral("VELTO BROKING");
        // B1 is the one branch added here. A and B belong to it, while N and X have no branch to
        // be matched with and should drop out of the summary.
        insert(tables::BRANCHMST, {{"CODE", "B1"}, {"NAME", "Pune Branch"}});
        client("A", "B1");
        client("B", "B1");
        client("N", {});    // of no branch
        client("X", "ZZ");  // of a branch the master lacks
    }
    void client(const char* code, const QVariant& branch) {
        insert(tables::CUPARTYMST,
               {{"PAR_CODE", code}, {"PAR_NAME", QStringLiteral("Client %1").arg(code)}, {"BRANCHIND", branch}});
    }
    // The text in front of the number in BILLNO decides which column the amount falls in, and
    // credit less debit gives its sign. taxClient is left empty for an ordinary line.
    void line(const char* client, const char* bill, double credit, double debit, const char* exchange = "NSE",
              const QVariant& taxClient = {}) {
        insert(tables::PARTYTRN, {{"PARTY_CD", client},
                                  {"BILLNO", bill},
                                  {"TR_DATE", kDay},
                                  {"WDATE", kDay},
                                  {"CREDIT", credit},
                                  {"DEBIT", debit},
                                  {"EXCHANGE", exchange},
                                  {"ETAX_CLIENT", taxClient}});
    }
    // The charges other than brokerage and stamp are fixed at 2, 3, none and 0.5, so with the
    // default stamp of 1 a bill carries 6.5 on top of its brokerage.
    void bill(const char* client, const char* number, double gross, const QVariant& brokerage, double stamp = 1) {
        insert(tables::CUBILL, {{"CLIENTID", client},
                                {"BDATE", kDay},
                                {"BILLNO", number},
                                {"EXCHANGE", "NSE"},
                                {"GROSSAMT", gross},
                                {"BROK", brokerage},
                                {"STAMP", stamp},
                                {"NSETAX", 2},
                                {"STAX", 3},
                                {"TAX1", QVariant()},
                                {"TAX2", 0.5}});
    }
    void margin(const char* client, const QVariant& fileType, double initial, double mtm) {
        insert(tables::CUMARGIN, {{"WDATE", kDay},
                                  {"CLIENTCD", client},
                                  {"EXCHANGE", "NSE"},
                                  {"FILETYPE", fileType},
                                  {"INITMARGIN", initial},
                                  {"MTMVALUE", mtm}});
    }
    DaySummaryRequest day() {
        DaySummaryRequest r;
        r.exchange = QStringLiteral("NSE");
        // Both ends are the same day, so the range covers exactly kDay.
        r.from = r.to = kDay;
        return r;
    }
    // Removed with its contents when the fixture goes, so files written into it do not reach the
    // next test.
    QTemporaryDir folder;
};

TEST_F(DaySummaryTest, EachClientsBillsAreSummedByKind) {
    line("A", "DLY/1", 1000, 0);
    line("A", "DLYEXP/1", 0, 400);  // an expiry bill: not a daily one
    line("A", "OPTDLY/1", 10, 0);
    line("A", "OPTEXP/1", 0, 20);
    line("A", "OPEX/1", 5, 0);
    line("A", "JV/1", 999, 0);              // not a bill
    line("A", "DLY/2", 0, 77, "NSE", "A");  // the tax posted on his behalf
    line("A", "dly/3", 0, 50);              // another number
    line("B", "DLY/9", 100, 0, "MCX");
    line("N", "DLY/1", 100, 0);
    line("X", "DLY/1", 100, 0);
    const report::ReportData nse = daySummaryData(session, day());
    // A alone is left: B's line is on MCX, and N and X fail on their branch.
    ASSERT_EQ(nse.rows.size(), 1u);
    QStringList figures;
    // Columns 7 to 13 hold the sums by kind and then the total: 1000 - 400 + 10 - 20 + 5 = 595.
    // The journal's 999, the tax line's 77 and the lower-case number's 50 are in none of them.
    for (int col = 7; col < 14; ++col)
        figures << QString::number(nse.rows[0][col].toDouble());
    EXPECT_EQ(figures, (QStringList{"1000", "-400", "10", "-20", "5", "0", "595"}));
    EXPECT_EQ(nse.rows[0][3].toString(), "Pune Branch");
    DaySummaryRequest all = day();
    all.exchange = QStringLiteral("All");
    // Asking for all exchanges brings in B's MCX line as a second row; naming B as the client
    // below leaves that row alone.
    EXPECT_EQ(daySummaryData(session, all).rows.size(), 2u);
    const DataCase expected{QStringLiteral("reports/compliance")};
    expected.expectText(QStringLiteral("day-summary.txt"), daySummaryReport(session, all)->text(kDaySummaryText));
    all.client = QStringLiteral("B");
    EXPECT_EQ(daySummaryData(session, all).rows.size(), 1u);
}

TEST_F(DaySummaryTest, TheCsvWritesEachBillOnceWithItsMg13Margin) {
    bill("A", "DLY/1", 1000, 10);
    bill("A", "DLY/1", 500, QVariant());  // an empty brokerage counts nothing, the rest still does
    bill("B", "DLY/2", 200, 1);
    margin("A", "MG17", 999, 999);
    margin("A", QVariant(), 300, -50);  // no file type: the MG13 row
    // A's two rows share a number and become one line: gross 1000 + 500 = 1500, charges 10 + 6.5 +
    // 6.5 = 23. The margin fields end in their sum, 300 - 50 = 250, and the MG17 row's 999 is not
    // in it. B has no margin row, yet his line stays, with zeros.
    EXPECT_EQ(daySummaryCsvLines(session, QStringLiteral("NSE"), kDay).join("\r\n"),
              "A,04-DEC-26,DLY/1,1500,23,300,-50,250\r\nB,04-DEC-26,DLY/2,200,7.5,0,0,0");
    EXPECT_TRUE(daySummaryCsvLines(session, QStringLiteral("NSE"), kDay.addDays(1)).isEmpty());
    const QString exports = folder.filePath("my exports");
    // The site is set outside the window and outlives it, so it must be in place before an export
    // proposes a folder and is reset at the end of the test.
    report::setSite({folder.path(), folder.filePath("print"), QString(), exports});
    const QString path = QDir(exports).filePath("DaySumm 04-12-2026.csv");

    reports::DaySummFrm w(session);
    EXPECT_EQ(w.Combo3->itemText(w.Combo3->count() - 1), "All");
    w.Text1->clear();
    w.csvExport();
    EXPECT_EQ(dialogs.last().text, "Trade Date is Missing");
    w.Text1->setText("05-12-2026");
    w.csvExport();
    EXPECT_EQ(dialogs.last().text, "No Data Found to Export for This Date");
    // Both refusals come before the file chooser opens; otherwise the chooser would have recorded
    // a start.
    EXPECT_TRUE(dialogs.chooserStarts.isEmpty()) << "no file is asked for";
    // The file of the day asked for, the day's name proposed: the last
    // day's "DaySumm.csv" is no longer replaced without a word.
    w.Text1->setText("04-12-2026");
    // The answer is queued first because the export asks for its file while csvExport() is still
    // running.
    dialogs.files.push_back(path);
    w.csvExport();
    EXPECT_EQ(dialogs.chooserStarts, QStringList{path});
    EXPECT_EQ(dialogs.last().text, "Details Successfully Exported to : " + QDir::toNativeSeparators(path));
    // The file ends with a line break after the last line, which the joined lines compared above
    // do not have.
    EXPECT_EQ(read(path), "A,04-DEC-26,DLY/1,1500,23,300,-50,250\r\nB,04-DEC-26,DLY/2,200,7.5,0,0,0\r\n");
    QTemporaryDir other;
    dialogs.files.push_back(other.filePath("summary.txt"));
    w.Command3->click();
    EXPECT_EQ(dialogs.last().text, "Report Exported Successfully");
    EXPECT_TRUE(QFile::exists(other.filePath("summary.txt")));
    // The site still names folders that are deleted with this fixture, so it is put back to empty
    // for the tests that follow.
    report::setSite({});
}

}  // namespace
}  // namespace velto::test

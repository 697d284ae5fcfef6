/*
 * Runs the client margin report on one small set of margins, ledger lines and deposits and
 * compares the figures at several levels: the rows of clientMarginRows, the two text layouts, the
 * exported documents, the mails and the MG02Frm screen. The fixture's constructor stores the data
 * and reads the sibling databases into the session; each test then takes a fresh selection for the
 * 18th and 17th and changes only what it is about. Files go to temporary folders and mails to a
 * local SMTP peer that refuses one address. The pdftotext program has to be installed for the PDF
 * check.
 */
#include "CsvRows.h"
#include "Modal.h"
#include "OtherWorkstation.h"
#include "PrintPipe.h"
#include "SiblingOwners.h"
#include "SmtpPeer.h"
#include "TestDatabase.h"
#include "TestFiles.h"
#include "common/screens/FrmMG13.h"
#include "margin/MarginStatementData.h"
#include "margin/reports/ClientMarginDocuments.h"
#include "margin/screens/MG02Frm.h"
#include "platform/reports/ReportSite.h"
#include "platform/reports/ReportViewer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace velto::margin {
namespace {

// Both days are fixed, and the runs get their own "today" through the options, so the expected
// figures and file names do not depend on the clock.
const QDate kT(2026, 12, 18), kP(2026, 12, 17);
const QString kCapital = QStringLiteral("NSECAP");

// Flattens a row to one comparable string. Columns 0 and 4 are left out here and checked
// separately by the test that compares all the cases. Amounts are rounded to two decimals, and
// column 10 is compared as the text "True" or "False".
QStringList rowsOf(const report::ReportData& data) {
    QStringList out;
    for (const QVariantList& row : data.rows) {
        QStringList cells{row[1].toDate().toString(QStringLiteral("dd-MM-yyyy")), row[2].toString(), row[3].toString()};
        for (int c = 5; c <= 9; ++c)
            cells << QString::number(row[c].toDouble(), 'f', 2);
        cells << row[10].toString();
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

// The "-" makes pdftotext write to its standard output, so no text file is left beside the
// document, where a check of the folder would find it.
QString pdfText(const QString& path) {
    return QString::fromUtf8(test::run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}).out);
}

// Splits at CRLF only, so a line ended by a bare line feed would stay joined to the next and fail
// the comparison. A file that cannot be opened gives one line naming it, which then shows up in
// the failed expectation.
QStringList linesOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("missing: ") + path};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    // The CRLF that ends the last line leaves an empty piece after it, which is no line. An empty
    // file splits into one empty piece and so gives an empty list.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Lines without their "DD MMM YYYY HH:MM:SS" field (the fourth).
QStringList withoutTimes(QStringList lines) {
    for (QString& line : lines) {
        // Splits at each comma without regard to quotes, so it suits only names that hold no
        // comma; the test with such a name reads the log through csvRows instead.
        QStringList fields = line.split(QLatin1Char(','));
        // The heading also has five fields but starts with "Code", so it keeps its fourth. A
        // status with commas of its own makes more than five fields and is joined again unchanged,
        // since only index 3 is removed.
        if (fields.size() >= 5 && fields[0] != QLatin1String("Code")) {
            // The time cannot be known beforehand, so its form is checked here before the field is
            // dropped.
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d [A-Z][a-z][a-z] \\d{4} \\d\\d:\\d\\d:\\d\\d$"))
                            .match(fields[3])
                            .hasMatch())
                << fields[3].toStdString();
            fields.removeAt(3);
        }
        line = fields.join(QLatin1Char(','));
    }
    return lines;
}

// Worked out by hand, on the report day T (18th) and the day before P (17th):
// C1: margin on T 1000 + 200 (MG13) + 100 (SH13), on P 500; his MG12 row,
//     his USE row and his BSE row (400 + 20 on T) are no NSE margin. Ledger 5000 by P; the margin posting
//     (CDSMarg) of T does not count; 700 on BSE counts only from all
//     exchanges. Cash margin account CM1: 250 on T. Collateral: 10 of S1 at
//     100 and 50 % = 500 from P, 2 of S2 at 30 without a variance = 60 on T.
//     In the NSE database: 1000 by P, a F&OMarg line of T left out.
// C2: margin on P 300 only; his ledger sums to nought; in the NSE database
//     80 under another name; S1 deposited and released in full.
// C3: margin on T but no "Sundry" client: in the lists, in no report row.
// C4: margin 50 on T, no address. A/B: margin on T, a code no file may bear.
class ClientMarginReportTest : public test::DatabaseTest {
protected:
    ClientMarginReportTest() {
        client("C1", "Client One", "Sundry Debtors", "c1@client.test;c1b@client.test");
        client("C2", "Client Two Of A Very Long Name", "Sundry Debtors", "refused@client.test");
        client("C3", "Client Three", "Staff", "c3@client.test");
        client("C4", "Client Four", "Sundry Creditors", {});
        client("A/B", "Client Slash", "Sundry Debtors", "ab@client.test");
        margin("C1", kT, "MG13", 1000, 200);
        margin("C1", kT, "SH13", 100, 0);
        margin("C1", kT, "MG12", 999, 0);
        margin("C1", kP, "MG13", 500, 0);
        margin("C2", kP, "MG13", 300, 0);
        margin("C3", kT, "MG13", 700, 0);
        margin("C4", kT, "MG13", 50, 0);
        margin("A/B", kT, "MG13", 10, 0);
        margin("C1", kT, "MG13", 400, 20, "BSE");
        // Only MARGIN is filled here, under an exchange no case selects: were this row counted,
        // the 4000 would stand out in C1's figures.
        insert(tables::CUMARGIN,
               {{"WDATE", kT}, {"CLIENTCD", "C1"}, {"EXCHANGE", "USE"}, {"FILETYPE", "MG13"}, {"MARGIN", 4000}});
        ledger("C1", kP.addDays(-3), 5000, 0, "NSE");
        ledger("C1", kT, 0, 1000, "NSE", "CDSMarg");
        ledger("C1", kT, 700, 0, "BSE");
        // Lies after both usual days, so it must not show in their balances. It counts only in the
        // case that sets the second day to the 21st, where 5000 + 9000 gives 14000.
        ledger("C1", kT.addDays(1), 9000, 0, "NSE");
        ledger("C2", kP, 100, 0, "NSE");
        ledger("C2", kP, 0, 100, "NSE");
        ledger("CM1", kT, 250, 0, "NSE");
        // Ties C1 to the account CM1, whose 250 is added only when the selection asks for the cash
        // margin. CM1 itself is no client and gets no row.
        insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "C1"}, {"EXCHANGE", "NSE"}, {"CASHMARGINACCOUNTCODE", "CM1"}});
        insert(tables::SHAREMST, {{"SH_CODE", "S1"}, {"SH_SYMBOL", "ACME"}, {"VARIANCE", 50}});
        insert(tables::SHAREMST, {{"SH_CODE", "S2"}, {"SH_SYMBOL", "BOLT"}});
        insert(tables::SECURITYVALUEPRICE, {{"SCRIPCD", "S1"}, {"CLOSPRICE", 100}});
        insert(tables::SECURITYVALUEPRICE, {{"SCRIPCD", "S2"}, {"CLOSPRICE", 30}});
        deposit("C1", "S1", kP, 10, 0);
        deposit("C1", "S2", kT, 2, 0);
        // Four in and four out leave C2 nothing on either report day, so his sec_value stays 0.00
        // although S1 has a price.
        deposit("C2", "S1", kP.addDays(-5), 4, 0);
        deposit("C2", "S1", kP.addDays(-4), 0, 4);
        // The footer comes back as column 0 of each report row.
        insert(tables::REPORTMSG, {{"REPORTTYPE", "Margin"}, {"REPORTFOOTER", "Margin is due by T+1."}});

        test::makeSiblingOwner(db(), test::SiblingKind::CapitalMarket, kCapital);
        test::registerSibling(db(), QStringLiteral("NSE"), QStringLiteral("NSELINK"), kCapital);
        test::insertInto(db(), kCapital, QStringLiteral("PARTYMST"),
                         {{"PAR_CODE", "C1"}, {"PAR_NAME", "Client One"}, {"GROUPCODE", "Sundry Debtors"}});
        // The differing name is deliberate: with the sibling ledger the report keeps one row for
        // each name, so C2 appears twice on the 17th.
        test::insertInto(db(), kCapital, QStringLiteral("PARTYMST"),
                         {{"PAR_CODE", "C2"}, {"PAR_NAME", "Client 2 Elsewhere"}, {"GROUPCODE", "Sundry Debtors"}});
        test::insertInto(db(), kCapital, QStringLiteral("PARTYTRN"),
                         {{"PARTY_CD", "C1"}, {"WDATE", kP}, {"CREDIT", 1000}, {"DEBIT", 0}});
        // Were this posting counted, C1's balance on the 18th with the sibling ledger would be
        // 5600 instead of 6000.
        test::insertInto(db(), kCapital, QStringLiteral("PARTYTRN"),
                         {{"PARTY_CD", "C1"}, {"WDATE", kT}, {"CREDIT", 0}, {"DEBIT", 400}, {"BILLNO", "F&OMarg"}});
        test::insertInto(db(), kCapital, QStringLiteral("PARTYTRN"),
                         {{"PARTY_CD", "C2"}, {"WDATE", kP}, {"CREDIT", 80}, {"DEBIT", 0}});
        // Has to follow registerSibling, because the session keeps what is read at this moment;
        // read earlier, it would lack the NSECAP owner and the sibling ledger cases would find
        // nothing.
        session.siblings = SiblingDatabases::read(session);
        session.vars.companyName = QStringLiteral("TEST CURRENCY BROKING LTD");
    }

    // The email is a QVariant so that an empty one is stored as NULL, as for C4. The group decides
    // whether the client gets report rows: names beginning with "Sundry" do, "Staff" does not.
    void client(const QString& code, const QString& name, const QString& group, const QVariant& email) {
        insert(tables::CUPARTYMST, {{"PAR_CODE", code}, {"PAR_NAME", name}, {"GROUPCODE", group}, {"EMAILNO", email}});
    }
    void margin(const QString& client, const QDate& day, const char* type, double initial, double mtm,
                const char* exchange = "NSE") {
        // The margin expected is INITMARGIN plus MTMVALUE, 1000 + 200 for C1's first row. MARGIN
        // gets a conspicuous 77777, so a report that summed that column instead would miss every
        // expected figure.
        insert(tables::CUMARGIN, {{"WDATE", day},
                                  {"CLIENTCD", client},
                                  {"EXCHANGE", exchange},
                                  {"FILETYPE", type},
                                  {"INITMARGIN", initial},
                                  {"MTMVALUE", mtm},
                                  {"MARGIN", 77777}});
    }
    void ledger(const QString& party, const QDate& day, double credit, double debit, const char* exchange,
                const QVariant& bill = {}) {
        insert(tables::PARTYTRN, {{"PARTY_CD", party},
                                  {"WDATE", day},
                                  {"CREDIT", credit},
                                  {"DEBIT", debit},
                                  {"EXCHANGE", exchange},
                                  {"BILLNO", bill}});
    }
    // Deposits are stored under BSE, yet the NSE report values them: the collateral is not divided
    // by exchange. C1 therefore has 500 and 560 in the NSE and the BSE cases alike.
    void deposit(const QString& client, const QString& scrip, const QDate& day, double in, double out) {
        insert(tables::SECURITYDEPOSIT, {{"CLIENTCD", client},
                                         {"SCRIPCD", scrip},
                                         {"TRXDATE", day},
                                         {"DQTYCREDIT", in},
                                         {"DQTYDEBIT", out},
                                         {"EXCH", "BSE"}});
    }
    // The starting point for each test: NSE, both days, and no client, which means all of them.
    // What a test does not set keeps the default of ClientMarginSelection.
    static ClientMarginSelection selection() {
        ClientMarginSelection r;
        r.exchange = QStringLiteral("NSE");
        r.day = kT;
        r.previousDay = kP;
        return r;
    }
};

// By code, then day, then name, codes compared by their bytes ("A/B"
// before "C1"). Rows as date|code|name|margin|financial|TOTAL|sec_value|MARGINAMT|cashamt.
TEST_F(ClientMarginReportTest, EachDaysMarginBesideItsFunds) {
    struct Case {
        const char* what;
        std::function<void(ClientMarginSelection&)> set;
        QStringList rows;
    };
    // TOTAL is the financial balance plus sec_value plus cashamt, without the margin: 5000 + 560 =
    // 5560 for C1 on the 18th, and 5810 with the 250 of cash margin. A day with neither margin nor
    // funds has no row, which is why C2 is missing on the 18th. The name is cut to 25 characters
    // here, while the logs show it whole.
    const Case cases[] = {
        {"plain",
         [](ClientMarginSelection&) {},
         {"18-12-2026|A/B|Client Slash|10.00|0.00|0.00|0.00|0.00|False",
          "17-12-2026|C1|Client One|500.00|5000.00|5500.00|500.00|0.00|False",
          "18-12-2026|C1|Client One|1300.00|5000.00|5560.00|560.00|0.00|False",
          "17-12-2026|C2|Client Two Of A Very Long|300.00|0.00|0.00|0.00|0.00|False",
          "18-12-2026|C4|Client Four|50.00|0.00|0.00|0.00|0.00|False"}},
        {"cash margin",
         [](ClientMarginSelection& r) { r.cashMargin = true; },
         {"18-12-2026|A/B|Client Slash|10.00|0.00|0.00|0.00|0.00|True",
          "17-12-2026|C1|Client One|500.00|5000.00|5500.00|500.00|0.00|True",
          "18-12-2026|C1|Client One|1300.00|5000.00|5810.00|560.00|250.00|True",
          "17-12-2026|C2|Client Two Of A Very Long|300.00|0.00|0.00|0.00|0.00|True",
          "18-12-2026|C4|Client Four|50.00|0.00|0.00|0.00|0.00|True"}},
        {"all exchanges, one client",
         [](ClientMarginSelection& r) {
             // Widens the ledger only: the balance of the 18th becomes 5000 + 700, but the margin
             // stays at 1300 without the 420 of BSE. The 17th is unchanged because the 700 was
             // posted a day later.
             r.allExchanges = true;
             r.client = QStringLiteral("C1");
         },
         {"17-12-2026|C1|Client One|500.00|5000.00|5500.00|500.00|0.00|False",
          "18-12-2026|C1|Client One|1300.00|5700.00|6260.00|560.00|0.00|False"}},
        {"the NSE database's ledger, under its own names",
         [](ClientMarginSelection& r) {
             // The 80 belongs to the other name, so it forms a row of its own without margin, and
             // is still there on the 18th, when the local name has nothing to show. "Client 2"
             // sorts before "Client Two" because a digit comes before a letter.
             r.siblingLedger = true;
             r.client = QStringLiteral("C2");
         },
         {"17-12-2026|C2|Client 2 Elsewhere|0.00|80.00|80.00|0.00|0.00|False",
          "17-12-2026|C2|Client Two Of A Very Long|300.00|0.00|0.00|0.00|0.00|False",
          "18-12-2026|C2|Client 2 Elsewhere|0.00|80.00|80.00|0.00|0.00|False"}},
        {"the NSE database leaves its margin postings out",
         [](ClientMarginSelection& r) {
             // Here both databases use the same name, so the balances merge into one row: 5000 +
             // 1000 = 6000 on both days.
             r.siblingLedger = true;
             r.client = QStringLiteral("C1");
         },
         {"17-12-2026|C1|Client One|500.00|6000.00|6500.00|500.00|0.00|False",
          "18-12-2026|C1|Client One|1300.00|6000.00|6560.00|560.00|0.00|False"}},
        {"BSE's margin counted as NSE's, beside its own funds",
         [](ClientMarginSelection& r) {
             // Margin and ledger follow the chosen exchange, 400 + 20 and 700 on the 18th, while
             // the collateral of 560 is added as before: 700 + 560 = 1260. The 17th has a row for
             // its collateral alone.
             r.exchange = QStringLiteral("BSE");
             r.client = QStringLiteral("C1");
         },
         {"17-12-2026|C1|Client One|0.00|0.00|500.00|500.00|0.00|False",
          "18-12-2026|C1|Client One|420.00|700.00|1260.00|560.00|0.00|False"}},
        {"the previous day typed after the report day comes second",
         [](ClientMarginSelection& r) {
             // On the 21st the later credit of 9000 is in, but the CDSMarg debit of 1000 from the
             // 18th is still left out; counted, it would make the balance 13000.
             r.previousDay = kT.addDays(3);
             r.client = QStringLiteral("C1");
         },
         {"18-12-2026|C1|Client One|1300.00|5000.00|5560.00|560.00|0.00|False",
          "21-12-2026|C1|Client One|0.00|14000.00|14560.00|560.00|0.00|False"}},
    };
    for (const Case& c : cases) {
        // A new selection for each case keeps the flags of one from reaching the next.
        ClientMarginSelection r = selection();
        c.set(r);
        const report::ReportData data = clientMarginRows(session, r);
        EXPECT_EQ(rowsOf(data), c.rows) << c.what;
        for (const QVariantList& row : data.rows) {
            EXPECT_EQ(row[0].toString(), QStringLiteral("Margin is due by T+1.")) << c.what;
            EXPECT_EQ(row[4].toDouble(), 0) << c.what;
        }
    }
}

// Older data holds C1's settings twice: his cash-margin account counts once.
TEST_F(ClientMarginReportTest, TwinSettingsRowsCountTheCashMarginOnce) {
    twinSettingsRow(QStringLiteral("C1"), QStringLiteral("NSE"));
    ClientMarginSelection r = selection();
    r.cashMargin = true;
    r.client = QStringLiteral("C1");
    // Counted twice, the 250 would give a cashamt of 500 and a TOTAL of 6060 on the 18th.
    EXPECT_EQ(rowsOf(clientMarginRows(session, r)),
              (QStringList{"17-12-2026|C1|Client One|500.00|5000.00|5500.00|500.00|0.00|True",
                           "18-12-2026|C1|Client One|1300.00|5000.00|5810.00|560.00|250.00|True"}));
}

// Joined on the scrip alone, a second price would count the deposit twice.
TEST_F(ClientMarginReportTest, AScripPricedTwiceRefusesTheReport) {
    // With both prices joined, the ten S1 would be worth 500 + 505 = 1005 after the 50 percent,
    // instead of 500.
    insert(tables::SECURITYVALUEPRICE, {{"SCRIPCD", "S1"}, {"CLOSPRICE", 101}});
    // A try block instead of EXPECT_THROW, because the message is checked too: it has to name the
    // scrip and the number of prices. An exception of another type passes the handler and fails
    // the test.
    try {
        clientMarginRows(session, selection());
        ADD_FAILURE() << "the report was made";
    } catch (const StatementRefused& refused) {
        EXPECT_EQ(refused.text(), QStringLiteral("Scrip S1 has 2 prices in SECURITYVALUEPRICE"));
    }
}

TEST_F(ClientMarginReportTest, BothLayoutsAsText) {
    const test::DataCase c(QStringLiteral("margin/reports/client-margin"));
    ClientMarginSelection r = selection();
    r.cashMargin = true;
    c.expectText(QStringLiteral("MG02RP.txt"),
                 clientMarginReport(session, r, clientMarginRows(session, r), {})->text(kClientMarginText));
    // The cash margin stays on, so the second layout is compared with the same options apart from
    // this flag.
    r.mg2Format = true;
    c.expectText(QStringLiteral("MG02new.txt"),
                 clientMarginReport(session, r, clientMarginRows(session, r), {})->text(kClientMarginText));
}

// The convention moves the date before the code only for text files: DateFirst gives
// MGN_05032021_K77 as text but MGN_K77_05032021 as PDF. Revised keeps the code first and adds the
// prefix "Rev". The date is the report day, not the day of the run.
TEST(ClientMarginDocumentNames, ByConventionAndFormat) {
    struct Case {
        MarginFileNames names;
        bool pdf;
        const char* name;
    };
    const Case cases[] = {
        {MarginFileNames::DateFirst, true, "MGN_K77_05032021_NSE.pdf"},
        {MarginFileNames::DateFirst, false, "MGN_05032021_K77_NSE.txt"},
        {MarginFileNames::CodeFirst, true, "MGN_K77_05032021_NSE.pdf"},
        {MarginFileNames::CodeFirst, false, "MGN_K77_05032021_NSE.txt"},
        {MarginFileNames::Revised, true, "RevMGN_K77_05032021_NSE.pdf"},
        {MarginFileNames::Revised, false, "RevMGN_K77_05032021_NSE.txt"},
    };
    for (const Case& c : cases) {
        MarginDocumentOptions o;
        o.names = c.names;
        o.pdf = c.pdf;
        EXPECT_EQ(marginDocumentName(o, QStringLiteral("K77"), QDate(2021, 3, 5), QStringLiteral("NSE")),
                  QLatin1String(c.name));
    }
}

// Every client with margin rows on either day gets his document in his
// folder of today's folder, C3 one without rows; A/B none, listed.
TEST_F(ClientMarginReportTest, TheExportRunWritesEveryClientsDocument) {
    QTemporaryDir exports;
    MarginDocumentOptions o;
    o.exportFolder = exports.path();
    o.today = QDate(2026, 12, 20);
    // Default options have no export folder, and a folder that does not exist is refused as well:
    // the run creates the day and client folders below the export folder, but not the export
    // folder itself.
    EXPECT_EQ(exportClientMargins(session, selection(), MarginDocumentOptions{}, {}).message.text,
              QStringLiteral("Export Path is Missing!"));
    MarginDocumentOptions nowhere = o;
    nowhere.exportFolder = exports.filePath(QStringLiteral("gone"));
    EXPECT_EQ(exportClientMargins(session, selection(), nowhere, {}).message.text,
              QStringLiteral("Specified Path Does not Exist!"));

    // One client without a usable file does not stop the run: A/B comes first in the order, and
    // the four after him are still written. The slash in his code would otherwise act as a folder
    // separator in the path.
    const DocumentRun run = exportClientMargins(session, selection(), o, {});
    EXPECT_EQ(run.message.title, QStringLiteral("Message"));
    EXPECT_TRUE(run.message.text.startsWith(QStringLiteral("Files Successfully Exported\nNo file for:\nA/B: ")))
        << run.message.text.toStdString();
    EXPECT_EQ(run.lastClient, QStringLiteral("C4"));
    // The folder is named by the day of the run, 20122026, and the files in it by the report day,
    // 18122026.
    const QDir day(exports.filePath(QStringLiteral("20122026")));
    const QStringList expected{day.filePath(QStringLiteral("C1/MGN_18122026_C1_NSE.txt")),
                               day.filePath(QStringLiteral("C2/MGN_18122026_C2_NSE.txt")),
                               day.filePath(QStringLiteral("C3/MGN_18122026_C3_NSE.txt")),
                               day.filePath(QStringLiteral("C4/MGN_18122026_C4_NSE.txt"))};
    EXPECT_EQ(run.documents, expected);
    EXPECT_EQ(run.lastDocument, expected.last());
    const QString c1 = linesOf(expected[0]).join(QLatin1Char('\n'));
    // Each document holds its own client's rows only, and C3's is made although the report has no
    // row for him, so his name is not in it.
    EXPECT_TRUE(c1.contains(QStringLiteral("5560.00"))) << c1.toStdString();
    EXPECT_FALSE(c1.contains(QStringLiteral("Client Four")));
    EXPECT_FALSE(linesOf(expected[2]).join(QLatin1Char('\n')).contains(QStringLiteral("Client Three")));
    // The export log lies in the day folder and has no heading: its five lines are the five
    // clients, with C4's empty address and both addresses of C1 kept as stored.
    const QStringList list = withoutTimes(linesOf(day.filePath(QStringLiteral("mgn_NSE_18122026.csv"))));
    ASSERT_EQ(list.size(), 5);
    EXPECT_TRUE(list[0].startsWith(QStringLiteral("A/B,ab@client.test,Client Slash,not exported: ")));
    EXPECT_EQ(list.mid(1), (QStringList{"C1,c1@client.test;c1b@client.test,Client One,exported",
                                        "C2,refused@client.test,Client Two Of A Very Long Name,exported",
                                        "C3,c3@client.test,Client Three,exported", "C4,,Client Four,exported"}));

    // One client in the box, in the day folder itself, as PDF.
    ClientMarginSelection one = selection();
    one.client = QStringLiteral("C2");
    // Without client folders the document lies directly in the day folder. The run for one client
    // reports only that document, not those the earlier run left there.
    o.clientFolders = false;
    o.pdf = true;
    EXPECT_EQ(exportClientMargins(session, one, o, {}).documents,
              QStringList{day.filePath(QStringLiteral("MGN_C2_18122026_NSE.pdf"))});
    EXPECT_TRUE(pdfText(day.filePath(QStringLiteral("MGN_C2_18122026_NSE.pdf")))
                    .contains(QStringLiteral("Client Two Of A Very Long")));
}

// Older data may hold two codes that differ only in case: their documents
// would be taken for each other's, and the run refuses before it writes any.
TEST_F(ClientMarginReportTest, CodesThatDifferOnlyInCaseRefuseEveryRunBeforeItWrites) {
    test::SmtpPeer peer{test::SmtpPeer::Mode::StartTls, true, QStringLiteral("refused@client.test")};
    client("c1", "Client Twin", "Sundry Debtors", "twin@client.test");
    margin("c1", kT, "MG13", 10, 0);
    MarginDocumentOptions o;
    o.today = QDate(2026, 12, 20);
    // The lambdas capture the options by reference, so each run sees the export folder set in the
    // loop just before it is called.
    const std::function<void()> runs[] = {
        [&] { exportClientMargins(session, selection(), o, {}); },
        [&] { mailClientMargins(session, selection(), o, peer.account(mail::Security::StartTls), {}); },
    };
    for (const auto& run : runs) {
        // A new folder for each run, so that a file written by the first could not be mistaken for
        // one of the second.
        QTemporaryDir exports;
        o.exportFolder = exports.path();
        try {
            run();
            ADD_FAILURE() << "the twins were written";
        } catch (const std::runtime_error& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(
                QStringLiteral("The client codes C1 and c1 differ only in case")))
                << e.what();
        }
        // Looks for files in all subfolders; an empty folder left behind would not count as a
        // document.
        EXPECT_FALSE(QDirIterator(exports.path(), QDir::Files, QDirIterator::Subdirectories).hasNext());
    }
    // The peer serves both runs, so an empty inbox shows that the mail run also refused before its
    // first mail.
    EXPECT_TRUE(peer.received().empty());
}

// The mail layer's answer goes into the log: a refused recipient is not
// sent, and the closing message counts him with A/B, who has no file.
TEST_F(ClientMarginReportTest, TheMailRunLogsWhatBecameOfEachMail) {
    test::SmtpPeer peer{test::SmtpPeer::Mode::StartTls, true, QStringLiteral("refused@client.test")};
    QTemporaryDir exports;
    MarginDocumentOptions o;
    o.exportFolder = exports.path();
    o.today = QDate(2026, 12, 20);
    o.pdf = true;
    const DocumentRun run = mailClientMargins(session, selection(), o, peer.account(mail::Security::StartTls), {});
    const QString log = exports.filePath(QStringLiteral("mgn_NSE_18122026.csv"));
    // The title is "Validate" here because mails failed; the export run above closes with
    // "Message" although A/B had no file. The 2 counts C2, refused by the peer, and A/B.
    EXPECT_EQ(run.message.title, QStringLiteral("Validate"));
    EXPECT_TRUE(run.message.text.startsWith(
        QStringLiteral("2 of the mails were not sent: see %1\nNo file for:\nA/B: ").arg(QDir::toNativeSeparators(log))))
        << run.message.text.toStdString();
    const QStringList lines = withoutTimes(linesOf(log));
    // The heading and four clients: C4 has no address and gets no line. Unlike the export log,
    // this one lies in the export folder itself, not in the day folder.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], QStringLiteral("Code,Email ID,Name,Date & Time,Status"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("A/B,ab@client.test,Client Slash,mail not sent: ")));
    // C1 has two addresses separated by a semicolon, and only the first is mailed and logged.
    EXPECT_EQ(lines[2], QStringLiteral("C1,c1@client.test,Client One,mail sent successfully"));
    EXPECT_TRUE(
        lines[3].startsWith(QStringLiteral("C2,refused@client.test,Client Two Of A Very Long Name,mail not sent: ")))
        << lines[3].toStdString();
    EXPECT_EQ(lines[4], QStringLiteral("C3,c3@client.test,Client Three,mail sent successfully"));
    const std::vector<QJsonObject> inbox = peer.received();
    // Has to be an ASSERT, because the next lines index the inbox. C1 and C3 are in it; the
    // refused recipient leaves no mail.
    ASSERT_EQ(inbox.size(), 2u);
    EXPECT_EQ(inbox[0][QStringLiteral("to")].toString(), QStringLiteral("c1@client.test"));
    EXPECT_EQ(inbox[0][QStringLiteral("subject")].toString(),
              QStringLiteral("Client Margin Report of Currency Segment 18-12-2026-C1"));
    EXPECT_EQ(inbox[0][QStringLiteral("attachments")].toArray()[0][QStringLiteral("name")].toString(),
              QStringLiteral("MGN_C1_18122026_NSE.pdf"));
}

// Two workstations that mail the day's margin reports together mail each
// client once; a later run mails none of them again,
// unasked, while the refused mail is tried again unasked.
TEST_F(ClientMarginReportTest, ALaterRunNeverMailsAMarginReportAgain) {
    test::SmtpPeer peer{test::SmtpPeer::Mode::StartTls, true, QStringLiteral("refused@client.test")};
    QTemporaryDir exports;
    MarginDocumentOptions o;
    o.exportFolder = exports.path();
    o.today = QDate(2026, 12, 20);
    const auto account = peer.account(mail::Security::StartTls);
    // Each run gets the session handed to it, not the fixture's own, because the two have to act
    // as separate workstations. The options are shared, so both use the same export folder and
    // log.
    const test::BatchRunTwice runs = test::runBatchTwice(
        database, session, peer,
        [&](Session& s, const MailAgain& again) { mailClientMargins(s, selection(), o, account, {}, again); });
    // Only C1 and C3 are expected in the counts: C2 is refused, C4 has no address and A/B has no
    // file.
    test::expectMailedOnceAndNeverAgain(
        runs, {{"c1@client.test", 1}, {"c3@client.test", 1}},
        "Mail of Client Margin Report of NSE for 18-12-2026 is in progress on another workstation!");

    // Leaves out the question whether to mail again, so the clients already served are skipped.
    // The 2 in the message are C1 and C3.
    const DocumentRun asked = mailClientMargins(session, selection(), o, account, {});
    EXPECT_TRUE(asked.message.text.endsWith(QStringLiteral("\nNo. Of Files Sent Before: 2")))
        << asked.message.text.toStdString();
    const QStringList lines = withoutTimes(linesOf(exports.filePath(QStringLiteral("mgn_NSE_18122026.csv"))));
    // Index 2 is C1, after the heading and A/B. With value() a log that is too short gives an
    // empty string and a failed comparison, not an access past its end.
    EXPECT_EQ(lines.value(2), QStringLiteral("C1,c1@client.test,Client One,mail sent before: not sent again"));
    EXPECT_EQ(test::mailsPerAddress(peer), runs.afterYes);
}

// The log is read as a spreadsheet program reads it: a name holding a comma
// stays in its column, and one that reads as a formula stays a text.
TEST_F(ClientMarginReportTest, TheLogKeepsEveryNameInItsColumnAndAsText) {
    // The new name is bound as a parameter because both names below contain an apostrophe, which
    // would end a quoted SQL literal. The table name cannot be bound and is put into the text.
    const auto rename = [this](const char* code, const QString& name) {
        db().execute(QStringLiteral("UPDATE %1 SET PAR_NAME = ? WHERE PAR_CODE = ?").arg(table(tables::CUPARTYMST)),
                     {name, QString::fromLatin1(code)});
    };
    rename("C1", QStringLiteral("=cmd|' /C calc'!A0"));
    rename("C2", QStringLiteral("D'Souza, Ram"));
    QTemporaryDir exports;
    MarginDocumentOptions o;
    o.exportFolder = exports.path();
    o.today = QDate(2026, 12, 20);
    exportClientMargins(session, selection(), o, {});
    // Needs a reader that understands quoted fields: split at each comma, C2's name would become
    // two fields and push the time and status one column to the right.
    const QList<QStringList> rows = test::csvRows(
        QDir(exports.filePath(QStringLiteral("20122026"))).filePath(QStringLiteral("mgn_NSE_18122026.csv")));
    ASSERT_EQ(rows.size(), 5);
    for (const QStringList& row : rows)
        EXPECT_EQ(row.size(), 5) << row.join(u'|').toStdString();
    // The log puts an apostrophe before a name that begins with "=", so a spreadsheet shows it as
    // text. C2's name has its apostrophe and comma further in and comes back unchanged.
    EXPECT_EQ(rows[1].mid(0, 3), (QStringList{"C1", "c1@client.test;c1b@client.test", "'=cmd|' /C calc'!A0"}));
    EXPECT_EQ(rows[2].mid(0, 3), (QStringList{"C2", "refused@client.test", "D'Souza, Ram"}));
}

// The screen opens on the main window's exchange, today and the working
// day before; the view wants a client or "All Clients"; the text print is
// text even with "Export in PDF Format" ticked, which older versions sent
// to the dot-matrix batch file as PDF.
TEST_F(ClientMarginReportTest, TheScreenViewsAndPrintsTheReport) {
    // Set before the window is made, since its constructor takes the exchange shown in Combo1 from
    // the session.
    session.exchanges = {QStringLiteral("NSE"), QStringLiteral("BSE")};
    session.currentExchange = QStringLiteral("NSE");
    QTemporaryDir site;
    const test::PrintPipe print(site.path());
    report::setSite({site.path(), site.filePath(QStringLiteral("clerk")), print.command});
    MG02Frm w(session, nullptr, [] { return mail::SmtpAccount(); });
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Clientwise Margin Report"));
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("NSE"));
    EXPECT_TRUE(w.Check2->isChecked());
    // Replaces the days the window opens with, which depend on the clock, by those the data is
    // for.
    w.DTP1->setText(QStringLiteral("18-12-2026"));
    w.Text4->setText(QStringLiteral("17-12-2026"));

    w.Command1_Click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Client Code is Missing!"));
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Message"));
    // Remembers how many messages there were after the refusal, so that the check after the view
    // can show that it added none.
    const qsizetype refusals = dialogs.messages.size();
    w.chkallclient->setChecked(true);
    int pages = 0;
    {
        // The watcher has to exist before the click, because the click returns only when the modal
        // viewer is closed, which accept() does. The block ends the watcher's life before the
        // later clicks.
        auto viewer = test::onModal<FrmMG13>([&](FrmMG13& shown) {
            EXPECT_EQ(shown.windowTitle(), QStringLiteral("Holding Valuation Report "));
            pages = shown.CRV->pageCount();
            shown.accept();
        });
        w.Command1_Click();
    }
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(dialogs.messages.size(), refusals);

    w.Check5->setChecked(true);
    // The test leaves chkallclient ticked from above, yet the code typed here limits the print to
    // C1, as the missing "Client Four" shows.
    w.Text1->setText(QStringLiteral("C1"));
    w.Command3_Click();
    const QString printed = print.printed();
    EXPECT_TRUE(printed.startsWith(QStringLiteral(" ")) && printed.contains(QStringLiteral("5560.00")))
        << printed.toStdString();
    // A PDF begins with %PDF, so its absence shows that text was sent although Check5 is ticked.
    EXPECT_FALSE(printed.contains(QStringLiteral("%PDF")));
    EXPECT_FALSE(printed.contains(QStringLiteral("Client Four")));
    // The site is set for the whole process and points into this test's temporary folder, so it is
    // reset before that folder is deleted.
    report::setSite({});

    // C1 has S2 on deposit, so the second price makes the report refuse. The screen has to turn
    // that exception into a message instead of letting it out of the click.
    insert(tables::SECURITYVALUEPRICE, {{"SCRIPCD", "S2"}, {"CLOSPRICE", 31}});
    w.Command1_Click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Scrip S2 has 2 prices in SECURITYVALUEPRICE"));
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
}

}  // namespace
}  // namespace velto::margin

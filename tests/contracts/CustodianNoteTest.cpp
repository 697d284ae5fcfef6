/*
 * Checks the custodian contract notes in HTML at four levels: the name of a note's file, the text
 * written for a note built in memory, a run over the numbered day in the database, and the window
 * that starts such a run. A run reads the charges of the chosen days, writes the notes below the
 * request's folder and logs them in the application folder. The layout comes from the settings or
 * the firm's name and decides the head, the columns, the net and the closing text. Tests on a note
 * in memory pass settings and company data by hand; tests on a run compare files, counts and log.
 */
#include "CustodianFixture.h"
#include "DataCase.h"
#include "Html5.h"
#include "PrintedNote.h"
#include "ShownCounts.h"
#include "TestFiles.h"
#include "common/screens/ScreenRegistry.h"
#include "contracts/NoteEncoding.h"
#include "contracts/custodian/CustodianNoteDocument.h"
#include "contracts/custodian/CustodianNoteRun.h"
#include "contracts/screens/AttachScreens.h"
#include "contracts/screens/Cust_CuContractNoteHtml.h"
#include "contracts/screens/FrmCuContractNoteHtml.h"

#include <QAction>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <string>
#include <vector>

namespace velto::contracts::custodian {
namespace {

// Needs no database: the path follows from the request, the client code, the day and the contract
// number alone.
TEST(CustodianNoteNameTest, NamesCarryTheContractSerialAndRefuseUnfitCodes) {
    CustodianNoteRequest r;
    r.folder = QStringLiteral("/notes");
    r.exchange = QStringLiteral("NSE");
    const QDate day(2024, 1, 5);
    struct Case {
        const char* client;
        const char* contract;
        bool dayWide, clientFolders;
        const char* path;  // empty: refused
    };
    // The part after the slash ends the name, so NSE/101 gives NSE_101, and an empty one leaves
    // the "_" in place. A day-wide note covers several numbers and carries none. A code that could
    // lead out of the folder, by a slash or as "..", gets no path.
    const Case cases[] = {
        // The code as stored: "ab12" and "AB12" are two clients' notes.
        {"ab12", "NSE/101", false, false, "/notes/05012024/CUCN_CUST_ab12_05012024_NSE_101.html"},
        {"ab12", "NSE/", false, false, "/notes/05012024/CUCN_CUST_ab12_05012024_NSE_.html"},
        {"ab12", "NSE/101", true, false, "/notes/05012024/CUCN_CUST_ab12_05012024_NSE.html"},
        {"ab12", "NSE/101", false, true, "/notes/05012024/ab12/CUCN_CUST_ab12_05012024_NSE_101.html"},
        {"AB12", "NSE/101", false, false, "/notes/05012024/CUCN_CUST_AB12_05012024_NSE_101.html"},
        // The day and the exchange bound a code holding "_".
        {"AB_12", "NSE/101", false, false, "/notes/05012024/CUCN_CUST_AB_12_05012024_NSE_101.html"},
        {"AB/12", "NSE/101", false, false, ""},
        {"..", "NSE/101", false, false, ""},
    };
    for (const Case& c : cases) {
        r.design.dayWide = c.dayWide;
        r.clientFolders = c.clientFolders;
        QString reason;
        const QString path = CustodianNoteRun::notePath(r, QLatin1String(c.client), QLatin1String(c.client), day,
                                                        QLatin1String(c.contract), &reason);
        EXPECT_EQ(path, QLatin1String(c.path)) << c.client;
        // An empty path comes with a reason and a good path comes without one, so a caller can
        // test either.
        EXPECT_EQ(path.isEmpty(), !reason.isEmpty()) << c.client;
    }
}

class CustodianNoteTest : public CustodianFixture {
protected:
    // The day is numbered before a test can start a run, as notes are made by contract number. The
    // output folder is new and holds no velto.ini, so the options read here are the defaults; a
    // test that writes that file must read the settings again.
    CustodianNoteTest() {
        db().execute(QStringLiteral("UPDATE %1 SET COMPANY = 'A & B <Traders>', PLACE = 'MUMBAI', GSTIN = "
                                    "'27AAACV1234F1Z5', AUTHSIGN1 = 'R. SHAH', AUTHSIGN3 = 'K. IYER', COSEBIREGNNO = "
                                    "'INE231234567'")
                         .arg(table(tables::CUPARA)));
        numberTheDay();
        request.exchange = QStringLiteral("NSE");
        request.from = request.to = kDay;
        request.folder = out.filePath(QStringLiteral("notes"));
        request.applicationFolder = out.path();
        readCustodianSettings(out.path(), request.options);
    }
    // Looks in the folder of the fixture's day, and so finds notes of that day without client
    // folders. Latin-1 turns each byte into one character, which leaves line ends and single bytes
    // open to checks.
    QString note(const QString& name) const {
        return QString::fromLatin1(test::read(QDir(request.folder).filePath(QStringLiteral("12082023/") + name)));
    }
    QString log() const { return QString::fromLatin1(test::read(out.filePath(QStringLiteral("currency_cust.log")))); }

    // Notes, log and settings all lie in this folder, which is removed with the test.
    QTemporaryDir out;
    CustodianNoteRequest request;
    const test::DataCase files{QStringLiteral("contracts/custodian")};
};

TEST_F(CustodianNoteTest, EachContractNumberGetsItsNoteAndTheLogNamesThemOncePlaced) {
    const CustodianNoteResult r = CustodianNoteRun(session).run(request);
    // A rejected contract does not make the run fail: the outcome is Done with a count in each of
    // the two figures.
    EXPECT_EQ(r.outcome, Outcome::Done) << r.message.text.toStdString();
    // NSE/1, the future of A01, has no charges yet: no note.
    EXPECT_EQ(r.generated, 3);
    EXPECT_EQ(r.rejected, 1);
    EXPECT_EQ(test::entries(QDir(request.folder).filePath(QStringLiteral("12082023"))),
              (QStringList{"CUCN_CUST_A01_12082023_NSE_2.html", "CUCN_CUST_A01_12082023_NSE_3.html",
                           "CUCN_CUST_B02_12082023_NSE_4.html"}));
    // The log has one line per note and not per client, so A01 stands there twice.
    EXPECT_EQ(log(), "12-AUG-2023,A01\r\n12-AUG-2023,A01\r\n12-AUG-2023,B02\r\n");
    files.expectText(QStringLiteral("note-A01-NSE-2.html"), note(QStringLiteral("CUCN_CUST_A01_12082023_NSE_2.html")));
    files.expectText(QStringLiteral("note-B02-NSE-4.html"), note(QStringLiteral("CUCN_CUST_B02_12082023_NSE_4.html")));
    // The notes use CR LF on disk whatever the platform.
    EXPECT_TRUE(note(QStringLiteral("CUCN_CUST_A01_12082023_NSE_2.html")).contains("\r\n"));
}

TEST_F(CustodianNoteTest, TheDayWideDesignWritesOneNotePerClientWithTheDaysSums) {
    // The firm's name picks the design here. The check after it stops the test if that name no
    // longer means a day-wide note, since the counts below would then be wrong for another reason.
    request.design = CustodianNoteDesign::forCompany(QStringLiteral("KUVO SECURITIES"));
    ASSERT_TRUE(request.design.dayWide);
    // The stamp posting's ledger line of A01 takes the place of his rows' stamp duty.
    insert(tables::PARTYTRN,
           {{"PARTY_CD", "A01"}, {"VALUE_DATE", kDay}, {"SCRIPCD", "CSTAMP"}, {"EXCHANGE", "NSE"}, {"DEBIT", 0.02}});
    const CustodianNoteResult r = CustodianNoteRun(session).run(request);
    // One note for each client: A01's two charged contracts are put together.
    EXPECT_EQ(r.generated, 2) << r.message.text.toStdString();
    EXPECT_EQ(log(), "12-AUG-2023,A01\r\n12-AUG-2023,B02\r\n");
    files.expectText(QStringLiteral("note-A01-day.html"), note(QStringLiteral("CUCN_CUST_A01_12082023_NSE.html")));
}

TEST_F(CustodianNoteTest, SelectiveRunsTakeTheTrimmedCodeAndItsContractNumbers) {
    request.selective = true;
    // The blanks after the code must be cut before it is compared, or B02 would not be found.
    request.client = QStringLiteral("B02  ");
    const CustodianNoteResult r = CustodianNoteRun(session).run(request);
    EXPECT_EQ(r.generated, 1);
    EXPECT_EQ(log(), "12-AUG-2023,B02\r\n");
    // An unknown code is refused with a message, which differs from a run that finds the client
    // but has nothing to write.
    request.client = QStringLiteral("NOBODY");
    const CustodianNoteResult refused = CustodianNoteRun(session).run(request);
    EXPECT_EQ(refused.outcome, Outcome::Refused);
    EXPECT_EQ(refused.message.text, "Invalid Client Code.");
}

TEST_F(CustodianNoteTest, ALineWhoseQuantitiesCancelHasNoRateAndNoTotal) {
    // This gives NSE/1, left without a note in the other runs, a charge row of quantity 0. With
    // "XX" the helper names it EURINR29AUG2023XX, as the trade is named.
    charges("A01", "EURINR", 0, "XX", "BUY", {{"CUST_QTY", 0}, {"MKTRATE", 89.1234}, {"BROK", 1}, {"DEBIT", 1}});
    request.selective = true;
    request.client = QStringLiteral("A01");
    const CustodianNoteResult r = CustodianNoteRun(session).run(request);
    EXPECT_EQ(r.outcome, Outcome::Done) << r.message.text.toStdString();
    const QString written = note(QStringLiteral("CUCN_CUST_A01_12082023_NSE_1.html"));
    // The rate cell stays empty although the row holds 89.1234, and the total is printed as .00.
    EXPECT_TRUE(written.contains(QStringLiteral("<td align=\"right\" ></td>\r\n      <td align=\"right\" >.00</td>")))
        << written.toStdString();
}

TEST_F(CustodianNoteTest, TwoLinesUnderOneNumberShareTheLeviesAndTheNet) {
    // A second charge row of A01's sale with GST of its own: a second line
    // under NSE/3, whose levies and net the bill sums, here to a refund.
    charges("A01", "USDINR", 82.5, "CE", "SELL",
            {{"CUST_QTY", 5}, {"MKTRATE", 0.31}, {"BROK", 2}, {"DEBIT", -30}, {"CUST_TRXN", 0.1}, {"CGST", 0.5}});
    request.selective = true;
    request.client = QStringLiteral("A01");
    // NSE/2 and NSE/3. The added row makes a second line in a note that exists already, not a
    // third note.
    ASSERT_EQ(CustodianNoteRun(session).run(request).generated, 2);
    const QString written = note(QStringLiteral("CUCN_CUST_A01_12082023_NSE_3.html"));
    // The two rows are summed: brokerage 12 + 2 = 14.00, transaction tax 0.60 + 0.10 = 0.70, net
    // 12 - 30 = -18.00. The first row has no CGST and adds nothing to the 0.50. The words leave
    // out the minus sign.
    for (const char* expected : {"Total Brokerage</td><TD>Rs.</TD><td align=right width=15%>14.00</td></tr>",
                                 "Transaction Tax</td><TD>Rs.</TD><td align=right width=15%>0.70</td></tr>",
                                 "CGST</td><TD>Rs.</TD><td align=right width=15%>0.50</td></tr>",
                                 "<td align=right width=15%><B>-18.00</B></td></tr>", "<B> EIGHTEEN ONLY </B>"})
        EXPECT_TRUE(written.contains(QLatin1String(expected))) << expected;
    // Neither row has SGST, so its line is left out and not printed as nothing.
    EXPECT_FALSE(written.contains(QLatin1String(">SGST<")));
    // Both lines name the same contract, which shows that they were not merged into one.
    EXPECT_EQ(written.count(QLatin1String("<td align=\"left\" >&nbsp;USDINR25AUG2023CE-CE-82.5</td>")), 2);
}

// A01's note of one line of USDINR at 82.25.
CustodianNote oneLineNote(const char* contractNo, const char* side, double quantity) {
    // Filled by hand, so the writer can be tested without a database. The exchange and the debit
    // are left open: a caller sets the exchange before writing, as layouts depend on it. The
    // quantity goes in as given, sign included.
    CustodianNote note;
    note.client = QStringLiteral("A01");
    note.contractNo = QLatin1String(contractNo);
    note.day = QDate(2023, 8, 12);
    note.shortCode = QStringLiteral("A01");
    CustodianLine line;
    line.contName = QStringLiteral("USDINR25AUG2023");
    line.buySale = QLatin1String(side);
    line.quantity = quantity;
    line.rate = 82.25;
    note.lines << line;
    return note;
}

// The net in words reads as on every other note and cheque: a hundred crore
// is a hundred crore, never an arab.
TEST(CustodianNoteDocumentTest, TheNetInWordsReadsAsEveryNoteReadsIt) {
    CustodianNote note = oneLineNote("NSE/7", "BUY", 10);
    note.exchange = QStringLiteral("NSE");
    // One crore is 10,000,000, so 1,000,000,000 is a hundred of them. 25,038,091,467 is 2,503
    // crore, 80 lakh, 91 thousand and 467. The blanks belong to the expected text, as the search
    // takes in the tags on both sides.
    const std::pair<double, const char*> cases[] = {
        {34.56, " THIRTY FOUR AND FIFTY SIX PAISA  ONLY "},
        {1000000000, "ONE HUNDRED CRORE ONLY "},
        {25038091467,
         "TWO THOUSAND FIVE HUNDRED THREE CRORE EIGHTY LAKH NINETY ONE THOUSAND FOUR HUNDRED SIXTY "
         "SEVEN ONLY "},
    };
    for (const auto& [debit, words] : cases) {
        // The one line's debit is the net of this design, so setting it sets the amount put into
        // words.
        note.lines[0].debit = debit;
        const QString text = writeCustodianNote(note, {}, {}, {}).join(QLatin1Char('\n'));
        EXPECT_TRUE(text.contains(QStringLiteral("<B>%1</B>").arg(QLatin1String(words)))) << words;
    }
}

// Every layout, on NSE and on another exchange, with and without its
// logos, parses as a browser parses it, without an error.
TEST(CustodianNoteDocumentTest, EveryLayoutParsesCleanlyAsHtml5) {
    // Six layouts, two exchanges and two logo settings make 24 files, which are checked in one
    // call at the end.
    const QTemporaryDir folder;
    QStringList written;
    CustodianNote note = oneLineNote("NSE/7", "BUY", 10);
    for (const char* layout : {"", "CumBill", "SegmentNse", "SegmentBse", "SegmentMsei", "BoxedNse"})
        for (const char* exchange : {"NSE", "BSE"})
            for (const bool logos : {false, true}) {
                note.exchange = QLatin1String(exchange);
                CustodianNoteOptions options;
                options.showLogo = logos;
                // The logo is given inside the page as a data address, so no image file is needed.
                // Without logos the text is empty, and the layout must then cope with having no
                // image.
                options.logoImage = logos ? QStringLiteral("data:image/png;base64,TE9HTw==") : QString();
                options.regulatorLogoImage = options.logoImage;
                const QStringList lines =
                    writeCustodianNote(note, {}, CustodianNoteDesign::forLayout(QLatin1String(layout), {}), options);
                // The running number keeps the names apart: the notes with and without logos have
                // the same layout and exchange and would otherwise overwrite each other.
                QFile file(folder.filePath(QStringLiteral("%1-%2-%3.html").arg(written.size()).arg(layout, exchange)));
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                // Written in the encoding and with the line ends of a real note, so that the
                // parser sees the same bytes. The file is closed at the end of each round, before
                // the parser opens it.
                file.write(toWindows1252(lines.join(QStringLiteral("\r\n"))));
                written << file.fileName();
            }
    EXPECT_EQ(test::html5Errors(written), QStringList());
}

TEST(CustodianNoteDocumentTest, BseHeadsItsColumnsAsBoughtAndSoldOverTheSameCells) {
    // The sale has a negative quantity, which the quantity cell keeps, while the total is printed
    // without a sign: 10 x 82.25 = 822.50.
    CustodianNote note = oneLineNote("BSE/7", "SELL", -10);
    for (const char* exchange : {"BSE", "NSE"}) {
        note.exchange = QLatin1String(exchange);
        const QString text = writeCustodianNote(note, {}, {}, {}).join(QLatin1Char('\n'));
        // One comparison covers both ways: the two headings must be there for BSE and must be
        // missing for NSE.
        EXPECT_EQ(text.contains(QLatin1String("Quantity Bought for you </td><td width=5% align=\"center\">Quantity "
                                              "Sold for you</td>")),
                  note.exchange == QLatin1String("BSE"))
            << exchange;
        EXPECT_TRUE(
            text.contains(QLatin1String("<td align=\"right\" >-10</td>\n      <td align=\"right\" >SELL</td>")));
        EXPECT_TRUE(text.contains(QLatin1String("<td align=\"right\" >822.50</td>")));
    }
}

TEST_F(CustodianNoteTest, TheCumBillLayoutOfTheSettingsNetsTheLeviesAndItsPrintedGst) {
    // The cum-bill closing prints this registration number, which the shared set-up leaves out.
    db().execute(QStringLiteral("UPDATE %1 SET STAXREGNO = 'AAACV1234FST001'").arg(table(tables::CUPARA)));
    // Written after the constructor has read the settings, so they are read once more before the
    // design is taken from them. Without that the layout would still be the default.
    test::write(out.filePath(QStringLiteral("velto.ini")), "[ContractNotes]\r\nCustodianLayout=CumBill\r\n");
    readCustodianSettings(out.path(), request.options);
    request.design = CustodianNoteDesign::forLayout(request.options.layout, QStringLiteral("KUVO SECURITIES"));
    const CustodianNoteResult r = CustodianNoteRun(session).run(request);
    EXPECT_EQ(r.generated, 3) << r.message.text.toStdString();
    files.expectText(QStringLiteral("note-A01-NSE-2-cumbill.html"),
                     note(QStringLiteral("CUCN_CUST_A01_12082023_NSE_2.html")));
    // B02's sale carries IGST alone: its row only, and the net loses it.
    const QString sale = note(QStringLiteral("CUCN_CUST_B02_12082023_NSE_4.html"));
    // A GST that the client does not pay has no row at all: B02 has IGST and no CGST.
    EXPECT_TRUE(sale.contains(QLatin1String("IGST</td><TD>Rs.</TD>"))) << sale.toStdString();
    EXPECT_FALSE(sale.contains(QLatin1String(">CGST<")));
    // This layout has a cell for bought and one for sold. The sale puts 0 in the first and -4,
    // with its sign, in the second.
    EXPECT_TRUE(sale.contains(QLatin1String("<td align=\"right\" >0</td>\r\n      <td align=\"right\" >-4</td>")));
}

TEST(CustodianNoteDocumentTest, TheCumBillClosingPrintsWhatTheParametersHold) {
    // The side is in small letters on purpose: the last check of the loop relies on it matching
    // neither "BUY" nor "SELL".
    CustodianNote note = oneLineNote("NSE/7", "buy", 10);
    note.exchange = QStringLiteral("NSE");
    struct Case {
        QVariantMap para;
        const char* expected;
    };
    // AUTHSIGN4 and GSTIN are filled to show that they stay out: the signature cell closes right
    // after the second name, and the loop checks that no GSTIN is printed.
    const QVariantMap full{{"PLACE", "PUNE"},       {"COMPANY", "A & B"},        {"PANNO", "AAACV1234F"},
                           {"STAXREGNO", "ST-9"},   {"AUTHSIGN1", "R. SHAH"},    {"AUTHSIGN3", "K. IYER"},
                           {"AUTHSIGN4", "NOT ME"}, {"GSTIN", "27AAACV1234F1Z5"}};
    // With empty parameters the labels stay and a blank stands for the missing value. Two missing
    // signatories leave the cell empty, with no stray comma between them.
    const Case cases[] = {
        {full,
         "Place:&nbsp;<b>PUNE</b><br> Date&nbsp;:&nbsp;12-08-2023</td> <td width=40% align=center>Yours "
         "Faithfully,<br> For <b>A &amp; B <br>Pan No. AAACV1234F <br> STax. Regn. No. : ST-9 </b><br> "},
        {full, "height=13><br>R. SHAH, K. IYER</td> </tr> </table>"},
        {{},
         "Place:&nbsp;<b> </b><br> Date&nbsp;:&nbsp;12-08-2023</td> <td width=40% align=center>Yours "
         "Faithfully,<br> For <b> <br>Pan No.   <br> STax. Regn. No. :   </b><br> "},
        {{}, "height=13><br></td> </tr> </table>"},
    };
    for (const Case& c : cases) {
        const QStringList lines = writeCustodianNote(note, c.para, CustodianNoteDesign::cumBill(), {});
        EXPECT_TRUE(lines.join(QString()).contains(QLatin1String(c.expected))) << c.expected;
        EXPECT_FALSE(lines.join(QString()).contains(QLatin1String("GSTIN No.")));
        // The signature table ends the note: no extracts follow in this layout.
        EXPECT_EQ(lines.mid(lines.size() - 2), (QStringList{"Name & Signature of Partner / Proprietor / Authorized "
                                                            "Signatory</td>",
                                                            "</tr></table>"}));
        // A side other than "BUY" or "SELL" fills neither quantity cell.
        EXPECT_TRUE(lines.join(QString()).contains(
            QLatin1String("<td align=\"right\" >0</td>      <td align=\"right\" >0</td>")));
    }
}

TEST_F(CustodianNoteTest, TheSegmentAndBoxedLayoutsOfTheSettingsCarryTheMemberAndTheExtracts) {
    // Service tax number, trading member code and CIN are put in because the head and closing of
    // these layouts print them.
    db().execute(QStringLiteral("UPDATE %1 SET STAXREGNO = 'AAACV1234FST001', NSETRDID = '90210', CINNO = "
                                "'U67120MH2001PLC1'")
                     .arg(table(tables::CUPARA)));
    // The day is NSE's: a BSE or MSEI segment note speaks of it as the other exchange.
    for (const char* layout : {"SegmentNse", "SegmentBse", "SegmentMsei", "BoxedNse"}) {
        SCOPED_TRACE(layout);
        // Replaced in each round and read again below, so the layout travels the same way as in
        // use: settings file, options, design.
        test::write(out.filePath(QStringLiteral("velto.ini")),
                    QByteArray("[ContractNotes]\r\nCustodianLayout=") + layout + "\r\n");
        readCustodianSettings(out.path(), request.options);
        request.design = CustodianNoteDesign::forLayout(request.options.layout, QStringLiteral("KUVO SECURITIES"));
        ASSERT_TRUE(request.design.segment);
        // File names do not tell the layout, so each round writes over the notes of the round
        // before. The text must therefore be compared before the next run.
        const CustodianNoteResult r = CustodianNoteRun(session).run(request);
        EXPECT_EQ(r.generated, 3) << r.message.text.toStdString();
        const QString suffix = QString::fromLatin1(layout).toLower();
        files.expectText(QStringLiteral("note-A01-NSE-2-%1.html").arg(suffix),
                         note(QStringLiteral("CUCN_CUST_A01_12082023_NSE_2.html")));
        // B02's IGST is neither printed nor taken from the net.
        const QString sale = note(QStringLiteral("CUCN_CUST_B02_12082023_NSE_4.html"));
        // Unlike the cum-bill note of the same sale, which does print an IGST row.
        EXPECT_FALSE(sale.contains(QLatin1String("IGST</td><TD>Rs.</TD>"))) << sale.toStdString();
    }
}

TEST(CustodianNoteDocumentTest, TheBoxedHeadCarriesTheMemberOnlyForNse) {
    CustodianNoteOptions options;
    options.mcxSxComplaintEmail = QStringLiteral("complaints@mcx-sx.test");
    CustodianNote note = oneLineNote("NSE/7", "BUY", 10);
    note.party = {{"PAR_NAME", "A & B"}, {"ITAXNO", "ABCDE1234F"}};
    // Differs from the client code A01 that the helper sets, so the expected X1 shows that both
    // codes in the head come from the short code.
    note.shortCode = QStringLiteral("X1");
    // CONTADD2 is left out on purpose: the office address then reads "A, ,C", with a blank for the
    // missing part.
    const QVariantMap full{{"CONTADD1", "A"},
                           {"CONTADD3", "C"},
                           {"COMP_OFF_NAME", "R. Rao"},
                           {"CINNO", "U67120"},
                           {"CORPORATE_OFFICE", "Fort"}};
    struct Case {
        const char* exchange;
        QVariantMap para;
        bool showLogo;
        std::vector<const char*> present, absent;
    };
    // The member's details depend on the exchange being exactly "NSE". The last case, in small
    // letters, gets the other head, with the complaint address and without the compliance officer.
    // The contract number keeps its NSE/7 throughout and has no say in this.
    const Case cases[] = {
        {"NSE",
         full,
         true,
         {"Compliance Officer  Details :",
          ">Name</b></td><td width=\"75%\" align=\"left\" valign=\"middle\">R. Rao</td>", "<b>CONTRACT NOTE</b>",
          "Regd. Off.:A, ,C<br>", "<br>Corporate Office Address.:Fort<br>", "CIN No&nbsp;:&nbsp;U67120</span>",
          "Contract Note No.</td><td align=\"left\" valign=\"bottom\">NSE/7</td>", ">12-08-2023</td>",
          "&nbsp;A &amp; B<br>", "Unique Client Code:&nbsp;X1<br>&nbsp;Client Code&nbsp;:&nbsp;X1",
          "PAN No.ABCDE1234F<br>", "align=\"left\" src=\"data:image/png;base64,TE9HTw==\""},
         {"MCX-SX Email ID"}},
        // Without the officer's, the office's or the CIN: empty cells, only the colon.
        {"NSE",
         {},
         false,
         {"valign=\"middle\"></td></tr>", "<br>:<br>Phones:", "CIN No&nbsp;:&nbsp;</span>"},
         {"Corporate Office Address.", "align=\"left\" src=\""}},
        {"BSE",
         full,
         true,
         {"(Currency Derivatives Segment of MCX Stock Exchange Limited)", "MCX-SX Email ID : complaints@mcx-sx.test",
          "(Regulation 3.6)", "<tr><td width=\"1%\"", "Unique Client Code:&nbsp;X1"},
         {"Compliance Officer", "CONTRACT NOTE<", "Regd. Off."}},
        {"nse", full, true, {"MCX-SX Email ID : "}, {"Compliance Officer"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exchange);
        note.exchange = QLatin1String(c.exchange);
        // The switch and the image change together. The regulator's image is not set in any case,
        // so its cell must come out empty in all of them.
        options.showLogo = c.showLogo;
        options.logoImage = c.showLogo ? QStringLiteral("data:image/png;base64,TE9HTw==") : QString();
        const QString text =
            writeCustodianNote(note, c.para, CustodianNoteDesign::forLayout(QStringLiteral("BoxedNse"), {}), options)
                .join(QLatin1Char('\n'));
        for (const char* expected : c.present)
            EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
        // The absent texts matter as much as the present ones, as a head that printed both
        // variants would pass the first loop.
        for (const char* unexpected : c.absent)
            EXPECT_FALSE(text.contains(QString::fromUtf8(unexpected))) << unexpected;
        // The regulator's cell is always there, with no empty image while the
        // site gives no logo; the salutation ends the head.
        EXPECT_TRUE(text.contains(QLatin1String("<td valign=\"top\" align=\"right\"></td></tr></table>")));
        EXPECT_FALSE(text.contains(QLatin1String("src=\"\""))) << "no empty image";
        EXPECT_TRUE(text.contains(QLatin1String("Sir/ Madam,")));
    }
}

TEST(CustodianNoteDocumentTest, SegmentNotesSpeakForTheirHomeExchangeOrTheOther) {
    CustodianNoteOptions options;
    // Each address is different, so the text found shows which setting the note took.
    options.mcxSxComplaintEmail = QStringLiteral("complaints@mcx-sx.test");
    options.mseiComplaintEmail = QStringLiteral("complaints@msei.test");
    options.nseArbitrationPage = QStringLiteral("nse.test/arbitration");
    options.bseArbitrationPage = QStringLiteral("bse.test/arbitration");
    const QVariantMap para{{"NSETRDID", "90210"}};
    struct Case {
        const char* layout;
        const char* exchange;
        bool removeByLaws;
        std::vector<const char*> present;
        const char* extractsEnd;  // the reference sentence's exchange; none: the closing ends the note
    };
    // The home exchange is NSE for SegmentNse and BSE for SegmentBse and SegmentMsei; any other
    // value, "nse" included, gets the other exchange's wording. removeByLaws drops the extracts
    // for the home exchange alone: SegmentNse with the flag ends after the closing for NSE but
    // keeps the extracts for BSE, and SegmentMsei keeps them for MCX.
    const Case cases[] = {
        {"SegmentNse",
         "NSE",
         false,
         {"(Currency Derivatives Segment of NSE)", "TRADING MEMBER CODE NO. : 90210", "Quantity Bought for you",
          "Circulars of National Stock Exchange of India Limited and Securities",
          "available on nse.test/arbitration. "},
         "Chapter 5 of Currency Derivatives Trading Regulations of National Stock Exchange of India Limited."},
        {"SegmentNse", "NSE", true, {"* Alternatively, these details may be furnished separately"}, nullptr},
        {"SegmentNse",
         "BSE",
         true,
         {"(Currency Derivatives Segment of MCX Stock Exchange Limited)", "MCX-SX Email ID : complaints@mcx-sx.test",
          ">Quantity</td>", "usages of the MCX Stock Exchange Limited. "},
         "Regulations of MCX Stock Exchange Limited."},
        {"SegmentNse", "nse", false, {"MCX-SX Email ID : "}, "Regulations of MCX Stock Exchange Limited."},
        {"SegmentBse",
         "BSE",
         false,
         {"(Currency Derivatives Segment of BSE)", "Circulars of Mumbai Stock Exchange of India Limited and",
          "available on bse.test/arbitration. "},
         "Trading Regulations of Mumbai Stock Exchange of India Limited."},
        {"SegmentBse", "NSE", false, {"MCX-SX Email ID : "}, "Regulations of MCX Stock Exchange Limited."},
        {"SegmentMsei",
         "MCX",
         true,
         {"(Currency Derivatives Segment of MSEI Stock Exchange Limited)", "MSEI Email ID : complaints@msei.test",
          "usages of the MSEI Stock Exchange Limited. ", "Regulations of the MSEI Stock Exchange Limited. <br>"},
         "Regulations of MSEI Stock Exchange Limited."},
        {"SegmentMsei", "BSE", true, {"(Currency Derivatives Segment of BSE)"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " " + c.exchange + (c.removeByLaws ? " without by-laws" : ""));
        CustodianNote note = oneLineNote("NSE/7", "BUY", 10);
        note.exchange = QLatin1String(c.exchange);
        options.removeByLaws = c.removeByLaws;
        // Kept as a list as well as joined, because the checks on the end of the note count lines
        // from the back.
        const QStringList lines =
            writeCustodianNote(note, para, CustodianNoteDesign::forLayout(QLatin1String(c.layout), {}), options);
        const QString text = lines.join(QString());
        for (const char* expected : c.present)
            EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
        // The member code belongs to the home exchange. The layout is compared through std::string
        // because two char pointers would be compared by address and not by text.
        EXPECT_EQ(text.contains(QLatin1String("TRADING MEMBER CODE NO.")),
                  note.exchange == QLatin1String(c.layout == std::string("SegmentNse") ? "NSE" : "BSE"));
        if (c.extractsEnd) {
            EXPECT_EQ(lines.last(), "</table>");
            // The reference sentence is the third line from the end, with two lines of closing
            // tags after it. Matching its end tells the exchanges apart where the earlier wording
            // is the same.
            EXPECT_TRUE(lines.at(lines.size() - 3).endsWith(QString::fromUtf8(c.extractsEnd) + QStringLiteral("</td>")))
                << lines.at(lines.size() - 3).toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("Jammu & Kashmir")));
        } else {
            // Without extracts the closing table is the end of the note, as in the cum-bill
            // layout.
            EXPECT_EQ(lines.last(), "</tr></table>");
            EXPECT_FALSE(text.contains(QLatin1String("EXTRACTS FROM")));
        }
    }
}

TEST(CustodianNoteDocumentTest, TheSegmentHeadAndClosingPrintWhatTheParametersHold) {
    CustodianNote note = oneLineNote("NSE/7", "BUY", 10);
    note.exchange = QStringLiteral("NSE");
    // Of the address just the first and fourth parts are filled, so the check in the loop can see
    // how the gaps between them are printed.
    note.party = {{"PAR_NAME", "A & B"}, {"PAR_ADD1", "12 Mill Lane"}, {"PAR_ADD4", "Kothrud"}};
    note.shortCode = QStringLiteral("UCC9");
    struct Case {
        QVariantMap para;
        std::vector<const char*> present, absent;
    };
    // The signatories appear twice, in the closing and in a font cell of their own, and both
    // places are checked. GSTIN is filled in the first case but this layout prints none. Without a
    // corporate office its heading goes too, while the label for the compliance officer stays with
    // nothing after it.
    const Case cases[] = {
        {{{"PLACE", "PUNE"},
          {"COMPANY", "A & B"},
          {"PANNO", "AAACV1234F"},
          {"STAXREGNO", "ST-9"},
          {"AUTHSIGN1", "R. SHAH"},
          {"AUTHSIGN3", "K. IYER"},
          {"CORPORATE_OFFICE", "Nariman Point"},
          {"GSTIN", "27AAACV1234F1Z5"}},
         {"Place:&nbsp;<b>PUNE</b><br> Date&nbsp;:&nbsp;12-08-2023</td>",
          "For <b>A &amp; B <br>Pan No. AAACV1234F <br> STax. Regn. No. : ST-9 </b><br> ",
          "height=13><br>R. SHAH, K. IYER</td>", ">R. SHAH, K. IYER</font>", "<b>Corporate Office Address.</b>",
          ">Nariman Point</font>"},
         {"GSTIN"}},
        {{},
         {"Place:&nbsp;<b> </b>", "For <b> <br>Pan No.   <br> STax. Regn. No. :   </b>", "height=13><br></td>",
          "Pan No. :  </font>", "CONTRACT NOTE NO.  NSE/7<br>", "Compliance Officer Name : <br>"},
         {"Corporate Office Address."}},
    };
    for (const Case& c : cases) {
        const QString text =
            writeCustodianNote(note, c.para, CustodianNoteDesign::forLayout(QStringLiteral("SegmentNse"), {}), {})
                .join(QString());
        for (const char* expected : c.present)
            EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
        for (const char* unexpected : c.absent)
            EXPECT_FALSE(text.contains(QString::fromUtf8(unexpected))) << unexpected;
        // The client's address spaces its missing parts; both codes are his UCC.
        EXPECT_TRUE(text.contains(QLatin1String("12 Mill Lane,  , ,Kothrud</font>")));
        // Two cells hold the code, and both take the short code UCC9 and not the client code A01.
        EXPECT_EQ(text.count(QLatin1String(">UCC9</font>")), 2);
    }
}

// Compares the printed text and not the HTML, so entities, line breaks and character encoding are
// seen as a reader of the page sees them.
TEST_F(CustodianNoteTest, BrowserShowsTheNoteAsTheClientReadsIt) {
    struct Case {
        const char* layout;
        const char* firm;
        const char* file;
        const char* contract;
        const char* net;
        const char* words;
    };
    // "InUse" leaves the choice to the firm, so the second case is day-wide: 11.80 + 12.00 =
    // 23.80, with no number in name or head. A named layout overrides the firm. For the buy, value
    // 20 x 0.2631 = 5.262, debit 11.80 and levies 0.50 + 0.02 + 0.01 make -17.59 on the segment
    // notes; the cum-bill note takes off a further 1.90 of GST, 0.90 + 0.90 + 0.05 + 0.04 + 0.01,
    // and comes to -19.49.
    const Case cases[] = {
        {"InUse", "VELTO BROKING", "CUCN_CUST_A01_12082023_NSE_2.html", "NSE/2", "11.80",
         "ELEVEN AND EIGHTY PAISA ONLY"},
        {"InUse", "QUTAV CAPITAL", "CUCN_CUST_A01_12082023_NSE.html", "TRADE DATE", "23.80",
         "TWENTY THREE AND EIGHTY PAISA ONLY"},
        {"CumBill", "QUTAV CAPITAL", "CUCN_CUST_A01_12082023_NSE_2.html", "NSE/2", "-19.49",
         "NINETEEN AND FORTY NINE PAISA ONLY"},
        // Without the GST rows, the net keeps the GST the cum-bill note takes off.
        {"SegmentNse", "QUTAV CAPITAL", "CUCN_CUST_A01_12082023_NSE_2.html", "NSE/2", "-17.59",
         "SEVENTEEN AND FIFTY NINE PAISA ONLY"},
        {"BoxedNse", "QUTAV CAPITAL", "CUCN_CUST_A01_12082023_NSE_2.html", "NSE/2", "-17.59",
         "SEVENTEEN AND FIFTY NINE PAISA ONLY"},
        // NSE's day is the other exchange's for the BSE and MSEI notes: MCX-SX's and MSEI's extracts.
        {"SegmentBse", "QUTAV CAPITAL", "CUCN_CUST_A01_12082023_NSE_2.html", "NSE/2", "-17.59",
         "SEVENTEEN AND FIFTY NINE PAISA ONLY"},
        {"SegmentMsei", "QUTAV CAPITAL", "CUCN_CUST_A01_12082023_NSE_2.html", "NSE/2", "-17.59",
         "SEVENTEEN AND FIFTY NINE PAISA ONLY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout + std::string(" ") + c.firm);
        request.design = CustodianNoteDesign::forLayout(QLatin1String(c.layout), QLatin1String(c.firm));
        // A run that wrote nothing would leave the note of the round before under the same name,
        // and the checks would then read that one.
        ASSERT_TRUE(CustodianNoteRun(session).run(request).generated > 0);
        const QString text =
            printedText(QDir(request.folder).filePath(QStringLiteral("12082023/") + QLatin1String(c.file)),
                        out.filePath(QLatin1String(c.file) + QStringLiteral(".pdf")));
        for (const QString& expected :
             {QStringLiteral("A & B <Traders>"), QString::fromLatin1(c.contract),
              // the segment note's unstyled table wraps the label round the amount
              request.design.segment ? QStringLiteral("Net Amount Due to") : QStringLiteral("Net Amount Due to Us/You"),
              QString::fromLatin1(c.net), QString::fromLatin1(c.words)})
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " not in: " << text.toStdString();
        // The curly apostrophe is not ASCII, so finding it shows that the note's encoding is
        // written and read alike.
        if (request.design.segment) {
            for (const QString& expected : {QStringLiteral("Jammu & Kashmir"), QStringLiteral("Member’s")})
                EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
        }
    }
}

TEST_F(CustodianNoteTest, TheWindowOpensFromTheHtmlNotesAndGeneratesTheDay) {
    ScreenRegistry registry;
    registry.bind(session, nullptr, nullptr);
    // The window finds its custodian counterpart through the registry, so the screens are attached
    // before it is made.
    attachScreens(registry);
    FrmCuContractNoteHtml notes(session, &registry);
    QAction* custodian = nullptr;
    for (QAction* a : notes.findChild<QMenuBar*>()->actions())
        if (a->text() == QLatin1String("Custodian Contract Note HTML"))
            custodian = a;
    // Ends the test here if the menu has no such entry, as the next line uses the pointer.
    ASSERT_TRUE(custodian);
    EXPECT_TRUE(custodian->isEnabled());

    // The window takes its application folder from the session, and log() reads the file from this
    // same folder, so it must be set before the window is made.
    session.applicationFolder = out.path();
    db().execute(QStringLiteral("UPDATE %1 SET COCONTINITDATE = ?").arg(table(tables::CUPARA)), {QDate(2023, 4, 1)});
    Cust_CuContractNoteHtml w(session, &registry);
    EXPECT_EQ(w.windowTitle(), "Custodian Contract Note ");
    // The number comes from the numbering done in the test's constructor: four contracts, so NSE/4
    // is the last.
    EXPECT_EQ(w.Label14->text(), "Last Contract Note No .NSE/4 Date : 12-08-2023");
    w.DTPDate->setDate(kDay);
    w.DTPto->setDate(kDay);
    w.Text4->setText(request.folder);
    w.Option1->click();
    w.Text2->setText(QStringLiteral("B02"));
    // Text3 follows Text2 without further action, so one code typed in sets both ends of the
    // choice.
    EXPECT_EQ(w.Text3->text(), "B02");
    w.Command1->click();
    // One message for the whole run, and no question or warning before it.
    EXPECT_EQ(dialogs.texts(), QStringList{"Custodian Contract Note Generated."});
    EXPECT_EQ(log(), "12-AUG-2023,B02\r\n");
    EXPECT_EQ(w.Label9->text(), "1") << "the count stays on show after the run";
    EXPECT_TRUE(w.Command1->isEnabled());

    // The whole day: the counts rise as it goes, NSE/1 rejected without charges.
    w.Option2->click();
    // Made after the first run and before the click, so that it records the steps of the second
    // run alone.
    const ShownCounts shown(w.PBAR, w.Label8, w.Label9, w.Label10);
    w.Command1->click();
    // Each step reads as contracts done, notes generated, contracts rejected. NSE/1 comes first
    // and is rejected, giving "1 0 1"; the three others then raise the middle figure to 3.
    EXPECT_EQ(shown.steps, (QStringList{"1 0 1", "2 1 1", "3 2 1", "4 3 1"}));
    EXPECT_EQ(w.Label9->text(), "3");
    EXPECT_EQ(w.Label10->text(), "1");
}

}  // namespace
}  // namespace velto::contracts::custodian

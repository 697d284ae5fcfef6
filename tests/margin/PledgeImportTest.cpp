#include "CollateralFixture.h"
#include "margin/collateral/PledgeImport.h"
#include "margin/screens/SecPledgeFrame.h"
#include "margin/screens/Secdeposentry.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace velto;
using namespace velto::margin;

namespace {

// Must agree with the 24122025 that ends the file names, since the import compares that date with
// the day asked for.
const QDate kDay(2025, 12, 24);

// A data line of layout 20 (securities, mutual funds): member, client,
// instrument, symbol, ISIN, series, quantity, price, gross value, haircut,
// net value, then the nine limits' columns.
QByteArray securities(const char* tm, const char* client, const char* symbol, const char* qty) {
    // Twenty-one fields, one beyond the layout, so EXTRA shows that a surplus field is tolerated.
    // The 240000 in column 15 becomes the net value after limits, the 230000 in column 20 the
    // final value.
    return QByteArray(tm) + "," + client + ",EQ," + symbol + ",INE117A01022,EQ," + qty +
           ",1000.50,200100,20,160080,500,400,300,240000,0,0,0,0,230000,EXTRA\r\n";
}

// The clearing corporation's pledge file as published: 18 lines of
// preamble, a heading and a line before any total, then the sections.
QByteArray pledgeFile(const QByteArray& sections) {
    QByteArray text;
    for (int i = 1; i <= 18; ++i)
        text += "Collateral details report,line " + QByteArray::number(i) + "\r\n";
    text += "TM Code,CP Code,Instrument Type,Symbol,ISIN,Series,Qty,Price,Gross Value,Haircut,Net Value\r\n";
    text += securities("T100", "EARLY", "ABB", "1");
    return text + sections;
}

const QByteArray kTotalsSkipped = "--------\r\nTotal Net value of CB,1\r\n\r\n";

QByteArray standardFile() {
    // Five lines count as records: EARLY, two securities, one government security and one fund.
    // The blank line and the repeated heading between them do not.
    return pledgeFile(
        // The three lines after a total are passed over whatever they hold,
        // a total among them; the fourth is read.
        "Total Net value of SEC,,,,,,,,,,160080\r\n" + kTotalsSkipped + securities("T100", "C1", "ABB", "200") +
        "\r\n" + securities("T200", "C2", "BHEL", "50") +
        // Government securities have no symbol; a heading fourth is skipped.
        "Total NET Value of GSEC,,,,,,,,,,1\r\n" + kTotalsSkipped +
        "TM Code,CP Code,Instrument Type,ISIN\r\n"
        "T100,C1,GS,IN0020150010,GS,10,101.5,1015,5,964,10,10,10,964,0,0,0,0,964\r\n"
        // Mutual funds and bonds: the net value after limits stands for the final value.
        "Total Net value of OMF,,,,,,,,,,1\r\n" +
        kTotalsSkipped + "T100,C3,MF,LIQUIDBEES,INF732E01037,EQ,5,1000,5000,10,4500,5,5,5,4500,0,0,0,0\r\n");
}

class PledgeImportTest : public test::CollateralFileTest {
protected:
    void SetUp() override {
        // T100 has a different client under each exchange and T200 has none, which shows that the
        // lookup goes by exchange and that an unknown member is stored without a code.
        insert(tables::TMMASTER, {{"TMID", "T100"}, {"CLIENTID", "C001"}, {"EXCHANGE", "NSE"}});
        insert(tables::TMMASTER, {{"TMID", "T100"}, {"CLIENTID", "C009"}, {"EXCHANGE", "BSE"}});
    }
    QString pledges() {
        return rows(QStringLiteral("SELECT EXCH, TM, CPUCC, INST_TYPE, SYMB, QTY, PRICE, NET_VALUE_AFTR_LIMITS, "
                                   "FINAL_VALUE, CODE FROM %1 ORDER BY EXCH, CPUCC, INST_TYPE")
                        .arg(table(tables::CUSEC_PLEDGE)))
            .join(' ');
    }
};

TEST_F(PledgeImportTest, TheFileLoadsItsSectionsByTheirLayoutsAndMapsTheMembers) {
    const QString path = file("NCL_CM_COLL_90001_24122025.csv", standardFile());
    // A tilde marks a null column: the government security has no symbol and T200 no client code.
    // The fund's line ends at 19 fields, so its 4500 appears twice.
    const char* const nse =
        "NSE|T100|C1|EQ|ABB|200|1000.5|240000|230000|C001 NSE|T100|C1|GS|~|10|101.5|964|964|C001 "
        "NSE|T200|C2|EQ|BHEL|50|1000.5|240000|230000|~ NSE|T100|C3|MF|LIQUIDBEES|5|1000|4500|4500|C001";
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        const RunResult result = PledgeImport(session).run({"NSE", kDay, path});
        EXPECT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
        EXPECT_EQ(result.message.text, "File Successfully Imported");
        // The line before the first total counts without a row.
        EXPECT_EQ(result.rows, 5);
        // A second import replaces the day's rows of the exchange.
        EXPECT_EQ(pledges(), QLatin1String(nse));
    }
    // T100 now resolves to C009, which covers three of the four rows, the fourth being T200's. The
    // NSE rows stay because an import replaces those of its own exchange.
    ASSERT_EQ(PledgeImport(session).run({"BSE", kDay, path}).outcome, Outcome::Done);
    EXPECT_EQ(count(tables::CUSEC_PLEDGE, "EXCH = 'BSE' AND TDATE = ?", {kDay}), 4);
    EXPECT_EQ(count(tables::CUSEC_PLEDGE, "EXCH = 'BSE' AND CODE = 'C009'"), 3);
    EXPECT_EQ(count(tables::CUSEC_PLEDGE, "EXCH = 'NSE'"), 4);
}

TEST_F(PledgeImportTest, AFaultyFileIsNamedAndLeavesTheEarlierRows) {
    const QString sound = file("NCL_CM_COLL_90001_24122025.csv", standardFile());
    ASSERT_EQ(PledgeImport(session).run({"NSE", kDay, sound}).outcome, Outcome::Done);
    const QString before = pledges();
    // A file name needs five pieces between underscores, the last being the date; the names D1 to
    // D7 keep the files of the cases apart. In the case with other capitals, nineteen added fields
    // bring the line to 20, so it passes the field count and fails on its TM text instead.
    const struct {
        const char* name;
        QString file;
        QDate day;
        const char* title;
        const char* text;
    } cases[] = {
        {"another day", sound, kDay.addDays(1), "Validate", "Not A valid File Date"},
        {"a name in capitals", file("NCL_CM_COLL_90001_24122025.CSV", standardFile()), kDay, "Validate",
         "Not A valid File Date"},
        {"no file", folder.filePath("NCL_CM_COLL_90001_24122025.txt"), kDay, "Validate", "Not A valid File Name"},
        {"a name of four pieces", file("NCL_COLL_90001_24122025.csv", standardFile()), kDay, "Error", "five pieces"},
        {"a quantity that is no number",
         file("A_B_C_D1_24122025.csv",
              pledgeFile("Total Net value of SEC\r\n" + kTotalsSkipped + securities("T100", "C1", "ABB", "x"))),
         kDay, "Error", "Line 25: QTY: \"x\" is no number"},
        // Its case differs, so it is a data line, whose text no member code holds.
        {"a total in other capitals",
         file("A_B_C_D2_24122025.csv",
              pledgeFile("Total Net value of SEC\r\n" + kTotalsSkipped + securities("T100", "C1", "ABB", "1") +
                         "Total Net Value of OMF" + QByteArray(",1").repeated(19) + "\r\n")),
         kDay, "Error", "Line 26: TM: \"Total Net Value of OMF\" is longer than 10 characters"},
        {"a short line",
         file("A_B_C_D3_24122025.csv", pledgeFile("Total Net value of OMF\r\n" + kTotalsSkipped + "T100,C1,MF\r\n")),
         kDay, "Error", "Line 25: the line has 3 fields, 19 wanted"},
        {"a total at the end", file("A_B_C_D4_24122025.csv", pledgeFile("Total Net value of SEC\r\n1\r\n")), kDay,
         "Error", "Line 21: a total line is followed by fewer than four lines"},
        {"a short preamble", file("A_B_C_D5_24122025.csv", "one\r\ntwo\r\n"), kDay, "Error", "18-line preamble"},
        // The haircut is a percentage of the gross value: 20 takes 200,100
        // to 160,080; one outside 0 to 100 is no haircut.
        {"a haircut above 100",
         file("A_B_C_D6_24122025.csv", pledgeFile("Total Net value of SEC\r\n" + kTotalsSkipped +
                                                  securities("T100", "C1", "ABB", "1").replace(",20,", ",150,"))),
         kDay, "Error", "Line 25: HAIRCUT: a percentage outside 0 to 100 (150)"},
        {"a haircut below 0",
         file("A_B_C_D7_24122025.csv", pledgeFile("Total Net value of SEC\r\n" + kTotalsSkipped +
                                                  securities("T100", "C1", "ABB", "1").replace(",20,", ",-5,"))),
         kDay, "Error", "Line 25: HAIRCUT: a percentage outside 0 to 100 (-5)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult result = PledgeImport(session).run({"NSE", c.day, c.file});
        EXPECT_TRUE(result.failed());
        EXPECT_EQ(result.message.title, QLatin1String(c.title));
        EXPECT_TRUE(result.message.text.contains(QLatin1String(c.text))) << result.message.text.toStdString();
        EXPECT_EQ(pledges(), before);
    }
    // A member listed twice for the exchange has no one client.
    insert(tables::TMMASTER, {{"TMID", "T100"}, {"CLIENTID", "C002"}, {"EXCHANGE", "NSE"}});
    // The file is the sound one again, so the failure comes from the master alone: T100 now has
    // both C001 and C002 under NSE.
    const RunResult twice = PledgeImport(session).run({"NSE", kDay, sound});
    EXPECT_EQ(twice.outcome, Outcome::Failed);
    EXPECT_EQ(twice.message.text, "Duplicate Entry Exist in Data!");
    EXPECT_EQ(pledges(), before);
}

TEST_F(PledgeImportTest, TheDepositEntryFrameImportsAsTheUserMeetsIt) {
    session.exchanges = {QStringLiteral("NSE"), QStringLiteral("BSE")};
    session.currentExchange = QStringLiteral("BSE");
    Secdeposentry w(session);
    SecPledgeFrame& frame = *w.fraPledge;
    EXPECT_EQ(frame.title(), "Sec. Pledge");
    EXPECT_EQ(frame.cboExchange->currentText(), "BSE");
    EXPECT_EQ(frame.txtDate->text(), QDate::currentDate().toString("dd-MM-yyyy"));
    frame.txtDate->setText("24-12-2025");
    // Queued as the answer to the file dialog, so it must be in place before picFile is clicked.
    dialogs.files.push_back(file("NCL_CM_COLL_90001_24122025.csv", standardFile()));
    frame.picFile->click();
    w.SEC_PLEDGE();
    EXPECT_EQ(dialogs.last().text, "File Successfully Imported");
    EXPECT_EQ(frame.lblRecords->text(), "5");
    EXPECT_EQ(count(tables::CUSEC_PLEDGE, "EXCH = 'BSE'"), 4);
    EXPECT_TRUE(w.isEnabled());
    w.Refresh_Click();
    // Refresh empties the date; it does not bring back today's date, which the frame showed when
    // it opened.
    EXPECT_TRUE(frame.txtDate->text().isEmpty());
    EXPECT_TRUE(frame.txtFile->text().isEmpty());
}

}  // namespace

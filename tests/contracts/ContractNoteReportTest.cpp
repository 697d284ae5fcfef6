/*
 * Checks contract notes from the data behind the reports up to the windows that show, print and
 * export them. The first tests read the rows of the pre-printed, standard and firm layouts, and
 * compare two finished reports with stored texts. The window test then goes through viewing,
 * printing, exporting and the refusals in one sequence, where each step relies on the settings and
 * the message count left by the one before. The company prefix in the session decides whether a
 * firm's own layout or the standard report is used.
 */
#include "BillLedger.h"
#include "DataCase.h"
#include "Modal.h"
#include "NoteFixture.h"
#include "PrintPipe.h"
#include "common/screens/FrmMG13.h"
#include "contracts/ContractNoteReport.h"
#include "contracts/screens/FrmContView.h"
#include "contracts/screens/contfo.h"
#include "contracts/textnotes/TextNoteSource.h"
#include "platform/grids/Grid.h"
#include "platform/reports/ReportSite.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace velto::contracts {
namespace {

// Adds to the note fixture a client whose note is still to be numbered, and clears the report site
// after each test.
class ContractNoteReportTest : public NoteFixture {
protected:
    ContractNoteReportTest() {
        session.currentExchange = QStringLiteral("NSE");
        // A client of the pre-printed notes, not yet numbered: his future
        // waits for a note, his option is listed without one.
        insert(tables::CUPARTYMST, {{"PAR_CODE", "PP01"}, {"PAR_NAME", "PRE PRINTED CLIENT"}, {"FOCONTGEN", "Y"}});
        // The 8 and 9 come back below as order numbers 1008 and 1009.
        trade("PP01", QStringLiteral("NSE"), 8, "11:00:00", "FUTCUR", "USDINR", 4, 60.25, 4);
        trade("PP01", QStringLiteral("NSE"), 9, "11:05:00", "OPTCUR", "USDINR", -2, 0.75, 2, 61, "PE");
    }
    ~ContractNoteReportTest() override { report::setSite({}); }

    // One day on NSE without client codes, so no client is singled out; tests add a range where
    // they need one.
    NoteReportRequest day() const {
        NoteReportRequest r;
        r.from = r.to = kDay;
        r.exchange = QStringLiteral("NSE");
        return r;
    }

    // Finds the column by name, since the order of fields is the query's own affair. The name must
    // be one the data has: indexOf gives -1 for any other, and at() does not accept that.
    static QVariant field(const report::ReportData& data, const QVariantList& row, const char* name) {
        return row.at(data.fields.indexOf(QLatin1String(name)));
    }
};

TEST_F(ContractNoteReportTest, PrePrintedRowsTakeTheNoteOfTheirOwnExchangeAndTheBillsRupeeValue) {
    // The bill must be posted before the data is read. Its 3.5 and 5.5 return below as STAX2 and
    // fut_nsetax.
    postBillLine(session, "AB01", "NSE", "CDLY0001", kDay, 3.5, 5.5);
    const report::ReportData data = prePrintedData(session, day());
    QStringList listed;
    for (const QVariantList& row : data.rows)
        listed << QStringLiteral("%1 %2 %3")
                      .arg(field(data, row, "par_code").toString(), field(data, row, "contno").toString(),
                           field(data, row, "orderno").toString());
    // Every trade once, under the note of its exchange; PP01's option without a note.
    EXPECT_EQ(listed.size(), 29) << listed.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(listed.count(QStringLiteral("AB01 MSEI/1 1001")), 1);
    // The two spaces surround an empty note number: the option is listed without a note. The
    // future, order 1008, is left out as long as it has no number.
    EXPECT_TRUE(listed.contains(QStringLiteral("PP01  1009")));
    EXPECT_FALSE(listed.contains(QStringLiteral("PP01  1008")));

    // The row of a client's order under a note numbered `contract`/...; any note when null.
    const auto row = [&](const char* client, int order, const char* contract) -> QVariantList {
        for (const QVariantList& r : data.rows)
            if (field(data, r, "par_code").toString() == QLatin1String(client) &&
                field(data, r, "orderno").toInt() == order &&
                (!contract || field(data, r, "contno").toString().startsWith(QLatin1String(contract))))
                return r;
        // ADD_FAILURE records the miss and lets the test go on, so the row returned has an empty
        // value for each field, and field() can still index it.
        ADD_FAILURE() << "no row " << client << " " << order;
        return QVariantList(data.fields.size());
    };
    const QVariantList bought = row("AB01", 1001, "NSE/");
    EXPECT_DOUBLE_EQ(field(data, bought, "purvalue").toDouble(), 300010);
    EXPECT_DOUBLE_EQ(field(data, bought, "purstax").toDouble(), 1);
    EXPECT_DOUBLE_EQ(field(data, bought, "STAX2").toDouble(), 3.5);
    EXPECT_DOUBLE_EQ(field(data, bought, "fut_nsetax").toDouble(), 5.5);
    EXPECT_DOUBLE_EQ(field(data, row("AB01", 1001, "MSEI/"), "STAX2").toDouble(), 3.5) << "the ledger is the client's";
    // The quantity of a sale keeps its minus sign, but its value is positive.
    const QVariantList sold = row("AB01", 1002, "NSE/");
    EXPECT_DOUBLE_EQ(field(data, sold, "saleqty").toDouble(), -3);
    EXPECT_DOUBLE_EQ(field(data, sold, "salevalue").toDouble(), 182994);
    // A cross-currency trade at ROUND(1.375 x 60.1234, 4) rupees, plus brokerage.
    EXPECT_DOUBLE_EQ(field(data, row("Ab02", 1007, "NSE/"), "purvalue").toDouble(), 82671.7);
    EXPECT_EQ(field(data, row("Ab02", 1006, "NSE/"), "securityname"), "OPTCURUSDINR26MAR2014 CE62.5");
    // Null is passed for the note since this option has none. Strikes print without needless
    // zeros: 61 here and 62.5 above.
    EXPECT_EQ(field(data, row("PP01", 1009, nullptr), "securityname"), "OPTCURUSDINR26MAR2014 PE61");

    report::Report r(report::namedLayout(QStringLiteral("focont")));
    NoteReportRequest one = day();
    one.fromClient = QStringLiteral("AB01");
    // The data is handed to the layout directly, and the text is made with the same page settings
    // as the window's export of these notes.
    r.setDataSource(prePrintedData(session, one));
    test::DataCase(QStringLiteral("contracts/reports/pre-printed"))
        .expectText(QStringLiteral("expected.txt"), r.text({.linesPerPage = 35, .charactersPerInch = 12}));
}

TEST_F(ContractNoteReportTest, TheStandardReportSumsTheExchangesOwnBillsAndKeepsClientsWithoutOne) {
    auto q = standardQuery(session, day()).open(db());
    QStringList listed;
    while (q.next())
        listed << QStringLiteral("%1 %2 %3 %4")
                      .arg(q.text("PAR_CODE"), q.text("CONTNO"))
                      .arg(q.number("STAX"))
                      .arg(q.number("NSETAX"));
    // Both of AB01's rows carry the whole bill, so adding the column up would count 1.98 twice.
    // Ab02 has no bill on NSE and keeps his rows with zeros.
    EXPECT_EQ(listed, QStringList({"AB01 NSE/1 1.98 5.5", "AB01 NSE/1 1.98 5.5", "Ab02 NSE/2 0 0", "Ab02 NSE/2 0 0",
                                   "Ab02 NSE/2 0 0", "Ab02 NSE/2 0 0", "Ab02 NSE/2 0 0"}));
    // The exchange's order numbers run to sixteen digits; AB01's bill posted
    // a net debit. Ab02's option prints its call or put and strike.
    db().execute(QStringLiteral("UPDATE %1 SET ORDERNO = ? WHERE ORDERNO = 1001").arg(table(tables::CUTRNMAST)),
                 {QVariant(qint64(1100000000000080))});
    // Changed after the list above was read, so that the negative net amount shows in the printed
    // report alone.
    db().execute(QStringLiteral("UPDATE %1 SET NETAMT = -1234.56 WHERE CLIENTID = 'AB01'").arg(table(tables::CUBILL)));
    NoteReportRequest range = day();
    range.fromClient = QStringLiteral("AB01");
    range.toClient = QStringLiteral("Ab02");
    test::DataCase(QStringLiteral("contracts/reports/standard"))
        .expectText(QStringLiteral("expected.txt"),
                    showcontnew(session, range)->text({.linesPerPage = 60, .charactersPerInch = 12}));
}

TEST_F(ContractNoteReportTest, TheFirmLayoutsTradesCarryTheLotAndTheTaxOnBrokerage) {
    // This contract is given no lot size, and its trades come out with a lot of 1. The next one
    // has 1000, which shows at order 1004.
    insert(tables::CUCONTRACTS, {{"EXCHANGE", "NSE"}, {"CONTNAME", "FUTCURUSDINR26MAR2014"}});
    insert(tables::CUCONTRACTS, {{"EXCHANGE", "NSE"}, {"CONTNAME", "FUTCUREURINR26MAR2014"}, {"MKTLOT", 1000}});
    // The layout is looked up by name and dereferenced at once, so the name has to be one that
    // exists.
    TextNoteSource source(session, *textNoteLayout(QStringLiteral("YIBU")), day());
    QStringList listed;
    TextNote note;
    // Each call refills the same note and returns false after the last one, so what is wanted must
    // be copied out within the loop.
    while (source.next(note))
        for (const TextTrade& t : note.trades)
            listed << QStringLiteral("%1 %2 %3 %4").arg(note.client, t.orderNo).arg(t.lot).arg(t.serviceTax);
    EXPECT_EQ(listed, QStringList({"AB01 1001 1 1", "AB01 1002 1 0.6", "Ab02 1003 1 0.125", "Ab02 1004 1000 0.625",
                                   "Ab02 1005 1 0.13"}));
    // The option and the cross pair have no contract here: left out, and said.
    ASSERT_EQ(source.leftOut().size(), 2);
    EXPECT_EQ(source.leftOut()[0].reason, "trade 5006 left out: OPTCURUSDINR26MAR2014 is not in the contracts of NSE");
}

TEST_F(ContractNoteReportTest, TheFirmLayoutFollowsTheCompanysExactPrefix) {
    // Each pair is a prefix and the layout expected, with an empty name where there is none. Case
    // counts, as COR and cor show; a longer prefix such as QJA does not match QJ; and Q V is known
    // with a space but not with a dot.
    const std::pair<const char*, const char*> cases[] = {
        {"YIB", "YIBU"}, {"FUX", "FUXAN"},   {"DYF", "WOZALI"}, {"WOZ", "WOZALI"}, {"COR", "EKVOLA"},
        {"cor", ""},     {"EKV", "EKVOLA"},  {"Y.W", "HBQ"},    {"HBQ", "HBQ"},    {"QJ", "QJ"},
        {"QJA", ""},     {"OQU", "OQUELTA"}, {"Q V", "QVJ"},    {"Q.V", ""},       {"TES", ""},
    };
    for (const auto& [prefix, layout] : cases)
        EXPECT_EQ(firmLayoutFor(QLatin1String(prefix)), QLatin1String(layout)) << prefix;
}

TEST_F(ContractNoteReportTest, TheWindowViewsPrintsAndExports) {
    QTemporaryDir site;
    const test::PrintPipe print(site.path());
    report::setSite({site.path(), site.filePath(QStringLiteral("clerk")), print.command});
    // This prefix has no firm layout, so the window falls to the standard report.
    session.vars.compPrefix = QStringLiteral("TES");
    contfo w(session);
    w.Text1->setText(QStringLiteral("100314"));
    w.Text1_LostFocus();
    EXPECT_EQ(w.Text4->text(), "10-03-2014");
    {
        // The handler has to be in place before the click, since the click does not return until
        // the modal viewer closes, and accept() is what closes it. The braces end its life before
        // the printing starts.
        auto viewer = test::onModal<FrmMG13>([&](FrmMG13& v) {
            EXPECT_EQ(v.windowTitle(), "Contract Note");
            v.accept();
        });
        w.Command2->click();
    }
    w.Command3->click();
    ASSERT_TRUE(dialogs.messages.empty()) << dialogs.texts().join('|').toStdString();
    const QString printed = print.printed();
    EXPECT_TRUE(printed.contains(QStringLiteral("NSE/2"))) << printed.toStdString();
    // What went to the print command is also the text left as report.txt in the clerk's folder.
    EXPECT_EQ(printed, QString::fromUtf8(test::read(site.filePath(QStringLiteral("clerk/report.txt")))));
    {
        // A site without print.bat prints on the machine's print queue.
        QTemporaryDir bare;
        const test::PrintPipe lp(bare.path(), QStringLiteral("lp"));
        // The path names a print.bat that this fresh folder does not have, so the last value, the
        // queue's command, is used.
        report::setSite({bare.path(),
                         bare.filePath(QStringLiteral("clerk")),
                         bare.filePath(QStringLiteral("print.bat")),
                         {},
                         {},
                         lp.command});
        w.Command3->click();
        ASSERT_TRUE(dialogs.messages.empty()) << dialogs.texts().join('|').toStdString();
        // The way of printing does not alter the text: the queue gets what print.bat got.
        EXPECT_EQ(lp.printed(), printed);
        // The bare folder is deleted at the end of this block, and the steps after it print from
        // the first site again.
        report::setSite({site.path(), site.filePath(QStringLiteral("clerk")), print.command});
    }

    // The pre-printed notes: "Export" numbers them first, on from the
    // register's last serial since the initialization date; their print batch
    // file is the site's to supply, and its absence is said.
    w.Check1->setChecked(true);
    const QString exported = site.filePath(QStringLiteral("cds notes.txt"));
    // Queued before the click, which takes it as the answer of the file chooser.
    dialogs.files.push_back(exported);
    w.Command4->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.last().text, "CDS Contract Note Exported");
    EXPECT_EQ(dialogs.last().icon, ui::Icon::None);
    // The new note is registered without an exchange, which sets it apart from the fixture's notes
    // in this query, though its number begins with NSE.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT PARTY_CD, CONTNO FROM %1 WHERE EXCHANGE IS NULL").arg(table(tables::CUPARTYCONT))),
        QStringList{"PP01|NSE/CDS4"});
    const QString pages = QString::fromUtf8(test::read(exported));
    EXPECT_TRUE(pages.contains(QStringLiteral("NSE/CDS4"))) << pages.toStdString();
    // No print parameters: 35 lines a page, at 12 characters per inch.
    EXPECT_EQ(pages, showcontfo(session, w.request())->text({.linesPerPage = 35, .charactersPerInch = 12}));
    w.Command3->click();
    // The missing batch file adds one message to that of the export, so printing the pre-printed
    // notes does not pass silently to the machine's queue.
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_TRUE(dialogs.last().text.contains(QStringLiteral("printcont.bat"))) << dialogs.last().text.toStdString();

    w.Text1->clear();
    w.Check1->setChecked(false);
    w.Command2->click();
    EXPECT_EQ(dialogs.last().text, "Enter Trade Date");
    EXPECT_EQ(dialogs.last().title, "Contract Note");

    // The trade date is still empty from the step above, yet the message is about the layout: the
    // layout is checked before the date.
    session.vars.compPrefix = QStringLiteral("QJ");
    w.Command2->click();
    EXPECT_EQ(dialogs.last().title, "Validate");
    EXPECT_EQ(dialogs.last().text, "Contract note layout QJ is not installed.");
}

TEST_F(ContractNoteReportTest, TheContractViewListsTheRegisterInCapitals) {
    NoteReportRequest r = day();
    // The request names NSE, but the view lists this client's notes on all four exchanges, so the
    // exchange does not narrow it.
    r.fromClient = r.toClient = QStringLiteral("Ab02");
    FrmContView view(session, r);
    ASSERT_EQ(view.Grid1->cols(), 5);
    EXPECT_EQ(view.Grid1->text(0, 1), "PARTY_CD");
    EXPECT_EQ(view.Grid1->text(0, 3), "TR_DATE");
    // The heading row and four notes make five.
    ASSERT_EQ(view.Grid1->rows(), 5) << "a note on each of four exchanges";
    for (int row = 1; row < 5; ++row)
        EXPECT_EQ(view.Grid1->text(row, 1), "Ab02");
    EXPECT_EQ(view.Grid1->text(1, 3), "10-03-2014");
}

}  // namespace
}  // namespace velto::contracts

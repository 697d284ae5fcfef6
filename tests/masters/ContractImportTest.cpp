/*
 * Imports well-formed files in each layout and compares the stored contracts with the lines they
 * came from. Tests first plant contracts with addContract(), because a contract already held is
 * treated differently by layout: NSE leaves it alone, MCX refreshes commodities and the older BSE
 * layout refreshes lots. After the lines come end steps that correct yen pairs and, for BSE, copy
 * contracts to NSE. The fixture's business date, 20 November 2009, decides which contracts are too
 * old to add. The row count in a result covers contracts added from lines, not refreshes,
 * corrections or copies.
 */
#include "ContractFiles.h"

using namespace velto;
using namespace velto::test;
using masters::ContractLayout;

namespace {

class ContractImportTest : public ContractTest {};

// The assertion returns from this helper before an empty optional is read. Lots are whole numbers
// and compared exactly; multipliers such as 0.01 have no exact binary form, so they get the small
// tolerance of EXPECT_DOUBLE_EQ.
void expectLot(const std::optional<StoredContract>& c, double lot, double multiplier, const char* what) {
    ASSERT_TRUE(c) << what;
    EXPECT_EQ(c->lot.toDouble(), lot) << what;
    EXPECT_DOUBLE_EQ(c->multiplier.toDouble(), multiplier) << what;
}

TEST_F(ContractImportTest, NseAddsEachNewContractOnceWithTheLotOfItsPair) {
    // This row belongs to another exchange and is not in the file, so only an end step that works
    // across exchanges can change its lot.
    addContract("BSE", "FUTCURUSDJPY29DEC2009", "USDJPY", {2009, 12, 29}, 1000, 1);
    // Lot 5 and multiplier 7 match no value the import would give, so any overwriting of this held
    // contract would show.
    addContract("NSE", "FUTCURGBPINR29DEC2009", "GBPINR", {2009, 12, 29}, 5, 7);
    std::vector<qint64> progress;
    const RunResult result = import(QStringLiteral("NSE"),
                                    {nse("FUTCUR", "USDINR", "26-11-2009"), nse("OPTCUR", " USDINR", "29DEC2009"),
                                     nse("OPTCUR", "USDINR", "29-Dec-2009"), nse("FUTCUR", "JPYINR", "26 Nov 2009"),
                                     nse("FUTCUR", "USDJPY", "26-11-2009"), nse("FUTCUR", "EURUSD", "20-11-2009"),
                                     nse("FUTCUR", "GBPUSD", "21-11-2009"), nse("FUTIRD", "GS2019", "20091126"),
                                     nse("FUTCUR", "GBPINR", "29-12-2009")},
                                    false, &progress);
    EXPECT_EQ(result.outcome, Outcome::Done);
    // Of nine lines, three add nothing: the second spelling of the USDINR option, EURUSD expiring
    // on the business date, and GBPINR, which is already held. That leaves 6.
    EXPECT_EQ(result.rows, 6);
    // Progress is reported once with 0 before anything is added and then after each added
    // contract; lines that add nothing cause no call.
    EXPECT_EQ(progress, (std::vector<qint64>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(result.message.title, QStringLiteral("Message"));
    EXPECT_EQ(result.message.text, QStringLiteral("File Successfully Imported"));
    EXPECT_EQ(result.message.icon, ui::Icon::Information);

    // A contract's name is its type, symbol and expiry run together: FUTCUR, USDINR and 26NOV2009.
    // All date spellings end in this one form, which is how repeated contracts are recognised.
    const auto usdinr = contract("NSE", "FUTCURUSDINR26NOV2009");
    expectLot(usdinr, 1000, 1, "USDINR");
    EXPECT_EQ(usdinr->type, QStringLiteral("FUTCUR"));
    EXPECT_EQ(usdinr->expiry, QDate(2009, 11, 26));
    EXPECT_TRUE(usdinr->optionType.isNull());
    const auto option = contract("NSE", "OPTCURUSDINR29DEC2009");
    expectLot(option, 1000, 1, "a symbol with a blank before it");
    // The blank is removed before the name is formed; otherwise this line and the next one in the
    // file would make two contracts.
    EXPECT_EQ(option->symbol, QStringLiteral("USDINR"));
    expectLot(contract("NSE", "FUTCURJPYINR26NOV2009"), 100000, 0.01, "JPYINR");
    expectLot(contract("NSE", "FUTCURUSDJPY26NOV2009"), 100000, 0.01, "USDJPY after the end step");
    expectLot(contract("BSE", "FUTCURUSDJPY29DEC2009"), 100000, 0.01, "USDJPY of another exchange");
    // A contract is added only if it expires after the business date: the 20th is out, the 21st is
    // in.
    EXPECT_FALSE(contract("NSE", "FUTCUREURUSD20NOV2009")) << "expires on the business date";
    expectLot(contract("NSE", "FUTCURGBPUSD21NOV2009"), 1000, 1, "expires the next day");
    // GS2019 is not a known pair, yet this FUTIRD line is taken with a lot of 2000, whereas a
    // FUTCUR line with an unknown pair makes NSE refuse the file.
    expectLot(contract("NSE", "FUTIRDGS201926NOV2009"), 2000, 1, "no currency pair");
    expectLot(contract("NSE", "FUTCURGBPINR29DEC2009"), 5, 7, "held already: untouched");

    const QList<StoredContract> before = contracts();
    const RunResult again = import(QStringLiteral("NSE"), {nse("FUTCUR", "USDINR", "26-11-2009")});
    EXPECT_EQ(again.outcome, Outcome::Done);
    EXPECT_EQ(again.rows, 0);
    EXPECT_EQ(contracts().size(), before.size());
}

TEST_F(ContractImportTest, McxPassesOverOtherLinesAndRefreshesCommodityLots) {
    // Both commodities start with lot 1 and multiplier 1, so the values expected later can only
    // come from the file's lines.
    addContract("MCX", "FUTCOMGOLD05DEC2009", "GOLD", {2009, 12, 5}, 1, 1, "FUTCOM");
    addContract("MCX", "FUTCOMSILVER05NOV2009", "SILVER", {2009, 11, 5}, 1, 1, "FUTCOM");
    // Unlike NSE, this layout passes over a heading and an empty line. The SPOT line is passed
    // over too, before its empty date and numbers could count as faults.
    const RunResult result = import(
        QStringLiteral("MCX"),
        {QStringLiteral("INSTRUMENTTYPE,TOKEN,,,SYMBOL"), QString(), mcx("FUTCUR", "USDINR", "26-NOV-09"),
         mcx("OPTCUR", " EURINR ", "26-Nov-2009"), mcx("OPTCUR", "EURINR", "26-NOV-09", "1000"),
         mcx("FUTIRF", "NSEBOND", "26-NOV-09", "2000", "1", "3"),
         mcx("FUTCUR", "JPYINR", "26-NOV-09", "100000", "1", "100"),
         mcx("FUTCOM", "GOLD", "05-DEC-09", "100", "1", "100"), mcx("FUTCOM", "SILVER", "05-NOV-09", "30", "1", "1"),
         mcx("FUTCOM", "COPPER", "05-DEC-09", "1", "1", "1"), mcx("SPOT", "USDINR", "", "", "", "")});
    EXPECT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
    // The four are the USDINR, EURINR, NSEBOND and JPYINR contracts. The second EURINR line
    // repeats a contract, and the refreshed GOLD and SILVER are not counted.
    EXPECT_EQ(result.rows, 4);

    const auto future = contract("MCX", "FUTCURUSDINR26NOV2009");
    expectLot(future, 1000, 1, "USDINR");
    EXPECT_EQ(future->optionType, QStringLiteral("FF"));
    EXPECT_EQ(future->marketType, QStringLiteral("F"));
    const auto option = contract("MCX", "OPTCUREURINR26NOV2009");
    ASSERT_TRUE(option);
    EXPECT_EQ(option->symbol, QStringLiteral("EURINR"));
    // FF is stored even for an OPTCUR contract, while NSE leaves the option type null.
    EXPECT_EQ(option->optionType, QStringLiteral("FF"));
    // The multiplier is numerator over denominator, here 1 / 3, rounded to 0.333333; an unrounded
    // third would fail the comparison.
    expectLot(contract("MCX", "FUTIRFNSEBOND26NOV2009"), 2000, 0.333333, "a third, to the column's six places");
    expectLot(contract("MCX", "FUTCURJPYINR26NOV2009"), 100000, 0.01, "1 over 100");
    expectLot(contract("MCX", "FUTCOMGOLD05DEC2009"), 100, 0.01, "commodity refreshed");
    // SILVER expired on 5 November, before the business date, but the expiry test guards adding,
    // not refreshing.
    expectLot(contract("MCX", "FUTCOMSILVER05NOV2009"), 30, 1, "refreshed though expired");
    EXPECT_FALSE(contract("MCX", "FUTCOMCOPPER05DEC2009")) << "commodity lines add nothing";
    // One quantity unit, field 14, fills both QTY and DELVUNIT, and the lot of 1000 is also stored
    // as DELVLOT.
    const auto units = db().queryRow(QStringLiteral("SELECT PRICEUNIT, QTY, DELVUNIT, DELVLOT FROM %1 WHERE "
                                                    "CONTNAME = 'FUTCURUSDINR26NOV2009'")
                                         .arg(session.table(tables::CUCONTRACTS)));
    EXPECT_EQ(units->text(0), QStringLiteral("INR"));
    EXPECT_EQ(units->text(1), QStringLiteral("USD"));
    EXPECT_EQ(units->text(2), QStringLiteral("USD"));
    EXPECT_EQ(units->number(3), 1000);
}

TEST_F(ContractImportTest, NmceNamesContractsFromTheirCode) {
    const RunResult result =
        import(QStringLiteral("NMCE"),
               {QStringLiteral("NMCE CONTRACT MASTER"), QString(), nmce("GOLDDEC2009", "10", "100", "05-12-2009"),
                nmce(" PEPPERJAN2010 ", "1", "10", "20-01-2010"), QStringLiteral("END OF FILE")});
    EXPECT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
    EXPECT_EQ(result.rows, 2);
    EXPECT_EQ(result.message.title, QStringLiteral("Message"));
    EXPECT_EQ(result.message.icon, ui::Icon::Information);
    // The last seven characters of the code are month and year, so GOLDDEC2009 gives the symbol
    // GOLD. The day in the name comes from the expiry field, and the type FUTCOM is supplied by
    // the reader because the line has none.
    const auto gold = contract("NMCE", "FUTCOMGOLD05DEC2009");
    expectLot(gold, 100, 10, "gold");
    EXPECT_EQ(gold->symbol, QStringLiteral("GOLD"));
    EXPECT_EQ(gold->type, QStringLiteral("FUTCOM"));
    EXPECT_EQ(gold->optionType, QStringLiteral("FF"));
    EXPECT_EQ(gold->expiry, QDate(2009, 12, 5));
    // The blanks around this code have to go first: cutting seven characters from the untrimmed
    // text would leave part of the month in the symbol.
    EXPECT_TRUE(contract("NMCE", "FUTCOMPEPPER20JAN2010"));
    const auto multipliers =
        db().queryRow(QStringLiteral("SELECT MULTINUM, MULTIDENO FROM %1 WHERE CONTNAME = 'FUTCOMGOLD05DEC2009'")
                          .arg(session.table(tables::CUCONTRACTS)));
    // The multiplier of 10 goes into COMULTIPLIER alone; numerator and denominator are both stored
    // as 1.
    EXPECT_EQ(multipliers->number(0), 1);
    EXPECT_EQ(multipliers->number(1), 1);
}

TEST_F(ContractImportTest, OlderBseLayoutRefreshesHeldContractsAndCopiesToNse) {
    // Expired on 29 October with a lot of 1: it may no longer be added, but being held it must
    // still be refreshed.
    addContract("BSE", "FUTCURUSDINR29OCT2009", "USDINR", {2009, 10, 29}, 1, 1);
    // No line of the file mentions this contract, so its new lot can only come from the yen
    // correction at the end.
    addContract("BSE", "FUTCURJPYINR29DEC2009", "JPYINR", {2009, 12, 29}, 1000, 1);
    addContract("NSE", "FUTCUREURINR29DEC2009", "EURINR", {2009, 12, 29}, 5, 7);
    const QString heading = QStringLiteral("SERIESID,,INSTRUMENT,SYMBOL");
    const RunResult result =
        import(QStringLiteral("BSE"), {heading, bse("FUTCUR", "USDINR", "29-OCT-09", "FF", "1", "1000"),
                                       bse("FUTCUR", " EURINR", "29-DEC-09", "FF", "1", "1000"),
                                       bse("OPTCUR", "USDINR", "29-DEC-09", "CE", "1", "1000"),
                                       bse("OPTCUR", "USDINR", "29-DEC-09", "PE", "1", "1500")});
    EXPECT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
    // Two contracts are new, the EURINR future and the USDINR option. The October future is
    // refreshed, and the PE line meets the contract its CE line has just added.
    EXPECT_EQ(result.rows, 2);
    expectLot(contract("BSE", "FUTCURUSDINR29OCT2009"), 1000, 1, "held and expired: refreshed");
    expectLot(contract("BSE", "FUTCURJPYINR29DEC2009"), 100000, 0.01, "the yen pair of BSE");
    const auto option = contract("BSE", "OPTCURUSDINR29DEC2009");
    expectLot(option, 1500, 1, "the last line of a contract refreshes the first");
    // The name holds no option type, so the CE and PE lines share one contract. The later line
    // changes the lot to 1500 but leaves the CE of the first.
    EXPECT_EQ(option->optionType, QStringLiteral("CE"));
    EXPECT_EQ(option->marketType, QStringLiteral("F"));

    expectLot(contract("NSE", "OPTCURUSDINR29DEC2009"), 1500, 1, "copied to NSE");
    expectLot(contract("NSE", "FUTCURJPYINR29DEC2009"), 100000, 0.01, "copied after its correction");
    expectLot(contract("NSE", "FUTCUREURINR29DEC2009"), 5, 7, "NSE's own stays");
    // BSE ends with four contracts and NSE with four: its own EURINR and copies of the other
    // three, the expired October future among them.
    EXPECT_EQ(contracts().size(), 8);

    const RunResult again =
        import(QStringLiteral("BSE"), {heading, bse("FUTCUR", "EURINR", "29-DEC-09", "FF", "1", "1000")});
    EXPECT_EQ(again.rows, 0);
    EXPECT_EQ(contracts().size(), 8);
}

TEST_F(ContractImportTest, NewBseLayoutTakesLotsByPair) {
    const RunResult result =
        import(QStringLiteral("BSE"),
               {QStringLiteral("ID,INSTRUMENT,SYMBOL,EXPIRY"), bseNew("FUTCUR", "JPYINR", "29-DEC-2009", "FF"),
                bseNew("OPTCUR", " USDINR", "29-Dec-2009", "CE"), bseNew("OPTCUR", "USDINR", "29-DEC-2009", "PE")},
               true);
    EXPECT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
    // This layout carries no lot, so lots come from the currency pair. The PE line repeats the
    // option of the CE line, which leaves 2 contracts from three lines.
    EXPECT_EQ(result.rows, 2);
    expectLot(contract("BSE", "FUTCURJPYINR29DEC2009"), 100000, 0.01, "JPYINR");
    const auto option = contract("BSE", "OPTCURUSDINR29DEC2009");
    expectLot(option, 1000, 1, "USDINR");
    EXPECT_EQ(option->symbol, QStringLiteral("USDINR"));
    EXPECT_EQ(option->optionType, QStringLiteral("CE"));
    expectLot(contract("NSE", "OPTCURUSDINR29DEC2009"), 1000, 1, "copied to NSE");
}

TEST_F(ContractImportTest, ABseFileOfOnlyItsHeadingStillRunsTheEndSteps) {
    addContract("BSE", "FUTCURJPYINR29DEC2009", "JPYINR", {2009, 12, 29}, 1000, 1);
    addContract("BSE", "FUTCURUSDINR29DEC2009", "USDINR", {2009, 12, 29}, 1000, 1);
    // Planted twice on purpose: the table accepts the same exchange and name again, and the copy
    // to NSE must still make one row of them.
    addContract("BSE", "FUTCURUSDINR29DEC2009", "USDINR", {2009, 12, 29}, 1000, 1);
    for (const bool newLayout : {false, true}) {
        // The first line of a BSE file is skipped unread; read as a contract, this single word
        // would fail the field count. A file of zero bytes is refused instead.
        const RunResult result = import(QStringLiteral("BSE"), {QStringLiteral("HEADING")}, newLayout);
        EXPECT_EQ(result.outcome, Outcome::Done);
        EXPECT_EQ(result.message.text, QStringLiteral("File Successfully Imported"));
        EXPECT_EQ(result.rows, 0);
        expectLot(contract("BSE", "FUTCURJPYINR29DEC2009"), 100000, 0.01, "corrected");
        expectLot(contract("NSE", "FUTCURJPYINR29DEC2009"), 100000, 0.01, "copied");
        // Three BSE rows and two NSE copies make 5. The second pass finds the copies already there
        // and must add none.
        EXPECT_EQ(contracts().size(), 5) << "a contract BSE holds twice is copied once";
    }
}

TEST_F(ContractImportTest, NcdexIsReadThoughNoExchangeReachesIt) {
    const RunResult result =
        importLayout(ContractLayout::Ncdex,
                     {ncdex("GUARSEED", "20-12-2009"), ncdex("GUARSEED", "20-12-2009"), ncdex("CHANA", "20-11-2009")});
    EXPECT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
    // The repeated GUARSEED line and CHANA, which expires on the business date itself, add
    // nothing.
    EXPECT_EQ(result.rows, 1);
    // The lot of 50 is field 14 and the multiplier is field 8 over field 9, 1 / 10. The 10 in
    // field 12 is a different quantity and ends up in DELVLOT.
    expectLot(contract("NCDEX", "FUTCOMGUARSEED20DEC2009"), 50, 0.1, "guar seed");
    const auto row = db().queryRow(
        QStringLiteral("SELECT MULTINUM, MULTIDENO, PRICEUNIT, QTY, DELVLOT, DELVUNIT, CONTINTRODATE, STARTDATE, "
                       "CONTMATDATE, CONTEXPFLAG, MKTTYPE, CONTOPENPRICE, CONTHIGHPRICE, CONTLOWPRICE, CONTCLOSPRICE, "
                       "CONTSETTLEPRICE, CONTUNDERPRICE, CONTUNDERCOMMODITY, CONTUNDERSERIES, OPTIONTYPE "
                       "FROM %1 WHERE EXCHANGE = 'NCDEX'")
            .arg(session.table(tables::CUCONTRACTS)));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->number(0), 1);
    EXPECT_EQ(row->number(1), 10);
    EXPECT_EQ(row->text(2), QStringLiteral("Rs/Qtl"));
    EXPECT_EQ(row->text(3), QStringLiteral("QTL"));
    EXPECT_EQ(row->number(4), 10);
    EXPECT_EQ(row->text(5), QStringLiteral("MT"));
    EXPECT_EQ(row->date(6), QDate(2009, 8, 20));
    // The introduction date and STARTDATE are both filled from field 15.
    EXPECT_EQ(row->date(7), QDate(2009, 8, 20));
    EXPECT_EQ(row->date(8), QDate(2009, 12, 20));
    EXPECT_EQ(row->text(9), QStringLiteral("N"));
    EXPECT_EQ(row->text(10), QStringLiteral("F"));
    const double prices[] = {100.5, 101, 99.25, 100, 100.75, 98};
    // Columns 11 to 16 of the query follow the order of fields 21 to 26. These prices are all
    // exact in binary, so plain equality holds.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(row->number(11 + i), prices[i]);
    EXPECT_EQ(row->text(17), QStringLiteral("GUAR SEED"));
    EXPECT_EQ(row->text(18), QStringLiteral("GUARSEED"));
    EXPECT_EQ(row->text(19), QStringLiteral("FF"));
}

TEST_F(ContractImportTest, RequestsWithoutAReaderADayOrAFileAreRefusedAloud) {
    masters::ContractMasterImport importer(session);
    masters::ContractImportRequest request;
    request.businessDate = businessDate;
    // The file is a valid NSE one, so each refusal below must come from the request and not from
    // its contents.
    request.file = writeLines(folder, QStringLiteral("any.csv"), {nse("FUTCUR", "USDINR", "26-11-2009")});
    // An exchange without a reader gives NotRun, a missing day or file gives Refused. Lower-case
    // "nse" is among the unknown ones, so names are matched with their case.
    const struct {
        const char* exchange;
        bool withDay;
        bool withFile;
        Outcome outcome;
        const char* title;
        const char* text;
    } cases[] = {
        {"USE", true, true, Outcome::NotRun, "Validate", "Contract Master Import is not available for USE!"},
        {"NCDEX", true, true, Outcome::NotRun, "Validate", "Contract Master Import is not available for NCDEX!"},
        {"nse", true, true, Outcome::NotRun, "Validate", "Contract Master Import is not available for nse!"},
        {"NSE", false, true, Outcome::Refused, "Validate", "Business Date is Missing!"},
        {"NSE", true, false, Outcome::Refused, "Information", "Specify the file to import."},
    };
    for (const auto& c : cases) {
        // Works on a copy, so that a day or file removed for one case is back for the next.
        masters::ContractImportRequest asked = request;
        asked.exchange = QString::fromLatin1(c.exchange);
        if (!c.withDay)
            asked.businessDate = {};
        if (!c.withFile)
            asked.file.clear();
        const RunResult result = importer.run(asked);
        EXPECT_EQ(result.outcome, c.outcome) << c.text;
        EXPECT_EQ(result.message.title, QString::fromLatin1(c.title)) << c.text;
        EXPECT_EQ(result.message.text, QString::fromLatin1(c.text));
        EXPECT_EQ(result.message.icon, ui::Icon::Information) << c.text;
    }
    EXPECT_TRUE(contracts().isEmpty());

    request.exchange = QStringLiteral("NSE");
    request.file = folder.filePath(QStringLiteral("missing.csv"));
    const RunResult missing = importer.run(request);
    // A file that cannot be opened is Failed, not Refused, which is kept for requests and contents
    // the import turns down.
    EXPECT_EQ(missing.outcome, Outcome::Failed);
    EXPECT_TRUE(missing.failed());
    EXPECT_TRUE(missing.message.text.contains(QStringLiteral("missing.csv"))) << missing.message.text.toStdString();

    request.exchange = QStringLiteral("BSE");
    request.file = writeLines(folder, QStringLiteral("empty.csv"), {});
    const RunResult empty = importer.run(request);
    EXPECT_EQ(empty.outcome, Outcome::Refused);
    EXPECT_EQ(empty.message.text, request.file + QStringLiteral(" is empty."));
}

TEST_F(ContractImportTest, DefaultFilesLieInTheExchangesImportFolder) {
    db().execute(QStringLiteral("UPDATE %1 SET FOLDERS = ? WHERE EXCHANGE = ?").arg(session.table(tables::CUPARA)),
                 {QStringLiteral("/data/mcx"), QStringLiteral("MCX")});
    using masters::ContractMasterImport;
    // The folder comes from the exchange's own CUPARA row and is joined to a fixed file name; the
    // date plays no part in it.
    EXPECT_EQ(ContractMasterImport::defaultFile(session, QStringLiteral("MCX"), {2010, 12, 5}),
              QStringLiteral("/data/mcx/ContractMaster.csv"));
    // The name carries the date as day, month and year, so 5 December 2010 becomes 05122010. No
    // folder was set for NCDEX here, and the bare file name is returned.
    EXPECT_EQ(ContractMasterImport::defaultFile(session, QStringLiteral("NCDEX"), {2010, 12, 5}),
              QStringLiteral("NCDEX_CN01_05122010.CSV"));
    // NSE has no default name, and the result is an empty string instead of a folder or a guess.
    EXPECT_EQ(ContractMasterImport::defaultFile(session, QStringLiteral("NSE"), {2010, 12, 5}), QString());
}

}  // namespace

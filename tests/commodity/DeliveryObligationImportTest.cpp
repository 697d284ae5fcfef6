/*
 * Drives DeliveryObligationImport against a test database: run turns an exchange's file into
 * CODELIVERY rows of RECORDTYPE 1, and remove takes such an import back. The two layouts differ:
 * an NCDEX file has a header with its date and settlement and gets its expiry from the request,
 * while an MCX file has no header and gives date, client and expiry line by line. An import stores
 * the whole file or nothing, so refusals are checked by counting rows as well as by their message.
 * A payout posted for the date, or an allocation made from the obligations, blocks the way back.
 */
#include "DeliveryFixture.h"
#include "commodity/delivery/DeliveryObligationImport.h"

using namespace velto;
using namespace velto::commodity;

namespace {

// Field 3 must be the request's report date as DDMMYYYY, here kReport, or the file is refused;
// fields 4 and 5 end up as SETTLETYPE and SETTNO on the obligations below it.
const QString kHeader = QStringLiteral("DELIVERY OBLIGATION,NCDEX,15012024,T,2024015");

// Relies on the contracts the fixture inserts: MULTIPLIER, MKTLOT and DELVLOT of an obligation
// come from there, since the files carry none of them.
class DeliveryObligationImportTest : public test::DeliveryTest {
protected:
    // The defaults agree with the date in kHeader and with the expiry of both NCDEX contracts, so
    // a test passes only what it wants to differ.
    DeliveryImportResult ncdex(const QString& path, const QDate& report = kReport, const QDate& expiry = kExpiry) {
        return DeliveryObligationImport::run(session, {QStringLiteral("NCDEX"), report, expiry, path});
    }
    // The expiry stays empty because an MCX line names its own in field 11. The report date has to
    // match field 1, which is why the good lines begin with 05-Jan-24.
    DeliveryImportResult mcx(const QString& path) {
        return DeliveryObligationImport::run(session, {QStringLiteral("MCX"), QDate(2024, 1, 5), {}, path});
    }
    // Reads the obligations alone, as allocations share the table under RECORDTYPE 2. The sort
    // frees the comparison from storage order: CHANA comes before GUARSEED whatever their order in
    // the file, and CLIENTCODE separates two MCX lines of one symbol.
    QStringList obligations() {
        return rows(QStringLiteral("SELECT EXCHANGE, DELVRECVNO, SYMBOL, WAREHOUSEID, ISIN, CLIENTCODE, DELVQTY, "
                                   "RECVQTY, DELV_VALUE, RECV_VALUE, BALQTY, DELVPRICE, SETTNO, SETTLETYPE, "
                                   "MULTIPLIER, MKTLOT, DELVLOT, EXPDATE FROM %1 WHERE RECORDTYPE = '1' "
                                   "ORDER BY EXCHANGE, SYMBOL, CLIENTCODE")
                        .arg(table(tables::CODELIVERY)));
    }
};

TEST_F(DeliveryObligationImportTest, AnNcdexFileBecomesObligationsWithTheirWholeQuantityToAllocate) {
    // The blanks around 1001 and GUARSEED have to be trimmed, or the symbol would not find its
    // contract and the number would be stored with them.
    const DeliveryImportResult done =
        ncdex(file("ncdex.csv", {kHeader, " 1001 , GUARSEED ,WH01,INE000G01011,10,0,90000,0",
                                 "1002,CHANA,WH02,INE000C01011,0,150,0,52500"}));
    EXPECT_EQ(done.outcome, Outcome::Done) << done.message.text.toStdString();
    EXPECT_EQ(done.message.text, QStringLiteral("Import Successfully Completed"));
    EXPECT_EQ(done.message.title, QStringLiteral("Message"));
    EXPECT_EQ(done.rows, 2);
    // "~" shows a column without a value, here the client, which an NCDEX line does not carry. The
    // price is value over quantity over the contract's multiplier: for CHANA 52500 / 150 / 10 =
    // 35. The balance starts as the whole quantity, 10 to deliver or 150 to receive.
    EXPECT_EQ(
        obligations(),
        (QStringList{"NCDEX|1002|CHANA|WH02|INE000C01011|~|0|150|0|52500|150|35|2024015|T|10|5|2|2024-01-19 00:00:00",
                     "NCDEX|1001|GUARSEED|WH01|INE000G01011|~|10|0|90000|0|10|90|2024015|T|100|10|1|"
                     "2024-01-19 00:00:00"}))
        << "90000 / 10 / 100 is 90; a receipt's balance and price come from its own fields";
    // Another file name and a new obligation, 1003, do not help: the date, expiry and settlement
    // are those already imported, and the count stays at 2.
    const DeliveryImportResult again = ncdex(file("again.csv", {kHeader, "1003,CHANA,WH02,INE000C01011,0,5,0,100"}));
    EXPECT_EQ(again.message.text, QStringLiteral("File Previously Imported"));
    EXPECT_EQ(count(tables::CODELIVERY), 2);
}

TEST_F(DeliveryObligationImportTest, AnMcxFileStoresEveryLineTheLastOneToo) {
    // Fields 8, 10, 11 and 14 are client, symbol, expiry and quantity. The two lines write the
    // same expiry in two forms, 05-FEB-24 and 05-02-24, and both must be read as 5 February 2024.
    const QString line1 = QStringLiteral("05-Jan-24,a,b,c,d,e,f, C1 ,h, GOLD ,05-FEB-24,l,m,3");
    const QString line2 = QStringLiteral("05-Jan-24,a,b,c,d,e,f,C2,h,GOLD,05-02-24,l,m,-2");
    const DeliveryImportResult done = mcx(file("mcx.csv", {line1, line2}));
    EXPECT_EQ(done.outcome, Outcome::Done) << done.message.text.toStdString();
    // The signed quantity goes to RECVQTY and its opposite to BALQTY: 3 leaves -3 and -2 leaves 2.
    // The price is stored as 0, and so is the delivery lot that GOLD's contract lacks.
    EXPECT_EQ(obligations(), (QStringList{"MCX|~|GOLD|~|~|C1|0|3|~|~|-3|0|~|~|1|1|0|2024-02-05 00:00:00",
                                          "MCX|~|GOLD|~|~|C2|0|-2|~|~|2|0|~|~|1|1|0|2024-02-05 00:00:00"}));
}

TEST_F(DeliveryObligationImportTest, EachRefusalStoresNothing) {
    const QString good = QStringLiteral("1001,GUARSEED,WH01,INE000G01011,10,0,90000,0");
    // The field is the input a refusal points at. It stays None where the fault lies in the file
    // or between two dates, and the loop checks that too.
    struct Case {
        const char* what;
        DeliveryImportRequest request;
        const char* text;  // the message, or the start of it
        DeliveryImportField field = DeliveryImportField::None;
    };
    // This file would import with the right request, so a case that uses it can be refused only
    // for what its request says.
    const QString goodFile = file("good.csv", {kHeader, good});
    const Case cases[] = {
        {"no report date", {"NCDEX", {}, kExpiry, goodFile}, "Report Date Missing!", DeliveryImportField::ReportDate},
        {"no expiry", {"NCDEX", kReport, {}, goodFile}, "Expiry Date Missing!", DeliveryImportField::ExpiryDate},
        {"report after expiry",
         {"NCDEX", QDate(2024, 1, 20), kExpiry, goodFile},
         "Report Date Must Be Lower Or Equal Than Expiry Date"},
        {"no file", {"NCDEX", kReport, kExpiry, {}}, "File Name Missing!", DeliveryImportField::FileName},
        {"no such file", {"NCDEX", kReport, kExpiry, folder.filePath("none.csv")}, "File Doesn't Exist"},
        {"another date",
         {"NCDEX", kReport, kExpiry, file("other.csv", {"X,Y,16012024,T,1", good})},
         "File Doesn't Belongs To Given Date"},
        {"a blank before the date",
         {"NCDEX", kReport, kExpiry, file("blank.csv", {"X,Y, 15012024,T,1", good})},
         "File Doesn't Belongs To Given Date"},
        // A file of another layout, with as many header fields or fewer.
        {"no date in the header",
         {"NCDEX", kReport, kExpiry, file("nodate.csv", {"X,Y,GUARSEED,T,1", good})},
         "is not an NCDEX delivery obligation file: its first line has no date (DDMMYYYY) in field 3"},
        {"a header of two fields",
         {"NCDEX", kReport, kExpiry, file("short.csv", {"X,15012024", good})},
         "is not an NCDEX delivery obligation file"},
        {"MCX of another date",
         {"MCX", QDate(2024, 1, 5), {}, file("mcxother.csv", {"06-Jan-24,a,b,c,d,e,f,C1,h,GOLD,05-FEB-24,l,m,3"})},
         "File Doesn't Belongs To Given Date"},
        {"a contract missing on a later line",
         {"NCDEX", kReport, kExpiry,
          file("missing.csv", {kHeader, good, "1002,GUARSEED,WH01,INE000G01011,10,0,90000,0",
                               "1003,GUARSEED,WH01,INE000G01011,10,0,90000,0", "1005,WHEAT,W,I,1,0,1,0"})},
         "Some Contracts Are Missing ! Please Import The Contract Master First"},
        {"an empty file", {"NCDEX", kReport, kExpiry, file("empty.csv", {})}, "holds no delivery obligation"},
    };
    // The text is looked for anywhere in the message, not just at its start, because some of the
    // texts are only the middle of a sentence.
    for (const Case& c : cases) {
        const DeliveryImportResult r = DeliveryObligationImport::run(session, c.request);
        EXPECT_EQ(r.outcome, Outcome::Refused) << c.what;
        EXPECT_TRUE(r.message.text.contains(QLatin1String(c.text))) << c.what << ": " << r.message.text.toStdString();
        EXPECT_EQ(r.field, c.field) << c.what;
    }
    EXPECT_EQ(count(tables::CODELIVERY), 0);
    // Stored on one engine and refused by the other's COPY, it is refused alike
    // on both, by line and column.
    const QString nul = file("nul.csv", {kHeader, good, QStringLiteral("1002,CHANA,WH") + QChar(0) + "2,I,0,5,0,100"});
    const DeliveryImportResult refused = ncdex(nul);
    EXPECT_TRUE(refused.failed());
    EXPECT_EQ(refused.message.text, QStringLiteral("Cannot read %1 at line 3: a NUL character at column 14").arg(nul));
    EXPECT_EQ(count(tables::CODELIVERY), 0);
    // NotRun is kept apart from Refused: a caller gets no message to show, although the file
    // itself is a good one.
    const DeliveryImportResult other = DeliveryObligationImport::run(session, {"NSE", kReport, kExpiry, goodFile});
    EXPECT_EQ(other.outcome, Outcome::NotRun);
    EXPECT_TRUE(other.message.text.isEmpty()) << "another exchange has no obligation file";
}

TEST_F(DeliveryObligationImportTest, BadLinesAreNamedByLineAndFieldAndNothingIsStored) {
    // The price divides by the multiplier, so a contract with 0 cannot be used. The row has to
    // exist all the same, or NOMULT would be refused as a missing contract instead.
    contract("NCDEX", "NOMULT", kExpiry, 0, 1, 1);
    const QString good = QStringLiteral("1001,GUARSEED,WH01,INE000G01011,10,0,90000,0");
    const QString path = file(
        "bad.csv", {kHeader, good, "", "1002,CHANA,WH02", "1003,CHANA,WH02,I,ten,0,1,0", "1004,CHANA,WH02,I,0,0,0,0",
                    "1005,NOMULT,W,I,1,0,1,0", "1006,CHANA,WH02,I,12345678901234567890,0,1,0", good});
    const DeliveryImportResult r = ncdex(path);
    EXPECT_EQ(r.outcome, Outcome::Refused);
    QStringList named;
    // Line number and reason are joined so that one comparison checks both where a fault is and
    // what is said of it.
    for (const files::BadLine& bad : r.badLines.kept())
        named << QStringLiteral("%1 %2").arg(bad.line).arg(bad.reason);
    // Reading goes on past a bad line, so a single run names all seven faults and not just the
    // first.
    EXPECT_EQ(named.size(), 7) << named.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(named.value(0).startsWith(QLatin1String("3 the line is empty")));
    EXPECT_TRUE(named.value(1).startsWith(QLatin1String("4 ")));
    EXPECT_TRUE(named.value(2).startsWith(QLatin1String("5 field 5 (quantity to deliver): \"ten\" is no number")))
        << named.value(2).toStdString();
    EXPECT_TRUE(named.value(3).startsWith(QLatin1String("6 fields 5 and 6")));
    // A quantity a number cannot hold whole, and an obligation given twice.
    EXPECT_TRUE(
        named.value(4).startsWith(QLatin1String("8 field 5 (quantity to deliver): \"12345678901234567890\" "
                                                "has more than 15 digits")))
        << named.value(4).toStdString();
    EXPECT_EQ(named.value(5), QStringLiteral("9 The line repeats line 2."));
    EXPECT_TRUE(named.value(6).startsWith(QLatin1String("7 the contract of NOMULT has no multiplier")));
    EXPECT_EQ(r.badLines.kept().value(0).file, path);
    EXPECT_EQ(count(tables::CODELIVERY), 0);

    // 31-FEB-24 has the form of a date but is no day of the calendar. It must be named as a bad
    // field, not stored as a neighbouring day or as no expiry.
    const DeliveryImportResult expiry = mcx(file("mcxbad.csv", {"05-Jan-24,a,b,c,d,e,f,C1,h,GOLD,31-FEB-24,l,m,3"}));
    ASSERT_EQ(expiry.badLines.count(), 1);
    EXPECT_TRUE(expiry.badLines.kept().value(0).reason.startsWith(QLatin1String("field 11 (expiry)")));
    EXPECT_EQ(count(tables::CODELIVERY), 0);
}

TEST_F(DeliveryObligationImportTest, TakingAnImportBackIsBlockedByItsPayoutAndItsAllocations) {
    ASSERT_EQ(ncdex(file("ncdex.csv",
                         {kHeader, "1001,GUARSEED,WH01,INE1,10,0,90000,0", "1002,CHANA,WH02,INE2,0,150,0,52500"}))
                  .outcome,
              Outcome::Done);
    // Same exchange, report date and symbol as the import but another expiry: it shows that remove
    // goes by expiry too, and is the one row left after it.
    insert(tables::CODELIVERY, {{"RECORDTYPE", "1"},
                                {"EXCHANGE", "NCDEX"},
                                {"REPORTDATE", kReport},
                                {"EXPDATE", QDate(2024, 2, 20)},
                                {"SYMBOL", "CHANA"}});
    // The request is the one run takes, with the file left empty, since an import is found again
    // by exchange, report date and expiry.
    const auto remove = [&](const QString& exchange, const QDate& expiry) {
        return DeliveryObligationImport::remove(session, {exchange, kReport, expiry, {}});
    };
    // The payout is found by its VALUE_DATE, the report date. Its WDATE, the 18th, and its
    // exchange, MCX, differ from the import's and must not hide it.
    insert(tables::PARTYTRN, {{"PARTY_CD", "CLGBANK"},
                              {"BILLNO", "DELVOBIL"},
                              {"NARR", "DELV PAYOUT : T2024015"},
                              {"VALUE_DATE", kReport},
                              {"WDATE", QDate(2024, 1, 18)},
                              {"EXCHANGE", "MCX"}});
    EXPECT_EQ(remove("NCDEX", kExpiry).message.text,
              QStringLiteral("Delivery For This Date Is Posted, Please Delete Delevery Posting For That Date First"))
        << "a payout of the date on any exchange";
    // With the payout gone, the next refusal can come only from the allocation.
    db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::PARTYTRN)));
    // One of the two obligations allocated, on a later delivery date.
    insert(tables::CODELIVERY, {{"RECORDTYPE", "2"},
                                {"EXCHANGE", "NCDEX"},
                                {"REPORTDATE", QDate(2024, 1, 16)},
                                {"EXPDATE", kExpiry},
                                {"SETTNO", "2024015"},
                                {"SYMBOL", "CHANA"},
                                {"WAREHOUSEID", "WH02"},
                                {"ISIN", "INE2"},
                                {"DELVRECVNO", "1002"},
                                {"CONTROLNO", 7}});
    // The allocation is dated the 16th, so it has to be matched by what it shares with its
    // obligation, such as settlement and number, and not by report date. It belongs to 1002 alone,
    // yet 1001 stays as well: an import is taken back whole or not at all.
    const DeliveryImportResult blocked = remove("NCDEX", kExpiry);
    EXPECT_EQ(blocked.message.text, QStringLiteral("Delivery Transfered To This Date ! Please Delete First"));
    // Two imported obligations, the one of the February expiry and the allocation: nothing has
    // gone.
    EXPECT_EQ(count(tables::CODELIVERY), 4);
    db().execute(QStringLiteral("DELETE FROM %1 WHERE RECORDTYPE = '2'").arg(table(tables::CODELIVERY)));

    const DeliveryImportResult done = remove("NCDEX", kExpiry);
    EXPECT_EQ(done.message.text, QStringLiteral("Delivery Deleted"));
    EXPECT_EQ(done.rows, 2);
    EXPECT_EQ(count(tables::CODELIVERY), 1) << "the obligation of another expiry stays";
    // The obligation of the February expiry still has this exchange and report date, and still
    // does not count as found.
    const DeliveryImportResult none = remove("NCDEX", kExpiry);
    EXPECT_EQ(none.message.text, QStringLiteral("No Delivery Found For This Date"));
    EXPECT_EQ(none.message.title, QStringLiteral("Message"));

    ASSERT_EQ(mcx(file("mcx.csv", {"05-Jan-24,a,b,c,d,e,f,C1,h,GOLD,05-FEB-24,l,m,3"})).outcome, Outcome::Done);
    const DeliveryImportResult mcxGone = DeliveryObligationImport::remove(session, {"MCX", QDate(2024, 1, 5), {}, {}});
    EXPECT_EQ(mcxGone.message.text, QStringLiteral("Delivery Deleted")) << "an MCX import matched without an expiry";
    EXPECT_EQ(count(tables::CODELIVERY, QStringLiteral("EXCHANGE = 'MCX'")), 0);
}

// An obligation without an ISIN, as the import and the allocation both
// store it, is known by its allocation all the same.
TEST_F(DeliveryObligationImportTest, AnAllocatedObligationWithAnEmptyFieldIsNotTakenBack) {
    // The ISIN between the two commas after WH01 is empty, and the next line makes sure it is
    // stored as NULL, on which the rest of the test depends.
    ASSERT_EQ(ncdex(file("ncdex.csv", {kHeader, "1001,GUARSEED,WH01,,10,0,90000,0"})).outcome, Outcome::Done);
    ASSERT_EQ(count(tables::CODELIVERY, QStringLiteral("RECORDTYPE = '1' AND ISIN IS NULL")), 1);
    // ISIN is left out here, so it is NULL on both rows. In SQL NULL = NULL is not true: matching
    // the columns by = alone would miss this allocation and let its obligation be deleted.
    insert(tables::CODELIVERY, {{"RECORDTYPE", "2"},
                                {"EXCHANGE", "NCDEX"},
                                {"REPORTDATE", QDate(2024, 1, 16)},
                                {"EXPDATE", kExpiry},
                                {"SETTNO", "2024015"},
                                {"SYMBOL", "GUARSEED"},
                                {"WAREHOUSEID", "WH01"},
                                {"DELVRECVNO", "1001"},
                                {"DELVQTY", 4},
                                {"CONTROLNO", 7}});
    const DeliveryImportResult blocked = DeliveryObligationImport::remove(session, {"NCDEX", kReport, kExpiry, {}});
    EXPECT_EQ(blocked.outcome, Outcome::Refused);
    EXPECT_EQ(blocked.message.text, QStringLiteral("Delivery Transfered To This Date ! Please Delete First"));
    EXPECT_EQ(count(tables::CODELIVERY), 2);
}

}  // namespace

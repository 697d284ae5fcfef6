/*
 * Runs complete margin file imports against the test database and checks the rows in CUMARGIN, the
 * messages and the result flags. A test writes its file through the fixture, adjusts a request and
 * runs it. The importer then replaces the day's rows of that kind, and maps each code of the file
 * (ACTUALCODE) to a client (CLIENTCD) by the basis the request asks for. Refusals are checked
 * against rows imported earlier, which must survive them. Several tests run more than one import
 * in a row and rely on what the previous one left in the table.
 */
#include "MarginImportFixture.h"

using namespace velto;
using namespace velto::margin;
using namespace velto::test;

namespace {

TEST_F(MarginFileImportTest, ImportsMapsAndReplacesTheDaysRows) {
    const QString path = file(QStringLiteral("X_MG13_04518_16122026.lis"), good);
    MarginImportResult r = run(request(path));
    EXPECT_FALSE(r.failed);
    EXPECT_EQ(texts(r), QStringList{QStringLiteral("Message: Margin File Imported Successfully")});
    ASSERT_EQ(r.files.size(), 1);
    EXPECT_EQ(r.files[0].rows, 3);
    EXPECT_EQ(r.files[0].imported, 3);
    // The columns are code, client, MARGIN, SPLMGN1 and MTMLOSS. C1 ends in "~" because its sixth
    // field is empty, and PRO1 is booked to the request's own account, OWN1.
    EXPECT_EQ(margins(), (QStringList{"C1|C1|1000|40|~", "C2|C2|500.5|2|4", "PRO1|OWN1|5|2|4"}));
    QStringList firstSerials = rows(QStringLiteral("SELECT SLNO FROM %1 ORDER BY SLNO").arg(table(tables::CUMARGIN)));
    // removeDuplicates returns how many entries it took out, so 0 means that the serials are
    // distinct.
    EXPECT_EQ(firstSerials.removeDuplicates(), 0);

    // Again, in batch mode: one set of rows with new serials, and no message.
    MarginImportRequest again = request(path);
    again.batchMode = true;
    r = run(again);
    EXPECT_TRUE(r.messages.isEmpty());
    // Still 3 and not 6: the second import replaced the rows of the first.
    EXPECT_EQ(count(tables::CUMARGIN), 3);
    const QStringList serials = rows(QStringLiteral("SELECT SLNO FROM %1 ORDER BY SLNO").arg(table(tables::CUMARGIN)));
    // The replaced rows get fresh serials, so a serial must not be taken as a lasting key to a
    // client's margin.
    for (const QString& serial : serials)
        EXPECT_FALSE(firstSerials.contains(serial));
}

// PRO followed by more, such as PRO1, stands for the own account, but bare PRO is looked up like
// any other code and is missing here, as ZZ9 is. Missing codes bring a message without making the
// import a failure.
TEST_F(MarginFileImportTest, UnknownCodesAreListedAndOwnAccountNeedsMoreThanPro) {
    const QString path = file(QStringLiteral("m.lis"), "16-12-2026,PRO,1,2,3,4,5\n16-12-2026,ZZ9,1,2,3,4,5\n");
    const MarginImportResult r = run(request(path));
    EXPECT_EQ(r.missingCodes, (QStringList{"PRO", "ZZ9"}));
    EXPECT_EQ(texts(r).last(), QStringLiteral("Validate: Blank Client Codes Exists!"));
    EXPECT_FALSE(r.failed);
    EXPECT_FALSE(r.openCustomerPosting);
}

// The good file is imported first, so that each refusal can be seen to leave its three rows as
// they were.
TEST_F(MarginFileImportTest, RefusedFilesLeaveTheEarlierRowsAndSetTheFlag) {
    run(request(file(QStringLiteral("day.lis"), good)));
    const QStringList before = margins();
    struct Case {
        QString path;
        const char* message;
    };
    // The first case has good contents and is turned down for its name alone. The NUL case passes
    // its length, 25, because a plain literal would end at the NUL; the three-digit octal escape
    // keeps the following 1 a character of its own.
    const Case cases[] = {
        {file(QStringLiteral("F_MG13.lis"), good), "Alert: Wrong File Selected"},
        {folder.filePath(QStringLiteral("none.lis")), "Import: File does not exist"},
        {file(QStringLiteral("other.lis"), "15-12-2026,C1,1,2,3,4,5\n"),
         "Validate: File Does not Belong to Give Date!"},
        {file(QStringLiteral("bad.lis"), "16-12-2026,C1,1,2,3,4,5\n16-12-2026,O'K,1,2,3,4\n16-12-2026,C2,1,x,3,4,5\n"),
         "Validate: Nothing was imported: "},
        {file(QStringLiteral("twice.lis"), "16-12-2026,C1,1,2,3,4,5\n16-12-2026,C1,1,2,3,4,5\n"),
         "Validate: Nothing was imported: "},
        {file(QStringLiteral("garbled.lis"), "16-12-2026,C1,9757.3x8,2,3,4,5\n"), "Validate: Nothing was imported: "},
        {file(QStringLiteral("empty.lis"), ""), "Validate: The file "},
        // What neither engine would store as the file has it.
        {file(QStringLiteral("wide.lis"), "16-12-2026,C1,12345678901234,2,3,4,5\n"),
         "Validate: Nothing was imported: "},
        {file(QStringLiteral("nul.lis"), QByteArray("16-12-2026,C\0001,1,2,3,4,5\n", 25)), "Error: Cannot read "},
    };
    for (const Case& c : cases) {
        const MarginImportResult r = run(request(c.path));
        EXPECT_TRUE(r.failed) << c.message;
        // Only the start is compared, as the rest of a message may hold a file name or the list of
        // faulty lines.
        EXPECT_TRUE(texts(r).first().startsWith(QString::fromLatin1(c.message))) << texts(r).join(u';').toStdString();
        EXPECT_EQ(margins(), before) << c.message;
    }
    const MarginImportResult bad = run(request(folder.filePath(QStringLiteral("bad.lis"))));
    // The full text is searched here because texts() keeps only the first line of a message.
    EXPECT_TRUE(bad.messages.first().text.contains(QLatin1String("Line 2: ")));
    EXPECT_TRUE(bad.messages.first().text.contains(QLatin1String("Line 3: ")));
    EXPECT_EQ(bad.files[0].badLines.count(), 2);
    // These names refer to files that the cases array has already written, so the two lists must
    // be kept in step.
    const struct {
        const char* file;
        const char* says;
    } named[] = {
        {"twice.lis", "Line 2: field 2: the code C1 is on line 1 already."},
        {"garbled.lis", "Line 1: field 3 (INITMARGIN): \"9757.3x8\" is no number"},
        {"empty.lis", "empty.lis is empty; nothing was imported."},
        {"wide.lis", "Line 1: field 3 (INITMARGIN): \"12345678901234\" has more than 12 digits before its point"},
        {"nul.lis", "nul.lis at line 1: a NUL character at column 13"},
    };
    for (const auto& [name, says] : named) {
        // The wide amount has 14 digits against the 12 allowed. In the NUL file the date and its
        // comma take 11 characters and C is the twelfth, hence column 13.
        const MarginImportResult r = run(request(folder.filePath(QString::fromLatin1(name))));
        EXPECT_TRUE(r.messages.first().text.contains(QString::fromLatin1(says)))
            << r.messages.first().text.toStdString();
    }
}

// What the user enters is checked before the file is read, and all missing entries are reported in
// one go.
TEST_F(MarginFileImportTest, EntryChecksComeFirst) {
    MarginImportRequest r = request({});
    EXPECT_EQ(texts(run(r)), QStringList{QStringLiteral("Validate: File Path is Missing!")});
    r.proCode.clear();
    EXPECT_EQ(texts(run(r)), (QStringList{"Validate: File Path is Missing!", "Validate: PRO Code is Missing!"}));
    r = request(file(QStringLiteral("m.lis"), good));
    // NOBODY is not among the clients the fixture inserts. The file itself is good, so the count
    // of 0 shows that the wrong own account alone stops the import.
    r.proCode = QStringLiteral("NOBODY");
    const MarginImportResult refused = run(r);
    EXPECT_TRUE(refused.failed);
    EXPECT_EQ(texts(refused), QStringList{QStringLiteral("Validate: Invalid Client Code!")});
    EXPECT_EQ(count(tables::CUMARGIN), 0);
}

TEST_F(MarginFileImportTest, DeleteOnlyRemovesTheKindOfTheDay) {
    run(request(file(QStringLiteral("m.lis"), good)));
    // A row of the same day and exchange but of another file type, which the deletion must spare.
    insert(tables::CUMARGIN,
           {{"WDATE", kDay}, {"EXCHANGE", "NSE"}, {"FILETYPE", "MG18"}, {"ACTUALCODE", "C1"}, {"CLIENTCD", "C1"}});
    MarginImportRequest r = request({});
    r.deletePreviousOnly = true;
    // No such file exists. With deletePreviousOnly the path only tells which kind of margin file
    // is meant, and nothing is read from it.
    r.mg13Path = QStringLiteral("X_MG13.lis");
    r.batchMode = true;
    const MarginImportResult deleted = run(r);
    // Batch mode silences the message of a successful import, but the deletion still reports its
    // own.
    EXPECT_EQ(texts(deleted), QStringList{QStringLiteral("Message: Import Deleted Successfully")});
    EXPECT_FALSE(deleted.failed);
    EXPECT_EQ(rows(QStringLiteral("SELECT FILETYPE FROM %1").arg(table(tables::CUMARGIN))), QStringList{"MG18"});
}

// S2 is both the short code of C1 and the participant code of C2. The participant code wins, so
// the row goes to C2. SC2 is found by short code, and the BSE row that also has it is passed over
// because the import is for NSE.
TEST_F(MarginFileImportTest, ShortBasisTakesParticipantThenShortCodeAndRefusesDuplicates) {
    insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "C1"}, {"EXCHANGE", "NSE"}, {"CPCODE", "CP1"}, {"SHORTCODE", "S2"}});
    insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "C2"}, {"EXCHANGE", "NSE"}, {"CPCODE", "S2"}, {"SHORTCODE", "SC2"}});
    insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "C1"}, {"EXCHANGE", "BSE"}, {"CPCODE", "SC2"}});
    MarginImportRequest r = request(file(QStringLiteral("m.lis"),
                                         "16-12-2026,CP1,1,2,3,4,5\n16-12-2026,S2,1,2,3,4,5\n"
                                         "16-12-2026,SC2,1,2,3,4,5\n"));
    r.basis = CodeBasis::Short;
    EXPECT_FALSE(run(r).failed);
    EXPECT_EQ(margins(), (QStringList{"CP1|C1|5|2|4", "S2|C2|5|2|4", "SC2|C2|5|2|4"}));

    // CP1 now leads to both C1 and C3 on the same exchange, so the importer refuses the file
    // instead of picking one.
    insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "C3"}, {"EXCHANGE", "NSE"}, {"CPCODE", "CP1"}});
    const QStringList before = margins();
    // The amounts differ from those stored, so a replaced row would show in the comparison below.
    r.mg13Path = file(QStringLiteral("n.lis"), "16-12-2026,CP1,9,2,3,4,9\n");
    const MarginImportResult duplicate = run(r);
    EXPECT_TRUE(duplicate.failed);
    EXPECT_EQ(texts(duplicate), QStringList{QStringLiteral("Validate: Duplicate Entry Exist in Data!")});
    EXPECT_EQ(margins(), before);
}

// With a code list for the exchange, only listed codes are stored. The match ignores case and
// outer blanks (" C1 " meets "c1"), yet ACTUALCODE keeps the code as the file has it. So imported
// counts both lines of the file, while rows counts the single one kept.
TEST_F(MarginFileImportTest, TheMembersCodeListKeepsOnlyItsCodesButCountsAll) {
    insert(tables::CUBRANCHFILE, {{"EXCHANGE", "NSE"}, {"BRANCHCODE", "c1"}, {"RECORDTYPE", "M"}});
    const MarginImportResult r = run(request(file(QStringLiteral("m.lis"),
                                                  "16-12-2026, C1 ,1,2,3,4,5\n"
                                                  "16-12-2026,C2,1,2,3,4,5\n")));
    EXPECT_EQ(r.files[0].imported, 2);
    EXPECT_EQ(r.files[0].rows, 1);
    EXPECT_EQ(rows(QStringLiteral("SELECT ACTUALCODE FROM %1").arg(table(tables::CUMARGIN))), QStringList{" C1 "});
}

TEST_F(MarginFileImportTest, TradeBasisNeedsTheDaysTradesAndLeavesAmbiguousCodes) {
    MarginImportRequest r = request(file(QStringLiteral("m.lis"), good));
    r.tradeImportBasis = true;
    // The day's trade table does not exist yet, so the import is refused with the date in its
    // message and nothing is stored.
    MarginImportResult refused = run(r);
    EXPECT_TRUE(refused.failed);
    EXPECT_TRUE(texts(refused).first().contains(QLatin1String("16-12-2026")));
    EXPECT_EQ(count(tables::CUMARGIN), 0);

    // The table name is NC followed by the trade date as ddMMyyyy.
    db().execute(QStringLiteral("CREATE TABLE %1 (ORGCLIENTID VARCHAR(20), CLIENTCODE VARCHAR(10))")
                     .arg(table(QStringLiteral("NC16122026"))));
    insert(QStringLiteral("NC16122026"), {{"ORGCLIENTID", "C1"}, {"CLIENTCODE", "C2"}});
    insert(QStringLiteral("NC16122026"), {{"ORGCLIENTID", "C2"}, {"CLIENTCODE", "C1"}});
    insert(QStringLiteral("NC16122026"), {{"ORGCLIENTID", "C2"}, {"CLIENTCODE", "C2"}});
    EXPECT_FALSE(run(r).failed);
    // C1 traded under one client, C2, and is mapped to it. C2 traded under both C1 and C2, so its
    // client stays empty. PRO1 needs no trades to reach the own account.
    EXPECT_EQ(margins(), (QStringList{"C1|C2|1000|40|~", "C2|~|500.5|2|4", "PRO1|OWN1|5|2|4"}));
}

// The same six codes are read as an MG18 or MG12 file under different company names, because the
// company decides which tables are consulted and in which order. TM1 shows the order: it is C2 by
// short code but C1 in TMMASTER, and only the last case takes the latter.
TEST_F(MarginFileImportTest, MemberFilesMapByTheirReadersAndFirmsChains) {
    insert(tables::TM_CUST, {{"CPCODE", "CP9"}, {"CLIENTID", "C2"}, {"EXCHANGE", "NSE"}});
    insert(tables::TMMASTER, {{"TMID", "TM1"}, {"CLIENTID", "C1"}, {"EXCHANGE", "NSE"}});
    insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "C2"}, {"EXCHANGE", "NSE"}, {"SHORTCODE", "TM1"}});
    insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "C1"}, {"EXCHANGE", "NSE"}, {"CPCODE", "CPX"}});
    QByteArray text;
    for (const char* code : {"CP9", "TM1", "04518", "CPX", "C1", "PRO7"})
        text += "16-12-2026," + QByteArray(code) + ",1,2,3,4,5\n";
    struct Case {
        bool mg12;
        const char* company;
        const char* codes;  // CP9 TM1 04518 CPX C1 PRO7, "-" for a row removed
    };
    // C1 stays unmapped throughout, since on the short basis a plain client code is no short code.
    // 04518, which also stands in the name of the MG13 file, is kept without a client for the
    // first company and removed for the others.
    const Case cases[] = {
        {false, "ACME", "~ C2 ~ ~ ~ OWN1"},      {false, "QUTAV FX", "C2 C2 - C1 ~ OWN1"},
        {false, "XUPEN FX", "~ C2 - C1 ~ OWN1"}, {true, "ACME", "C2 C2 ~ ~ ~ OWN1"},
        {true, "XUPEN FX", "C2 C1 - C1 ~ OWN1"},
    };
    for (const Case& c : cases) {
        // The MG13 file goes along with every member file, and the query below filters by FILETYPE
        // to keep its rows out of the result.
        MarginImportRequest r = request(file(QStringLiteral("X_MG13_04518_16122026.lis"), "16-12-2026,C1,1,2,3,4,5\n"));
        (c.mg12 ? r.mg12Path : r.mg18Path) = file(QStringLiteral("member.lis"), text);
        r.basis = CodeBasis::Short;
        r.companyName = QString::fromLatin1(c.company);
        run(r);
        QStringList got;
        for (const char* code : {"CP9", "TM1", "04518", "CPX", "C1", "PRO7"}) {
            const QStringList found =
                rows(QStringLiteral("SELECT CLIENTCD, TMID FROM %1 WHERE FILETYPE = ? AND ACTUALCODE = ?")
                         .arg(table(tables::CUMARGIN)),
                     db::Params{c.mg12 ? QStringLiteral("MG12") : QStringLiteral("MG18"), QString::fromLatin1(code)});
            // A row that was removed gives "-", whereas a row without a client gives the "~" of
            // rows(), so the two cannot be confused.
            got << (found.isEmpty() ? QStringLiteral("-") : found.first().section(u'|', 0, 0));
            if (!found.isEmpty()) {
                // Member files store the code in TMID too, whether or not a client was found.
                EXPECT_EQ(found.first().section(u'|', 1), QString::fromLatin1(code));
            }
        }
        EXPECT_EQ(got.join(u' '), QString::fromLatin1(c.codes)) << (c.mg12 ? "MG12 " : "MG18 ") << c.company;
    }
}

// The same file is imported twice without fault. Only the company name changes, so it alone
// decides whether the customer posting follows.
TEST_F(MarginFileImportTest, ACleanImportOpensTheCustomerPostingForItsFirms) {
    MarginImportRequest r = request(file(QStringLiteral("m.lis"), good));
    r.companyName = QStringLiteral("CORAL FX");
    EXPECT_TRUE(run(r).openCustomerPosting);
    r.companyName = QStringLiteral("ACME");
    EXPECT_FALSE(run(r).openCustomerPosting);
}

}  // namespace

/*
 * Runs the client registration export against a test database and compares the files it writes,
 * byte for byte where the layout matters. The fixture seeds four clients with NSE settings, of
 * whom two pass the default filters. Tests then export, either through exportFull() or through an
 * UccExport of their own, and read back three things: the file, the day's number in the history
 * table and the codes last written. Marking clients as exported is a separate call after the
 * export, so the order of the two decides what the next incremental file holds. The last test
 * covers two neighbouring writers, for e-signing and for the commodity front office.
 */
#include "DataCase.h"
#include "TestDatabase.h"
#include "TestFiles.h"
#include "clients/RegistrationLists.h"
#include "clients/UccExport.h"
#include "clients/ucc/RegistrationExport.h"

#include <QDir>
#include <QTemporaryDir>
#include <atomic>

using namespace velto;
using namespace velto::clients;

namespace {

class RegistrationExportTest : public test::DatabaseTest {
protected:
    // GoogleTest builds the fixture anew for each test, so a test may change these clients without
    // touching the next one's.
    RegistrationExportTest() {
        // The space after ITAXNO makes it 11 characters, yet AB01 must never be named as lacking a
        // PAN of 10. The space before the first address line and the É in the name reach the byte
        // comparison with the kept files. MEMBER is not given here while CD02 has "N": both must
        // count as clients.
        insert(tables::CUPARTYMST, {{"PAR_CODE", "AB01"},
                                    {"PAR_NAME", QStringLiteral("RAM\u00c9 KUMAR SHARMA")},
                                    {"GROUPCODE", "Sundry Debtors/Creditors"},
                                    {"ITAXNO", "ABCPE1234F "},
                                    {"EMAILNO", "ram@example.com"},
                                    {"PAR_ADD1", " FLAT 1"},
                                    {"PAR_ADD2", "MG ROAD"},
                                    {"PAR_ADD3", "FORT"},
                                    {"CITY", "MUMBAI"},
                                    {"STATE", "MAHARASHTRA"},
                                    {"PINCODE", "400001"},
                                    {"MOBILENOS", "9876543210"},
                                    {"INCORPDATE", QDate(2013, 7, 5)},
                                    {"CIN", "U12345MH2013PTC000001"},
                                    {"INTRODATE", QDate(2024, 6, 1)}});
        // He has no third address line, so asking for one leaves AB01 alone. His opening date, 20
        // June against AB01's 1 June, lets a date range tell the two apart.
        insert(tables::CUPARTYMST, {{"PAR_CODE", "CD02"},
                                    {"PAR_NAME", "BHARAT HUF"},
                                    {"GROUPCODE", "Sundry Debtors/Creditors"},
                                    {"MEMBER", "N"},
                                    {"ITAXNO", "AAAHB1234C"},
                                    {"PAR_ADD1", "12 PARK ST"},
                                    {"PAR_ADD2", "KOLKATA"},
                                    {"CITY", "KOLKATA"},
                                    {"STATE", "WEST BENGAL"},
                                    {"PINCODE", "700016"},
                                    {"PHNOS", "033-2222"},
                                    {"MOBILENOS", "999"},
                                    {"ROC_REGNO", "ROC1"},
                                    {"ROC_AUTH", "ROC KOLKATA"},
                                    {"ROC_PLACE", "KOLKATA"},
                                    {"ROC_CONTPERSON", "B SEN"},
                                    {"ROC_CONTDESG", "KARTA"},
                                    {"ROC_CONTADD", "12 PARK ST"},
                                    {"INTRODATE", QDate(2024, 6, 20)}});
        // Not registered: the member himself, a ledger head, a client without PAN.
        insert(tables::CUPARTYMST, {{"PAR_CODE", "OWN"},
                                    {"PAR_NAME", "OWN A/C"},
                                    {"MEMBER", "Y"},
                                    {"GROUPCODE", "Sundry Debtors/Creditors"},
                                    {"ITAXNO", "ABCPE1234F"},
                                    {"PAR_ADD1", "A"},
                                    {"PAR_ADD2", "B"},
                                    {"PINCODE", "1"}});
        // EF03 has both address lines and a pin code, so PAN is the one default requirement he
        // fails. Tests rely on this when they switch that requirement off or later give him a PAN.
        insert(tables::CUPARTYMST, {{"PAR_CODE", "EF03"},
                                    {"PAR_NAME", "NO PAN"},
                                    {"GROUPCODE", "Sundry Debtors/Creditors"},
                                    {"PAR_ADD1", "A"},
                                    {"PAR_ADD2", "B"},
                                    {"PINCODE", "1"}});
        // All four get NSE settings, so OWN and EF03 are absent from a file for their own details
        // and never for want of settings. The short code is the code with an S before it, as in
        // SCD02.
        for (const char* code : {"AB01", "CD02", "OWN", "EF03"})
            insert(tables::CUPARTYMST_FIXES,
                   {{"PARTY_CD", code}, {"EXCHANGE", "NSE"}, {"SHORTCODE", QStringLiteral("S") + code}});
        // An UPDATE without a matching row changes nothing and reports no error, so the row for
        // NSE has to exist before this constructor runs.
        db().execute("UPDATE " + table(tables::CUPARA) + " SET NSETRDID = 'TM0042' WHERE EXCHANGE = 'NSE'");
    }

    // The filters are taken by value, so switching incremental off leaves the caller's copy alone.
    // Each call uses a new UccExport, which means the running file number must come from the
    // database and not from the object.
    UccExportResult exportFull(UccFilters filters = {}) {
        filters.incremental = false;
        return UccExport(session).exportFile({filters, folder.path(), {}});
    }
    // Reads the codes through a new object on the same session, so they must outlive the UccExport
    // that wrote them. They are those of the latest export: read them before exporting again.
    QStringList written() { return ucc::RegistrationExport(session).writtenCodes(); }
    // A kept file, its control record dated the day the file is named after.
    QByteArray expected(const char* file) {
        // The kept file must contain the dated field. The search finds the bar in front of the
        // date, so the eight digits start one byte later: with the bar at byte 10, bytes 11 to 18
        // are replaced. Without a match the position would be -1 and the first eight bytes of the
        // file would be overwritten.
        QByteArray kept = test::read(test::dataFolder(file));
        const qsizetype at = kept.indexOf("|15062024|");
        return kept.replace(at + 1, 8, db().serverDate().toString(QStringLiteral("ddMMyyyy")).toLatin1());
    }
    int fileNumber() {
        // Asks for the server's day, the same day the file names are built from; the workstation's
        // clock could differ around midnight.
        return value("SELECT FILENO FROM " + table(tables::UCCHISTORY) + " WHERE FILEDATE = ?", {db().serverDate()})
            .toInt();
    }

    QTemporaryDir folder;
};

// Walks the day's counter over its edges by setting the stored number: no row yet, one digit to
// two, and the last number a day may have.
TEST_F(RegistrationExportTest, TheFirstNinthAndTenthFilesOfADay) {
    UccExport ucc(session);
    EXPECT_EQ(ucc.nextFileNumber(), 1);
    UccExportResult r = exportFull();
    EXPECT_EQ(r.path, UccExport::fileName(folder.path(), db().serverDate(), 1));
    EXPECT_TRUE(r.path.endsWith(".T01"));
    EXPECT_EQ(written(), (QStringList{"AB01", "CD02"}));
    EXPECT_EQ(test::read(r.path), expected("clients/ucc-01.txt"));
    EXPECT_EQ(test::fileMode(r.path), 0600) << "every client's PAN and address: its user's alone";
    // The same object answered 1 before another object exported, so the number is looked up on
    // every call and not remembered.
    EXPECT_EQ(ucc.nextFileNumber(), 2);

    // No WHERE is needed, as the export above made the only history row. A stored 8 means the next
    // file is 9, and the one after it moves to 10, where the extension stops needing its leading
    // zero.
    db().execute("UPDATE " + table(tables::UCCHISTORY) + " SET FILENO = 8");
    r = exportFull();
    EXPECT_TRUE(r.path.endsWith(".T09"));
    EXPECT_EQ(test::read(r.path), expected("clients/ucc-09.txt"));
    r = exportFull();
    EXPECT_TRUE(r.path.endsWith(".T10"));
    EXPECT_EQ(test::read(r.path), expected("clients/ucc-10.txt"));

    // With 99 stored the next number would be 100. The export must refuse, count no clients and
    // leave the stored number as it was.
    db().execute("UPDATE " + table(tables::UCCHISTORY) + " SET FILENO = 99");
    r = exportFull();
    EXPECT_EQ(r.refusal, QStringLiteral("99 Files Already Exported Today!"));
    EXPECT_EQ(r.clients, 0);
    EXPECT_EQ(fileNumber(), 99);
}

TEST_F(RegistrationExportTest, TheFiltersChooseTheClients) {
    struct Case {
        const char* what;
        UccFilters filters;
        QStringList written;
    };
    // Only the PAN requirement is lifted, so EF03 comes in, while OWN still stays out as the
    // member himself.
    UccFilters noPanNeeded;
    noPanNeeded.needPan = false;
    // CD02 was opened on 20 June, the last day of this range, so the upper end is included. AB01,
    // of 1 June, falls before it.
    UccFilters opened;
    opened.openedFrom = QDate(2024, 6, 15);
    opened.openedTo = QDate(2024, 6, 20);
    // With one end missing the range is not applied at all: AB01 was opened before 15 June and is
    // still written.
    UccFilters halfRange;
    halfRange.openedFrom = QDate(2024, 6, 15);
    // The requirements are cleared along with setting missingOnly, as the screen does with its
    // boxes; otherwise a client would have to lack a detail and have it too.
    UccFilters missing;
    missing.missingOnly = true;
    missing.needPan = missing.needAddress1 = missing.needAddress2 = false;
    UccFilters one;
    // The filter takes the client's code even when shortName makes the file carry the short one.
    one.clientCode = "CD02";
    one.shortName = true;
    UccFilters address3;
    address3.needAddress3 = true;
    const Case cases[] = {
        {"default", {}, {"AB01", "CD02"}},
        {"no PAN needed", noPanNeeded, {"AB01", "CD02", "EF03"}},
        {"opened in range", opened, {"CD02"}},
        {"one box of the range", halfRange, {"AB01", "CD02"}},
        {"missing PAN or address", missing, {"EF03"}},
        {"one client", one, {"CD02"}},
        {"third address line", address3, {"AB01"}},
    };
    // Seven cases and the export after them take eight of the day's file numbers, well under the
    // limit of 99.
    for (const Case& c : cases) {
        EXPECT_EQ(exportFull(c.filters).clients, c.written.size()) << c.what;
        // Checked besides the count, since a count of 2 could hide the wrong two clients.
        EXPECT_EQ(written(), c.written) << c.what;
    }
    // The leading line end proves that this is a line below the control record and not text inside
    // another field.
    EXPECT_TRUE(test::read(exportFull(one).path).contains("\r\nX|SCD02|BHARAT HUF|"))
        << "the short code, picked by code";
}

TEST_F(RegistrationExportTest, TheClientsLeftOutAreThoseWithoutSettingsWhoServeNoOther) {
    // Three accounts complete but without settings of NSE: one serves AB01 as his margin
    // account in the client master, one CD02 as his MTM account in his
    // settings; only the third is a client left out.
    for (const char* code : {"MG05", "MT06", "GH07"})
        insert(tables::CUPARTYMST, {{"PAR_CODE", code},
                                    {"PAR_NAME", code},
                                    {"GROUPCODE", "Sundry Debtors/Creditors"},
                                    {"ITAXNO", "ABCPE5555F"},
                                    {"PAR_ADD1", "A"},
                                    {"PAR_ADD2", "B"},
                                    {"PINCODE", "1"}});
    // The two links sit in different tables, the margin account in the client master and the MTM
    // account in the NSE settings. Both must be looked at, or MG05 or MT06 would be reported as
    // forgotten.
    db().execute("UPDATE " + table(tables::CUPARTYMST) + " SET MARGINACCOUNT = 'MG05' WHERE PAR_CODE = 'AB01'");
    db().execute("UPDATE " + table(tables::CUPARTYMST_FIXES) + " SET MTMACCOUNTCODE = 'MT06' WHERE PARTY_CD = 'CD02'");
    const UccExportResult r = exportFull();
    // The new accounts add no lines, as only clients with NSE settings are written. EF03 and OWN
    // are missing from the list below because they do have settings.
    EXPECT_EQ(r.clients, 2);
    EXPECT_EQ(r.withoutSettings, QStringList{"GH07"});
}

// A client the filters choose but a check of his details leaves out is
// named with all he lacks: the new layout's active flag left every client
// of a master that never set it out of the file, without a word.
TEST_F(RegistrationExportTest, TheClientsTheChecksLeaveOutAreNamedWithWhatTheyLack) {
    const QString inactive = QStringLiteral("not marked active on NSE");
    const QString noPan = QStringLiteral("no PAN of 10 characters");
    UccExportRequest request{{}, folder.path(), {}};
    request.filters.incremental = false;
    // OWN is not named although he is not written: the member is not a client the filters choose,
    // so there is nothing to report about him.
    EXPECT_EQ(UccExport(session).exportFile(request).failedChecks.named, QStringList{"EF03 (" + noPan + ")"});

    request.newLayout = true;
    UccExportResult r = UccExport(session).exportFile(request);
    EXPECT_EQ(r.clients, 0);
    // The fixture sets no active flag, so the new layout refuses all three. Clients come in the
    // order of their codes, and each gives all his reasons, the active flag before the PAN.
    EXPECT_EQ(r.failedChecks.named, (QStringList{"AB01 (" + inactive + ")", "CD02 (" + inactive + ")",
                                                 "EF03 (" + inactive + ", " + noPan + ")"}));
    EXPECT_EQ(r.failedChecks.count, 3);

    // '1000' counts as active on NSE. EF03 is passed over so that he keeps two reasons at once.
    db().execute("UPDATE " + table(tables::CUPARTYMST) + " SET ACTIVEFLAG = '1000' WHERE PAR_CODE <> 'EF03'");
    // A pin code of one space must count as none. The second address line is removed too, but
    // since the request stops asking for it, it must not appear among the reasons.
    db().execute("UPDATE " + table(tables::CUPARTYMST) + " SET PINCODE = ' ', PAR_ADD2 = NULL WHERE PAR_CODE = 'CD02'");
    request.filters.needAddress2 = false;
    r = UccExport(session).exportFile(request);
    EXPECT_EQ(written(), QStringList{"AB01"});
    EXPECT_EQ(r.failedChecks.named, (QStringList{"CD02 (no pin code)", "EF03 (" + inactive + ", " + noPan + ")"}))
        << "the second address line was not asked for";
    request.filters.clientCode = QStringLiteral("AB01");
    EXPECT_EQ(UccExport(session).exportFile(request).failedChecks.count, 0) << "only those the filters chose";

    // Past ten, the note names ten and counts the rest.
    for (int i = 1; i <= 11; ++i) {
        const QString code = QStringLiteral("N%1").arg(i, 2, 10, QLatin1Char('0'));
        insert(tables::CUPARTYMST, {{"PAR_CODE", code}, {"PAR_NAME", code}, {"GROUPCODE", "Sundry Debtors/Creditors"}});
        insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", code}, {"EXCHANGE", "NSE"}});
    }
    // Without clearing the code the request would still choose AB01 alone, and none of the new
    // clients would be checked.
    request.filters.clientCode.clear();
    r = UccExport(session).exportFile(request);
    // Eleven new clients with CD02 and EF03 make 13. Ten are named, in code order CD02, EF03, N01
    // to N08, so N01 is at index 2 and the note ends with 13 - 10 = 3 more.
    EXPECT_EQ(r.failedChecks.count, 13);
    // An assertion that stops the test, because reading index 2 of a shorter list would be out of
    // range.
    ASSERT_EQ(r.failedChecks.named.size(), 10);
    EXPECT_EQ(r.failedChecks.named.at(2), "N01 (" + inactive + ", " + noPan + ", no first address line, no pin code)");
    // The list of clients without settings is passed empty, and the note must then begin directly
    // with the failed checks.
    EXPECT_TRUE(ucc::leftOutNote("NSE", {}, r.failedChecks)
                    .startsWith("\n\nLeft out by the file's checks of their details: CD02 (no pin code), EF03 ("));
    EXPECT_TRUE(ucc::leftOutNote("NSE", {}, r.failedChecks).endsWith(" and 3 more."));
}

TEST_F(RegistrationExportTest, AnIncrementalExportMarksOnlyWhatWasWritten) {
    // One object is kept for the whole test, since markExported() acts on what this object's last
    // export wrote.
    UccExport ucc(session);
    // Incremental is the default of the filters, so this request leaves out clients already
    // marked.
    const UccExportRequest incremental{{}, folder.path(), {}};
    const UccExportResult first = ucc.exportFile(incremental);
    EXPECT_EQ(first.clients, 2);
    EXPECT_EQ(written(), (QStringList{"AB01", "CD02"}));
    // Answered "No": nothing marked, the number still advanced.
    EXPECT_EQ(ucc.exportFile(incremental).clients, 2);
    EXPECT_EQ(written(), (QStringList{"AB01", "CD02"}));
    EXPECT_EQ(fileNumber(), 2);
    // A client who starts matching after the file was written is not marked.
    db().execute("UPDATE " + table(tables::CUPARTYMST) + " SET ITAXNO = 'ABCPE9999F' WHERE PAR_CODE = 'EF03'");
    // EF03 has just received a PAN and would match if the filters were run again. Marking must go
    // by the list of the file written, or he would be marked without ever having been in one.
    ucc.markExported();
    EXPECT_EQ(
        rows("SELECT PARTY_CD FROM " + table(tables::CUPARTYMST_FIXES) + " WHERE EXPFLAG = 'Y' ORDER BY PARTY_CD"),
        (QStringList{"AB01", "CD02"}));
    // AB01 and CD02 are now marked, which leaves EF03 alone. This file is not followed by
    // markExported(), so he is still pending below.
    ucc.exportFile(incremental);
    EXPECT_EQ(written(), QStringList{"EF03"});

    QStringList pending;
    for (const PendingClient& client : pendingRegistrations(session, "NSE", false, false))
        pending << client.code;
    EXPECT_EQ(pending, (QStringList{"EF03", "OWN"})) << "the pending list knows no member test";
    // The first flag narrows the list to clients without a PAN, and EF03 was given one above.
    EXPECT_TRUE(pendingRegistrations(session, "NSE", true, false).isEmpty()) << "both have a PAN";
    EXPECT_TRUE(pendingRegistrations(session, "BSE", false, false).isEmpty()) << "no settings on BSE";
}

TEST_F(RegistrationExportTest, TwoWorkstationsExportingAtOnceGetTheirOwnNumbers) {
    QList<int> numbers(2);
    const QString path = folder.path();
    // Each body gets a session of its own and fills only its own element of numbers. If both read
    // the counter before either stored it, both would get 1.
    test::atOnce(database, owner(), 2, [&](Session& s, int i) {
        UccFilters filters;
        filters.incremental = false;
        numbers[i] = UccExport(s).exportFile({filters, path, {}}).fileNumber;
    });
    // Which of the two comes first is left open, so the numbers are compared in sorted order.
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (QList<int>{1, 2}));
    EXPECT_EQ(fileNumber(), 2);
}

TEST_F(RegistrationExportTest, TheBatchLineCountsTheClientLinesWhileOthersSaveClients) {
    // One program saves clients one by one while the other exports: every
    // file's batch line must give the number of client lines below it.
    constexpr int kExports = 30, kMostClients = 3000;
    // Shared by both bodies: the exporter clears it and the saver reads it before each client.
    std::atomic<bool> exporting = true;
    QStringList disagreements;
    const QString path = folder.path();
    test::atOnce(database, owner(), 2, [&](Session& s, int i) {
        if (i == 0) {
            for (int n = 0; n < kMostClients && exporting; ++n) {
                const QString code = QStringLiteral("N%1").arg(n, 4, 10, QLatin1Char('0'));
                // The client and his settings are committed together, so an export sees both or
                // neither. His details meet the default filters, which makes each commit change
                // the number of lines a file should have.
                db::Transaction saving(s.db());
                s.db().execute(QStringLiteral("INSERT INTO %1 (PAR_CODE, PAR_NAME, GROUPCODE, ITAXNO, PAR_ADD1, "
                                              "PAR_ADD2, PINCODE) VALUES (?, ?, ?, ?, 'A', 'B', '1')")
                                   .arg(s.table(tables::CUPARTYMST)),
                               {code, code, QStringLiteral("Sundry Debtors/Creditors"), QStringLiteral("ABCPN1234F")});
                s.db().execute(QStringLiteral("INSERT INTO %1 (PARTY_CD, EXCHANGE) VALUES (?, 'NSE')")
                                   .arg(s.table(tables::CUPARTYMST_FIXES)),
                               {code});
                saving.commit();
            }
            return;
        }
        UccFilters filters;
        filters.incremental = false;
        for (int n = 0; n < kExports; ++n) {
            const UccExportResult r = UccExport(s).exportFile({filters, path, {}});
            // Two clients give three lines and, after the last line end, an empty piece: four
            // pieces, less the batch line and the empty one, is 2. Trimming removes the carriage
            // return that would spoil the number in the batch line's last field.
            const QList<QByteArray> lines = test::read(r.path).split('\n');
            const QByteArray counted = lines.first().trimmed().split('|').last();
            // The last split piece is the empty text after the final line end.
            if (counted.toInt() != lines.size() - 2 || counted.toInt() != r.clients)
                disagreements << QStringLiteral("%1: %2 counted, %3 lines")
                                     .arg(r.path, QString::fromLatin1(counted))
                                     .arg(lines.size() - 2);
        }
        exporting = false;
    });
    EXPECT_EQ(disagreements, QStringList{});
    // One file for each export also shows that no number was given twice, since a second file of
    // the same name would have replaced the first.
    EXPECT_EQ(QDir(path).entryList(QDir::Files).size(), kExports) << "no temporary file is left behind";
}

TEST_F(RegistrationExportTest, TheESigningAndFrontOfficeFiles) {
    const QString esign = folder.filePath("esign.txt");
    // Both ends are 1 June, so AB01 is chosen and CD02, opened on the 20th, is not. The result is
    // the number of clients written.
    EXPECT_EQ(writeESignProfileFile(session, QDate(2024, 6, 1), QDate(2024, 6, 1), esign), 1);
    const QByteArray line = test::read(esign);
    EXPECT_EQ(line, QByteArray("AB01\tRAM\xc9 KUMAR SHARMA\tAB01\t\t\t\t\t\t\t\t\t\t\tram@example.com\t\r\n"));
    EXPECT_EQ(line.count('\t'), 14) << "15 fields, the line ending in a TAB";
    // The same path is used again, so the empty file below also proves that the earlier line was
    // overwritten.
    EXPECT_EQ(writeESignProfileFile(session, QDate(2024, 6, 1), QDate(), esign), 0);
    EXPECT_TRUE(test::read(esign).isEmpty()) << "no 'To' date: an empty file";

    // The commodity list reads tables of its own, created here with just the columns the rows
    // below fill.
    db().execute("CREATE TABLE " + table("PARTYMST") +
                 " (PAR_CODE VARCHAR(10), PAR_NAME VARCHAR(50), GROUPCODE VARCHAR(50))");
    db().execute("CREATE TABLE " + table("PARTYMST_FIXES") +
                 " (PARTY_CD VARCHAR(10), EXCHANGE VARCHAR(10), CL_ENABLED VARCHAR(1))");
    for (const char* code : {"AB01", "CD02", "DM-X"})
        insert("PARTYMST", {{"PAR_CODE", code}, {"PAR_NAME", code}, {"GROUPCODE", "Sundry Debtors/Creditors"}});
    // AB01 is enabled on two exchanges and gets one line with both. CD02 is not enabled and keeps
    // his line with two empty fields, while DM-X is left out although enabled: hence 2 clients.
    insert("PARTYMST_FIXES", {{"PARTY_CD", "AB01"}, {"EXCHANGE", "MCX"}, {"CL_ENABLED", "Y"}});
    insert("PARTYMST_FIXES", {{"PARTY_CD", "AB01"}, {"EXCHANGE", "NCDEX"}, {"CL_ENABLED", "Y"}});
    insert("PARTYMST_FIXES", {{"PARTY_CD", "CD02"}, {"EXCHANGE", "MCX"}, {"CL_ENABLED", "N"}});
    insert("PARTYMST_FIXES", {{"PARTY_CD", "DM-X"}, {"EXCHANGE", "MCX"}, {"CL_ENABLED", "Y"}});
    const QString list = folder.filePath("omni.txt");
    EXPECT_EQ(writeCommodityEnableList(session, list), 2);
    const QByteArray bytes = test::read(list);
    EXPECT_TRUE(bytes.startsWith("\xff\xfe")) << "UTF-16LE byte-order mark";
    // Given plain UTF-16, iconv takes the byte order from the mark and drops it, so the text
    // compared below begins with the heading. The test needs iconv on the machine.
    const test::Outcome converted = test::run("iconv", {"-f", "UTF-16", "-t", "UTF-8", list});
    ASSERT_EQ(converted.code, 0);
    EXPECT_EQ(converted.out, QByteArray("Client Segment Enabled\r\nAB01|MCX|NCDEX\r\nCD02||\r\n"));
}

}  // namespace

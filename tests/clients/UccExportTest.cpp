/*
 * Exports the registered clients to each exchange's file and checks that the file, its batch
 * number and the clients' sent marks always agree. The screen's filters become a selection, the
 * selection and a layout go into a request, and RegistrationExport runs it on a session. The tests
 * cover who is chosen, how batches are numbered, how marks are journalled, and what remains after
 * a refusal, an error or a kill. The last one works the real windows from the client master's
 * menu.
 */
#include "AuxiliaryFixture.h"
#include "KillPoints.h"
#include "UccFixture.h"
#include "clients/screens/UccExchangeExport.h"
#include "clients/ucc/BseUccLayout.h"
#include "clients/ucc/McxUccLayouts.h"
#include "clients/ucc/NseUciLayouts.h"
#include "clients/ucc/UseUccLayout.h"
#include "common/AuditLog.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

using namespace velto;
using namespace velto::clients;
using namespace velto::clients::ucc;

namespace {

// A USE export of every complete client in a program of its own,
// killable at each of its writes.
const test::ChildBody dyingExport("ucc-export", [] {
    // Runs in a separate process, so nothing of the fixture exists here. The database and the
    // folder come in as arguments, and the session has to be set up from them.
    Session s;
    s.con3 = test::connectTo(test::childArgument("source"));
    s.user = test::testCompany().owner;
    // From here on the writes are counted, and the count is what the parent's kill point refers
    // to.
    test::countSqliteWrites();
    RegistrationRequest request;
    request.exchange = &useRegistration();
    request.layout = &useUccLayout();
    request.selection = screenSelection({});
    request.marksWritten = true;
    request.folder = test::childArgument("folder");
    RegistrationExport(s).run(request);
});

class UccExportTest : public test::UccFixture {
protected:
    // Runs one export the way the screens do, marking included: a client written by one call
    // counts as already sent for the next. Tests that must not change the marks build their own
    // request instead.
    RegistrationResult exportAll(const RegistrationExchange& exchange, const RegistrationLayout& layout,
                                 ScreenFilters filters = {}) {
        RegistrationRequest request;
        request.exchange = &exchange;
        request.layout = &layout;
        request.shortCode = filters.shortCode;
        request.selection = screenSelection(filters);
        request.marksWritten = true;
        request.folder = folder.path();
        return RegistrationExport(session).run(request);
    }
    // Sorted as numbers, so 9 comes before 10 and 99 before 100.
    QStringList batches(const schema::Table& batchTable, const QString& exchange) {
        return rows("SELECT BATCHNO FROM " + table(batchTable) + " WHERE EXCHANGE = ? ORDER BY BATCHNO", {exchange});
    }
    // Plants a used number. It carries the server's date because numbering starts afresh each day,
    // and a row of another day would not count.
    void batch(const schema::Table& batchTable, const QString& exchange, int number) {
        insert(batchTable, {{"BATCH_DATE", db().serverDate()}, {"BATCHNO", number}, {"EXCHANGE", exchange}});
    }
};

TEST_F(UccExportTest, EachScreensRuleChoosesItsClients) {
    // A01 was sent already; B02 is not active on MCX or BSE; C03 has no
    // short code; D04 is a dealer's mirror account; E05 opened on the 4th.
    db().execute("UPDATE " + table(tables::CUPARTYMST_FIXES) + " SET EXPFLAG = 'Y' WHERE PARTY_CD = 'A01'");
    db().execute("UPDATE " + table(tables::CUPARTYMST_FIXES) + " SET EXPFLAG = 'N' WHERE PARTY_CD = 'E05'");
    // Each character stands for one exchange, counted from 1. In 1010 the second and fourth are 0,
    // which are the positions set for MCX and BSE below, so B02 drops out of both and stays in for
    // USE.
    db().execute("UPDATE " + table(tables::CUPARTYMST) + " SET ACTIVEFLAG = '1010' WHERE PAR_CODE = 'B02'");
    db().execute("UPDATE " + table(tables::CUPARTYMST_FIXES) + " SET SHORTCODE = ' ' WHERE PARTY_CD = 'C03'");
    // The name's beginning is what makes D04 a mirror account, and he is missing from every list
    // below. The other tests leave his name alone and do export him.
    db().execute("UPDATE " + table(tables::CUPARTYMST) + " SET PAR_NAME = 'DM-SHAH' WHERE PAR_CODE = 'D04'");
    ScreenFilters use, mcx, bse;
    mcx.activePosition = 2;
    bse.activePosition = 4;
    // With this set, even a full export passes over clients already sent. It stays off for USE,
    // whose full export therefore sends A01 again.
    mcx.alwaysUnexported = bse.alwaysUnexported = true;
    // Takes the filters by value, so each case gets its own copy and the base filters stay as they
    // are.
    const auto incremental = [](ScreenFilters f, QDate from, QDate to, bool shortCode = false) {
        f.incremental = true;
        f.openedFrom = from;
        f.openedTo = to;
        f.shortCode = shortCode;
        return f;
    };
    struct Case {
        const char* what;
        const RegistrationExchange& exchange;
        ScreenFilters filters;
        QStringList written;
    };
    // The date range works only with both ends given. With 2 to 4 June B02 falls out, but with the
    // first date alone he is back, just as in the plain incremental case.
    const Case cases[] = {
        {"USE full sends the sent again", useRegistration(), use, {"A01", "B02", "C03", "E05"}},
        {"USE incremental", useRegistration(), incremental(use, {}, {}), {"B02", "C03", "E05"}},
        {"USE opened in range",
         useRegistration(),
         incremental(use, QDate(2024, 6, 2), QDate(2024, 6, 4)),
         {"C03", "E05"}},
        {"USE one date box", useRegistration(), incremental(use, QDate(2024, 6, 2), {}), {"B02", "C03", "E05"}},
        {"USE short code", useRegistration(), incremental(use, {}, {}, true), {"B02", "E05"}},
        {"MCX full: unsent and active", mcxRegistration(), mcx, {"C03", "E05"}},
        {"MCX opened in range", mcxRegistration(), incremental(mcx, QDate(2024, 6, 4), QDate(2024, 6, 4)), {"E05"}},
        {"BSE full: unsent and active", bseRegistration(), bse, {"C03", "E05"}},
        {"BSE short code", bseRegistration(), incremental(bse, {}, {}, true), {"E05"}},
    };
    for (const Case& c : cases) {
        const QString exchange = c.exchange.code;
        RegistrationRequest request;
        request.exchange = &c.exchange;
        // One layout serves all three exchanges, because the test looks at who is chosen and not
        // at the records. Marking is not asked for, or the first case would leave nobody for the
        // incremental ones.
        request.layout = &useUccLayout();
        request.selection = screenSelection(c.filters);
        request.folder = folder.path();
        const RegistrationExport engine(session);
        EXPECT_EQ(engine.run(request).clients, c.written.size()) << c.what;
        EXPECT_EQ(engine.writtenCodes(), c.written) << c.what;
    }
}

// A flag is blank when NULL, empty or a blank, on either engine: an
// incremental export takes a client whose flag is blank or "N".
TEST_F(UccExportTest, AnIncrementalExportTakesEveryFlagBlankOrN) {
    struct Case {
        const char* flag;  // nullptr for NULL
        bool taken;
    };
    const Case cases[] = {{nullptr, true}, {"", true}, {" ", true}, {"N", true}, {"Y", false}};
    ScreenFilters incremental;
    incremental.incremental = true;
    for (const Case& c : cases) {
        // Everyone starts as sent, so A01 is the one client an export can pick and the expected
        // list is either him or empty.
        db().execute("UPDATE " + table(tables::CUPARTYMST_FIXES) + " SET EXPFLAG = 'Y'");
        // A leading character keeps an empty flag from being bound as NULL.
        db().execute("UPDATE " + table(tables::CUPARTYMST_FIXES) + " SET EXPFLAG = SUBSTR(?, 2) WHERE PARTY_CD = 'A01'",
                     {c.flag ? QVariant(QStringLiteral("x") + QLatin1String(c.flag)) : QVariant()});
        const char* what = c.flag ? c.flag : "NULL";
        // Checks the setup itself: the flag must be NULL in the NULL case and in no other. If an
        // empty text had turned into NULL on the way in, two cases would silently test the same
        // thing.
        ASSERT_EQ(value("SELECT COUNT(*) FROM " + table(tables::CUPARTYMST_FIXES) +
                        " WHERE PARTY_CD = 'A01' AND EXPFLAG IS NULL")
                          .toInt() > 0,
                  c.flag == nullptr)
            << what;
        exportAll(useRegistration(), useUccLayout(), incremental);
        // A new engine on the same session still knows who was written last, so the list does not
        // live in the engine object.
        EXPECT_EQ(RegistrationExport(session).writtenCodes(), c.taken ? QStringList{"A01"} : QStringList{}) << what;
    }
}

TEST_F(UccExportTest, AWrittenClientIsMarkedWhateverHisFlagAndJournalledOnceEitherWay) {
    struct Case {
        const char* flag;  // nullptr for NULL
        bool changes;      // the journal then names the column
    };
    // A small "y" still counts as a change, since the mark writes a capital one. With "Y" already
    // there nothing changes, and the journal entry names no column.
    const Case cases[] = {{nullptr, true}, {"", true}, {" ", true}, {"N", true}, {"y", true}, {"Y", false}};
    for (const Case& c : cases) {
        const char* what = c.flag ? c.flag : "NULL";
        // Clears the marks left by the round before, so each round starts from the same state
        // apart from A01's flag.
        db().execute("UPDATE " + table(tables::CUPARTYMST_FIXES) + " SET EXPFLAG = NULL");
        // A leading character keeps an empty flag from being bound as NULL.
        db().execute("UPDATE " + table(tables::CUPARTYMST_FIXES) +
                         " SET EXPFLAG = SUBSTR(?, 2) WHERE PARTY_CD = 'A01' AND EXCHANGE = 'USE'",
                     {c.flag ? QVariant(QStringLiteral("x") + QLatin1String(c.flag)) : QVariant()});
        // The highest journal number so far; entries above it come from the export. COALESCE
        // covers a journal that is still empty, where MAX gives NULL.
        const qint64 since = value("SELECT COALESCE(MAX(LOG_ID), 0) FROM " + table(tables::MASTER_LOG)).toLongLong();
        exportAll(useRegistration(), useUccLayout());
        EXPECT_EQ(marked("USE"), (QStringList{"A01", "B02", "C03", "D04", "E05"})) << what;
        // The left join keeps a journal entry that has no column detail and shows its column as
        // "~". A list of exactly one row also proves that A01 was journalled once.
        EXPECT_EQ(rows("SELECT M.LOG_ACTION, D.COL_NAME FROM " + table(tables::MASTER_LOG) + " M LEFT JOIN " +
                           table(tables::MASTER_LOG_DETAIL) +
                           " D ON D.LOG_ID = M.LOG_ID WHERE M.LOG_ID > ? AND M.CLIENT_CODE = 'A01'",
                       {since}),
                  QStringList{c.changes ? QStringLiteral("U|EXPFLAG") : QStringLiteral("U|~")})
            << what;
    }
}

TEST_F(UccExportTest, BatchesAreNumberedPerExchangeAndDayAndEmptyOnesCountToo) {
    EXPECT_TRUE(exportAll(useRegistration(), useUccLayout()).path.endsWith(".M01"));
    // The next number is one above the day's highest, whatever gaps lie below it: after 1 and 9
    // comes 10.
    batch(tables::USEBATCHFILE, "USE", 9);
    EXPECT_TRUE(exportAll(useRegistration(), useUccLayout()).path.endsWith(".M10"));
    batch(tables::USEBATCHFILE, "USE", 99);
    // Two digits are the least width and not a limit, so the hundredth file ends in .M100. The
    // fifth field of the header carries the same number as the file name.
    const RegistrationResult hundredth = exportAll(useRegistration(), useUccLayout());
    EXPECT_TRUE(hundredth.path.endsWith(".M100"));
    EXPECT_EQ(records(hundredth.path, u',').value(0).value(4), QStringLiteral("100"));

    // Everyone is marked on MCX now: the next one selects nobody, and its
    // number is still used up.
    ScreenFilters mcx;
    mcx.alwaysUnexported = true;
    EXPECT_EQ(exportAll(mcxRegistration(), mcxUccNewLayout(), mcx).clients, 5);
    const RegistrationResult empty = exportAll(mcxRegistration(), mcxUccNewLayout(), mcx);
    EXPECT_EQ(empty.clients, 0);
    EXPECT_EQ(records(empty.path, u',').value(0).value(5), QStringLiteral("0")) << "the header alone";
    // Two MCX files were made, one of them empty, so 3 is next. The USE numbers above do not
    // affect it.
    EXPECT_EQ(RegistrationExport(session).nextNumber(mcxRegistration()), 3);
    EXPECT_EQ(batches(tables::BATCHFILE, "MCX"), (QStringList{"1", "2"}));
    EXPECT_EQ(batches(tables::USEBATCHFILE, "USE"), (QStringList{"1", "9", "10", "99", "100"}));

    // BSE twice in a day: two files, the first under the day's old name.
    const QString first = exportAll(bseRegistration(), bseUccLayout()).path;
    // Lets the second BSE export choose the same clients again; with the marks in place it would
    // choose none.
    db().execute("UPDATE " + table(tables::CUPARTYMST_FIXES) + " SET EXPFLAG = NULL");
    const QString second = exportAll(bseRegistration(), bseUccLayout()).path;
    const QString day = db().serverDate().toString(QStringLiteral("ddMMyyyy"));
    EXPECT_EQ(QFileInfo(first).fileName(), "UCC_BSE(" + day + ").TXT");
    EXPECT_EQ(QFileInfo(second).fileName(), "UCC_BSE(" + day + ")_02.TXT");
    EXPECT_EQ(records(first, u'|').size(), 8);
    // Byte for byte the same, so for BSE the batch number shows in the file name and not in the
    // content.
    EXPECT_EQ(test::read(first), test::read(second));
    EXPECT_EQ(batches(tables::BATCHFILE, "BSE"), (QStringList{"1", "2"}));
}

TEST_F(UccExportTest, ClientsStoredOutOfCodeOrderAreWrittenInCodeOrderOverSeveralReads) {
    // More clients than one read takes, stored last code first.
    const int added = 2500;
    // Counts from 1 to the bound limit. E05's row serves merely to start the recursion with a
    // single 1.
    const QString numbers = QStringLiteral(
        "WITH RECURSIVE N (I) AS (SELECT 1 FROM %1 WHERE PAR_CODE = 'E05' UNION ALL SELECT I + 1 FROM N WHERE I < ?) ");
    // Adding 10000 gives every number five digits, so sorting the codes as text agrees with
    // sorting them as numbers: Y10001 up to Y12500.
    const QString code = QStringLiteral("'Y' || CAST(10000 + N.I AS VARCHAR(10))");
    // Copies E05's details into each new client, so that all of them pass the layout's checks. The
    // descending order puts the last code in first and makes storage order the reverse of code
    // order.
    db().execute(
        numbers.arg(table(tables::CUPARTYMST)) +
            QStringLiteral("INSERT INTO %1 (PAR_CODE, PAR_NAME, CATG, GROUPCODE, ITAXNO, PAR_ADD1, CITY, STATE, "
                           "COUNTRY, PINCODE) SELECT %2, P.PAR_NAME, P.CATG, P.GROUPCODE, P.ITAXNO, P.PAR_ADD1, "
                           "P.CITY, P.STATE, P.COUNTRY, P.PINCODE FROM N, %1 P WHERE P.PAR_CODE = 'E05' "
                           "ORDER BY N.I DESC")
                .arg(table(tables::CUPARTYMST), code),
        {added});
    // The export also needs a row per exchange; these clients get one for USE alone.
    db().execute(numbers.arg(table(tables::CUPARTYMST)) +
                     QStringLiteral("INSERT INTO %1 (PARTY_CD, EXCHANGE) SELECT %2, 'USE' FROM N ORDER BY N.I DESC")
                         .arg(table(tables::CUPARTYMST_FIXES), code),
                 {added});

    const RegistrationResult done = exportAll(useRegistration(), useUccLayout());
    const QList<QStringList> lines = records(done.path, u',');
    // 2500 added clients, the fixture's five and one header line make 2506 lines. The header's own
    // count leaves itself out, so it says 2505.
    ASSERT_EQ(lines.size(), added + 6);
    EXPECT_EQ(lines[0].value(5), QString::number(added + 5)) << "the header counts every client";
    QStringList codes;
    for (qsizetype i = 1; i < lines.size(); ++i)
        codes << lines[i].value(0);
    // Sorting and removing duplicates changes nothing if the file is already in order with each
    // client once, so one comparison proves both.
    QStringList ordered = codes;
    std::sort(ordered.begin(), ordered.end());
    ordered.removeDuplicates();
    EXPECT_EQ(codes, ordered) << "each client once, in code order";
    // Index 5 is the first place after A01 to E05.
    EXPECT_EQ(codes.value(5), QStringLiteral("Y10001"));
    EXPECT_EQ(RegistrationExport(session).writtenCodes(), codes);
    EXPECT_EQ(marked("USE"), codes);
}

TEST_F(UccExportTest, TwoWorkstationsExportingAtOnceGetTwoNumbers) {
    QList<int> numbers(2);
    const QString path = folder.path();
    // Both sessions draw a number at the same moment and must not get the same one. Each worker
    // fills its own place in the list, so the two do not write over each other. Marking is not
    // requested here.
    test::atOnce(database, owner(), 2, [&](Session& s, int i) {
        RegistrationRequest request;
        request.exchange = &mcxRegistration();
        request.layout = &mcxUccOldLayout();
        request.selection = screenSelection({});
        request.folder = path;
        numbers[i] = RegistrationExport(s).run(request).number;
    });
    // Either session may come first, so the numbers are compared in sorted order. Two files in the
    // folder show that neither replaced the other's.
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (QList<int>{1, 2}));
    EXPECT_EQ(QDir(path).entryList(QDir::Files).size(), 2);
}

TEST_F(UccExportTest, TheMarksAreJournalledAsTheRowJournalJournalsEachRow) {
    // As the log-in sets them; a mark that changes nothing is journalled
    // without a column, as the row journal does it.
    SetSessionContext(session, QLatin1String(kContextUser), QStringLiteral("CLERK"));
    SetSessionContext(session, QLatin1String(kContextMachine), QStringLiteral("pc1"));
    SetSessionContext(session, QLatin1String(kContextProgram), QLatin1String(kProgramName));
    // Sets up the three kinds of earlier flag the journal must tell apart: NULL for most, "N" for
    // B02 and "Y" for C03. It runs before each way of marking, so both begin from the same state.
    const auto unmark = [&] {
        db().execute("UPDATE " + table(tables::CUPARTYMST_FIXES) + " SET EXPFLAG = NULL");
        db().execute("UPDATE " + table(tables::CUPARTYMST_FIXES) + " SET EXPFLAG = 'N' WHERE PARTY_CD = 'B02'");
        db().execute("UPDATE " + table(tables::CUPARTYMST_FIXES) + " SET EXPFLAG = 'Y' WHERE PARTY_CD = 'C03'");
    };
    const auto lastLog = [&] { return value("SELECT MAX(LOG_ID) FROM " + table(tables::MASTER_LOG)).toLongLong(); };
    // Leaves out the journal's own numbers and sorts by client and column, so that two journals
    // made at different times can be compared as plain lists.
    const auto journalSince = [&](qint64 id) {
        return rows(
            "SELECT M.LOG_USER, M.LOG_IP, M.LOG_ACTION, M.LOG_TABLE_NAME, M.LOG_APP, M.CLIENT_CODE, "
            "D.COL_NAME, D.OLD_VALUE, D.NEW_VALUE FROM " +
                table(tables::MASTER_LOG) + " M LEFT JOIN " + table(tables::MASTER_LOG_DETAIL) +
                " D ON D.LOG_ID = M.LOG_ID WHERE M.LOG_ID > ? ORDER BY M.CLIENT_CODE, D.COL_NAME",
            {id});
    };
    unmark();
    RegistrationRequest request;
    request.exchange = &useRegistration();
    request.layout = &useUccLayout();
    request.selection = screenSelection({});
    request.folder = folder.path();
    const RegistrationExport engine(session);
    // This run serves to establish which clients were written. It does not mark them, so the
    // marking can then be done in two ways and compared.
    engine.run(request);
    const QStringList codes = engine.writtenCodes();
    ASSERT_EQ(codes, (QStringList{"A01", "B02", "C03", "D04", "E05"}));

    // Each row through the row journal, as every other change of the table.
    qint64 since = lastLog();
    {
        db::Transaction marking(db());
        db().execute("UPDATE " + table(tables::CUPARTYMST_FIXES) + " SET EXPFLAG = 'Y' WHERE EXCHANGE = 'USE'");
        marking.commit();
    }
    const QStringList eachRow = journalSince(since);
    ASSERT_EQ(eachRow.size(), 5);
    // An old NULL shows as "~" and an old "N" as itself. C03 already had "Y", so his entry has
    // neither column nor values.
    EXPECT_EQ(eachRow.value(0), QStringLiteral("CLERK|pc1|U|CUPARTYMST_FIXES|velto|A01|EXPFLAG|~|Y"));
    EXPECT_EQ(eachRow.value(1), QStringLiteral("CLERK|pc1|U|CUPARTYMST_FIXES|velto|B02|EXPFLAG|N|Y"));
    EXPECT_EQ(eachRow.value(2), QStringLiteral("CLERK|pc1|U|CUPARTYMST_FIXES|velto|C03|~|~|~"));

    unmark();
    since = lastLog();
    // Outside run() the test has to make the calls itself: prepare() first, then the marks inside
    // a transaction.
    engine.prepare();
    {
        db::Transaction marking(db());
        engine.markWritten(QStringLiteral("USE"));
        marking.commit();
    }
    // The export's own marking has to leave the same user, machine, program and old and new values
    // as the row journal did, client by client.
    EXPECT_EQ(journalSince(since), eachRow) << "the same rows, each once";
    EXPECT_EQ(marked("USE"), codes);

    // Afterwards every change is journalled by the row journal again.
    since = lastLog();
    // A01 has a row on each of four exchanges, so one statement gives four entries. Were the row
    // journal still switched off after the marking, there would be none.
    db().execute("UPDATE " + table(tables::CUPARTYMST_FIXES) + " SET EXPFLAG = NULL WHERE PARTY_CD = 'A01'");
    EXPECT_EQ(journalSince(since).size(), 4) << "A01 on each exchange";
}

TEST_F(UccExportTest, AFailedExportLeavesNoFileNumberOrMark) {
    // A folder stands where the file would go: the file cannot take its name.
    const QString day = db().serverDate().toString(QStringLiteral("ddMMyyyy"));
    // This is the name the day's first USE export would give its file, so putting the finished
    // file in place has to fail.
    ASSERT_TRUE(QDir(folder.path()).mkdir("USE_" + day + "_UCCTMUSE.M01"));
    EXPECT_THROW(exportAll(useRegistration(), useUccLayout()), files::FileError);
    // The number and the marks must be undone along with the file, or the clients would count as
    // sent in a file that does not exist.
    EXPECT_TRUE(batches(tables::USEBATCHFILE, "USE").isEmpty());
    EXPECT_TRUE(marked("USE").isEmpty());
    // Hidden files are included, since a temporary file may be one. The blocking folder is not a
    // file and is not counted.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 0) << "no temporary file left";

    db().execute("DELETE FROM " + table(tables::CUPARA) + " WHERE EXCHANGE = 'MCX'");
    // A missing parameter row is found beforehand and comes back as a refusal with a text, whereas
    // the file error above is thrown.
    const RegistrationResult refused = exportAll(mcxRegistration(), mcxUccNewLayout());
    EXPECT_EQ(refused.outcome, velto::Outcome::Refused);
    EXPECT_EQ(refused.refusal, QStringLiteral("The exchange MCX has no parameter row (CUPARA)."));
    EXPECT_TRUE(batches(tables::BATCHFILE, "MCX").isEmpty());
}

// A letter the exchanges' code page lacks would reach the register as "?":
// every layout refuses the file, naming the client and the field, and
// draws no number and marks no one. A letter the code page has (A01's "É")
// is written.
TEST_F(UccExportTest, ALetterOutsideTheCodePageIsNamedAndNothingIsWritten) {
    // Two clients with bad letters in two different fields: the refusal has to name both, not stop
    // at the first.
    db().execute("UPDATE " + table(tables::CUPARTYMST) + " SET PAR_NAME = ? WHERE PAR_CODE = 'B02'",
                 {QStringLiteral("\u092d\u0930\u0924 HUF")});
    db().execute("UPDATE " + table(tables::CUPARTYMST) + " SET PAR_ADD1 = ? WHERE PAR_CODE = 'E05'",
                 {QStringLiteral("\u0416\u0423\u041a SADAN")});
    struct Case {
        const RegistrationExchange& exchange;
        const RegistrationLayout& layout;
    };
    const Case cases[] = {{nseRegistration(), nseUciLayout()},    {nseRegistration(), nseUciEarlierLayout()},
                          {useRegistration(), useUccLayout()},    {mcxRegistration(), mcxUccNewLayout()},
                          {mcxRegistration(), mcxUccOldLayout()}, {bseRegistration(), bseUccLayout()}};
    for (const Case& c : cases) {
        const QString what = c.exchange.code + " " + c.layout.name;
        const RegistrationResult r = exportAll(c.exchange, c.layout);
        EXPECT_EQ(r.outcome, velto::Outcome::Refused) << what.toStdString();
        EXPECT_TRUE(
            r.refusal.startsWith("Letters the file's code page (Windows-1252) has no place for; nothing was "
                                 "written: B02 field "))
            << r.refusal.toStdString();
        // Just the word with the bad letters is quoted; the HUF after it in the name is left out.
        EXPECT_TRUE(r.refusal.contains(QStringLiteral("PAR_NAME) \"\u092d\u0930\u0924\""))) << r.refusal.toStdString();
        EXPECT_TRUE(r.refusal.contains(QStringLiteral("E05 field "))) << r.refusal.toStdString();
        EXPECT_TRUE(r.refusal.contains(QStringLiteral("PAR_ADD1")) &&
                    r.refusal.contains(QStringLiteral(" \"\u0416\u0423\u041a\"")))
            << r.refusal.toStdString();
        // A next number of 1 means that no batch was used up, so the refusal came before anything
        // was recorded.
        EXPECT_EQ(RegistrationExport(session).nextNumber(c.exchange), 1) << what.toStdString();
        EXPECT_TRUE(marked(c.exchange.code).isEmpty()) << what.toStdString();
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList()) << what.toStdString();
    }

    db().execute("UPDATE " + table(tables::CUPARTYMST) + " SET PAR_NAME = 'BHARAT HUF' WHERE PAR_CODE = 'B02'");
    db().execute("UPDATE " + table(tables::CUPARTYMST) + " SET PAR_ADD1 = 'SEVA SADAN' WHERE PAR_CODE = 'E05'");
    // With plain letters in both fields the same clients go through, and all five are written.
    const RegistrationResult written = exportAll(useRegistration(), useUccLayout());
    EXPECT_EQ(written.outcome, velto::Outcome::Done);
    EXPECT_EQ(written.clients, 5);
    // C9 is the single byte Windows-1252 has for É; in UTF-8 the letter would take two bytes.
    EXPECT_TRUE(test::read(written.path).contains("RAM\xc9")) << "a letter of the code page is written as it is";
}

TEST_F(UccExportTest, AnExportKilledAnywhereLeavesItsFileNumberAndMarksTogetherOrNone) {
    // Each round kills the export one write later than the round before. Once the point lies
    // beyond the last write, the child ends by itself and the loop stops after checking that
    // complete export.
    for (int point = 1;; ++point) {
        // Stops a loop that would otherwise go on for ever if the child were killed in every
        // round.
        ASSERT_LT(point, 500) << "the export never ran to its end";
        // Numbers, marks and files all go back to nothing, so each round judges one kill alone.
        // Hidden files must go too, because a kill may leave temporary ones.
        db().execute("DELETE FROM " + table(tables::USEBATCHFILE));
        db().execute("UPDATE " + table(tables::CUPARTYMST_FIXES) + " SET EXPFLAG = NULL");
        const QDir into(folder.path());
        for (const QString& left : into.entryList(QDir::Files | QDir::Hidden))
            ASSERT_TRUE(QFile::remove(into.filePath(left)));
        const bool killed = test::runKilledAt(
            "ucc-export", point,
            {{QStringLiteral("source"), database.dataSourceText()}, {QStringLiteral("folder"), into.path()}});
        // The batch row tells on which side of the commit the kill fell. Number and marks are
        // stored together, so all five clients are marked if it is there and none if it is not.
        const bool recorded = !batches(tables::USEBATCHFILE, "USE").isEmpty();
        EXPECT_EQ(marked("USE").size(), recorded ? 5 : 0) << "killed at write " << point;
        if (!killed)
            break;
        // The same export again, as whoever saw the first one die runs it:
        // every client in one file, each file numbered, nobody sent twice.
        ASSERT_EQ(exportAll(useRegistration(), useUccLayout()).outcome, velto::Outcome::Done);
        const QStringList files = into.entryList(QDir::Files | QDir::Hidden);
        // If the first export was recorded, its file is finished under its own name and the repeat
        // adds an empty one, which makes two. If not, its leftovers are removed and the repeat
        // writes the only file.
        EXPECT_EQ(files.size(), recorded ? 2 : 1) << "killed at write " << point;
        EXPECT_EQ(batches(tables::USEBATCHFILE, "USE").size(), files.size()) << "killed at write " << point;
        QStringList sent;
        for (const QString& file : files) {
            const QList<QStringList> lines = records(into.filePath(file), u',');
            // Starts at 1 to pass over the header line.
            for (qsizetype line = 1; line < lines.size(); ++line)
                sent << lines[line].value(0);
        }
        sent.sort();
        // A client sent twice would appear twice here and break the match with the marks, and one
        // who was marked but not written would be missing.
        EXPECT_EQ(sent, marked("USE")) << "killed at write " << point;
        EXPECT_EQ(sent.size(), 5) << "killed at write " << point;
    }
}

TEST_F(UccExportTest, AFileLeftPendingTakesItsNameWhenItsNumberWasRecordedAndGoesWhenNot) {
    // As a kill leaves them: after the commit, and before it.
    const RegistrationResult done = exportAll(useRegistration(), useUccLayout());
    const QString day = db().serverDate().toString(QStringLiteral("yyyyMMdd"));
    // A pending file carries its final name followed by exchange, day and number, enough to look
    // up whether that number was recorded. The day is written year first here, unlike in the final
    // name.
    const QString committed = done.path + ".USE-" + day + "-1.pending";
    // Rebuilds the state just after the commit: number and marks are stored, but the file has not
    // yet been given its name.
    ASSERT_TRUE(QFile::rename(done.path, committed));
    // Number 2 has no batch row, so this file and the writer's temporary beside it stand for an
    // export that died before its commit.
    const QString second = QDir(folder.path()).filePath("USE_next.M02.USE-" + day + "-2.pending");
    test::write(second, "10,M,TMUSE\r\n");
    test::write(second + ".Ab12Cd", "a writer's temporary");
    // Belongs to MCX, so a USE export must leave it alone even though its number is not recorded
    // either.
    const QString mcx = QDir(folder.path()).filePath("MSEI_next.M01.MCX-" + day + "-1.pending");
    test::write(mcx, "another exchange's");

    const RegistrationResult next = exportAll(useRegistration(), useUccLayout());
    // The number of the discarded file is free again, so the new export takes 2.
    EXPECT_EQ(next.number, 2);
    EXPECT_EQ(next.clients, 0) << "the clients of the file named are not sent again";
    // Three files remain: the MCX one untouched, the first export under its own name and the new
    // one. The pending M02 file and its temporary are gone.
    EXPECT_EQ(
        QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
        (QStringList{QFileInfo(mcx).fileName(), QFileInfo(done.path).fileName(), QFileInfo(next.path).fileName()}));
    EXPECT_EQ(records(done.path, u',').size(), 6) << "the recorded file under its own name";
}

using UccScreensTest = test::UccClients<test::AuxiliaryFixture>;

TEST_F(UccScreensTest, TheClientMastersItemsWriteEachExchangesFile) {
    // The window offers the application folder as its default, which is checked through Text3
    // below.
    session.applicationFolder = folder.path();
    // Two spellings of the same server day: without dashes for the file names, with dashes for the
    // date box.
    const QString day = db().serverDate().toString(QStringLiteral("ddMMyyyy"));
    const QString today = db().serverDate().toString(QStringLiteral("dd-MM-yyyy"));
    struct Case {
        QAction* item;
        const char* title;
        bool newFormatBox;
        QString firstName;  // of a full export by client code
        QString nextName;   // of the incremental export by short code after it
        int firstClients;
        QString inactive;  // what the screen's active flag adds to what C1 lacks
    };
    const QString notActive = QStringLiteral(", not marked active on the exchange");
    const Case cases[] = {
        {master->M_UCCEXPORT_USE, "UCC Export", false, "USE_" + day + "_UCCTMUSE.M01", "USE_" + day + "_UCCTMUSE.M02",
         5, QString()},
        {master->M_UCCEXPORT_MCX, "UCC Export", true, "MSEI_" + day + "_UCCTMMCX.M01", "MSEI_" + day + "_UCCTMMCX.M02",
         5, notActive},
        {master->m_uccbse, "Bse Ucc Export", false, "UCC_BSE(" + day + ").TXT", "UCC_BSE(" + day + ")_02.TXT", 5,
         notActive},
    };
    for (const Case& c : cases) {
        // The messages are checked by position further down, so each window has to start with an
        // empty list.
        dialogs.messages.clear();
        {
            // Two exports in one visit: a full one, then an incremental one with other options.
            // Before them comes a try with a folder that does not exist, which warns, creates
            // nothing and leaves the window open.
            auto watch = test::onModal<UccExchangeExport>([&](UccExchangeExport& w) {
                EXPECT_EQ(w.windowTitle(), QLatin1String(c.title));
                // The box that picks the new format exists for MCX alone and is a null pointer
                // elsewhere, hence the test for it before it is unticked.
                EXPECT_EQ(w.Check1 != nullptr, c.newFormatBox);
                EXPECT_TRUE(w.Option1->isChecked());
                EXPECT_FALSE(w.Text1->isEnabled());
                EXPECT_EQ(w.Text1->text(), today);
                EXPECT_EQ(w.Text3->text(), folder.path());
                EXPECT_EQ(w.Text4->text(), c.firstName);
                w.Text3->setText(folder.filePath("missing"));
                w.Command1->click();
                w.Text3->setText(folder.path());
                w.Command1->click();
                EXPECT_EQ(w.Text5->text(), QString::number(c.firstClients));
                // Straight after an export the name box already shows the file that would come
                // next.
                EXPECT_EQ(w.Text4->text(), c.nextName);
                // The short codes of clients opened today: nobody, and the
                // number is used up all the same.
                w.Option2->click();
                EXPECT_TRUE(w.Text1->isEnabled());
                w.Option4->click();
                if (w.Check1)
                    w.Check1->setChecked(false);
                w.Command1->click();
                EXPECT_EQ(w.Text5->text(), QStringLiteral("0"));
                // Closes the modal window, so that the trigger below returns and the checks after
                // it can run.
                w.reject();
            });
            c.item->trigger();
        }
        const QString first = folder.filePath(c.firstName), next = folder.filePath(c.nextName);
        // C1, chosen by both, lacks what the file needs: named, with all he lacks.
        const QString lacking = "no PAN, no city, no state, no country, no pin code" + c.inactive + ").";
        const QString leftOut = "\n\nLeft out by the file's checks of their details: C1 (";
        // C1 is picked by both exports but lacks details, so he is left out and named with
        // everything that is wrong. The short code counts against him just in the second export,
        // which asks for it.
        EXPECT_EQ(dialogs.texts(),
                  (QStringList{"Given Path Doesn't Exist", "File Exported At : " + first + leftOut + lacking,
                               "File Exported At : " + next + leftOut + "no short code, " + lacking}))
            << c.title;
        ASSERT_EQ(dialogs.messages.size(), 3u);
        EXPECT_EQ(dialogs.messages.at(0).title, QStringLiteral("Validate"));
        EXPECT_EQ(dialogs.messages.at(0).icon, ui::Icon::Warning);
        EXPECT_EQ(dialogs.messages.at(1).title, QStringLiteral("Message"));
        EXPECT_EQ(dialogs.messages.at(1).icon, ui::Icon::Information);
        EXPECT_FALSE(QFileInfo::exists(folder.filePath("missing")));
        EXPECT_TRUE(QFileInfo::exists(first) && QFileInfo::exists(next));
    }
    // The first MCX file was written with the new format ticked, and its client line has 236
    // fields. The second, written with it unticked, has a header that counts 0 clients.
    EXPECT_EQ(records(folder.filePath("MSEI_" + day + "_UCCTMMCX.M01"), u',').value(1).size(), 236);
    EXPECT_EQ(records(folder.filePath("MSEI_" + day + "_UCCTMMCX.M02"), u',').value(0).value(5), "0");
    // C1 is marked on no exchange: a client left out by the checks stays unsent and is picked
    // again next time.
    for (const char* exchange : {"USE", "MCX", "BSE"})
        EXPECT_EQ(marked(exchange), (QStringList{"A01", "B02", "C03", "D04", "E05"})) << exchange;
}

}  // namespace

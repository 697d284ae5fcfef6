/*
 * Runs the bulk loader against the engine under test, from the text of a control file to the rows,
 * counts, log and bad file it leaves. The usual test makes a table, parses its control file with
 * control(), loads through loadCommitted() and reads the table back with rows(). Because rows()
 * sorts by the columns it is given and shows NULL as "<null>", expected rows stand in sorted
 * order, not in the order of the data. Tests that look at the transaction itself call load()
 * directly.
 */
#include "LoaderFixture.h"

#include <QBuffer>

using namespace velto;
using namespace velto::db;
using namespace velto::loader;

namespace {

class LoaderTest : public test::LoaderFixture {};

}  // namespace

TEST_F(LoaderTest, LoadsEachFieldAsTheControlFileSays) {
    makeTable(QStringLiteral("T"), QStringLiteral("(A VARCHAR2(20), B VARCHAR2(10), N NUMBER(8,2), C VARCHAR2(10))"));
    // Only A has a trim, so "  y  " keeps its blanks in B. The second record's first field begins
    // with a 2, not a quote, so its quotes stay as plain text, doubled ones included. Its last
    // field is one blank, which is stored as a blank and not as NULL.
    const ControlFile c =
        control(QStringLiteral("LOAD DATA\nINFILE *\nINTO TABLE {owner}.t APPEND\n"
                               "FIELDS TERMINATED BY ',' OPTIONALLY ENCLOSED BY '\"'\n"
                               "TRAILING NULLCOLS\n(A \"trim(:A)\", B, N, C)\nBEGINDATA\n"
                               "1  x  ,  y  ,1.5,\"c,d\"\n"
                               "2  \"say \"\"hi\"\"\"  ,,, \n"
                               "3,b\n"
                               "4,b,3,d,extra,\"fields\n"));
    const LoadCounts counts = loadCommitted(c);
    // The third record ends after B, and TRAILING NULLCOLS turns the missing N and C into NULL
    // instead of a rejection. The fourth has two fields more than there are columns; they are
    // passed over, even though the last opens a quote it never closes.
    EXPECT_EQ(counts.read, 4);
    EXPECT_EQ(counts.loaded, 4);
    EXPECT_EQ(counts.rejected, 0);
    EXPECT_EQ(rows(QStringLiteral("T"), QStringLiteral("A, B, N, C")),
              (QList<QStringList>{{"1  x", "  y  ", "1.5", "c,d"},
                                  {"2  \"say \"\"hi\"\"\"", "<null>", "<null>", " "},
                                  {"3", "b", "<null>", "<null>"},
                                  {"4", "b", "3", "d"}}));
}

// A number the loader takes as it was written is stored as the same value,
// in the same storage, as the checked text a bound statement stores: the
// order log's reports compare and sum what either path wrote.
TEST_F(LoaderTest, NumbersTakenAsWrittenAreStoredAsTheirCheckedText) {
    // BULK tells the two copies of a row apart: the loader writes Y, while the bound INSERT leaves
    // it NULL. K pairs them.
    const QString columns = QStringLiteral("(K NUMBER(3), BULK VARCHAR2(1), P NUMBER(6,2), Q NUMBER(3), A NUMBER)");
    makeTable(QStringLiteral("N"), columns);
    // The texts mix plain numbers with forms that could be stored differently: trailing zeros,
    // leading zeros, a negative zero, an exponent, and 1.005, which lies halfway between two
    // values at P's 2 decimals.
    const QList<QStringList> texts{{"12.3", "7", "51.2000"},   {"0", "0", "0"},         {"-0.05", "-7", "-0.5"},
                                   {"12.30", "500", "0.1"},    {"1.005", "007", "1e3"}, {"12", "-0", "123456.789"},
                                   {"0.5", "999", "-12.0000"}, {"9999.99", "1", "7"}};
    QString data;
    for (qsizetype k = 0; k < texts.size(); ++k)
        data += QStringLiteral("%1,Y,%2\n").arg(k).arg(texts[k].join(u','));
    loadCommitted(control(QStringLiteral("LOAD DATA INFILE * INTO TABLE {owner}.N APPEND FIELDS TERMINATED BY ','\n"
                                         "(K, BULK, P, Q, A)\nBEGINDATA\n") +
                          data));
    const QString table = qualified(owner(), QStringLiteral("N"));
    const ValueChecker checker(parseColumnList(columns));
    for (qsizetype k = 0; k < texts.size(); ++k) {
        // The checker takes a column by its place in the whole list, counted from 0. K is 0 and
        // BULK is 1, so the first text belongs to P at 2. Each text here must pass its check,
        // because the result is dereferenced at once.
        Params values{k};
        for (qsizetype i = 0; i < texts[k].size(); ++i)
            values.add(*checker.checkText(int(i) + 2, texts[k][i]));
        db().execute(QStringLiteral("INSERT INTO %1 (K, P, Q, A) VALUES (?, ?, ?, ?)").arg(table), values);
    }
    // Comparing the values as text also catches a difference in storage: SQLite casts an integer
    // 12 to "12" but a real 12 to "12.0", though the two are equal as numbers. A row that differs
    // drops out of the join, so the count falls below the 8 texts.
    for (const QString column : {"P", "Q", "A"})
        EXPECT_EQ(
            db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 b JOIN %1 s ON s.K = b.K AND s.BULK IS NULL "
                                       "AND CAST(s.%2 AS VARCHAR(40)) = CAST(b.%2 AS VARCHAR(40)) WHERE b.BULK = 'Y'")
                            .arg(table, column))
                .toInt(),
            texts.size())
            << column.toStdString();
}

TEST_F(LoaderTest, EnclosedFieldsDropTheirQuotesAndBlanksAround) {
    makeTable(QStringLiteral("T"), QStringLiteral("(K VARCHAR2(2), A VARCHAR2(20))"));
    // In the first record the comma inside the quotes does not split the field, each doubled quote
    // becomes one, and the blanks outside the quotes go, leaving a, "b" as the value. An empty
    // pair of quotes loads as NULL. A quote in the middle of a field, as in x"y, is ordinary text.
    const ControlFile c =
        control(QStringLiteral("LOAD DATA INFILE * INTO TABLE {owner}.T APPEND FIELDS TERMINATED BY ','\n"
                               "OPTIONALLY ENCLOSED BY '\"' (K, A)\nBEGINDATA\n"
                               "1,  \"a, \"\"b\"\"\"  \n"
                               "2,\"\"\n"
                               "3,x\"y\n"));
    loadCommitted(c);
    EXPECT_EQ(rows(QStringLiteral("T"), QStringLiteral("K, A")),
              (QList<QStringList>{{"1", "a, \"b\""}, {"2", "<null>"}, {"3", "x\"y"}}));
}

TEST_F(LoaderTest, RejectedRecordsGoToTheBadFileAndTheLogAndTheRestLoads) {
    // The widths are chosen so that the data can fall just inside or just outside them. PRICE
    // takes 4 digits before its point and 2 after: 9999.994 rounds to 9999.99 and loads, while
    // 9999.995 rounds up to 10000.00 and is rejected.
    makeTable(QStringLiteral("R"),
              QStringLiteral("(CODE VARCHAR2(5), QTY NUMBER(3), PRICE NUMBER(6,2), AMT NUMBER, CH CHAR(2))"));
    // Without TRAILING NULLCOLS a short record is an error: ok9 has only two fields and fails at
    // PRICE, the first column it lacks. The record of commas alone is neither loaded nor rejected
    // but discarded, as all its fields are null.
    const ControlFile c =
        control(QStringLiteral("LOAD DATA\nINFILE *\nINTO TABLE {owner}.R APPEND\n"
                               "FIELDS TERMINATED BY ',' OPTIONALLY ENCLOSED BY '\"'\n"
                               "(CODE, QTY, PRICE, AMT, CH)\nBEGINDATA\n"
                               "ok1,1,1.25,7,ab\n"
                               "toolong,1,1,1,ab\n"
                               "ok2,1000,1,1,ab\n"
                               "ok3,2.5,1,1,ab\n"
                               "ok4,x1,1,1,ab\n"
                               "ok5,1,9999.995,1,ab\n"
                               "ok6,1,9999.994,1,ab\n"
                               "\"ok7\"x,1,1,1,ab\n"
                               "ok8,1,1,1,\"ab\n"
                               "ok9,1\n"
                               "ok10,1,1,1,abc\n"
                               ",,,,\n"
                               "ok13,-0.004,1e2,-1.5e-1, a\n"
                               "ok14, -1 ,  ,1,ab\n"
                               // More than a double keeps whole: one engine would store it, the other its double.
                               "ok15,1,1,1234567890123456789012345,ab\n"));
    LoadOptions options;
    options.logPath = dir.filePath(QStringLiteral("imp.log"));
    options.badPath = dir.filePath(QStringLiteral("imp.bad"));
    const LoadCounts counts = loadCommitted(c, options);
    // Each record read ends in exactly one of the other three counts: 9 rejected, 1 discarded and
    // 5 loaded make 15.
    EXPECT_EQ(counts.read, 15);
    EXPECT_EQ(counts.rejected, 9);
    EXPECT_EQ(counts.discarded, 1);
    EXPECT_EQ(counts.loaded, 5);
    // Extra decimals are rounded rather than refused: 2.5 becomes 3 in QTY, and -0.004 becomes 0.
    // Blanks around a number are dropped and a number of blanks alone is NULL, but the text " a"
    // keeps its leading blank. CODE sorts as text, so ok13 comes before ok3.
    EXPECT_EQ(rows(QStringLiteral("R"), QStringLiteral("CODE, QTY, PRICE, AMT, CH")),
              (QList<QStringList>{{"ok1", "1", "1.25", "7", "ab"},
                                  {"ok13", "0", "100", "-0.15", " a"},
                                  {"ok14", "-1", "<null>", "1", "ab"},
                                  {"ok3", "3", "1", "1", "ab"},
                                  {"ok6", "1", "9999.99", "1", "ab"}}));

    // Records are numbered by their place among all those read, so good and discarded ones leave
    // gaps: the first rejection is record 2. The discarded record 12 has no entry of its own and
    // shows only in the totals.
    const QString table = owner() + QStringLiteral(".R");
    EXPECT_EQ(readText(options.logPath),
              QStringLiteral("Table %1, APPEND\n"
                             "Data: the control file\n"
                             "Bad file: %2\n"
                             "\n"
                             "Record 2: Rejected - Error on table %1, column CODE.\n"
                             "\"toolong\" is longer than 5 characters\n"
                             "\n"
                             "Record 3: Rejected - Error on table %1, column QTY.\n"
                             "\"1000\" has more than 3 digits before its point\n"
                             "\n"
                             "Record 5: Rejected - Error on table %1, column QTY.\n"
                             "\"x1\" is no number\n"
                             "\n"
                             "Record 6: Rejected - Error on table %1, column PRICE.\n"
                             "\"9999.995\" rounded to 2 decimals has more than 4 digits before its point\n"
                             "\n"
                             "Record 8: Rejected - Error on table %1, column CODE.\n"
                             "text follows a closing quote\n"
                             "\n"
                             "Record 9: Rejected - Error on table %1, column CH.\n"
                             "a quote is not closed\n"
                             "\n"
                             "Record 10: Rejected - Error on table %1, column PRICE.\n"
                             "Column not found before end of logical record (use TRAILING NULLCOLS)\n"
                             "\n"
                             "Record 11: Rejected - Error on table %1, column CH.\n"
                             "\"abc\" is longer than 2 characters\n"
                             "\n"
                             "Record 15: Rejected - Error on table %1, column AMT.\n"
                             "\"1234567890123456789012345\" has more than 15 digits before its point\n"
                             "\n"
                             "Table %1:\n"
                             "  5 Rows successfully loaded.\n"
                             "  9 Rows not loaded due to data errors.\n"
                             "  1 Row not loaded because all fields were null.\n"
                             "\n"
                             "Total logical records skipped:             0\n"
                             "Total logical records read:               15\n"
                             "Total logical records rejected:            9\n"
                             "Total logical records discarded:           1\n")
                  .arg(table, options.badPath));
    // The user reads each by its field and column, in words.
    EXPECT_EQ(counts.rejections.kept().last().reason,
              QStringLiteral("field 4 AMT: \"1234567890123456789012345\" has more than 15 digits before its point"));
    // The bad file holds the rejected records in the order of the data and with their quotes as
    // written. Each ends in CR LF, although the data here ends its lines with LF alone. The
    // discarded record is not among them.
    EXPECT_EQ(readText(options.badPath), QStringLiteral("toolong,1,1,1,ab\r\nok2,1000,1,1,ab\r\nok4,x1,1,1,ab\r\n"
                                                        "ok5,1,9999.995,1,ab\r\n\"ok7\"x,1,1,1,ab\r\nok8,1,1,1,\"ab\r\n"
                                                        "ok9,1\r\nok10,1,1,1,abc\r\n"
                                                        "ok15,1,1,1234567890123456789012345,ab\r\n"));
}

TEST_F(LoaderTest, SkippedRecordsAreCountedAndNeverRead) {
    makeTable(QStringLiteral("T"), QStringLiteral("(A VARCHAR2(2))"));
    // Either heading is longer than the 2 characters A holds, so a heading that was checked would
    // show up as rejected. The skipped lines are not part of the read count either.
    const LoadCounts counts = loadCommitted(control(
        QStringLiteral("OPTIONS (skip=2)\nLOAD DATA INFILE * INTO TABLE {owner}.T APPEND FIELDS TERMINATED BY ','\n"
                       "(A)\nBEGINDATA\nheading far too long\nsecond heading\nx\ny\n")));
    EXPECT_EQ(counts.skipped, 2);
    EXPECT_EQ(counts.read, 2);
    EXPECT_EQ(counts.rejected, 0);
    EXPECT_EQ(rows(QStringLiteral("T"), QStringLiteral("A")), (QList<QStringList>{{"x"}, {"y"}}));
}

TEST_F(LoaderTest, TruncateEmptiesTheTableInsideTheTransactionAndARollbackTakesAllBack) {
    makeTable(QStringLiteral("T"), QStringLiteral("(A VARCHAR2(5))"));
    db().execute(QStringLiteral("INSERT INTO %1 (A) VALUES ('old')").arg(table("T")));
    // The %1 stays open for the load mode, so one text serves both loads; control() fills in
    // {owner} later.
    const QString text = QStringLiteral(
        "LOAD DATA INFILE * INTO TABLE {owner}.T %1 FIELDS TERMINATED BY ','\n"
        "(A)\nBEGINDATA\nnew1\nnew2\n");
    {
        // This transaction is never committed, so leaving the block rolls it back.
        Transaction work(db());
        const LoadCounts counts = load(db(), control(text.arg(QStringLiteral("TRUNCATE"))));
        EXPECT_EQ(counts.loaded, 2);
        // The transaction goes on after the load.
        db().execute(QStringLiteral("INSERT INTO %1 (A) VALUES ('more')").arg(table("T")));
        // The old row is already gone for this transaction, and a statement run after the load
        // adds to the same table.
        EXPECT_EQ(rows(QStringLiteral("T"), QStringLiteral("A")), (QList<QStringList>{{"more"}, {"new1"}, {"new2"}}));
    }
    // The rollback must bring back the emptied row as well as remove the new ones; a truncation
    // committed on its own would leave the table without "old".
    EXPECT_EQ(rows(QStringLiteral("T"), QStringLiteral("A")), (QList<QStringList>{{"old"}}));

    // APPEND keeps the row that is there, in contrast to the TRUNCATE above.
    loadCommitted(control(text.arg(QStringLiteral("APPEND"))));
    EXPECT_EQ(rows(QStringLiteral("T"), QStringLiteral("A")), (QList<QStringList>{{"new1"}, {"new2"}, {"old"}}));
}

TEST_F(LoaderTest, RefusesBeforeLoadingAnything) {
    makeTable(QStringLiteral("T"), QStringLiteral("(A VARCHAR2(5), D DATE)"));
    const QString head = QStringLiteral("LOAD DATA INFILE * INTO TABLE {owner}.%1 APPEND FIELDS TERMINATED BY ','\n");
    // Tries one load and returns the refusal's message. A load that goes through returns "loaded",
    // which matches none of the expected messages, so a missing refusal fails the test.
    const auto refusal = [&](const QString& table, const QString& columns, bool inTransaction = true) {
        const ControlFile c = control(head.arg(table) + columns + QStringLiteral("\nBEGINDATA\nx,y\n"));
        // The optional lets the same code run with no transaction at all. When there is one, it
        // ends uncommitted as the lambda returns.
        std::optional<Transaction> work;
        if (inTransaction)
            work.emplace(db());
        try {
            load(db(), c);
        } catch (const Refused& e) {
            return e.message();
        }
        return QStringLiteral("loaded");
    };
    EXPECT_EQ(refusal(QStringLiteral("T"), QStringLiteral("(A)"), false),
              QStringLiteral("The bulk loader runs only inside an open transaction."));
    EXPECT_EQ(refusal(QStringLiteral("NOPE"), QStringLiteral("(A)")),
              QStringLiteral("Line 1 of the control file: there is no table %1.NOPE").arg(owner()));
    EXPECT_EQ(refusal(QStringLiteral("T"), QStringLiteral("(A,\nB)")),
              QStringLiteral("Line 3 of the control file: table %1.T has no column B").arg(owner()));
    // D exists, but its type alone is enough for a refusal, before the value y is looked at.
    EXPECT_EQ(refusal(QStringLiteral("T"), QStringLiteral("(A, D)")),
              QStringLiteral("Line 2 of the control file: column D of table %1.T is DATE, which the loader does not "
                             "fill")
                  .arg(owner()));
    EXPECT_EQ(rows(QStringLiteral("T"), QStringLiteral("A")), QList<QStringList>());
}

TEST_F(LoaderTest, ColumnsMapByNameAndATrimMayTakeAnotherField) {
    makeTable(QStringLiteral("T"), QStringLiteral("(C VARCHAR2(5), B VARCHAR2(5), A VARCHAR2(5))"));
    // The table lists its columns as C, B, A while the control file lists A, B, C, so filling by
    // position would swap the values. C's trim names field A: C receives "a" and its own field "c"
    // is not stored, while A itself keeps the blanks of " a ".
    loadCommitted(
        control(QStringLiteral("LOAD DATA INFILE * INTO TABLE {owner}.T APPEND FIELDS TERMINATED BY ','\n"
                               "(A, B, C \"trim(:A)\")\nBEGINDATA\n a ,b,c\n")));
    EXPECT_EQ(rows(QStringLiteral("T"), QStringLiteral("A, B, C")), (QList<QStringList>{{" a ", "b", "a"}}));
}

TEST_F(LoaderTest, ReadsTheNamedFileInItsCodePageAndWritesBadRecordsBackAsRead) {
    makeTable(QStringLiteral("T"), QStringLiteral("(K VARCHAR2(2), A VARCHAR2(4))"));
    // The apostrophe in the name makes controlFileQuoted() prove that it can quote a path holding
    // one.
    const QString data = dir.filePath(QStringLiteral("it's.txt"));
    // Width is counted in characters, not in UTF-8 bytes: the first value is 4 characters and
    // fits, though its é takes two bytes in UTF-8. The third has 5 characters and is rejected.
    // Byte 80 reads as the euro sign, and 81, which has no character in Windows-1252, as U+0081.
    writeBytes(data, "1,caf\xE9\r\n2,\x80\x81\r\n3,na\xEFve\r\n");
    LoadOptions options;
    options.badPath = dir.filePath(QStringLiteral("bad.txt"));
    const LoadCounts counts = loadCommitted(
        control(QStringLiteral("LOAD DATA INFILE %1 INTO TABLE {owner}.T APPEND FIELDS TERMINATED BY ','\n"
                               "(K, A)")
                    .arg(controlFileQuoted(data))),
        options);
    EXPECT_EQ(counts.loaded, 2);
    EXPECT_EQ(rows(QStringLiteral("T"), QStringLiteral("K, A")),
              (QList<QStringList>{{"1", QStringLiteral("caf\u00e9")}, {"2", QStringLiteral("\u20ac\u0081")}}));
    // Compared as bytes, because readText() decodes UTF-8 and the bad file must hold the single
    // byte EF as it came in.
    EXPECT_EQ(readBytes(options.badPath), QByteArray("3,na\xEFve\r\n"));
}

TEST_F(LoaderTest, AStreamHandedInWithApostrophesAsBlanks) {
    makeTable(QStringLiteral("T"), QStringLiteral("(A VARCHAR2(10), B VARCHAR2(3))"));
    QByteArray bytes("O'Neil,x\nD'Souza,long\n");
    // The buffer points at bytes and does not copy them, so bytes must outlive the load. The
    // stream is handed over unopened.
    QBuffer stream(&bytes);
    LoadOptions options;
    options.data = &stream;
    options.dataName = QStringLiteral("NOTIS.csv");
    options.apostrophesAsBlanks = true;
    options.logPath = dir.filePath(QStringLiteral("log.txt"));
    options.badPath = dir.filePath(QStringLiteral("bad.txt"));
    // The control file's own records are not read when a stream is handed in.
    const LoadCounts counts = loadCommitted(
        control(QStringLiteral("LOAD DATA INFILE * INTO TABLE {owner}.T TRUNCATE FIELDS TERMINATED BY ',' (A, B)\n"
                               "BEGINDATA\nnot,this\n")),
        options);
    EXPECT_EQ(counts.read, 2);
    // The apostrophe becomes a blank in the stored value. The second record is rejected for B,
    // where "long" has 4 characters and only 3 fit.
    EXPECT_EQ(rows(QStringLiteral("T"), QStringLiteral("A, B")), (QList<QStringList>{{"O Neil", "x"}}));
    // The replacement does not reach the bad file, which keeps the apostrophe of the record as it
    // was handed in.
    EXPECT_EQ(readBytes(options.badPath), QByteArray("D'Souza,long\r\n"));
    // A stream has no path, so the log names the data by dataName.
    EXPECT_TRUE(readText(options.logPath).contains(QStringLiteral("Data: NOTIS.csv\n")));
}

TEST_F(LoaderTest, IntoTheSessionsTemporaryCopyWithTheTablesChecks) {
    makeTable(QStringLiteral("T"), QStringLiteral("(A VARCHAR2(3))"));
    db().dialect().createTempTable(db(), QStringLiteral("T_WORK"), parseColumnList(QStringLiteral("(A VARCHAR2(3))")));
    LoadOptions options;
    // The rows go to T_WORK, while the control file still names T, whose column width of 3 rejects
    // "abcd".
    options.temporaryTable = QStringLiteral("T_WORK");
    options.logPath = dir.filePath(QStringLiteral("log.txt"));
    const LoadCounts counts = loadCommitted(
        control(QStringLiteral("LOAD DATA INFILE * INTO TABLE {owner}.T TRUNCATE FIELDS TERMINATED BY ',' (A)\n"
                               "BEGINDATA\nabc\nabcd\n")),
        options);
    EXPECT_EQ(counts.loaded, 1);
    EXPECT_EQ(counts.rejected, 1);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table("T"))).toInt(), 0);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT A FROM T_WORK")).toString(), QStringLiteral("abc"));
    // The log's first line names both tables, so a reader can tell that T itself was not filled.
    EXPECT_TRUE(readText(options.logPath)
                    .startsWith(QStringLiteral("Table %1.T, loaded into the session's temporary table T_WORK, "
                                               "TRUNCATE\n")
                                    .arg(owner())));
}

TEST_F(LoaderTest, ReportsProgressEveryTenThousandRecords) {
    makeTable(QStringLiteral("T"), QStringLiteral("(A NUMBER(6))"));
    QByteArray bytes;
    for (int i = 1; i <= 25000; ++i)
        bytes += QByteArray::number(i) + '\n';
    QBuffer stream(&bytes);
    LoadOptions options;
    options.data = &stream;
    QList<qint64> seen;
    // The callback adds to seen by reference, so seen has to live until the load returns.
    options.progress = [&](qint64 records) { seen << records; };
    const LoadCounts counts = loadCommitted(
        control(QStringLiteral("LOAD DATA INFILE * INTO TABLE {owner}.T APPEND FIELDS TERMINATED BY ',' (A)")),
        options);
    EXPECT_EQ(counts.loaded, 25000);
    // Progress comes after each full ten thousand; the last 5000 records bring no call of their
    // own, so a caller cannot take the last call as the end.
    EXPECT_EQ(seen, (QList<qint64>{10000, 20000}));
    // The sum of 1 to 25000 also shows a row lost and another written twice, which the count alone
    // would miss.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT SUM(A) FROM %1").arg(table("T"))).toLongLong(), 25000LL * 25001 / 2);
}

TEST_F(LoaderTest, ACheckOnlyCountsAndRejectsAsALoadWouldAndWritesNothing) {
    makeTable(QStringLiteral("R"), QStringLiteral("(CODE VARCHAR2(5), QTY NUMBER(3))"));
    // This row is the witness: the control file says TRUNCATE, so a check that emptied the table
    // would remove it.
    db().execute(QStringLiteral("INSERT INTO %1 (CODE, QTY) VALUES ('kept', 1)")
                     .arg(db::qualified(owner(), QStringLiteral("R"))));
    const ControlFile c =
        control(QStringLiteral("LOAD DATA\nINFILE *\nINTO TABLE {owner}.R TRUNCATE\n"
                               "FIELDS TERMINATED BY ','\n(CODE, QTY)\nBEGINDATA\n"
                               "ok1,1\ntoolong,1\nok2,1000\n,\nok3,2\n"));
    LoadOptions options;
    options.checkOnly = true;
    // The transaction is committed, so anything the check had written would still be there for
    // rows() to find.
    const LoadCounts counts = loadCommitted(c, options);
    EXPECT_EQ(counts.read, 5);
    EXPECT_EQ(counts.rejected, 2);
    EXPECT_EQ(counts.discarded, 1);
    // Of the five records, "toolong" and the quantity 1000 are rejected and the lone comma is
    // discarded, which leaves ok1 and ok3.
    EXPECT_EQ(counts.loaded, 2) << "the records that would be loaded";
    EXPECT_EQ(counts.rejections.count(), 2);
    EXPECT_EQ(rows(QStringLiteral("R"), QStringLiteral("CODE, QTY")), (QList<QStringList>{{"kept", "1"}}))
        << "neither truncated nor written";
}

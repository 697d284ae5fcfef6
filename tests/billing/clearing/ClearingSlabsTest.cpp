/*
 * Saves, lists, views and deletes clearing slabs in a test database and reads the stored columns
 * back. The first fixture sets the password, and a typical test takes a complete entry from
 * boxes(), changes one or two boxes, passes it to saveSlab and checks the row through onlyRow()
 * and column(). The last argument of saveSlab decides what a save does: the id of an existing row
 * rewrites that row, while std::nullopt or an id no longer in the table adds one. The second
 * fixture builds party masters under other owners, which ownCodeKnown finds only after they are
 * registered in the session.
 */
#include "TestDatabase.h"
#include "billing/clearing/ClearingSlabs.h"
#include "platform/db/Dialect.h"

using namespace velto;
using namespace velto::billing::clearing;

namespace {

const QString kPassword = QStringLiteral("Slab#Key9");

// GoogleTest builds a new fixture for each test, so the password is set again before every body. A
// test that needs it absent has to delete it itself.
class ClearingSlabsTest : public test::DatabaseTest {
protected:
    ClearingSlabsTest() { setClearingPassword(session, kPassword); }

    // The boxes as the screen opens them, for own code `code`.
    static SlabEntry boxes(const QString& code) {
        SlabEntry e;
        // Gives every box a key. The two number kinds start at "0" and the rest empty, so a test
        // that wants NULL in a NullWhenEmpty column must clear that box itself.
        for (const SlabBox& box : kSlabBoxes)
            e.insert(QString::fromLatin1(box.column),
                     box.kind == BoxKind::LeadingNumber || box.kind == BoxKind::NullWhenEmpty ? "0" : "");
        e["FIRMNUMBER"] = firmNumberOf("NSE");
        e["EXCD"] = "NSE";
        e["OOWNCODE"] = code;
        // Dates are typed day first: 01-04-2020 is stored as 1 April, as the reload test checks on
        // DTOFTRAN.
        e["TRDATE"] = e["DTOFTRAN"] = "01-04-2020";
        return e;
    }
    QVariant column(const QString& name, qint64 rowId) {
        // Column and table names cannot be bound as parameters, so they go into the text; the row
        // id is bound.
        return value(QStringLiteral("SELECT %1 FROM %2 WHERE ROW_ID = ?").arg(name, table(tables::TXNCHARGES)),
                     {rowId});
    }
    qint64 onlyRow() {
        // Names the newest row as long as ids grow. On an empty table MAX is NULL and this gives
        // 0, which is what the refused cases of the password test pass to deleteSlab.
        return value(QStringLiteral("SELECT MAX(ROW_ID) FROM %1").arg(table(tables::TXNCHARGES))).toLongLong();
    }
};

TEST_F(ClearingSlabsTest, OnlyTheExactPasswordOpensSaveListAndDelete) {
    const struct {
        const char* typed;
        // The refused texts differ from the password by case alone, by one trailing blank, or by
        // being empty, so neither folding case nor trimming may happen before the comparison.
        bool open;
    } cases[] = {{"slab#key9", false}, {"Slab#Key9", true}, {"Slab#Key9 ", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const qint64 before = count(tables::TXNCHARGES);
        EXPECT_EQ(saveSlab(session, c.typed, boxes("C1"), std::nullopt),
                  c.open ? SlabOutcome::Done : SlabOutcome::NotAllowed);
        EXPECT_EQ(count(tables::TXNCHARGES), before + (c.open ? 1 : 0));
        // Has to stand between the save and the delete: in the open case the list is non-empty
        // only while the saved row exists.
        EXPECT_EQ(listSlabs(session, c.typed).isEmpty(), !c.open);
        // "X" is not the firm number the row was saved under, yet the row goes. The firm number
        // only has to be non-empty; the row is picked by its id.
        EXPECT_EQ(deleteSlab(session, c.typed, onlyRow(), "X") == SlabOutcome::Done, c.open);
        if (c.open) {
            EXPECT_EQ(count(tables::TXNCHARGES), before);
        }
    }
}

TEST_F(ClearingSlabsTest, WhileNoPasswordIsSetEveryTextIsRefused) {
    // Undoes the constructor's setClearingPassword. With nothing stored, an empty typed text must
    // not count as equal to the missing password.
    db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::TXNCHARGES_PWD)));
    for (const char* typed : {"", "Slab#Key9", "*"})
        EXPECT_EQ(saveSlab(session, typed, boxes("C1"), std::nullopt), SlabOutcome::NotAllowed) << typed;
    EXPECT_EQ(count(tables::TXNCHARGES), 0);
}

TEST_F(ClearingSlabsTest, BoxesReachTheirColumns) {
    const struct {
        const char* column;
        const char* typed;
        // The numeric columns follow different rules for an empty box: OPT becomes 0 but OPT_IRF
        // becomes NULL. FUT keeps the leading number of "12.5abc", and blanks inside a number drop
        // out, so " 1 2" is 12.
        QVariant stored;  // invalid: NULL
    } cases[] = {
        {"FUT", "12.5abc", 12.5},
        {"OPT", "", 0},
        {"DLYCHRG", "abc", 0},
        {"FUT_IRF", " 1 2", 12},
        {"MAXPDAY", "", {}},
        {"MAXPMONTH", "", {}},
        {"MINPMONTH", "", {}},
        {"FIXPMONTH", "", {}},
        {"OPT_IRF", "", {}},
        {"MAXPMONTH", "2500", 2500},
        {"RPT_DTIME", "", {}},
        {"REMARK", "", {}},
        {"FIRMNUMBER", "  QUTAVNSE ", "QUTAVNSE"},
        {"DLYCHRG_MINMONTH", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 \"%2\"").arg(c.column, c.typed).toStdString());
        // Leaves the row of the current case as the only one, so onlyRow() cannot pick up a row
        // from an earlier case.
        db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::TXNCHARGES)));
        SlabEntry e = boxes("C1");
        e[c.column] = c.typed;
        ASSERT_EQ(saveSlab(session, kPassword, e, std::nullopt), SlabOutcome::Done);
        const QVariant stored = column(c.column, onlyRow());
        if (!c.stored.isValid())
            EXPECT_TRUE(stored.isNull());
        else if (c.stored.typeId() == QMetaType::QString)
            EXPECT_EQ(stored.toString(), c.stored.toString());
        else
            EXPECT_DOUBLE_EQ(stored.toDouble(), c.stored.toDouble());
    }
}

TEST_F(ClearingSlabsTest, ABoxItsColumnCannotTakeWritesNothing) {
    // MAXPMONTH must be a number as a whole, unlike FUT, which accepts trailing letters.
    // 31-02-2020 has the right shape but is no calendar day, so checking the pattern alone would
    // let it through.
    for (const auto& [column, typed] :
         {std::pair{"MAXPMONTH", "12abc"}, {"DTOFTRAN", "31-02-2020"}, {"RPT_DTIME", "yesterday"}}) {
        SlabEntry e = boxes("C1");
        e[column] = typed;
        EXPECT_THROW(saveSlab(session, kPassword, e, std::nullopt), std::invalid_argument) << column;
    }
    EXPECT_EQ(count(tables::TXNCHARGES), 0);
}

TEST_F(ClearingSlabsTest, AnOwnCodeIsRequiredButBlanksPass) {
    // Only a truly empty code is refused. The check does not trim, so two blanks count as a code
    // and the row is saved.
    EXPECT_EQ(saveSlab(session, kPassword, boxes(""), std::nullopt), SlabOutcome::OwnCodeBlank);
    EXPECT_EQ(count(tables::TXNCHARGES), 0);
    EXPECT_EQ(saveSlab(session, kPassword, boxes("  "), std::nullopt), SlabOutcome::Done);
}

TEST_F(ClearingSlabsTest, ANewRowStartsItsSlabsAtZeroValidTo2050) {
    SlabEntry e = boxes("C1");
    // One slab gets a value, so the test also shows that the starting zero gives way to what the
    // entry holds.
    e["OPT_DAILY_TOP5"] = "0.25";
    ASSERT_EQ(saveSlab(session, kPassword, e, std::nullopt), SlabOutcome::Done);
    const qint64 id = onlyRow();
    EXPECT_EQ(column("DATETO", id).toDate(), QDate(2050, 12, 31));
    EXPECT_DOUBLE_EQ(column("FUT_DAILY_TOE1", id).toDouble(), 0);
    EXPECT_TRUE(!column("FUT_DAILY_TOE1", id).isNull());
    EXPECT_DOUBLE_EQ(column("OPT_MONTHLY_TOP2", id).toDouble(), 0);
    EXPECT_DOUBLE_EQ(column("OPT_DAILY_TOP5", id).toDouble(), 0.25);
    EXPECT_EQ(column("BASE", id).toString(), "B");
    EXPECT_EQ(column("PNAME", id).toString(), "JEQ");
    EXPECT_EQ(column("VERIFY_YN", id).toString(), "N");
    EXPECT_EQ(column("PRO_CODE", id).toString(), "0");
    EXPECT_TRUE(test::isNearNow(column("CHANGE_DATE", id).toDateTime()));
}

// A row saved again keeps the slabs and validity it was charged by.
TEST_F(ClearingSlabsTest, SavingALoadedRowRewritesOnlyWhatTheScreenShows) {
    ASSERT_EQ(saveSlab(session, kPassword, boxes("C1"), std::nullopt), SlabOutcome::Done);
    const qint64 id = onlyRow();
    // None of these values is a new-row default, so a second save that applied the defaults again
    // would show. CHANGE_DATE is cleared so that the later near-now check can only be met by a
    // stamp from the second save.
    db().execute(QStringLiteral("UPDATE %1 SET FUT_DAILY_TOE1 = 5000, FUT_DAILY_TOP2 = 0.01, DATETO = ?, "
                                "CHANGE_DATE = NULL WHERE ROW_ID = ?")
                     .arg(table(tables::TXNCHARGES)),
                 {QDate(2021, 3, 31), id});
    // The blank before the firm number and the one after the exchange must not keep the row from
    // being found.
    const std::optional<StoredSlab> loaded = viewCharges(session, " QUTAVNSE", "C1", "NSE ");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->rowId, id);
    // Starts from the loaded boxes and not from boxes(), so the texts the view produces must be
    // accepted by saveSlab; the DTOFTRAN check at the end proves this for a date.
    SlabEntry e = loaded->boxes;
    e["FUT"] = "0.002";
    e["OOWNCODE"] = "C2";  // the held row keeps its identity whatever it now says
    ASSERT_EQ(saveSlab(session, kPassword, e, loaded->rowId), SlabOutcome::Done);
    EXPECT_EQ(count(tables::TXNCHARGES), 1);
    EXPECT_DOUBLE_EQ(column("FUT", id).toDouble(), 0.002);
    EXPECT_EQ(column("OOWNCODE", id).toString(), "C2");
    EXPECT_DOUBLE_EQ(column("FUT_DAILY_TOE1", id).toDouble(), 5000);
    EXPECT_DOUBLE_EQ(column("FUT_DAILY_TOP2", id).toDouble(), 0.01);
    EXPECT_EQ(column("DATETO", id).toDate(), QDate(2021, 3, 31));
    EXPECT_TRUE(test::isNearNow(column("CHANGE_DATE", id).toDateTime()));
    EXPECT_EQ(column("DTOFTRAN", id).toDate(), QDate(2020, 4, 1));
}

TEST_F(ClearingSlabsTest, WithoutAHeldRowASaveAddsAVersion) {
    ASSERT_EQ(saveSlab(session, kPassword, boxes("C1"), std::nullopt), SlabOutcome::Done);
    SlabEntry later = boxes("C1");
    later["DTOFTRAN"] = "01-05-2020";
    ASSERT_EQ(saveSlab(session, kPassword, later, std::nullopt), SlabOutcome::Done);
    // a held row deleted meanwhile is added anew
    ASSERT_EQ(saveSlab(session, kPassword, later, qint64(987654)), SlabOutcome::Done);
    // The last two saves share own code and date and still give two rows: a save without an
    // existing row never merges into a similar one.
    EXPECT_EQ(count(tables::TXNCHARGES, "OOWNCODE = 'C1'"), 3);
    const QList<QStringList> list = listSlabs(session, kPassword);
    // Both sizes are asserted first because the indexing below would run past the end of a shorter
    // list.
    ASSERT_EQ(list.size(), 3);
    ASSERT_EQ(list[0].size(), 21);
    EXPECT_EQ(list[0][0], "QUTAVNSE");
    EXPECT_EQ(list[0][2], "C1");
    EXPECT_EQ(list[1][9], "01-05-2020");
}

TEST_F(ClearingSlabsTest, DeleteTakesTheHeldRowOnlyWithAFirmNumber) {
    ASSERT_EQ(saveSlab(session, kPassword, boxes("C1"), std::nullopt), SlabOutcome::Done);
    const qint64 id = onlyRow();
    // Done here means only that the password was accepted. Without a row id or without a firm
    // number nothing is deleted, so the row count is the real check.
    EXPECT_EQ(deleteSlab(session, kPassword, std::nullopt, "QUTAVNSE"), SlabOutcome::Done);
    EXPECT_EQ(deleteSlab(session, kPassword, id, ""), SlabOutcome::Done);
    EXPECT_EQ(count(tables::TXNCHARGES), 1);
    EXPECT_EQ(deleteSlab(session, kPassword, id, "QUTAVNSE"), SlabOutcome::Done);
    EXPECT_EQ(count(tables::TXNCHARGES), 0);
}

class OwnCodeTest : public test::DatabaseTest {
protected:
    // Creates the owner, then its PARTYMST with a single code. The session learns nothing of it
    // yet; the pair is only noted in registry for registerSiblings().
    void sibling(const QString& exchange, const QString& owner, const QString& code) {
        db().dialect().createOwner(db(), owner);
        db().dialect().createTable(db(), owner, QStringLiteral("PARTYMST"),
                                   db::parseColumnList(QStringLiteral("(PAR_CODE VARCHAR2(10))")));
        db().execute(QStringLiteral("INSERT INTO %1 (PAR_CODE) VALUES (?)").arg(db::qualified(owner, "PARTYMST")),
                     {code});
        registry << std::tuple{exchange, owner};
    }
    // Call it after the sibling() calls, since it writes one DBMAST row for each pair noted so
    // far. Reading comes last because session.siblings is filled from those rows.
    void registerSiblings() {
        db().dialect().createOwner(db(), QStringLiteral("SYSTEM"));
        db().dialect().createTable(
            db(), QStringLiteral("SYSTEM"), QStringLiteral("DBMAST"),
            db::parseColumnList(QStringLiteral(
                "(EXCHANGE VARCHAR2(10), SEP_DB VARCHAR2(1), LINKNAME VARCHAR2(30), DBUSER VARCHAR2(30))")));
        for (const auto& [exchange, owner] : registry)
            db().execute(QStringLiteral("INSERT INTO %1 (EXCHANGE, SEP_DB, LINKNAME, DBUSER) VALUES (?, 'Y', ?, ?)")
                             .arg(session.table(tables::DBMAST)),
                         {exchange, exchange + QStringLiteral("LINK"), owner});
        session.siblings = SiblingDatabases::read(session);
    }
    QList<std::tuple<QString, QString>> registry;
};

TEST_F(OwnCodeTest, PartyMastersOfTheRegisteredSiblingsCount) {
    insert(tables::CUPARTYMST, {{"PAR_CODE", "CUR1"}, {"PAR_NAME", "Currency client"}});
    sibling("NSE", "NSECM", "EQ1");
    sibling("COM", "COMMX", "CO1");
    EXPECT_TRUE(ownCodeKnown(session, "CUR1"));
    EXPECT_FALSE(ownCodeKnown(session, "EQ1")) << "a sibling nobody registered is skipped";
    EXPECT_FALSE(ownCodeKnown(session, "CO1"));
    // The party rows stay as they were, so EQ1 and CO1 become known through the registration
    // alone. CUR1 sits in the session's own CUPARTYMST and needs none.
    registerSiblings();
    for (const char* code : {"CUR1", "EQ1", "CO1"})
        EXPECT_TRUE(ownCodeKnown(session, code)) << code;
    EXPECT_FALSE(ownCodeKnown(session, "NONE"));
    // Codes are compared with case: EQ1 is known by now, eq1 is not.
    EXPECT_FALSE(ownCodeKnown(session, "eq1"));
}

}  // namespace

#include "BooksFixture.h"
#include "TestDatabase.h"
#include "common/Ledger.h"
#include "common/LedgerPosting.h"
#include "platform/db/Dialect.h"
#include "schema/StepEngine.h"
#include "upgrade/Routines.h"

using namespace velto;

namespace {

// The books as their own tables hold them, every column of every row.
class BooksViewsTest : public test::DatabaseTest {
protected:
    void SetUp() override {
        // One entry of the door: two ledger lines, and a stock line against
        // the first client's.
        LedgerEntry e;
        e.key = QStringLiteral("MTM");
        e.date = QDate(2024, 6, 14);
        for (const auto& [account, debit, credit] : {std::tuple{"C1", 0.0, 250.0}, std::tuple{"C2", 100.0, 0.0}}) {
            LedgerLine l;
            l.account = QString::fromLatin1(account);
            l.exchange = QStringLiteral("NSE");
            l.narration = QStringLiteral("MTM Bill");
            l.debit = debit;
            l.credit = credit;
            e.lines << l;
        }
        StockLine& goods = e.stock.emplace_back();
        goods.client = QStringLiteral("C1");
        goods.exchange = QStringLiteral("NSE");
        goods.symbol = QStringLiteral("USDINR");
        goods.debit = 150.0;
        db::Transaction work(db());
        LedgerJournal journal(session, work);
        journal.add(e);
        journal.close();
        work.commit();
    }

    QString ownerOf(const schema::BooksTable& books) const { return session.owner(books); }
    QStringList stored(const schema::BooksTable& books) {
        return rows(QStringLiteral("SELECT * FROM %1 ORDER BY 1, 2, 3").arg(table(books)));
    }
    QStringList viewColumns(const schema::BooksTable& books) {
        return db().dialect().columns(db(), ownerOf(books), books.reader().text());
    }
    QStringList tableColumns(const schema::BooksTable& books) {
        return db().dialect().columns(db(), ownerOf(books), test::booksTable(books).text());
    }

    // Every kind of write through the name readers are given fails in the
    // engine, whatever the statement sets, and leaves the books as they were.
    void expectReadOnly(const schema::BooksTable& books) {
        const QString reader = session.table(books);
        const QStringList before = stored(books);
        ASSERT_FALSE(before.isEmpty());
        const std::pair<const char*, db::Params> writes[] = {
            {"INSERT INTO %1 (WDATE, DEBIT, CREDIT) VALUES (?, 5, 0)", {QDate(2024, 6, 14)}},
            {"UPDATE %1 SET NARR = ?", {QStringLiteral("changed")}},
            {"UPDATE %1 SET DEBIT = CREDIT, CREDIT = DEBIT", {}},
            {"DELETE FROM %1", {}},
        };
        for (const auto& [statement, params] : writes) {
            const QString sql = QString::fromLatin1(statement).arg(reader);
            EXPECT_THROW(db().execute(sql, params), db::DbError) << sql.toStdString();
        }
        EXPECT_EQ(stored(books), before) << reader.toStdString();
    }
};

TEST_F(BooksViewsTest, ANameReadersAreGivenWritesNothingAndReadsEveryRow) {
    EXPECT_NE(session.table(tables::PARTYTRN), test::booksTable(session, tables::PARTYTRN));
    for (const schema::BooksTable& books : tables::kBooks) {
        expectReadOnly(books);
        EXPECT_EQ(viewColumns(books), tableColumns(books));
    }
    // A reader of the books counts what the door wrote.
    EXPECT_EQ(GetLedgerBalance(session, QStringLiteral("C1"), QStringLiteral("NSE"), QStringLiteral("01-04-2024"),
                               QStringLiteral("31-03-2025")),
              250.0);
    EXPECT_EQ(value(QStringLiteral("SELECT SUM(DEBIT) FROM %1").arg(session.table(tables::CUSTOCKTRN))).toDouble(),
              150.0);
}

TEST_F(BooksViewsTest, StartUpdationGivesAnOlderCompanyEachViewWithEveryColumn) {
    auto& d = db().dialect();
    // An older company: one view missing, the other made before its table
    // gained a column (a server keeps the columns a view had when made).
    db().execute(QStringLiteral("DROP VIEW %1").arg(session.table(tables::CUSTOCKTRN)));
    d.addColumn(db(), ownerOf(tables::PARTYTRN), test::booksTable(tables::PARTYTRN).text(),
                db::parseColumnDef(QStringLiteral("LATER VARCHAR2(5)")));
    db().execute(QStringLiteral("UPDATE %1 SET LATER = 'L'").arg(table(tables::PARTYTRN)));

    const schema::UpgradeReport report = upgrade::upgradeCompany(db(), owner(), ownerOf(tables::PARTYTRN));
    EXPECT_TRUE(report.succeeded()) << report.failureSummary().toStdString();
    for (const schema::BooksTable& books : tables::kBooks) {
        EXPECT_EQ(viewColumns(books), tableColumns(books));
        expectReadOnly(books);
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT DISTINCT LATER FROM %1").arg(session.table(tables::PARTYTRN))),
              QStringList{"L"});
}

TEST_F(BooksViewsTest, ChangingTheBooksColumnsKeepsTheirViewsAndRows) {
    const QStringList before = stored(tables::PARTYTRN);
    schema::Context ctx(db(), owner(), ownerOf(tables::PARTYTRN));
    // A server refuses to change a column a view reads; an embedded database,
    // to rebuild a table a view names.
    schema::ensure(ctx, {schema::widenColumn(0, "PARTYTRN", "NARR VARCHAR2(300)", schema::Owner::Ledger),
                         schema::widenColumn(0, "CUSTOCKTRN", "NARR VARCHAR2(300)")});
    EXPECT_EQ(stored(tables::PARTYTRN), before);
    for (const schema::BooksTable& books : tables::kBooks) {
        EXPECT_EQ(viewColumns(books), tableColumns(books));
        expectReadOnly(books);
    }
}

}  // namespace

/*
 * Checks the counters that number bills, vouchers and GST invoices. Bill and voucher numbers come
 * from counter rows in BILLNOFILE, while a GST serial is worked out from the invoices already
 * posted, so it has to be drawn in the transaction that posts the next one. Sequential tests fix
 * what each counter runs over; two others let two programs draw at once and look for repeats and
 * gaps. One more checks that a rollback returns the numbers drawn.
 */
#include "BooksFixture.h"
#include "TestDatabase.h"
#include "common/Counters.h"
#include "platform/db/Dialect.h"

#include <QSet>

using namespace velto;

namespace {

class CountersTest : public test::DatabaseTest {
protected:
    // Stores just the columns a GST serial depends on. The serial itself goes into GSTNO; the bill
    // number supplies the prefix that is matched.
    static void postInvoice(const Session& s, const char* billNo, const char* state, const QDate& day, double serial) {
        s.db().execute(QStringLiteral("INSERT INTO %1 (PARTY_CD, WDATE, GSTBILLNO, DEALING_STATECD, GSTNO) "
                                      "VALUES ('C1', ?, ?, ?, ?)")
                           .arg(test::booksTable(s, tables::PARTYTRN)),
                       {day, QString::fromLatin1(billNo), QString::fromLatin1(state), serial});
    }

    QString billNoFile() const { return session.table(tables::BILLNOFILE); }
};

TEST_F(CountersTest, BillNumbersRunPerTypeAndDay) {
    // The draws build on each other, so their order matters: the third JV draw of 1 April gives 3
    // although JV of 2 April and BR were drawn in between. Types are case-sensitive, so "jv"
    // starts at 1 again.
    const struct {
        const char* type;
        const char* date;
        int number;
    } draws[] = {
        {"JV", "01-04-2024", 1}, {"JV", "01-04-2024", 2}, {"JV", "02-04-2024", 1},
        {"BR", "01-04-2024", 1}, {"JV", "01-04-2024", 3}, {"jv", "01-04-2024", 1},
    };
    for (const auto& d : draws)
        EXPECT_EQ(NextBillNo(session, QString::fromLatin1(d.type), QString::fromLatin1(d.date)), d.number)
            << d.type << " " << d.date;
    // Six draws leave four rows: JV on two days, BR and "jv" on one each.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(billNoFile())).toInt(), 4);

    db().execute(QStringLiteral("INSERT INTO %1 (BILLDATE, BILLTYPE, LASTNO) VALUES (?, 'CR', NULL)").arg(billNoFile()),
                 {QDate(2024, 4, 1)});
    EXPECT_EQ(NextBillNo(session, QStringLiteral("CR"), QStringLiteral("01-04-2024")), 1) << "NULL counts as none";
    EXPECT_EQ(NextBillNo(session, QStringLiteral("CR"), QStringLiteral("01-04-2024")), 2);
    // April has 30 days, so the date text names no day and the draw fails instead of opening a
    // counter.
    EXPECT_THROW(NextBillNo(session, QStringLiteral("CR"), QStringLiteral("31-04-2024")), std::exception);
}

TEST_F(CountersTest, VoucherSeriesRunPerMonthUnlessTheSeriesSaysNot) {
    // The key of a draw is the voucher type followed by the series, as in "BPHDFC". MONTHLY "N"
    // keeps one count running across months and years; NULL behaves like "Y".
    insert(tables::VOU_SERIES, {{"VOUTYPE", "BP"}, {"SERIES", "HDFC"}, {"MONTHLY", "N"}});
    insert(tables::VOU_SERIES, {{"VOUTYPE", "BR"}, {"SERIES", "HDFC"}, {"MONTHLY", QVariant()}});
    insert(tables::VOU_SERIES, {{"VOUTYPE", "JV"}, {"SERIES", "A"}, {"MONTHLY", "Y"}});
    // BPHDFC goes 1, 2, 3 over April 2024, May 2024 and April 2025, while JVA and BRHDFC fall back
    // to 1 in May.
    const struct {
        const char* key;
        const char* date;
        const char* number;
    } draws[] = {
        {"JVA", "15-04-2024", "0000001"},    {"JVA", "30-04-2024", "0000002"},    {"JVA", "01-05-2024", "0000001"},
        {"BRHDFC", "30-04-2024", "0000001"}, {"BRHDFC", "01-05-2024", "0000001"}, {"BPHDFC", "30-04-2024", "0000001"},
        {"BPHDFC", "01-05-2024", "0000002"}, {"BPHDFC", "01-04-2025", "0000003"}, {"XYZ", "30-04-2024", "0000001"},
        {"XYZ", "01-05-2024", "0000001"},  // a key of no series counts per month
    };
    for (const auto& d : draws)
        EXPECT_EQ(NextVoucherNo(session, QString::fromLatin1(d.key), QString::fromLatin1(d.date)),
                  QString::fromLatin1(d.number))
            << d.key << " " << d.date;

    // Seven digits are a minimum width: past 9999999 the number grows to eight digits and is
    // neither cut nor restarted. The UPDATE can leave out the date because BPHDFC has a single
    // running count.
    db().execute(QStringLiteral("UPDATE %1 SET LASTNO = 9999999 WHERE BILLTYPE = 'BPHDFC'").arg(billNoFile()));
    EXPECT_EQ(NextVoucherNo(session, QStringLiteral("BPHDFC"), QStringLiteral("02-05-2024")),
              QStringLiteral("10000000"));
}

TEST_F(CountersTest, ARolledBackCallerGivesItsNumbersBack) {
    const QString day = QStringLiteral("01-04-2024");
    EXPECT_EQ(NextBillNo(session, QStringLiteral("JV"), day), 1);
    {
        // Left without a commit, so the end of the block rolls back all three draws.
        db::Transaction posting(db());
        EXPECT_EQ(NextBillNo(session, QStringLiteral("JV"), day), 2);
        EXPECT_EQ(NextBillNo(session, QStringLiteral("NEW"), day), 1);
        EXPECT_EQ(NextVoucherNo(session, QStringLiteral("JVA"), day), QStringLiteral("0000001"));
    }
    EXPECT_EQ(NextBillNo(session, QStringLiteral("JV"), day), 2);
    // The counter row of "NEW" was first created inside the block, so it must vanish too, and the
    // type starts at 1 again.
    EXPECT_EQ(NextBillNo(session, QStringLiteral("NEW"), day), 1);
    EXPECT_EQ(NextVoucherNo(session, QStringLiteral("JVA"), day), QStringLiteral("0000001"));
}

TEST_F(CountersTest, TwoProgramsNeverDrawTheSameNumber) {
    constexpr int kDraws = 25;
    // Each program appends to its own vector, so the two share nothing here but the database.
    std::vector<int> drawn[2];
    // Both start from one barrier, so both ask for the first number at once.
    test::atOnce(database, owner(), 2, [&](Session& s, int p) {
        for (int n = 0; n < kDraws; ++n) {
            // Some draws inside a posting that commits, some on their own.
            if (n % 2 == 0) {
                db::Transaction posting(s.db());
                drawn[p].push_back(NextBillNo(s, QStringLiteral("JV"), QStringLiteral("01-04-2024")));
                posting.commit();
            } else {
                drawn[p].push_back(NextBillNo(s, QStringLiteral("JV"), QStringLiteral("01-04-2024")));
            }
        }
    });
    QSet<int> all;
    for (const auto& numbers : drawn)
        for (int number : numbers)
            all.insert(number);
    // The set drops repeats, so 50 entries mean 50 different numbers. With a highest number of 50
    // as well, they are exactly 1 to 50.
    EXPECT_EQ(all.size(), 2 * kDraws);
    EXPECT_EQ(*std::max_element(all.begin(), all.end()), 2 * kDraws) << "no gaps";
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(billNoFile())).toInt(), 1)
        << "one counter row although both programs asked first";
}

TEST_F(CountersTest, GstSerialsRunPerPrefixStateAndMonth) {
    // The next serial is the highest GSTNO among invoices of the same prefix, state and month,
    // plus one. For "PEN/", state 27 and April that is 7, giving 8; May has 12, giving 13; June
    // has none, giving 1.
    const struct {
        const char* billNo;
        const char* state;
        QDate day;
        double serial;
    } posted[] = {
        {"PEN/27/1", "27", QDate(2024, 4, 2), 1},    {"PEN/27/7", "27", QDate(2024, 4, 30), 7},
        {"PEN/24/9", "24", QDate(2024, 4, 10), 9},   {"PEN/27/12", "27", QDate(2024, 5, 1), 12},
        {"INT/27/20", "27", QDate(2024, 4, 10), 20}, {"PENX/27/30", "27", QDate(2024, 4, 10), 30},
        {"PEN//4", "", QDate(2024, 4, 10), 4},
    };
    for (const auto& p : posted)
        postInvoice(session, p.billNo, p.state, p.day, p.serial);
    // The prefix is compared as plain leading text. "PEN" also covers "PENX/27/30" and gives 31,
    // while "PE_/" and "%" find nothing and give 1, since neither character acts as an SQL
    // wildcard.
    const struct {
        const char* prefix;
        const char* state;
        const char* date;
        double next;
    } cases[] = {
        {"PEN/", "27", "15-04-2024", 8},
        {"PEN/", "24", "15-04-2024", 10},
        {"PEN/", "27", "15-05-2024", 13},
        {"PEN/", "27", "15-06-2024", 1},
        {"PEN/", "07", "15-04-2024", 1},
        {"INT/", "27", "01-04-2024", 21},
        {"PEN", "27", "15-04-2024", 31},
        {"PE_/", "27", "15-04-2024", 1},
        {"%", "27", "15-04-2024", 1},
        // Lines without a dealing state count among themselves.
        {"PEN/", "", "15-04-2024", 5},
    };
    EXPECT_THROW(NextGstBillNo(session, QStringLiteral("PEN/"), QStringLiteral("27"), QStringLiteral("15-04-2024")),
                 std::logic_error)
        << "outside the transaction that posts the invoice nothing would hold the serial";
    db::Transaction posting(db());
    // Nothing is posted between these calls, so each case sees the same invoices and the order of
    // the cases doesn't matter.
    for (const auto& c : cases)
        EXPECT_EQ(NextGstBillNo(session, QString::fromLatin1(c.prefix), QString::fromLatin1(c.state),
                                QString::fromLatin1(c.date)),
                  c.next)
            << c.prefix << " " << c.state << " " << c.date;
}

TEST_F(CountersTest, TwoProgramsPostingInvoicesNeverShareASerial) {
    constexpr int kInvoices = 15;
    test::atOnce(database, owner(), 2, [&](Session& s, int) {
        for (int n = 0; n < kInvoices; ++n) {
            // The draw and the insert have to share one transaction. The serial follows from
            // posted rows, so a program that drew before the other's invoice was committed would
            // get the same serial.
            db::Transaction posting(s.db());
            const double serial =
                NextGstBillNo(s, QStringLiteral("PEN/"), QStringLiteral("27"), QStringLiteral("15-04-2024"));
            // The bill number text is the same on each invoice, so the serials can advance through
            // GSTNO alone.
            postInvoice(s, "PEN/27", "27", QDate(2024, 4, 15), serial);
            posting.commit();
        }
    });
    auto q = db().query(QStringLiteral("SELECT COUNT(DISTINCT GSTNO), COUNT(*), MAX(GSTNO) FROM %1")
                            .arg(session.table(tables::PARTYTRN)));
    ASSERT_TRUE(q.next());
    // Distinct serials equal to the row count rule out repeats, and a maximum equal to it rules
    // out gaps: 30, 30, 30.
    EXPECT_EQ(q.integer(0), 2 * kInvoices);
    EXPECT_EQ(q.integer(1), 2 * kInvoices);
    EXPECT_EQ(q.integer(2), 2 * kInvoices);
}

TEST_F(CountersTest, BillExistsForADateWithBills) {
    insert(tables::CUBILL, {{"BDATE", QDate(2024, 4, 1)}, {"CLIENTID", "C1"}});
    EXPECT_TRUE(BillExists(session, QStringLiteral("01-04-2024")));
    EXPECT_FALSE(BillExists(session, QStringLiteral("02-04-2024")));
}

}  // namespace

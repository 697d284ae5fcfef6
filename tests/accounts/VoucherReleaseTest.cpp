/*
 * Stores vouchers in a test database, releases them and checks the ledger, log, cheque and voucher
 * rows that result. A release finds the unposted lines of a control number, takes the next voucher
 * number from a counter and writes balanced ledger lines under it. The tests reach it through a
 * save, through the fixture's release helper, or through ReleaseVouchers inside a transaction they
 * commit themselves. Releases in one test share counters, so the expected numbers depend on the
 * order of the calls. The last tests run a second session to show how competing releases wait,
 * refuse or take over a number.
 */
#include "VoucherFixture.h"
#include "accounts/VoucherRelease.h"
#include "accounts/VoucherStore.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <optional>
#include <thread>

using namespace velto;
using namespace velto::accounts;

namespace {

class VoucherReleaseTest : public test::VoucherFixture {
protected:
    // The column name is put into the statement text because SQL cannot bind an identifier; the
    // value is bound. The row of NSE alone is changed, which is the exchange the vouchers here are
    // saved and released under.
    void setParameter(const char* column, const char* value) {
        db().execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE EXCHANGE = 'NSE'")
                         .arg(table(tables::CUPARA), QString::fromLatin1(column)),
                     {QString::fromLatin1(value)});
    }

    // PARTY_CD, DEBIT, CREDIT, ETAX_CLIENT and NARR of the ledger lines of a number, as written.
    QStringList ledger(const QString& number) {
        // ROW_ID order lets a test check the sequence of postings as well as their amounts, such
        // as a bank line directly after its client line. A journal line has no opposite account
        // and shows ~ in that place.
        return rows(QStringLiteral("SELECT PARTY_CD, DEBIT, CREDIT, ETAX_CLIENT, NARR FROM %1 WHERE BILLNO = ? "
                                   "ORDER BY ROW_ID")
                        .arg(table(tables::PARTYTRN)),
                    {number});
    }
};

TEST_F(VoucherReleaseTest, ABankPaymentSavedWithoutTheReleaseSystemIsReleasedAtOnce) {
    // With this flag at N the save goes on to release the voucher in the same call, so the outcome
    // already carries a voucher number. With Y, further down, the number stays empty until a
    // separate release.
    setParameter("VOUCHERFLAG", "N");
    const SaveOutcome saved = saveNewVoucher(session, bankPayment());
    ASSERT_FALSE(saved.refusal) << saved.refusal->message.text.toStdString();
    EXPECT_EQ(saved.voucherNo, QStringLiteral("BPV1-0504"));
    EXPECT_EQ(rows(QStringLiteral("SELECT VOUNO, CASE WHEN RELDATE IS NULL THEN 'N' ELSE 'Y' END FROM %1")
                       .arg(table(tables::VOUFILE))),
              (QStringList{"BPV1-0504|Y", "BPV1-0504|Y"}));
    // The control number is a double; going through qint64 prints it as plain digits, where a
    // large double could come out in exponent form and miss the stored text.
    const QString no = QString::number(qint64(saved.controlNo));
    // Each voucher line becomes two ledger lines with the sides swapped and each naming the
    // other's account: C001 is debited 1000 against HDFC, then HDFC is credited 1000 against C001.
    // The client line keeps the narration and the bank line shows the client's name. Cheque,
    // reason and control number are the same on both.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT PARTY_CD, DEBIT, CREDIT, ETAX_CLIENT, NARR, BILLNO, SBILLNO, TRN_TYPE, "
                            "TRN_FLAG, POSTED, CHQNO, SETTNO, REASON, VALUE_DATE, QTY, CONTROLNO, SEGMENT FROM %1 "
                            "ORDER BY ROW_ID")
                 .arg(table(tables::PARTYTRN))),
        (QStringList{
            "C001|1000|0|HDFC|Cheque Paid|BPV1-0504|BPV1-0504|V|V|Y|101|N|PAY|2024-04-05 00:00:00|0|" + no + "|NSE-SX",
            "HDFC|0|1000|C001|Client One|BPV1-0504|BPV1-0504|V|V|Y|101|N|PAY|2024-04-05 00:00:00|0|" + no + "|NSE-SX",
            "C002|250|0|HDFC|Cheque Paid|BPV1-0504|BPV1-0504|V|V|Y|102|N|PAY|2024-04-05 00:00:00|0|" + no + "|NSE-SX",
            "HDFC|0|250|C002|Client Two|BPV1-0504|BPV1-0504|V|V|Y|102|N|PAY|2024-04-05 00:00:00|0|" + no + "|NSE-SX"}));
    // Two log rows come from saving the two lines while still unposted, and four more from the
    // release, one for each ledger line under the new number.
    EXPECT_EQ(rows(QStringLiteral("SELECT BILLNO, STATUS, COUNT(*) FROM %1 GROUP BY BILLNO, STATUS ORDER BY BILLNO")
                       .arg(table(tables::VOUFILE_LOG))),
              (QStringList{"BPV1-0504|ADD|4", "UnPosted|ADD|2"}));
    EXPECT_EQ(count(tables::CHEQUEFILE, QStringLiteral("ISSDATE IS NOT NULL")), 2);

    setParameter("VOUCHERFLAG", "Y");
    // This voucher waits for its release, then gets 2 because the voucher released during its save
    // took 1 from the same counter for that type and day.
    const SaveOutcome waiting = saveNewVoucher(session, bankPayment());
    EXPECT_TRUE(waiting.voucherNo.isEmpty());
    EXPECT_EQ(release(waiting.controlNo, "BPV"), QStringLiteral("BPV2-0504"));

    setParameter("VOUCHERFLAG", "N");
    setParameter("CONT_VOUNO", "Y");
    // With CONT_VOUNO at Y the series counter is used instead: type, series and seven digits, with
    // no day at the end. It starts at 1 although the day's counter already stands at 2.
    Voucher inSeries = bankPayment();
    inSeries.series = QStringLiteral("A");
    EXPECT_EQ(saveNewVoucher(session, inSeries).voucherNo, QStringLiteral("BPVA0000001"));
}

// The value date is the bill date, else the voucher date; at the two
// companies that value vouchers from their entry, the day of the entry
// whatever the bill date, the voucher date for a line entered without one.
TEST_F(VoucherReleaseTest, TheValueDateIsTheBillDateOrAtTwoCompaniesTheEntryDay) {
    // Bill date 1 April, entry date 3 April and voucher date 5 April all differ, so the expected
    // value date shows which source was used. The last case has no entry date and falls back to
    // the voucher date, not to the bill date.
    const struct {
        const char* prefix;
        bool entered;
        const char* valued;
    } cases[] = {{"TES", true, "2024-04-01"},
                 {"COR", true, "2024-04-03"},
                 {"QOX", true, "2024-04-03"},
                 {"COR", false, "2024-04-05"}};
    double controlNo = 900;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.prefix) + (c.entered ? " entered" : " no entry date"));
        session.vars.compPrefix = QLatin1String(c.prefix);
        // A control number of its own for each case keeps the release from meeting lines that an
        // earlier case has already posted.
        ++controlNo;
        stored(controlNo, "JV", "C001", 100, 0);
        stored(controlNo, "JV", "C002", 0, 100);
        // The entry is stamped 14:30 while midnight is expected below, so the time of day must be
        // dropped. An empty QVariant stores NULL for the case without an entry date.
        db().execute(
            QStringLiteral("UPDATE %1 SET BILLDATE = ?, ENTRYDATE = ? WHERE CONTROLNO = ?").arg(table(tables::VOUFILE)),
            {QDate(2024, 4, 1), c.entered ? QVariant(QDateTime(QDate(2024, 4, 3), QTime(14, 30))) : QVariant(),
             controlNo});
        const QString number = release(controlNo, "JV");
        // DISTINCT folds the ledger lines into one row, which holds only if both sides of the
        // journal carry the same value date.
        EXPECT_EQ(
            rows(QStringLiteral("SELECT DISTINCT VALUE_DATE FROM %1 WHERE BILLNO = ?").arg(table(tables::PARTYTRN)),
                 {number}),
            QStringList{QLatin1String(c.valued) + QStringLiteral(" 00:00:00")});
    }
}

// A customer's users who release as they save are the site's setting; its
// default keeps the two the customer always had.
TEST_F(VoucherReleaseTest, TheUsersWhoReleaseAtOnceAreASetting) {
    // At N a save releases without regard to the user, as the first test shows; Y leaves the
    // decision to the list of users.
    setParameter("VOUCHERFLAG", "Y");
    QTemporaryDir folder;
    session.applicationFolder = folder.path();
    const QString ini = folder.filePath(QStringLiteral("velto.ini"));
    const char* const listed = "[Vouchers]\nReleaseAtOnceUsers = ravi, Meena\n";
    struct Case {
        const char* company;
        const char* user;
        const char* settings;  // velto.ini, none when null
        bool atOnce;
    };
    // The cases fix four rules: user names match in any case, blanks around a listed name are
    // ignored, a list in the settings replaces the default users instead of adding to them, and
    // the setting has no effect at another company. So TOLVEQ releases at once by default but not
    // once the list names ravi and Meena.
    const Case cases[] = {
        {"Q V J FOREX", "tolveq", nullptr, true}, {"Q V J FOREX", "VESKAL", nullptr, true},
        {"Q V J FOREX", "ADMIN", nullptr, false}, {"ACME FOREX", "TOLVEQ", nullptr, false},
        {"Q V J FOREX", "TOLVEQ", listed, false}, {"Q V J FOREX", "meena", listed, true},
        {"Q V J FOREX", "RAVI", listed, true},    {"ACME FOREX", "MEENA", listed, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.company) + " " + c.user + (c.settings ? " listed" : " by default"));
        // The file of the previous case has to go first, since the default cases need a folder
        // without any settings file.
        QFile::remove(ini);
        if (c.settings) {
            // The file object lives in this block so that its destructor flushes and closes it
            // before releasesOnSave reads the settings.
            QFile file(ini);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.settings);
        }
        session.vars.companyName = QString::fromLatin1(c.company);
        session.vars.loginUserId = QString::fromLatin1(c.user);
        EXPECT_EQ(releasesOnSave(session, QStringLiteral("NSE")), c.atOnce);
    }
}

TEST_F(VoucherReleaseTest, NumbersRunPerTypeAndDayOrPerSeries) {
    // MONTHLY at N makes series N1 run on across months: 1 in April 2024, then 2 in February 2025.
    // The row names BPV, yet the CPV cases expect the same running on from April to June, with a
    // count of their own.
    insert(tables::VOU_SERIES, {{"VOUTYPE", "BPV"}, {"SERIES", "N1"}, {"MONTHLY", "N"}});
    // A day's counter is found under the day and the bare type. LASTNO is the last number given
    // out, so the release for 1 January takes 10.
    insert(tables::BILLNOFILE, {{"BILLDATE", QDate(2025, 1, 1)}, {"BILLTYPE", "BPV"}, {"LASTNO", 9}});
    // A monthly series keeps its counter under the first day of the month and the type joined to
    // the series. From 44, the voucher of 30 April takes 45 and that of 29 April takes 46, while 1
    // May starts again at 1.
    insert(tables::BILLNOFILE, {{"BILLDATE", QDate(2024, 4, 1)}, {"BILLTYPE", "BPVA"}, {"LASTNO", 44}});
    // The order of these rows is part of the test, as later rows use up counters moved on by
    // earlier ones. An empty series is still a series: it gives BPV0000001, counted apart from the
    // BPV numbers of a day.
    const struct {
        const char* type;
        const char* date;
        const char* series;  // nullptr: per type and day
        const char* number;
    } cases[] = {
        {"BPV", "2024-04-05", nullptr, "BPV1-0504"},  {"BPV", "2024-04-05", nullptr, "BPV2-0504"},
        {"BPV", "2024-04-05", nullptr, "BPV3-0504"},  {"BRV", "2024-04-05", nullptr, "BRV1-0504"},
        {"BPV", "2025-01-01", nullptr, "BPV10-0101"}, {"BPV", "2024-04-30", "A", "BPVA0000045"},
        {"BPV", "2024-05-01", "A", "BPVA0000001"},    {"BPV", "2024-04-29", "A", "BPVA0000046"},
        {"BPV", "2024-04-30", "", "BPV0000001"},      {"BPV", "2024-04-30", "N1", "BPVN10000001"},
        {"BPV", "2025-02-01", "N1", "BPVN10000002"},  {"CPV", "2024-04-30", "N1", "CPVN10000001"},
        {"CPV", "2024-06-30", "N1", "CPVN10000002"},
    };
    double controlNo = 1000;
    for (const auto& c : cases) {
        // The second letter of the type picks the side: P for the payments BPV and CPV puts 100 in
        // debit, while BRV gets 100 in credit.
        stored(++controlNo, c.type, "C001", c.type[1] == 'P' ? 100 : 0, c.type[1] == 'P' ? 0 : 100, "", c.date);
        const QDate date = QDate::fromString(QString::fromLatin1(c.date), Qt::ISODate);
        EXPECT_EQ(release(controlNo, c.type, QString::fromLatin1(c.series ? c.series : ""), c.series != nullptr, date),
                  QString::fromLatin1(c.number))
            << c.type << " " << c.date;
    }
}

TEST_F(VoucherReleaseTest, PostingsPerTypeAndPerSeriesBalance) {
    // C003 is added here because the bank line of its payment is expected to show the account's
    // name from the master.
    party("C003", "Client Three", "Sundry Debtors/Creditors");
    // Without a series each payment or receipt line is followed by its own bank line. With a
    // series the client lines come first, then one bank line for each client and cheque: C001 with
    // 100 and 200 and C002 with 300 on cheque 101 give two bank lines of 300. A stray debit of 75
    // on a receipt is dropped without a series, whereas a payment in a series posts both its 500
    // and its 20, mirrored on the bank side.
    const struct {
        const char* name;
        const char* type;
        bool series;
        std::vector<std::tuple<const char*, double, double, const char*>> lines;  // code, debit, credit, cheque
        QStringList ledger;
    } cases[] = {
        {"three payments",
         "BPV",
         false,
         {{"C001", 100, 0, ""}, {"C002", 200, 0, ""}, {"C003", 300, 0, ""}},
         {"C001|100|0|HDFC|Imported", "HDFC|0|100|C001|Client One", "C002|200|0|HDFC|Imported",
          "HDFC|0|200|C002|Client Two", "C003|300|0|HDFC|Imported", "HDFC|0|300|C003|Client Three"}},
        {"a receipt with a stray debit",
         "BRV",
         false,
         {{"C001", 75, 500, ""}},
         {"C001|0|500|HDFC|Imported", "HDFC|500|0|C001|Client One"}},
        {"a journal",
         "JV",
         false,
         {{"C001", 1000, 0, ""}, {"C002", 0, 1000, ""}},
         {"C001|1000|0|~|Imported", "C002|0|1000|~|Imported"}},
        {"one client on one cheque",
         "BPV",
         true,
         {{"C001", 100, 0, "101"}, {"C001", 200, 0, "101"}, {"C001", 300, 0, "101"}},
         {"C001|100|0|HDFC|Imported", "C001|200|0|HDFC|Imported", "C001|300|0|HDFC|Imported", "HDFC|0|600|C001|BPV"}},
        {"two clients",
         "BPV",
         true,
         {{"C001", 100, 0, "101"}, {"C002", 300, 0, "101"}, {"C001", 200, 0, "101"}},
         {"C001|100|0|HDFC|Imported", "C002|300|0|HDFC|Imported", "C001|200|0|HDFC|Imported", "HDFC|0|300|C001|BPV",
          "HDFC|0|300|C002|BPV"}},
        {"two cheques",
         "BPV",
         true,
         {{"C001", 100, 0, "101"}, {"C001", 200, 0, "102"}},
         {"C001|100|0|HDFC|Imported", "C001|200|0|HDFC|Imported", "HDFC|0|100|C001|BPV", "HDFC|0|200|C001|BPV"}},
        {"a payment line with a credit",
         "BPV",
         true,
         {{"C001", 500, 20, ""}},
         {"C001|500|20|HDFC|Imported", "HDFC|20|500|C001|BPV"}},
        {"an account missing from the master",
         "BPV",
         true,
         {{"X999", 50, 0, ""}},
         {"X999|50|0|HDFC|Imported", "HDFC|0|50|X999|BPV"}},
    };
    double controlNo = 2000;
    for (const auto& c : cases) {
        ++controlNo;
        for (const auto& [code, debit, credit, cheque] : c.lines)
            stored(controlNo, c.type, code, debit, credit, cheque);
        const QString number = release(controlNo, c.type, QString(), c.series);
        EXPECT_EQ(ledger(number), c.ledger) << c.name;
        // The whole amounts used here add up exactly in a double, so comparing with 0 needs no
        // tolerance. SUM over no rows would also read as 0, so it is the ledger comparison above
        // that proves lines were written.
        EXPECT_EQ(
            value(
                QStringLiteral("SELECT SUM(DEBIT) - SUM(CREDIT) FROM %1 WHERE BILLNO = ?").arg(table(tables::PARTYTRN)),
                {number})
                .toDouble(),
            0)
            << c.name;
        // The log must grow by one ADD row per ledger line, bank lines included, all under the
        // released number.
        EXPECT_EQ(count(tables::VOUFILE_LOG, QStringLiteral("BILLNO = ? AND STATUS = 'ADD'"), {number}),
                  c.ledger.size())
            << c.name;
    }
}

TEST_F(VoucherReleaseTest, NothingIsWrittenWhenAReleaseIsRefused) {
    stored(1, "JV", "C001", 1000, 0);
    stored(1, "JV", "C002", 0, 1000);
    EXPECT_EQ(release(1, "JV"), QStringLiteral("JV1-0504"));
    // Voucher 2 is short by 1 on the credit side. Voucher 3 balances, so its refusal can come only
    // from the cancelled status set below.
    stored(2, "JV", "C001", 1000, 0);
    stored(2, "JV", "C002", 0, 999);
    stored(3, "JV", "C001", 10, 0);
    stored(3, "JV", "C002", 0, 10);
    db().execute(QStringLiteral("UPDATE %1 SET STATUS = 'Cancel' WHERE CONTROLNO = 3").arg(table(tables::VOUFILE)));
    // The snapshot is taken after all the setup and after voucher 1 is released, so any later
    // difference comes from a refused release.
    const QStringList before = written();
    const struct {
        double controlNo;
        const char* text;
    } refused[] = {
        {2, "debits exceed credits by 1.00"},
        {1, "No unposted lines: the voucher was released or cancelled meanwhile"},
        {3, "No unposted lines: the voucher was released or cancelled meanwhile"},
    };
    for (const auto& r : refused) {
        try {
            release(r.controlNo, "JV");
            // Reached only when no exception came; without it a release that wrongly succeeded
            // would pass through the loop unnoticed here.
            ADD_FAILURE() << "released " << r.controlNo;
        } catch (const VoucherRefused& e) {
            EXPECT_TRUE(e.message().text.contains(QString::fromLatin1(r.text))) << e.message().text.toStdString();
        }
        EXPECT_EQ(written(), before);
    }
    EXPECT_EQ(count(tables::VOUFILE, QStringLiteral("CONTROLNO = 2 AND VOUNO = 'UnPosted'")), 2);
    // A balanced voucher released after the three refusals gets 2, directly after voucher 1, so
    // the refusals used up no number.
    stored(4, "JV", "C001", 5, 0);
    stored(4, "JV", "C002", 0, 5);
    EXPECT_EQ(release(4, "JV"), QStringLiteral("JV2-0504")) << "the refused release gave its number back";
}

TEST_F(VoucherReleaseTest, TwoWorkstationsReleasingOneVoucherPostItOnce) {
    stored(7, "BPV", "C001", 100, 0);
    stored(8, "BPV", "C002", 200, 0);
    // Each session writes to the lists at its own index, so the two threads share no list and need
    // no lock.
    QStringList numbers[2], refusals[2];
    test::atOnce(database, owner(), 2, [&](Session& s, int p) {
        for (double controlNo : {7.0, 8.0}) {
            try {
                // The transaction is created inside the try, so a refusal destroys it uncommitted
                // before the handler runs and the session can go on to the next voucher.
                db::Transaction work(s.db());
                numbers[p] << ReleaseVouchers(
                    s, work, {QDate(2024, 4, 5), QStringLiteral("BPV"), QStringLiteral("NSE"), controlNo});
                work.commit();
            } catch (const VoucherRefused& e) {
                refusals[p] << e.message().text;
            }
        }
    });
    // Compared as a set because it is not fixed which workstation wins which voucher. The two
    // refusals and the four ledger lines, two for each voucher, show that neither was posted
    // twice.
    const QStringList all = numbers[0] + numbers[1];
    EXPECT_EQ(QSet<QString>(all.begin(), all.end()), (QSet<QString>{"BPV1-0504", "BPV2-0504"}));
    EXPECT_EQ(refusals[0].size() + refusals[1].size(), 2);
    EXPECT_EQ(count(tables::PARTYTRN), 4);
}

}  // namespace

// Numbers follow the order in which releases commit, not the control
// numbers: a release held open keeps the other workstation's release of
// another voucher of the day waiting for the day's counter; committed, the
// waiting one takes the next number; rolled back, it gives its number to it.
TEST_F(VoucherReleaseTest, AVoucherReleasedWhileAnotherHoldsTheDaysCounterTakesTheNextNumberOrTheOneGivenBack) {
    for (const bool firstCommits : {true, false}) {
        SCOPED_TRACE(firstCommits ? "the first commits" : "the first rolls back");
        // Postings, vouchers and counters are emptied so that the second round also starts at
        // number 1 with both vouchers unposted.
        db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::PARTYTRN)));
        db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::VOUFILE)));
        db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::BILLNOFILE)));
        stored(7, "BPV", "C001", 100, 0);
        stored(8, "BPV", "C002", 200, 0);
        QString second;
        // The optional lets the test choose when the transaction ends: reset destroys it, which
        // rolls back unless commit was called first.
        std::optional<db::Transaction> held(std::in_place, db());
        const VoucherKey eight{QDate(2024, 4, 5), QStringLiteral("BPV"), QStringLiteral("NSE"), 8};
        // Voucher 8 goes first on purpose; it gets number 1 although its control number is the
        // higher one.
        EXPECT_EQ(ReleaseVouchers(session, *held, eight), QStringLiteral("BPV1-0504"));
        // The second release needs its own thread because it can block on the counter held here,
        // and this thread must stay free to end that transaction. The expected number is the same
        // if the thread reaches the counter late.
        std::thread other([&] {
            test::atOnce(database, owner(), 1, [&](Session& s, int) {
                db::Transaction work(s.db());
                second = ReleaseVouchers(s, work, {QDate(2024, 4, 5), QStringLiteral("BPV"), QStringLiteral("NSE"), 7});
                work.commit();
            });
        });
        if (firstCommits)
            held->commit();
        // This has to come before the join: the other thread may be waiting for the counter, and
        // joining first would leave both sides waiting. After the join, reading second is free of
        // a race.
        held.reset();
        other.join();
        EXPECT_EQ(second, firstCommits ? QStringLiteral("BPV2-0504") : QStringLiteral("BPV1-0504"));
        // After a rollback voucher 8 is unposted again and drops out of the query, leaving voucher
        // 7 with the number that 8 had held.
        const QStringList released =
            firstCommits ? QStringList{"7|BPV2-0504", "8|BPV1-0504"} : QStringList{"7|BPV1-0504"};
        EXPECT_EQ(rows(QStringLiteral("SELECT CONTROLNO, VOUNO FROM %1 WHERE VOUNO <> 'UnPosted' ORDER BY CONTROLNO")
                           .arg(table(tables::VOUFILE))),
                  released);
    }
}

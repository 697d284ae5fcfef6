#include "BooksPeer.h"
#include "TestDatabase.h"

#include "accounts/AccountHeads.h"
#include "billing/FuturesBillRun.h"
#include "billing/RangePosting.h"
#include "common/DataLock.h"

#include <functional>

// The demo week posted, then its last day locked: every road that posted
// into the books runs again, each refused with the postings' message and
// nothing of the books changed, whether the road checks the lock itself or
// only the door into the books does.
namespace velto::test {
namespace {

class LockedWeekTest : public BooksPeer {
protected:
    LockedWeekTest() : BooksPeer(demo::DemoDay::kFirstDay) {}

    // Every line of the books, summed, to see that nothing moved.
    QStringList books() {
        return rows(QStringLiteral("SELECT COUNT(*), SUM(COALESCE(DEBIT, 0)), SUM(COALESCE(CREDIT, 0)) FROM %1")
                        .arg(table(tables::PARTYTRN))) +
               rows(QStringLiteral("SELECT COUNT(*), SUM(COALESCE(DEBIT, 0)), SUM(COALESCE(CREDIT, 0)) FROM %1")
                        .arg(table(tables::CUSTOCKTRN)));
    }
};

TEST_F(LockedWeekTest, NoRoadPostsIntoTheLockedDay) {
    ASSERT_NO_FATAL_FAILURE(postWeek());
    const QDate last = days[3];
    // Vouchers keep the lock day itself open: the lock falls the day after,
    // which closes the last day to vouchers and postings alike.
    db().execute(QStringLiteral("UPDATE %1 SET DATABLOCKDATE = ?").arg(table(tables::CUPARA)), {last.addDays(1)});
    const demo::DemoDay day(21, kTrades, last);
    const demo::DayFiles files = day.writeFiles(folder.filePath(QStringLiteral("again")));
    demo::DayRoad road(session, day, files, work());
    const auto message = [](const ui::Message& m) { return m.text; };
    using Road = std::function<QString()>;
    const struct {
        const char* road;
        Road run;
    } roads[] = {
        {"the futures bills", [&] { return message(road.postBills().message); }},
        {"the option bills", [&] { return message(road.postOptionBills().message); }},
        {"the option MTM", [&] { return message(road.postOptionMtm().message); }},
        {"the margins", [&] { return message(road.importAndPostMargin().message); }},
        {"the range posting",
         [&] {
             billing::BillRunAnswers answers;
             billing::FuturesBillRun futures(session);
             billing::BillRunRequest first;
             first.exchange = QStringLiteral("NSE");
             first.tradeDate = last;
             first.type = billing::BillType::DlyMtm;
             const billing::RangePostingResult posted =
                 billing::RangePosting(session, futures, answers).post(first, last);
             return posted.message.text + u'\n' + (posted.last ? posted.last->message.text : QString());
         }},
        {"the clearing charges",
         [&] {
             std::optional<billing::clearing::ChargePostingRequest> r =
                 clearingPosting(QDate(last.year(), last.month(), 1), last);
             if (!r)
                 return QStringLiteral("the charges cannot be shown");
             r->deleteOnly = true;
             return message(billing::clearing::postCharges(session, *r).message);
         }},
        {"an account head's changed opening balance",
         [&] {
             insert(tables::OPBALUSERFILE, {{"USERID", "ADMIN"}, {"GROUPDES", "Current Assets"}});
             accounts::AccountHead head;
             head.code = QStringLiteral("CASH");
             head.name = QStringLiteral("Cash in hand");
             head.mainGroup = QStringLiteral("Current Assets");
             head.subGroup = QStringLiteral("Cash");
             return message(
                 accounts::saveAccountHead(session, head, QStringLiteral("NSE"), -30000, {QStringLiteral("NSE")})
                     .message);
         }},
    };
    const QStringList before = books();
    for (const auto& r : roads) {
        SCOPED_TRACE(r.road);
        QString said;
        try {
            said = r.run();
        } catch (const DateLocked& e) {
            said = QString::fromUtf8(e.what());
        }
        EXPECT_TRUE(said.contains(QLatin1String(kDataLockedMessage))) << said.toStdString();
        EXPECT_EQ(books(), before) << "nothing of the books changed";
    }
}

}  // namespace
}  // namespace velto::test

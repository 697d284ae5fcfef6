/*
 * Checks what MarginDay derives from an exchange and a day: the upload path, the next working day,
 * the rate and collateral price days, and the latest settlements. The tests first write exchange
 * parameters, holidays, rates, prices or a separate settlement database, then derive and compare.
 * Settlements come from that second database, which is found through a registry read into the
 * session, so the registry has to be filled before the session reads it. The date tests mainly
 * probe the boundary, whether a record dated on the margin day itself counts.
 */
#include "TestDatabase.h"
#include "margin/MarginDay.h"
#include "platform/db/Dialect.h"

using namespace velto;
using namespace velto::margin;

namespace {

// Used both as the owner of the settlement table and as DBUSER in the registry row; the two must
// agree for the lookup to reach the table.
const QString kSibling = QStringLiteral("NSECAP");

class MarginDayTest : public test::DatabaseTest {
protected:
    // The upload path falls back to this folder when FOLDERS is NULL or blank, hence the "/velto/"
    // paths below.
    MarginDayTest() { session.applicationFolder = QStringLiteral("/velto"); }

    // An UPDATE, so it has an effect only if the exchange already has its CUPARA row. The member
    // id goes into NSETRDID whichever exchange is given.
    void parameters(const char* exchange, const QVariant& folders, const QVariant& memberId, int mtmDays = 0) {
        db().execute(QStringLiteral("UPDATE %1 SET FOLDERS = ?, NSETRDID = ?, MTMDAYS = ? WHERE EXCHANGE = ?")
                         .arg(table(tables::CUPARA)),
                     {folders, memberId, mtmDays, QString::fromLatin1(exchange)});
    }

    // The owner is created first because the table is placed under it.
    void createIn(const QString& owner, const char* name, const char* columns) {
        db().dialect().createOwner(db(), owner);
        db().dialect().createTable(db(), owner, QString::fromLatin1(name),
                                   db::parseColumnList(QString::fromLatin1(columns)));
    }

    // The separate NSE database with its settlement calendar, registered.
    void nseSibling(const QList<std::pair<const char*, QDate>>& settlements) {
        createIn(QStringLiteral("SYSTEM"), "DBMAST",
                 "(EXCHANGE VARCHAR2(10), SEP_DB VARCHAR2(1), LINKNAME VARCHAR2(30), DBUSER VARCHAR2(30))");
        db().execute(QStringLiteral("INSERT INTO %1 (EXCHANGE, SEP_DB, LINKNAME, DBUSER) VALUES (?, 'Y', ?, ?)")
                         .arg(session.table(tables::DBMAST)),
                     {QStringLiteral("NSE"), QStringLiteral("NSELINK"), kSibling});
        createIn(kSibling, "SETTFILE", "(SETTNO VARCHAR2(10), PERIODFROM DATE, PERIODTO DATE)");
        for (const auto& [number, from] : settlements)
            db().execute(QStringLiteral("INSERT INTO %1 (SETTNO, PERIODFROM) VALUES (?, ?)")
                             .arg(db::qualified(kSibling, QStringLiteral("SETTFILE"))),
                         {QString::fromLatin1(number), from});
        // The session keeps what it read from the registry, so this has to follow the insert above
        // and be repeated after a later change to DBMAST.
        session.siblings = SiblingDatabases::read(session);
    }

    // A missing result is reported by EXPECT_TRUE, as ASSERT_TRUE cannot be used in a function
    // that returns a value. The default MarginDay then lets the caller's comparisons fail without
    // reading an empty optional.
    MarginDay derive(const char* exchange, const QDate& day) {
        const std::optional<MarginDay> d = MarginDay::derive(session, QString::fromLatin1(exchange), day);
        EXPECT_TRUE(d);
        return d.value_or(MarginDay{});
    }
};

// Friday 18-12-2026; Monday 21-12-2026 a holiday of another exchange.
const QDate kFriday(2026, 12, 18);

// folders and memberId are QVariant so that a case can tell NULL from blank text.
struct DayCase {
    const char* name;
    const char* exchange;
    QVariant folders;
    QVariant memberId;
    int mtmDays;
    QDate day;
    QString uploadPath;
    QDate nextDay;
};

TEST_F(MarginDayTest, TheUploadFileAndTheNextWorkingDayFollowTheExchangeFolderAndHolidays) {
    // The holiday belongs to BSE but moves the next day for NSE too: from Friday the 18th, the
    // weekend and Monday the 21st are skipped, which gives Tuesday the 22nd.
    insert(tables::HOLIDAY, {{"HDATE", QDate(2026, 12, 21)}, {"EXCHANGE", "BSE"}});
    const DayCase cases[] = {
        {"NSE in the application folder: blank FOLDERS", "NSE", QStringLiteral("   "), QVariant(), 0,
         QDate(2026, 12, 16), QStringLiteral("/velto/X_MRG_TM_16122026_01.csv"), QDate(2026, 12, 17)},
        {"NULL FOLDERS", "NSE", QVariant(), QVariant(), 1, QDate(2026, 12, 16),
         QStringLiteral("/velto/X_MRG_TM_16122026_01.csv"), QDate(2026, 12, 17)},
        {"trailing blanks kept; a Friday before a holiday", "NSE", QStringLiteral("/files/nse  "), QVariant(), 1,
         kFriday, QStringLiteral("/files/nse  /X_MRG_TM_18122026_01.csv"), QDate(2026, 12, 22)},
        {"BSE names no date", "BSE", QStringLiteral("/files/bse"), QStringLiteral("6655"), 0, kFriday,
         QStringLiteral("/files/bse/BFX_MGTM6655.M01"), QDate(2026, 12, 22)},
        {"USE by member id and day", "USE", QStringLiteral("/files/use"), QStringLiteral("04518"), 0,
         QDate(2026, 12, 31), QStringLiteral("/files/use/MGTM_04518_20261231.M01"), QDate(2027, 1, 1)},
        {"a company without its member id yet", "USE", QVariant(), QVariant(), 0, QDate(2026, 12, 31),
         QStringLiteral("/velto/MGTM__20261231.M01"), QDate(2027, 1, 1)},
        {"a Saturday's next day is Tuesday past the holiday", "NSE", QVariant(), QVariant(), 0, QDate(2026, 12, 19),
         QStringLiteral("/velto/X_MRG_TM_19122026_01.csv"), QDate(2026, 12, 22)},
    };
    for (const DayCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets all three columns again for each case, so nothing carries over from an earlier case
        // of the same exchange.
        parameters(c.exchange, c.folders, c.memberId, c.mtmDays);
        const MarginDay d = derive(c.exchange, c.day);
        EXPECT_EQ(d.marginDate, c.day);
        EXPECT_EQ(d.uploadPath, c.uploadPath);
        EXPECT_EQ(d.asOnDate, c.day);
        EXPECT_EQ(d.nextDay, c.nextDay) << "the next working day, whatever the MTM days";
        EXPECT_FALSE(d.settlements) << "no separate NSE database";
    }
}

TEST_F(MarginDayTest, ADateThatIsNoDateDerivesNothing) {
    // Calls MarginDay::derive itself, since the fixture's helper expects a result. Both a null
    // QDate and the impossible 30 February must give none.
    EXPECT_FALSE(MarginDay::derive(session, QStringLiteral("NSE"), QDate()));
    EXPECT_FALSE(MarginDay::derive(session, QStringLiteral("USE"), QDate(2026, 2, 30)));
}

TEST_F(MarginDayTest, RateDayIsTheLatestBeforeTheMarginDay) {
    // Without an earlier rate the margin day itself stands in, so rateDate still holds a valid
    // date.
    EXPECT_EQ(derive("NSE", kFriday).rateDate, kFriday) << "a new company has no rates";
    for (const QDate& d : {QDate(2026, 12, 10), QDate(2026, 12, 17), QDate(2026, 12, 18)})
        insert(tables::RATEFILE, {{"RATE_CODE", "500010"}, {"RATE_SETTNO", "N"}, {"WDATE", d}, {"CLOS", 10}});
    EXPECT_EQ(derive("NSE", kFriday).rateDate, QDate(2026, 12, 17)) << "the day's own rates are not before it";
    EXPECT_EQ(derive("NSE", QDate(2026, 12, 11)).rateDate, QDate(2026, 12, 10));
}

// The day's collateral prices move with it: a day's own prices count, a
// later day's do not.
TEST_F(MarginDayTest, CollateralPriceDayIsTheLatestOnOrBeforeTheMarginDay) {
    EXPECT_EQ(derive("MCX", kFriday).collateralPriceDate, kFriday) << "no prices yet";
    // The price of the 19th lies after the margin day and must be passed over, so the 18th gets
    // the 17th. Asked for the 17th, the answer is the 17th itself, where the rate day would have
    // gone further back.
    for (const QDate& d : {QDate(2026, 12, 10), QDate(2026, 12, 17), QDate(2026, 12, 19)})
        insert(tables::SECURITYVALUEPRICE, {{"SCRIPCD", "S1"}, {"CLOSPRICE", 10}, {"VALUEDATE", d}});
    EXPECT_EQ(derive("MCX", kFriday).collateralPriceDate, QDate(2026, 12, 17));
    EXPECT_EQ(derive("MCX", QDate(2026, 12, 17)).collateralPriceDate, QDate(2026, 12, 17));
    EXPECT_EQ(derive("MCX", QDate(2026, 12, 11)).collateralPriceDate, QDate(2026, 12, 10));
    EXPECT_EQ(derive("MCX", kFriday).uploadPath, QStringLiteral("/velto/MSEI_MARGIN_20261218.M01"));
}

TEST_F(MarginDayTest, SettlementsAreTheLatestBegunStrictlyBeforeTheDay) {
    // NX2026999 and N_2026999 begin on the same day as NN2026240 and carry higher numbers, so a
    // loose match on the prefix would pick one of them for nse.
    nseSibling({{"NN2026240", QDate(2026, 12, 17)},
                {"NN2026241", kFriday},
                {"BR2026239", QDate(2026, 12, 16)},
                {"BR2026238", QDate(2026, 12, 15)},
                {"NX2026999", QDate(2026, 12, 17)},
                {"N_2026999", QDate(2026, 12, 17)}});
    const MarginDay d = derive("NSE", kFriday);
    ASSERT_TRUE(d.settlements);
    EXPECT_EQ(d.settlements->nse, QStringLiteral("NN2026240")) << "one beginning on the day is not taken";
    EXPECT_EQ(d.settlements->bse, QStringLiteral("BR2026239"));

    // On the 16th the earliest NN settlement is still to come and BR2026239 begins that very day,
    // which leaves BR2026238. The result is present with an empty nse, unlike the absent result
    // when there is no separate database.
    const std::optional<MarginSettlements> early = settlementsBefore(session, QDate(2026, 12, 16));
    ASSERT_TRUE(early);
    EXPECT_EQ(early->nse, QString()) << "none begun before: empty";
    EXPECT_EQ(early->bse, QStringLiteral("BR2026238"));
}

TEST_F(MarginDayTest, ARegistryRowWhoseOwnerIsNoNameIsNeverQueried) {
    // Starts from a registration that works and has a matching settlement, so the empty result
    // below comes from the changed owner and not from missing data.
    nseSibling({{"NN2026240", QDate(2026, 12, 17)}});
    db().execute(QStringLiteral("UPDATE %1 SET DBUSER = ?").arg(session.table(tables::DBMAST)),
                 {QStringLiteral("NSECAP; DROP TABLE X")});
    session.siblings = SiblingDatabases::read(session);
    EXPECT_FALSE(settlementsBefore(session, kFriday));
    // Only the settlements are absent; the helper still expects the rest of the day to be derived.
    EXPECT_FALSE(derive("NSE", kFriday).settlements);
}

}  // namespace

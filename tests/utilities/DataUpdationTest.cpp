/*
 * Checks two one-time data updates, both started from the same window: widening client code
 * columns and converting brokerage settings. The first group builds tables with narrow columns,
 * runs the update twice and compares column types and stored values. The second seeds settings and
 * slabs, takes snapshots of them as text, and compares these after one run, after a second run and
 * after runs killed midway in a child program.
 */
#include "UtilityFixture.h"
#include "platform/db/Dialect.h"
#include "utilities/DataUpdation.h"
#include "utilities/screens/oldbillupd.h"

#include <QPushButton>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// The name is the link to expectAllOrNothing below, which has to be given the same string. The
// child opens its own session and does nothing but the conversion.
const test::ChildBody converting("brokerage-conversion", [] {
    Session s = test::childSession();
    utilities::convertBrokerage(s);
});

class DataUpdationTest : public test::UtilityFixture {
protected:
    // Gives "none" for a column that does not exist, so a case can also state that a column must
    // not appear.
    QString typeOf(const char* table, const char* column) {
        const auto type = db().dialect().columnType(db(), owner(), QLatin1String(table), QLatin1String(column));
        return type ? type->declaration() : QStringLiteral("none");
    }
    void makeTable(const char* table, const char* columns) {
        db().dialect().createTable(db(), owner(), QLatin1String(table), db::parseColumnList(QLatin1String(columns)));
    }
    // An older company's column, six characters wide.
    void narrow(const char* table, const char* column) {
        // Dropping the column loses whatever it held, so call this before inserting the rows a
        // test wants kept.
        db().dialect().dropColumn(db(), owner(), QLatin1String(table), QLatin1String(column));
        db().dialect().addColumn(db(), owner(), QLatin1String(table),
                                 db::parseColumnDef(QLatin1String(column) + QStringLiteral(" VARCHAR2(6)")));
    }
};

TEST_F(DataUpdationTest, ClientCodesWidenToTenAndKeepTheirValues) {
    // Four columns, one rule each: PAR_CODE and CLIENTID grow from 6 to 10, REMARK is no client
    // code and stays at 6, and CLIENTCD at 12 is already wider and must not shrink.
    makeTable("OLDCODES", "(PAR_CODE VARCHAR2(6), CLIENTID VARCHAR2(6), REMARK VARCHAR2(6), CLIENTCD VARCHAR2(12))");
    // Has a column of the right name, yet must stay at 6: the column name alone does not decide.
    makeTable("PARTYMST_V1", "(PAR_CODE VARCHAR2(6))");
    // The commodity back office's parameters: one column CUPARA shares, one it lacks.
    for (const char* column : {"OLDFLAG VARCHAR2(6)", "ONLYPARA VARCHAR2(6)"})
        db().dialect().addColumn(db(), owner(), QStringLiteral("PARA"), db::parseColumnDef(QLatin1String(column)));
    db().dialect().addColumn(db(), owner(), QStringLiteral("CUPARA"), db::parseColumnDef("OLDFLAG VARCHAR2(6)"));
    narrow("CUPOSITION", "CMCODE");
    insert("OLDCODES", {{"PAR_CODE", QStringLiteral("ABC123")}});
    insert("CUPOSITION", {{"CMCODE", QStringLiteral("XYZ789")}});
    utilities::oldbillupd window(session);
    // The second pass must report success just like the first. Each pass logs its count, and the
    // descriptions are sorted below: "0 columns" comes before any larger count, so first() picks
    // the second run's entry.
    for (int run = 0; run < 2; ++run) {
        window.Command1->click();
        EXPECT_EQ(dialogs.last().text, QStringLiteral("Client Code Updated Succesfully!"));
        EXPECT_EQ(dialogs.last().title, QStringLiteral("Message"));
    }
    struct Case {
        const char* table;
        const char* column;
        const char* type;
    };
    // CUPOSITION.CMCODE goes to 20 and not to 10. For PARA and CUPARA the change lands on CUPARA
    // alone, and ONLYPARA, which just PARA has, is not added to CUPARA.
    const Case cases[] = {
        {"OLDCODES", "PAR_CODE", "VARCHAR2(10)"},   {"OLDCODES", "CLIENTID", "VARCHAR2(10)"},
        {"OLDCODES", "REMARK", "VARCHAR2(6)"},      {"OLDCODES", "CLIENTCD", "VARCHAR2(12)"},
        {"PARTYMST_V1", "PAR_CODE", "VARCHAR2(6)"}, {"PARA", "OLDFLAG", "VARCHAR2(6)"},
        {"CUPARA", "OLDFLAG", "VARCHAR2(10)"},      {"CUPARA", "ONLYPARA", "none"},
        {"CUPOSITION", "CMCODE", "VARCHAR2(20)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(typeOf(c.table, c.column), QLatin1String(c.type)) << c.table << '.' << c.column;
    // Both values fill the old six characters completely, so any cut or lost content during the
    // change of type would show.
    EXPECT_EQ(value(QStringLiteral("SELECT PAR_CODE FROM %1").arg(table("OLDCODES"))), QStringLiteral("ABC123"));
    EXPECT_EQ(value(QStringLiteral("SELECT CMCODE FROM %1").arg(table("CUPOSITION"))), QStringLiteral("XYZ789"));
    // The second run found nothing left to widen.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT LOG_DESC FROM %1 WHERE LOG_TOPIC = ? ORDER BY 1").arg(table("USER_ACTIVITY_LOG")),
             {QStringLiteral("Data Updation")})
            .first(),
        QStringLiteral("client codes widened: 0 columns; failed: 0"));
}

class BrokerageConversionTest : public test::UtilityFixture {
protected:
    // Seeds an unconverted company: settings with and without a method and flag, slabs for some of
    // those clients, and two firm-wide slabs under ZZZZZZ. No slab is stored under COMMON yet, so
    // a conversion can be seen by its COMMON rows.
    BrokerageConversionTest() {
        struct Fixes {
            const char *client, *exchange, *method, *flag;
        };
        const Fixes fixes[] = {
            {"C1", "MCX", nullptr, "Y"},       {"C2", "MCX", nullptr, "N"}, {"C1", "NCDEX", "Slab", nullptr},
            {"C2", "NCDEX", nullptr, nullptr}, {"C1", "NSE", nullptr, "Y"}, {"C2", "BSE", nullptr, "Y"},
        };
        for (const Fixes& f : fixes)
            insert("CUPARTYMST_FIXES", {{"PARTY_CD", QLatin1String(f.client)},
                                        {"EXCHANGE", QLatin1String(f.exchange)},
                                        {"BROKERAGEMETHOD", f.method ? QVariant(QLatin1String(f.method)) : QVariant()},
                                        {"STAXTURNFLAG", f.flag ? QVariant(QLatin1String(f.flag)) : QVariant()}});
        // Which client has a slab decides his method. C1 on MCX and C2 on NCDEX have one and no
        // method, so they become "Charge"; C2 on MCX has none and stays null. C1 on NSE has one
        // too, but his method stays null.
        for (auto [client, exchange, brokerage] : {std::tuple{"C1", "MCX", 0.01},
                                                   {"C1", "NCDEX", 0.02},
                                                   {"C2", "NCDEX", 0.03},
                                                   {"C1", "NSE", 0.04},
                                                   {"ZZZZZZ", "NSE", 0.05},
                                                   {"ZZZZZZ", "MCX", 0.06}})
            insert("CUBROKSLAB", {{"SLB_CLIENTCD", QLatin1String(client)},
                                  {"EXCHANGE", QLatin1String(exchange)},
                                  {"SLBFROM", QDate(2024, 4, 1)},
                                  {"FIXEDBROK", brokerage}});
    }
    // Snapshot of everything the conversion is judged by: settings rows of four fields, then
    // COMMON slabs of three. Nulls read as "~", and the fixed order makes two snapshots comparable
    // as lists.
    QStringList state() {
        return rows(QStringLiteral("SELECT PARTY_CD, EXCHANGE, BROKERAGEMETHOD, STAXTURNFLAG FROM %1 ORDER BY 2, 1")
                        .arg(table("CUPARTYMST_FIXES"))) +
               rows(QStringLiteral("SELECT EXCHANGE, SLBFROM, FIXEDBROK FROM %1 WHERE SLB_CLIENTCD = 'COMMON' "
                                   "ORDER BY ROW_ID")
                        .arg(table("CUBROKSLAB")));
    }
};

TEST_F(BrokerageConversionTest, SettingsAndFirmWideSlabsAreConvertedOnce) {
    utilities::oldbillupd window(session);
    window.Command3->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Brokerage Conversion Completed"));
    const QStringList after = state();
    // The flag Y becomes C on every exchange seeded here, while N and null stay. A method already
    // set, C1's "Slab" on NCDEX, is kept.
    EXPECT_EQ(after.mid(0, 6), (QStringList{QStringLiteral("C2|BSE|~|C"), QStringLiteral("C1|MCX|Charge|C"),
                                            QStringLiteral("C2|MCX|~|N"), QStringLiteral("C1|NCDEX|Slab|~"),
                                            QStringLiteral("C2|NCDEX|Charge|~"), QStringLiteral("C1|NSE|~|C")}));
    // Six settings rows and two firm-wide slabs; the size must hold before at(6) and at(7) are
    // read.
    ASSERT_EQ(after.size(), 8);
    EXPECT_TRUE(after.at(6).startsWith(QStringLiteral("NSE|")));
    EXPECT_TRUE(after.at(7).startsWith(QStringLiteral("MCX|")));
    // Run again: the firm-wide slabs exist, nothing is copied twice.
    window.Command3->click();
    EXPECT_EQ(state(), after);
    // Both runs are logged, even though the second one changes no data.
    EXPECT_EQ(activityRows(QStringLiteral("Brokerage Convert")), 2);
}

TEST_F(BrokerageConversionTest, AKilledConversionLeavesAllOrNothing) {
    const QStringList before = state();
    // A full run first, only to learn the finished state; the unconverted one is then rebuilt from
    // `before`.
    utilities::convertBrokerage(session);
    const QStringList after = state();
    // Back to the unconverted company, then killed at every point.
    db().execute(QStringLiteral("DELETE FROM %1 WHERE SLB_CLIENTCD = 'COMMON'").arg(table("CUBROKSLAB")));
    db().execute(QStringLiteral("DELETE FROM %1").arg(table("CUPARTYMST_FIXES")));
    for (const QString& row : before) {
        const QStringList f = row.split(QLatin1Char('|'));
        if (f.size() != 4)
            continue;
        // "~" has to go back in as null. Stored as text it would look the same in state(), so the
        // comparison below would pass while the conversion met a method that seems to be set.
        const auto v = [](const QString& t) { return t == QLatin1String("~") ? QVariant() : QVariant(t); };
        insert("CUPARTYMST_FIXES",
               {{"PARTY_CD", f[0]}, {"EXCHANGE", f[1]}, {"BROKERAGEMETHOD", v(f[2])}, {"STAXTURNFLAG", v(f[3])}});
    }
    // Guards the kill runs: if the rebuilt company differed from `before`, their results would
    // mean nothing.
    ASSERT_EQ(state(), before);
    expectAllOrNothing("brokerage-conversion", [this] { return state(); }, {before, after});
}

}  // namespace

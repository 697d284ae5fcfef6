#include "TestDatabase.h"
#include "common/SettingsRows.h"
#include "platform/db/Dialect.h"

using namespace velto;

namespace {

class SettingsRowsTest : public test::DatabaseTest {
protected:
    SettingsRowsTest() { withoutSettingsKey(); }
    void settings(const char* party, const char* exchange, const Values& values) {
        Values row{{"PARTY_CD", QString::fromLatin1(party)}, {"EXCHANGE", QString::fromLatin1(exchange)}};
        row.insert(row.end(), values.begin(), values.end());
        insert(tables::CUPARTYMST_FIXES, row);
    }
    QStringList folded(const QString& where = {}, const db::Params& params = {}) {
        return rows(QStringLiteral("SELECT PARTY_CD, EXCHANGE, OPBAL, BROKERAGEMETHOD, SHORTCODE FROM (%1) F "
                                   "ORDER BY PARTY_CD, EXCHANGE")
                        .arg(foldedSettingsSql(session, {"OPBAL", "BROKERAGEMETHOD", "SHORTCODE"}, where)),
                    params);
    }
};

// Twin settings rows of a client on one exchange read as one row: alike,
// as the row itself; apart, each column the greatest of the twins' values,
// a value over an empty one, texts by their bytes.
TEST_F(SettingsRowsTest, TwinRowsFoldIntoOneRowPerClientAndExchange) {
    for (int twin = 0; twin < 2; ++twin)
        settings("C1", "NSE", {{"OPBAL", -100}, {"BROKERAGEMETHOD", "Charge"}});
    settings("C1", "BSE", {{"OPBAL", 50}});
    settings("C2", "NSE", {{"BROKERAGEMETHOD", "Pay"}});
    settings("C2", "NSE", {{"SHORTCODE", "S2"}, {"OPBAL", 10}});
    settings("C3", "NSE", {{"SHORTCODE", "a1"}, {"OPBAL", -5}});
    settings("C3", "NSE", {{"SHORTCODE", "B1"}, {"OPBAL", -7}});
    EXPECT_EQ(folded(), (QStringList{"C1|BSE|50|~|~", "C1|NSE|-100|Charge|~", "C2|NSE|10|Pay|S2", "C3|NSE|-5|~|a1"}));
    EXPECT_EQ(folded(QStringLiteral("EXCHANGE = ?"), {QStringLiteral("BSE")}), QStringList{"C1|BSE|50|~|~"});
}

// A merge leaves the account one row holding, in every column, what the
// folded rows gave his figures; other accounts and exchanges keep theirs.
TEST_F(SettingsRowsTest, AMergeKeepsTheRowTheFiguresRead) {
    settings("C2", "NSE", {{"BROKERAGEMETHOD", "Pay"}, {"CPCODE", "CP1"}});
    settings("C2", "NSE", {{"SHORTCODE", "S2"}, {"OPBAL", 10}, {"INTROPER", 0.5}});
    settings("C2", "NSE", {{"SHORTCODE", "B2"}, {"OPBAL", -3}});
    settings("C2", "BSE", {{"OPBAL", 50}});
    settings("C3", "NSE", {{"OPBAL", 7}});
    const QString before = folded().join(u' ');
    const QList<TwinSettings> twins = twinSettings(session);
    ASSERT_EQ(twins.size(), 1);
    EXPECT_EQ(twins[0].text(), QStringLiteral("C2 on NSE: 3 rows, differing in OPBAL, BROKERAGEMETHOD, SHORTCODE, "
                                              "INTROPER, CPCODE"));
    {
        db::Transaction work(db());
        EXPECT_EQ(mergeTwinSettings(session, QStringLiteral("C2"), QStringLiteral("NSE")), 2);
        EXPECT_EQ(mergeTwinSettings(session, QStringLiteral("C3"), QStringLiteral("NSE")), 0);
        work.commit();
    }
    EXPECT_EQ(folded().join(u' '), before);
    EXPECT_EQ(rows(QStringLiteral("SELECT PARTY_CD, EXCHANGE, OPBAL, BROKERAGEMETHOD, SHORTCODE, INTROPER, CPCODE "
                                  "FROM %1 ORDER BY PARTY_CD, EXCHANGE")
                       .arg(table(tables::CUPARTYMST_FIXES))),
              (QStringList{"C2|BSE|50|~|~|~|~", "C2|NSE|10|Pay|S2|0.5|CP1", "C3|NSE|7|~|~|~|~"}));
    EXPECT_TRUE(twinSettings(session).isEmpty());
}

// Named no columns, the folded rows stand for the table itself: every
// column under its own name, one row per client and exchange.
TEST_F(SettingsRowsTest, EveryColumnFoldedStandsForTheTable) {
    settings("C2", "NSE", {{"BROKERAGEMETHOD", "Pay"}, {"CPCODE", "CP1"}});
    settings("C2", "NSE", {{"SHORTCODE", "S2"}, {"OPBAL", 10}});
    settings("C3", "NSE", {{"OPBAL", 7}});
    EXPECT_EQ(rows(QStringLiteral("SELECT F.PARTY_CD, F.EXCHANGE, F.OPBAL, F.BROKERAGEMETHOD, F.SHORTCODE, F.CPCODE "
                                  "FROM %1 F ORDER BY F.PARTY_CD")
                       .arg(settingsJoinSql(session))),
              (QStringList{"C2|NSE|10|Pay|S2|CP1", "C3|NSE|7|~|~|~"}));
}

// Where the key holds, readers join the table itself; else the folded rows.
TEST_F(SettingsRowsTest, ReadersJoinTheTableWhereTheKeyHolds) {
    const QStringList columns{QStringLiteral("SHORTCODE")};
    EXPECT_FALSE(settingsKeyHolds(session));
    EXPECT_EQ(settingsJoinSql(session, columns), QStringLiteral("(%1)").arg(foldedSettingsSql(session, columns)));
    db().dialect().createIndex(db(), session.owner(tables::CUPARTYMST_FIXES), QLatin1String(kSettingsKey),
                               tables::CUPARTYMST_FIXES.text(),
                               {QStringLiteral("PARTY_CD"), QStringLiteral("EXCHANGE")}, true);
    EXPECT_TRUE(settingsKeyHolds(session));
    EXPECT_EQ(settingsJoinSql(session, columns), table(tables::CUPARTYMST_FIXES));
}

}  // namespace

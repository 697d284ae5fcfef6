#include "TestDatabase.h"
#include "common/SettingsRows.h"

using namespace velto;

namespace {

class SettingsRowsTest : public test::DatabaseTest {
protected:
    void settings(const char* party, const char* exchange, const Values& values) {
        Values row{{"PARTY_CD", QString::fromLatin1(party)}, {"EXCHANGE", QString::fromLatin1(exchange)}};
        row.insert(row.end(), values.begin(), values.end());
        insert(tables::CUPARTYMST_FIXES, row);
    }
    QStringList folded(const QString& where = {}, const db::Params& params = {}) {
        return rows(QStringLiteral("SELECT PARTY_CD, EXCHANGE, OPBAL, BROKERAGEMETHOD, SHORTCODE FROM (%1) F "
                                   "ORDER BY PARTY_CD, EXCHANGE")
                        .arg(settingsRowsSql(session, {"OPBAL", "BROKERAGEMETHOD", "SHORTCODE"}, where)),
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

}  // namespace

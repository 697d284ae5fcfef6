/*
 * Takes ReverseCodeMaster through one sequence of saves, lookups and deletes on a test database.
 * The steps build on each other: the lookups and deletes rely on the rows left by the table of
 * saves, so a changed case changes the checks below it. Besides the returned messages, the stored
 * rows are read back with plain SQL, apart from the class under test.
 */
#include "TestDatabase.h"
#include "trades/editing/ReverseCodeMaster.h"

namespace velto::test {
namespace {

using trades::ReverseCodeMaster;
using trades::ReverseKey;

const QString kNse = QStringLiteral("NSE");

class ReverseCodeMasterTest : public DatabaseTest {
protected:
    ReverseCodeMaster master{session};

    // A NULL column shows as ~. Database engines place NULL differently when sorting, so COALESCE
    // turns it into empty text to keep the order the same on each.
    QStringList stored() {
        return rows(QStringLiteral("SELECT CODE, USERID, REVERSE, EXCHANGE FROM %1 ORDER BY EXCHANGE, "
                                   "COALESCE(CODE, ''), COALESCE(USERID, '')")
                        .arg(table(tables::CUREVERSE_CODE)));
    }
};

TEST_F(ReverseCodeMasterTest, OneEntryPerKeyAndExchange) {
    struct Case {
        ReverseKey by;
        const char* key;
        const char* reverse;
        const char* exchange;
        const char* says;
    };
    const Case cases[] = {
        {ReverseKey::Code, "C1", "R1", "NSE", "Successfully Save"},
        {ReverseKey::Code, "C1", "R2", "NSE", "Successfully Updated "},
        {ReverseKey::Code, "C1", "R3", "BSE", "Successfully Save"},
        {ReverseKey::UserId, "C1", "R4", "NSE", "Successfully Save"},  // a user id of the same text is another key
        {ReverseKey::Code, "", "R5", "NSE", "Please Enter All Details "},
        {ReverseKey::UserId, "U1", "", "NSE", "Please Enter All Details "},
        {ReverseKey::Code, "C12345678901", "R1", "NSE", "CODE: \"C12345678901\" is longer than 10 characters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const RunResult result = master.save(c.by, QString::fromLatin1(c.key), QString::fromLatin1(c.reverse),
                                             QString::fromLatin1(c.exchange));
        EXPECT_TRUE(result.message.text.startsWith(QLatin1String(c.says))) << result.message.text.toStdString();
    }
    // Seven saves leave three rows: the second replaced R1 by R2 in the row of the first, and the
    // last three were refused. Within NSE the user id entry comes first, because its missing code
    // sorts as empty text.
    EXPECT_EQ(stored(), (QStringList{"C1|~|R3|BSE", "~|C1|R4|NSE", "C1|~|R2|NSE"}));
    EXPECT_EQ(master.reverseOf(ReverseKey::Code, QStringLiteral("C1"), kNse), QStringLiteral("R2"));
    EXPECT_EQ(master.reverseOf(ReverseKey::UserId, QStringLiteral("C1"), kNse), QStringLiteral("R4"));
    EXPECT_FALSE(master.reverseOf(ReverseKey::UserId, QStringLiteral("C2"), kNse));
    EXPECT_EQ(master.list(kNse).size(), 2);

    // A delete says what it did: older versions announced a deletion of a key
    // that had no entry.
    EXPECT_EQ(master.remove(ReverseKey::Code, QStringLiteral("C9"), kNse).message.text,
              QStringLiteral("Nothing to delete"));
    const RunResult removed = master.remove(ReverseKey::Code, QStringLiteral("C1"), kNse);
    EXPECT_EQ(removed.rows, 1);
    EXPECT_EQ(removed.message.text, QStringLiteral(" Code  Deleted"));
    // Deleting by code on NSE touches neither the user id C1 there nor the code C1 on BSE.
    EXPECT_EQ(stored(), (QStringList{"C1|~|R3|BSE", "~|C1|R4|NSE"}));
}

}  // namespace
}  // namespace velto::test

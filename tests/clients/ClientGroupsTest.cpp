/*
 * Saves client groups and reads them back, as member rows and as the list of group ids. A save
 * replaces what the group held before, and ids that differ in letter case are separate groups.
 */
#include "TestDatabase.h"
#include "clients/ClientGroups.h"

using namespace velto;
using namespace velto::clients;

namespace {

using ClientGroupsTest = test::DatabaseTest;

TEST_F(ClientGroupsTest, AGroupIsItsMembersSavedAsAWhole) {
    for (const char* code : {"AB01", "CD02", "EF03"})
        insert(tables::CUPARTYMST, {{"PAR_CODE", code}, {"PAR_NAME", QStringLiteral("CLIENT ") + code}});
    ClientGroups groups(session);
    // The blank entry is dropped, so these four entries become the three rows counted below.
    groups.save("HNI", {"CD02", "", "AB01", "AB01"});
    groups.save("hni", {"EF03"});
    groups.save("RETAIL", {"EF03", "GONE"});
    EXPECT_EQ(count(tables::ACGROUP, "GROUPID = 'HNI'"), 3) << "a client entered twice is two rows";
    QStringList listed;
    for (const GroupMember& m : groups.members("RETAIL"))
        listed << m.code + ":" + m.name;
    EXPECT_EQ(listed, QStringList{"EF03:CLIENT EF03"}) << "a member gone from the client master is not shown";
    EXPECT_EQ(groupIds(session), (QStringList{"HNI", "RETAIL", "hni"}));
    EXPECT_EQ(groupIds(session, "H"), QStringList{"HNI"}) << "a prefix, letter case counting";

    groups.save("HNI", {});
    EXPECT_EQ(groupIds(session), (QStringList{"RETAIL", "hni"})) << "saved empty: the group is gone";
    // An empty id stores nothing: the three rows left are EF03 under "hni" and EF03 and GONE under
    // "RETAIL".
    groups.save("", {"AB01"});
    EXPECT_EQ(count(tables::ACGROUP), 3);
}

}  // namespace

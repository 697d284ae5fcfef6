/*
 * Gives the branch tests a known starting point and short calls for filing rows. The constructor
 * clears four tables of the branch organisation, after which each helper passes its arguments as
 * column and value pairs to insert(). The rows go in directly, past the checks of the screens, so
 * a test can also file a client under a branch that does not exist.
 */
#pragma once

#include "MastersFixture.h"

namespace velto::test {

// A company with the branch organisation emptied, and helpers that file its
// rows and the clients that use them.
class BranchTest : public MastersTest {
protected:
    // Done in the constructor because GoogleTest runs SetUp() afterwards, so rows a derived
    // fixture files there survive. CUPARTYMST is not emptied.
    BranchTest() {
        for (const schema::Table& t :
             {tables::BRANCHMST, tables::BRANCHMST_SUB, tables::REGIONMASTER, tables::RMMASTER})
            db().execute(QStringLiteral("DELETE FROM %1").arg(table(t)));
    }

    void branch(const char* code, const char* name = "A BRANCH", const char* rm = nullptr,
                const char* region = nullptr) {
        insert(tables::BRANCHMST, {{"CODE", code}, {"NAME", name}, {"RMCODE", rm}, {"REGIONCODE", region}});
    }
    void subBranch(const char* branch, const char* code, const char* name, const char* rm = nullptr) {
        insert(tables::BRANCHMST_SUB, {{"MAINCODE", branch}, {"SUBCODE", code}, {"SUBNAME", name}, {"RMCODE", rm}});
    }
    void rm(const char* code, const char* name, const char* mobile = nullptr) {
        insert(tables::RMMASTER, {{"RMCODE", code}, {"RMDESC", name}, {"MOBILENO", mobile}});
    }
    void region(const char* code, const char* name, const char* zone = nullptr) {
        insert(tables::REGIONMASTER, {{"REGIONCODE", code}, {"REGIONDESC", name}, {"ZONE", zone}});
    }
    // The branch goes into BRANCHIND and the sub-branch into SUBBRANCHIND. The name is fixed, as
    // these tests look clients up by code.
    void client(const char* code, const char* branch, const char* rm = nullptr, const char* subBranch = nullptr) {
        insert(tables::CUPARTYMST, {{"PAR_CODE", code},
                                    {"PAR_NAME", "A CLIENT"},
                                    {"BRANCHIND", branch},
                                    {"RMCODE", rm},
                                    {"SUBBRANCHIND", subBranch}});
    }
    // "CODE|BRANCHIND|RMCODE" of every client, by code.
    QStringList clients() {
        // Clients filed by the base fixture are listed as well, since the table is not cleared
        // above.
        return rows(QStringLiteral("SELECT PAR_CODE, BRANCHIND, RMCODE FROM %1 ORDER BY PAR_CODE")
                        .arg(table(tables::CUPARTYMST)));
    }
};

}  // namespace velto::test

/*
 * Exercises the numbered list of standard remarks and the remarks noted against clients. A
 * client's remark takes over the number and text of a catalogue entry as a copy, so the two are
 * stored and removed independently. Adding a duplicate or removing something absent returns false
 * and does not throw.
 */
#include "TestDatabase.h"
#include "clients/ClientRemarks.h"

using namespace velto;
using namespace velto::clients;

namespace {

using ClientRemarksTest = test::DatabaseTest;

TEST_F(ClientRemarksTest, TheCatalogueKeepsOneEntryPerNumber) {
    RemarkCatalogue catalogue(session);
    for (const char* number : {"1", "10", "11"})
        EXPECT_TRUE(catalogue.add({number, QStringLiteral("REMARK ") + number}));
    EXPECT_FALSE(catalogue.add({"1", "OTHER"})) << "a number taken";
    EXPECT_EQ(catalogue.find("1")->text, QStringLiteral("REMARK 1"));
    EXPECT_FALSE(catalogue.find("abc")) << "no number finds nothing";
    EXPECT_EQ(catalogue.list("1").size(), 1) << "the whole number: 1, not 10 or 11";
    EXPECT_EQ(catalogue.list().size(), 3);
    EXPECT_TRUE(catalogue.remove("10"));
    EXPECT_FALSE(catalogue.remove("10")) << "Record Not Found";
    EXPECT_FALSE(catalogue.remove("x"));
}

TEST_F(ClientRemarksTest, AClientsRemarkIsOnePerDayAndNumberAndKeepsItsText) {
    RemarkCatalogue catalogue(session);
    catalogue.add({"5", "KYC PENDING"});
    ClientRemarks remarks(session);
    // A remark is identified by client, day and number together. The second add differs only in
    // its note and is refused, while another day or another client is accepted.
    const QDate day(2024, 6, 15);
    EXPECT_TRUE(remarks.add({0, "AB01", "CLIENT ONE", day, "5", "KYC PENDING", "called him"}));
    EXPECT_FALSE(remarks.add({0, "AB01", "CLIENT ONE", day, "5", "KYC PENDING", "again"}));
    EXPECT_TRUE(remarks.add({0, "AB01", "CLIENT ONE", day.addDays(-3), "5", "KYC PENDING", ""}));
    EXPECT_TRUE(remarks.add({0, "CD02", "CLIENT TWO", day, "5", "KYC PENDING", ""}));
    catalogue.remove("5");

    const QList<ClientRemark> his = remarks.list("AB01");
    ASSERT_EQ(his.size(), 2);
    // The earlier day was added later, so this order comes from the list and not from insertion.
    EXPECT_EQ(his[0].day, day.addDays(-3)) << "by day";
    EXPECT_EQ(his[1].text, QStringLiteral("KYC PENDING")) << "the copy stays when the catalogue entry goes";
    EXPECT_EQ(remarks.list(QString()).size(), 3) << "every client's";
    // Remarks are added with id 0; the id used here is the one read back from the list.
    const auto found = remarks.find(his[1].id);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->note, QStringLiteral("called him"));
    EXPECT_FALSE(remarks.find(-1));

    EXPECT_TRUE(remarks.remove("AB01", day, "5"));
    EXPECT_FALSE(remarks.remove("AB01", day, "5")) << "Record Not Found";
    // Three were stored and one removed.
    EXPECT_EQ(count(tables::CUREMARK_DETAIL), 2);
}

}  // namespace

#include "IntroducerTest.h"

using namespace velto;
using namespace velto::billing;

namespace {

using IntroducerCommissionTest = test::IntroducerTest;

TEST_F(IntroducerCommissionTest, EachFormSharesTheBrokerageByItsOwnRules) {
    EXPECT_EQ(texts(introducerRows(session, IntroducerForm::Grid, filter()),
                    {"EXCHANGE", "CODE", "PAIDBROK", "EARNBROK", "CREDIT_BROK", "INTRO2BROK"}),
              (QStringList{
                  "NSE|C1|35|30|15|0",        // rate rounded per unit to 0.01 before the multiplier
                  "NSE|C2|40|0|0|0",          // no introducer: no share
                  "NSE|C3|32|0|8|0",          // no slab: earned shown 0, the introducer's 20 %
                  "NSE|C4|12.5|87.5|87.5|0",  // 2.5 lots at 5
                  "NSE|C5|50|30|0|0",         // 0 % shares nothing; the close-out by the "NN" slab
                  "NSE|C7|16.6|33.4|33.4|0",  // digits 0: the rate to 9 digits
              }))
        << "the contract missing from the master is not counted";

    EXPECT_EQ(texts(introducerRows(session, IntroducerForm::Detailed, filter()),
                    {"CODE", "INTROBY", "QTY", "TOTALBROK", "PAIDBROK", "EARNBROK", "SHARING", "CREDIT_BROK", "FLAG"}),
              (QStringList{
                  "C1|I1|2|50|16.6|33.4|50|16.7|NN",  // rate after the multiplier, to 2
                  "C2|~|2|40|0|40|100|40|NN",         // shared like any other
                  "C3|I2|2|40|0|40|100|40|NN",        // the client's percentage, else all
                  "C4|I3|2500|100|15|85|100|85|NN",   // units at 5
                  "C5|I1|2|50|33.2|16.8|0|0|NN",      // the generated close-out by the "DL" slab
                  "C6|I1|2|50|16.6|33.4|50|16.7|NN",  // no contract needed
                  "C7|I4|2|50|16.6|33.4|100|33.4|NN",
              }));

    EXPECT_EQ(texts(introducerRows(session, IntroducerForm::Summary, filter()),
                    {"EXCHANGE", "BRANCH", "INTRO", "CODE", "TOTBROK", "PAIDBROK", "EARNBROK", "CREDIT_BROK"}),
              (QStringList{
                  "NSE|B1|I1|C1|50|16.6|33.4|16.7",
                  "NSE|~|**EMPTY**|C2|40|0|40|40",
                  "NSE|~|I1|C5|50|16.6|33.4|0",  // the "NN" slab, every trade
                  "NSE|~|I1|C6|50|16.6|33.4|16.7",
                  "NSE|~|I2|C3|40|0|40|40",
                  "NSE|~|I3|C4|100|12500|-12400|-12400",  // no unit base: the minimum a unit of value
                  "NSE|~|I4|C7|50|16.6|33.4|33.4",
              }));
}

// An introducer whose slab keeps a row per side: each trade meets the row
// of its side alone (a row of no side only where its side has none), the
// latest dated of them; twin settings rows of older data change nothing.
TEST_F(IntroducerCommissionTest, EachTradeMeetsOneSlabRow) {
    withoutSettingsKey();  // as older versions left the company
    client(QStringLiteral("I5"));
    client(QStringLiteral("I6"));
    for (const char* code : {"C8", "C9"}) {
        client(QString::fromLatin1(code), {{"INTROCODE", "I5"}, {"INTROPER", 50}});
        insert(tables::CUPARTYMST_FIXES,
               {{"PARTY_CD", code}, {"EXCHANGE", "NSE"}, {"INTROCODE", "I5"}, {"INTROPER", 50}});
    }
    client(QStringLiteral("C10"), {{"INTROCODE", "I6"}, {"INTROPER", 50}});
    const auto sided = [&](const char* introducer, const QVariant& side, double percent, int since) {
        insert(tables::CUBROKSLAB, {{"SLB_CLIENTCD", introducer},
                                    {"EXCHANGE", exchange},
                                    {"SLBFROM", day.addDays(-since)},
                                    {"SLBTO", day.addDays(30)},
                                    {"SLB_INSTRUMENT", "AllTyp"},
                                    {"SLB_BROKTYPE", "NN"},
                                    {"SLB_SIDEFLAG", side},
                                    {"FIXEDBROK", percent},
                                    {"FIXMIN", 0}});
    };
    sided("I5", "B", 0.01, 30);
    sided("I5", "S", 0.02, 30);
    sided("I5", QVariant(), 0.5, 30);  // of no side: never met while the trade's side has a row
    sided("I6", QVariant(), 0.5, 30);
    sided("I6", QVariant(), 0.01, 10);  // the latest dated
    deal("C8", 2, 83, 1000, 50);
    deal("C9", -2, 83, 1000, 50);
    deal("C10", 2, 83, 1000, 50);
    for (const char* introducer : {"I5", "I6"}) {
        IntroducerFilter f = filter();
        f.introducer = QString::fromLatin1(introducer);
        const QStringList grid = texts(introducerRows(session, IntroducerForm::Grid, f),
                                       {"CODE", "PAIDBROK", "EARNBROK", "CREDIT_BROK"}),
                          detailed = texts(introducerRows(session, IntroducerForm::Detailed, f),
                                           {"CODE", "TOTALBROK", "PAIDBROK", "CREDIT_BROK"}),
                          summary = texts(introducerRows(session, IntroducerForm::Summary, f),
                                          {"CODE", "TOTBROK", "PAIDBROK", "CREDIT_BROK"});
        if (f.introducer == QLatin1String("I5")) {
            EXPECT_EQ(grid, (QStringList{"C8|35|30|15", "C9|45|10|5"}));
            EXPECT_EQ(detailed, (QStringList{"C8|50|16.6|16.7", "C9|50|33.2|8.4"}));
            EXPECT_EQ(summary, (QStringList{"C8|50|16.6|16.7", "C9|50|33.2|8.4"}));
        } else {
            EXPECT_EQ(grid, QStringList{"C10|35|30|15"});
            EXPECT_EQ(detailed, QStringList{"C10|50|16.6|16.7"});
            EXPECT_EQ(summary, QStringList{"C10|50|16.6|16.7"});
        }
    }
}

TEST_F(IntroducerCommissionTest, TheFiltersNarrowEveryForm) {
    EXPECT_EQ(texts(introducerRows(session, IntroducerForm::Grid, filter("All")), {"EXCHANGE", "CODE", "CREDIT_BROK"})
                  .filter(QStringLiteral("C1")),
              (QStringList{"All|C1|15", "All|C1|5"}))
        << "a row per exchange, under the text chosen";
    IntroducerFilter byIntroducer = filter();
    byIntroducer.introducer = QStringLiteral("I1");
    EXPECT_EQ(texts(introducerRows(session, IntroducerForm::Grid, byIntroducer), {"CODE"}), (QStringList{"C1", "C5"}));
    byIntroducer.client = QStringLiteral("C6");
    EXPECT_EQ(texts(introducerRows(session, IntroducerForm::Detailed, byIntroducer), {"CODE"}), QStringList{"C6"});
    IntroducerFilter byBranch = filter("All");
    byBranch.branch = QStringLiteral("B1");
    EXPECT_EQ(texts(introducerRows(session, IntroducerForm::Summary, byBranch), {"EXCHANGE", "CODE", "TOTBROK"}),
              QStringList{"All|C1|60"});
    byBranch.branch.clear();
    byBranch.subBranch = QStringLiteral("S9");
    EXPECT_TRUE(introducerRows(session, IntroducerForm::Detailed, byBranch).collect().rows.empty());
    IntroducerFilter reversed = filter();
    reversed.to = day.addDays(-1);
    EXPECT_TRUE(introducerRows(session, IntroducerForm::Detailed, reversed).collect().rows.empty());
}

}  // namespace

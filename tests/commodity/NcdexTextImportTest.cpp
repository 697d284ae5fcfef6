/*
 * Feeds NCDEX trade files in the text and NEAT layouts through the import and checks either the
 * booked rows or the message that refuses the file. The fixture puts one contract in the master,
 * and its builder turns lines into a file and a request for the chosen layout. Cases in a loop
 * share one database, so the booking test empties the trade tables before each import.
 */
#include "CommodityFixture.h"
#include <QDir>

namespace velto::test {
namespace {

class NcdexTextImportTest : public CommodityFixture {
protected:
    // The multiplier of 10 comes back in the booked rows' MULTIPLIER, and the lot of 5 sets their
    // UNIT.
    NcdexTextImportTest() {
        insert(tables::COCONTRACTS, {{"EXCHANGE", QStringLiteral("NCDEX")},
                                     {"CONTNAME", QStringLiteral("FUTCOMGUARSEED20APR2012")},
                                     {"COMULTIPLIER", 10},
                                     {"MKTLOT", 5}});
    }
    commodity::CommodityImportRequest ncdex(commodity::CommodityFileType type,
                                            const std::vector<NcdexTextLine>& lines) {
        QStringList texts;
        for (const NcdexTextLine& l : lines)
            texts << l.text();
        auto r = request(writeLines(texts, QStringLiteral("TRADECOM.TXT")));
        r.params.exchange = QStringLiteral("NCDEX");
        r.fileType = type;
        return r;
    }
};

TEST_F(NcdexTextImportTest, BothLayoutsBookTheFilesQuantitiesWithTheirSides) {
    using T = commodity::CommodityFileType;
    // A text file is dated by field 21 and a NEAT file by field 22, so 27 March in field 21
    // refuses the first and leaves the second importable.
    const struct {
        const char* name;
        T type;
        NcdexTextLine first;
        const char* shown;  // null: imported
    } cases[] = {
        {"text", T::Text, {.date21 = "26 MAR 2012"}, nullptr},
        {"NEAT, field 21 not read", T::Neat, {.date21 = "27 MAR 2012"}, nullptr},
        {"text, another day",
         T::Text,
         {.date21 = "27 MAR 2012"},
         "Message: File Doesn't belong to given date: the file %1 is of 27-03-2012, not of 26-03-2012."},
        {"NEAT, another day",
         T::Neat,
         {.date22 = "27 MAR 2012"},
         "Message: File Doesn't belong to given date: the file %1 is of 27-03-2012, not of 26-03-2012."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The day's own trade table may not exist yet, so it is looked up before its rows are
        // deleted.
        db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::COTRNMAST)));
        const QString dayTable =
            trades::tradeDayTable(QStringLiteral("NCDEX"), kDay, trades::TradeSegment::commodity());
        if (db().dialect().tableExists(db(), owner(), dayTable))
            db().execute(QStringLiteral("DELETE FROM %1").arg(table(dayTable)));
        // Trade 2003 has a blank before its instrument and is absent from the rows expected below;
        // 2002 has no order number and is booked with 0.
        const auto request =
            ncdex(c.type, {c.first,
                           {.tradeNo = "2002", .side = "2", .quantity = "2.5", .client = "00321", .orderNo = ""},
                           {.tradeNo = "2003", .instrument = " FUTCOM"}});
        const auto result = import(request);
        if (c.shown) {
            EXPECT_EQ(texts(result),
                      QStringList{QString::fromLatin1(c.shown).arg(QDir::toNativeSeparators(request.params.path))});
            EXPECT_EQ(count(tables::COTRNMAST), 0);
            continue;
        }
        // One trade gives two rows: the client's, and a mirror on OWNCM with quantity, units and
        // side reversed. The 2.5 of trade 2002 is stored as 2.
        EXPECT_EQ(result.run.outcome, Outcome::Done) << texts(result).join('\n').toStdString();
        // Contracts counted by the lot of 5, to whole ones: 3 is one, 2 none.
        EXPECT_EQ(rows(QStringLiteral("SELECT TRADENO, CLIENTCODE, TRN_QTY, COALESCE(UNIT, 0), MULTIPLIER, "
                                      "BUYSELLIND, TMID, TRADESTATUS, ORDERNO FROM %1 ORDER BY TRADENO, TRN_SLNO")
                           .arg(table(tables::COTRNMAST))),
                  (QStringList{"2001|CL001|3|1|10|1|00321|11|7001", "2001|OWNCM|-3|-1|10|2|00321|11|7001",
                               "2002|PRO01|-2|0|10|2|00321|11|0", "2002|OWNCM|2|0|10|1|00321|11|0"}));
    }
}

TEST_F(NcdexTextImportTest, ContractsReadByTheirLeadingDigitsAreABadLine) {
    for (const auto type : {commodity::CommodityFileType::Text, commodity::CommodityFileType::Neat}) {
        SCOPED_TRACE(int(type));
        // The first line keeps its defaults and is good; the second would pass as 5 if reading
        // stopped at the x.
        expectOneBadLine(import(ncdex(type, {{}, {.tradeNo = "2002", .quantity = "5x1.25"}})), "NCDEX",
                         "field 15: \"5x1.25\" is no number");
    }
}

}  // namespace
}  // namespace velto::test

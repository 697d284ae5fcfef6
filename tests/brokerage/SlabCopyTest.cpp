/*
 * Checks how copySlabs gives a client the futures slabs of one template and the option slabs of
 * another. SetUp stores three templates and a client without slabs; a test adds client rows where
 * it needs them, calls copy() and reads the table back through slabsOf(). Both sides of a
 * comparison are sorted text, with row() writing the expected one. A client without slabs takes
 * over the source ranges, while for one with slabs the old rows are closed yesterday or removed
 * and the copies start today.
 */
#include "SlabFixture.h"
#include "brokerage/RangeText.h"
#include "brokerage/SlabCopy.h"

using namespace velto;
using namespace velto::brokerage;

namespace {

class SlabCopyTest : public test::SlabTest {
protected:
    void SetUp() override {
        // The database's date, not the local clock, decides which day the expected ranges call
        // today and yesterday.
        today = db().serverDate();
        party("C1", "First Client");
        const QDate end = openEnd();
        // TPL1: a futures template with an ended row and one in force; TPL2 an option template.
        slab(QStringLiteral("TPL1"), "FUTCUR", QDate(2020, 1, 1), QDate(2020, 12, 31), 0.01, nullptr, "NN", "SLAB");
        slab(QStringLiteral("TPL1"), "FUTCUR", QDate(2021, 1, 1), end, 0.02, nullptr, "NN", "SLAB");
        // AllTyp covers all instruments and is copied with the futures, so a futures copy from
        // TPL1 can bring rows of two types, NN and SD.
        slab(QStringLiteral("TPL1"), "AllTyp", QDate(2021, 1, 1), end, 0.03, nullptr, "SD", "SLAB");
        slab(QStringLiteral("TPL1"), "OPTCUR", QDate(2021, 1, 1), end, 0.04, nullptr, "NN", "SLAB");
        slab(QStringLiteral("TPL2"), "OPTCUR", QDate(2022, 1, 1), end, 0.05, "USDINR", "NN", "SLAB");
        slab(QStringLiteral("TPL3"), "FUTCUR", QDate(2022, 1, 1), end, 0.06, nullptr, "NN", "SLAB");
    }
    // Passes the result of copySlabs on, which for a client without slabs is the number of rows
    // added.
    int copy(const char* future, const char* option) {
        return copySlabs(session, {QString::fromLatin1(future), QString::fromLatin1(option), QStringLiteral("C1")});
    }
    // Joins the parts in the order slabsOf() does, type first:
    // "NN|FUTCUR||01-01-2020|31-12-2020|0.01|TPL1". An empty symbol stands for a NULL column. A
    // change to the columns in either place has to be made in both.
    QString row(const char* type, const char* instrument, const char* symbol, const QDate& from, const QDate& to,
                const char* rate, const char* codeType) {
        return QStringList{
            QString::fromLatin1(type), QString::fromLatin1(instrument), QString::fromLatin1(symbol), day(from), day(to),
            QString::fromLatin1(rate), QString::fromLatin1(codeType)}
            .join(QLatin1Char('|'));
    }
    // Text order is not date order, because a day is written day first. Sorting here lets a test
    // list its rows in a readable order and still match slabsOf().
    static QStringList sorted(QStringList rows) {
        rows.sort();
        return rows;
    }
    QDate today;
};

TEST_F(SlabCopyTest, TheSlabIdsAndTheirGroups) {
    EXPECT_EQ(slabIds(session), (QStringList{"TPL1", "TPL2", "TPL3"}));
    // Two FUTCUR rows, one of them ended, plus the AllTyp row; the OPTCUR row is left to the
    // option list.
    EXPECT_EQ(futureSlabsOf(session, QStringLiteral("TPL1")).size(), 3) << "the all-instrument rows go with futures";
    EXPECT_EQ(optionSlabsOf(session, QStringLiteral("TPL1")),
              (QList<QStringList>{{"NSE", "OPTCUR", "Value", "01-01-2021", "31-12-2050", "0.04", ""}}));
    EXPECT_TRUE(optionSlabsOf(session, QStringLiteral("TPL3")).isEmpty());
}

TEST_F(SlabCopyTest, AClientWithoutSlabsTakesTheRowsWithTheirOwnRangesAndAnAddEach) {
    // Three rows from TPL1 (two FUTCUR and one AllTyp) and one from TPL2. TPL1's own OPTCUR row
    // stays out, since the options come from TPL2.
    EXPECT_EQ(copy("TPL1", "TPL2"), 4);
    const QDate end = openEnd();
    // The row that ended in 2020 comes along too, and the last part of a copied row names its
    // template where the template itself has "SLAB".
    EXPECT_EQ(slabsOf(QStringLiteral("C1")),
              sorted({row("NN", "FUTCUR", "", QDate(2020, 1, 1), QDate(2020, 12, 31), "0.01", "TPL1"),
                      row("NN", "FUTCUR", "", QDate(2021, 1, 1), end, "0.02", "TPL1"),
                      row("NN", "OPTCUR", "USDINR", QDate(2022, 1, 1), end, "0.05", "TPL2"),
                      row("SD", "AllTyp", "", QDate(2021, 1, 1), end, "0.03", "TPL1")}));
    EXPECT_EQ(logRows().size(), 4);
    EXPECT_TRUE(logRows().first().startsWith(QLatin1String("ADD|C1|"))) << logRows().first().toStdString();
    EXPECT_EQ(slabIds(session), (QStringList{"TPL1", "TPL2", "TPL3"})) << "the client is no slab id";
    expectNoOverlapOrInversion(QStringLiteral("C1"));
}

// Clients with slabs, each case from the client's rows before the copy to his
// rows after it. "T" is today.
TEST_F(SlabCopyTest, AClientWithSlabsKeepsNoRangeOverlappingOrInverted) {
    const QDate end = openEnd(), yesterday = today.addDays(-1);
    const QDate older(2023, 1, 1), latest(2024, 1, 1);
    // before and after are functions because the table of cases is built once, while the client's
    // rows may be written only after the loop has cleared those of the previous case.
    struct Case {
        const char* name;
        std::function<void()> before;
        const char* future;
        const char* option;
        std::function<QStringList()> after;
        int logged;  // UPDATE and DELETE rows
    };
    const Case cases[] = {
        {"the rows of the latest start end yesterday; futures started earlier end too where a copy takes over",
         [&] {
             // The latest start is 2024, so the option row ends yesterday although the copied
             // option slab is for USDINR only. The plain futures row of 2023 ends because TPL3
             // brings the same type, instrument and symbol. The EURINR row is neither of the
             // latest start nor replaced, so it runs on, which leaves two UPDATE rows in the log.
             slab(QStringLiteral("C1"), "FUTCUR", older, end, 0.1);
             slab(QStringLiteral("C1"), "OPTCUR", latest, end, 0.2);
             slab(QStringLiteral("C1"), "FUTCUR", older, end, 0.3, "EURINR");
         },
         "TPL3", "TPL2",
         [&] {
             return QStringList{row("NN", "FUTCUR", "", older, yesterday, "0.1", ""),
                                row("NN", "FUTCUR", "", today, end, "0.06", "TPL3"),
                                row("NN", "FUTCUR", "EURINR", older, end, "0.3", ""),
                                row("NN", "OPTCUR", "", latest, yesterday, "0.2", ""),
                                row("NN", "OPTCUR", "USDINR", today, end, "0.05", "TPL2")};
         },
         2},
        {"rows starting today go, and an ended source row is not copied",
         [&] { slab(QStringLiteral("C1"), "FUTCUR", today, end, 0.1); }, "TPL1", "TPL3",
         [&] {
             // The copies of the 2021 rows start today here, not on their source date as they do
             // for a client without slabs.
             return QStringList{row("NN", "FUTCUR", "", today, end, "0.02", "TPL1"),
                                row("SD", "AllTyp", "", today, end, "0.03", "TPL1")};
         },
         1},
        {"a row of the latest start already ended keeps its end",
         [&] {
             // Both rows share the latest start, but moving this end from June 2023 to yesterday
             // would lengthen a finished range. Only the futures row is updated, hence one logged
             // row.
             slab(QStringLiteral("C1"), "OPTCUR", older, QDate(2023, 6, 30), 0.2);
             slab(QStringLiteral("C1"), "FUTCUR", older, end, 0.1);
         },
         "TPL3", "TPL3",
         [&] {
             return QStringList{row("NN", "FUTCUR", "", older, yesterday, "0.1", ""),
                                row("NN", "FUTCUR", "", today, end, "0.06", "TPL3"),
                                row("NN", "OPTCUR", "", older, QDate(2023, 6, 30), "0.2", "")};
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the client's rows but not the templates, which the next case copies from again.
        db().execute(QStringLiteral("DELETE FROM %1 WHERE SLB_CLIENTCD = 'C1'").arg(table(tables::CUBROKSLAB)));
        db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::CUBROKSLAB_LOG)));
        c.before();
        copy(c.future, c.option);
        EXPECT_EQ(slabsOf(QStringLiteral("C1")), sorted(c.after()));
        // The ADD rows of the copies are passed over, so the count covers just the old rows that
        // were closed or removed.
        int closing = 0;
        for (const QString& r : logRows())
            closing += r.startsWith(QLatin1String("UPDATE|")) || r.startsWith(QLatin1String("DELETE|"));
        EXPECT_EQ(closing, c.logged);
        expectNoOverlapOrInversion(QStringLiteral("C1"));
    }
}

// The first copy ends the 2023 row yesterday and adds TPL1's rows from today. The second finds
// those starting today and removes them, so the SD row of TPL1 is gone, as TPL3 has none to put in
// its place. The 2023 row keeps the end it got the first time.
TEST_F(SlabCopyTest, CopyingTwiceInADayLeavesTheSecondCopyInForce) {
    const QDate end = openEnd();
    slab(QStringLiteral("C1"), "FUTCUR", QDate(2023, 1, 1), end, 0.1);
    copy("TPL1", "TPL1");
    copy("TPL3", "TPL1");
    EXPECT_EQ(slabsOf(QStringLiteral("C1")),
              sorted({row("NN", "FUTCUR", "", QDate(2023, 1, 1), today.addDays(-1), "0.1", ""),
                      row("NN", "FUTCUR", "", today, end, "0.06", "TPL3"),
                      row("NN", "OPTCUR", "", today, end, "0.04", "TPL1")}));
    expectNoOverlapOrInversion(QStringLiteral("C1"));
}

}  // namespace

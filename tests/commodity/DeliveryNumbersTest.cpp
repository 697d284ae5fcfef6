#include "DeskFixture.h"
#include "common/Counters.h"

#include <QSet>
#include <atomic>

using namespace velto;

namespace {

class DeliveryNumbersTest : public test::DeliveryDeskTest {};

// Two workstations draw pairs while a third draws single numbers and two
// more draw long runs of numbers as fast as a server can, each in one
// statement: every pair consecutive, never refused, no number drawn twice,
// and the others stop once the pairs are drawn, however that ended.
TEST_F(DeliveryNumbersTest, PairsStayConsecutiveWhileOtherProgramsDrawInBetween) {
    constexpr int kPairs = 100, kPairDrawers = 2, kRuns = 2;
    std::vector<std::pair<double, double>> pairs[kPairDrawers];
    std::vector<double> singles;
    std::atomic<int> drawing = kPairDrawers;
    test::atOnce(database, owner(), kPairDrawers + 1 + kRuns, [&](Session& s, int p) {
        if (p < kPairDrawers) {
            struct Done {
                std::atomic<int>& drawing;
                ~Done() { --drawing; }
            } done{drawing};
            for (int n = 0; n < kPairs; ++n)
                pairs[p].push_back(NextSysDbSeqPair(s));
            return;
        }
        if (p == kPairDrawers) {
            while (drawing > 0)
                singles.push_back(NextSysDbSeq(s));
            return;
        }
        constexpr qint64 kRun = 20000;
        while (drawing > 0)
            s.db().scalar(QStringLiteral("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < ?) "
                                         "SELECT MAX(V) FROM (SELECT %1 AS V FROM N) x")
                              .arg(SysDbSeqValuesSql(s, kRun)),
                          {kRun});
    });
    QSet<double> all;
    qsizetype drawn = qsizetype(singles.size());
    for (const auto& of : pairs) {
        EXPECT_EQ(of.size(), size_t(kPairs)) << "never refused while numbers remain";
        drawn += 2 * qsizetype(of.size());
        for (const auto& [first, second] : of) {
            EXPECT_EQ(second, first + 1);
            all << first << second;
        }
    }
    for (double single : singles)
        all << single;
    EXPECT_EQ(all.size(), drawn) << "no number drawn twice";
}

}  // namespace

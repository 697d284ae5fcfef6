#include "DeskFixture.h"
#include "common/Counters.h"

#include <QSet>

using namespace velto;

namespace {

class DeliveryNumbersTest : public test::DeliveryDeskTest {};

TEST_F(DeliveryNumbersTest, APairStaysConsecutiveWhileAnotherProgramDrawsInBetween) {
    constexpr int kPairs = 150;
    std::vector<std::pair<double, double>> pairs;
    std::vector<double> singles;
    std::atomic<bool> done = false;
    test::atOnce(database, owner(), 2, [&](Session& s, int p) {
        if (p == 0) {
            for (int n = 0; n < kPairs; ++n)
                pairs.push_back(NextSysDbSeqPair(s));
            done = true;
            return;
        }
        while (!done)
            singles.push_back(NextSysDbSeq(s));
    });
    QSet<double> all;
    for (const auto& [first, second] : pairs) {
        EXPECT_EQ(second, first + 1);
        all << first << second;
    }
    for (double single : singles)
        all << single;
    EXPECT_EQ(all.size(), static_cast<qsizetype>(2 * pairs.size() + singles.size())) << "no number drawn twice";
    const auto inside = std::count_if(singles.begin(), singles.end(),
                                      [&](double n) { return n > pairs.front().first && n < pairs.back().second; });
    // SQLite lets one program write at a time; the server lets both draw.
    if (test::testEngine() == db::Engine::Postgres) {
        EXPECT_GT(inside, 0) << "the other program drew while the pairs were drawn";
    }
}

}  // namespace

/*
 * Runs shapeInOrderAhead with small numbered pieces through its three callbacks: one reads the
 * next piece and returns false at the end, one shapes it on several threads, one takes the result.
 * Counters captured by reference show afterwards whether each piece was shaped once and taken in
 * reading order. A second test throws from the reading or the shaping and checks that the caller
 * gets the exception only after the shaping has stopped.
 */
#include "platform/work/InOrderAhead.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

using velto::work::shapeInOrderAhead;

namespace {

struct Piece {
    int number = -1;
    int shaped = -1;  // the number, once shaped
};

// Early pieces take longest, so that a piece handed back as soon as it is
// shaped would come back out of order.
void slowlyShape(Piece& p, int count) {
    // With 41 pieces, piece 0 sleeps 2050 microseconds and piece 40 only 50. The number must stay
    // below count, or the wait is no longer positive.
    std::this_thread::sleep_for(std::chrono::microseconds(50 * (count - p.number)));
    p.shaped = p.number;
}

}  // namespace

TEST(InOrderAhead, EveryPieceIsShapedOnceAndTakenInTheOrderRead) {
    struct Case {
        int pieces, threads;
        std::size_t batch;
    };
    // With a batch of 4, the counts cover no piece, a partly filled batch, one exactly full, one
    // piece over, and ten batches and one piece.
    for (const Case c : {Case{0, 3, 4}, Case{1, 3, 4}, Case{4, 3, 4}, Case{5, 3, 4}, Case{41, 3, 4}, Case{41, 1, 4},
                         Case{41, 8, 32}}) {
        int read = 0;
        // Atomic because shaping runs on several threads; read and taken are plain, so reading and
        // taking must each keep to one thread at a time.
        std::atomic<int> shapes{0};
        std::vector<int> taken;
        shapeInOrderAhead<Piece>(
            [&](Piece& p) {
                if (read == c.pieces)
                    return false;
                p.number = read++;
                p.shaped = -1;
                return true;
            },
            [&](Piece& p) {
                ++shapes;
                slowlyShape(p, c.pieces);
            },
            [&](Piece& p) {
                EXPECT_EQ(p.shaped, p.number) << "taken before it was shaped";
                taken.push_back(p.number);
            },
            c.threads, c.batch);
        std::vector<int> inOrder(std::size_t(c.pieces));
        for (int i = 0; i < c.pieces; ++i)
            inOrder[std::size_t(i)] = i;
        EXPECT_EQ(taken, inOrder) << c.pieces << " pieces on " << c.threads << " threads";
        EXPECT_EQ(shapes, c.pieces);
    }
}

TEST(InOrderAhead, AFailureWhileShapingOrReadingReachesTheCallerOnceTheThreadsAreDone) {
    for (const bool failReading : {false, true}) {
        int read = 0;
        std::atomic<int> running{0}, shapedAfterEnd{0};
        std::atomic<bool> ended{false};
        EXPECT_THROW(shapeInOrderAhead<Piece>(
                         [&](Piece& p) {
                             if (failReading && read == 10)
                                 throw std::runtime_error("the database went away");
                             p.number = read++;
                             return read <= 100;
                         },
                         [&](Piece& p) {
                             // Counted before the throw below, which skips the decrement: a failed
                             // piece leaves running at 1.
                             ++running;
                             if (!failReading && p.number == 7)
                                 throw std::runtime_error("cannot lay out");
                             slowlyShape(p, 100);
                             if (ended)
                                 ++shapedAfterEnd;
                             --running;
                         },
                         [](Piece&) {}, 3, 4),
                     std::runtime_error);
        // Set only once the call has returned, so a piece still sleeping by then would count
        // itself in shapedAfterEnd.
        ended = true;
        EXPECT_EQ(shapedAfterEnd, 0) << "a thread went on shaping after the run ended";
        EXPECT_LE(running, 1) << "only the piece that failed is left unfinished";
        // There are 100 pieces to read; the bound allows for those read ahead before piece 7
        // fails.
        EXPECT_LT(read, 30) << "the run read on after the failure";
    }
}

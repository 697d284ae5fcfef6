#pragma once

// A run that reads its work in order on one thread (a database connection
// belongs to the thread that opened it), shapes each piece on threads beside
// it, and hands each shaped piece back in the order read: a day's contract
// notes are read from the database, laid out beside the reading, and written
// to disk in client order.

#include <QThread>

#include <algorithm>
#include <cstddef>
#include <future>
#include <vector>

namespace velto::work {

// The threads a run shapes its work on: most of the machine is left to the
// database server and the other workstations' runs beside it.
inline int shapingThreads() { return std::clamp(QThread::idealThreadCount() - 1, 1, 4); }

// For each item `next(item)` fills (false at the end), `shape(item)` on one
// of up to `threads` threads beside the caller's and then `take(item)` on the
// caller's thread, in the order read. While one batch is shaped, the caller
// reads the next one and takes the one before it. An item slot is filled
// again by `next` for a later item, so that what it holds (a buffer) keeps
// its room. What `next` or `take` throws ends the run once the batch being
// shaped is done; what `shape` throws reaches the caller the same way.
template <typename Item, typename Next, typename Shape, typename Take>
void shapeInOrderAhead(Next&& next, Shape&& shape, Take&& take, int threads = shapingThreads(),
                       std::size_t batchSize = 32) {
    struct Batch {
        std::vector<Item> items;
        std::size_t count = 0;
    };
    Batch taking, shaping, reading;
    const auto read = [&](Batch& batch) {
        if (batch.items.size() < batchSize)
            batch.items.resize(batchSize);
        batch.count = 0;
        while (batch.count < batchSize && next(batch.items[batch.count]))
            ++batch.count;
    };
    // Declared after the batches: leaving early, the threads are waited for
    // before what they shape is gone.
    std::vector<std::future<void>> parts;
    const auto start = [&](Batch& batch) {
        const std::size_t slices = std::min<std::size_t>(std::size_t(std::max(threads, 1)), batch.count);
        for (std::size_t slice = 0; slice < slices; ++slice)
            parts.push_back(std::async(std::launch::async, [&batch, &shape, slice, slices] {
                for (std::size_t i = slice; i < batch.count; i += slices)
                    shape(batch.items[i]);
            }));
    };
    const auto finish = [&] {
        for (std::future<void>& part : parts)
            part.get();
        parts.clear();
    };
    read(shaping);
    start(shaping);
    while (shaping.count > 0) {
        read(reading);
        finish();
        std::swap(taking, shaping);
        std::swap(shaping, reading);
        start(shaping);
        for (std::size_t i = 0; i < taking.count; ++i)
            take(taking.items[i]);
    }
    finish();
}

}  // namespace velto::work

/*
 * Gathers margin rows, ledger movements and security values under integer ids for clients and
 * days, then folds them into one record per client and margin day. Margins go in first, since they
 * alone introduce clients and the other two kinds of row are matched against those. Rows are
 * simply appended while reading; forEachDay sorts copies and walks each client's three runs side
 * by side, so that balances and the securities value carry forward from one margin day to the
 * next.
 */
#include "ComplianceFigures.h"

#include "common/Rounding.h"

#include <algorithm>
#include <numeric>

namespace velto::reports::compliance {

namespace {

// `items` sorted by `less`, and where each client's run of them begins and
// ends, by client id.
template <typename Item, typename Less>
std::vector<std::pair<std::size_t, std::size_t>> sortedRuns(std::vector<Item>& items, qsizetype clients, Less less) {
    // `less` has to compare the client first: the scan below takes neighbouring rows of one client
    // as his run, and a client found in two places would keep only the later one.
    std::sort(items.begin(), items.end(), less);
    // A client without items keeps {0, 0}, an empty run, so the loops over it end at once.
    std::vector<std::pair<std::size_t, std::size_t>> runs(static_cast<std::size_t>(clients), {0, 0});
    for (std::size_t i = 0; i < items.size();) {
        std::size_t end = i;
        while (end < items.size() && items[end].client == items[i].client)
            ++end;
        runs[std::size_t(items[i].client)] = {i, end};
        i = end;
    }
    return runs;
}

}  // namespace

// Ids follow the order in which days are first met, not the calendar, so they may be compared for
// equality only; forEachDay derives the order.
int ComplianceFigures::dayId(const QString& day) {
    if (lastDay_ >= 0 && dayTexts_[lastDay_] == day)
        return lastDay_;
    auto found = dayIds_.constFind(day);
    if (found == dayIds_.cend()) {
        found = dayIds_.insert(day, int(dayTexts_.size()));
        dayTexts_ << day;
    }
    return lastDay_ = *found;
}

void ComplianceFigures::addMargin(const QString& client, const QString& day, std::optional<double> margin, bool mg13) {
    auto found = clientIds_.constFind(client);
    if (found == clientIds_.cend()) {
        found = clientIds_.insert(client, int(clientCodes_.size()));
        clientCodes_ << client;
        // Both ledgers get an opening entry with each new client, which lets his id index either
        // vector without a check.
        for (std::vector<Paise>& openings : openings_)
            openings.emplace_back();
    }
    margins_.push_back({*found, dayId(day), mg13, margin});
}

QStringList ComplianceFigures::clients() const {
    QStringList codes = clientCodes_;
    std::sort(codes.begin(), codes.end());
    return codes;
}

void ComplianceFigures::addMovement(Ledger ledger, const QString& client, const QString& day, Paise amount) {
    const auto id = clientIds_.constFind(client);
    if (id == clientIds_.cend())
        return;
    if (day.isEmpty())
        openings_[int(ledger)][std::size_t(*id)] += amount;
    else
        movements_.push_back({*id, dayId(day), ledger, amount});
}

void ComplianceFigures::setSecurities(const QString& client, const QString& day, double value) {
    const auto id = clientIds_.constFind(client);
    if (id != clientIds_.cend())
        holdings_.push_back({*id, dayId(day), value});
}

void ComplianceFigures::forEachDay(const std::function<void(const DayFigures&)>& write) const {
    // rank[id] is the place of a day's text among the sorted texts. If the later of two days was
    // read first, ids 0 and 1 get ranks 1 and 0.
    std::vector<int> rank(std::size_t(dayTexts_.size()));
    {
        std::vector<int> order(rank.size());
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(), [&](int a, int b) { return dayTexts_[a] < dayTexts_[b]; });
        for (std::size_t i = 0; i < order.size(); ++i)
            rank[std::size_t(order[i])] = int(i);
    }
    const auto inDayOrder = [&](const auto& a, const auto& b) {
        return a.client != b.client ? a.client < b.client : rank[std::size_t(a.day)] < rank[std::size_t(b.day)];
    };
    // The method is const and leaves the gathered rows as they were, so the sorting is done on
    // copies.
    std::vector<MarginRow> margins = margins_;
    std::vector<Movement> movements = movements_;
    std::vector<Holding> holdings = holdings_;
    const auto marginRuns = sortedRuns(margins, clientCodes_.size(), inDayOrder);
    const auto movementRuns = sortedRuns(movements, clientCodes_.size(), inDayOrder);
    const auto holdingRuns = sortedRuns(holdings, clientCodes_.size(), inDayOrder);

    std::vector<int> byCode(static_cast<std::size_t>(clientCodes_.size()));
    std::iota(byCode.begin(), byCode.end(), 0);
    std::sort(byCode.begin(), byCode.end(), [&](int a, int b) { return clientCodes_[a] < clientCodes_[b]; });
    DayFigures figures;
    for (const int client : byCode) {
        Paise balances[2] = {openings_[0][std::size_t(client)], openings_[1][std::size_t(client)]};
        auto [moved, movedEnd] = movementRuns[std::size_t(client)];
        auto [held, heldEnd] = holdingRuns[std::size_t(client)];
        double securities = 0;
        figures.client = clientCodes_[client];
        auto [at, end] = marginRuns[std::size_t(client)];
        while (at < end) {
            const int day = margins[at].day;
            // The day's MG13 row decides its margin; without one, its largest.
            bool mg13 = false, any = false;
            double margin = 0;
            for (; at < end && margins[at].day == day; ++at) {
                const MarginRow& row = margins[at];
                // The first MG13 row discards whatever the other rows gave, so their order within
                // the day does not matter. Rows of 500 and 800 followed by an MG13 row of 300 give
                // 300; an MG13 row without a margin gives 0, not 800.
                if (row.mg13 && !mg13) {
                    mg13 = true;
                    any = false;
                }
                if (row.mg13 == mg13 && row.margin && (!any || *row.margin > margin)) {
                    any = true;
                    margin = *row.margin;
                }
            }
            // The cursor only moves forward, so a movement is added once, and one on a day without
            // a margin reaches the next margin day. From an opening of 100, +50 on such a day and
            // -30 on the margin day give 120.
            for (; moved < movedEnd && rank[std::size_t(movements[moved].day)] <= rank[std::size_t(day)]; ++moved)
                balances[int(movements[moved].ledger)] += movements[moved].amount;
            for (; held < heldEnd && rank[std::size_t(holdings[held].day)] <= rank[std::size_t(day)]; ++held)
                securities = holdings[held].value;
            figures.day = dayTexts_[day];
            figures.balance = balances[int(Ledger::Exchange)];
            figures.capitalBalance = balances[int(Ledger::Capital)];
            figures.margin = any ? roundDecimal(margin, 2) : 0;
            figures.securities = securities;
            write(figures);
        }
    }
}

}  // namespace velto::reports::compliance

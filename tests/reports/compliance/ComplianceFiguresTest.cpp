#include "reports/compliance/ComplianceFigures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace velto::test {
namespace {

using reports::compliance::ComplianceFigures;
using reports::compliance::DayFigures;
using reports::compliance::Ledger;

const QString kDay1 = QStringLiteral("2024-06-03 00:00:00"), kDay2 = QStringLiteral("2024-06-04 00:00:00"),
              kDay3 = QStringLiteral("2024-06-05 00:00:00");

// client|day|balance|capital balance|margin|securities, one a margin day.
QStringList written(const ComplianceFigures& figures) {
    QStringList lines;
    figures.forEachDay([&](const DayFigures& d) {
        lines << QStringLiteral("%1|%2|%3|%4|%5|%6")
                     .arg(d.client, d.day.left(10), d.balance.text(), d.capitalBalance.text())
                     .arg(d.margin)
                     .arg(d.securities);
    });
    return lines;
}

// A read may give its rows in any order (a server's heap, an embedded
// engine's index): every order of the same rows gives the same figures.
TEST(ComplianceFiguresTest, TheRowsGiveTheSameFiguresInWhateverOrderTheyCome) {
    struct Margin {
        const char* client;
        const QString& day;
        std::optional<double> margin;
        bool mg13;
    };
    const Margin margins[] = {
        {"B", kDay2, 300, false},         {"B", kDay2, 400, false},  // without an MG13 row, the largest
        {"A", kDay1, 500, false},         {"A", kDay1, 100, true},   // the MG13 row is the day's margin
        {"A", kDay3, std::nullopt, true}, {"A", kDay3, 900, false},  // an MG13 row without one: none
        {"A10", kDay2, 1.005, true},
    };
    struct Movement {
        Ledger ledger;
        const char* client;
        const QString& day;  // empty: before the range
        qint64 paise;
    };
    const QString before;
    const Movement movements[] = {
        {Ledger::Exchange, "A", before, 100000}, {Ledger::Exchange, "A", kDay1, -20055},
        {Ledger::Exchange, "A", kDay2, 3000},  // a day without a margin counts from the next one on
        {Ledger::Capital, "A", kDay3, 700},      {Ledger::Exchange, "B", kDay3, 50},  // after his last margin day
        {Ledger::Exchange, "C", kDay1, 999},                                          // no margin day: nobody's
        {Ledger::Exchange, "A10", kDay1, 1},
    };
    struct Holding {
        const char* client;
        const QString& day;
        double value;
    };
    const Holding holdings[] = {{"A", kDay1, 10.5}, {"A", kDay2, 7}, {"B", kDay3, 4}};
    const QStringList expected{"A|2024-06-03|799.45|0.00|100|10.5", "A|2024-06-05|829.45|7.00|0|7",
                               "A10|2024-06-04|0.01|0.00|1.01|0", "B|2024-06-04|0.00|0.00|400|0"};

    std::vector<int> order(std::size(margins));
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    do {
        ComplianceFigures figures;
        for (const int i : order)
            figures.addMargin(QLatin1String(margins[i].client), margins[i].day, margins[i].margin, margins[i].mg13);
        for (auto m = std::rbegin(movements); m != std::rend(movements); ++m)
            figures.addMovement(m->ledger, QLatin1String(m->client), m->day, Paise{m->paise});
        for (const Holding& h : holdings)
            figures.setSecurities(QLatin1String(h.client), h.day, h.value);
        ASSERT_EQ(figures.clients(), (QStringList{"A", "A10", "B"}));
        ASSERT_EQ(written(figures), expected);
    } while (std::next_permutation(order.begin(), order.end()));
}

}  // namespace
}  // namespace velto::test

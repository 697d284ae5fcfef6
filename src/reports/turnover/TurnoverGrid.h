#pragma once

#include "TurnoverQuery.h"

#include <optional>
#include <vector>

namespace velto::reports::turnover {

// What the window's grid shows for a kind: the headings, each row's cells as
// text, and the totals summed back from those texts (so they add up what
// the user sees), to 15 significant digits. A total the kind leaves alone
// ("Client/Pro Summary" keeps the active and passive boxes) is empty.
struct TurnoverGrid {
    QStringList headings;
    std::vector<QStringList> rows;
    QString brokerage, turnover;
    std::optional<QString> active, passive;
};

// The headings of the grouped kinds and of "ClientWise".
const QStringList& groupedHeadings();
const QStringList& clientWiseHeadings();
const QStringList& clientProHeadings();

// Runs the kind's statement and lays its rows out as the grid shows them.
TurnoverGrid turnoverGrid(const Session& session, TurnoverKind kind, const TurnoverSelection& selection);

}  // namespace velto::reports::turnover

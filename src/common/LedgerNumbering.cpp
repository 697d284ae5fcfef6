/*
 * Gives the lines of one entry at a time their control numbers, from a queue filled at
 * construction or, when that is empty, singly from the counter. startEntry must come before of,
 * and the entry must stay where it is meanwhile, as only its address is kept.
 */
#include "LedgerNumbering.h"

#include "Counters.h"

#include <QSet>

namespace velto::posting {

namespace {

std::deque<double> drawnAtOnce(const Session& s, const QList<LedgerEntry>& entries) {
    qint64 needed = 0;
    for (const LedgerEntry& e : entries) {
        if (e.kind == EntryKind::OpeningBalance)
            return {};
        // An entry without lines never asks for a number, so none is counted for it.
        if (e.numbering == ControlNumbers::PerEntry && (!e.lines.isEmpty() || !e.stock.isEmpty()))
            ++needed;
        if (e.numbering == ControlNumbers::PerGroup) {
            // Ledger and stock lines of one group share a number: ledger groups A and B with stock
            // group B need two.
            QSet<QString> groups;
            for (const LedgerLine& l : e.lines)
                groups.insert(l.group);
            for (const StockLine& l : e.stock)
                groups.insert(l.group);
            needed += groups.size();
        }
    }
    if (needed < 2)
        return {};
    const std::vector<double> drawn = NextSysDbSeqs(s, needed);
    return {drawn.begin(), drawn.end()};
}

}  // namespace

ControlNumberDraw::ControlNumberDraw(const Session& s, const QList<LedgerEntry>& entries)
    : s_(s), drawn_(drawnAtOnce(s, entries)) {}

void ControlNumberDraw::startEntry(const LedgerEntry& e) {
    entry_ = &e;
    taken_.clear();
}

double ControlNumberDraw::of(const QString& group) {
    switch (entry_->numbering) {
    case ControlNumbers::None:
        return 0.0;
    case ControlNumbers::EachLine:
        throw std::logic_error("each line keeps its own number");
    case ControlNumbers::Given:
        return entry_->controlNo;
    case ControlNumbers::PerEntry:
    case ControlNumbers::PerGroup:
        break;
    }
    const QString key = entry_->numbering == ControlNumbers::PerGroup ? group : QString();
    // The first line of a group takes the number and later ones find it again; under PerEntry all
    // lines share one key.
    if (!taken_.contains(key)) {
        taken_.insert(key, drawn_.empty() ? NextSysDbSeq(s_) : drawn_.front());
        if (!drawn_.empty())
            drawn_.pop_front();
    }
    return taken_.value(key);
}

}  // namespace velto::posting

#pragma once

#include "LedgerPosting.h"

#include <deque>

namespace velto::posting {

// The control numbers of a journal's entries. A day's journal holds an entry
// for each of ten thousand clients: the numbers it takes are drawn in one
// statement, in the order the entries take them. A journal with an opening
// balance, which draws none for a line it changes in place, draws them one
// by one.
class ControlNumberDraw {
public:
    ControlNumberDraw(const Session& s, const QList<LedgerEntry>& entries);

    // The lines of the next entry are numbered from here on.
    void startEntry(const LedgerEntry& e);
    // The number of a line of the current entry in `group` (the entry's own
    // number, its group's, or none, by the entry's numbering).
    double of(const QString& group);

private:
    const Session& s_;
    std::deque<double> drawn_;
    const LedgerEntry* entry_ = nullptr;
    QHash<QString, double> taken_;  // of the current entry, by group
};

}  // namespace velto::posting

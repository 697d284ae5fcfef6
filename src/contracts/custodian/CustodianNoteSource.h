#pragma once

#include "CustodianDay.h"
#include "CustodianNoteData.h"
#include "common/Session.h"

#include <memory>
#include <vector>

namespace velto::contracts::custodian {

// The notes of one exchange's day, read in a fixed number of statements
// however many clients it holds: the register's notes with their clients and
// dealing offices, the day's charge sums and ledger stamp by client (day-wide
// notes), then every trade line of the day streamed in note order.
class CustodianNoteSource {
public:
    struct Selection : CustodianDay {
        QString branch;        // empty: every branch
        bool dayWide = false;  // one note per client, all his contract numbers
    };
    CustodianNoteSource(Session& s, const Selection& selection);
    ~CustodianNoteSource();

    qsizetype notes() const { return qsizetype(heads_.size()); }
    // The next note, its lines in contract and side order; false after the last.
    bool next(CustodianNote& note);

private:
    void readHeads();
    void readDaySums();
    void openLines();

    Session& s_;
    Selection selection_;
    std::vector<CustodianNote> heads_;
    std::vector<qint64> serials_;  // each note's contract serial, 0 on day-wide notes
    size_t at_ = 0;
    struct Lines;
    std::unique_ptr<Lines> lines_;
};

}  // namespace velto::contracts::custodian

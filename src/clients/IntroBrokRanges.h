#pragma once

#include "common/Session.h"
#include "platform/dialogs/Dialogs.h"

namespace velto::clients {

// One range of a client's introducer percentage as the grid holds it:
// "dd-mm-yyyy" texts and the percentage as typed.
struct IntroRange {
    QString dateFrom, dateTo, percent;
    friend bool operator==(const IntroRange&, const IntroRange&) = default;
};

// The introducer's brokerage percentage of a client on one exchange over a
// chain of date ranges (INTROBROK); the running range ends on 31-12-2050.
class IntroBrokRanges {
public:
    static constexpr const char* kOpenEnd = "31-12-2050";

    explicit IntroBrokRanges(const Session& s) : s_(s) {}

    // The stored ranges by their first day; one range from 01-01-2000 to the
    // open end, without a percentage, when there is none.
    QList<IntroRange> load(const QString& client, const QString& exchange) const;

    // "Add Row": closes the running range on the day before `today` and
    // opens one from `today`. Nothing when the last range is not running, or
    // when it begins on or after `today` (it would end before it began).
    static bool addRange(QList<IntroRange>& ranges, const QDate& today);

    // The range that follows a running range closed on `dateTo` (a typed
    // "dd-mm-yyyy"); none when it is empty, the open end or no day.
    static std::optional<IntroRange> followingRange(const QString& dateTo);

    // Replaces the client's ranges on the exchange in one transaction. The
    // refusal ("Validate" messages), or none when they were saved: a missing
    // client, an empty cell, a percentage or date that is none, a range that
    // ends before it begins or ranges that overlap.
    std::optional<ui::Message> save(const QString& client, const QString& exchange,
                                    const QList<IntroRange>& ranges) const;

    // Deletes the client's ranges on the exchange; false when there were none.
    bool remove(const QString& client, const QString& exchange) const;

private:
    const Session& s_;
};

}  // namespace velto::clients

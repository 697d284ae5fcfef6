#pragma once

#include "common/RunResult.h"
#include "common/Session.h"

#include <QDate>
#include <functional>

namespace velto::trades {

// One exchange's open positions as of a date moved into another inside the
// trade book: the date's carried-forward futures rows and the open option
// positions are closed in the source and set up again in the target, the
// source's contra client replaced by the target's.
struct PositionMergeRequest {
    QString fromExchange, toExchange;
    QDate asOn;
    QString fromContra, toContra;
    QString userId;  // for the data lock
};

// "Are You Sure to do Position Merging! From <F> To <T>": No writes nothing.
using PositionMergeConfirmation = std::function<bool(const QString& question)>;

class PositionMerge {
public:
    explicit PositionMerge(const Session& s) : s_(s) {}

    // The checks, the question, then every step in one transaction.
    RunResult run(const PositionMergeRequest& request, const PositionMergeConfirmation& confirm) const;

    // "Check Max CF Date": per exchange, "<exchange> - dd-MM-yyyy" of the
    // latest trade of a member's own clearing code whose contract expires
    // after `asOn`.
    QStringList latestOwnTradeDates(const QDate& asOn) const;

private:
    void merge(const PositionMergeRequest& request) const;

    const Session& s_;
};

// The lock a merge holds until its commit.
inline const QString kPositionMergeLock = QStringLiteral("positions:merge");

}  // namespace velto::trades

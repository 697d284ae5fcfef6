#pragma once

#include "DeliveryGainRequest.h"
#include "common/RunResult.h"
#include "common/Session.h"

#include <functional>
#include <optional>

namespace velto::reports::fifo {

struct DeliveryGainResult : RunResult {
    QDate previousClosingDate;  // what the opening rows were valued at; none without them
    qint64 remainders = 0;      // rows the matching cut off
};

// "Proceed(F9)" of the delivery-gain screen: rebuilds the session's work from
// the trade book and flags every row jobbing or delivery, in one transaction,
// so that a run that fails leaves the last complete work as it was.
class DeliveryGainRun {
public:
    // Told the last client and contract of each chunk matched.
    using Progress = std::function<void(const QString& client, const QString& contract)>;

    // `chunkRows`: about how many rows are held and written at once; a
    // position larger than that is held whole.
    DeliveryGainRun(const Session& s, DeliveryGainRequest request, Progress progress = {}, qint64 chunkRows = 100000);

    // Why the request builds nothing, if it does not.
    static std::optional<ui::Message> refusal(const DeliveryGainRequest& request);
    // The session's work tables, made once: outside any transaction.
    void prepare();
    // Prepares, then builds, inside a transaction of its own.
    DeliveryGainResult proceed();

private:
    QDate previousClosingDate() const;
    qint64 select(const QDate& previousClose);
    void matchChunks(qint64 selected, DeliveryGainResult& result);
    void moveRemainders(qint64 remainders);
    void keepRequest(const QDate& previousClose);

    const Session& s_;
    DeliveryGainRequest request_;
    Progress progress_;
    qint64 chunkRows_;
};

}  // namespace velto::reports::fifo

#pragma once

#include "common/RunResult.h"
#include "common/Session.h"

#include <QDate>
#include <optional>

namespace velto::margin {

enum class DeliveryType { Demat, Physical };

// One receipt or issue of a client's collateral securities, as the deposit
// entry writes it.
struct DepositMovement {
    QDate date;
    QString client, scrip;
    bool issued = false;  // "Issued"; a receipt otherwise
    DeliveryType delivery = DeliveryType::Demat;
    qint64 quantity = 0;
    QString marketType;  // "CDS" or "Capital"
    QString exchange;    // empty: the pool of movements set aside for no exchange
    QString refNo, dpId, dpAccount, purpose;
};

// A client's holdings of a scrip in SECURITYDEPOSIT, over every date.
class SecurityDeposits {
public:
    explicit SecurityDeposits(const Session& s) : s_(s) {}

    // The receipts less the issues of one delivery type for one market type
    // and exchange; an empty exchange is the pool of rows without one. None
    // when the client has no movement there.
    std::optional<qint64> holding(const QString& client, const QString& scrip, const QString& marketType,
                                  const QString& exchange, DeliveryType delivery) const;

    // Writes the movement after the entry's checks, in order: a quantity,
    // the client, the scrip, and for an issue the holding, recomputed inside
    // the insert's transaction under a lock per client, so that two
    // workstations issuing at once cannot take out more than was deposited.
    RunResult record(const DepositMovement& movement) const;

private:
    const Session& s_;
};

// The lock every issue of `client`'s securities holds until its commit.
QString depositLock(const QString& client);

}  // namespace velto::margin

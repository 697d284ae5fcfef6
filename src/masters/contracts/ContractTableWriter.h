#pragma once

#include "ContractLine.h"
#include "common/ColumnLimits.h"
#include "common/Session.h"

#include <QHash>
#include <QStringList>

namespace velto::masters {

// Writes the contracts of one file into the contract table, inside the
// import's transaction. It knows the exchange's contracts before the first
// line and every one it adds, so a name that recurs in the file (the option
// lines of one symbol and expiry) is added once, from its first line.
class ContractTableWriter {
public:
    // `refreshesHeld`: contracts held already take the lot and multiplier of
    // the file (the older BSE layout).
    ContractTableWriter(const Session& s, QString exchange, QDate businessDate, bool refreshesHeld);

    // Adds the contract, notes its refresh, or leaves it. Empty when the line
    // is taken; otherwise why its values cannot be stored. With `write` false
    // nothing is written (the file has bad lines already and will not load),
    // but the line is still checked.
    QString take(const ContractLine& contract, bool write);
    // Writes the refreshes noted, each contract once with its last line's values.
    void finish();

    qint64 added() const { return added_; }

private:
    struct Held {
        QVariant lot, multiplier;
    };

    const Session& s_;
    QString exchange_;
    QDate businessDate_;
    bool refreshesHeld_;
    ColumnLimits limits_;
    QHash<QString, Held> held_;
    QStringList refreshOrder_;
    QHash<QString, Held> refreshes_;
    qint64 added_ = 0;
};

// The steps after a file of the exchange is read (none for most exchanges).
void runContractEndSteps(const Session& s, const QString& exchange);

}  // namespace velto::masters

#pragma once

#include "common/Session.h"
#include "trades/TradeScope.h"

namespace velto::trades {

// A column of the scope's staged rows filled from a master: `target` takes
// the master's `value` of the row whose `key` equals the staged row's
// `stagedKey` (on the scope's exchange when `byExchange`). Only rows that
// meet `only` ({T} standing for the staged row) are written; a row the
// master lacks gets none; `sourceWhere` narrows the master's rows. A key with two rows in the master is the
// database's ORA-01427, before anything is written.
struct MasterLookup {
    MasterLookup(QString target_, QString source_, QString key_, QString value_,
                 QString stagedKey_ = QStringLiteral("ORGCLIENTID"))
        : target(std::move(target_)),
          source(std::move(source_)),
          key(std::move(key_)),
          value(std::move(value_)),
          stagedKey(std::move(stagedKey_)) {}

    QString target;
    QString source;  // OWNER.NAME
    QString key;
    QString value;
    QString stagedKey;
    bool byExchange = true;
    QString only;  // empty: every row of the scope
    db::Params onlyParams;
    QString sourceWhere;  // a further condition on the master's row R, without values
};
void fillFromMaster(const Session& s, const TradeScope& scope, const MasterLookup& lookup);

// The scope's reverse codes: the broker code of the exchange's terminal row
// (of any record type) whose branch code is the row's client code, none
// when there is no such row; of two such rows the lower code, as older
// installations' masters hold some twice.
void reverseCodesByClient(const Session& s, const TradeScope& scope, const QString& exchange);

}  // namespace velto::trades

/*
 * Turns a named trigger of the trade book off, for good or until resume(); both ways ask the
 * schema first and pass over a trigger it lacks.
 */
#include "TradeTriggers.h"

#include "common/Dictionary.h"
#include "platform/db/Connection.h"
#include "platform/db/Dialect.h"

namespace velto::brokerage {

void disableForGood(const Session& s, const QString& trigger) {
    if (TriggerExists(s, trigger))
        s.db().dialect().disableTrigger(s.db(), s.owner(tables::CUTRNMAST), tables::CUTRNMAST.text(), trigger);
}

TriggerPause::TriggerPause(const Session& s, const QString& trigger) : s_(s), trigger_(trigger) {
    paused_ = TriggerExists(s, trigger);
    if (paused_)
        s.db().dialect().disableTrigger(s.db(), s.owner(tables::CUTRNMAST), tables::CUTRNMAST.text(), trigger);
}

void TriggerPause::resume() {
    if (paused_)
        s_.db().dialect().enableTrigger(s_.db(), s_.owner(tables::CUTRNMAST), tables::CUTRNMAST.text(), trigger_);
    // With the flag down, a second resume() enables nothing.
    paused_ = false;
}

}  // namespace velto::brokerage

/*
 * Ties the shared screen-password functions to the table BROKMASTER_PWD, so that setting and
 * testing use the same stored password.
 */
#include "BrokeragePassword.h"

#include "common/ScreenPassword.h"

namespace velto::brokerage {

void setBrokeragePassword(const Session& s, const QString& password) {
    setScreenPassword(s, tables::BROKMASTER_PWD, password);
}

bool brokeragePasswordMatches(const Session& s, const QString& typed) {
    return screenPasswordMatches(s, tables::BROKMASTER_PWD, typed);
}

}  // namespace velto::brokerage

#pragma once

#include "common/Session.h"

namespace velto::clients {

// A city of the MCX client registration's list (CITYSTATE).
struct CityState {
    QString city, state, code;
};

// The city/state lookup's list: the cities whose state, city or code begins
// with the search text in upper case (taken literally; the stored values as
// stored), every city for an empty text, in the order the list was loaded.
// Makes the table first where an older company lacks it; so call it before
// a transaction opens.
QList<CityState> searchCityStates(const Session& s, const QString& text);

}  // namespace velto::clients

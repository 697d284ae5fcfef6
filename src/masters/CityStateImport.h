#pragma once

#include "common/RunResult.h"
#include "common/Session.h"

#include <functional>

namespace velto::masters {

struct CityStateImportRequest {
    QString path;
    bool batch = false;
    // Called with the number of cities read so far.
    std::function<void(qint64)> progress;
};

// Replaces the city list (CITYSTATE) with the cities of a city and state
// file (see CityStateReader), in file order, in one transaction. A file with
// bad lines, or without a city, leaves the list as it was.
RunResult importCityStateFile(const Session& s, const CityStateImportRequest& request);

}  // namespace velto::masters

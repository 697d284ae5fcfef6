#pragma once

#include "batch/NetPositionWriter.h"
#include "common/screens/ScreenRegistry.h"

#include <memory>

namespace velto::batch {

// Attaches the batch windows under the names the menu opens them by.
// `netPositions`: the program's client-wise net position for the batch
// export, none while the program has none.
void attachScreens(ScreenRegistry& registry, std::shared_ptr<NetPositionWriter> netPositions);

}  // namespace velto::batch

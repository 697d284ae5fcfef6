#include "AttachScreens.h"

#include "BatchExport_Client.h"

namespace velto::batch {

void attachScreens(ScreenRegistry& registry, std::shared_ptr<NetPositionWriter> netPositions) {
    registry.attach(QStringLiteral("BatchExport_Client"),
                    [netPositions](Session& s) -> QWidget* { return new BatchExport_Client(s, netPositions.get()); });
}

}  // namespace velto::batch

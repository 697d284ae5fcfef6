#include "AttachScreens.h"

#include "BatchExport_Client.h"
#include "Batch_Process.h"
#include "Batch_qut.h"
#include "dlytask.h"
#include "batch/LogicEngines.h"

namespace velto::batch {

void attachScreens(ScreenRegistry& registry, std::shared_ptr<NetPositionWriter> netPositions) {
    // The batch windows run the day's steps through the logic classes.
    auto engines = std::make_shared<LogicEngines>();
    registry.attach(QStringLiteral("Batch_Process"),
                    [engines](Session& s) -> QWidget* { return new Batch_Process(s, *engines); });
    registry.attach(QStringLiteral("Batch_qut"),
                    [engines](Session& s) -> QWidget* { return new Batch_qut(s, *engines); });
    registry.attach(QStringLiteral("BatchExport_Client"),
                    [netPositions = std::move(netPositions)](Session& s) -> QWidget* {
                        return new BatchExport_Client(s, netPositions.get());
                    });
    // Older installations' daily check list: opened by name only, it reads DAYTASK.
    registry.attach(QStringLiteral("dlytask"), [](Session& s) -> QWidget* { return new dlytask(s); });
    // No menu item or other window opens these: the main window's "Go to Window" box lists them.
    registry.listByCaption(QStringLiteral("dlytask"), QStringLiteral("Daily Task Check List"),
                           QStringLiteral("Batch Processing"));
}

}  // namespace velto::batch

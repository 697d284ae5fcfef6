#include "AttachScreens.h"

#include "ContPARA.h"
#include "FrmCuContractNoteHtml.h"
#include "contgen.h"

namespace velto::contracts {

void attachScreens(ScreenRegistry& registry) {
    registry.attach(QStringLiteral("contgen"), [](Session& s) { return new contgen(s); });
    registry.attach(
        QStringLiteral("FrmCuContractNoteHtml"),
        ScreenRegistry::MakeOpener([](Session& s, ScreenRegistry& r) { return new FrmCuContractNoteHtml(s, &r); }));
    // Opened by name from the notes' window.
    registry.attach(QStringLiteral("ContPARA"), [](Session& s) { return new ContPARA(s); });
}

}  // namespace velto::contracts

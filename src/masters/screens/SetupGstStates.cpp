#include "SetupGstStates.h"

#include "masters/GstStateSetup.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/process/Process.h"

namespace velto::masters {

void SetupGstStates(const Session& s, QWidget* parent) {
    ui::BusyPointer busy;
    const GstStateSetup done = setupGstStates(s, s.applicationFolder);
    busy.release();
    if (!done.refusal.isEmpty()) {
        ui::messageBox(ui::applicationTitle(), done.refusal, ui::Icon::None, ui::Buttons::Ok, parent);
        return;
    }
    process::OpenAndExporeFile(done.file);
}

}  // namespace velto::masters

/*
 * Hands a notice to the installed shower, else to the dialog provider.
 */
#include "Notice.h"

#include <utility>

namespace velto::ui {

namespace {

// Built at the first call, so static initialisation order does not matter.
NoticeShower& shower() {
    static NoticeShower installed;
    return installed;
}

}  // namespace

void notice(const Message& message, QWidget* parent) {
    if (shower())
        shower()(message, parent);
    else
        dialogs().message(message, parent);
}

NoticeShower setNoticeShower(NoticeShower next) { return std::exchange(shower(), std::move(next)); }

}  // namespace velto::ui

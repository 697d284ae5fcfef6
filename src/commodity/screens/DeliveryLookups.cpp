/*
 * Runs the client search as a modal dialog and copies the picked code and name into the caller's
 * two boxes.
 */
#include "DeliveryLookups.h"

#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"

#include <QLineEdit>

namespace velto::commodity {

bool lookUpClient(Session& s, QWidget* parent, QLineEdit* code, QLineEdit* name) {
    clienthelp help(s, parent);
    if (ui::runModal(help) != QDialog::Accepted)
        return false;
    // "OK" without a pick keeps the old text, yet still returns true.
    if (!help.v_client.isEmpty())
        code->setText(help.v_client);
    if (!help.v_clname.isEmpty())
        name->setText(help.v_clname);
    return true;
}

}  // namespace velto::commodity

#pragma once

#include "schema/Step.h"

#include <QStringList>

namespace velto {

// Passwords older versions protected in the earlier form, which bound no
// place and so opened in any column or setting they were copied to, are
// rewritten in the current form, each bound to the place it is found in
// (secrets::places), and from then on the earlier form is read nowhere.

// The settings tables' columns: a step of every start-up and of "Start
// Updation". A value that cannot be opened here (no site key on this
// workstation, another site's key) is left as it is and named in the run's
// notes; the next start-up with the key rewrites it.
schema::Step protectedValuesInTheirPlace();

// velto.ini's settings in `applicationFolder` and the pass phrase files of
// its signing identities, at every start-up: what was rewritten, and each
// value that could not be, named.
QStringList protectSiteValuesInTheirPlace(const QString& applicationFolder);

}  // namespace velto

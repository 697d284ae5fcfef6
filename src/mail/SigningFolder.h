#pragma once

#include "common/CertificatesFolder.h"

#include <QString>

namespace velto::mail {

using velto::certificatesFolder;

// The pass phrase the restoring of a signed copy tries: velto.ini's
// [Signing] RestorePassPhrase= (stored protected, or as typed by an older
// site), "TRAVOK" until the site sets its own. Throws secrets::SecretError
// when a protected value cannot be opened.
QString restorePassphrase(const QString& applicationFolder);

}  // namespace velto::mail

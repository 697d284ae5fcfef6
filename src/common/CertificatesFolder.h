#pragma once

#include <QString>

namespace velto {

// The site's certificates folder: velto.ini's [Signing] Folder= in the
// application folder (relative to it), else "certificates" there. The mail
// screen and the penalty letters list the signing identities kept there.
QString certificatesFolder(const QString& applicationFolder);

}  // namespace velto

#pragma once

#include <QString>

namespace velto::mail {

// The site's certificates folder: velto.ini's [Signing] Folder= in the
// application folder (relative to it), else "certificates" there.
QString certificatesFolder(const QString& applicationFolder);

}  // namespace velto::mail

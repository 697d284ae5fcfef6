#pragma once

#include "common/Session.h"

#include <QByteArray>

namespace velto::masters {

// The company's logo picture, one LOGO row holding the file's bytes as they
// are (name and type are not kept).
//
// Replaces the stored logo with the file at `path`. The file is read whole
// before anything changes, and the old row goes in the same transaction as
// the new one comes: a file that cannot be read, or an insert that fails,
// leaves the stored logo as it was. Throws with the reason.
void importLogo(const Session& s, const QString& path);

// The stored logo; empty when there is none.
QByteArray storedLogo(const Session& s);

}  // namespace velto::masters

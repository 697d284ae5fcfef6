#pragma once

#include "common/Session.h"

#include <QStringList>
#include <optional>

namespace velto::masters {

// The texts the firm words itself (report footers and mail bodies), one per
// report type, in REPORTMSG.

// The report types the "Report Message" window offers, in its order.
const QStringList& reportTypes();

// The stored text of a type (compared exactly); nothing when the type has
// no row or a NULL text.
std::optional<QString> reportText(const Session& s, const QString& type);

// Replaces the text of a type, or adds the type's row when it has none.
void saveReportText(const Session& s, const QString& type, const QString& text);

}  // namespace velto::masters

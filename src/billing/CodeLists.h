#pragma once

#include "common/Session.h"

#include <QStringList>

namespace velto::billing {

// The first column of every row of `sql` as text, in the order returned:
// the codes a check lists for the user.
QStringList codeList(Session& s, const QString& sql, const db::Params& params = {});

}  // namespace velto::billing

#pragma once

#include "common/Session.h"

#include <QStringList>

namespace velto::demo {

// One row of a company table, every value bound.
void insertRow(Session& s, const schema::Table& table, const QStringList& columns, const db::Params& values);

}  // namespace velto::demo

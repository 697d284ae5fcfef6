#pragma once

#include "brokerage/CheckList.h"

#include <QStringList>

namespace velto {
struct Session;
}

namespace velto::batch {

// A check window's list as lines of the step's log: its headings, then
// each row's columns.
QStringList checkListNotes(Session& s, const brokerage::CheckList& list);

}  // namespace velto::batch

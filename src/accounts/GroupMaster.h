#pragma once

#include "common/Session.h"
#include "platform/dialogs/Dialogs.h"

#include <optional>

namespace velto::accounts {

// Adds a main group named `name` (in initial capitals) under the next code.
// Refused, nothing written, when a main group of that name exists ("Group
// already exists!"): accounts name their groups by description, and a second
// main group of one name would leave its sub-groups nowhere to go.
std::optional<ui::Message> addMainGroup(Session& s, const QString& name);

// Adds a sub-group named `name` beside the group described `parent` (a main
// group, or a sub-group of it), under the next number of that main group.
// Refused when no group or several main groups bear `parent`'s name, or
// when that main group has a sub-group of the name already.
std::optional<ui::Message> addSubGroup(Session& s, const QString& parent, const QString& name);

}  // namespace velto::accounts

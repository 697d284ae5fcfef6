#pragma once

#include "common/Session.h"

#include <optional>

namespace velto::margin {

// CUPARA.EXCL_ELM of an exchange: "Y" presets "Exclude ELM Variance Apply" on
// the margin edit window, anything else "Variance Apply".

// The stored value, "N" for NULL; none when the exchange has no row.
std::optional<QString> excludeElmOf(const Session& s, const QString& exchange);
// Stores `value` into the exchange's row, nothing else of it; false when
// there is no row.
bool saveExcludeElm(const Session& s, const QString& exchange, const QString& value);

}  // namespace velto::margin

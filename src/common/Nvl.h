#pragma once

#include <QVariant>

namespace velto {

// The value, or `fallback` when the value is NULL (a typed null, as the
// database layer returns for a NULL column). Empty text, zero and an unset
// value are not NULL and come back unchanged.
inline QVariant Nvl(const QVariant& value, const QVariant& fallback) {
    return value.isValid() && value.isNull() ? fallback : value;
}

}  // namespace velto

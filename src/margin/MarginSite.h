#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace velto::margin {

// The member codes under which the firm itself appears in the exchanges'
// margin files: its own rows there are no client's.
inline constexpr const char* kNseMemberCode = "04518";
inline constexpr const char* kBseMemberCode = "2864";

// Where the firm's exchange files land, for the boxes of "Margin File Import"
// that the firms which ask for them get filled; a box without one keeps its text.
struct MarginDefaultPaths {
    std::optional<QString> mg13, mg18, mg17, mg16;
};
MarginDefaultPaths defaultMarginPaths(const QString& exchange, const QDate& tradeDate);

}  // namespace velto::margin

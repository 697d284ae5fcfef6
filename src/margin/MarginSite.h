#pragma once

namespace velto::margin {

// The member codes under which the firm itself appears in the exchanges'
// margin files: its own rows there are no client's.
inline constexpr const char* kNseMemberCode = "04518";
inline constexpr const char* kBseMemberCode = "2864";

}  // namespace velto::margin

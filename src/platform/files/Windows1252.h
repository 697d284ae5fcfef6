#pragma once

#include <array>

namespace velto::files {

// Windows-1252 differs from Latin-1 only between 0x80 and 0x9F. The five
// bytes it leaves free there stand for the control character of the same
// number, as Windows itself does, so that no byte of a file is lost and a
// line written back gives the bytes it was read from.
inline constexpr std::array<char16_t, 32> kWindows1252High{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace velto::files

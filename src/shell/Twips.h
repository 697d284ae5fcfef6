#pragma once

namespace velto::shell {

// Window measures are given in twips; the screen counts 15 twips to a pixel.
inline constexpr int kTwipsPerPixel = 15;
constexpr int twips(int value) { return value / kTwipsPerPixel; }

}  // namespace velto::shell

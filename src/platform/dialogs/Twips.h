#pragma once

namespace velto::ui {

// Window measures are given in twips, 1/1440 inch; at the screen's logical
// 96 dots an inch that is 15 twips to a pixel (Qt scales pixels for denser
// screens itself).
inline constexpr int kTwipsPerPixel = 15;
constexpr int twips(int value) { return value / kTwipsPerPixel; }
constexpr double twips(double value) { return value / kTwipsPerPixel; }

}  // namespace velto::ui

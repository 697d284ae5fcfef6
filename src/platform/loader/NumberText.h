#pragma once

namespace velto::loader {

// Writes finite `value` at `out` in the shortest form that reads back as the
// same double, digit for digit as QString::number(value, 'g',
// QLocale::FloatingPointShortest) writes it: plain or with an exponent,
// whichever is shorter, zero as "0". Returns the end; 32 bytes are always
// enough. The rows already stored were written that way, so that a large
// whole number keeps its zeros ("218470626061754140", not the double's exact
// "...144") and the server's NUMBER columns keep the values they always got.
char* shortestNumberText(double value, char* out);

// As shortestNumberText, but a number with a fraction as its decimal value,
// the 15 significant digits the program and the embedded engine take it for
// (16.75 x 0.09 is 1.5075, not 1.5074999999999998): a server's exact
// numbers would otherwise round and cut the binary tail. A whole number keeps
// its shortest digits.
char* decimalNumberText(double value, char* out);

}  // namespace velto::loader

#pragma once

#include <QString>
#include <QtGlobal>

namespace velto {

// The value rounded half away from zero to `digits` decimals (negative:
// tens, hundreds...), as the database rounds what it shows: 1.005 to 1.01.
double DbRound(double value, int digits);

// Fields of fixed-width text reports, `width` + 1 characters wide so that
// neighbouring fields keep a blank between them; a text longer than `width`
// comes back whole, without a blank.
QString PadLong(qint32 number, int width);    // right-aligned
QString PadDouble(double number, int width);  // right-aligned, 15 significant digits
// Left-aligned; `text` takes the padded text as well.
QString PadString(QString& text, int width);

}  // namespace velto

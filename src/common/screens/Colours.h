#pragma once

#include "common/Session.h"

#include <QColor>
#include <QString>

namespace velto {

// The main window's colour as a fresh company stores it.
inline constexpr const char* kDefaultColourCode = "&HEFFDD0";

// The colour of a "&H..." code as older installations stored it, read as a
// signed 32-bit number: blue, green and red from the high byte down; with
// the top bit set, the system colour whose index is in the low byte (15 the
// button face, 22 the light shade of raised elements, 24 the tooltip
// background), taken from the palette in use. Anything else gives the
// default colour.
QColor colourOf(const QString& clr);

// The code of the COLOR row in use (FLAG "Y"); empty when no row is.
QString storedColourCode(const Session& s);

}  // namespace velto

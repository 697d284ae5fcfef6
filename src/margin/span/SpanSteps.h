#pragma once

#include "schema/Step.h"

#include <QList>

namespace velto::margin::span {

// SYMBOLMARGIN, the margin per client and symbol that the SPAN run keeps and
// its screens show, and MARGINCAL, the calculator's rows. Older versions
// made them (and added PREM_MARGIN) when the windows opened.
QList<schema::Step> spanSteps();

}  // namespace velto::margin::span

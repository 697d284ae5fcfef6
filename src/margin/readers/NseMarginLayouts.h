#pragma once

#include "MarginReader.h"

namespace velto::margin {

// The NSE member margin files MG13, MG18 and MG12: one layout of seven
// fields, eight in the newer layout that carries the peak margin. MG18 and
// MG12 records also keep their code as the trading-member id.
enum class NseMarginKind { MG13, MG18, MG12 };

MarginLayout nseMarginLayout(NseMarginKind kind, bool newFormat);
QString fileType(NseMarginKind kind);

}  // namespace velto::margin

#pragma once

#include "CommodityLineReader.h"

namespace velto::commodity {

// NCDEX's text trade files: "Text File" (NcdeximportTXT) compares the first
// line's field 21 with the run's date, "Text File(NEAT)" (NEAT_NCDEX_IMP)
// its field 22; both take each trade's date from field 22.
class NcdexTextFile final : public CommodityLineReader {
public:
    enum class Kind { Text, Neat };
    NcdexTextFile(Kind kind, QString userFilter = {});
    static trades::LineLayout layout(Kind kind);
    static CommodityVariant variant();
};

}  // namespace velto::commodity

/*
 * Decides whether one of the firm-specific behaviours of the net position applies, by matching the
 * company in the program's variables against a fixed table of name patterns. A pattern may stand
 * under several variants, so one firm can have more than one of them.
 */
#include "NetPositionVariants.h"

#include "common/CompanySwitch.h"

#include <QStringList>

#include <map>

namespace velto::reports::netposition {

namespace {

const std::map<Variant, QStringList>& patterns() {
    static const std::map<Variant, QStringList> table{
        {Variant::FuturesOnlyPeriodMtm,
         {"KWO*", "YIB*", "XUPEN*", "TWEXI*", "JOVUN*", "KUFAX*", "FOJE*", "BLIMT*", "OQUE*", "QUTAV*", "EJUX*", "ZUJ*",
          "Q.V. *", "BREXO*", "VYNT*", "GEJO*"}},
        {Variant::PositionMtmInLayers,
         {"XUPEN*", "PAVRU*", "VYKAMO*", "EKVOLA*", "JOVUN*", "WOZAL*", "PEQ*",  "GEJ*",   "K BLE*",
          "UFMAK*", "KUFAX*", "FOJE*",   "BLIMT*",  "GOXI*",  "YOLV*",  "OQUE*", "QUTAV*", "EJUX*",
          "YIB*",   "VEKO*",  "ZUJ*",    "ZADIRA*", "Q.V. *", "BREXO*", "VYNT*", "GEJO*"}},
        {Variant::NoOptionBfMtm, {"QUT*"}},
        {Variant::ExchangeGroupedLayout, {"COR*", "QUT*"}},
        {Variant::NoBrokerageShown, {"PAVRU*"}},
        {Variant::RangeOpening, {"QUTAV*"}},
        {Variant::GridByGroupClient, {"PAVRU*"}},
        {Variant::GridNetLotsOnly, {"HWKE*", "VYKAMI*"}},
        {Variant::GridPositionMtm, {"VEKOD*"}},
    };
    return table;
}

}  // namespace

// The lookup uses at(), which throws std::out_of_range for a key the table lacks, so a new Variant
// needs its own row in patterns() before it is asked for here.
bool hasVariant(const ProgramVars& vars, Variant variant) { return matchesCompany(vars, patterns().at(variant)); }

}  // namespace velto::reports::netposition

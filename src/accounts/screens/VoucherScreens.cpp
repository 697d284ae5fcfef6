#include "VoucherScreens.h"

#include "Series_Mst.h"
#include "Vou_Entry.h"
#include "Vou_Rel.h"

namespace velto::accounts {

void attachVoucherScreens(ScreenRegistry& registry) {
    registry.attach(QStringLiteral("Vou_Entry"),
                    ScreenRegistry::MakeOpener([](Session& s, ScreenRegistry& r) { return new Vou_Entry(s, &r); }));
    registry.attach(QStringLiteral("Vou_Rel"), [](Session& s) { return new Vou_Rel(s); });
    registry.attach(QStringLiteral("Series_Mst"), [](Session& s) { return new Series_Mst(s); });
}

}  // namespace velto::accounts

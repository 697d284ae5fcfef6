/*
 * Ties window names to lambdas that build the voucher windows, so that a caller holding the
 * registry can open one by its name. The windows are built inside the lambdas, not by
 * attachVoucherScreens itself, and each call of a lambda makes a new one. Vou_Entry and VouEditNew
 * also read named inputs; the others get just the session.
 */
#include "VoucherScreens.h"

#include "NarrMst.h"
#include "Series_Mst.h"
#include "VouCopy.h"
#include "VouEditNew.h"
#include "VouPrint.h"
#include "Vou_BankIMP.h"
#include "Vou_Entry.h"
#include "Vou_Log.h"
#include "Vou_Rel.h"

namespace velto::accounts {

void attachVoucherScreens(ScreenRegistry& registry) {
    registry.attach(
        QStringLiteral("Vou_Entry"),
        ScreenRegistry::MakeOpenerWithInputs([](Session& s, ScreenRegistry& r, const QVariantMap& in) {
            auto* window = new Vou_Entry(s, &r);
            // controlNo alone decides whether a voucher is loaded; without it the window stays as
            // constructed. Any other key that is missing reads as empty text or false.
            if (in.contains(QStringLiteral("controlNo"))) {
                window->vouedit(
                    in.value(QStringLiteral("type")).toString(), in.value(QStringLiteral("controlNo")).toDouble(),
                    in.value(QStringLiteral("date")).toString(), in.value(QStringLiteral("number")).toString(),
                    in.value(QStringLiteral("posted")).toBool(), in.value(QStringLiteral("exchange")).toString());
                window->DrillFromFin = in.value(QStringLiteral("drillFromFin")).toBool();
            }
            return window;
        }));
    registry.attach(QStringLiteral("Vou_Rel"), [](Session& s) { return new Vou_Rel(s); });
    registry.attach(QStringLiteral("Series_Mst"), [](Session& s) { return new Series_Mst(s); });
    registry.attach(QStringLiteral("Vou_BankIMP"), [](Session& s) { return new Vou_BankIMP(s); });
    registry.attach(QStringLiteral("Vou_Log"), [](Session& s) { return new Vou_Log(s); });
    registry.attach(QStringLiteral("NarrMst"), [](Session& s) { return new NarrMst(s); });
    registry.attach(QStringLiteral("VouPrint"), [](Session& s) { return new VouPrint(s); });
    registry.attach(QStringLiteral("VouCopy"), [](Session& s) { return new VouCopy(s); });
    // A missing "exchange" reads as empty text, which is then what the window is built with.
    registry.attach(QStringLiteral("VouEditNew"), ScreenRegistry::Make([](Session& s, const QVariantMap& in) {
                        return new VouEditNew(s, in.value(QStringLiteral("exchange")).toString());
                    }));
}

}  // namespace velto::accounts

/*
 * Registers a factory for every commodity window under a string name, then gives most of those
 * names a caption for the main window's list. No window is built here: a factory runs when its
 * name is opened, with the session of that moment. Plain factories take the session, openers also
 * take the registry so that their window can open others, and one factory takes a map of inputs.
 * The names are the link between the two halves, so a renamed window must change in both.
 */
#include "AttachScreens.h"

#include "DelvLedgerFrm.h"
#include "TrdRecon.h"
#include "WAREHOUSE_imp.h"
#include "WithoutBrok.h"
#include "delvedit.h"
#include "delventry.h"
#include "delvimp.h"
#include "delvpost.h"
#include "delvtrade.h"
#include "expirylist.h"
#include "mcxdelventry.h"
#include "ncdexdlv.h"
#include "ncdexdlvedit.h"
#include "nullclient.h"
#include "stkpos.h"
#include "tradeimp.h"
#include "trfmain.h"
#include "warehouse.h"

namespace velto::commodity {

// The factories return windows made with new and no parent argument, so their lifetime is up to
// whoever opens them. Windows such as TrdRecon and DelvLedgerFrm keep a reference to the session,
// which must therefore outlive them.
void attachScreens(ScreenRegistry& registry, const trades::ImportPricing& pricing) {
    // NCDEX and MCX physical delivery
    registry.attach(QStringLiteral("delvedit"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new delvedit(s); }));
    registry.attach(QStringLiteral("delvimp"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new delvimp(s); }));
    registry.attach(QStringLiteral("delvpost"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new delvpost(s); }));
    // ncdexdlv gets the registry because it opens ncdexdlvedit by name.
    registry.attach(QStringLiteral("ncdexdlv"),
                    ScreenRegistry::MakeOpener([](Session& s, ScreenRegistry& r) { return new ncdexdlv(s, &r); }));
    // Opened by ncdexdlv on an obligation: "obligation" its row id,
    // "received" its direction, "date" the date of its allocations (dd-mm-yyyy).
    registry.attach(
        QStringLiteral("ncdexdlvedit"), ScreenRegistry::Make([](Session& s, const QVariantMap& in) {
            // The inputs are matched by key and converted leniently: a missing "obligation"
            // becomes 0, a missing "received" false, and a missing or misformed "date" an invalid
            // QDate. In the format, MM is the month (mm would be minutes), so "05-04-2024" is 5
            // April.
            return new ncdexdlvedit(
                s, in.value(QStringLiteral("obligation")).toLongLong(), in.value(QStringLiteral("received")).toBool(),
                QDate::fromString(in.value(QStringLiteral("date")).toString(), QStringLiteral("dd-MM-yyyy")));
        }));
    // The MCX and manual delivery desk's windows.
    registry.attach(QStringLiteral("warehouse"), [](Session& s) { return new warehouse(s); });
    registry.attach(QStringLiteral("WAREHOUSE_imp"), [](Session& s) { return new WAREHOUSE_imp(s); });
    registry.attach(QStringLiteral("expirylist"), [](Session& s) { return new expirylist(s); });
    registry.attach(QStringLiteral("delvtrade"), [](Session& s) { return new delvtrade(s); });
    registry.attach(QStringLiteral("stkpos"), [](Session& s) { return new stkpos(s); });
    registry.attach(QStringLiteral("DelvLedgerFrm"), [](Session& s) { return new DelvLedgerFrm(s); });
    registry.attach(QStringLiteral("mcxdelventry"), [](Session& s) { return new mcxdelventry(s); });
    // The entry window also receives the registry, unlike mcxdelventry, which gets the session
    // alone.
    registry.attach(QStringLiteral("delventry"),
                    ScreenRegistry::MakeOpener([](Session& s, ScreenRegistry& r) { return new delventry(s, &r); }));
    // The commodity trade import and its checks.
    registry.attach(QStringLiteral("tradeimp"), ScreenRegistry::MakeOpener([pricing](Session& s, ScreenRegistry& r) {
                        // The lambda captures pricing by value. The registry keeps the factory
                        // after attachScreens returns, so a captured reference could outlive the
                        // caller's object.
                        return new tradeimp(s, pricing, &r);
                    }));
    registry.attach(QStringLiteral("trfmain"), [](Session& s) { return new trfmain(s); });
    registry.attach(QStringLiteral("WithoutBrok"), [](Session& s) { return new WithoutBrok(s); });
    // TrdRecon is the one reconciliation window with a name here. Its deeper levels, TrdRecon1 to
    // TrdRecon3, are built directly by the level above them.
    registry.attach(QStringLiteral("TrdRecon"), [](Session& s) { return new TrdRecon(s); });
    registry.attach(QStringLiteral("nullclient"), [](Session& s) { return new nullclient(s); });
    // No menu item or other window opens these: the main window's "Go to Window" box lists them.
    registry.listByCaption(QStringLiteral("tradeimp"), QStringLiteral("Daily Trade Import"),
                           QStringLiteral("Trade Import"));
    // This caption repeats the title the window sets for itself, so keep the two alike when either
    // changes.
    registry.listByCaption(QStringLiteral("TrdRecon"), QStringLiteral("Trade Checking for Reconciliation"),
                           QStringLiteral("Trade Check List"));
    registry.listByCaption(QStringLiteral("nullclient"), QStringLiteral("Null Client Code Trades Report"),
                           QStringLiteral("Trade Check List"));
    registry.listByCaption(QStringLiteral("expirylist"), QStringLiteral("Expiry List"),
                           QStringLiteral("Trade Check List"));
    registry.listByCaption(QStringLiteral("WithoutBrok"), QStringLiteral("Trades Without Brokerage"),
                           QStringLiteral("Brokerage Recalculation"));
    registry.listByCaption(QStringLiteral("trfmain"), QStringLiteral("Reverse Sauda Generate"),
                           QStringLiteral("Reverse Sauda Generate"));
    // From here to WAREHOUSE_imp the delivery windows share the same third argument. delvedit and
    // ncdexdlvedit are attached above but get no caption; the latter needs its obligation,
    // direction and date from the opener.
    registry.listByCaption(QStringLiteral("delvimp"), QStringLiteral("Delivery Import"),
                           QStringLiteral("Bill Posting(MTM+Expiry)"));
    registry.listByCaption(QStringLiteral("ncdexdlv"), QStringLiteral("NCDEX Delivery"),
                           QStringLiteral("Bill Posting(MTM+Expiry)"));
    registry.listByCaption(QStringLiteral("delvpost"), QStringLiteral("Delivery Obligation Posting"),
                           QStringLiteral("Bill Posting(MTM+Expiry)"));
    registry.listByCaption(QStringLiteral("delventry"), QStringLiteral("Delivery Entry/Edit"),
                           QStringLiteral("Bill Posting(MTM+Expiry)"));
    // delventry and mcxdelventry carry the same caption, so code that wants one of them in
    // particular must go by its name.
    registry.listByCaption(QStringLiteral("mcxdelventry"), QStringLiteral("Delivery Entry/Edit"),
                           QStringLiteral("Bill Posting(MTM+Expiry)"));
    registry.listByCaption(QStringLiteral("delvtrade"), QStringLiteral("Trade Delivery"),
                           QStringLiteral("Bill Posting(MTM+Expiry)"));
    registry.listByCaption(QStringLiteral("warehouse"), QStringLiteral("Warehouse Location Master"),
                           QStringLiteral("Bill Posting(MTM+Expiry)"));
    // The mixed-case name must match the one attached above; "warehouse" is a different window.
    registry.listByCaption(QStringLiteral("WAREHOUSE_imp"), QStringLiteral("WAREHOUSE"),
                           QStringLiteral("Bill Posting(MTM+Expiry)"));
    registry.listByCaption(QStringLiteral("stkpos"), QStringLiteral("Stock Detail"), QStringLiteral("Trade Book"));
    registry.listByCaption(QStringLiteral("DelvLedgerFrm"), QStringLiteral("Delivery Ledger"),
                           QStringLiteral("Trade Book"));
}

}  // namespace velto::commodity

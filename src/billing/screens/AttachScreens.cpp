/*
 * Ties window names to functions that create the billing windows, so a window can be opened by
 * whoever knows its name and holds the registry. Attaching creates no window; a maker does that
 * when it is called, with the session passed to it then. Makers come in three forms: session only,
 * session plus registry, and session plus a map of inputs. The closing calls give a caption to
 * windows that were attached earlier under the same names, so a name must be spelled alike in both
 * places.
 */
#include "AttachScreens.h"

#include "ADVBrokPost.h"
#include "AdvBrokMaster.h"
#include "AdvBrokMst.h"
#include "Adv_Detail.h"
#include "Advbrokmst_fixes.h"
#include "BrokAcPost.h"
#include "BrokPost_Cust.h"
#include "CLNTMST_CUST.h"
#include "Exp_Mst.h"
#include "Exp_Posting.h"
#include "Exp_Sch.h"
#include "FrmClearingChargesEntry.h"
#include "IntroDucNew.h"
#include "OPTMTM_Post.h"
#include "Option_Posting.h"
#include "PLEDGE_TXN_COM.h"
#include "Posting_Range.h"
#include "clfinled_MTMEXP.h"
#include "cmtmbills.h"
#include "cmtmexp.h"
#include "fosumm.h"
#include "intercommfo.h"
#include "pmt_plan.h"
#include "posting.h"
#include "taxes/CurrStampReg.h"
#include "taxes/STTCAL.h"
#include "taxes/STT_Post.h"
#include "taxes/ServiceTaxRegNewGST.h"
#include "taxes/StaxMst.h"
#include "taxes/TaxMaster.h"
#include "taxes/TaxRegisterWindow.h"

namespace velto::billing {

// The type wrapped around each lambda states which form of maker is attached, and it has to agree
// with the constructor the lambda calls. The lambdas capture nothing, so an attached maker keeps
// no reference to a session or to this function's argument.
void attachScreens(ScreenRegistry& registry) {
    // advance brokerage
    registry.attach(QStringLiteral("ADVBrokPost"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new ADVBrokPost(s); }));
    // The quoted name is plain text that the compiler cannot check against the class.
    // AdvBrokMaster and AdvBrokMst are separate windows with near-identical names, so a mix-up
    // here would build without complaint and open the wrong one.
    registry.attach(QStringLiteral("AdvBrokMaster"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new AdvBrokMaster(s); }));
    // This window needs the registry as well as the session. The pointer is taken from the
    // registry passed in at the call, not captured from the attaching function, and it is not
    // owned by the window.
    registry.attach(QStringLiteral("AdvBrokMst"),
                    ScreenRegistry::MakeOpener([](Session& s, ScreenRegistry& r) { return new AdvBrokMst(s, &r); }));
    // Each call makes a new object, so two calls give two independent windows unless the caller
    // reuses the first.
    registry.attach(QStringLiteral("Adv_Detail"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new Adv_Detail(s); }));
    // The parent argument stays at its nullptr default, so the new window has no Qt owner until
    // the caller gives it one or deletes it.
    registry.attach(QStringLiteral("Advbrokmst_fixes"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new Advbrokmst_fixes(s); }));
    registry.attach(QStringLiteral("BrokAcPost"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new BrokAcPost(s); }));
    // custodial charges
    registry.attach(QStringLiteral("BrokPost_Cust"),
                    ScreenRegistry::MakeOpener([](Session& s, ScreenRegistry& r) { return new BrokPost_Cust(s, &r); }));
    // The lambda returns the new window as a QWidget pointer. That conversion needs the full class
    // definition, which is why a window attached here must have its header included above.
    registry.attach(QStringLiteral("CLNTMST_CUST"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new CLNTMST_CUST(s); }));
    // introducers' commission
    registry.attach(QStringLiteral("intercommfo"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new intercommfo(s); }));
    registry.attach(QStringLiteral("IntroDucNew"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new IntroDucNew(s); }));
    registry.attach(QStringLiteral("pmt_plan"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new pmt_plan(s); }));
    registry.attach(QStringLiteral("OPTMTM_Post"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new OPTMTM_Post(s); }));
    registry.attach(QStringLiteral("Option_Posting"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new Option_Posting(s); }));
    // Bills over date ranges and their windows.
    registry.attach(QStringLiteral("Posting_Range"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new Posting_Range(s); }));
    registry.attach(QStringLiteral("cmtmbills"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new cmtmbills(s); }));
    registry.attach(QStringLiteral("cmtmexp"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new cmtmexp(s); }));
    registry.attach(QStringLiteral("fosumm"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new fosumm(s); }));
    // The client ledger's bill lines: v_exch, v_client, V_billno, v_BillDate, caption.
    registry.attach(QStringLiteral("clfinled_MTMEXP"), ScreenRegistry::Make([](Session& s, const QVariantMap& inputs) {
                        // The inputs go to the constructor as one map and are not looked at here.
                        // A misspelt key is therefore not caught at this point: looking it up in a
                        // QVariantMap just yields an empty value.
                        return new clfinled_MTMEXP(s, inputs);
                    }));
    // The menu opens the window by the quoted name, so that text has to stay the same even if the
    // class is renamed.
    registry.attach(QStringLiteral("posting"),
                    ScreenRegistry::MakeOpener([](Session& s, ScreenRegistry& r) { return new posting(s, &r); }));
    // Expenses, clearing and pledge charges.
    registry.attach(QStringLiteral("Exp_Mst"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new Exp_Mst(s); }));
    registry.attach(QStringLiteral("Exp_Sch"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new Exp_Sch(s); }));
    registry.attach(QStringLiteral("Exp_Posting"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new Exp_Posting(s); }));
    // This one takes the registry form too; with the session-only form the lambda would have no
    // registry to hand to the constructor.
    registry.attach(QStringLiteral("PLEDGE_TXN_COM"), ScreenRegistry::MakeOpener([](Session& s, ScreenRegistry& r) {
                        return new PLEDGE_TXN_COM(s, &r);
                    }));
    registry.attach(QStringLiteral("FrmClearingChargesEntry"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new FrmClearingChargesEntry(s); }));
    // Tax rates and the tax registers.
    registry.attach(QStringLiteral("TaxMaster"),
                    ScreenRegistry::MakeOpener([](Session& s, ScreenRegistry& r) { return new TaxMaster(s, &r); }));
    registry.attach(QStringLiteral("StaxMst"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new StaxMst(s); }));
    registry.attach(QStringLiteral("ServiceTaxRegNew"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new ServiceTaxRegNew(s); }));
    registry.attach(QStringLiteral("CurrStampReg"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new CurrStampReg(s); }));
    // The commodity segment's transaction tax, opened by name.
    registry.attach(QStringLiteral("STTCAL"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new STTCAL(s); }));
    registry.attach(QStringLiteral("STT_Post"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new STT_Post(s); }));
    // The older tax registers over the ledger, opened by name.
    registry.attach(QStringLiteral("Staxreg"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new Staxreg(s); }));
    registry.attach(QStringLiteral("staxsm"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new staxsm(s); }));
    registry.attach(QStringLiteral("Staxreg1"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new Staxreg1(s); }));
    registry.attach(QStringLiteral("StampReg"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new StampReg(s); }));
    registry.attach(QStringLiteral("TurnTaxReg"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new TurnTaxReg(s); }));
    // No menu item or other window opens these: the main window's "Go to Window" box lists them.
    registry.listByCaption(QStringLiteral("STTCAL"), QStringLiteral("STT Calculation"),
                           QStringLiteral("Bill Posting(MTM+Expiry)"));
    // STT_Post shares its third argument with STTCAL above. That text is the caption of the
    // "posting" window, not a name attached here, so it has to follow the caption's spelling.
    registry.listByCaption(QStringLiteral("STT_Post"), QStringLiteral("CTT Posting"),
                           QStringLiteral("Bill Posting(MTM+Expiry)"));
    // The names listed from here on are the older registers attached just above. Such a window
    // needs both calls: attach() supplies its maker, and listByCaption() gives the user a way to
    // reach it.
    registry.listByCaption(QStringLiteral("Staxreg"), QStringLiteral("Service Tax Liability(Clientwise)"),
                           QStringLiteral("Service Tax Register(New)"));
    registry.listByCaption(QStringLiteral("staxsm"), QStringLiteral("Service Tax Summarized-Date Wise"),
                           QStringLiteral("Service Tax Register(New)"));
    // This caption differs from the third argument only by the missing "(New)", so the two texts
    // must not be merged or swapped.
    registry.listByCaption(QStringLiteral("Staxreg1"), QStringLiteral("Service Tax Register"),
                           QStringLiteral("Service Tax Register(New)"));
    // The stamp register goes with "Stamp Duty Register", while the other four older registers go
    // with "Service Tax Register(New)". Its own caption writes "Stampduty" as one word, which
    // keeps the two texts distinct.
    registry.listByCaption(QStringLiteral("StampReg"), QStringLiteral("Stampduty Register"),
                           QStringLiteral("Stamp Duty Register"));
    registry.listByCaption(QStringLiteral("TurnTaxReg"), QStringLiteral("Transaction Tax Register"),
                           QStringLiteral("Service Tax Register(New)"));
}

}  // namespace velto::billing

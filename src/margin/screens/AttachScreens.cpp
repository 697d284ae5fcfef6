/*
 * Fills a ScreenRegistry with openers for the margin windows, then lists some of those windows by
 * caption. An opener is a lambda kept under a string name; when called it is given the session,
 * and in some forms the registry or a map of inputs, and it returns a window made with new. The
 * lambdas capture nothing, so they do not depend on anything local to the attaching call. The name
 * ties the two halves together: the one passed to listByCaption is the same string the window was
 * attached under earlier in the function.
 */
#include "AttachScreens.h"
#include "AddMgnImp.h"
#include "AddMgnUpd.h"

#include "ExpoMgnPer.h"
#include "FrmRiskParamFile.h"
#include "FrmSecurityReg.h"
#include "MG02Frm.h"
#include "MG13Post.h"
#include "MG13Post_XUPEN.h"
#include "MarginCheck.h"
#include "MarginEditMCX.h"
#include "MarginEditNew.h"
#include "Penality_Log.h"
#include "Prov_Penality.h"
#include "SCRIPMAIN.h"
#include "SPAN.h"
#include "SPAN_NEW.h"
#include "SPAN_PER.h"
#include "SPAN_PER_old.h"
#include "SecPriceImp.h"
#include "Secdeposentry.h"
#include "Secvalue.h"
#include "ShortPenal.h"
#include "SpanCal.h"
#include "codlymargin.h"
#include "frmmargin.h"
#include "margimp.h"
#include "marpos.h"
#include "mgn_mcx.h"
#include "mgrtrnfee.h"
#include "phydemstkstatus.h"
#include "varimp.h"
#include "common/screens/frmscriphelp.h"

namespace velto::margin {

// No window is built here, because the constructors run inside the lambdas and so only when an
// opener is called. A new window needs its header included, an attach under the name its callers
// use, and a listByCaption entry if nothing else opens it. The names are plain strings, so the
// compiler does not catch a misspelt one.
void attachScreens(ScreenRegistry& registry) {
    // The window receives the address of the registry that is opening it, not a copy, so that
    // registry has to stay alive for as long as the window uses it.
    registry.attach(QStringLiteral("frmmargin"),
                    ScreenRegistry::MakeOpener([](Session& s, ScreenRegistry& r) { return new frmmargin(s, &r); }));
    // The scrip look-up of the collateral screens, and of the report screens'
    // F2; its answer gives "s_code", "Scrip", "V_symbol", "v_series", "v_ISIN".
    registry.attach(QStringLiteral("frmscriphelp"), [](Session& s) { return new frmscriphelp(s); });
    // The lambda accepts the registry but leaves it unnamed, since this constructor takes only the
    // session.
    registry.attach(QStringLiteral("FrmRiskParamFile"),
                    ScreenRegistry::MakeOpener([](Session& s, ScreenRegistry&) { return new FrmRiskParamFile(s); }));
    // The window keeps a reference to the session, so the session must outlive it. No parent is
    // passed, so the new window has no QObject owner when the opener returns it.
    registry.attach(QStringLiteral("ExpoMgnPer"), [](Session& s) { return new ExpoMgnPer(s); });
    // The commodity desk's margin posting, opened by name alone.
    registry.attach(QStringLiteral("marpos"), [](Session& s) { return new marpos(s); });
    // AddMgnUpd takes the session as const while ExpoMgnPer takes it as changeable; the same form
    // of lambda serves both, because a Session& also binds to a const reference.
    registry.attach(QStringLiteral("AddMgnUpd"), [](Session& s) { return new AddMgnUpd(s); });
    registry.attach(QStringLiteral("AddMgnImp"), [](Session& s) { return new AddMgnImp(s); });
    registry.attach(QStringLiteral("margimp"), [](Session& s) { return new margimp(s); });
    registry.attach(QStringLiteral("mgn_mcx"), [](Session& s) { return new mgn_mcx(s); });
    registry.attach(QStringLiteral("codlymargin"), [](Session& s) { return new codlymargin(s); });
    registry.attach(QStringLiteral("SPAN"), [](Session& s) { return new SPAN(s); });
    registry.attach(QStringLiteral("SCRIPMAIN"),
                    ScreenRegistry::MakeOpener([](Session& s, ScreenRegistry& r) { return new SCRIPMAIN(s, &r); }));
    // Opened modal from the scrip master's "Var File Import" alone.
    registry.attach(QStringLiteral("varimp"), [](Session& s) { return new varimp(s); });
    registry.attach(QStringLiteral("SecPriceImp"), [](Session& s) { return new SecPriceImp(s); });
    registry.attach(QStringLiteral("Secvalue"), [](Session& s) { return new Secvalue(s); });
    registry.attach(QStringLiteral("Secdeposentry"), [](Session& s) { return new Secdeposentry(s); });
    registry.attach(QStringLiteral("phydemstkstatus"), [](Session& s) { return new phydemstkstatus(s); });
    // No menu item opens the margin and fee master; it is there by name.
    registry.attach(QStringLiteral("mgrtrnfee"), [](Session& s) { return new mgrtrnfee(s); });
    // The registry is handed over when the window opens, by which time the names attached after
    // this one, such as the penalty screens further down, are in it too.
    registry.attach(QStringLiteral("MarginEditNew"),
                    ScreenRegistry::MakeOpener([](Session& s, ScreenRegistry& r) { return new MarginEditNew(s, &r); }));
    registry.attach(QStringLiteral("MarginEditMCX"),
                    ScreenRegistry::MakeOpener([](Session& s, ScreenRegistry& r) { return new MarginEditMCX(s, &r); }));
    registry.attach(QStringLiteral("MarginCheck"),
                    ScreenRegistry::MakeOpener([](Session& s, ScreenRegistry&) { return new MarginCheck(s); }));
    registry.attach(QStringLiteral("SPAN_NEW"),
                    ScreenRegistry::MakeOpener([](Session& s, ScreenRegistry&) { return new SPAN_NEW(s); }));
    registry.attach(QStringLiteral("SPAN_PER"),
                    ScreenRegistry::MakeOpener([](Session& s, ScreenRegistry&) { return new SPAN_PER(s); }));
    // SPAN_PER and SPAN_PER_old are separate classes under separate names; of the two, only this
    // one is also listed by caption below.
    registry.attach(QStringLiteral("SPAN_PER_old"),
                    ScreenRegistry::MakeOpener([](Session& s, ScreenRegistry&) { return new SPAN_PER_old(s); }));
    registry.attach(QStringLiteral("SpanCal"),
                    ScreenRegistry::MakeOpener([](Session& s, ScreenRegistry&) { return new SpanCal(s); }));
    registry.attach(QStringLiteral("MG02Frm"),
                    ScreenRegistry::MakeOpener([](Session& s, ScreenRegistry&) { return new MG02Frm(s); }));
    // The constructor's third argument is left out, so the window falls back on the company mail
    // account for its Email button.
    registry.attach(QStringLiteral("FrmSecurityReg"),
                    ScreenRegistry::MakeOpener([](Session& s, ScreenRegistry&) { return new FrmSecurityReg(s); }));
    registry.attach(QStringLiteral("MG13Post"),
                    ScreenRegistry::MakeOpener([](Session& s, ScreenRegistry& r) { return new MG13Post(s, &r); }));
    // Inputs "exchange" and "marginDate", which the import sets after a clean run.
    registry.attach(QStringLiteral("MG13Post_XUPEN"),
                    ScreenRegistry::MakeOpenerWithInputs([](Session& s, ScreenRegistry& r, const QVariantMap& inputs) {
                        // The map comes from whoever opens the window and goes to the constructor
                        // unchanged. QVariantMap keys are case-sensitive, so the opener's caller
                        // must spell them exactly as above.
                        return new MG13Post_XUPEN(s, &r, inputs);
                    }));
    // The shortfall penalty screens, which the margin editing screens open.
    registry.attach(QStringLiteral("ShortPenal"),
                    ScreenRegistry::MakeOpener([](Session& s, ScreenRegistry&) { return new ShortPenal(s); }));
    registry.attach(QStringLiteral("Prov_Penality"),
                    ScreenRegistry::MakeOpener([](Session& s, ScreenRegistry&) { return new Prov_Penality(s); }));
    registry.attach(QStringLiteral("Penality_Log"),
                    ScreenRegistry::MakeOpener([](Session& s, ScreenRegistry&) { return new Penality_Log(s); }));
    // No menu item or other window opens these: the main window's "Go to Window" box lists them.
    registry.listByCaption(QStringLiteral("AddMgnImp"), QStringLiteral("Import of Addtional Margin"),
                           QStringLiteral("Margin File Import(MG13)"));
    // The third text does not identify an entry: AddMgnImp, AddMgnUpd and margimp share the same
    // one, so only the name and the caption tell them apart.
    registry.listByCaption(QStringLiteral("AddMgnUpd"), QStringLiteral("Updation of Addtional Margin"),
                           QStringLiteral("Margin File Import(MG13)"));
    registry.listByCaption(QStringLiteral("margimp"), QStringLiteral("Daily Margin Import"),
                           QStringLiteral("Margin File Import(MG13)"));
    registry.listByCaption(QStringLiteral("codlymargin"), QStringLiteral("Daily Margin Report(Commodity)"),
                           QStringLiteral("Daily Margin Report"));
    // Caption and third text are equal here but differ for mgn_mcx, so neither can be derived from
    // the other.
    registry.listByCaption(QStringLiteral("marpos"), QStringLiteral("Margin Posting"),
                           QStringLiteral("Margin Posting"));
    registry.listByCaption(QStringLiteral("mgn_mcx"), QStringLiteral("Margin Manual Entry(MCX)"),
                           QStringLiteral("MG13 Margin Edit(MCX)"));
    registry.listByCaption(QStringLiteral("mgrtrnfee"), QStringLiteral("Margin & Transaction Fee"),
                           QStringLiteral("Exposure Margin % Entry/Edit"));
    registry.listByCaption(QStringLiteral("SPAN_PER_old"), QStringLiteral("Symbol Wise Margin (Per Lot)"),
                           QStringLiteral("Symbol wise Margin"));
}

}  // namespace velto::margin

/*
 * Fills the screen registry with a maker function per report window and then lists some of those
 * windows by caption. No window is built here: the lambdas run when the registry calls them, and
 * they capture nothing, so the session comes in as an argument at that time. Most makers take the
 * session alone, one also takes the registry and one takes a map of inputs. The name string is the
 * link between the two halves, since listByCaption refers to a window by the name it was attached
 * under.
 */
#include "AttachScreens.h"

#include "ClientList_Ins_Frm.h"
#include "Compliance_ledger.h"
#include "Conetpos_ActQty.h"
#include "DaySummFrm.h"
#include "JD_Flag.h"
#include "Log_Summ.h"
#include "Master_log.h"
#include "Mismatch.h"
#include "PayCont1.h"
#include "Paycont.h"
#include "ROT_FRM.h"
#include "Suspicious.h"
#include "SymbolPosNew.h"
#include "TradeInfo.h"
#include "Trade_Detail_RIR.h"
#include "TurnBrokCo1.h"
#include "TurnOver_1LFrm.h"
#include "compcr_net.h"
#include "conetpos.h"
#include "conetposNew.h"
#include "conetpos_act.h"
#include "frmclientnet.h"
#include "frmnetpossum.h"
#include "frmportfolio.h"
#include "turnbrokco.h"

namespace velto::reports {

void attachScreens(ScreenRegistry& registry) {
    // The string is spelled exactly like the class it opens, capitals and underscores included,
    // and the same holds for the attachments below. The lambda is wrapped in a named function type
    // because attach is also given makers with other parameters; the type states which signature
    // is meant. The window is created without a parent here, so its lifetime is left to whoever
    // calls the maker.
    registry.attach(QStringLiteral("Compliance_ledger"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new Compliance_ledger(s); }));
    registry.attach(QStringLiteral("DaySummFrm"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new DaySummFrm(s); }));
    registry.attach(QStringLiteral("Log_Summ"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new Log_Summ(s); }));
    registry.attach(QStringLiteral("Master_log"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new Master_log(s); }));
    registry.attach(QStringLiteral("Mismatch"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new Mismatch(s); }));
    registry.attach(QStringLiteral("Suspicious"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new Suspicious(s); }));
    registry.attach(QStringLiteral("Trade_Detail_RIR"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new Trade_Detail_RIR(s); }));
    registry.attach(QStringLiteral("TurnOver_1LFrm"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new TurnOver_1LFrm(s); }));
    registry.attach(QStringLiteral("Paycont"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new Paycont(s); }));
    registry.attach(QStringLiteral("JD_Flag"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new JD_Flag(s); }));
    registry.attach(QStringLiteral("PayCont1"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new PayCont1(s); }));
    // This window gets the registry as well as the session, hence the MakeOpener type. The pointer
    // it receives is to the registry handed over when the window is made, not to one captured
    // while attaching. Its name differs from conetpos_act below by more than its capital, so the
    // two must not be mixed up.
    registry.attach(QStringLiteral("Conetpos_ActQty"), ScreenRegistry::MakeOpener([](Session& s, ScreenRegistry& r) {
                        return new Conetpos_ActQty(s, &r);
                    }));
    registry.attach(QStringLiteral("TurnBrokCo1"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new TurnBrokCo1(s); }));
    // Position and transaction reports; the commodity net position has no
    // menu item of its own.
    registry.attach(QStringLiteral("conetpos"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new conetpos(s); }));
    registry.attach(QStringLiteral("conetpos_act"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new conetpos_act(s); }));
    // Three names begin with "conetpos" in small letters and stand for three separate classes; the
    // suffix alone decides which window opens.
    registry.attach(QStringLiteral("conetposNew"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new conetposNew(s); }));
    registry.attach(QStringLiteral("TradeInfo"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new TradeInfo(s); }));
    registry.attach(QStringLiteral("frmnetpossum"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new frmnetpossum(s); }));
    registry.attach(QStringLiteral("ROT_FRM"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new ROT_FRM(s); }));
    registry.attach(QStringLiteral("ClientList_Ins_Frm"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new ClientList_Ins_Frm(s); }));
    registry.attach(QStringLiteral("frmportfolio"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new frmportfolio(s); }));
    // One commodity client's net position of a day, opened with the values of the window that opens it.
    registry.attach(QStringLiteral("compcr_net"), ScreenRegistry::Make([](Session& s, const QVariantMap& inputs) {
                        // The inputs go straight to the constructor without being looked at here,
                        // so which keys are needed is settled by compcr_net and by the code that
                        // opens it.
                        return new compcr_net(s, inputs);
                    }));
    // The commodity client net reports over a period and on a day.
    registry.attach(QStringLiteral("frmclientnet"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new frmclientnet(s); }));
    // No include above is named after frmclientnetpos, so its declaration arrives through one of
    // the other headers. The same goes for SymbolPos further down. Check both before dropping an
    // include that seems to serve a single window.
    registry.attach(QStringLiteral("frmclientnetpos"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new frmclientnetpos(s); }));
    // The commodity clients' positions in one symbol by expiry, and the older twin.
    registry.attach(QStringLiteral("SymbolPosNew"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new SymbolPosNew(s); }));
    registry.attach(QStringLiteral("SymbolPos"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new SymbolPos(s); }));
    // The commodity segment's turnover and brokerage, opened by name.
    registry.attach(QStringLiteral("turnbrokco"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new turnbrokco(s); }));
    // No menu item or other window opens these: the main window's "Go to Window" box lists them.
    registry.listByCaption(QStringLiteral("frmclientnetpos"), QStringLiteral("Client Net"),
                           QStringLiteral("Clientwise Net Position"));
    // The first argument has to repeat an attached name letter for letter; the compiler can't
    // check it, as both are plain strings. Each of the names listed in this block is attached
    // above, and the listing comes after the attaching, so a maker is already there for each of
    // them. When a window is renamed, change both places.
    registry.listByCaption(QStringLiteral("SymbolPos"), QStringLiteral("Client Position"),
                           QStringLiteral("Clientwise Net Position"));
    registry.listByCaption(QStringLiteral("conetpos"), QStringLiteral("Net Position"),
                           QStringLiteral("Clientwise Net Position"));
    registry.listByCaption(QStringLiteral("conetpos_act"), QStringLiteral("Net Position on Actual Basis"),
                           QStringLiteral("Clientwise Net Position"));
    registry.listByCaption(QStringLiteral("compcr_net"), QStringLiteral("Client Net Position"),
                           QStringLiteral("Clientwise Net Position"));
    // The caption "Client Net" is also given to frmclientnetpos above, so the caption alone does
    // not tell the two windows apart; the name does.
    registry.listByCaption(QStringLiteral("frmclientnet"), QStringLiteral("Client Net"),
                           QStringLiteral("Clientwise Net Position"));
    registry.listByCaption(QStringLiteral("SymbolPosNew"), QStringLiteral("Symbol wise Position"),
                           QStringLiteral("Clientwise Net Position"));
    // The last argument differs here from the other listings, which share "Clientwise Net
    // Position".
    registry.listByCaption(QStringLiteral("turnbrokco"), QStringLiteral("Turnover Brokerage Report"),
                           QStringLiteral("Turnover Brokerage Statement"));
}

}  // namespace velto::reports

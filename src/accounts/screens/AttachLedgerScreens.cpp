/*
 * Registers under a fixed name, for each window listed here, a small function that creates it.
 * Nothing is built while registering: a window comes into being when the registry calls its opener
 * with a session. Openers come in two shapes, one taking the session alone and one also taking the
 * registry. Two of the windows are additionally listed by caption.
 */
#include "AttachLedgerScreens.h"

#include "AgeDCListFrm2.h"
#include "BalsheetFrm.h"
#include "COFINLED.h"
#include "ClFinLed_New.h"
#include "FrmIntCalc.h"
#include "JBookFrm.h"
#include "Otherachelp.h"
#include "StatementWindow.h"
#include "TrialSumm2.h"
#include "acgrouptransfer.h"
#include "acheadmst.h"
#include "codrcrlist.h"
#include "map.h"
#include "common/screens/Information.h"
#include "common/screens/grouphelp.h"
#include "common/screens/inshelp.h"

namespace velto::accounts {

// The strings are lookup keys, so renaming a class leaves them alone, and changing one means
// changing whoever opens the window by that name.
void attachLedgerScreens(ScreenRegistry& registry) {
    // One ledger window and one of each detail level, refilled by whoever opens them again.
    registry.attach(QStringLiteral("ClFinLed_New"), ScreenRegistry::MakeOpener([](Session& s, ScreenRegistry& windows) {
                        // MakeOpener marks the two-argument shape. The window receives the
                        // registry itself, through which it can reach other registered windows.
                        return new ClFinLed_New(s, windows);
                    }));
    registry.attach(QStringLiteral("BalsheetFrm"), ScreenRegistry::MakeOpener([](Session& s, ScreenRegistry& windows) {
                        return new BalsheetFrm(s, windows);
                    }));
    registry.attach(QStringLiteral("TrialSumm2"), ScreenRegistry::MakeOpener([](Session& s, ScreenRegistry& windows) {
                        return new TrialSumm2(s, windows);
                    }));
    // TrialSumm3 has no include of its own name above; its declaration arrives through one of the
    // other headers, as do those of BalSheet and ProfitLossAc.
    registry.attach(QStringLiteral("TrialSumm3"), ScreenRegistry::MakeOpener([](Session& s, ScreenRegistry& windows) {
                        return new TrialSumm3(s, windows);
                    }));
    registry.attach(QStringLiteral("COFINLED"), ScreenRegistry::MakeOpener([](Session& s, ScreenRegistry& windows) {
                        return new COFINLED(s, windows);
                    }));
    // From here on the openers take the session only. "BalSheet" is a different key and class from
    // "BalsheetFrm" above, so the two must not be merged or swapped.
    registry.attach(QStringLiteral("BalSheet"), [](Session& s) { return new BalSheet(s); });
    registry.attach(QStringLiteral("ProfitLossAc"), [](Session& s) { return new ProfitLossAc(s); });
    registry.attach(QStringLiteral("codrcrlist"), [](Session& s) { return new codrcrlist(s); });
    registry.attach(QStringLiteral("AgeDCListFrm2"), [](Session& s) { return new AgeDCListFrm2(s); });
    registry.attach(QStringLiteral("JBookFrm"), [](Session& s) { return new JBookFrm(s); });
    registry.attach(QStringLiteral("acheadmst"), [](Session& s) { return new acheadmst(s); });
    registry.attach(QStringLiteral("acgrouptransfer"), [](Session& s) { return new acgrouptransfer(s); });
    registry.attach(QStringLiteral("Otherachelp"), [](Session& s) { return new Otherachelp(s); });
    registry.attach(QStringLiteral("grouphelp"), [](Session& s) { return new grouphelp(s); });
    registry.attach(QStringLiteral("FrmIntCalc"), [](Session& s) { return new FrmIntCalc(s); });
    // Older installations' small windows, opened by name only.
    registry.attach(QStringLiteral("map"), [](Session& s) { return new map(s); });
    registry.attach(QStringLiteral("Information"), [](Session& s) { return new Information(s); });
    registry.attach(QStringLiteral("inshelp"), [](Session& s) { return new inshelp(s); });
    // No menu item or other window opens these: the main window's "Go to Window" box lists them.
    registry.listByCaption(QStringLiteral("map"), QStringLiteral("about"), QStringLiteral("Voucher Entry"));
    // The first argument repeats the key used in attach, so both places have to change together.
    registry.listByCaption(QStringLiteral("Information"), QStringLiteral("Information"), QStringLiteral(""));
}

}  // namespace velto::accounts

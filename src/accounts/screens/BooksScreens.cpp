/*
 * Connects window names with the code that makes the windows. attachBooksScreens gives the
 * registry a factory for each name, which takes the Session when a window is to be made, and then
 * lists two of the names by caption as well.
 */
#include "BooksScreens.h"

#include "BalConf.h"
#include "BankBookFrm.h"
#include "FrmBillingCycleCreationQuery.h"
#include "FrmBillingHelp.h"
#include "FrmChqPrint.h"
#include "TRIALFRM.h"
#include "TrialChk.h"
#include "Voucher_Log.h"
#include "cointerest.h"
#include "groupmst.h"
#include "misscheque.h"

namespace velto::accounts {

void attachBooksScreens(ScreenRegistry& registry) {
    registry.attach(QStringLiteral("FrmBillingHelp"), [](Session& s) { return new FrmBillingHelp(s); });
    registry.attach(QStringLiteral("FrmBillingCycleCreationQuery"),
                    [](Session& s) { return new FrmBillingCycleCreationQuery(s); });
    // This window also takes input, so its factory has the two-argument form, wrapped in
    // ScreenRegistry::Make. v_exch is set before the window is handed back; without an "exchange"
    // entry in the map it becomes an empty string.
    registry.attach(QStringLiteral("misscheque"), ScreenRegistry::Make([](Session& s, const QVariantMap& in) {
                        auto* window = new misscheque(s);
                        window->v_exch = in.value(QStringLiteral("exchange")).toString();
                        return window;
                    }));
    registry.attach(QStringLiteral("Voucher_Log"), [](Session& s) { return new Voucher_Log(s); });
    registry.attach(QStringLiteral("groupmst"), [](Session& s) { return new groupmst(s); });
    registry.attach(QStringLiteral("TRIALFRM"), [](Session& s) { return new TRIALFRM(s); });
    // The two forms of BookWindow go in under a name each.
    registry.attach(QStringLiteral("BankBookFrm"), [](Session& s) { return new BankBookFrm(s); });
    registry.attach(QStringLiteral("CashBookFrm"), [](Session& s) { return new CashBookFrm(s); });
    registry.attach(QStringLiteral("BalConf"), [](Session& s) { return new BalConf(s); });
    registry.attach(QStringLiteral("FrmChqPrint"), [](Session& s) { return new FrmChqPrint(s); });
    registry.attach(QStringLiteral("cointerest"), [](Session& s) { return new cointerest(s); });
    registry.attach(QStringLiteral("TrialChk"), [](Session& s) { return new TrialChk(s); });
    // No menu item or other window opens these: the main window's "Go to Window" box lists them.
    registry.listByCaption(QStringLiteral("TrialChk"), QStringLiteral("Trial Difference Checking"),
                           QStringLiteral("Trial Balance"));
    // The first argument repeats a name attached above, so a rename has to reach both calls.
    registry.listByCaption(QStringLiteral("cointerest"), QStringLiteral("Interest Calculation Report(Commoidty)"),
                           QStringLiteral("Interest on Debit Balances"));
}

}  // namespace velto::accounts

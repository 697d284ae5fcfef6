#include "AttachScreens.h"

#include "Active_Passive_Imp.h"
#include "CRUSER_PRINT.h"
#include "CUTRNMAST_SUMM_RECO.h"
#include "DayBookfrm.h"
#include "Dealupd.h"
#include "FrmFAndOTradeImport.h"
#include "FrmTmOpenAndClosed.h"
#include "OrderFileImp.h"
#include "PS03Imp.h"
#include "PS03Match.h"
#include "PS03_OpnPos.h"
#include "Summ_TableCr.h"
#include "TradeBook.h"
#include "TradeEditBFNew.h"
#include "TradeEditNew.h"
#include "TradeExp.h"
#include "TrfToMain.h"
#include "cruser.h"
#include "dlytrd.h"
#include "expcf.h"
#include "trd_ignore.h"

namespace velto::trades {

void attachScreens(ScreenRegistry& registry, const ImportPricing& pricing) {
    registry.attach(QStringLiteral("FrmFAndOTradeImport"),
                    ScreenRegistry::MakeOpener(
                        [pricing](Session& s, ScreenRegistry& r) { return new FrmFAndOTradeImport(s, pricing, &r); }));
    // The commodity trade import opens it too; the trade edit after transfer opens the deal update.
    registry.attach(QStringLiteral("Active_Passive_Imp"), [](Session& s) { return new Active_Passive_Imp(s); });
    registry.attach(QStringLiteral("Dealupd"), [](Session& s) { return new Dealupd(s); });
    registry.attach(QStringLiteral("trd_ignore"), [](Session& s) { return new trd_ignore(s); });
    registry.attach(QStringLiteral("TradeBook"), [](Session& s) { return new TradeBook(s); });
    // Trade editing and reversal; the user-id master opens its own look-up and reverse codes.
    registry.attach(QStringLiteral("cruser"), [](Session& s) { return new cruser(s); });
    registry.attach(QStringLiteral("TrfToMain"), [](Session& s) { return new TrfToMain(s); });
    registry.attach(QStringLiteral("expcf"), [](Session& s) { return new expcf(s); });
    registry.attach(QStringLiteral("FrmTmOpenAndClosed"), [](Session& s) { return new FrmTmOpenAndClosed(s); });
    registry.attach(QStringLiteral("TradeEditBFNew"), ScreenRegistry::MakeOpener([](Session& s, ScreenRegistry& r) {
                        return new TradeEditBFNew(s, &r);
                    }));
    registry.attach(QStringLiteral("TradeEditNew"),
                    ScreenRegistry::MakeOpener([](Session& s, ScreenRegistry& r) { return new TradeEditNew(s, &r); }));
    // Trade registers and the trade summary.
    registry.attach(QStringLiteral("Summ_TableCr"), [](Session& s) { return new Summ_TableCr(s); });
    registry.attach(QStringLiteral("TradeExp"), [](Session& s) { return new TradeExp(s); });
    registry.attach(QStringLiteral("dlytrd"), [](Session& s) { return new dlytrd(s); });
    registry.attach(QStringLiteral("DayBookfrm"), [](Session& s) { return new DayBookfrm(s); });
    // Opened by name from the client-wise net position.
    registry.attach(QStringLiteral("CUTRNMAST_SUMM_RECO"), [](Session& s) { return new CUTRNMAST_SUMM_RECO(s); });
    // Position and order files.
    registry.attach(QStringLiteral("PS03Imp"), [](Session& s) { return new PS03Imp(s); });
    // The commodity exchanges' open positions and their carried-forward trades, opened by name.
    registry.attach(QStringLiteral("PS03_OpnPos"), [](Session& s) { return new PS03_OpnPos(s); });
    registry.attach(QStringLiteral("CRUSER_PRINT"), [](Session& s) { return new CRUSER_PRINT(s); });
    registry.attach(QStringLiteral("PS03Match"), [](Session& s) { return new PS03Match(s); });
    registry.attach(QStringLiteral("OrderFileImp"), [](Session& s) { return new OrderFileImp(s); });
    // No menu item or other window opens these: the main window's "Go to Window" box lists them.
    registry.listByCaption(QStringLiteral("CRUSER_PRINT"), QStringLiteral("Branch ID Details"),
                           QStringLiteral("UserId Maintenance"));
    registry.listByCaption(QStringLiteral("PS03_OpnPos"), QStringLiteral("Generate Open Position"),
                           QStringLiteral("Position File Import"));
}

}  // namespace velto::trades

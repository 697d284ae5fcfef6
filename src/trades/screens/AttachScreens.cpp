#include "AttachScreens.h"

#include "Active_Passive_Imp.h"
#include "Dealupd.h"
#include "FrmFAndOTradeImport.h"
#include "TradeBook.h"
#include "trd_ignore.h"

namespace velto::trades {

void attachScreens(ScreenRegistry& registry) {
    registry.attach(
        QStringLiteral("FrmFAndOTradeImport"),
        ScreenRegistry::MakeOpener([](Session& s, ScreenRegistry& r) { return new FrmFAndOTradeImport(s, &r); }));
    // The commodity trade import opens it too; the trade edit after transfer opens the deal update.
    registry.attach(QStringLiteral("Active_Passive_Imp"), [](Session& s) { return new Active_Passive_Imp(s); });
    registry.attach(QStringLiteral("Dealupd"), [](Session& s) { return new Dealupd(s); });
    registry.attach(QStringLiteral("trd_ignore"), [](Session& s) { return new trd_ignore(s); });
    registry.attach(QStringLiteral("TradeBook"), [](Session& s) { return new TradeBook(s); });
}

}  // namespace velto::trades

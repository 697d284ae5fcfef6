#pragma once

#include "trades/ImportParams.h"
#include "trades/TradeImportRun.h"

#include <memory>

namespace velto::commodity {

// The "File Type" options of the commodity trade import.
enum class CommodityFileType { Text, Csv, Neat };

// One run of the commodity trade import: the currency run's parameters
// ("Exchange Code" as `brokerCode`, "Using Sql Loader" as `speedy`, the
// segment set by the run), the file type and the "User ID" filter.
struct CommodityImportRequest {
    trades::ImportParams params;
    CommodityFileType fileType = CommodityFileType::Neat;
    QString userFilter;  // empty: every user's lines
};

// The procedure the exchange and the file type choose; empty for an exchange
// that has none.
QString commodityProcedure(const QString& exchange, CommodityFileType type, bool bulkLoader);
// The procedure of that name; none while this version lacks it.
std::unique_ptr<trades::TradeImportProcedure> makeCommodityProcedure(const QString& name,
                                                                     const CommodityImportRequest& request);

struct CommodityImportResult {
    trades::TradeImportResult run;
    // What the screen shows once the run has ended, in order.
    QList<ui::Message> messages;
};

// The codes checked, then the shared frame: schema work, one transaction
// under the "cotrades:<exchange>" try-lock and the date lock, the procedure,
// the day's DAYTASK mark once its trades reached the book, and the commit. A
// procedure that does not complete rolls everything back. Nothing is asked
// inside the transaction: what the run tells follows it.
class CommodityTradeImport {
public:
    // `pricing`: what prices the run's trades (ImportPricing::none() for nothing).
    CommodityTradeImport(Session& s, trades::ImportPricing pricing) : s_(s), pricing_(std::move(pricing)) {}
    CommodityImportResult run(const CommodityImportRequest& request,
                              const std::function<void(const QString&)>& caption = {},
                              std::function<void(qint64, qint64)> counts = {});

private:
    void markDay(const QString& exchange, const QDate& date);
    Session& s_;
    trades::ImportPricing pricing_;
};

}  // namespace velto::commodity

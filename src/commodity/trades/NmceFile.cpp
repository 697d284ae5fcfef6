#include "NmceFile.h"

#include "masters/ContractName.h"
#include "platform/db/Identifier.h"
#include "trades/readers/TradeLines.h"

namespace velto::commodity {

using trades::LineLayout;
using trades::LineTrades;

namespace {

constexpr int kUser = 2;
constexpr int kContract = 6;
constexpr int kSide = 7;

// "GOLDAPR2012": the symbol, then the expiry month as three capitals and
// the year. The expiry stands as the first of that month until the contract
// master gives its day; a month the file writes otherwise finds none.
std::optional<files::Failure> readContract(trades::StagedTrade& t, const QStringList& fields) {
    const QString contract = files::trimmedText(fields.value(kContract));
    if (contract.size() < 7)
        return files::Failure{
            QStringLiteral("field %1: \"%2\" is no symbol, expiry month and year").arg(kContract + 1).arg(contract)};
    t.instrumentType = QStringLiteral("FUTCOM");
    t.symbol = contract.left(contract.size() - 7);
    const QString month = contract.mid(contract.size() - 7, 3);
    bool yearRead = false;
    const int year = contract.right(4).toInt(&yearRead);
    const int number = month == month.toUpper() ? files::monthNumber(month) : 0;
    t.expiryDate = yearRead && number > 0 ? QDate(year, number, 1) : QDate();
    t.securityName.clear();
    return std::nullopt;
}

}  // namespace

// Fields from 0 (a bad line names them from 1): user id 2, contract 6, side 7 ("B" buys, anything else
// sells), contracts 8 (a number, halves to the even; older versions took
// its leading number), price 9
// (a number and nothing else: a price read by its leading digits would be
// booked as another), client 10, trade number 12, the trade's date 13
// ("dd-mm-yyyy"), time 14, order number 17.
LineLayout NMCE_Import::layout() {
    LineLayout l;
    l.procedure = QStringLiteral("NMCE_Import");
    l.separator = u'|';
    l.headingBeforeTrades = true;
    l.fieldsRead = 18;
    l.dateField = 13;
    l.dateLength = 10;
    l.dateForm = files::DateForm::DdMmYyyy;
    l.tradeNo = 12;
    l.status = -1;
    l.instrumentType = -1;
    l.symbol = -1;
    l.expiry = -1;
    l.strike = -1;
    l.optionType = -1;
    l.userId = kUser;
    l.quantity = 8;
    l.quantityRule = trades::NumberRule::NumberOrBlank;
    l.price = 9;
    l.client = 10;
    l.orderNo = 17;
    l.finishTrade = [](trades::StagedTrade& t, const QStringList& fields) -> std::optional<files::Failure> {
        // Without a side field the frame reads a sale.
        if (fields.value(kSide) == QLatin1String("B")) {
            t.quantity = -*t.quantity;
            t.units = -*t.units;
        }
        t.strikePrice = 0;
        t.optionType = QStringLiteral("FF");
        t.tradeStatus = QStringLiteral("11");
        t.tradeTime = files::trimmedText(fields.value(14));
        return readContract(t, fields);
    };
    l.policy.key = trades::DuplicateKey::TradeOrder;
    // A user id of blanks is staged, without a user id.
    l.policy.needsUserId = false;
    l.policy.filterA = l.policy.filterV = true;
    l.policy.filterAStripsZeros = false;
    return l;
}

NMCE_Import::NMCE_Import(QString userFilter) : CommodityLineReader(layout(), variant(), 18, std::move(userFilter)) {}

// The file gives no member id: no trade is taken as the member's own. Its
// contracts are sized by the lot; the units stay in the day's table.
CommodityVariant NMCE_Import::variant() {
    CommodityVariant v;
    v.own = trades::OwnTest::TmId;
    v.carried.clear();
    return v;
}

files::Parsed<LineTrades> NMCE_Import::readSides(const LineLayout& layout, const QStringList& fields,
                                                 const QString& exchange, const QDate& day) const {
    if (fields.value(kUser).isEmpty())
        return LineTrades{};
    // The "User ID" box is compared with the user id without its blanks.
    QStringList read = fields;
    read[kUser] = files::trimmedText(fields[kUser]);
    return CommodityLineReader::readSides(layout, read, exchange, day);
}

std::optional<trades::ReaderResult> NMCE_Import::beforeStaging(trades::ImportContext& context,
                                                               trades::StagingWriter& writer) {
    Session& s = context.session;
    db::Connection& c = s.db();
    writer.finishWriting();
    const QString incoming = db::sqlIdentifier(trades::StagingWriter::incomingTable());
    struct Contract {
        QString symbol;
        QDate month, expiry;
    };
    QList<Contract> contracts;
    {
        db::Query q = c.query(QStringLiteral("SELECT DISTINCT SYMBOL, EXPIRYDATE FROM %1").arg(incoming));
        while (q.next())
            contracts.append({q.value(0).toString(), q.value(1).toDate(), {}});
    }
    // Every line's contract, kept out by a filter or not, must be in the
    // master: a run that finds one missing stages nothing.
    for (Contract& each : contracts) {
        if (!each.symbol.isEmpty() && each.month.isValid())
            each.expiry =
                c.scalar(QStringLiteral("SELECT MIN(EXPIRYDATE) FROM %1 WHERE EXCHANGE = ? AND SYMBOL = ? AND "
                                        "EXPIRYDATE >= ? AND EXPIRYDATE < ?")
                             .arg(s.table(tables::COCONTRACTS)),
                         {context.params.exchange, each.symbol, each.month, each.month.addMonths(1)})
                    .toDate();
        if (!each.expiry.isValid())
            return trades::stoppedWith("Validate", "Contract Master Not Updated!");
    }
    for (const Contract& each : contracts)
        c.execute(QStringLiteral("UPDATE %1 SET EXPIRYDATE = ?, SECURITYNAME = ? WHERE SYMBOL = ? AND EXPIRYDATE = ?")
                      .arg(incoming),
                  {each.expiry, masters::contractName(QStringLiteral("FUTCOM"), each.symbol, each.expiry), each.symbol,
                   each.month});
    return std::nullopt;
}

}  // namespace velto::commodity

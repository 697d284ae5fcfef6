#include "ManualDeliveryRows.h"

#include "DeliveryInserts.h"
#include "common/BrokerageMethod.h"
#include "common/Rounding.h"

#include <cmath>
#include <functional>

namespace velto::commodity {

namespace {

const QString kDelv = QStringLiteral("Delv");
const QString kDelvdl = QStringLiteral("DELVDL");

QString billOf(const ManualDeliveryPosting& p) { return QStringLiteral("DELV:") + p.request.billNo; }

LedgerEntry entryOf(const ManualDeliveryPosting& p) {
    LedgerEntry e;
    e.key = entryKey(p);
    e.date = p.settlementDate;
    // The client's side under the first number, the contra side under the
    // next: the delete finds each by its own.
    e.numbering = ControlNumbers::EachLine;
    return e;
}

StockLine goods(const ManualDeliveryPosting& p, const QString& party, bool in, double controlNo) {
    const ManualDeliveryRequest& r = p.request;
    StockLine l;
    l.client = party;
    l.exchange = r.exchange;
    l.symbol = p.contract.symbol;
    l.expiry = r.expiryDate;
    l.instrumentType = p.contract.instrumentType;
    l.trxType = kDelv;
    l.billNo = r.billNo;
    l.date = p.settlementDate;
    l.valueDate = r.deliveryDate;
    l.debit = in ? p.figures.value : 0;
    l.credit = in ? 0 : p.figures.value;
    l.closingRate = r.price;
    l.multiplier = p.contract.multiplier;
    l.received = in ? r.quantity : 0;
    l.delivered = in ? 0 : r.quantity;
    l.controlNo = controlNo;
    return l;
}

void writeRecord(const Session& s, const ManualDeliveryPosting& p) {
    const ManualDeliveryRequest& r = p.request;
    const bool in = p.received();
    const double value = p.figures.value;
    insertRows(s, tables::CODELIVERY,
               {QStringLiteral("RECORDTYPE"),     QStringLiteral("REPORTDATE"),    QStringLiteral("CLIENTCODE"),
                QStringLiteral("SETTLETYPE"),     QStringLiteral("DELVRECVNO"),    QStringLiteral("SYMBOL"),
                QStringLiteral("DELVQTY"),        QStringLiteral("RECVQTY"),       QStringLiteral("REQUEST_QTY"),
                QStringLiteral("REJECTED_QTY"),   QStringLiteral("DELVPRICE"),     QStringLiteral("DELV_VALUE"),
                QStringLiteral("RECV_VALUE"),     QStringLiteral("EXCHANGE"),      QStringLiteral("BALQTY"),
                QStringLiteral("PREMDISC_VALUE"), QStringLiteral("STAXFORMNO"),    QStringLiteral("SALESTAX"),
                QStringLiteral("NETBILLAMT"),     QStringLiteral("BILLPRINTFLAG"), QStringLiteral("MULTIPLIER"),
                QStringLiteral("CONTROLNO"),      QStringLiteral("CREATIONDATE"),  QStringLiteral("STAX"),
                QStringLiteral("EXPDATE"),        QStringLiteral("COMMISSION")},
               {{QStringLiteral("M"),
                 r.deliveryDate,
                 r.client,
                 QStringLiteral("N"),
                 r.billNo,
                 p.contract.symbol,
                 in ? 0.0 : r.quantity,
                 in ? r.quantity : 0.0,
                 0,
                 0,
                 r.price,
                 in ? 0.0 : value,
                 in ? value : 0.0,
                 r.exchange,
                 r.quantity,
                 r.premium,
                 textOrNull(r.salesTaxForm.trimmed()),
                 r.salesTax,
                 p.figures.net.net,
                 QStringLiteral("N"),
                 p.contract.multiplier,
                 p.controlNo,
                 r.deliveryDate,
                 p.figures.net.serviceTaxBox.value_or(0),
                 r.expiryDate,
                 p.figures.brokerage}});
}

LedgerLine ledgerLine(const ManualDeliveryPosting& p, const QString& account, const QString& narration, double debit,
                      double credit) {
    const ManualDeliveryRequest& r = p.request;
    LedgerLine l;
    l.account = account;
    l.exchange = r.exchange;
    l.narration = narration;
    l.billNo = r.billNo;
    l.valueDate = r.deliveryDate;
    l.tradeDate = r.deliveryDate;
    l.debit = debit;
    l.credit = credit;
    l.tranType = QStringLiteral("D");
    l.tranFlag = QStringLiteral("D");
    l.scripCode = kDelvdl;
    l.controlNo = p.controlNo;
    l.quantity = r.quantity;
    l.marketRate = r.price;
    l.turnoverTax = 0;
    l.stamp = 0;
    l.brokerage = 0;
    l.serviceTax = 0;
    return l;
}

// A line that takes `amount` off the side of the books it is on: a debit
// of a positive amount, a credit of a negative one.
void setSide(LedgerLine& l, double amount) {
    l.debit = amount > 0 ? amount : 0;
    l.credit = amount < 0 ? -amount : 0;
}

// A charge of the delivery: the account's line opposite to the charge's
// effect on the client's net amount and, settled through the exchange, the
// clearing line that reverses it, mirrored on the clearing bank.
struct Charge {
    QString account;
    double term = 0;            // as it moves what the client is paid on a receipt, or pays on a delivery
    QString flag;               // TRN_FLAG of the account's line
    QString clearingNarration;  // none: no clearing line
    QString counterAccount;     // ETAX_CLIENT of the account's line
    QString clearingCounter;    // ETAX_CLIENT of the clearing line
    std::function<void(LedgerLine&)> amounts;
    std::function<void(LedgerLine&)> clearingAmounts;
};

void postCharge(const ManualDeliveryPosting& p, QList<LedgerLine>& lines, const Charge& c) {
    if (c.term == 0)
        return;
    // What the client is credited on a receipt the account is debited, and
    // the other way round on a delivery.
    const double own = p.received() ? c.term : -c.term;
    LedgerLine line = ledgerLine(p, c.account, QStringLiteral("DELV: %1 ").arg(p.request.client), 0, 0);
    setSide(line, own);
    line.tranFlag = c.flag;
    line.counterAccount = c.counterAccount;
    c.amounts(line);
    lines << line;
    if (p.request.clientToClient || c.clearingNarration.isEmpty())
        return;
    LedgerLine clearing = ledgerLine(p, c.account, c.clearingNarration, 0, 0);
    setSide(clearing, -own);
    clearing.counterAccount = c.clearingCounter;
    (c.clearingAmounts ? c.clearingAmounts : c.amounts)(clearing);
    lines << clearing;
    LedgerLine bank = ledgerLine(p, p.accounts.clearingBank, c.clearingNarration, 0, 0);
    setSide(bank, own);
    bank.counterAccount = c.account;
    lines << bank;
}

bool isCharge(const std::optional<QString>& method) { return brokerageMethodOf(method) == BrokerageMethod::Charge; }

}  // namespace

QString ManualDeliveryPosting::salesTaxAccount() const {
    const QString form = request.salesTaxForm.trimmed();
    if (form == QLatin1String("LST"))
        return accounts.localSalesTax;
    if (form == QLatin1String("CST"))
        return accounts.centralSalesTax;
    return {};
}

QString entryKey(const ManualDeliveryPosting& p) { return QStringLiteral("DELV %1").arg(qint64(p.controlNo)); }

void SAVEDATA(const Session& s, LedgerJournal& journal, const ManualDeliveryPosting& p) {
    writeRecord(s, p);
    const ManualDeliveryRequest& r = p.request;
    const bool in = p.received();
    LedgerEntry e = entryOf(p);
    StockLine client = goods(p, r.client, in, p.controlNo);
    client.narration = QStringLiteral("DELV:") + r.client;
    if (in)
        client.brokerage = p.figures.brokerage;
    // The contra party's goods move the other way, so that the stock of
    // the delivery balances: older versions gave another client the same
    // side as the first.
    StockLine contra = goods(p, p.contraParty(), !in, p.contraControlNo);
    contra.narration = r.clientToClient ? QStringLiteral("Delv: Exchange") : QStringLiteral("DELV: Exchange");
    contra.brokerage = 0;
    if (r.clientToClient)
        contra.valueDate = r.expiryDate;
    e.stock << client << contra;
    journal.add(e);
}

void COtrnmast(const Session& s, const ManualDeliveryPosting& p) {
    const ManualDeliveryRequest& r = p.request;
    const double rounded = roundDecimal(r.quantity, 0, RoundingRule::HalfEven);
    const double units = p.received() ? rounded : -rounded;
    const auto trade = [&](const QString& party, double q, double slno, double brokerage) {
        return db::Params{r.deliveryDate,
                          r.expiryDate,
                          textOrNull(p.contract.instrumentType),
                          p.contract.symbol,
                          1111111,
                          QStringLiteral("CL"),
                          0,
                          QStringLiteral("FF"),
                          r.contract,
                          QStringLiteral("DL"),
                          QStringLiteral("01"),
                          q < 0 ? QStringLiteral("1") : QStringLiteral("2"),
                          q,
                          r.price,
                          r.price,
                          party,
                          QStringLiteral("OPEN"),
                          slno,
                          brokerage,
                          0,
                          r.exchange,
                          0,
                          p.contract.multiplier,
                          QStringLiteral("V"),
                          QStringLiteral("C"),
                          textOrNull(r.originalClient),
                          QStringLiteral("Y")};
    };
    insertRows(s, tables::COTRNMAST,
               deliveryTradeColumns() + QStringList{QStringLiteral("ORGCLIENTID"), QStringLiteral("POSTINGFLAG")},
               {trade(r.client, units, p.controlNo, p.figures.brokerage),
                trade(p.contraParty(), -units, p.contraControlNo, r.clientToClient ? p.figures.brokerage : 0)});

    const double value = deliveryValue(std::abs(units), r.price, p.contract.multiplier);
    const bool in = p.received();
    const QString bill = (r.clientToClient ? QStringLiteral("DELV ") : QStringLiteral("DELV:")) + r.billNo;
    const auto transaction = [&](const QString& party, double q, double debit, double credit, double controlNo) {
        return db::Params{party, r.deliveryDate, r.contract,           q,         r.price, debit, credit,
                          bill,  controlNo,      QStringLiteral("DL"), r.exchange};
    };
    insertRows(s, tables::CONSDLTRX, deliveryTransactionColumns(),
               {transaction(r.client, in ? -r.quantity : r.quantity, in ? 0 : value, in ? value : 0, p.controlNo),
                transaction(p.contraParty(), in ? r.quantity : -r.quantity, in ? value : 0, in ? 0 : value,
                            p.contraControlNo)});
}

void PARTYENTRY(const Session& s, LedgerJournal& journal, const ManualDeliveryPosting& p) {
    const ManualDeliveryRequest& r = p.request;
    const NetAmounts& n = p.figures.net;
    const bool in = p.received();
    const double serviceTax = n.serviceTaxBox.value_or(0);
    LedgerEntry e = entryOf(p);

    LedgerLine client =
        ledgerLine(p, r.client, QStringLiteral("DELV:%1- qty:%2").arg(p.contract.symbol, r.quantityText),
                   in ? 0 : n.net, in ? n.net : 0);
    client.tranFlag = QStringLiteral("S");
    client.brokerage = p.figures.brokerage;
    client.serviceTax = serviceTax;
    client.salesTax = r.salesTax;
    client.premium = r.premium;
    e.lines << client;

    // The goods: their value from the clearing bank, or from the other
    // client who takes them on a delivery between two clients.
    LedgerLine goodsLine =
        ledgerLine(p, r.clientToClient ? r.otherClient : p.accounts.clearingBank,
                   QStringLiteral("DELV: %1 ").arg(r.clientName), in ? n.value : 0, in ? 0 : n.value);
    goodsLine.scripCode.clear();
    goodsLine.tranType = in ? QStringLiteral("D") : QStringLiteral("F");
    goodsLine.otherCode = r.client;
    e.lines << goodsLine;

    const QString bank = p.accounts.clearingBank;
    postCharge(p, e.lines,
               {p.accounts.premium,
                n.premium,
                in ? QStringLiteral("D") : QStringLiteral("S"),
                QStringLiteral("DELV: Exchange Clearing"),
                QString(),
                QString(),
                [&](LedgerLine& l) {
                    l.premium = r.premium;
                    l.salesTax = 0;
                },
                {}});
    const bool memberIgnores = p.memberStaxMethod && serviceTaxMethodOf(p.memberStaxMethod) == BrokerageMethod::Ignore;
    postCharge(p, e.lines,
               {p.accounts.serviceTax, n.serviceTax, QStringLiteral("D"),
                memberIgnores ? QString() : QStringLiteral("DELV: Service Tax Clearing "), r.client, bank,
                [&](LedgerLine& l) {
                    l.brokerage = p.figures.brokerage;
                    l.serviceTax = serviceTax;
                    l.salesTax = 0;
                    l.premium = 0;
                },
                [&](LedgerLine& l) {
                    l.brokerage = p.figures.brokerage;
                    l.serviceTax = isCharge(p.memberStaxMethod) ? serviceTax : -serviceTax;
                    l.salesTax = 0;
                    l.premium = 0;
                }});
    const bool local = r.salesTaxForm.trimmed() == QLatin1String("LST");
    postCharge(p, e.lines,
               {p.salesTaxAccount(),
                n.salesTax,
                QStringLiteral("D"),
                local ? QStringLiteral("DELV:Sales Tax Clearing") : QStringLiteral("DELV:Sale Tax Clearing"),
                r.client,
                bank,
                [&](LedgerLine& l) {
                    l.salesTax = r.salesTax;
                    l.premium = 0;
                },
                {}});
    // Brokerage charged to the client goes to the brokerage account, brokerage
    // paid to him comes from the paid-brokerage account.
    postCharge(p, e.lines,
               {p.brokerageCharged ? p.accounts.brokerage : p.accounts.brokeragePaid,
                n.brokerage,
                QStringLiteral("D"),
                QString(),
                QString(),
                QString(),
                [&](LedgerLine& l) { l.brokerage = p.figures.brokerage; },
                {}});
    journal.add(e);

    const auto bill = [&](const QString& party, double brokerage, double gross, double net, double stax) {
        return db::Params{r.deliveryDate,   party,     billOf(p), r.exchange, QStringLiteral("DELV"),
                          p.settlementDate, brokerage, gross,     net,        stax,
                          p.controlNo};
    };
    // The client's bill carries his service tax; older versions put the
    // sales tax there, which the delivery record already holds.
    insertRows(
        s, tables::CUBILL,
        {QStringLiteral("BDATE"), QStringLiteral("CLIENTID"), QStringLiteral("BILLNO"), QStringLiteral("EXCHANGE"),
         QStringLiteral("BILLTYPE"), QStringLiteral("BILLDATE"), QStringLiteral("BROK"), QStringLiteral("GROSSAMT"),
         QStringLiteral("NETAMT"), QStringLiteral("STAX"), QStringLiteral("CONTROLNO")},
        {bill(r.client, p.figures.brokerage, p.figures.value, n.net, serviceTax),
         bill(p.accounts.clearingMember, 0, -p.figures.value, -p.figures.value, 0)});
}

}  // namespace velto::commodity

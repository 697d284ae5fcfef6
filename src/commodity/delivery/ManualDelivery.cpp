#include "ManualDelivery.h"

#include "DeliveryRates.h"
#include "DeliveryResults.h"
#include "ManualDeliveryRows.h"
#include "clients/ExchangeSettingsRepository.h"
#include "common/BrokerageMethod.h"
#include "common/ContractMultiplier.h"
#include "common/Counters.h"
#include "common/DataLock.h"
#include "common/ParameterRow.h"
#include "common/Parameters.h"
#include "common/Rounding.h"
#include "common/WorkingDays.h"

namespace velto::commodity {

namespace {

std::optional<clients::ExchangeSettings> settingsRowOf(const Session& s, const QString& client,
                                                       const QString& exchange) {
    return clients::ExchangeSettingsRepository(s).find(client.trimmed(), exchange);
}

// A party without a settings row on the exchange reads as empty settings:
// charged, as the bill runs charge him.
clients::ExchangeSettings settingsOf(const Session& s, const QString& client, const QString& exchange) {
    return settingsRowOf(s, client, exchange).value_or(clients::ExchangeSettings{});
}

ManualDeliveryRequest trimmed(ManualDeliveryRequest r) {
    r.client = r.client.trimmed();
    r.otherClient = r.otherClient.trimmed();
    r.billNo = r.billNo.trimmed();
    r.contract = r.contract.trimmed();
    r.originalClient = r.originalClient.trimmed();
    r.premium = roundDecimal(r.premium, 2);
    r.salesTax = roundDecimal(r.salesTax, 2);
    return r;
}

ManualDeliveryAccounts accountsOf(const Session& s, const QString& exchange) {
    const QStringList columns{QStringLiteral("COMCLGBANK"),
                              QStringLiteral("COMCMID"),
                              QStringLiteral("PREMDISCOUNTCODE"),
                              QStringLiteral("STAXCD"),
                              QStringLiteral("SALESTAXCONTROLACCOUNT_LST"),
                              QStringLiteral("SALESTAXCONTROLACCOUNT_CST"),
                              QStringLiteral("BROKACCOUNT"),
                              QStringLiteral("COMBROKCODE")};
    const auto row = ParameterRow::of(s, exchange, columns);
    if (!row)
        return {};
    const auto code = [&](int i) { return row->text(columns[i]).trimmed(); };
    return {code(0), code(1), code(2), code(3), code(4), code(5), code(6), code(7)};
}

// Why the delivery cannot be posted: an account the parameters lack for a
// line it writes, or a sales tax of neither form. Empty when it can.
QString refusalOf(const ManualDeliveryPosting& p) {
    const ManualDeliveryRequest& r = p.request;
    const ManualDeliveryAccounts& a = p.accounts;
    if (a.clearingMember.isEmpty())
        return QStringLiteral("Clearing Member Code is Missing in Parameters!");
    if (!r.clientToClient && a.clearingBank.isEmpty())
        return QStringLiteral("Clearing Bank A/c is Missing in Parameters!");
    const NetAmounts& n = p.figures.net;
    const QString form = r.salesTaxForm.trimmed();
    const bool local = form == QLatin1String("LST");
    // A sales tax of neither form would have no account to go to.
    if (n.salesTax != 0 && !local && form != QLatin1String("CST"))
        return QStringLiteral("Sales Tax Form Type is Missing!");
    const struct {
        bool needed;
        const QString& account;
        const char* column;
    } accounts[] = {
        {n.premium != 0, a.premium, "PREMDISCOUNTCODE"},
        {n.serviceTax != 0, a.serviceTax, "STAXCD"},
        {n.salesTax != 0 && local, a.localSalesTax, "SALESTAXCONTROLACCOUNT_LST"},
        {n.salesTax != 0 && !local, a.centralSalesTax, "SALESTAXCONTROLACCOUNT_CST"},
        {n.brokerage != 0 && p.brokerageCharged, a.brokerage, "BROKACCOUNT"},
        {n.brokerage != 0 && !p.brokerageCharged, a.brokeragePaid, "COMBROKCODE"},
    };
    for (const auto& account : accounts)
        if (account.needed && account.account.isEmpty())
            return QStringLiteral("Control A/c for %1 is Missing in Parameters!").arg(QLatin1String(account.column));
    return {};
}

// The bill numbers of the deliveries entered by hand on the date.
QStringList billNumbers(const Session& s, const QString& exchange, const QDate& date) {
    QStringList numbers;
    auto q = s.db().query(QStringLiteral("SELECT DELVRECVNO FROM %1 WHERE RECORDTYPE = 'M' AND EXCHANGE = ? AND "
                                         "REPORTDATE = ? AND DELVRECVNO IS NOT NULL")
                              .arg(s.table(tables::CODELIVERY)),
                          {exchange, date});
    while (q.next())
        numbers << q.text(0).trimmed();
    return numbers;
}

}  // namespace

std::optional<DeliveryContract> ManualDelivery::contract(const QString& exchange, const QString& name) const {
    const auto row = s_.db().queryRow(QStringLiteral("SELECT SYMBOL, INSTRUMENT_TYPE, COMULTIPLIER FROM %1 WHERE "
                                                     "CONTNAME = ? AND EXCHANGE = ?")
                                          .arg(s_.table(tables::COCONTRACTS)),
                                      {name.trimmed(), exchange});
    if (!row)
        return std::nullopt;
    return DeliveryContract{row->text(0).trimmed(), row->text(1).trimmed(), multiplierOf(row->value(2))};
}

double ManualDelivery::serviceTax(const QDate& date, const QString& client, const QString& exchange,
                                  double brokerage) const {
    const auto settings = settingsRowOf(s_, client, exchange);
    return settings ? staxcal(brokerage, GetStaxRate(s_, date, exchange), settings->staxMethod) : 0;
}

NetAmounts ManualDelivery::net(const ManualDeliveryRequest& r, double value, double brokerage) const {
    // A hand delivery charges what the client's settings on the exchange
    // agree; a client without them is charged neither brokerage nor tax.
    const auto row = settingsRowOf(s_, r.client, r.exchange);
    const clients::ExchangeSettings settings = row.value_or(clients::ExchangeSettings{});
    NetInputs in;
    in.type = r.type;
    in.value = value;
    in.premium = r.premium;
    in.premiumFlag = r.premiumFlag;
    in.salesTax = r.salesTax;
    in.salesTaxFlag = r.salesTaxFlag;
    in.brokerage = brokerage;
    in.brokerageFlag = r.brokerageFlag;
    in.serviceTaxApplied = r.serviceTaxApplied;
    if (r.serviceTaxApplied)
        in.serviceTax = staxcal(brokerage, GetStaxRate(s_, r.deliveryDate, r.exchange), settings.staxMethod);
    in.serviceTaxFlag = r.serviceTaxFlag;
    in.hasSettings = row.has_value();
    in.staxMethod = settings.staxMethod;
    in.brokerageMethod = settings.brokerageMethod;
    return NETCAL(in);
}

DeliveryFigures ManualDelivery::figures(const ManualDeliveryRequest& r) const {
    DeliveryFigures f;
    f.contract = contract(r.exchange, r.contract);
    f.value = deliveryValue(r.quantity, r.price, f.contract ? f.contract->multiplier : 1);
    f.brokerage = DeliveryRates(s_).Bcaldl(
        {r.client.trimmed(), r.exchange, r.contract.trimmed(), r.deliveryDate, r.quantity, r.price});
    f.net = net(r, f.value, f.brokerage);
    return f;
}

QString ManualDelivery::proposedBillNo(const QString& exchange, const QDate& date) const {
    // Older versions took the highest bill number as text, so that "9"
    // came after "10", and read it from rows dated days later.
    double highest = 0;
    for (const QString& number : billNumbers(s_, exchange, date)) {
        bool ok = false;
        const double n = number.toDouble(&ok);
        if (ok && n > highest)
            highest = n;
    }
    return QString::number(highest + 1, 'f', 0);
}

std::optional<double> ManualDelivery::savedControlNo(const QString& exchange, const QDate& date,
                                                     const QString& billNo) const {
    const auto row = s_.db().queryRow(QStringLiteral("SELECT CONTROLNO FROM %1 WHERE RECORDTYPE = 'M' AND EXCHANGE = ? "
                                                     "AND REPORTDATE = ? AND DELVRECVNO = ?")
                                          .arg(s_.table(tables::CODELIVERY)),
                                      {exchange, date, billNo.trimmed()});
    if (!row)
        return std::nullopt;
    return row->number(0);
}

ManualDeliveryResult ManualDelivery::save(const ManualDeliveryRequest& request) const {
    try {
        ManualDeliveryPosting p;
        p.request = trimmed(request);
        const ManualDeliveryRequest& r = p.request;
        // The net amount is worked out again: the boxes show what it was when
        // an input last changed, not after a change of client or contract.
        p.figures = figures(r);
        if (!p.figures.contract)
            return refusal<ManualDeliveryResult>(QStringLiteral("Invalid Contract Name!"));
        p.contract = *p.figures.contract;
        p.accounts = accountsOf(s_, r.exchange);
        const std::optional<QString> method = settingsOf(s_, r.client, r.exchange).brokerageMethod;
        p.brokerageCharged = brokerageMethodOf(method) == BrokerageMethod::Charge;
        if (const QString why = refusalOf(p); !why.isEmpty())
            return refusal<ManualDeliveryResult>(why);
        p.memberStaxMethod = settingsOf(s_, p.accounts.clearingMember, r.exchange).staxMethod;
        p.settlementDate = NextDate(s_, r.deliveryDate, r.exchange, 3);
        // The bills carry the delivery date, the ledger lines the settlement
        // date: neither may fall into a locked date.
        for (const QDate& date : {r.deliveryDate, p.settlementDate})
            if (IsDateLocked(s_, date, s_.vars.loginUserId, r.exchange))
                return refusal<ManualDeliveryResult>(QString::fromLatin1(kDataLockedMessage), ui::Icon::Critical);

        db::Transaction work(s_.db());
        // Two workstations saving one bill number of a day queue here: the
        // second finds the first's and is refused.
        s_.db().lock(QStringLiteral("delivery-bill:%1:%2").arg(r.exchange, r.deliveryDate.toString(Qt::ISODate)));
        if (billNumbers(s_, r.exchange, r.deliveryDate).contains(r.billNo))
            return refusal<ManualDeliveryResult>(QStringLiteral("Bill No. Already Exists!"));
        std::tie(p.controlNo, p.contraControlNo) = NextSysDbSeqPair(s_);
        LedgerJournal journal(s_, work);
        SAVEDATA(s_, journal, p);
        COtrnmast(s_, p);
        PARTYENTRY(s_, journal, p);
        journal.close();
        work.commit();
        ManualDeliveryResult done =
            resultWith<ManualDeliveryResult>(Outcome::Done, QStringLiteral("Message"),
                                             QStringLiteral("Delivery Successfully Saved"), ui::Icon::Information);
        done.controlNo = p.controlNo;
        done.contraControlNo = p.contraControlNo;
        done.figures = p.figures;
        done.rows = 1;
        return done;
    } catch (const std::exception& e) {
        return stoppedBy<ManualDeliveryResult>(e);
    }
}

}  // namespace velto::commodity

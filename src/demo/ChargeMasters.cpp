#include "ChargeMasters.h"

#include "Calendar.h"
#include "DemoDay.h"
#include "Rows.h"
#include "common/Session.h"
#include "platform/db/Connection.h"
#include "schema/Tables.h"

namespace velto::demo {

const QList<DemoRate>& chargeRates() {
    static const QList<DemoRate> rates{
        {"TRXNTAX", "ZZZZZZ", "CLIENT", 0.0009, 0.035, std::nullopt, "P", false, nullptr},
        {"STAMP", "ZZZZZZ", "CLIENT", 0.0001, 0.003, std::nullopt, "P", false, nullptr},
        {"STAMP", "29", "STATE", 0.0002, std::nullopt, std::nullopt, nullptr, false, nullptr},
        {"STAMP", "CHD", "BRANCH", 0.00015, std::nullopt, 4.0, nullptr, false, nullptr},
        {"TAX1", "ZZZZZZ", "CLIENT", 0.0001, 0.0002, std::nullopt, "P", false, nullptr},
        {"TAX2", "ZZZZZZ", "CLIENT", 2, std::nullopt, std::nullopt, nullptr, true, nullptr},
        {"TAX3", "ZZZZZZ", "CLIENT", 0.0002, std::nullopt, std::nullopt, nullptr, false, nullptr},
        // TAX4 holds the turnover tax, at rates above it: what the client
        // pays covers what the turnover tax's account is credited.
        {"TAX4", "ZZZZZZ", "CLIENT", 0.002, 0.05, std::nullopt, "P", false, "010"},
        {"TOTMINBROK", "ZZZZZZ", "CLIENT", 150, std::nullopt, std::nullopt, nullptr, false, nullptr},
        {"TOTMINBROK", "C0010", "CLIENT", 50000, std::nullopt, std::nullopt, nullptr, false, nullptr},
    };
    return rates;
}

const QList<std::pair<const char*, bool>>& gstOnCharges() {
    static const QList<std::pair<const char*, bool>> flags{{"TRXNTAX", true},   {"STAMP", false}, {"TAX1", true},
                                                           {"TAX2", true},      {"TAX3", false},  {"TAX4", true},
                                                           {"TOTMINBROK", true}};
    return flags;
}

void seedChargeMasters(Session& s, const QDate& day) {
    if (!isGstEra(day))
        return;
    const auto text = [](const char* t) { return t ? QVariant(QString::fromLatin1(t)) : QVariant(); };
    const auto number = [](const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(); };
    for (const DemoRate& r : chargeRates())
        insertRow(s, tables::TAXMASTER,
                  {"CLIENTCD", "EXCHANGE", "TAXTYPE", "DATEFROM", "DATETO", "CODETYPE", "TAXPER", "OPTPER", "MAX_TAX",
                   "SPFLAG", "FIXAMT", "SEP_TAX4"},
                  {text(r.code), QStringLiteral("NSE"), text(r.taxType), kGstStart, QDate(2099, 12, 31),
                   text(r.codeType), r.rate, number(r.options), number(r.maximum), text(r.basis),
                   r.fixed ? QStringLiteral("Y") : QStringLiteral("N"), text(r.sepTax4)});
    for (const auto& [type, gst] : gstOnCharges())
        insertRow(s, tables::TAX_DETAIL, {"EXCHANGE", "TAXTYPE", "GST"},
                  {QStringLiteral("NSE"), text(type), gst ? QStringLiteral("Y") : QStringLiteral("N")});
    s.db().execute(QStringLiteral("UPDATE %1 SET STAXPER_OLD = ?, STAXPER = ?, NEWSTAXDATE = ?, STAMPROUND = 'Y', "
                                  "TOT_CONTROLAC = ? WHERE EXCHANGE = 'NSE'")
                       .arg(s.table(tables::CUPARA)),
                   {14, 0, kGstStart, kMinimumBrokerageAccount});
    // The GST accounts the bills post to, by tax and the dealing branch's
    // state, and the four the option bills ask for by name.
    for (const char* tax : {"CGST", "SGST", "IGST", "UTT"})
        for (const char* state : {"", "-27", "-29", "-04"})
            insertRow(s, tables::CUPARTYMST, {"PAR_CODE", "PAR_NAME", "GROUPCODE", "GROUPLEVEL1"},
                      {QLatin1String(tax) + QLatin1String(state), QLatin1String(tax) + QStringLiteral(" payable"),
                       QStringLiteral("Current Liabilities"), QStringLiteral("Duties and Taxes")});
    // The clearing member's own account trades the day's mirror trades: its
    // settings on the exchange, as the bills of GST days ask of every code
    // traded.
    insertRow(s, tables::CUPARTYMST_FIXES, {"PARTY_CD", "EXCHANGE", "BROKERAGEMETHOD", "CONTRACTGENERATE"},
              {DemoDay::kBroker, QStringLiteral("NSE"), QStringLiteral("Charge"), QStringLiteral("N")});
}

}  // namespace velto::demo

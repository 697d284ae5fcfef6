#pragma once

#include "DeskFixture.h"
#include "commodity/delivery/ManualDelivery.h"

#include <functional>

namespace velto::test {

// MCX with every delivery account in its parameters, the gold contract of
// multiplier 1 and lot 1, clients C1 to C4 (C1 charged, C3 paid his
// brokerage and his service tax, C2 and C4 without settings on MCX) and a
// firm-wide delivery slab of 0.5 per cent: a delivery of
// 10 at 1000 is worth 10,000 and pays 50 brokerage and, at 12.36 per cent,
// 6.18 service tax.
class ManualDeliveryTest : public DeliveryDeskTest {
protected:
    static inline const QDate kDay{2026, 12, 3};  // a Thursday
    static inline const QString kGold = QStringLiteral("FUTCOMGOLD05FEB2027");

    ManualDeliveryTest() {
        parameters("MCX", {{"COMCMID", "OWNCM"},
                           {"COMCLGBANK", "CLGBANK"},
                           {"PREMDISCOUNTCODE", "PREMAC"},
                           {"STAXCD", "STAXAC"},
                           {"SALESTAXCONTROLACCOUNT_LST", "LSTAC"},
                           {"SALESTAXCONTROLACCOUNT_CST", "CSTAC"},
                           {"BROKACCOUNT", "BROKAC"},
                           {"COMBROKCODE", "BRKPAID"},
                           {"STAXPER", 12.36}});
        insert(tables::COCONTRACTS, {{"EXCHANGE", "MCX"},
                                     {"CONTNAME", kGold},
                                     {"SYMBOL", "GOLD"},
                                     {"INSTRUMENT_TYPE", "FUTCOM"},
                                     {"EXPIRYDATE", QDate(2027, 2, 5)},
                                     {"COMULTIPLIER", 1},
                                     {"MKTLOT", 1}});
        for (const char* code : {"C1", "C2", "C3", "C4", "OWNCM"})
            insert(tables::CUPARTYMST, {{"PAR_CODE", code}, {"PAR_NAME", QStringLiteral("Party %1").arg(code)}});
        insert(tables::CUPARTYMST_FIXES,
               {{"PARTY_CD", "C1"}, {"EXCHANGE", "MCX"}, {"BROKERAGEMETHOD", "Charge"}, {"STAXMETHOD", "Charge"}});
        insert(tables::CUPARTYMST_FIXES,
               {{"PARTY_CD", "C3"}, {"EXCHANGE", "MCX"}, {"BROKERAGEMETHOD", "Pay"}, {"STAXMETHOD", "Pay"}});
        insert(tables::CUBROKSLAB, {{"SLB_CLIENTCD", "COMMON"},
                                    {"EXCHANGE", "MCX"},
                                    {"SLB_BROKTYPE", "DL"},
                                    {"SLBFROM", QDate(2026, 4, 1)},
                                    {"SLBTO", QDate(2027, 3, 31)},
                                    {"BROKTYPE", "Value"},
                                    {"FIXEDBROK", 0.5}});
    }

    // The worked example: a receipt from C1 of 10 at 1000, premium 100 and
    // local sales tax 400, service tax applied.
    static commodity::ManualDeliveryRequest receipt() {
        commodity::ManualDeliveryRequest r;
        r.type = commodity::DeliveryType::Received;
        r.exchange = QStringLiteral("MCX");
        r.deliveryDate = kDay;
        r.expiryDate = QDate(2027, 2, 5);
        r.billNo = QStringLiteral("7");
        r.contract = kGold;
        r.client = QStringLiteral("C1");
        r.clientName = QStringLiteral("Party C1");
        r.quantity = 10;
        r.quantityText = QStringLiteral("10");
        r.price = 1000;
        r.premium = 100;
        r.premiumFlag = QStringLiteral("Cr");
        r.salesTax = 400;
        r.salesTaxFlag = QStringLiteral("Cr");
        r.salesTaxForm = QStringLiteral("LST");
        r.serviceTaxApplied = true;
        r.serviceTaxFlag = QStringLiteral("Dr");
        r.brokerageFlag = QStringLiteral("Dr");
        return r;
    }
    // The same goods delivered to the client, the direction boxes as the
    // option presets them.
    static commodity::ManualDeliveryRequest delivery() {
        commodity::ManualDeliveryRequest r = receipt();
        r.type = commodity::DeliveryType::Delivered;
        r.premiumFlag = r.salesTaxFlag = QStringLiteral("Dr");
        return r;
    }

    // One text per row of `sql`, its number columns (from `firstNumber` on)
    // to two decimals whatever the engine prints.
    QStringList figures(const QString& sql, int firstNumber, const db::Params& params = {}) {
        QStringList out;
        auto q = db().query(sql, params);
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < q.columnCount(); ++i)
                cells << (q.isNull(i)        ? QStringLiteral("~")
                          : i >= firstNumber ? QString::number(q.number(i), 'f', 2)
                                             : q.text(i));
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    // Runs `body` with MCX's parameter `column` emptied (none: as it is),
    // then gives the column its value back.
    void withoutParameter(const char* column, const std::function<void()>& body) {
        if (!column) {
            body();
            return;
        }
        const QString name = QString::fromLatin1(column);
        const QVariant kept =
            value(QStringLiteral("SELECT %1 FROM %2 WHERE EXCHANGE = 'MCX'").arg(name, table(tables::CUPARA)));
        parameters("MCX", {{name, QVariant()}});
        body();
        parameters("MCX", {{name, kept}});
    }
    // Every row a delivery writes, whatever its control numbers.
    qint64 written() {
        return count(tables::CODELIVERY) + count(tables::CUSTOCKTRN) + count(tables::COTRNMAST) +
               count(tables::CONSDLTRX) + count(tables::PARTYTRN) + count(tables::CUBILL);
    }
};

}  // namespace velto::test

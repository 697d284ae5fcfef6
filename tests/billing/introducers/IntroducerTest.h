/*
 * Fills a test database with one day's contracts, clients, slabs and deals, so that each client
 * stands for one case of introducer commission. The constructor writes the rows through slab() and
 * deal(), whose defaults describe the ordinary case, so a call spells out just what differs. A
 * test then takes the one-day filter() into its run and turns the resulting rows into sorted
 * strings with texts() to compare them. The inherited day and exchange tie all of this together:
 * slabs, deals and filter are dated from the same day.
 */
#pragma once

#include "BillingTest.h"
#include "billing/introducers/IntroducerCommission.h"
#include "platform/format/Format.h"

#include <cmath>

namespace velto::test {

// Clients of 05-01-2024 and their introducers (see each case); the
// introducer I1 charges 0.01 % on value ("NN") and 0.02 % on generated
// close-outs ("DL"), I3 5 a unit, I4 0.01 % rounded to 9 digits; I2 has
// no slab.
class IntroducerTest : public BillingTest {
protected:
    IntroducerTest() {
        // The lot of 1000 is what makes C4's quantity of 2500 with multiplier 1 come to 2.5 lots,
        // while 2 with multiplier 1000 is 2 whole lots. FUTCURXXX gets no row, which C6's deal
        // depends on.
        insert(tables::CUCONTRACTS, {{"EXCHANGE", "NSE"}, {"CONTNAME", "FUTCURUSDINR"}, {"MKTLOT", 1000}});
        insert(tables::CUCONTRACTS, {{"EXCHANGE", "MCX"}, {"CONTNAME", "FUTCURUSDINR"}, {"MKTLOT", 1000}});
        client(QStringLiteral("I1"));
        // Here the percentage sits on the introducer's own row, while C3, who names I2, is given
        // none.
        client(QStringLiteral("I2"), {{"INTROPER", 20}});
        client(QStringLiteral("I3"));
        client(QStringLiteral("I4"), {{"BROKUPTODECIMAL", 0}});
        client(QStringLiteral("C1"), {{"INTROCODE", "I1"}, {"INTROPER", 50}}, {}, QStringLiteral("B1"));
        client(QStringLiteral("C2"));
        client(QStringLiteral("C3"), {{"INTROCODE", "I2"}});
        client(QStringLiteral("C4"), {{"INTROCODE", "I3"}, {"INTROPER", 100}});
        client(QStringLiteral("C5"), {{"INTROCODE", "I1"}, {"INTROPER", 0}});
        client(QStringLiteral("C6"), {{"INTROCODE", "I1"}, {"INTROPER", 50}});
        client(QStringLiteral("C7"), {{"INTROCODE", "I4"}, {"INTROPER", 100}});
        // C1 has the same introducer and share for MCX, so the MCX deal does find an introducer;
        // what it lacks is a slab, since slab() writes the fixture's own exchange.
        insert(tables::CUPARTYMST_FIXES,
               {{"PARTY_CD", "C1"}, {"EXCHANGE", "MCX"}, {"INTROCODE", "I1"}, {"INTROPER", 50}});
        // A deal of 2 x 1000 at 83 is worth 166000, so 0.01 % of it is 16.60 before any share is
        // taken.
        slab("I1", "NN", 0.01, 0);
        slab("I1", "DL", 0.02, 0);
        // The percentage is null, not zero, and the 5 goes in as FIXMIN with the base "Unit"; for
        // C4's 3 units that makes 15.
        slab("I3", "NN", QVariant(), 5, QStringLiteral("Unit"));
        slab("I4", "NN", 0.01, 0);
        // Starts one day after the deals. At 0.5 % it is fifty times the valid "NN" rate, so
        // picking it by mistake would show at once in the amounts.
        slab("I1", "NN", 0.5, 0, {}, day.addDays(1));  // not yet valid

        // Deals without a number of their own are numbered in the order of these calls: C1 has 1
        // to 4, C4 has 7, C6 has 8 and C7 has 9. A deal added in between shifts the numbers after
        // it.
        deal("C1", 2, 83, 1000, 50);
        deal("C1", 2, 83, 1000, 50, "CL");                            // a close-out before its expiry
        deal("C1", 2, 0, 1000, 50);                                   // no price
        deal("C1", 2, 83, 1000, 10, "11", 0, "MCX");                  // another exchange, no slab there
        deal("C2", 2, 83, 1000, 40);                                  // no introducer
        deal("C3", 2, 83, 1000, 40);                                  // an introducer without a slab
        deal("C4", 2500, 83, 1, 100, "11", 0, "NSE", 3);              // 2.5 lots, 3 units
        deal("C5", 2, 83, 1000, 50, "CL", 1111111);                   // generated at its expiry, today
        deal("C6", 2, 83, 1000, 50, "11", 0, "NSE", 0, "FUTCURXXX");  // no such contract
        deal("C7", 2, 83, 1000, 50);
    }
    // Without a start date the slab runs from 30 days before the day to 30 days after it, and so
    // covers the deals. With one it runs for 30 days from that date: 06-01-2024 gives 05-02-2024.
    void slab(const char* introducer, const char* kind, const QVariant& percent, double minimum,
              const QString& base = {}, const QDate& from = {}) {
        insert(tables::CUBROKSLAB, {{"SLB_CLIENTCD", introducer},
                                    {"EXCHANGE", exchange},
                                    {"SLBFROM", from.isValid() ? from : day.addDays(-30)},
                                    {"SLBTO", from.isValid() ? from.addDays(30) : day.addDays(30)},
                                    {"SLB_INSTRUMENT", "AllTyp"},
                                    {"SLB_BROKTYPE", kind},
                                    {"FIXEDBROK", percent},
                                    {"FIXMIN", minimum},
                                    {"BROKTYPE", base}});
    }
    void deal(const char* client, double qty, double price, double multiplier, double brok, const char* status = "11",
              int tradeNo = 0, const char* ofExchange = "NSE", double units = 0,
              const char* contract = "FUTCURUSDINR") {
        // A close-out counts as generated at expiry only when it also brings its own trade number.
        // C5's deal therefore expires on the day itself, while C1's "CL" deal, which has no
        // number, expires 20 days later, on 25-01-2024.
        const bool closeOut = QLatin1String(status) == QLatin1String("CL") && tradeNo;
        // Zero means "not given" for both the trade number and the units: the number is then the
        // next from the counter, and the units are stored as null instead of 0. A given number
        // leaves the counter where it was.
        insert(tables::CUTRNMAST, {{"TRADENO", tradeNo ? tradeNo : ++number_},
                                   {"TRADE_DATE", day},
                                   {"EXPIRYDATE", closeOut ? day : day.addDays(20)},
                                   {"SECURITYNAME", contract},
                                   {"TRADEPRICE", price},
                                   {"NETPRICE", price},
                                   {"TRN_QTY", qty},
                                   {"UNIT", units ? QVariant(units) : QVariant()},
                                   {"MULTIPLIER", multiplier},
                                   {"TRN_BROK", brok},
                                   {"TRADESTATUS", status},
                                   {"CLIENTCODE", client},
                                   {"EXCHANGE", ofExchange}});
    }
    billing::IntroducerFilter filter(const char* ofExchange = "NSE") const {
        billing::IntroducerFilter f;
        f.from = day;
        f.to = day;
        f.exchange = QString::fromLatin1(ofExchange);
        return f;
    }
    // The rows of a form, each value plain, sorted; `columns` picks them.
    static QStringList texts(const report::RowSource& rows, const QStringList& columns) {
        const report::ReportData data = rows.collect();
        QStringList out;
        for (const QVariantList& row : data.rows) {
            QStringList cells;
            for (const QString& column : columns) {
                // Each name in columns must be a field of the report: indexOf gives -1 for an
                // unknown one, which is no valid index into the row.
                const QVariant v = row[data.fields.indexOf(column)];
                // The tests below run in this order for a reason. Null comes first, because a null
                // number would convert to 0 and be lost among real zeros, and "~" keeps the two
                // apart. Text that reads as a number takes the number branch too. Rounding to six
                // decimals drops floating-point noise, so 16.600000004 compares as 16.6.
                bool number = false;
                const double n = v.toDouble(&number);
                cells << (v.isNull()                       ? QStringLiteral("~")
                          : v.typeId() == QMetaType::QDate ? v.toDate().toString(QStringLiteral("dd-MM-yyyy"))
                          : number                         ? format::plainForm(std::round(n * 1e6) / 1e6)
                                                           : v.toString());
            }
            out << cells.join(u'|');
        }
        // Sorting frees the expectations from the order in which the report yields its rows; the
        // order itself therefore can't be checked through this method.
        out.sort();
        return out;
    }
    // Initialised before the constructor's body runs, so the first deal there gets number 1.
    int number_ = 0;
};

}  // namespace velto::test

#pragma once

#include "Session.h"

#include <QDate>
#include <QHash>
#include <QStringList>

namespace velto {

// The service-tax and GST rates of STAXMST of one exchange in force on one
// day (DATEFROM <= day <= DATETO), read in one query. A charge's rate is
// keyed by the charge's control account; GST by "CGST", "SGST", "IGST",
// "UTT".
class StaxRates {
public:
    static StaxRates of(const Session& s, const QDate& day, const QString& exchange);

    // TAXPER of the type; 0 without a row, with an empty rate or an empty type.
    double rate(const QString& taxType) const { return taxType.isEmpty() ? 0 : rates_.value(taxType, 0); }
    // The tax types with more than one row in force on the day: the master
    // closes a range when the next begins, so these are faults of its data.
    const QStringList& duplicates() const { return duplicates_; }

private:
    QHash<QString, double> rates_;
    QStringList duplicates_;
};

// GST rates of a day and exchange, in per cent; 0 where none is in force.
struct GstRates {
    double cgst = 0, sgst = 0, igst = 0, utt = 0;
    static GstRates of(const StaxRates& rates);
};

double GetCgstRate(const Session& s, const QDate& day, const QString& exchange);
double GetSgstRate(const Session& s, const QDate& day, const QString& exchange);
double GetIgstRate(const Session& s, const QDate& day, const QString& exchange);
double GetUttRate(const Session& s, const QDate& day, const QString& exchange);

// Whether the trading day lies before 01-04-2019, while the symbols of
// TRNX_SYMB carried no turnover tax.
bool preApr2019(const QDate& tradeDay);

}  // namespace velto

#pragma once

#include "common/TaxRates.h"

#include <QString>

namespace velto::billing {

// The GST of a charge by state: central and state tax within the dealing
// state, central and union-territory tax where that state is a union
// territory, integrated tax across states or where the client's state is
// missing. The accounts are named after the dealing state in every case.
// Each posting finds the states its own way and passes them here.
struct GstSplit {
    enum class Kind { IntraState, UnionTerritory, InterState };
    Kind kind = Kind::InterState;
    QString first, second;  // accounts; the second empty for IGST
    double firstRate = 0, secondRate = 0;

    // The first and second tax in the order CGST, SGST, IGST, UTT, as the
    // registers and the client's invoice line carry them.
    struct Columns {
        double cgst = 0, sgst = 0, igst = 0, utt = 0;
        double total() const { return cgst + sgst + igst + utt; }
    };
    Columns columns(double firstTax, double secondTax) const;
};

// `ut` is the union-territory flag of the client's own state ("Y" or "N").
GstSplit gstSplit(const QString& clientState, const QString& dealingState, const QString& ut, const GstRates& rates);

// A tax on `amount` at `rate` per cent, to the paisa, half to even as the
// charge postings always rounded it in memory.
double taxOn(double amount, double rate);

// A figure "with GST": the figure and every GST part of it, CGST, SGST, IGST
// and UTT. Totals have left out one part or another (a union territory's
// UTT, a client's IGST), so each total of that name is made here.
double withGst(double amount, const GstSplit::Columns& gst);

// The same in SQL: `parts` name the columns of the figure's GST, each with
// %1 where the tax's name goes ("c.TRXN_CHRG_%1", "c.%1"); every part of
// every name is added, an empty one as 0.
QString gstPartsSql(const QStringList& parts);
QString withGstSql(const QString& amount, const QStringList& parts);

}  // namespace velto::billing

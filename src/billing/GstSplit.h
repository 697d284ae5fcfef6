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
    };
    Columns columns(double firstTax, double secondTax) const;
};

// `ut` is the union-territory flag of the client's own state ("Y" or "N").
GstSplit gstSplit(const QString& clientState, const QString& dealingState, const QString& ut, const GstRates& rates);

// A tax on `amount` at `rate` per cent, to the paisa, half to even as the
// charge postings always rounded it in memory.
double taxOn(double amount, double rate);

}  // namespace velto::billing

/*
 * Decides which two taxes a charge bears from the states involved, computes and rounds a tax, and
 * adds GST to a figure both in memory and as SQL text. The split's two unnamed taxes become named
 * ones through columns().
 */
#include "GstSplit.h"

#include "common/Rounding.h"

namespace velto::billing {

GstSplit gstSplit(const QString& clientState, const QString& dealingState, const QString& ut, const GstRates& rates) {
    // Two empty states compare equal, so the emptiness test keeps them from counting as the same
    // state.
    const bool sameState = !clientState.isEmpty() && clientState == dealingState;
    if (sameState && ut == QLatin1String("N"))
        return {GstSplit::Kind::IntraState, "CGST-" + dealingState, "SGST-" + dealingState, rates.cgst, rates.sgst};
    if (sameState && ut == QLatin1String("Y"))
        return {GstSplit::Kind::UnionTerritory, "CGST-" + dealingState, "UTT-" + dealingState, rates.cgst, rates.utt};
    return {GstSplit::Kind::InterState, "IGST-" + dealingState, {}, rates.igst, 0};
}

double taxOn(double amount, double rate) { return roundDecimal(amount * rate / 100, 2, RoundingRule::HalfEven); }

double withGst(double amount, const GstSplit::Columns& gst) { return amount + gst.total(); }

// Needs at least one part, as an empty list would yield "()".
QString gstPartsSql(const QStringList& parts) {
    QStringList terms;
    for (const QString& part : parts)
        for (const char* tax : {"CGST", "SGST", "IGST", "UTT"})
            terms << QStringLiteral("COALESCE(%1, 0)").arg(part.arg(QLatin1String(tax)));
    return QStringLiteral("(%1)").arg(terms.join(QStringLiteral(" + ")));
}

QString withGstSql(const QString& amount, const QStringList& parts) {
    return QStringLiteral("(%1 + %2)").arg(amount, gstPartsSql(parts));
}

GstSplit::Columns GstSplit::columns(double firstTax, double secondTax) const {
    switch (kind) {
    case Kind::IntraState:
        return {firstTax, secondTax, 0, 0};
    case Kind::UnionTerritory:
        return {firstTax, 0, 0, secondTax};
    case Kind::InterState:
        break;
    }
    return {0, 0, firstTax, 0};
}

}  // namespace velto::billing

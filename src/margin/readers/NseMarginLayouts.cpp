/*
 * Builds the layout for the three NSE member files, which differ in where the code goes and in
 * whether a code may repeat; the new format adds one more field to each.
 */
#include "MarginLayouts.h"

namespace velto::margin {

QString fileType(NseMarginKind kind) {
    switch (kind) {
    case NseMarginKind::MG18:
        return QStringLiteral("MG18");
    case NseMarginKind::MG12:
        return QStringLiteral("MG12");
    default:
        return QStringLiteral("MG13");
    }
}

MarginLayout nseMarginLayout(NseMarginKind kind, bool newFormat) {
    MarginLayout layout;
    layout.name =
        QStringLiteral("NSE %1%2").arg(fileType(kind), newFormat ? QStringLiteral(" (new format)") : QString());
    layout.fields = newFormat ? 8 : 7;
    // The code of an MG18 or MG12 line must fit the TMID width of 5 as well.
    const Target code = kind == NseMarginKind::MG13 ? Target::Code : Target::CodeAndTmid;
    // Field 6 fills both Margin and TotalMgn. The two Text amounts, Splmgn1 and MtmLoss, may be
    // blank and then have no value, which is kept apart from 0.
    layout.rules = {
        {0, Target::Date, Conversion::Date},
        {1, code, Conversion::AsIs},
        {2, Target::Amount, Conversion::Number, Amount::InitMargin},
        {3, Target::Amount, Conversion::Text, Amount::Splmgn1},
        {4, Target::Amount, Conversion::Number, Amount::MtmValue},
        {5, Target::Amount, Conversion::Text, Amount::MtmLoss},
        {6, Target::Amount, Conversion::Number, Amount::Margin},
        {6, Target::Amount, Conversion::Number, Amount::TotalMgn},
    };
    if (newFormat)
        layout.rules.append({7, Target::Amount, Conversion::Number, Amount::PeakMgn});
    // The client-wise file: one line a client. MG18 and MG12 carry a line
    // per trading member of a code.
    layout.oneLineACode = kind == NseMarginKind::MG13;
    return layout;
}

}  // namespace velto::margin

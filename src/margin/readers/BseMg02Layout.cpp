/*
 * Builds the layout of a BSE MG02 file and holds the amount rules of the old member format, which
 * the MG01 layout takes from here as well. Both formats start from the same two rules, and the new
 * one adds five of its own.
 */
#include "MarginLayouts.h"

namespace velto::margin {

// Only the member's own "P" lines are kept; the file has no date the rows
// could take.
MarginLayout bseMg02Layout(bool newFormat) {
    MarginLayout layout;
    layout.name = QStringLiteral("BSE MG02%1").arg(newFormat ? QStringLiteral(" (new format)") : QString());
    layout.fields = newFormat ? 9 : 7;
    layout.takes = {{1, QStringLiteral("P")}};
    layout.dateCheck = DateCheck::None;
    layout.storesLineDate = false;
    layout.rules = {
        {1, Target::Code, Conversion::AsIs},
        {2, Target::Amount, Conversion::Number, Amount::InitMargin},
    };
    if (newFormat)
        layout.rules << FieldRule{3, Target::Amount, Conversion::Literal, Amount::NetBuyPremium}
                     << FieldRule{4, Target::Amount, Conversion::Number, Amount::MtmValue}
                     << FieldRule{5, Target::Amount, Conversion::Literal, Amount::MtmLoss}
                     << FieldRule{8, Target::Amount, Conversion::Number, Amount::Margin}
                     << FieldRule{8, Target::Amount, Conversion::Literal, Amount::TotalMgn};
    else
        layout.rules << bseOldMemberAmounts();
    return layout;
}

// A change here alters the old format of MG01 and MG02 alike. The highest field number is 6, in
// step with the 7 fields both layouts declare.
QList<FieldRule> bseOldMemberAmounts() {
    return {
        {3, Target::Amount, Conversion::Text, Amount::Splmgn1},
        {4, Target::Amount, Conversion::Text, Amount::NetBuyPremium},
        {5, Target::Amount, Conversion::Number, Amount::MtmValue},
        {6, Target::Amount, Conversion::Number, Amount::Margin},
    };
}

}  // namespace velto::margin

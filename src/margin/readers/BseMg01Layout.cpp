/*
 * Builds the layout of a BSE MG01 file in its new or old format: the rules common to both are set
 * first, then those of the format asked for are appended. Field numbers count from 0, so the 9
 * fields of the new format end at 8.
 */
#include "MarginLayouts.h"

namespace velto::margin {

// Member and participant codes, with no date the rows could take.
MarginLayout bseMg01Layout(bool newFormat) {
    MarginLayout layout;
    layout.name = QStringLiteral("BSE MG01%1").arg(newFormat ? QStringLiteral(" (new format)") : QString());
    layout.fields = newFormat ? 9 : 7;
    layout.dateCheck = DateCheck::None;
    layout.storesLineDate = false;
    layout.rules = {
        {1, Target::CodeAndTmid, Conversion::AsIs},
        {2, Target::Amount, Conversion::Number, Amount::InitMargin},
    };
    if (newFormat) {
        layout.rules << FieldRule{3, Target::Amount, Conversion::Literal, Amount::NetBuyPremium}
                     << FieldRule{4, Target::Amount, Conversion::Literal, Amount::MtmValue}
                     << FieldRule{5, Target::Amount, Conversion::Number, Amount::MtmLoss}
                     << FieldRule{7, Target::Amount, Conversion::Number, Amount::PeakMgn}
                     << FieldRule{8, Target::Amount, Conversion::Number, Amount::Margin}
                     << FieldRule{8, Target::Amount, Conversion::Number, Amount::TotalMgn};
        layout.constants = {{Amount::Splmgn1, 0}};
    } else {
        // Splmgn1 is read from a field here, so the constant 0 belongs to the new format alone.
        layout.rules << bseOldMemberAmounts();
    }
    return layout;
}

}  // namespace velto::margin

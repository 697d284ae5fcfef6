/*
 * Builds the layout of the NSE clearing MG18 file, 9 fields under a header, with the date read
 * from field 0 and the date settings left at the defaults of MarginLayout.
 */
#include "MarginLayouts.h"

namespace velto::margin {

MarginLayout clearingMg18Layout() {
    MarginLayout layout;
    layout.name = QStringLiteral("NSE clearing MG18");
    layout.fields = 9;
    layout.header = true;
    // Field 7 fills both Margin and TotalMgn; fields 3 and 6 are not read.
    layout.rules = {
        {0, Target::Date, Conversion::Date},
        {1, Target::CodeAndTmid, Conversion::AsIs},
        {2, Target::Amount, Conversion::Number, Amount::InitMargin},
        {4, Target::Amount, Conversion::Number, Amount::MtmValue},
        {5, Target::Amount, Conversion::Text, Amount::MtmLoss},
        {7, Target::Amount, Conversion::Number, Amount::Margin},
        {7, Target::Amount, Conversion::Number, Amount::TotalMgn},
        {8, Target::Amount, Conversion::Number, Amount::PeakMgn},
    };
    layout.constants = {{Amount::Splmgn1, 0}};
    return layout;
}

}  // namespace velto::margin

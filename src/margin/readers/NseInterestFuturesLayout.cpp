/*
 * Describes the interest-futures margin file as six fields, each going to one column. Only the
 * last is read as Text, so a blank there leaves the amount without a value.
 */
#include "MarginLayouts.h"

namespace velto::margin {

MarginLayout nseInterestFuturesLayout() {
    MarginLayout layout;
    layout.name = QStringLiteral("NSE interest futures margin");
    layout.table = QStringLiteral("CUMARGIN_INTFUT");
    layout.fields = 6;
    layout.rules = {
        {0, Target::Date, Conversion::Date},
        {1, Target::Code, Conversion::AsIs},
        {2, Target::Amount, Conversion::Number, Amount::InitMargin},
        {3, Target::Amount, Conversion::Number, Amount::MtmValue},
        {4, Target::Amount, Conversion::Number, Amount::Margin},
        {5, Target::Amount, Conversion::Text, Amount::Splmgn1},
    };
    return layout;
}

}  // namespace velto::margin

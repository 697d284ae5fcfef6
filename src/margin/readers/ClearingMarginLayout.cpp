#include "MarginLayouts.h"

namespace velto::margin {

// Only the "P" records with a code are margins; the file carries no date the
// rows could take, so they take the trade date.
MarginLayout clearingMarginLayout() {
    MarginLayout layout;
    layout.name = QStringLiteral("NSE clearing margin (MGTM)");
    layout.fields = 37;
    layout.header = true;
    layout.takes = {{5, QStringLiteral("P")}, {9, {}}};
    layout.dateCheck = DateCheck::None;
    layout.storesLineDate = false;
    layout.mirror = Mirror::From40;
    layout.rules = {
        {9, Target::Code, Conversion::AsIs},
        {21, Target::Amount, Conversion::Number, Amount::InitMargin},
        {22, Target::Amount, Conversion::Number, Amount::MtmValue},
        {24, Target::Amount, Conversion::Text, Amount::MtmLoss},
        {34, Target::Amount, Conversion::Number, Amount::PeakMgn},
        {35, Target::Amount, Conversion::Number, Amount::Margin},
        {36, Target::Amount, Conversion::Number, Amount::TotalMgn},
    };
    layout.constants = {{Amount::Splmgn1, 0}};
    return layout;
}

}  // namespace velto::margin

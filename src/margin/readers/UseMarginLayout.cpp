#include "MarginLayouts.h"

namespace velto::margin {

// The margin is field 8 with the net buy premium added; the code is taken
// trimmed and in upper case, so " own " is the firm's own account.
MarginLayout useMarginLayout() {
    MarginLayout layout;
    layout.name = QStringLiteral("USE margin");
    layout.fields = 8;
    layout.dateForm = MarginDateForm::DdMonYyyySp;
    layout.mirror = Mirror::None;
    layout.rules = {
        {0, Target::Date, Conversion::Date},
        {1, Target::Code, Conversion::Upper},
        {2, Target::Amount, Conversion::Number, Amount::InitMargin},
        {3, Target::Amount, Conversion::Number, Amount::MtmValue},
        {4, Target::Amount, Conversion::Number, Amount::NetBuyPremium},
        {7, Target::Amount, Conversion::Number, Amount::Margin},
        {4, Target::Amount, Conversion::Number, Amount::Margin, true},
    };
    return layout;
}

}  // namespace velto::margin

#include "MarginLayouts.h"

namespace velto::margin {

// Only the first line's date is checked; the rows take the trade date. The
// new layout is the shorter one, with the total in field 7.
MarginLayout bseMg13Layout(bool newFormat, MarginDateForm dateForm) {
    MarginLayout layout;
    layout.name = QStringLiteral("BSE MG13%1").arg(newFormat ? QStringLiteral(" (new format)") : QString());
    layout.fields = newFormat ? 8 : 9;
    layout.dateForm = dateForm;
    layout.dateCheck = DateCheck::FirstLine;
    layout.storesLineDate = false;
    const int total = newFormat ? 6 : 8;
    layout.rules = {
        {0, Target::Date, Conversion::Date},
        {1, Target::Code, Conversion::AsIs},
        {2, Target::Amount, Conversion::Number, Amount::InitMargin},
        {4, Target::Amount, Conversion::Text, Amount::Splmgn1},
        {5, Target::Amount, Conversion::Literal, Amount::MtmLoss},
        {total, Target::Amount, Conversion::Number, Amount::Margin},
        {total, Target::Amount, Conversion::Number, Amount::TotalMgn},
        {7, Target::Amount, Conversion::Number, Amount::PeakMgn},
    };
    layout.constants = {{Amount::MtmValue, 0}};
    return layout;
}

}  // namespace velto::margin

/*
 * Describes a three-field file whose one amount fills both Margin and InitMargin, with MtmValue
 * set to 0 instead of left without a value; a type other than MG17 also keeps its code as TMID.
 */
#include "MarginLayouts.h"

namespace velto::margin {

MarginLayout nseMg17Layout(const QString& fileType) {
    MarginLayout layout;
    layout.name = QStringLiteral("NSE %1").arg(fileType);
    layout.fields = 3;
    const Target code = fileType == QLatin1String("MG17") ? Target::Code : Target::CodeAndTmid;
    layout.rules = {
        {0, Target::Date, Conversion::Date},
        {1, code, Conversion::AsIs},
        {2, Target::Amount, Conversion::Number, Amount::Margin},
        {2, Target::Amount, Conversion::Number, Amount::InitMargin},
    };
    layout.constants = {{Amount::MtmValue, 0}};
    return layout;
}

}  // namespace velto::margin

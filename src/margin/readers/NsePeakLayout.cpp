#include "MarginLayouts.h"

namespace velto::margin {

MarginLayout nsePeakLayout() {
    MarginLayout layout;
    layout.name = QStringLiteral("NSE peak margin");
    layout.table = QStringLiteral("CUPEAKMGN");
    layout.fields = 4;
    layout.header = true;
    layout.rules = {
        {0, Target::Date, Conversion::Date},
        {1, Target::Cmid, Conversion::AsIs},
        {2, Target::Code, Conversion::AsIs},
        {3, Target::Amount, Conversion::Text, Amount::PeakMgn},
    };
    return layout;
}

}  // namespace velto::margin

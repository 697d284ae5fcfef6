/*
 * Builds the layout data for the three MCX-SX margin files from one shared set of rules, to which
 * each case adds its name, its field count and its last amounts. Rules count fields from 0, so the
 * old layout of 11 fields ends at field 10.
 */
#include "MarginLayouts.h"

namespace velto::margin {

MarginLayout mcxMarginLayout(McxLayout which) {
    MarginLayout layout;
    layout.dateForm = MarginDateForm::DdMonYyyy;
    layout.mirror = Mirror::None;
    layout.rules = {
        {0, Target::Date, Conversion::Date},
        {1, Target::Cmid, Conversion::AsIs},
        {2, Target::Tmid, Conversion::AsIs},
        {4, Target::Code, Conversion::AsIs},
        {5, Target::Amount, Conversion::Number, Amount::Regmgn},
        {6, Target::Amount, Conversion::Number, Amount::Splmgn},
    };
    switch (which) {
    case McxLayout::Old:
        layout.name = QStringLiteral("MCX-SX margin (old layout)");
        layout.fields = 11;
        layout.rules.append({10, Target::Amount, Conversion::Number, Amount::Margin});
        break;
    case McxLayout::Circular:
        layout.name = QStringLiteral("MCX-SX margin (circular layout)");
        layout.fields = 13;
        layout.rules.append({11, Target::Amount, Conversion::Number, Amount::NetBuyPremium});
        layout.rules.append({12, Target::Amount, Conversion::Number, Amount::Margin});
        break;
    case McxLayout::New:
        // The margin is the total and the MTM loss together.
        layout.name = QStringLiteral("MCX-SX margin (new layout)");
        layout.fields = 14;
        layout.rules.append({11, Target::Amount, Conversion::Number, Amount::NetBuyPremium});
        layout.rules.append({12, Target::Amount, Conversion::Number, Amount::TotalMgn});
        // Margin starts as the total, and the last rule adds the MTM loss to it: 1000 and 50 give
        // 1050, while TotalMgn stays 1000. The adding rule must come after this one, which would
        // otherwise overwrite the sum.
        layout.rules.append({12, Target::Amount, Conversion::Number, Amount::Margin});
        layout.rules.append({13, Target::Amount, Conversion::Number, Amount::MtmLoss});
        layout.rules.append({13, Target::Amount, Conversion::Number, Amount::Margin, true});
        break;
    }
    return layout;
}

}  // namespace velto::margin

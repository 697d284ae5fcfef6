#include "MarginLayouts.h"

namespace velto::margin {

namespace {

// The commodity files are checked whole before anything is stored, and
// their exports leave empty lines about; the contract's texts are kept as
// the exchange wrote them, blanks included, since the posting and the
// payment control match them as stored.
MarginLayout commodityLayout(const char* name, const char* table, int fields, bool header) {
    MarginLayout layout;
    layout.name = QString::fromLatin1(name);
    layout.table = QString::fromLatin1(table);
    layout.fields = fields;
    layout.header = header;
    layout.dateCheck = DateCheck::None;
    layout.storesLineDate = false;
    layout.mirror = Mirror::None;
    layout.passesBlankLines = true;
    return layout;
}

}  // namespace

MarginLayout additionalMarginLayout(AdditionalMarginFile file) {
    switch (file) {
    case AdditionalMarginFile::NcdexNew: {
        MarginLayout layout = commodityLayout("NCDEX additional margin (new format)", "ADDMARGIN", 15, true);
        // The day is the file name's; a line's trade date of another day is a bad line.
        layout.dateForm = MarginDateForm::DayFirstAny;
        layout.dateCheck = DateCheck::WhereDated;
        layout.rules = {
            {0, Target::Code, Conversion::AsIs},
            {2, Target::Date, Conversion::Date},
            {4, Target::InstrumentType, Conversion::AsIs},
            {5, Target::Symbol, Conversion::AsIs},
            {14, Target::Amount, Conversion::Literal, Amount::Margin},
        };
        return layout;
    }
    case AdditionalMarginFile::NcdexOld: {
        // Each record carries its day; a line of another day than the one
        // being loaded is a bad line, since the day replaced is the one asked.
        MarginLayout layout = commodityLayout("NCDEX additional margin (old format)", "ADDMARGIN", 7, true);
        layout.takes = {{0, {}, true}};
        layout.dateForm = MarginDateForm::DayFirstAny;
        layout.dateCheck = DateCheck::EveryLine;
        layout.storesLineDate = true;
        layout.rules = {
            {0, Target::Date, Conversion::Date},
            {3, Target::InstrumentType, Conversion::AsIs},
            {4, Target::Symbol, Conversion::AsIs},
            {5, Target::Code, Conversion::AsIs},
            {6, Target::Amount, Conversion::Literal, Amount::Margin},
        };
        return layout;
    }
    case AdditionalMarginFile::Mcx:
        break;
    }
    MarginLayout layout = commodityLayout("MCX additional margin", "ADDMARGIN", 9, false);
    layout.rules = {
        {1, Target::Symbol, Conversion::AsIs},
        {5, Target::Code, Conversion::AsIs},
        {8, Target::Amount, Conversion::Literal, Amount::Margin},
    };
    return layout;
}

MarginLayout ncdexDailyMarginLayout(bool preExpiry) {
    MarginLayout layout =
        commodityLayout(preExpiry ? "NCDEX daily margin (with pre-expiry margin)" : "NCDEX daily margin", "DLYMGN",
                        preExpiry ? 10 : 9, true);
    // The day is the file name's; a line dated another day is a bad line.
    layout.dateForm = MarginDateForm::DayFirstAny;
    layout.dateCheck = DateCheck::WhereDated;
    layout.oneLineAContract = true;
    layout.rules = {
        {0, Target::Date, Conversion::Date},
        {1, Target::InstrumentType, Conversion::AsIs},
        {2, Target::Symbol, Conversion::AsIs},
        {3, Target::Expiry, Conversion::Date},
        {4, Target::Amount, Conversion::Percentage, Amount::InitMargin},
        {5, Target::Amount, Conversion::Percentage, Amount::ExpMargin},
    };
    int next = 6;
    if (preExpiry)
        layout.rules.append({next++, Target::Amount, Conversion::Percentage, Amount::PreExp});
    for (const Amount amount : {Amount::TotMargin, Amount::AddMargL, Amount::AddMargS})
        layout.rules.append({next++, Target::Amount, Conversion::Percentage, amount});
    return layout;
}

}  // namespace velto::margin

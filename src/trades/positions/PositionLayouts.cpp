#include "PositionLayout.h"

namespace velto::trades {

namespace {

const QList<PositionField> kNseTexts{{"SEG_IND", 1},  {"SETT_TYPE", 2},       {"CMCODE", 3},
                                     {"MEMTYPE", 4},  {"TMCODE", 5},          {"ACTYPE", 6},
                                     {"CLIENTCD", 7}, {"INSTRUMENT_TYPE", 8}, {"SYMBOL", 9}};

// The number columns of NSE's, BSE's and USE's files, in the order all write them.
const char* const kNseNumbers[] = {"BFLONGQTY",
                                   "BFLONGVAL",
                                   "BFSHORTQTY",
                                   "BFSHORTVAL",
                                   "BOPEN_QTY",
                                   "BOPEN_VAL",
                                   "SOPEN_QTY",
                                   "SOPEN_VAL",
                                   "PREEXAS_LONGQTY",
                                   "PREEXAS_LONGVAL",
                                   "PREEXAS_SHORTQTY",
                                   "PREEXAS_SHORTVAL",
                                   "EXQTY",
                                   "ASQTY",
                                   "POSTEXAS_LONGQTY",
                                   "POSTEXAS_LONGVAL",
                                   "POSTEXAS_SHORTQTY",
                                   "POSTEXAS_SHORTVAL",
                                   "SETTPRICE",
                                   "NETPREM",
                                   "MTMSETT_VAL",
                                   "FUTFINSETT_VAL",
                                   "EXASVAL"};

void addQuantities(PositionLayout& layout, int from) {
    for (int i = 0; i < int(std::size(kNseNumbers)); ++i)
        layout.numbers << PositionField{kNseNumbers[i], from + i};
    layout.fields = from + int(std::size(kNseNumbers));
}

// The exchanges' and clearing corporations' files of NSE and BSE differ only
// in where the expiry stands and where the quantities begin; the clearing
// corporations' files add three fields. ICCL's leaves CALEVEL empty.
PositionLayout nseFamily(QString name, QString exchange, bool clearing, bool withCaLevel) {
    const int expiryField = clearing ? 11 : 10;
    PositionLayout layout;
    layout.name = std::move(name);
    layout.exchange = std::move(exchange);
    layout.expiryField = expiryField;
    layout.texts = kNseTexts;
    layout.texts << PositionField{"OPTIONTYPE", expiryField + 2};
    layout.numbers << PositionField{"STRIKE_PRICE", expiryField + 1};
    if (withCaLevel)
        layout.numbers << PositionField{"CALEVEL", expiryField + 3};
    addQuantities(layout, clearing ? 17 : 14);
    layout.positionFields = clearing ? 17 : 14;
    return layout;
}

PositionLayout nseExchange(QString name, bool clearing) {
    PositionLayout layout = nseFamily(std::move(name), QStringLiteral("NSE"), clearing, true);
    layout.header = clearing;
    layout.interestSplit = true;
    return layout;
}

PositionLayout bseExchange(QString name, bool clearing) {
    PositionLayout layout = nseFamily(std::move(name), QStringLiteral("BSE"), clearing, !clearing);
    layout.lineDate = layout.expiryDate = {files::DateForm::DdMonYyyyLoose};
    return layout;
}

// MCX-SX and NCDEX carry futures only and leave these columns to the reader.
const QList<PositionConstant> kFuturesConstants{{"SEG_IND", QStringLiteral("F")},
                                                {"SETT_TYPE", QStringLiteral("C")},
                                                {"MEMTYPE", QStringLiteral("M")},
                                                {"STRIKE_PRICE", 0},
                                                {"OPTIONTYPE", QStringLiteral("FF")}};

// MCX-SX's and NCDEX's files: futures of the chosen date, a blank number 0,
// the contract's fixed columns filled in.
PositionLayout futuresLayout(QString name, QString exchange, int fields) {
    PositionLayout layout;
    layout.name = std::move(name);
    layout.exchange = std::move(exchange);
    layout.fields = fields;
    layout.storesLineDate = false;
    layout.blankNumbers = true;
    layout.constants = kFuturesConstants;
    return layout;
}

}  // namespace

PositionLayout nsePositionLayout() { return nseExchange(QStringLiteral("NSE_import"), false); }

PositionLayout nclNsePositionLayout() { return nseExchange(QStringLiteral("NCLNSE_Import"), true); }

PositionLayout bsePositionLayout() { return bseExchange(QStringLiteral("BSE_import"), false); }

PositionLayout icclPositionLayout() { return bseExchange(QStringLiteral("ICCL_import"), true); }

PositionLayout mcxPositionLayout() {
    PositionLayout layout = futuresLayout(QStringLiteral("MCXImport"), QStringLiteral("MCX"), 31);
    layout.lineDate = layout.expiryDate = {files::DateForm::DdMonYyyyCompact};
    layout.instrumentField = 5;
    layout.symbolField = 6;
    layout.expiryField = 7;
    layout.texts = {{"CMCODE", 1},   {"TMCODE", 2},          {"ACTYPE", 3},
                    {"CLIENTCD", 4}, {"INSTRUMENT_TYPE", 5}, {"SYMBOL", 6}};
    layout.numbers = {{"BFLONGQTY", 10}, {"BFLONGVAL", 11},  {"BFSHORTQTY", 12}, {"BFSHORTVAL", 13},
                      {"BOPEN_QTY", 14}, {"BOPEN_VAL", 15},  {"SOPEN_QTY", 16},  {"SOPEN_VAL", 17},
                      {"SETTPRICE", 29}, {"MTMSETT_VAL", 30}};
    return layout;
}

PositionLayout ncdexPositionLayout() {
    PositionLayout layout = futuresLayout(QStringLiteral("NCDEXImport"), QStringLiteral("NCDEX"), 35);
    layout.lineDate = {files::DateForm::Any};
    layout.expiryDate.byCharacters = true;
    layout.texts = {{"CMCODE", 3},   {"TMCODE", 5},          {"ACTYPE", 6},
                    {"CLIENTCD", 7}, {"INSTRUMENT_TYPE", 8}, {"SYMBOL", 9}};
    layout.numbers = {{"BFLONGQTY", 14}, {"BFLONGVAL", 15}, {"BFSHORTQTY", 16}, {"BFSHORTVAL", 17},
                      {"BOPEN_QTY", 18}, {"BOPEN_VAL", 19}, {"SOPEN_QTY", 20},  {"SOPEN_VAL", 21},
                      {"SETTPRICE", 32}, {"CLOSPRICE", 32}, {"MTMSETT_VAL", 34}};
    return layout;
}

// The commodity exchanges' files read as MCX-SX's and NCDEX's own, their
// quantities and values in the same fields; the prices and the MTM stand
// further on, and the long and short quantities give the net.
PositionLayout mcxOpenPositionLayout() {
    PositionLayout layout = mcxPositionLayout();
    layout.table = QStringLiteral("POS_OPN");
    layout.fields = 32;
    layout.numbers = layout.numbers.mid(0, 8);
    layout.numbers << PositionField{"CLOSPRICE", 28} << PositionField{"SETTPRICE", 28}
                   << PositionField{"MTMSETT_VAL", 31};
    layout.netLongField = 10;
    layout.netShortField = 12;
    return layout;
}

PositionLayout ncdexOpenPositionLayout() {
    PositionLayout layout = ncdexPositionLayout();
    layout.table = QStringLiteral("POS_OPN");
    layout.numbers = layout.numbers.mid(0, 8);
    layout.numbers << PositionField{"CLOSPRICE", 32} << PositionField{"MTMSETT_VAL", 34};
    layout.netLongField = 28;
    layout.netShortField = 30;
    return layout;
}

PositionLayout usePositionLayout() {
    PositionLayout layout;
    layout.name = QStringLiteral("USE_import");
    layout.exchange = QStringLiteral("USE");
    layout.lineDate.byCharacters = layout.expiryDate.byCharacters = true;
    layout.storesLineDate = false;
    layout.instrumentField = 9;
    layout.instrumentFromCode = true;
    layout.symbolField = 10;
    layout.expiryField = 11;
    layout.emptyOptionType = QStringLiteral("FX");
    layout.texts = {{"SEG_IND", 1}, {"SETT_TYPE", 2}, {"CMCODE", 3},  {"MEMTYPE", 4},    {"TMCODE", 5},
                    {"ACTYPE", 6},  {"CLIENTCD", 7},  {"SYMBOL", 10}, {"OPTIONTYPE", 13}};
    layout.numbers = {{"STRIKE_PRICE", 12}, {"CALEVEL", 15}};
    addQuantities(layout, 16);
    return layout;
}

std::optional<PositionLayout> positionLayoutFor(const QString& exchange, bool clearing) {
    if (exchange == QLatin1String("MCX"))
        return mcxPositionLayout();
    if (exchange == QLatin1String("NCDEX"))
        return ncdexPositionLayout();
    if (exchange == QLatin1String("NSE"))
        return clearing ? nclNsePositionLayout() : nsePositionLayout();
    if (exchange == QLatin1String("USE"))
        return usePositionLayout();
    if (exchange == QLatin1String("BSE"))
        return clearing ? icclPositionLayout() : bsePositionLayout();
    return std::nullopt;
}

}  // namespace velto::trades

/*
 * Describes the two-sided clearing files as data: one ClearingLayout for each import procedure,
 * holding its table, control file builder, name checks, field count and the function that turns a
 * line into its sides. A shared builder fills in what the TR01 procedures have in common, and
 * single entries then assign over what differs. A lookup by procedure name hands out layouts from
 * a map built once. Field positions and control file lists describe the same line in two ways, so
 * a change to one needs the same change in the other.
 */
#include "ClearingLayout.h"
#include "TwoSidedTrade.h"

#include <array>
#include <map>

namespace velto::trades {

namespace {

// The TR01 layout's fields, from 0.
const TwoSidedFields kTr01{0, 1, 4, 5, 6, 7, 8, 12, 13, 14, 43, {10, 30, 32, 34, 20}, {11, 31, 33, 35, 22}};
// A line needs its sides' fields; the order time after them may be missing.
constexpr qsizetype kFieldsRead = 36;

}  // namespace

// Lends the positions to NSEImportTR01, so that it and the bulk layouts take each value from the
// same field. The struct lives as long as the program, so the reference stays good.
const TwoSidedFields& tr01Fields() { return kTr01; }

namespace {
// The TRCM file: the same sides, the order time two places on and the
// member code both sides carry last, which a line must give.
const TwoSidedFields kTrcm{0, 1, 4, 5, 6, 7, 8, 12, 13, 14, 44, {10, 30, 32, 34, 20}, {11, 31, 33, 35, 22}, 46, "TRCM"};
// The highest position read is the member code at 46, so a line needs 47 fields.
constexpr qsizetype kTrcmFields = 47;

// Builds what the TR01 procedures share. A caller whose file differs assigns over the returned
// layout before it goes into the map.
ClearingLayout tr01(const char* procedure, QList<NameCheck> nameChecks, QList<int> cpMasters, bool fixedCodes,
                    QStringList contractExchanges) {
    ClearingLayout l;
    l.procedure = QLatin1String(procedure);
    l.rawTable = QStringLiteral("TRCU_TR01");
    l.controlFile = sqlfile_TR01;
    l.nameChecks = std::move(nameChecks);
    // The last position the sides need is 35, hence 36 fields; the order time at 43 lies beyond
    // them.
    l.fieldsRequired = kFieldsRead;
    // kTr01 is a namespace constant, so the lambda captures nothing and can be kept in the layout
    // after this call ends.
    l.sides = [](const QStringList& fields, const ImportParams& p) { return twoSidedTrade(fields, p, kTr01); };
    l.policy = twoSidedPolicy();
    // Set on top of the shared policy, so twoSidedPolicy alone does not carry it; NSEImportTR01
    // sets the same value for itself.
    l.policy.oneOrderLine = StagingPolicy::OneOrderLine::TradeClient;
    l.cpMasters = std::move(cpMasters);
    l.fixedCodes = fixedCodes;
    l.contractExchanges = std::move(contractExchanges);
    return l;
}

}  // namespace

// The staging rules that both the layouts here and NSEImportTR01 start from, so that trades staged
// by either are compared by the same duplicate key. A change here reaches both.
StagingPolicy twoSidedPolicy() {
    StagingPolicy policy;
    policy.key = DuplicateKey::TradeOrderUnitOrSide;
    policy.needsUserId = false;
    policy.needsTmId = true;
    policy.filterA = policy.filterV = true;
    return policy;
}

namespace {

// The field lines of the TR01 layout's first 36 fields, which the TRCM
// file shares: name, the field trimmed (none: loaded as it stands) and the
// separator, as older versions wrote them.
QList<ControlField> fieldLines(std::initializer_list<std::array<const char*, 3>> list) {
    QList<ControlField> made;
    // The trim name must be a string, empty and not null, because its first character is read to
    // choose: "TRADENO" gives trimOf of that name, "" gives an empty text.
    for (const auto& [name, trim, separator] : list)
        made.append({QLatin1String(name), *trim ? trimOf(QLatin1String(trim)) : QString(), QLatin1String(separator)});
    return made;
}

// The order is that of the file, and the positions in kTr01 and kTrcm count along it: BUYTMID is
// the eleventh entry, hence 10, and BUY_USERID the thirty-first, hence 30. An entry added or
// dropped shifts those after it. Positions 20 and 22 are loaded under the names TEMP9 and TEMP11.
QList<ControlField> tr01Sides() {
    return fieldLines({
        {"TRADENO", "TRADENO", ","},
        {"TRADEDATE", "", ","},
        {"TEMP1", "", ","},
        {"TEMP2", "", ","},
        {"INSTRUMENT_TYPE", "", ","},
        {"SYMBOL", "", ","},
        {"EXPIRYDATE", "EXPIRYDATE", ","},
        {"STRIKEPRICE", "", ","},
        {"OPTIONTYPE", "OPTIONTYPE", ","},
        {"TEMP3", "", ","},
        {"BUYTMID", "BUYTMID", ","},
        {"SELLTMID", "SELLTMID", ","},
        {"TRADEPRICE", "", ","},
        {"TRADE_TIME", "", ","},
        {"TRADEQTY", "", ","},
        {"TEMP4", "", " ,"},
        {"TEMP5", "", " ,"},
        {"TEMP6", "", " ,"},
        {"TEMP7", "", " ,"},
        {"TEMP8", "", " ,"},
        {"TEMP9", "", " ,"},
        {"TEMP10", "", ","},
        {"TEMP11", "", " ,"},
        {"TEMP12", "", " ,"},
        {"TEMP13", "", ","},
        {"TEMP14", "", " ,"},
        {"TEMP15", "", " ,"},
        {"TEMP16", "", " ,"},
        {"TEMP17", "", " ,"},
        {"TEMP18", "", " ,"},
        {"BUY_USERID", "BUY_USERID", ","},
        {"SELL_USERID", "SELL_USERID", ","},
        {"BUY_ORDERNO", "BUY_ORDERNO", ","},
        {"SELL_ORDERNO", "SELL_ORDERNO", " ,"},
        {"BUY_CLIENTCODE", "BUY_CLIENTCODE", ","},
        {"SELL_CLIENTCODE", "SELL_CLIENTCODE", ","},
    });
}

}  // namespace

// The field list is built on the first call and reused, as only the path and the owner vary. Seven
// TEMP fields after the 36 shared ones take positions 36 to 42, which puts ORDTIME at 43, where
// kTr01 has it.
QString sqlfile_TR01(const QString& path, const QString& owner) {
    // TEMP19 to TEMP25 take trimmed copies of fields five places before them.
    static const QList<ControlField> fields = tr01Sides() + fieldLines({
                                                                {"TEMP19", "TEMP14", ","},
                                                                {"TEMP20", "TEMP15", ","},
                                                                {"TEMP21", "TEMP16", ","},
                                                                {"TEMP22", "TEMP17", ","},
                                                                {"TEMP23", "TEMP18", ","},
                                                                {"TEMP24", "TEMP19", ","},
                                                                {"TEMP25", "TEMP20", ","},
                                                                {"ORDTIME", "ORDTIME", ")"},
                                                            });
    // The table is the one tr01 names as rawTable, here in lower case and with its owner in front.
    return controlFileText(QStringLiteral(" options (rows=100,silent=feedback) "), path,
                           owner + QStringLiteral(".trcu_tr01"), fields);
}

QString sqlimpBSETMCM_NEW(const QString& path, const QString& owner) {
    static const QList<ControlField> fields = [] {
        QList<ControlField> list = tr01Sides();
        // Eight fields, each trimmed from itself, take positions 36 to 43. ORDTIME then falls at
        // 44, EXCHFLAG at 45 and TMCODE at 46, which are the places kTrcm counts on.
        for (int i = 19; i <= 26; ++i) {
            const QString name = QStringLiteral("TEMP%1").arg(i);
            list.append({name, trimOf(name), QStringLiteral(",")});
        }
        list += fieldLines({{"ORDTIME", "ORDTIME", ","}});
        // As older versions wrote the last two.
        list.append({QStringLiteral("EXCHFLAG"), QStringLiteral("TRIM(:EXCHFLAG)"), QStringLiteral(",")});
        // The last field carries the closing bracket where the others carry a comma, as ORDTIME
        // does in sqlfile_TR01; a field added after it has to take the bracket over.
        list.append({QStringLiteral("TMCODE"), QStringLiteral("TRIM(:TMCODE)"), QStringLiteral(")")});
        return list;
    }();
    return controlFileText(QStringLiteral("options (rows=100000,silent=feedback) "), path,
                           owner + QStringLiteral(".BSETRCM01"), fields);
}

// Answers a pointer into the static map, good for the life of the program and not the caller's to
// delete, or null for a procedure not listed here. Names are compared with their case.
const ClearingLayout* tr01Layout(const QString& procedure) {
    using F = FileType;
    // These two checks are needed only while the map is first built, which copies them into its
    // entries.
    const NameCheck tr02HoldsTr01{F::Tr02, "TR01", false, "Trade File is Invalid"};
    const NameCheck tr01HoldsTr02{F::Tr01, "TR02", false, "Trade File is Invalid"};
    static const std::map<QString, ClearingLayout> layouts = {
        // BSE's TRCM file: no name checks; BSE's trades pass on either list.
        {QStringLiteral("BSEIMPORTTRCM_BSE"),
         [] {
             // Starts from the TR01 layout and replaces what TRCM has otherwise. The table,
             // control file, field count and sides function belong together: changing one alone
             // would load or read the line by another layout.
             ClearingLayout l =
                 tr01("BSEIMPORTTRCM_BSE", {}, {2, 3, 4, 5}, false, {QStringLiteral("NSE"), QStringLiteral("BSE")});
             l.rawTable = QStringLiteral("BSETRCM01");
             l.controlFile = sqlimpBSETMCM_NEW;
             l.dataStreamed = true;
             l.fieldsRequired = kTrcmFields;
             l.sides = [](const QStringList& fields, const ImportParams& p) { return twoSidedTrade(fields, p, kTrcm); };
             return l;
         }()},
        {QStringLiteral("NSEIMPORTTR01_New"), tr01("NSEIMPORTTR01_New",
                                                   {tr02HoldsTr01,
                                                    tr01HoldsTr02,
                                                    {std::nullopt, "NSE", true, "Wrong Exch Selected"},
                                                    {F::Tr01, "BSE", false, "NOT Belong to given Exchange", true}},
                                                   {2, 3, 4, 5}, true, {QStringLiteral("NSE")})},
        {QStringLiteral("NSEIMPORTTR01_New_MCX"),
         tr01("NSEIMPORTTR01_New_MCX", {tr02HoldsTr01, tr01HoldsTr02}, {5}, false, {QStringLiteral("MCX")})},
        // BSE's own contract list holds BSE's contracts; older versions
        // checked NSE's alone and refused a file of BSE's own.
        {QStringLiteral("NSEIMPORTTR01_New_BSE"),
         [&] {
             // This lambda is called on the spot, so capturing the local checks by reference
             // cannot outlast them.
             ClearingLayout l = tr01(
                 "NSEIMPORTTR01_New_BSE",
                 {tr02HoldsTr01, tr01HoldsTr02, {F::Tr01, "NSE", false, "Trade File NOT Belong to Given Exchange "}},
                 {2, 3, 4, 5}, false, {QStringLiteral("NSE"), QStringLiteral("BSE")});
             l.emptyDatePasses = true;
             return l;
         }()},
    };
    const auto found = layouts.find(procedure);
    return found == layouts.end() ? nullptr : &found->second;
}

}  // namespace velto::trades

/*
 * Describes NCL's two-sided files to the common import. Three procedures share one field map, raw
 * table and control file, and differ in their name checks, fixed codes and the exchanges whose
 * contracts they accept; nclTrLayout picks among them by name. The column list in sqlNCLTR and the
 * positions in kNcl describe the same line separately, so a change to the file's columns has to be
 * made in both.
 */
#include "ClearingLayout.h"
#include "TwoSidedTrade.h"

#include <map>

namespace velto::trades {

namespace {

// The NCL TR01/TR02 layout's fields, from 0; the order time is the trade's.
const TwoSidedFields kNcl{0, 1, 5, 6, 8, 9, 10, 16, 17, 18, 17, {14, 34, 36, 38, 24}, {15, 35, 37, 39, 26}};
// The highest position kNcl reads is 39, the selling side's client, so 40 fields are needed. The
// columns from BUY_REMARK on may be missing from a line.
constexpr qsizetype kFieldsRead = 40;

ClearingLayout ncl(const char* procedure, QList<NameCheck> nameChecks, bool fixedCodes, QStringList contractExchanges) {
    ClearingLayout l;
    l.procedure = QLatin1String(procedure);
    l.rawTable = QStringLiteral("NCLCUTR02");
    l.controlFile = sqlNCLTR;
    l.nameChecks = std::move(nameChecks);
    // Must agree with skip=1 in sqlNCLTR, or the loader and stageFile would start at different
    // lines.
    l.headingLines = 1;
    l.dataStreamed = true;
    l.fieldsRequired = kFieldsRead;
    l.sides = [](const QStringList& fields, const ImportParams& p) { return twoSidedTrade(fields, p, kNcl); };
    l.policy = twoSidedPolicy();
    // Set after the whole policy is assigned, which would otherwise overwrite it.
    l.policy.oneOrderLine = StagingPolicy::OneOrderLine::Trade;
    l.fixedCodes = fixedCodes;
    l.contractExchanges = std::move(contractExchanges);
    return l;
}

}  // namespace

QString sqlNCLTR(const QString& path, const QString& owner) {
    static const QList<ControlField> fields = [] {
        const QStringList names =
            QStringLiteral(
                "TRADENO TRADEDATE ACTTYPE MKTTYPE TEMP1 INSTRUMENT_TYPE SYMBOL TEMP2 EXPIRYDATE "
                "STRIKEPRICE OPTIONTYPE CORPACTVALUE TEMP3 TEMP4 BUYTMID SELLTMID TRADEPRICE "
                "TRADE_TIME TRADEQTY TOKENNO BUYBRANCH BUYCMCD SELLCMCD SELLBRANCH BUY_CUSTODIAN "
                "BUY_SIDE_CONF SELL_CUSTODIAN SELL_SIDE_CONF B_COVER_UNCOVER_FLAG "
                "S_COVER_UNCOVER_FLAG BUY_OLD_CUSTODIAN BUYOLDCMCD SELL_OLD_CUSTODIAN SELLOLDCMCD "
                "BUY_USERID SELL_USERID BUY_ORDERNO SELL_ORDERNO BUY_CLIENTCODE SELL_CLIENTCODE "
                "BUY_REMARK SELL_REMARK BUY_POSITION SELL_POSITION BUY_PROP_CLIENT "
                "SELL_PROP_CLIENT TEMP5 TEMP6 CONTROLFLAG TRADEEXCTIME TEMP8 TEMP9 TEMP10 TEMP11")
                .split(QLatin1Char(' '));
        const QStringList trimmed = {QStringLiteral("TRADENO"), QStringLiteral("EXPIRYDATE"),
                                     QStringLiteral("OPTIONTYPE"), QStringLiteral("BUYTMID"),
                                     QStringLiteral("SELLTMID")};
        const QStringList spaced = QStringLiteral(
                                       "TEMP1 TEMP2 TEMP3 TEMP4 TOKENNO BUYBRANCH BUYCMCD SELLCMCD BUY_CUSTODIAN "
                                       "BUY_SIDE_CONF SELL_SIDE_CONF B_COVER_UNCOVER_FLAG S_COVER_UNCOVER_FLAG "
                                       "BUY_OLD_CUSTODIAN BUYOLDCMCD")
                                       .split(QLatin1Char(' '));
        // Every column from this one on is trimmed, whatever the `trimmed` list says. If the name
        // were changed in `names` alone, indexOf would give -1 and every column would be trimmed.
        const qsizetype trimmedFrom = names.indexOf(QStringLiteral("BUY_USERID"));
        QList<ControlField> made;
        for (qsizetype i = 0; i < names.size(); ++i) {
            const QString& name = names[i];
            const bool trim = i >= trimmedFrom || trimmed.contains(name);
            // The last column closes the list, so TEMP11 gets ")", while TEMP1 gets " ," and
            // TRADEDATE a plain ",". The last position is tested first, so it wins over the
            // `spaced` list.
            const QString separator = i + 1 == names.size()   ? QStringLiteral(")")
                                      : spaced.contains(name) ? QStringLiteral(" ,")
                                                              : QStringLiteral(",");
            made.append({name, trim ? trimOf(name) : QString(), separator});
        }
        return made;
    }();
    return controlFileText(QStringLiteral(" options (rows=100,silent=feedback,skip=1) "), path,
                           owner + QStringLiteral(".NCLCUTR02"), fields);
}

const ClearingLayout* nclTrLayout(const QString& procedure) {
    using F = FileType;
    // A check counts only for its own option: with NclTr02 chosen, a name holding "TR01" is
    // refused, while a name holding neither text passes this check and the next.
    const NameCheck tr02HoldsTr01{F::NclTr02, "TR01", false, "Trade File is Invalid"};
    const NameCheck tr01HoldsTr02{F::NclTr01, "TR02", false, "Trade File is Invalid"};
    const NameCheck holdsNse{F::NclTr01, "NSE", false, "Trade File NOT Belong to Given Exchange "};
    // Built once, on the first call, and never changed, so pointers to its layouts stay valid for
    // the imports that refer to them. Each key must equal the name given to ncl, which the import
    // returns as its own.
    static const std::map<QString, ClearingLayout> layouts = {
        {QStringLiteral("NCLIMPORTTR01_2_New"),
         ncl("NCLIMPORTTR01_2_New",
             {tr02HoldsTr01, tr01HoldsTr02, {F::NclTr01, "BSE", false, "NOT Belong to given Exchange", true}}, true,
             {QStringLiteral("NSE")})},
        // BSE's trades pass on BSE's own contract list too, as the BSE TR01
        // reader's do.
        {QStringLiteral("NCLIMPORTTR01_2_New_BSE"),
         ncl("NCLIMPORTTR01_2_New_BSE", {tr02HoldsTr01, tr01HoldsTr02, holdsNse}, false,
             {QStringLiteral("NSE"), QStringLiteral("BSE")})},
        {QStringLiteral("NCLIMPORTTR01_2_New_MCX"),
         ncl("NCLIMPORTTR01_2_New_MCX", {tr02HoldsTr01, tr01HoldsTr02, holdsNse}, false, {QStringLiteral("MCX")})},
    };
    const auto found = layouts.find(procedure);
    return found == layouts.end() ? nullptr : &found->second;
}

}  // namespace velto::trades

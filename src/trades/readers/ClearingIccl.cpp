#include "ClearingLayout.h"
#include "TwoSidedTrade.h"

namespace velto::trades {

namespace {

// The BFX TR02 file's columns, in file order, as the staging table holds them.
const QStringList& icclColumns() {
    static const QStringList columns =
        QStringLiteral(
            "TRDNO TRADEDATE TRDSTATUS SEGIND TEMP1 INSTTYPE SYMBOL TEMP2 EXPDATE STKPRICE OPTTYPE TEMP3 TEMP4 "
            "TEMP5 B_TM S_TM TRDPRICE TRDTIME TRDQTY TEMP6 TRD_B_BRANCH B_CMCODE S_CMCODE TRD_S_BRANCH "
            "B_CUSTODIAN B_SIDE_CONF S_CUSTODIAN S_SIDE_CONF B_COVER_UNCOVER_FLAG S_COVER_UNCOVER_FLAG "
            "B_OLD_CUSTODIAN B_OLD_CMCODE S_OLD_CUSTODIAN S_OLD_CMCODE TRDBUYER TRDSELLER B_ORDID S_ORDID "
            "B_ACCOUNTNO S_ACCOUNTNO B_REMARK S_REMARK B_POSITION S_POSITION B_PROP_CL_FLAG S_PROP_CL_FLAG "
            "B_ORD_ACTIVE_FLAG S_ORD_ACTIVE_FLAG TEMP7 TRDEXECTIME ORDTIME TEMP8 EXCHFLAG TMID_RESP_EXCH")
            .split(QLatin1Char(' '));
    return columns;
}

// The fields, from 0: the whole trade number, the trade's status, and each
// side's CTCL id beside its member, user, order, client and custodian.
const TwoSidedFields kIccl = [] {
    TwoSidedFields f{0, 1, 5, 6, 8, 9, 10, 16, 17, 18, 50, {14, 34, 36, 38, 24, 20}, {15, 35, 37, 39, 26, 23}};
    f.fileType = "";
    f.tradeNoFrom = 0;
    f.tradeStatus = 2;
    return f;
}();

ClearingLayout iccl() {
    ClearingLayout l;
    l.procedure = QStringLiteral("ICCL_BFX_TR02");
    l.rawTable = QStringLiteral("ICCLBFXTRCM");
    l.controlFile = [](const QString&, const QString& owner) { return sqlimpICCLBFXTRCM(owner); };
    l.headingLines = 1;
    l.dataStreamed = true;
    l.dateForm = files::DateForm::DdMonYyyySpaced;
    l.fieldsRequired = kIccl.orderTime;  // the order time and what follows may be missing
    l.sides = [](const QStringList& fields, const ImportParams& p) { return twoSidedTrade(fields, p, kIccl); };
    l.policy = twoSidedPolicy();
    l.policy.needsUserId = true;
    l.policy.filterC = true;
    l.policy.oneOrderLine = StagingPolicy::OneOrderLine::TradeOrder;
    // The member's default client first, then the client of the row's UCC.
    l.ownStatements = QList<int>{7, 6};
    l.dropsIgnoredTrades = true;
    l.reverseCodes = &FirmVariants::bseReverseByClientCode;
    l.contractExchanges = {QStringLiteral("BSE")};
    l.validation = StagedTradeValidator::Kind::Bse;
    return l;
}

}  // namespace

QString sqlimpICCLBFXTRCM(const QString& owner) {
    QString text = QStringLiteral(
                       "options (rows=100000,silent=feedback ,skip=1) \n"
                       "Load Data\n"
                       "INFILE * \n"
                       "INTO TABLE %1.ICCLBFXTRCM TRUNCATE\n"
                       "FIELDS TERMINATED BY ',' OPTIONALLY ENCLOSED BY '\"'\n"
                       "TRAILING NULLCOLS\n"
                       "(\n")
                       .arg(owner);
    const QStringList& columns = icclColumns();
    for (qsizetype i = 0; i < columns.size(); ++i)
        text += QStringLiteral("%1          \"%2\"%3\n")
                    .arg(columns[i], trimOf(columns[i]),
                         i + 1 == columns.size() ? QStringLiteral(")") : QStringLiteral(","));
    return text;
}

const ClearingLayout* icclLayout(const QString& procedure) {
    static const ClearingLayout layout = iccl();
    return procedure == layout.procedure ? &layout : nullptr;
}

}  // namespace velto::trades

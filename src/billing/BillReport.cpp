/*
 * Turns stored trades and bills into the rows of the printed bill and puts them on the layout.
 * billReportRows hands back a source that reads nothing until it is opened; it then reads the
 * exchange's parameter row, runs one query joining trades to their bills, and passes each finished
 * row to the sink. Rows are filled by position, so kFields, the SELECT's column numbers and the
 * late inserts of the tax names have to agree. billReport adds the heading and the layout to such
 * a source.
 */
#include "BillReport.h"

#include "BillType.h"
#include "common/ContractMultiplier.h"
#include "common/ParameterRow.h"
#include "common/Rounding.h"
#include "common/SettingsRows.h"
#include "masters/ContractName.h"

#include <cmath>

namespace velto::billing {

namespace {

// The order here is the order of every row billReportRows builds. The first 28 fields come from
// the trade, bill, client and company, then the charges of kCharges with nine names and controls
// set among them, then the three net fields: 28 + 18 + 9 + 3 = 58.
const QStringList kFields{QStringLiteral("EXCHANGE"),    QStringLiteral("GR"),          QStringLiteral("BILLDATE"),
                          QStringLiteral("COMPANY"),     QStringLiteral("ADD1"),        QStringLiteral("ADD2"),
                          QStringLiteral("ADD3"),        QStringLiteral("ADD4"),        QStringLiteral("PAR_CODE"),
                          QStringLiteral("PAR_NAME"),    QStringLiteral("PAR_ADD1"),    QStringLiteral("PAR_ADD2"),
                          QStringLiteral("PAR_ADD3"),    QStringLiteral("PAR_ADD4"),    QStringLiteral("BILLNO"),
                          QStringLiteral("BDATE"),       QStringLiteral("CONTRACT"),    QStringLiteral("TRADE_DATE"),
                          QStringLiteral("OPTIONTYPE"),  QStringLiteral("MULTIPLIER"),  QStringLiteral("TRN_QTY"),
                          QStringLiteral("TRADEPRICE"),  QStringLiteral("STRIKEPRICE"), QStringLiteral("NETPRICE"),
                          QStringLiteral("TRADESTATUS"), QStringLiteral("DIFF"),        QStringLiteral("PVALUE"),
                          QStringLiteral("SVALUE"),      QStringLiteral("STAX"),        QStringLiteral("NSETAX"),
                          QStringLiteral("STAMP"),       QStringLiteral("STAX_TURN"),   QStringLiteral("STAX_STAMP"),
                          QStringLiteral("TAX1"),        QStringLiteral("TAX2"),        QStringLiteral("STAX_TAX1"),
                          QStringLiteral("STAX_TAX2"),   QStringLiteral("TAX1NARR"),    QStringLiteral("TAX1CONTROL"),
                          QStringLiteral("TAX2NARR"),    QStringLiteral("TAX2CONTROL"), QStringLiteral("STAMPDUTYNARR"),
                          QStringLiteral("TAX3"),        QStringLiteral("STAX_TAX3"),   QStringLiteral("TAX3NARR"),
                          QStringLiteral("TAX3CONTROL"), QStringLiteral("TAX4"),        QStringLiteral("TAX4NARR"),
                          QStringLiteral("TAX4CONTROL"), QStringLiteral("SBC_STAX"),    QStringLiteral("KKC_STAX"),
                          QStringLiteral("CGST"),        QStringLiteral("SGST"),        QStringLiteral("IGST"),
                          QStringLiteral("UTT"),         QStringLiteral("NETAMT"),      QStringLiteral("NETCAPTION"),
                          QStringLiteral("NETABS")};

// The bill's charges, in the report's order after the trade's values.
const QStringList kCharges{QStringLiteral("STAX"),      QStringLiteral("NSETAX"),     QStringLiteral("STAMP"),
                           QStringLiteral("STAX_TURN"), QStringLiteral("STAX_STAMP"), QStringLiteral("TAX1"),
                           QStringLiteral("TAX2"),      QStringLiteral("STAX_TAX1"),  QStringLiteral("STAX_TAX2"),
                           QStringLiteral("TAX3"),      QStringLiteral("STAX_TAX3"),  QStringLiteral("TAX4"),
                           QStringLiteral("SBC_STAX"),  QStringLiteral("KKC_STAX"),   QStringLiteral("CGST"),
                           QStringLiteral("SGST"),      QStringLiteral("IGST"),       QStringLiteral("UTT")};

}  // namespace

const QStringList& billReportFields() { return kFields; }

// Gives one kind for each field, in the order of kFields. A field named in neither list counts as
// text, so a new numeric or date field needs its name here too, unless it is a charge in kCharges.
std::vector<db::FieldKind> billReportKinds() {
    using Kind = db::FieldKind;
    const QStringList dates{QStringLiteral("BILLDATE"), QStringLiteral("BDATE"), QStringLiteral("TRADE_DATE")};
    const QStringList numbers =
        QStringList{QStringLiteral("MULTIPLIER"),  QStringLiteral("TRN_QTY"),  QStringLiteral("TRADEPRICE"),
                    QStringLiteral("STRIKEPRICE"), QStringLiteral("NETPRICE"), QStringLiteral("DIFF"),
                    QStringLiteral("PVALUE"),      QStringLiteral("SVALUE"),   QStringLiteral("NETAMT"),
                    QStringLiteral("NETABS")} +
        kCharges;
    std::vector<db::FieldKind> kinds;
    for (const QString& f : kFields)
        kinds.push_back(dates.contains(f) ? Kind::Date : numbers.contains(f) ? Kind::Number : Kind::Text);
    return kinds;
}

namespace {

// The bill kind's condition on the trade `f` and the bill `b`.
QString kindCondition(BillReportKind kind) {
    // Trades and bills are joined on client, day and exchange alone, so a client with a futures
    // bill and an option bill on one day would have each trade under both. Testing the instrument
    // as well as the bill number keeps a trade with its own kind of bill.
    switch (kind) {
    case BillReportKind::FutureMtm:
        return QStringLiteral(
            "f.TRADE_DATE <> f.EXPIRYDATE AND b.BILLNO LIKE 'DLYMTM%' AND f.INSTRUMENT_TYPE LIKE 'FUT%'");
    case BillReportKind::OptionPremium:
        return QStringLiteral(
            "f.TRADE_DATE <> f.EXPIRYDATE AND b.BILLNO LIKE 'OPTDLY%' AND f.INSTRUMENT_TYPE LIKE 'OPT%'");
    case BillReportKind::FutureExpiry:
        return QStringLiteral(
            "f.TRADE_DATE = f.EXPIRYDATE AND b.BILLNO LIKE 'DLYEXP%' AND f.INSTRUMENT_TYPE LIKE 'FUT%'");
    case BillReportKind::OptionExpiry:
        return QStringLiteral(
            "f.TRADE_DATE = f.EXPIRYDATE AND b.BILLNO LIKE 'OPTEXP%' AND f.INSTRUMENT_TYPE LIKE 'OPT%'");
    // Leaves the switch for the condition below it, which has no test on the expiry day.
    case BillReportKind::AllBills:
        break;
    }
    // The futures go with the DLY bills, the options with the OPT bills; an
    // older MTMEDY bill goes with neither.
    return QStringLiteral(
        "SUBSTR(f.INSTRUMENT_TYPE, 1, 3) = CASE WHEN SUBSTR(b.BILLTYPE, 1, 3) = 'DLY' THEN 'FUT' "
        "ELSE SUBSTR(b.BILLTYPE, 1, 3) END");
}

bool isExpiry(BillReportKind kind) {
    return kind == BillReportKind::FutureExpiry || kind == BillReportKind::OptionExpiry;
}

QString orDefault(const QString& text, const char* fallback) {
    return text.isEmpty() ? QString::fromLatin1(fallback) : text;
}

}  // namespace

// The request is copied into the source but the session is held by reference, so the session must
// outlive the source and every reading of it.
report::RowSource billReportRows(const Session& s, const BillReportRequest& r, bool byClient) {
    return report::RowSource(
        kFields,
        [&s, r, byClient](const report::RowSource::Sink& sink) {
            // The exchange's parameter row is read before the bills' query
            // opens: one query streams at a time.
            const std::optional<ParameterRow> pa = ParameterRow::of(
                s, r.exchange,
                {QStringLiteral("COMPANY"), QStringLiteral("ADD1"), QStringLiteral("ADD2"), QStringLiteral("ADD3"),
                 QStringLiteral("ADD4"), QStringLiteral("TAX1NARR"), QStringLiteral("TAX1CONTROL"),
                 QStringLiteral("TAX2NARR"), QStringLiteral("TAX2CONTROL"), QStringLiteral("STAMPDUTYNARR"),
                 QStringLiteral("TAX3NARR"), QStringLiteral("TAX3CONTROL"), QStringLiteral("TAX4NARR"),
                 QStringLiteral("TAX4CONTROL")});
            // Without a parameter row for the exchange the source ends with no rows and no error,
            // so the report comes out empty.
            if (!pa)
                return;
            // The columns are read by number further down, so a new one shifts all after it; the
            // charges stand last, from column 25, because their count follows kCharges. All joins
            // are inner: a trade whose client has no master row or no exchange settings row is
            // left out. The bill's columns repeat on each of its trades, so a bill of three trades
            // gives its charges and net three times, and they must not be summed over rows.
            QString sql =
                QStringLiteral(
                    "SELECT f.EXCHANGE, b.BDATE, b.BILLDATE, p.PAR_CODE, p.PAR_NAME, p.PAR_ADD1, "
                    "p.PAR_ADD2, p.PAR_ADD3, p.PAR_ADD4, b.BILLNO, f.INSTRUMENT_TYPE, f.SYMBOL, "
                    "f.EXPIRYDATE, f.TRADE_DATE, f.OPTIONTYPE, %8, f.TRN_QTY, f.TRADEPRICE, "
                    "f.STRIKEPRICE, f.NETPRICE, f.TRADESTATUS, f.TRN_BROK, f.REF_PRICE, "
                    "%7, b.NETAMT, b.%1 FROM %2 f JOIN %3 p ON p.PAR_CODE = f.CLIENTCODE JOIN %4 b "
                    "ON b.CLIENTID = f.CLIENTCODE AND b.BDATE = f.TRADE_DATE AND b.EXCHANGE = f.EXCHANGE "
                    "JOIN %5 p1 ON p1.PARTY_CD = f.CLIENTCODE AND p1.EXCHANGE = f.EXCHANGE "
                    "WHERE f.EXCHANGE = ? AND f.TRADE_DATE >= ? AND f.TRADE_DATE <= ? AND %6")
                    .arg(kCharges.join(QStringLiteral(", b.")), s.table(tables::CUTRNMAST), s.table(tables::CUPARTYMST),
                         s.table(tables::CUBILL), settingsJoinSql(s), kindCondition(r.kind),
                         brokerageMethodSql(QStringLiteral("p1")), multiplierSql(QStringLiteral("f.MULTIPLIER")));
            db::Params params{r.exchange, r.from, r.to};
            if (!r.branch.isEmpty()) {
                sql += QStringLiteral(" AND p.BRANCHIND = ?");
                params.add(r.branch);
            }
            if (!r.fromClient.isEmpty()) {
                sql += QStringLiteral(" AND p.PAR_CODE >= ? AND p.PAR_CODE <= ?");
                // A last client left empty is bound as a null text, which no code compares as less
                // than or equal to, so nobody is listed. A last client given without a first is
                // never looked at.
                params.add(r.fromClient).add(r.toClient.isEmpty() ? QVariant(QString()) : QVariant(r.toClient));
            }
            if (!r.group.isEmpty()) {
                sql += QStringLiteral(" AND p.GROUPCLIENT = ?");
                params.add(r.group);
            }
            // Either order keeps the rows of one day and client next to each other, which is the
            // pair the page key GR is made of; TRN_SLNO then fixes the order inside a bill.
            sql += byClient ? QStringLiteral(" ORDER BY p.PAR_CODE, b.BDATE, b.BILLNO, f.TRN_SLNO")
                            : QStringLiteral(" ORDER BY b.BDATE, p.PAR_CODE, b.BILLNO, f.TRN_SLNO");
            const QVariant stampNarr =
                isExpiry(r.kind) ? QVariant() : QVariant(pa->text(QStringLiteral("STAMPDUTYNARR")));
            auto q = s.db().query(sql, params);
            while (q.next()) {
                const double qty = q.number(16);
                const double brok = q.number(21);
                const std::optional<double> refPrice =
                    q.isNull(22) ? std::nullopt : std::optional<double>(q.number(22));
                // The value keeps the quantity's sign, minus for a sale. With no reference price,
                // 100.25 times -50 at a multiplier of 1 gives -5012.50.
                const double value = roundDecimal(amountPrice(q.number(17), refPrice) * qty * q.number(15), 2);
                const QString method = q.text(23);
                const bool withBrokerage = method == QLatin1String("Pay") || method == QLatin1String("Charge");
                // The brokerage is added before the sign is dropped, so a positive one raises a
                // purchase and lowers a sale: 10.00 makes 5012.50 into 5022.50, and -5012.50 into
                // -5002.50, shown as 5002.50. Under other methods the value stands alone.
                const double side = std::fabs(withBrokerage ? value + brok : value);
                // Fills the first 28 fields in the order of kFields. The last two are the purchase
                // and the sale side, of which at least one is 0; a quantity of 0 leaves both at 0.
                QVariantList row{q.text(0),
                                 q.date(1).toString(QStringLiteral("yyyyMMdd")) + q.text(3),
                                 q.value(2),
                                 pa->text(QStringLiteral("COMPANY")),
                                 pa->text(QStringLiteral("ADD1")),
                                 pa->text(QStringLiteral("ADD2")),
                                 pa->text(QStringLiteral("ADD3")),
                                 pa->text(QStringLiteral("ADD4")),
                                 q.text(3),
                                 q.text(4),
                                 q.text(5),
                                 q.text(6),
                                 q.text(7),
                                 q.text(8),
                                 q.text(9),
                                 q.value(1),
                                 masters::contractName(q.text(10), q.text(11), q.date(12)),
                                 q.value(13),
                                 q.value(14),
                                 q.value(15),
                                 qty,
                                 q.value(17),
                                 q.value(18),
                                 q.value(19),
                                 q.value(20),
                                 std::fabs(brok),
                                 qty > 0 ? side : 0.0,
                                 qty < 0 ? side : 0.0};
                for (qsizetype i = 0; i < kCharges.size(); ++i)
                    row << q.number(25 + int(i));
                // The net as the bill posted it to the client's account:
                // credited, he receives it; debited, he pays it.
                const double net = q.number(24);
                // A net of exactly 0 takes the receivable caption. A net of -250.75 prints as
                // payable, with 250.75 in NETABS.
                row << net << QString::fromLatin1(net < 0 ? "Net Amount Payable" : "Net Amount Receivable")
                    << std::fabs(net);
                // The charges' names go among the charges, where the layout reads them.
                auto at = [](const char* field) { return kFields.indexOf(QLatin1String(field)); };
                // Each insert moves what follows it, so these must run from the lowest field to
                // the highest. With 37 values before it, TAX1NARR goes to index 37; after five
                // inserts TAX3 stands at 42 and STAX_TAX3 at 43, leaving 44 for TAX3NARR. Inserted
                // first, TAX3NARR would be pushed on by the five others.
                row.insert(at("TAX1NARR"), orDefault(pa->text(QStringLiteral("TAX1NARR")), "Tax1 Charges"));
                row.insert(at("TAX1CONTROL"), pa->text(QStringLiteral("TAX1CONTROL")));
                row.insert(at("TAX2NARR"), orDefault(pa->text(QStringLiteral("TAX2NARR")), "Tax2 Charges"));
                row.insert(at("TAX2CONTROL"), pa->text(QStringLiteral("TAX2CONTROL")));
                row.insert(at("STAMPDUTYNARR"), stampNarr);
                row.insert(at("TAX3NARR"), orDefault(pa->text(QStringLiteral("TAX3NARR")), "Tax3 Charges"));
                row.insert(at("TAX3CONTROL"), pa->text(QStringLiteral("TAX3CONTROL")));
                row.insert(at("TAX4NARR"), orDefault(pa->text(QStringLiteral("TAX4NARR")), "Tax4 Charges"));
                row.insert(at("TAX4CONTROL"), pa->text(QStringLiteral("TAX4CONTROL")));
                sink(row);
            }
        },
        billReportKinds());
}

// Leaves byClient at its default, so the pages come by day and then by client.
std::shared_ptr<report::Report> billReport(const Session& s, const BillReportRequest& request, const QString& heading) {
    return billReport(billReportRows(s, request), heading);
}

std::shared_ptr<report::Report> billReport(report::RowSource rows, const QString& heading) {
    auto r = std::make_shared<report::Report>(report::namedLayout(QLatin1String(kBillLayout)));
    r->setText(QStringLiteral("heading"), heading);
    r->setDataSource(std::move(rows));
    return r;
}

}  // namespace velto::billing

#include "NseSpeedyImport.h"

#include "LineLayouts.h"
#include "TradeLines.h"

#include <QFileInfo>

namespace velto::trades {

namespace {

ReaderResult stopped(const QString& title, const QString& text, ui::Icon icon, bool impFlag) {
    ReaderResult result;
    result.message = {title, text, icon, ui::Buttons::Ok};
    result.impFlag = impFlag;
    return result;
}

}  // namespace

QString NseSpeedyImport::sqlfile(const QString& path, const QString& owner) {
    QString quoted = path;
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QStringLiteral(
               " options (rows=100,silent=feedback) \n"
               " Load Data\n"
               " INFILE '%1'\n"
               "INTO TABLE %2.trCU TRUNCATE\n"
               "FIELDS TERMINATED BY ',' OPTIONALLY ENCLOSED BY '\"'\n"
               "TRAILING NULLCOLS\n"
               " (TRADENO \"trim(:TRADENO)\",\n"
               " TRSTATUS,\n"
               " SYMBOL \"trim(:SYMBOL)\",\n"
               " INSTRUMENT_TYPE \"trim(:INSTRUMENT_TYPE)\",\n"
               " EXPIRYDATE \"trim(:EXPIRYDATE)\",\n"
               " STRIKEPRICE \"trim(:STRIKEPRICE)\",\n"
               " OPTIONTYPE \"trim(:OPTIONTYPE)\",\n"
               " TEMP1 \"trim(:TEMP1)\",\n"
               " TEMP2 \"trim(:TEMP2)\",\n"
               " TEMP3 \"trim(:TEMP3)\",\n"
               " USERID \"trim(:USERID)\",\n"
               " TEMP4 \"trim(:TEMP4)\",\n"
               " BUYSELLIND \"trim(:BUYSELLIND)\",\n"
               " QTY,\n"
               " TRADEPRICE,\n"
               " TEMP5 \"trim(:TEMP5)\",\n"
               " CLIENTCODE \"trim(:CLIENTCODE)\" ,\n"
               " TMID \"trim(:TMID)\",\n"
               " TEMP6 \"trim(:TEMP6)\",\n"
               " TEMP7 \"trim(:TEMP7)\",\n"
               " TRADEDATE,\n"
               " ORDERNO,\n"
               " TEMP8 \"trim(:TEMP8)\",\n"
               " ORDERDATE,\n"
               " ctclid \" trim(:ctclid)\")\n")
        .arg(quoted, owner);
}

void NseSpeedyImport::prepare(ImportContext& context) {
    sequence_ = std::make_unique<BulkLoadSequence>(context, tables::TRCU.text());
    sequence_->prepare();
}

ReaderResult NseSpeedyImport::run(ImportContext& context) {
    const ImportParams& p = context.params;
    Session& s = context.session;
    db::Connection& c = s.db();
    if (p.path.trimmed().isEmpty() || !QFileInfo(p.path).isFile())
        return stopped(QStringLiteral("Information"), QStringLiteral("Trade File is Missing or Invalid"),
                       ui::Icon::Information, true);

    // Each line is read by the rule of the line-by-line reader of the same
    // file, so the books never depend on which of the two imported it.
    const LineLayout layout = nseTradeFileLayout();
    {
        QStringList fields;
        const auto datedLine = [&](QStringView text) {
            return !LineTradeFrame::splitLine(layout, fields, text) &&
                   LineTradeFrame::lineDate(layout, fields).isValid();
        };
        if (auto empty = emptyFile(p.path, datedLine))
            return *std::move(empty);
        // The file's day: the order date of its first line.
        files::LineReader lines(p.path);
        files::Line first;
        if (!lines.next(first) || LineTradeFrame::splitLine(layout, fields, first.text) ||
            LineTradeFrame::lineDate(layout, fields) != p.tradeDate)
            return stopped(QStringLiteral("Message"), QStringLiteral("File Doesn't belong to given date"),
                           ui::Icon::Information, false);
    }

    ReaderResult result;
    // The loader checks every record; the trades themselves are made from
    // the file's lines below, so the loaded rows would never be read.
    if (!sequence_->checkRecords(sqlfile(p.path, s.user), result, layout.fieldsRead))
        return result;

    if (context.caption)
        context.caption(QStringLiteral("Checking Duplicated Trades"));
    StagingPolicy policy = layout.policy;
    policy.filterExchange = p.exchange;
    // The loader has passed every record; the trades are the file's lines
    // read again by the line rule, straight from the file.
    const auto fill = [&](StagingWriter& writer) {
        files::LineReader lines(p.path);
        files::Line line;
        if (!lines.next(line))
            return;
        readTradeLines(
            lines, line, layout.fieldsRead,
            [&](const QStringList& fields) {
                using Trade = files::Parsed<std::optional<StagedTrade>>;
                const Trade trade = LineTradeFrame::readLine(layout, fields, p.exchange, p.tradeDate);
                if (!trade || !trade->has_value())
                    return trade;
                StagedTrade staged = **trade;
                staged.reverseCode = p.brokerCode;
                return Trade(std::optional<StagedTrade>(std::move(staged)));
            },
            writer, result.badLines,
            [&](QStringList& fields, QStringView text) { return LineTradeFrame::splitLine(layout, fields, text); });
    };
    const auto reverseCodes = [&] {
        if (!context.variants.reverseByClientCode)
            return;
        const TradeScope scope = sequence_->scope();
        c.execute(QStringLiteral("UPDATE %1 SET REVERSECODE = (SELECT MIN(B.BROKERCODE) FROM %2 B WHERE "
                                 "B.EXCHANGE = ? AND B.BRANCHCODE = %1.ORGCLIENTID) WHERE %3")
                      .arg(scope.sql(s), s.table(tables::CUBRANCHFILE), scope.where()),
                  joined({{p.exchange}, scope.params()}));
    };
    sequence_->finishWhole(policy, result, fill, reverseCodes);
    return result;
}

}  // namespace velto::trades

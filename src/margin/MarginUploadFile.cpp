/*
 * Turns one margin day of an exchange into its upload file, asking the user before going on when a
 * row's deposit is short. The request is checked first, then the layout is chosen and the member
 * id read, and the question follows, so a refusal or a No comes before the file is opened. The
 * stored rows are then streamed one at a time through uploadRecord into the writer, and the commit
 * comes last.
 */
#include "MarginUploadFile.h"

#include "MarginDay.h"
#include "MarginUploadRecord.h"
#include "common/Parameters.h"
#include "platform/files/Files.h"

namespace velto::margin {

namespace {

const QString kMg13 = QStringLiteral("MG13");

const schema::Table& marginTable(bool interestFutures) {
    return interestFutures ? tables::CUMARGIN_INTFUT : tables::CUMARGIN;
}

// A NULL amount counts as 0: margin 50 with no deposit is short (0 < 50), while deposit 50 against
// margin 50 is not.
bool hasShortMargin(const Session& s, const MarginUploadRequest& r) {
    // Every file type but the delivery and tender files counts, a row without
    // one counting as MG13; the deposit is compared as stored.
    return s.db()
        .query(QStringLiteral("SELECT 1 FROM %1 WHERE WDATE = ? AND EXCHANGE = ? "
                              "AND COALESCE(DEPOSITMARGIN, 0) < COALESCE(MARGIN, 0) "
                              "AND COALESCE(FILETYPE, ?) NOT IN (?, ?)")
                   .arg(s.table(marginTable(r.interestFutures))),
               {r.marginDate, r.exchange, kMg13, QStringLiteral("MG17"), QStringLiteral("MG16")})
        .next();
}

}  // namespace

QString marginUploadFileName(const QString& exchange, const QDate& marginDate, const QString& memberId) {
    return marginUploadName(exchange, memberId, marginDate);
}

ui::Message shortMarginQuestion() {
    return {QStringLiteral("Validate"), QStringLiteral("Short Margin Cases Exist! Do You Want to Continue ? "),
            ui::Icon::None, ui::Buttons::YesNo};
}

RunResult exportMarginUploadFile(const Session& s, const MarginUploadRequest& r,
                                 const std::function<bool(const ui::Message&)>& continueShortMargin) {
    RunResult result;
    if (!r.marginDate.isValid()) {
        result.outcome = Outcome::Refused;
        result.message = {QStringLiteral("Validate"), QStringLiteral("Margin Date is Missing!"), ui::Icon::Information};
        return result;
    }
    const UploadLayout layout = uploadLayout(r.exchange, r.newFormat);
    if (layout == UploadLayout::None) {
        // Older versions wrote an empty file here and called it exported.
        result.outcome = Outcome::Refused;
        result.message = {QStringLiteral("Validate"),
                          QStringLiteral("New Format is not defined for %1").arg(r.exchange), ui::Icon::Information};
        return result;
    }
    // Read ahead of the question and the writer, so a missing member id throws before the user is
    // asked or the file is touched.
    const QString memberId = GetTradingMemberId(s, r.exchange);
    // The callback runs just when a short row exists; on No the untouched result goes back, still
    // NotRun.
    if (hasShortMargin(s, r) && !continueShortMargin(shortMarginQuestion()))
        return result;

    files::TextFileWriter file(r.path, files::Encoding::Windows1252);
    const bool mcx = layout == UploadLayout::FirstMcx || layout == UploadLayout::NewMcx;
    // The columns stand in the field order of UploadRow, which is filled by position below; moving
    // one here means moving it there too.
    auto q = s.db().query(
        QStringLiteral("SELECT ACTUALCODE, MARGIN, MTMVALUE, INITMARGIN, %2, DEPOSITMARGIN, "
                       "MTMLOSS, DELVMGN, NET_BUY_PREMIUM, TOTALMGN, CMID, TMID, REGMGN FROM %1 "
                       "WHERE WDATE = ? AND FILETYPE = ? AND EXCHANGE = ? ORDER BY ROW_ID")
            .arg(s.table(marginTable(r.interestFutures)), mcx ? QStringLiteral("SPLMGN") : QStringLiteral("SPLMGN1")),
        {r.marginDate, kMg13, r.exchange});
    while (q.next()) {
        // TOTALMGN is taken as a raw value, not a number, so that NULL stays apart from 0 and
        // becomes an empty field in the record.
        const UploadRow row{q.text(0),   q.number(1), q.number(2), q.number(3), q.number(4), q.number(5), q.number(6),
                            q.number(7), q.number(8), q.value(9),  q.text(10),  q.text(11),  q.number(12)};
        file.writeLine(uploadRecord(layout, r.marginDate, row, memberId));
        ++result.rows;
    }
    file.commit();
    result.outcome = Outcome::Done;
    result.message = {QStringLiteral("Message"), QStringLiteral("File Exported Successfully"), ui::Icon::Information};
    return result;
}

}  // namespace velto::margin

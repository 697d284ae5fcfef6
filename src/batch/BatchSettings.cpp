#include "BatchSettings.h"

#include "common/ColumnLimits.h"
#include "common/Session.h"
#include "platform/db/Connection.h"
#include "platform/secrets/Places.h"
#include "platform/secrets/Secrets.h"
#include "schema/Tables.h"

namespace velto::batch {

namespace {

const QString kColumns = QStringLiteral(
    "IMP_TRADE, IMP_CLOS, IMP_MARGIN, CALC_BROK, CALC_BILL, CALC_MARGIN, CALC_CONT, PATH, MEMBERID, IMP_POS, "
    "CUFTP_USER, CUFTP_PWD, CUFTP_HOST, EXCH, CONT_HTML, CONT_HTML_PATH, CALC_SCH, NEW_BILL, OPT_MTM, "
    "ADVCONTROLCODE");

// A switch is ticked when it holds 1; the later switches are text columns
// holding the same digit, and NULL reads as not ticked.
bool ticked(const db::Row& row, const char* column) { return row.text(QLatin1String(column)).trimmed() == "1"; }

}  // namespace

std::optional<BatchSettingsRow> readBatchSettings(Session& session, const QString& exchange) {
    auto q = session.db().query(
        QStringLiteral("SELECT %1 FROM %2 WHERE EXCH = ?").arg(kColumns, session.table(tables::CUBATCH_PATH)),
        {exchange});
    if (!q.next())
        return std::nullopt;
    const db::Row r = q.row();
    BatchSettingsRow s;
    s.exchange = r.text("EXCH");
    s.importTrades = ticked(r, "IMP_TRADE");
    s.importClosing = ticked(r, "IMP_CLOS");
    s.importMargin = ticked(r, "IMP_MARGIN");
    s.importPositions = ticked(r, "IMP_POS");
    s.brokerage = ticked(r, "CALC_BROK");
    s.billPosting = ticked(r, "CALC_BILL");
    s.marginPosting = ticked(r, "CALC_MARGIN");
    s.contractNotes = ticked(r, "CALC_CONT");
    s.htmlNotes = ticked(r, "CONT_HTML");
    s.schemeBrokerage = ticked(r, "CALC_SCH");
    s.newBillSystem = ticked(r, "NEW_BILL");
    s.optionMtm = ticked(r, "OPT_MTM");
    s.path = r.text("PATH");
    s.memberId = r.text("MEMBERID");
    s.ftpHost = r.text("CUFTP_HOST");
    s.ftpUser = r.text("CUFTP_USER");
    s.storedPassword = r.text("CUFTP_PWD");
    s.htmlPath = r.text("CONT_HTML_PATH");
    s.advanceControlCode = r.text("ADVCONTROLCODE");
    return s;
}

QString ftpPassword(const BatchSettingsRow& row) {
    return secrets::reveal(row.storedPassword, secrets::places::kBatchFtpPassword.place());
}

QString saveBatchSettings(Session& session, const BatchSettingsRow& row, const std::optional<QString>& typedPassword) {
    const ColumnLimits limits(session, tables::CUBATCH_PATH);
    const struct {
        const char* column;
        const QString& value;
        const char* setting;
    } texts[] = {
        {"PATH", row.path, "The folder name"},
        {"MEMBERID", row.memberId, "The member id"},
        {"CUFTP_USER", row.ftpUser, "The FTP user id"},
        {"CUFTP_HOST", row.ftpHost, "The FTP host name"},
        {"CONT_HTML_PATH", row.htmlPath, "The HTML contract note folder"},
        {"ADVCONTROLCODE", row.advanceControlCode, "The advance brokerage control code"},
    };
    for (const auto& text : texts)
        if (const QString refusal = limits.tooLong(QLatin1String(text.column), text.value, QLatin1String(text.setting));
            !refusal.isEmpty())
            return refusal;
    // Protected before the transaction opens: a site without its key file
    // changes nothing.
    const QString place = secrets::places::kBatchFtpPassword.place();
    const QString stored =
        typedPassword ? secrets::protect(*typedPassword, place) : secrets::storedForm(row.storedPassword, place);
    const auto digit = [](bool on) { return on ? 1 : 0; };
    const auto text = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    db::Connection& c = session.db();
    const QString table = session.table(tables::CUBATCH_PATH);
    db::Transaction t(c);
    c.execute(QStringLiteral("DELETE FROM %1 WHERE EXCH = ?").arg(table), {row.exchange});
    c.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, kColumns, db::placeholders(20)),
              {digit(row.importTrades),
               digit(row.importClosing),
               digit(row.importMargin),
               digit(row.brokerage),
               digit(row.billPosting),
               digit(row.marginPosting),
               digit(row.contractNotes),
               row.path,
               row.memberId,
               digit(row.importPositions),
               row.ftpUser,
               stored,
               row.ftpHost,
               row.exchange,
               text(row.htmlNotes),
               row.htmlPath,
               text(row.schemeBrokerage),
               text(row.newBillSystem),
               text(row.optionMtm),
               row.advanceControlCode});
    t.commit();
    return {};
}

}  // namespace velto::batch

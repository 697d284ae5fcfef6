#include "ImportFrame.h"

#include "common/DataLock.h"
#include "common/ErrorReporter.h"
#include "platform/db/DayWorkMemory.h"
#include "platform/db/Dialect.h"

namespace velto::trades {

namespace {
ui::Message busy(const QString& exchange) {
    return {QStringLiteral("Validate"), TradeImportRun::busyMessage(exchange), ui::Icon::Information, ui::Buttons::Ok};
}
}  // namespace

void refuseImport(TradeImportResult& result, ui::Message message) {
    result.outcome = Outcome::Refused;
    result.message = std::move(message);
    result.impFlag = true;
}

void runImportFrame(Session& s, const ImportFrame& frame, TradeImportResult& result) {
    const auto fail = [&](const std::exception& e) {
        result.outcome = Outcome::Failed;
        result.impFlag = true;
        const ErrorMessage shown = errorMessageFor(e);
        result.message = {shown.title, shown.text, ui::Icon::Information, ui::Buttons::Ok};
        result.duplicates = shown.duplicates;
    };
    try {
        const db::DayWorkMemory memory(s.db());
        if (frame.prepare)
            frame.prepare();
        db::Connection& c = s.db();
        db::Transaction work(c);
        if (!c.dialect().tryLock(c, frame.lock))
            return refuseImport(result, busy(frame.exchange));
        if (frame.hold)
            if (std::optional<ui::Message> refusal = frame.hold())
                return refuseImport(result, *std::move(refusal));
        if (IsDateLocked(s, frame.date, s.vars.loginUserId, frame.exchange))
            return refuseImport(result, {QStringLiteral("Validate"), QString::fromLatin1(kDataLockedMessage),
                                         ui::Icon::Critical, ui::Buttons::Ok});
        frame.body(work, result);
    } catch (const db::DbError& e) {
        // An embedded database's writer holds every lock: its schema work or
        // its begin meets the other program's import as ORA-00054.
        if (e.is(db::ora::ResourceBusy))
            return refuseImport(result, busy(frame.exchange));
        fail(e);
    } catch (const std::exception& e) {
        fail(e);
    }
}

}  // namespace velto::trades

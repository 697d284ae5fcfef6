#include "UccExport.h"

#include "platform/files/FileNames.h"
#include "ucc/NseUciLayouts.h"
#include "ucc/RegistrationExport.h"

namespace velto::clients {

int UccExport::nextFileNumber() const { return ucc::RegistrationExport(s_).nextNumber(ucc::nseRegistration()); }

QString UccExport::fileName(const QString& folder, const QDate& day, int number) {
    return files::joinPath(folder, {ucc::nseRegistration().fileName(day, QString(), number)});
}

UccExportResult UccExport::exportFile(const UccExportRequest& request) const {
    ucc::RegistrationRequest r;
    r.exchange = &ucc::nseRegistration();
    r.layout = request.newLayout ? &ucc::nseUciLayout() : &ucc::nseUciEarlierLayout();
    r.shortCode = request.filters.shortName;
    r.selection = ucc::nseSelection(s_, request.filters, request.newLayout);
    r.folder = request.folder;
    r.path = request.path;
    const ucc::RegistrationResult done = ucc::RegistrationExport(s_).run(r);
    return {done.refusal, done.path, done.number, done.clients, done.withoutSettings, done.failedChecks};
}

void UccExport::markExported() const {
    const ucc::RegistrationExport engine(s_);
    engine.prepare();
    db::Transaction transaction(s_.db());
    engine.markWritten(QStringLiteral("NSE"));
    transaction.commit();
}

}  // namespace velto::clients

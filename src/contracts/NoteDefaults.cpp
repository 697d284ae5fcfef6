#include "NoteDefaults.h"

#include "ContractNoteRun.h"
#include "NoteImages.h"
#include "common/Parameters.h"
#include "platform/db/Dialect.h"

namespace velto::contracts {

namespace {

// The first parameter row's value of `column`, whatever its exchange.
QString firstParameter(const Session& s, const char* column) {
    return s.db()
        .scalar(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                    .arg(QLatin1String(column), s.table(tables::CUPARA),
                         s.db().dialect().binaryText(QStringLiteral("EXCHANGE"))))
        .toString();
}

}  // namespace

NoteDefaults NoteDefaults::of(const Session& s, const QString& exchange) {
    NoteDefaults d;
    // The exchange's own folder: a company whose exchanges keep their files
    // apart writes each exchange's notes beside its files.
    d.folder = GetImportFolder(s, exchange);
    d.options.logoImage = embeddedLogo(firstParameter(s, "COMP_LOGO_URL"), s.applicationFolder);
    d.options.showLogo = true;
    const QString& prefix = s.vars.compPrefix;
    d.options.ledgerNet = !prefix.startsWith(QLatin1String("Q V")) && !prefix.startsWith(QLatin1String("COR"));
    d.options.msxNewFormat = exchange == QLatin1String("MCX");
    d.options.removeByLaws = exchange == QLatin1String("NSE");
    readNoteSettings(s.applicationFolder, d.options);
    return d;
}

}  // namespace velto::contracts

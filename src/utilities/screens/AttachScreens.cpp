#include "AttachScreens.h"

#include "CreateUpdateBal.h"
#include "DataTuning.h"
#include "DeletionScreens.h"
#include "FrontOfficeExports.h"
#include "MasterExportScreens.h"
#include "backup.h"
#include "clntmerg.h"
#include "expupdate.h"
#include "oldbillupd.h"
#include "querybld.h"
#include "masters/screens/RightsGate.h"
#include "security/FrmPasswordChange.h"
#include "security/FrmSecurity.h"
#include "security/FrmSecurityNew.h"
#include "utilities/DataTuningRun.h"

namespace velto::utilities {

void attachScreens(ScreenRegistry& registry, QList<schema::Step> declared, SecondDatabaseConnector secondDatabase) {
    registry.attach(QStringLiteral("FrmPasswordChange"), [](Session& s) { return new FrmPasswordChange(s); });
    registry.attach(QStringLiteral("FrmSecurityNew"), [](Session& s) { return new FrmSecurityNew(s); });
    registry.attach(QStringLiteral("FrmSecurity"), masters::underMenuRights(QStringLiteral("Security"), [](Session& s) {
                        return new FrmSecurity(s);
                    }));
    registry.attach(QStringLiteral("trxndlt"), [](Session& s) { return new trxndlt(s); });
    registry.attach(QStringLiteral("contdlt"), [](Session& s) { return new contdlt(s); });
    registry.attach(QStringLiteral("ClientExport"), [](Session& s) { return new ClientExport(s); });
    registry.attach(QStringLiteral("UseridExp"), [](Session& s) { return new UseridExp(s); });
    // The ledger balances and the front-office client upload, opened by name.
    registry.attach(QStringLiteral("FinExport"),
                    ScreenRegistry::MakeOpener([](Session& s, ScreenRegistry& r) { return new FinExport(s, r); }));
    registry.attach(QStringLiteral("frmodinexpCOM"), [](Session& s) { return new frmodinexpCOM(s); });
    registry.attach(QStringLiteral("backup"), [](Session& s) { return new backup(s); });
    registry.attach(QStringLiteral("DataTuning"), [declared = std::move(declared)](Session& s) {
        return new DataTuning(s, declaredIndexes(s, declared));
    });
    registry.attach(QStringLiteral("oldbillupd"), [](Session& s) { return new oldbillupd(s); });
    registry.attach(QStringLiteral("PositionExp"), [](Session& s) { return new PositionExp(s); });
    registry.attach(QStringLiteral("clupload"), [](Session& s) { return new clupload(s); });
    registry.attach(QStringLiteral("DepositExp"), [](Session& s) { return new DepositExp(s); });
    registry.attach(QStringLiteral("clnt_export"), [secondDatabase = std::move(secondDatabase)](Session& s) {
        return new clnt_export(s, secondDatabase);
    });
    registry.attach(QStringLiteral("querybld"), [](Session& s) { return new querybld(s); });
    registry.attach(QStringLiteral("CreateUpdateBal"), [](Session& s) { return new CreateUpdateBal(s); });
    registry.attach(QStringLiteral("expupdate"),
                    ScreenRegistry::MakeOpener([](Session& s, ScreenRegistry& r) { return new expupdate(s, r); }));
    registry.attach(QStringLiteral("clntmerg"),
                    ScreenRegistry::MakeOpener([](Session& s, ScreenRegistry& r) { return new clntmerg(s, r); }));
    // No menu item or other window opens these: the main window's "Go to Window" box lists them.
    registry.listByCaption(QStringLiteral("FinExport"), QStringLiteral("Financial Export"),
                           QStringLiteral("Create/Update Balance"));
    registry.listByCaption(QStringLiteral("frmodinexpCOM"), QStringLiteral("Client Upload"),
                           QStringLiteral("FT Upload"));
    registry.listByCaption(QStringLiteral("FrmSecurity"), QStringLiteral("Security"), QStringLiteral("Security"));
}

}  // namespace velto::utilities

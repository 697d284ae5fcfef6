#include "AttachScreens.h"

#include "BankMaster.h"
#include "ContractEntry.h"
#include "FRMCODE.h"
#include "FrmLogo.h"
#include "GSTSTATEMST.h"
#include "Holiday.h"
#include "PARAM1.h"
#include "RightsGate.h"
#include "Schememst.h"
#include "Statemst.h"
#include "SymbolMst.h"
#include "Tax_Detail.h"
#include "clos_imp.h"
#include "contimp.h"
#include "rateentry.h"
#include "rateentryEXP.h"
#include "smtpserver.h"
#include "tmmaster.h"
#include "branches/brmaint.h"
#include "common/screens/BRHELP.h"
#include "common/screens/RMTLhelp.h"

namespace velto::masters {

void attachScreens(ScreenRegistry& registry) {
    registry.attach(QStringLiteral("BankMaster"), [](Session& s) { return new BankMaster(s); });
    registry.attach(QStringLiteral("GSTSTATEMST"), [](Session& s) { return new GSTSTATEMST(s); });
    registry.attach(QStringLiteral("Holiday"), [](Session& s) { return new Holiday(s); });
    // The client master opens it on its client: the input "client".
    registry.attach(QStringLiteral("Schememst"), ScreenRegistry::Make([](Session& s, const QVariantMap& inputs) {
                        return new Schememst(s, inputs.value(QStringLiteral("client")).toString());
                    }));
    registry.attach(QStringLiteral("Statemst"), [](Session& s) { return new Statemst(s); });
    registry.attach(QStringLiteral("Tax_Detail"), [](Session& s) { return new Tax_Detail(s); });
    registry.attach(QStringLiteral("rateentryEXP"), [](Session& s) { return new rateentryEXP(s); });
    registry.attach(QStringLiteral("rateentry"), [](Session& s) { return new rateentry(s); });
    registry.attach(QStringLiteral("clos_imp"), [](Session& s) { return new clos_imp(s); });
    registry.attach(QStringLiteral("PARAM1"), [](Session& s) { return new PARAM1(s); });
    registry.attach(QStringLiteral("tmmaster"), [](Session& s) { return new tmmaster(s); });
    registry.attach(QStringLiteral("contspec"), [](Session& s) { return new ContractEntry(s); });
    registry.attach(QStringLiteral("contimp"), [](Session& s) { return new contimp(s); });
    // No menu item opens the symbol master.
    registry.attach(QStringLiteral("SymbolMst"), [](Session& s) { return new SymbolMst(s); });
    // A branch master that could not add its columns does not open.
    registry.attach(QStringLiteral("brmaint"), [](Session& s) -> QWidget* {
        auto* window = new brmaint(s);
        if (window->opened())
            return window;
        delete window;
        return nullptr;
    });
    // The client master's F6 and RM buttons: the answers give "v_brcode" and
    // "v_Name", and "v_RMcode" and "v_RMname".
    registry.attach(QStringLiteral("BRHELP"), [](Session& s) { return new BRHELP(s); });
    registry.attach(QStringLiteral("RMTLhelp"), [](Session& s) { return new RMTLhelp(s); });
    // The company's settings, opened by name, under the rights of its parameters.
    const QString parameters = QStringLiteral("Parameters");
    registry.attach(QStringLiteral("FrmLogo"), underMenuRights(parameters, [](Session& s) { return new FrmLogo(s); }));
    registry.attach(QStringLiteral("smtpserver"),
                    underMenuRights(parameters, [](Session& s) { return new smtpserver(s); }));
    registry.attach(QStringLiteral("FRMCODE"), underMenuRights(parameters, [](Session& s) { return new FRMCODE(s); }));
    // No menu item or other window opens these: the main window's "Go to Window" box lists them.
    registry.listByCaption(QStringLiteral("smtpserver"), QStringLiteral("SMTP Server Detail Edit/Entry"), parameters);
    registry.listByCaption(QStringLiteral("FRMCODE"), QStringLiteral("Code"), parameters);
    registry.listByCaption(QStringLiteral("FrmLogo"), QStringLiteral("Logo"), parameters);
    registry.listByCaption(QStringLiteral("SymbolMst"), QStringLiteral("Symbol Master"),
                           QStringLiteral("Contract Specification"));
}

}  // namespace velto::masters

#include "AttachScreens.h"

#include "CLNTEXP_EHAS.h"
#include "CityStateHelp.h"
#include "ClientPersonalDetail.h"
#include "DEPDETAIL.h"
#include "FrmClientProfile.h"
#include "IntroMaster.h"
#include "LIVEEXCEL.h"
#include "NomineeDetail.h"
#include "PartymstNew.h"
#include "Remark.h"
#include "UCC_EXPORT.h"
#include "UCC_Pending.h"
#include "UccExchangeExport.h"
#include "acfixes.h"
#include "bankacdetail.h"
#include "clntgroup.h"
#include "frmomniexp.h"
#include "partylist.h"

#include <QComboBox>
#include <QLineEdit>

namespace velto::clients {

namespace {

const QString kClient = QStringLiteral("client");

// A window of one client: the opener's code in its box, then his record.
template <class W>
ScreenRegistry::Make oneClient() {
    return [](Session& s, const QVariantMap& inputs) -> QWidget* {
        auto* window = new W(s);
        window->Text3->setText(inputs.value(kClient).toString());
        window->showdata();
        return window;
    };
}

}  // namespace

void attachScreens(ScreenRegistry& registry) {
    registry.attach(QStringLiteral("PartymstNew"),
                    ScreenRegistry::MakeOpener([](Session& s, ScreenRegistry& windows) -> QWidget* {
                        auto* screen = new PartymstNew(s, windows);
                        // A load that failed was reported; the screen does not open.
                        if (screen->loaded())
                            return screen;
                        delete screen;
                        return nullptr;
                    }));
    registry.attach(QStringLiteral("CityStateHelp"), [](Session& s) { return new CityStateHelp(s); });
    registry.attach(QStringLiteral("ClientPersonalDetail"), oneClient<ClientPersonalDetail>());
    registry.attach(QStringLiteral("NomineeDetail"), oneClient<NomineeDetail>());
    registry.attach(QStringLiteral("IntroMaster"),
                    ScreenRegistry::Make([](Session& s, const QVariantMap& inputs) -> QWidget* {
                        auto* window = new IntroMaster(s);
                        window->Text1->setText(inputs.value(kClient).toString());
                        window->Combo1->setCurrentText(inputs.value(QStringLiteral("exchange")).toString());
                        window->showdata();
                        return window;
                    }));
    registry.attach(QStringLiteral("acfixes"), [](Session& s) { return new acfixes(s); });
    registry.attach(QStringLiteral("Remark"), [](Session& s) { return new Remark(s); });
    registry.attach(QStringLiteral("LIVEEXCEL"), [](Session& s) { return new LIVEEXCEL(s); });
    registry.attach(QStringLiteral("bankacdetail"),
                    ScreenRegistry::Make([](Session& s, const QVariantMap& inputs) -> QWidget* {
                        auto* window = new bankacdetail(s);
                        window->Text1->setText(inputs.value(kClient).toString());
                        return window;
                    }));
    registry.attach(QStringLiteral("UCC_EXPORT"),
                    ScreenRegistry::MakeOpener([](Session& s, ScreenRegistry& r) { return new UCC_EXPORT(s, &r); }));
    registry.attach(QStringLiteral("UCC_EXPORT_NEW_NSE"), [](Session& s) { return new UCC_EXPORT_NEW_NSE(s); });
    for (const UccScreen* screen : {&kUseUccScreen, &kMcxUccScreen, &kBseUccScreen})
        registry.attach(QLatin1String(screen->form),
                        [screen](Session& s) { return new UccExchangeExport(s, *screen); });
    registry.attach(QStringLiteral("UCC_Pending"), [](Session& s) { return new UCC_Pending(s); });
    registry.attach(QStringLiteral("CLNTEXP_EHAS"), [](Session& s) { return new CLNTEXP_EHAS(s); });
    registry.attach(QStringLiteral("frmomniexp"), [](Session& s) { return new frmomniexp(s); });
    registry.attach(QStringLiteral("FrmClientProfile"), [](Session& s) { return new FrmClientProfile(s); });
    registry.attach(QStringLiteral("clntgroup"), [](Session& s) { return new clntgroup(s); });
    registry.attach(QStringLiteral("partylist"), [](Session& s) { return new partylist(s); });
    registry.attach(QStringLiteral("DEPDETAIL"), [](Session& s) { return new DEPDETAIL(s); });
    // No menu item or other window opens these: the main window's "Go to Window" box lists them.
    registry.listByCaption(QStringLiteral("DEPDETAIL"), QStringLiteral("Depositry Partisipants Detail"),
                           QStringLiteral("Client Master"));
}

}  // namespace velto::clients

#include "AttachScreens.h"

#include "COCONF.h"
#include "COCONF1.h"
#include "ContNote.h"
#include "ContPARA.h"
#include "Contfo_Cust.h"
#include "Cust_CuContractNoteHtml.h"
#include "FrmCuContractNoteHtml.h"
#include "FrmDelDigitalLOg.h"
#include "FrmRirContLog.h"
#include "contfo.h"
#include "contgen.h"

namespace velto::contracts {

void attachScreens(ScreenRegistry& registry) {
    registry.attach(QStringLiteral("contgen"), [](Session& s) { return new contgen(s); });
    registry.attach(
        QStringLiteral("FrmCuContractNoteHtml"),
        ScreenRegistry::MakeOpener([](Session& s, ScreenRegistry& r) { return new FrmCuContractNoteHtml(s, &r); }));
    registry.attach(QStringLiteral("contfo"),
                    ScreenRegistry::MakeOpener([](Session& s, ScreenRegistry& r) { return new contfo(s, &r); }));
    // The firms' text layouts behind its "View(F11)".
    static const std::pair<const char*, void (contfo::*)()> textLayouts[] = {
        {"YIBU", &contfo::YIBU},     {"FUXAN", &contfo::FUXAN},     {"WOZALI", &contfo::WOZALI},
        {"EKVOLA", &contfo::EKVOLA}, {"OQUELTA", &contfo::OQUELTA}, {"HBQ", &contfo::HBQ},
        {"QJ", &contfo::QJ},         {"QVJ", &contfo::QVJ},
    };
    for (const auto& [name, print] : textLayouts)
        registry.attachAction(QStringLiteral("contfo"), QLatin1String(name),
                              [print = print](QWidget* window) { (static_cast<contfo*>(window)->*print)(); });
    // Opened from the HTML contract notes' window.
    registry.attach(
        QStringLiteral("Cust_CuContractNoteHtml"),
        ScreenRegistry::MakeOpener([](Session& s, ScreenRegistry& r) { return new Cust_CuContractNoteHtml(s, &r); }));
    // Opened from the reports menu and from the custodial charges posting.
    registry.attach(QStringLiteral("Contfo_Cust"), [](Session& s) { return new Contfo_Cust(s); });
    registry.attach(QStringLiteral("COCONF"),
                    ScreenRegistry::MakeOpener([](Session& s, ScreenRegistry& r) { return new COCONF(s, &r); }));
    // Opened by name from the notes' window.
    registry.attach(QStringLiteral("ContPARA"), [](Session& s) { return new ContPARA(s); });
    // Opened by name from the mail screen.
    registry.attach(QStringLiteral("FrmRirContLog"), [](Session& s) { return new FrmRirContLog(s); });
    registry.attach(QStringLiteral("FrmDelDigitalLOg"), [](Session& s) { return new FrmDelDigitalLOg(s); });
    // The commodity segment's confirmation by contract and date, opened by name.
    registry.attach(QStringLiteral("COCONF1"), [](Session& s) { return new COCONF1(s); });
    // The commodity contract notes on the site's own layout, and the mail log by send date.
    registry.attach(QStringLiteral("ContNote"), [](Session& s) { return new ContNote(s); });
    registry.attach(QStringLiteral("frmcontlog"), [](Session& s) { return new frmcontlog(s); });
    // No menu item or other window opens these: the main window's "Go to Window" box lists them.
    registry.listByCaption(QStringLiteral("frmcontlog"), QStringLiteral("Digital Log Report"),
                           QStringLiteral("Generate HTML Contract Note(NSE)"));
    registry.listByCaption(QStringLiteral("ContNote"), QStringLiteral("Contract Note"),
                           QStringLiteral("Contract Note(Report)"));
    registry.listByCaption(QStringLiteral("COCONF1"), QStringLiteral("Trade Confirmation(Contract-Date wise)"),
                           QStringLiteral("Trade Confirmation"));
}

}  // namespace velto::contracts

#include "AttachScreens.h"

#include "delvedit.h"
#include "delvimp.h"
#include "delvpost.h"
#include "ncdexdlv.h"

namespace velto::commodity {

void attachScreens(ScreenRegistry& registry) {
    // NCDEX and MCX physical delivery
    registry.attach(QStringLiteral("delvedit"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new delvedit(s); }));
    registry.attach(QStringLiteral("delvimp"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new delvimp(s); }));
    registry.attach(QStringLiteral("delvpost"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new delvpost(s); }));
    registry.attach(QStringLiteral("ncdexdlv"),
                    ScreenRegistry::MakeOpener([](Session& s, ScreenRegistry& r) { return new ncdexdlv(s, &r); }));
}

}  // namespace velto::commodity

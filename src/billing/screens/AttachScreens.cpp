#include "AttachScreens.h"

#include "OPTMTM_Post.h"
#include "posting.h"

namespace velto::billing {

void attachScreens(ScreenRegistry& registry) {
    registry.attach(QStringLiteral("OPTMTM_Post"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new OPTMTM_Post(s); }));
    registry.attach(QStringLiteral("posting"),
                    ScreenRegistry::MakeOpener([](Session& s, ScreenRegistry& r) { return new posting(s, &r); }));
}

}  // namespace velto::billing

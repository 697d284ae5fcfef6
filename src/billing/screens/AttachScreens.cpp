#include "AttachScreens.h"

#include "OPTMTM_Post.h"

namespace velto::billing {

void attachScreens(ScreenRegistry& registry) {
    registry.attach(QStringLiteral("OPTMTM_Post"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new OPTMTM_Post(s); }));
}

}  // namespace velto::billing

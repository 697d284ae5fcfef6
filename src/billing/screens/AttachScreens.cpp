#include "AttachScreens.h"

#include "OPTMTM_Post.h"
#include "Option_Posting.h"
#include "posting.h"

namespace velto::billing {

void attachScreens(ScreenRegistry& registry) {
    registry.attach(QStringLiteral("OPTMTM_Post"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new OPTMTM_Post(s); }));
    registry.attach(QStringLiteral("Option_Posting"),
                    std::function<QWidget*(Session&)>([](Session& s) { return new Option_Posting(s); }));
    registry.attach(QStringLiteral("posting"),
                    ScreenRegistry::MakeOpener([](Session& s, ScreenRegistry& r) { return new posting(s, &r); }));
}

}  // namespace velto::billing

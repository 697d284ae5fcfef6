#include "AttachScreens.h"

namespace velto::commodity {

void attachScreens(ScreenRegistry&) {}

}  // namespace velto::commodity

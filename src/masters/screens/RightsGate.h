#pragma once

#include "common/screens/ScreenRegistry.h"

namespace velto::masters {

// Windows opened by name pass no menu item, so nothing greys them: they open
// only for a user whose rights leave the menu item `menuCaption` usable, and
// otherwise say "You are not Authorised to use <window caption>!".
ScreenRegistry::Make underMenuRights(const QString& menuCaption, std::function<QWidget*(Session&)> make);

}  // namespace velto::masters

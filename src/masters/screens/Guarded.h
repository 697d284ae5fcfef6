#pragma once

#include "common/ErrorReporter.h"

#include <exception>

namespace velto::masters {

// Runs a handler's body; an error ends it and is reported the common way.
template <typename Body>
void guarded(Body&& body) {
    try {
        body();
    } catch (const std::exception& e) {
        ShowError(e);
    }
}

}  // namespace velto::masters

/*
 * One shared pointer names the backend in use, null meaning the neutral one. Each scoped object
 * saves the pointer and puts it back, so nested ones must end in reverse order, and a backend must
 * outlive its scope.
 */
#include "app/DisplayMode.h"

#include "app/ModeRecord.h"
#include "app/NullDisplay.h"

namespace app {
namespace {

DisplayBackend*& current() {
    static DisplayBackend* backend = nullptr;
    return backend;
}

} // namespace

std::optional<ModeRecord> DisplayBackend::modeRecord() const {
    return std::nullopt;
}

DisplayBackend& displayBackend() {
    static NullDisplay neutral;
    DisplayBackend* backend = current();
    return backend ? *backend : neutral;
}

ScopedDisplayBackend::ScopedDisplayBackend(DisplayBackend& backend) : previous_(current()) {
    current() = &backend;
}

ScopedDisplayBackend::~ScopedDisplayBackend() {
    current() = previous_;
}

} // namespace app

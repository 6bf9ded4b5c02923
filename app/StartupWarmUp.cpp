#include "app/StartupWarmUp.h"

#include "assets/Pictures.h"

#if defined(LAB7_HAVE_FONTCONFIG)
#include <fontconfig/fontconfig.h>
#endif

namespace app {

StartupWarmUp::StartupWarmUp() : pictures_([] { assets::decodeAllPictures(); }) {
#if defined(LAB7_HAVE_FONTCONFIG)
    // Loads the configuration that the toolkit's font database then finds
    // already in place.
    fonts_ = std::thread([] { FcInit(); });
#endif
}

StartupWarmUp::~StartupWarmUp() {
    wait();
}

void StartupWarmUp::wait() {
    for (std::thread* worker : {&pictures_, &fonts_}) {
        if (worker->joinable())
            worker->join();
    }
}

} // namespace app

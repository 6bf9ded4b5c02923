#pragma once

#include "app/DisplayMode.h"

#include <QList>

namespace app {

// A display for tests: it offers a fixed list of modes, switches among them
// and records every mode request in order.
class RecordingDisplay : public DisplayBackend {
public:
    explicit RecordingDisplay(ScreenSize current, QList<ScreenSize> offered = {});

    ScreenSize primaryScreenSize() override { return current_; }
    void setMode(std::uint16_t width, std::uint16_t height) override;
    QSize desktopSize() override { return {current_.width, current_.height}; }

    const QList<ScreenSize>& requests() const { return requests_; }
    ScreenSize current() const { return current_; }

private:
    ScreenSize current_;
    QList<ScreenSize> offered_;
    QList<ScreenSize> requests_;
};

} // namespace app

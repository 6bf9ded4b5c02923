#pragma once

// A main window built offscreen against a recording display, as tests use it.

#include "support/RecordingDisplay.h"
#include "ui/Fonts.h"
#include "ui/Unit1.h"

#include <memory>

struct FormFixture {
    explicit FormFixture(app::ScreenSize screen = {1920, 1080},
                         QList<app::ScreenSize> offered = {{1920, 1080}, {1600, 900}, {1024, 768}})
        : display(screen, std::move(offered)), use(display) {
        ui::registerBuiltInFonts();
        form = std::make_unique<TmainForm>();
    }

    app::RecordingDisplay display;
    app::ScopedDisplayBackend use;
    std::unique_ptr<TmainForm> form;
};

// A control of the window by its name, the name of the member that keeps it;
// null when the window has none of that name.
inline QWidget* controlNamed(const TmainForm& f, const QString& name) {
    return f.findChild<QWidget*>(name);
}

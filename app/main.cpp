// lab7: a virtual laboratory work on Hooke's law for grade 7 physics.

#include "app/CloseSignals.h"
#include "app/DisplayLoss.h"
#include "app/DisplayMode.h"
#include "app/Guardian.h"
#include "app/Startup.h"
#include "app/StartupWarmUp.h"
#include "assets/Pictures.h"
#include "ui/Fonts.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
    app::prepareEnvironment();
    if (const auto refusal = app::displayRefusal()) {
        std::fputs(refusal->c_str(), stderr);
        return 1;
    }
    // Forked while the program has no thread and no connection yet.
    app::Guardian guardian = app::Guardian::startForDisplay();
    app::StartupWarmUp warmUp;
    const auto application = [&argc, argv] {
        const app::ToolkitStartGuard oneLineOnFailure;
        return std::make_unique<QApplication>(argc, argv);
    }();
    app::endOnDisplayLoss();
    QApplication::setQuitOnLastWindowClosed(false);
    app::applyFixedLook(*application);
    warmUp.wait();
    ui::registerBuiltInFonts();
    const QImage icon = assets::builtInPicture(QStringLiteral("icon.gif")).image;
    if (!icon.isNull())
        QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon)));

    const auto backend = app::makePlatformDisplayBackend();
    // The guardian learns the recorded mode before the display is switched.
    app::GuardedDisplay guardedBackend(*backend, guardian);
    const app::ScopedDisplayBackend useBackend(guardedBackend);

    // SIGINT, SIGTERM and SIGHUP close the window like the close box, from
    // before the display is switched until it has been set back.
    TmainForm* form = nullptr;
    bool closeBeforeWindow = false;
    const app::CloseSignals closeOnSignal([&form, &closeBeforeWindow] {
        if (form)
            form->requestClose();
        else
            closeBeforeWindow = true;
    });

    TmainForm mainForm;
    form = &mainForm;
    // The guardian learns the window while it exists on the server but is
    // not yet on the screen.
    if (guardian.running())
        guardian.windowMade(static_cast<unsigned long>(mainForm.winId()));
    if (closeBeforeWindow)
        mainForm.requestClose();
    mainForm.showAtStart();
    if (guardian.running()) // the same window, unless the toolkit made it anew
        guardian.windowMade(static_cast<unsigned long>(mainForm.winId()));
    // A close requested before the loop runs has already ended it.
    if (!mainForm.loopEnded())
        QApplication::exec();
    mainForm.destroyWindow();
    guardian.restored();
    form = nullptr;
    return 0;
}

// lab7: a virtual laboratory work on Hooke's law for grade 7 physics.

#include "app/CloseSignals.h"
#include "app/DisplayMode.h"
#include "app/Startup.h"
#include "assets/Pictures.h"
#include "ui/Fonts.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include <cstdio>

int main(int argc, char** argv) {
    app::prepareEnvironment();
    if (!app::displayReachable()) {
        std::fprintf(stderr, "lab7: cannot open the display%s%s\n", qEnvironmentVariableIsSet("DISPLAY") ? " " : "",
                     qgetenv("DISPLAY").constData());
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    app::applyFixedLook(application);
    ui::registerBuiltInFonts();
    const QImage icon = assets::builtInPicture(QStringLiteral("icon.gif")).image;
    if (!icon.isNull())
        QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon)));

    const auto backend = app::makePlatformDisplayBackend();
    const app::ScopedDisplayBackend useBackend(*backend);

    TmainForm mainForm;
    const app::CloseSignals closeOnSignal([&mainForm] { mainForm.requestClose(); });
    mainForm.showAtStart();
    QApplication::exec();
    mainForm.destroyWindow();
    return 0;
}

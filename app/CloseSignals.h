#pragma once

#include <QObject>

#include <functional>

namespace app {

// Turns SIGINT, SIGTERM and SIGHUP into a close request delivered on the GUI
// thread, so the program ends as after the close box: the display is set
// back before it exits. Does nothing where these signals do not exist.
class CloseSignals : public QObject {
    Q_OBJECT
public:
    explicit CloseSignals(std::function<void()> onSignal, QObject* parent = nullptr);
    ~CloseSignals() override;

private:
    std::function<void()> onSignal_;
};

} // namespace app

#pragma once

// A small process that sets the display back should the program end without
// doing so itself: killed (SIGKILL) or crashed. It is forked before the
// toolkit starts and holds one end of a socket pair; the program tells it
// what it recorded, which window it made, and that it has set the display
// back. When the socket closes without that last word, the program has gone
// without its shutdown: once its window has left the screen the guardian
// sets the recorded size back, once, the way the program's own shutdown
// does, and ends. After a normal end it does nothing.

#include "app/DisplayMode.h"
#include "app/GuardianLedger.h"
#include "app/ModeRecord.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace app {

// The guardian's own work, done in its process; the display's one, or a
// stand-in in tests.
class GuardianWork {
public:
    virtual ~GuardianWork() = default;
    // A descriptor to wait on beside the program's socket (-1: none), and
    // what to do when it can be read.
    virtual int descriptor() const { return -1; }
    virtual void readable() {}
    // The program has made its window.
    virtual void windowMade(unsigned long window) { (void)window; }
    // The program has gone without setting the display back: once its
    // window (0: none known) is gone, set the record back.
    virtual void restore(const ModeRecord& record, unsigned long window) = 0;
};

// The program's side. A default-made guardian is inert: every call does
// nothing.
class Guardian {
public:
    using MakeWork = std::function<std::unique_ptr<GuardianWork>()>;

    Guardian() = default;
    // Forks the guardian; makeWork runs in the new process. Call while the
    // program has no thread and no connection of its own. Inert where no
    // process can be made.
    static Guardian start(MakeWork makeWork);
    // The guardian of the X display through XRandR, where X11 is the
    // platform; inert elsewhere.
    static Guardian startForDisplay();

    ~Guardian();
    Guardian(Guardian&& other) noexcept;
    Guardian& operator=(Guardian&& other) noexcept;
    Guardian(const Guardian&) = delete;
    Guardian& operator=(const Guardian&) = delete;

    bool running() const { return socket_ >= 0; }
    long pid() const { return pid_; }

    void recorded(const ModeRecord& record);
    void windowMade(unsigned long window);
    // The display has been set back: the guardian ends without a change.
    void restored();

private:
    Guardian(int socket, long pid) : socket_(socket), pid_(pid) {}
    void send(const std::string& line);
    void close();

    int socket_ = -1;
    long pid_ = -1;
};

// Passes everything to the platform's backend and tells the guardian what
// it recorded, before the display is switched.
class GuardedDisplay : public DisplayBackend {
public:
    GuardedDisplay(DisplayBackend& inner, Guardian& guardian)
        : inner_(inner), guardian_(guardian) {}

    ScreenSize primaryScreenSize() override;
    void setMode(std::uint16_t width, std::uint16_t height) override {
        inner_.setMode(width, height);
    }
    QSize desktopSize() override { return inner_.desktopSize(); }
    std::optional<ModeRecord> modeRecord() const override { return inner_.modeRecord(); }

private:
    DisplayBackend& inner_;
    Guardian& guardian_;
};

} // namespace app

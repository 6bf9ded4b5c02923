#include "ui/Unit1.h"

#include "app/DisplayMode.h"
#include "app/Platform.h"
#include "app/WindowManagerWatch.h"
#include "ui/Accessibility.h"
#include "ui/Colours.h"
#include "ui/EventPump.h"
#include "ui/WindowFrame.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QWindow>

#include <algorithm>

namespace {

constexpr int outerWidth = 1220;
constexpr int outerHeight = 830;
// The layout's visible content ends at x 1171 (the navigation buttons) and
// y 782 (the pages): a frame may never leave less client area than that.
constexpr int minClientWidth = 1172;
constexpr int minClientHeight = 783;

} // namespace

void SetDisplayMode(std::uint16_t width, std::uint16_t height) {
    app::displayBackend().setMode(width, height);
}

TmainForm::TmainForm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    ui::installAccessibility();
    setWindowTitle(QString::fromUtf8("Лабораторные работы, 7 класс"));
    setFont(ui::layoutFont(ui::Face::MsSansSerif, 11));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ui::clWhite);
    pal.setColor(QPalette::WindowText, ui::clWindowText);
    setPalette(pal);
    setAutoFillBackground(true);
    setFixedSize(1204, 792);

    buildWindowLayout();
    // The controls change their look at once, without the fading
    // transitions of the Windows style: those run on the toolkit's animation
    // timer, which would outlive the application object and, torn down at
    // the very end, start a thread of the toolkit's while the process exits.
    setProperty("_q_no_animation", true);
    for (QWidget* child : findChildren<QWidget*>())
        child->setProperty("_q_no_animation", true);
    linkTabRing();
    FormCreate(this);
}

TmainForm::~TmainForm() {
    destroyWindow();
}

void TmainForm::FormCreate(QObject*) {
    const app::ScreenSize screen = app::displayBackend().primaryScreenSize();
    recordedWidth_ = screen.width;
    recordedHeight_ = screen.height;
    SetDisplayMode(1600, 900);
    setOuterSize(outerWidth, outerHeight);
    GB0->setWidth(shownWidth);
    GB1->setWidth(0);
    GB2->setWidth(0);
    GB3->setWidth(0);
    GB2->setDoubleBuffered(true);
}

void TmainForm::FormDestroy(QObject*) {
    SetDisplayMode(recordedWidth_, recordedHeight_);
}

void TmainForm::showAtStart() {
    const QSize desktop = app::displayBackend().desktopSize();
    placement_ = QPoint(std::max(0, (desktop.width() - outerWidth) / 2),
                        std::max(0, (desktop.height() - outerHeight) / 2));
    // Where the system knows the frame before the window is shown (Windows),
    // the outer size and place are right from the first showing.
    ui::dropCaptionIcon(*this);
    setOuterSize(outerWidth, outerHeight);
    ui::moveOuter(*this, placement_);
    Btn_tit->setFocus(Qt::ActiveWindowFocusReason);
    windowManagerWatch_ = std::make_unique<app::WindowManagerWatch>(
        static_cast<unsigned long>(winId()), [this] { queueFit(); });
    show();
    fitFrame();
    // Until the window is on the screen: a window manager starting at the
    // same moment may drop the request to show it.
    if (app::onX11()) {
        mapCheck_.setInterval(250);
        connect(&mapCheck_, &QTimer::timeout, this, &TmainForm::mapIfLost, Qt::UniqueConnection);
        mapCheck_.start();
    }
}

void TmainForm::mapIfLost() {
    if (!isVisible() || destroyed_) {
        mapCheck_.stop();
        return;
    }
    const auto window = static_cast<unsigned long>(winId());
    switch (app::mapRequestState(window)) {
    case app::MapState::Done:
        mapCheck_.stop();
        break;
    case app::MapState::Lost:
        app::mapAgain(window);
        break;
    case app::MapState::Pending:
        break;
    }
}

void TmainForm::setOuterSize(int width, int height) {
    const QMargins frame = ui::outerFrameMargins(*this);
    setFixedSize(std::max(minClientWidth, width - frame.left() - frame.right()),
                 std::max(minClientHeight, height - frame.top() - frame.bottom()));
}

// Under a reparenting window manager the frame is known only once the window
// is mapped: the client area is then fitted so that the outer size comes out
// 1220 x 830, and the frame is put where the first showing put the window.
void TmainForm::fitFrame() {
    if (!isVisible() || !windowHandle())
        return;
    const QMargins frame = ui::outerFrameMargins(*this);
    if (frame == fittedMargins_)
        return;
    fittedMargins_ = frame;
    // The resize goes out with the position the widget last heard of, which
    // may be from before the window manager framed the window (the frame
    // then lands a frame's width up and left); the move right after it
    // takes the frame to its place in any case.
    setOuterSize(outerWidth, outerHeight);
    ui::moveOuter(*this, placement_);
}

void TmainForm::queueFit() {
    if (fitQueued_)
        return;
    fitQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            fitQueued_ = false;
            fitFrame();
        },
        Qt::QueuedConnection);
}

bool TmainForm::event(QEvent* e) {
    const bool handled = QWidget::event(e);
    switch (e->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
        fitFrame();
        break;
    default:
        break;
    }
    return handled;
}

void TmainForm::requestClose() {
    closeRequested_ = true;
    if (handlerDepth_ == 0)
        endLoop();
}

void TmainForm::endLoop() {
    if (loopEnded_)
        return;
    loopEnded_ = true;
    // exit(), not quit(): quit() would close the window at once.
    QCoreApplication::exit(0);
}

void TmainForm::closeEvent(QCloseEvent* event) {
    // The window stays on screen until the event loop has ended.
    event->ignore();
    requestClose();
}

void TmainForm::destroyWindow() {
    if (destroyed_)
        return;
    destroyed_ = true;
    mapCheck_.stop();
    windowManagerWatch_.reset();
    hide();
    ui::pumpEvents();
    FormDestroy(this);
}

template <class Handler> void TmainForm::runHandler(Handler&& handler) {
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;
    };
    {
        const Depth running(handlerDepth_);
        handler();
    }
    if (handlerDepth_ == 0 && closeRequested_)
        endLoop();
}

void TmainForm::connectClick(QAbstractButton* button, void (TmainForm::*handler)(QObject*)) {
    connect(button, &QAbstractButton::clicked, this,
            [this, button, handler] { runHandler([&] { (this->*handler)(button); }); });
}

void TmainForm::connectKeys(ui::EntryField* field, void (TmainForm::*handler)(QObject*, QChar&)) {
    field->setKeyHook([this, handler](ui::EntryField& sender, QChar& key) {
        runHandler([&] { (this->*handler)(&sender, key); });
    });
}

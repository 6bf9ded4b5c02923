#pragma once

// Watches the hanger and the spring through an animation: every move,
// every resize and every repaint of the hanger, in the order they happen.
// Moves are seen as they happen only on a shown window.

#include "ui/Unit1.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <functional>
#include <utility>

class AnimationWatch : public QObject {
public:
    struct Event {
        enum Kind { Move, Resize, Paint } kind;
        int hangerTop;
        int springHeight;
    };

    explicit AnimationWatch(TmainForm& f) : f_(f) {
        f.Img_gruz->installEventFilter(this);
        f.Img_pruz->installEventFilter(this);
    }
    ~AnimationWatch() override {
        f_.Img_gruz->removeEventFilter(this);
        f_.Img_pruz->removeEventFilter(this);
    }

    std::function<void(int move)> onMove; // called at each move, 1-based

    // Runs an action inside the animation's next event pump, where a
    // pupil's click would arrive.
    void atNextPump(std::function<void()> action) {
        pending_ = std::move(action);
        QCoreApplication::postEvent(this, new QEvent(pumpEvent));
    }
    QList<Event> events;

    int count(Event::Kind k) const {
        return static_cast<int>(std::count_if(events.begin(), events.end(),
                                              [k](const Event& e) { return e.kind == k; }));
    }

protected:
    bool event(QEvent* e) override {
        if (e->type() != pumpEvent)
            return QObject::event(e);
        if (auto action = std::exchange(pending_, nullptr))
            action();
        return true;
    }

    bool eventFilter(QObject* watched, QEvent* e) override {
        const int top = f_.Img_gruz->y();
        const int spring = f_.Img_pruz->height();
        if (watched == f_.Img_gruz && e->type() == QEvent::Move) {
            events.append({Event::Move, top, spring});
            if (onMove)
                onMove(count(Event::Move));
        } else if (watched == f_.Img_pruz && e->type() == QEvent::Resize) {
            events.append({Event::Resize, top, spring});
        } else if (watched == f_.Img_gruz && e->type() == QEvent::Paint) {
            events.append({Event::Paint, top, spring});
        }
        return false;
    }

private:
    static constexpr QEvent::Type pumpEvent = QEvent::Type(QEvent::User + 71);
    TmainForm& f_;
    std::function<void()> pending_;
};

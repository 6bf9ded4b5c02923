#pragma once

#include <QList>
#include <QString>
#include <QWidget>

namespace ui {

// A page of the window: a group box with its caption in the top edge of its
// frame. A page is hidden only by giving it width 0; its controls then stay
// enabled and keep their state, merely clipped to nothing.
class Page : public QWidget {
    Q_OBJECT
public:
    Page(QWidget* parent, const QString& caption, const QRect& geometry);

    QString caption() const { return caption_; }
    // Width 0 hides the page; assistive technology is told when the page
    // comes and goes.
    void setWidth(int width);

    // The order in which assistive technology reads the page's controls,
    // where it is not the layout's (headings before their texts). Controls
    // not listed follow in the layout's order.
    void setReadingOrder(QList<QWidget*> order) { readingOrder_ = std::move(order); }
    QList<QWidget*> readingOrder() const { return readingOrder_; }

    // The experiment page paints its own white background; the others show
    // the window's.
    void setOwnBackground(bool own);
    bool hasOwnBackground() const { return ownBackground_; }

    // Repaints are composed off screen and copied in one step. Qt's backing
    // store already works that way for every widget; the flag records the
    // request and makes the page opaque, so nothing beneath is erased first.
    void setDoubleBuffered(bool on);
    bool isDoubleBuffered() const { return doubleBuffered_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString caption_;
    QList<QWidget*> readingOrder_;
    int captionWidth_ = -1; // the caption's advance in the page's font, once known
    bool ownBackground_ = false;
    bool doubleBuffered_ = false;
};

} // namespace ui

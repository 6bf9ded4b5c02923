/*
 * Answers Qt's accessibility queries for pages, buttons, labels, pictures, entry fields and the
 * main window. Once installed as a factory, interfaceFor is called by Qt with a class name and an
 * object, picks an interface by the widget's type and returns it, or returns null. The interfaces
 * keep no copy of text or state: they read the live widget at the moment of the question. A press
 * goes back to the widget as a queued click, and new text goes through the entry field's own
 * typing path.
 */
#include "ui/Accessibility.h"

#include "ui/EntryField.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/Page.h"
#include "ui/Picture.h"
#include "ui/PushButton.h"
#include "ui/StepButton.h"

#include <QAccessibleWidget>
#include <QMetaObject>

#include <algorithm>

namespace ui {
namespace {

// A control of a page of width 0 is clipped to nothing: it exists and keeps
// its state, but nothing of it is on screen.
bool onHiddenPage(const QWidget* w) {
    // The walk starts at the parent, so a page does not count as hidden here because of its own
    // width. A page further up counts as well, for a control nested in several widgets.
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        if (const auto* page = qobject_cast<const Page*>(p); page && page->width() == 0)
            return true;
    }
    return false;
}

// A line break inside a caption is CR LF; assistive technology gets one
// line-feed character for it.
QString spokenText(const QString& caption) {
    // replace() works in place, hence the copy. "A\r\nB" has 4 characters and comes out with 3, so
    // offsets into the spoken text must not be used on the caption itself.
    return QString(caption).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

// Common base of the control interfaces. It only adds the offscreen flag and never clears one that
// QAccessibleWidget has set.
class Control : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (onHiddenPage(widget()))
            s.offscreen = true;
        return s;
    }
};

class PageInterface : public Control {
public:
    explicit PageInterface(Page* page) : Control(page, QAccessible::Grouping) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return page()->caption();
        return Control::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = Control::state();
        // The page's own width has to be tested here, because onHiddenPage looks at parents only.
        if (page()->width() == 0)
            s.invisible = true;
        return s;
    }

    // childCount, child and indexOfChild must all use the same list. It is rebuilt on each call,
    // so an index stays good only while the page's controls and reading order do not change.
    int childCount() const override { return static_cast<int>(children().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> kids = children();
        if (index < 0 || index >= kids.size())
            return nullptr;
        // Qt keeps the interface in its cache and owns it; the caller must not delete it.
        return QAccessible::queryAccessibleInterface(kids.at(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        // An interface may have no object, or one that is no widget; the cast below needs a
        // widget. A frame passes this test but still gets -1, as the list leaves frames out.
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return static_cast<int>(children().indexOf(static_cast<QWidget*>(child->object())));
    }

private:
    Page* page() const { return static_cast<Page*>(widget()); }

    // The page's controls in reading order: those the page lists first,
    // then the others in the layout's order; no frames.
    QList<QWidget*> children() const {
        // If the page lists B, A and its child widgets are A, a frame, B, C, the result is B, A,
        // C: the first loop gives B and A, the second adds only C.
        QList<QWidget*> kids;
        const auto readable = [this](const QWidget* w) {
            // Null covers both an empty entry in the page's list and a child object that is no
            // widget. The parent test drops listed widgets that are not direct children, and
            // isWindow() drops top-level windows the page merely owns.
            return w && w->parentWidget() == page() && !w->isWindow() &&
                   !qobject_cast<const Frame*>(w);
        };
        for (QWidget* w : page()->readingOrder()) {
            if (readable(w) && !kids.contains(w))
                kids.append(w);
        }
        // This is QObject's child list of the page widget, not the function being defined here.
        for (QObject* o : page()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (readable(w) && !kids.contains(w))
                kids.append(w);
        }
        return kids;
    }
};

// Push buttons and step buttons. The press action clicks the button as the
// mouse does, once the interface's call has returned (an animation runs in
// its click), and takes no focus; a disabled button ignores it.
class ButtonInterface : public Control {
public:
    explicit ButtonInterface(QAbstractButton* button) : Control(button, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return button()->text();
        return Control::text(t);
    }

    QStringList actionNames() const override {
        // The inherited actions stay available after the press action, and doAction passes them on
        // to Control.
        return QStringList{pressAction()} + Control::actionNames();
    }

    void doAction(const QString& action) override {
        if (action != pressAction()) {
            Control::doAction(action);
            return;
        }
        // The test is made when the action is asked for. A button disabled between this point and
        // the queued call is not clicked either, since click() itself does nothing on a disabled
        // button.
        if (!button()->isEnabled())
            return;
        // The button is the receiver of the queued call, so Qt drops the call if the button is
        // destroyed before it is delivered.
        QMetaObject::invokeMethod(button(), &QAbstractButton::click, Qt::QueuedConnection);
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

// A text that is read, never written.
class ReadOnlyText : public QAccessibleTextInterface {
public:
    // An empty range at 0 gives the caller defined values for any index. Both pointers must be
    // valid.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // A negative end means the end of the text. For "abcd", (1, -1) gives "bcd", (-2, 2) gives
    // "ab" and (3, 1) gives an empty string. The start is clamped first because it is the lower
    // bound for the end.
    QString text(int start, int end) const override {
        const QString all = wholeText();
        start = std::clamp(start, 0, static_cast<int>(all.size()));
        end = std::clamp(end < 0 ? static_cast<int>(all.size()) : end, start,
                         static_cast<int>(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(wholeText().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // Reports one run without attributes that spans the whole text, whatever offset is asked for.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

protected:
    // The single source for text() and characterCount(), so offsets and count agree as long as it
    // returns the same string.
    virtual QString wholeText() const = 0;
};

class LabelInterface : public Control, public ReadOnlyText {
public:
    explicit LabelInterface(Label* label) : Control(label, QAccessible::StaticText) {}

    // The name is the same string the text interface serves. The using-declaration below keeps the
    // two-offset text() visible, which this overload would otherwise hide.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return wholeText();
        return Control::text(t);
    }
    using ReadOnlyText::text;

    // The result is a void pointer that the caller casts straight to the requested type. The cast
    // to that base must therefore happen here, as the base part need not lie at the address of
    // this.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return Control::interface_cast(t);
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto rels = Control::relations(match);
        // The flag tells the role of the other object in the pair: seen from the label, the field
        // is the labelled one.
        if (!(match & QAccessible::Labelled) || !widget()->parentWidget())
            return rels;
        // The link is stored in the field, so the label has to search its siblings for fields that
        // point to it. A field under another parent is not found, and several fields may share one
        // label.
        for (QObject* o : widget()->parentWidget()->children()) {
            auto* field = qobject_cast<EntryField*>(o);
            if (field && field->captionLabel() == widget())
                rels.append({QAccessible::queryAccessibleInterface(field), QAccessible::Labelled});
        }
        return rels;
    }

protected:
    QString wholeText() const override {
        return spokenText(static_cast<const Label*>(widget())->caption());
    }
};

// The name is not overridden here, so it comes from QAccessibleWidget, which uses the widget's
// accessible name.
class PictureInterface : public Control, public QAccessibleImageInterface {
public:
    explicit PictureInterface(Picture* picture) : Control(picture, QAccessible::Graphic) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ImageInterface)
            return static_cast<QAccessibleImageInterface*>(this);
        return Control::interface_cast(t);
    }

    QString imageDescription() const override { return widget()->accessibleDescription(); }
    // Size and position are those of the widget on screen, not of the picture it was given.
    QSize imageSize() const override { return widget()->size(); }
    QPoint imagePosition() const override { return widget()->mapToGlobal(QPoint(0, 0)); }
};

// An entry field. Reading, the caret and the selection work as in any
// field; writing types the given text (EntryField::typeText), and deleting
// does what the Delete key does on a selection.
class FieldInterface : public Control,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    explicit FieldInterface(EntryField* field) : Control(field, QAccessible::EditableText) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            // A caption label takes precedence over an accessible name set on the field itself.
            return field()->captionLabel() ? spokenText(field()->captionLabel()->caption())
                                           : Control::text(t);
        case QAccessible::Description:
            // Empty while the verdict is hidden, so the description comes and goes with it.
            return field()->shownVerdict();
        case QAccessible::Value:
            return field()->text();
        default:
            return Control::text(t);
        }
    }

    void setText(QAccessible::Text t, const QString& text) override {
        // Replacing the whole value takes the same route as any other edit, through deleteText and
        // typeText. Other kinds of text are ignored.
        if (t == QAccessible::Value)
            replaceText(0, characterCount(), text);
    }

    QAccessible::State state() const override {
        QAccessible::State s = Control::state();
        s.editable = true;
        return s;
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto rels = Control::relations(match);
        // The counterpart of LabelInterface::relations. The field holds the pointer to its label,
        // so no search is needed.
        if ((match & QAccessible::Label) && field()->captionLabel())
            rels.append({QAccessible::queryAccessibleInterface(field()->captionLabel()),
                         QAccessible::Label});
        return rels;
    }

    // Two text bases mean two different pointers; each type must get the cast to its own base.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return Control::interface_cast(t);
    }

    // --- Reading
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        // QLineEdit has at most one selection, and its start is -1 when there is none, so the
        // range stays 0 to 0 in that case.
        if (index == 0 && field()->hasSelectedText()) {
            *start = field()->selectionStart();
            *end = field()->selectionEnd();
        }
    }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    // With only one selection possible, adding one replaces the current one.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0)
            field()->deselect();
    }
    void setSelection(int index, int start, int end) override {
        if (index != 0)
            return;
        const auto [from, to] = clamped(start, end);
        // QLineEdit wants a start and a length: the range 2 to 5 becomes setSelection(2, 3).
        field()->setSelection(from, to - from);
    }
    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override {
        // Only the first value is used, because a negative number in the end's place would mean
        // the end of the text. A position of -1 thus goes to 0.
        field()->setCursorPosition(clamped(position, position).first);
    }
    QString text(int start, int end) const override {
        const auto [from, to] = clamped(start, end);
        return field()->text().mid(from, to - from);
    }
    int characterCount() const override { return static_cast<int>(field()->text().size()); }
    QRect characterRect(int offset) const override {
        const QString shown = field()->text();
        // The offset just past the last character is a valid caret position but has no character,
        // so it gets an empty rectangle.
        if (offset < 0 || offset >= shown.size())
            return {};
        const QFontMetrics fm(field()->font());
        const QRect box = field()->contentsRect();
        const int x = box.left() + fm.horizontalAdvance(shown.left(offset));
        // The line is centred in height: a box 20 high and a font 14 high put the top 3 pixels
        // down.
        const QRect local(x, box.top() + (box.height() - fm.height()) / 2,
                          fm.horizontalAdvance(shown.at(offset)), fm.height());
        // Accessibility clients expect screen coordinates.
        return QRect(field()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

    // --- Writing
    void deleteText(int start, int end) override {
        const auto [from, to] = clamped(start, end);
        // An empty range must leave the user's selection and caret alone. A real one is selected
        // and deleted by del(), which does not pass through EntryField::type.
        if (to > from) {
            field()->setSelection(from, to - from);
            field()->del();
        }
    }
    void insertText(int offset, const QString& text) override {
        // typeText first moves the caret, which drops any selection, so the text is inserted and
        // does not overwrite.
        field()->typeText(clamped(offset, offset).first, text);
    }
    void replaceText(int start, int end, const QString& text) override {
        // The start is taken before the text shrinks, and deleting first makes room under the
        // maximum length. Replacing 1 to 3 of "12345" by "9" leaves "145", then types at 1 for
        // "1945", if the key hook lets the 9 through.
        const int from = clamped(start, end).first;
        deleteText(start, end);
        insertText(from, text);
    }

private:
    EntryField* field() const { return static_cast<EntryField*>(widget()); }

    // An offset range inside the text; -1 as the end means the text's end.
    std::pair<int, int> clamped(int start, int end) const {
        // With "12345", (2, -1) gives 2 to 5, (4, 1) gives 4 to 4 and (-3, 9) gives 0 to 5. The
        // result always satisfies 0 <= from <= to <= n, so to - from is a valid length.
        const int n = characterCount();
        const int from = std::clamp(start, 0, n);
        const int to = std::clamp(end < 0 ? n : end, from, n);
        return {from, to};
    }
};

// Adds only the window role. It does not derive from Control, as the main window lies inside no
// page.
class WindowInterface : public QAccessibleWidget {
public:
    explicit WindowInterface(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}
};

// Qt asks with the object's own class name first and then with those of its base classes. Only the
// first question is answered. The qobject_casts below still accept classes derived from the ones
// they name.
QAccessibleInterface* interfaceFor(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType() ||
        className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    auto* w = static_cast<QWidget*>(object);
    if (auto* page = qobject_cast<Page*>(w))
        return new PageInterface(page);
    // Both classes are QAbstractButtons, which is all ButtonInterface relies on.
    if (qobject_cast<PushButton*>(w) || qobject_cast<StepButton*>(w))
        return new ButtonInterface(static_cast<QAbstractButton*>(w));
    if (auto* label = qobject_cast<Label*>(w))
        return new LabelInterface(label);
    if (auto* picture = qobject_cast<Picture*>(w))
        return new PictureInterface(picture);
    if (auto* field = qobject_cast<EntryField*>(w))
        return new FieldInterface(field);
    // The window is recognised by its class name, so this string must change together with the
    // class. The isWindow() test leaves out an instance embedded in another widget.
    if (w->isWindow() && className == QLatin1String("TmainForm"))
        return new WindowInterface(w);
    // Null lets Qt go on to its other factories and its built-in interfaces.
    return nullptr;
}

} // namespace

void installAccessibility() {
    // A local static is initialised by the first call only, so the factory is registered once even
    // if several threads call.
    static const bool installed = [] {
        QAccessible::installFactory(&interfaceFor);
        return true;
    }();
    (void)installed;
}

} // namespace ui

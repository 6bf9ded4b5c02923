// What assistive technology reads of the window and how it works it, seen
// through Qt's accessibility interfaces in the program's own process: the
// tree (roles, names, states, relations), the press actions, the entry
// fields' editable text, the descriptions that follow the bench, and the
// events announced, in order.

#include "AnimationWatch.h"
#include "BenchFixture.h"
#include "experiment/BenchReading.h"

#include <QAccessible>
#include <QAccessibleBridge>
#include <QAccessibleBridgePlugin>
#include <QtPlugin>
#include <QtTest>

namespace {

// Compared by address and type alone. The object is never dereferenced, so an entry may outlive
// the widget that caused it.
struct Announced {
    QObject* object;
    QAccessible::Event type;
    bool operator==(const Announced& o) const { return object == o.object && type == o.type; }
};

// Shared by the bridge, the update handler and the tests. A test clears it before a step, so that
// positions in the list tell the order within that step.
QList<Announced> announced;

void recordEvent(QAccessibleEvent* event) {
    announced.append({event->object(), event->type()});
}

// Every event reaches the platform's bridges, a screen reader's way in;
// this one records them. (An update handler would see them only where the
// platform has switched accessibility on, which the offscreen one never
// does.)
class RecordingBridge : public QAccessibleBridge {
public:
    void setRootObject(QAccessibleInterface*) override {}
    void notifyAccessibilityUpdate(QAccessibleEvent* event) override { recordEvent(event); }
};

} // namespace

// Stands outside the unnamed namespace because the import macro below forms the name of a global
// function from the class name.
class RecordingBridgePlugin : public QAccessibleBridgePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QAccessibleBridgeFactoryInterface_iid FILE "recording-bridge.json")
public:
    // One bridge for the whole run: it outlives the application, whose
    // widgets still announce their end, and the platform never deletes it.
    QAccessibleBridge* create(const QString&) override {
        static RecordingBridge bridge;
        return &bridge;
    }
};
// Registers the plugin as a static one before main() runs. Without it Qt would not find the
// bridge, and where the platform has accessibility off the list of events would stay empty.
Q_IMPORT_PLUGIN(RecordingBridgePlugin)

namespace {

// Ends the whole run when there is no interface, so callers can use the result without a null
// check. Qt owns the interface; it must not be deleted here.
QAccessibleInterface* a11y(QObject* o) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(o);
    if (!iface)
        qFatal("no accessible interface for %s", qPrintable(o->objectName()));
    return iface;
}

QString nameOf(QObject* o) {
    return a11y(o)->text(QAccessible::Name);
}

QString descriptionOf(QObject* o) {
    return a11y(o)->text(QAccessible::Description);
}

// Presses a button through its action, as a screen reader does; the click
// comes once the call has returned, with the next event pump.
void press(QObject* button) {
    QAccessibleActionInterface* action = a11y(button)->actionInterface();
    // A failing QVERIFY returns from press() only: the failure is recorded, but the calling test
    // goes on. The macro is also why the function returns void.
    QVERIFY(action);
    QVERIFY(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
    action->doAction(QAccessibleActionInterface::pressAction());
}

// Runs what is pending, the queued click of a press among it.
void settle() {
    // The first pass delivers the queued click and, within it, a whole animation, which pumps its
    // own events. What is posted meanwhile may be left over, and the second pass picks it up.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// The children as the accessibility tree lists them, which can differ from QObject::children() in
// both content and order.
QList<QObject*> childrenOf(QObject* o) {
    QList<QObject*> kids;
    QAccessibleInterface* iface = a11y(o);
    for (int i = 0; i < iface->childCount(); ++i)
        kids.append(iface->child(i)->object());
    return kids;
}

// The announced events of one object, in order.
QList<QAccessible::Event> eventsOf(QObject* o) {
    QList<QAccessible::Event> types;
    for (const Announced& a : announced) {
        if (a.object == o)
            types.append(a.type);
    }
    return types;
}

// The first match at or after from, or -1. Tests lean on the -1: a comparison such as "later >
// earlier" fails by itself when the later event is missing and the earlier one was found.
qsizetype indexOf(QObject* o, QAccessible::Event type, qsizetype from = 0) {
    for (qsizetype i = from; i < announced.size(); ++i) {
        if (announced[i] == Announced{o, type})
            return i;
    }
    return -1;
}

// One newton on the scale stands beside two centimetres on the ruler: 3 gives "3 Н" and "6 см".
// Valid only for whole newtons, where the pointer is on a mark of both.
QString reading(int newtons) {
    return QStringLiteral("Указатель стоит на отметке %1 Н шкалы динамометра и на линии %2 см "
                          "линейки.")
        .arg(newtons)
        .arg(2 * newtons);
}

} // namespace

// A test that needs a form builds its own, so the tests do not depend on one another's bench. What
// they share is the list of announced events.
class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Also where the platform has accessibility switched on.
        QAccessible::installUpdateHandler(&recordEvent);
    }
    // Runs before every test function and every data row, and so drops what the previous form
    // announced while it was being destroyed.
    void init() { announced.clear(); }

    void windowAndPages();
    void hiddenPagesAreNotShowing();
    void buttons_data();
    void buttons();
    void navigationPressTakesNoFocus();
    void disabledStepButtonIgnoresPress();
    void pressDuringAnimationFollowsTheBusyRule();
    void fieldsAreNamedByTheirCaptions();
    void textThroughTheInterfaceIsTyped_data();
    void textThroughTheInterfaceIsTyped();
    void labelsExposeTheirText();
    void pictures();
    void readingOrder();
    void benchReadingValues_data();
    void benchReadingValues();
    void wholeExperimentByActions();
};

void TestAccessibility::windowAndPages() {
    FormFixture fx;
    TmainForm& f = *fx.form;
    QAccessibleInterface* w = a11y(&f);
    QCOMPARE(w->role(), QAccessible::Window);
    QCOMPARE(w->text(QAccessible::Name), QStringLiteral("Лабораторные работы, 7 класс"));

    // The comparison includes the order: the title page comes before the navigation buttons, the
    // other three pages after them.
    const QList<QObject*> top{f.Img_ind,  f.GB0,       f.Btn_tit, f.Btn_teor, f.Btn_exp1,
                              f.Btn_vopr, f.Btn_close, f.GB1,     f.GB2,      f.GB3};
    QCOMPARE(childrenOf(&f), top);
    const std::pair<ui::Page*, const char*> pages[] = {
        {f.GB0, "Лабораторная работа"},
        {f.GB1, "Ход работы"},
        {f.GB2, "Зависимость силы упругости от удлинения пружины"},
        {f.GB3, "Вопросы"}};
    for (const auto& [page, caption] : pages) {
        QCOMPARE(a11y(page)->role(), QAccessible::Grouping);
        QCOMPARE(nameOf(page), QString::fromUtf8(caption));
        // The link upwards must match the list downwards, or a screen reader could enter a page
        // and not find its way back out.
        QCOMPARE(a11y(page)->parent()->object(), &f);
        // Frames are decoration: no page lists one.
        for (QObject* kid : childrenOf(page)) {
            QVERIFY2(!qobject_cast<ui::Frame*>(kid), qPrintable(kid->objectName()));
            QCOMPARE(a11y(kid)->parent()->object(), page);
        }
    }
    // Every control of a page but its frames is listed once.
    for (ui::Page* page : {f.GB0, f.GB1, f.GB2, f.GB3}) {
        int controls = 0;
        // Adds 1 for each child that is a widget but no frame. Children that are not widgets have
        // no place in the tree and are skipped.
        for (QObject* o : page->children())
            controls += o->isWidgetType() && !qobject_cast<ui::Frame*>(o);
        const QList<QObject*> kids = childrenOf(page);
        QCOMPARE(kids.size(), controls);
        for (QObject* kid : kids)
            QCOMPARE(a11y(page)->indexOfChild(a11y(kid)), kids.indexOf(kid));
    }
}

// A page of width 0 is neither visible nor showing, its controls not
// showing; they come back when the page is shown, and the page's change is
// announced.
void TestAccessibility::hiddenPagesAreNotShowing() {
    // The window is shown by the test itself, because a Shown fixture would already have gone on
    // to the bench page, and this test starts from the title page.
    BenchFixture fx(BenchFixture::Unshown);
    TmainForm& f = fx.f();
    f.showAtStart();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // Two states are needed: a page of width 0 reports itself invisible, while the controls on it
    // are reported as offscreen.
    const auto showing = [](QObject* o) {
        const QAccessible::State s = a11y(o)->state();
        return !s.invisible && !s.offscreen;
    };
    QVERIFY(showing(f.GB0));
    QVERIFY(showing(f.Label1));
    for (ui::Page* o : {f.GB1, f.GB2, f.GB3}) {
        QVERIFY(a11y(o)->state().invisible);
        for (QObject* kid : childrenOf(o))
            QVERIFY2(a11y(kid)->state().offscreen, qPrintable(kid->objectName()));
    }
    // The fields of the hidden page keep their place in the Tab ring.
    QVERIFY(a11y(f.Edit_f3)->state().focusable);
    QVERIFY(!a11y(f.Edit_f3)->state().disabled);

    // Drops the events of showing the window, so that the lists below hold the page change alone.
    announced.clear();
    press(f.Btn_exp1);
    settle();
    QCOMPARE(f.GB2->width(), TmainForm::shownWidth);
    QVERIFY(!showing(f.GB0));
    QVERIFY(showing(f.GB2));
    QVERIFY(showing(f.Edit_f1));
    QVERIFY(showing(f.SBtn_gr1));
    QVERIFY(!showing(f.Lbl_objav)); // hidden labels stay hidden
    const QList<QAccessible::Event> hidden{QAccessible::ObjectHide, QAccessible::StateChanged};
    const QList<QAccessible::Event> shown{QAccessible::ObjectShow, QAccessible::StateChanged};
    // Compared as whole lists, so an event announced twice or in another order fails as well as a
    // missing one.
    QCOMPARE(eventsOf(f.GB0), hidden);
    QCOMPARE(eventsOf(f.GB2), shown);
    // Pages hidden both before and after the change must stay silent.
    QVERIFY(eventsOf(f.GB1).isEmpty());
    QVERIFY(eventsOf(f.GB3).isEmpty());
    // The page already shown, shown again: nothing to announce.
    announced.clear();
    press(f.Btn_exp1);
    settle();
    QVERIFY(eventsOf(f.GB2).isEmpty());
}

void TestAccessibility::buttons_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("focusable");
    // The state at the start: of the six steps only the first is enabled, and reset is available
    // from the beginning. Step buttons take no focus, unlike the navigation buttons. Captions are
    // compared exactly, so the space at the end of the first step's caption belongs to it.
    const std::tuple<const char*, const char*, bool, bool> rows[] = {
        {"Btn_tit", "заставка", true, true},
        {"Btn_teor", "ход работы", true, true},
        {"Btn_exp1", "задание", true, true},
        {"Btn_vopr", "вопросы", true, true},
        {"Btn_close", "выход", true, true},
        {"SBtn_gr1", "один груз ", true, false},
        {"SBtn_gr2", "два груза", false, false},
        {"SBtn_gr3", "три груза", false, false},
        {"SBtn_graf", "показать график", false, false},
        {"SBtn_prov", "проверить", false, false},
        {"SBtn_zaver", "завершить", false, false},
        {"SBtn_sbros", "сброс", true, false},
    };
    for (const auto& [name, caption, enabled, focusable] : rows)
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(caption) << enabled
                            << focusable;
}

void TestAccessibility::buttons() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(bool, enabled);
    QFETCH(bool, focusable);
    FormFixture fx;
    auto* button = fx.form->findChild<QAbstractButton*>(name);
    if (!button) { // the navigation buttons carry no object name
        // Falls back on the caption, so for the navigation buttons the first column serves only to
        // name the data row.
        for (QAbstractButton* b : fx.form->findChildren<QAbstractButton*>()) {
            if (b->text() == caption)
                button = b;
        }
    }
    QVERIFY(button);
    QAccessibleInterface* iface = a11y(button);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), caption);
    QCOMPARE(!iface->state().disabled, enabled);
    QCOMPARE(iface->state().focusable, focusable);
    QVERIFY(iface->actionInterface());
    QCOMPARE(iface->actionInterface()->actionNames().first(),
             QAccessibleActionInterface::pressAction());
    // No shortcut may be announced for the press, neither on the navigation buttons nor on the
    // step buttons.
    QVERIFY(iface->actionInterface()
                ->keyBindingsForAction(QAccessibleActionInterface::pressAction())
                .isEmpty());
}

// A navigation button's press runs its handler as a click does, and the
// focus stays where it was; "выход" pressed on the title page closes.
void TestAccessibility::navigationPressTakesNoFocus() {
    BenchFixture fx(BenchFixture::Unshown);
    TmainForm& f = fx.f();
    f.showAtStart();
    QApplication::setActiveWindow(&f);
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // The field lies on the bench page, which is not open yet. Pages are hidden by their width, so
    // the field can hold the focus all the same, and any focus taken by a button would show.
    f.Edit_l2->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), f.Edit_l2);

    // Each row gives the button, the page it opens and the vertical position of the page marker.
    // The order matters: "выход" is pressed while the bench page is open, where it leads back to
    // the title page; pressed on the title page it would ask to close.
    const std::tuple<ui::PushButton*, ui::Page*, int> presses[] = {{f.Btn_vopr, f.GB3, 700},
                                                                   {f.Btn_teor, f.GB1, 620},
                                                                   {f.Btn_exp1, f.GB2, 660},
                                                                   {f.Btn_close, f.GB0, 580},
                                                                   {f.Btn_tit, f.GB0, 580}};
    for (const auto& [button, page, marker] : presses) {
        press(button);
        settle();
        QCOMPARE(page->width(), TmainForm::shownWidth);
        QCOMPARE(f.Img_ind->y(), marker);
        QCOMPARE(QApplication::focusWidget(), f.Edit_l2);
    }
    // The earlier press of "выход" has only changed the page; the press below, made from the title
    // page, is the one that closes.
    QVERIFY(!f.closeRequested());
    press(f.Btn_close);
    settle();
    QVERIFY(f.closeRequested());
}

void TestAccessibility::disabledStepButtonIgnoresPress() {
    BenchFixture fx;
    TmainForm& f = fx.f();
    // All the steps that are out of turn while nothing is loaded. press() itself succeeds, since
    // the action is still offered; it is the click that must have no effect.
    for (ui::StepButton* b : {f.SBtn_gr2, f.SBtn_gr3, f.SBtn_graf, f.SBtn_prov, f.SBtn_zaver}) {
        press(b);
        settle();
        QCOMPARE(stageOf(f), experiment::Stage::Unloaded);
        // 86 plus the unloaded spring's 120.
        QCOMPARE(f.Img_gruz->y(), 206);
        QVERIFY(f.Img_graf->isHidden());
        QVERIFY(f.Lbl_objav->isHidden());
    }
    // Enabled while the press waits, disabled when it comes: nothing.
    press(f.SBtn_gr1);
    f.SBtn_gr1->setEnabled(false);
    settle();
    // stageOf() is of no use here: with the first button disabled by hand no step button is
    // enabled, and it would return nothing. The hanger and the weight show instead that the
    // handler did not run.
    QCOMPARE(f.Img_gruz->y(), 206);
    QVERIFY(!f.Img_gr_01->isHidden());
}

// During an animation a second press of the running button does nothing,
// and "сброс" pressed ends it with the reset, as their clicks do.
void TestAccessibility::pressDuringAnimationFollowsTheBusyRule() {
    BenchFixture fx;
    TmainForm& f = fx.f();
    QWidget* const focused = QApplication::focusWidget();
    // Declared after the fixture so that it is destroyed first, while the hanger and spring it
    // removes its filters from still exist.
    AnimationWatch watch(f);
    watch.onMove = [&](int move) {
        // The press only queues a click, which then arrives at a later event pump of the animation
        // still running. Testing for one exact move keeps it to a single press.
        if (move == 10)
            press(f.SBtn_gr1);
    };
    press(f.SBtn_gr1);
    settle();
    // 86 + 200, the place for one weight: the second press neither added a stretch nor left the
    // hanger part of the way down.
    QCOMPARE(f.Img_gruz->y(), 286);
    QCOMPARE(f.Img_pruz->height(), 200);
    QCOMPARE(stageOf(f), experiment::Stage::OneWeight);
    QCOMPARE(QApplication::focusWidget(), focused);

    // Moves are numbered by counting the recorded events. Without this the numbers would run on
    // from the first animation, and move 20 might already lie in the past.
    watch.events.clear();
    watch.onMove = [&](int move) {
        if (move == 20)
            press(f.SBtn_sbros);
    };
    press(f.SBtn_gr2);
    settle();
    // Reset leads back to the empty bench, not to the one weight that was loaded before this
    // animation began.
    QCOMPARE(f.Img_gruz->y(), 206);
    QCOMPARE(f.Img_pruz->height(), 120);
    QCOMPARE(stageOf(f), experiment::Stage::Unloaded);
    QVERIFY(f.Lbl_objav->isHidden());
    // The description has to follow the reset too, not keep a reading from the interrupted
    // animation.
    QCOMPARE(descriptionOf(f.Image6), QStringLiteral("Шкала от 0 до 3 Н. ") + reading(0));
}

void TestAccessibility::fieldsAreNamedByTheirCaptions() {
    FormFixture fx;
    TmainForm& f = *fx.form;
    // The names are the captions to the letter, including the space that ends the force captions.
    const std::tuple<ui::EntryField*, ui::Label*, ui::Label*, const char*> column[] = {
        {f.Edit_f1, f.Label10, f.Lbl_f1, "Сила упругости Fупр1, Н "},
        {f.Edit_l1, f.Label14, f.Lbl_l1, "Удлинение l1, м"},
        {f.Edit_f2, f.Label20, f.Lbl_f2, "Сила упругости Fупр2, Н "},
        {f.Edit_l2, f.Label22, f.Lbl_l2, "Удлинение l2, м"},
        {f.Edit_f3, f.Label17, f.Lbl_f3, "Сила упругости Fупр3, Н "},
        {f.Edit_l3, f.Label15, f.Lbl_l3, "Удлинение l3, м"},
        {f.Edit_uprug, f.Label18, f.Lbl_uprug, "Жесткость пружины, Н/м"}};
    for (const auto& [field, caption, verdict, text] : column) {
        QAccessibleInterface* iface = a11y(field);
        QCOMPARE(iface->role(), QAccessible::EditableText);
        QCOMPARE(iface->text(QAccessible::Name), QString::fromUtf8(text));
        QVERIFY(iface->state().editable);
        QVERIFY(iface->state().focusable);
        QVERIFY(iface->textInterface());
        QVERIFY(iface->editableTextInterface());
        // Before any check there is no verdict, so a field has nothing to describe.
        QCOMPARE(iface->text(QAccessible::Description), QString());

        // The relation is read from both ends: the field has to lead to its caption and the
        // caption back to the field, each with exactly one partner.
        const auto labelledBy = iface->relations(QAccessible::Label);
        QCOMPARE(labelledBy.size(), 1);
        QCOMPARE(labelledBy.first().first->object(), caption);
        const auto labelFor = a11y(caption)->relations(QAccessible::Labelled);
        QCOMPARE(labelFor.size(), 1);
        QCOMPARE(labelFor.first().first->object(), field);
        // A verdict stands beside the field as well, but must not count as its label, or it would
        // compete with the caption for the field's name.
        QVERIFY(a11y(verdict)->relations(QAccessible::Labelled).isEmpty());
    }
}

// Text given through the interface is typed: the key filter and the
// maximum length apply, as they do to the pupil's keys.
void TestAccessibility::textThroughTheInterfaceIsTyped_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("after");
    // how: insert at start; replace start..end; set (the whole value); delete start..end
    QTest::newRow("full stop becomes comma") << ""
                                             << "insert" << 0 << 0 << "0.02"
                                             << "0,02";
    QTest::newRow("letters dropped") << ""
                                     << "insert" << 0 << 0 << "abc"
                                     << "";
    // Everything but the 1 and the 2 is refused, and the refused characters do not stop the ones
    // after them.
    QTest::newRow("cyrillic, signs, spaces") << ""
                                             << "insert" << 0 << 0 << "-1 е+2Н"
                                             << "12";
    // The 3 is still taken after the refused comma, hence "1,23" and not "1,2".
    QTest::newRow("second comma dropped") << ""
                                          << "insert" << 0 << 0 << "1,2,3"
                                          << "1,23";
    QTest::newRow("sixth character refused") << ""
                                             << "insert" << 0 << 0 << "1234567"
                                             << "12345";
    QTest::newRow("insert inside") << "0,2"
                                   << "insert" << 2 << 2 << "0"
                                   << "0,02";
    // Typed one by one from position 1: the comma gives "1,2", the full stop turns into a second
    // comma and is dropped, and the 5 lands after the first comma, giving "1,52".
    QTest::newRow("insert comma where one is") << "12"
                                               << "insert" << 1 << 1 << ",.5"
                                               << "1,52";
    QTest::newRow("insert into a full field") << "0,025"
                                              << "insert" << 5 << 5 << "6"
                                              << "0,025";
    QTest::newRow("control characters dropped")
        << ""
        << "insert" << 0 << 0 << QString::fromUtf8("1\x03\x16\x1b\r2") << "12";
    QTest::newRow("replace") << "0,03"
                             << "replace" << 2 << 4 << "02"
                             << "0,02";
    // The range is removed even though nothing takes its place.
    QTest::newRow("replace with nothing typable") << "0,03"
                                                  << "replace" << 0 << 4 << "x"
                                                  << "";
    // Works only if the old comma is removed before the new one is typed; otherwise the new one
    // would count as a second comma and be dropped, leaving "003".
    QTest::newRow("replace the comma by a comma") << "0,03"
                                                  << "replace" << 1 << 2 << "."
                                                  << "0,03";
    QTest::newRow("set value") << "7"
                               << "set" << 0 << 0 << "0.04"
                               << "0,04";
    QTest::newRow("set value of letters") << "7"
                                          << "set" << 0 << 0 << "пять"
                                          << "";
    // The seven characters are cut to the first five, as if the pupil had gone on typing into a
    // full field.
    QTest::newRow("set value too long") << ""
                                        << "set" << 0 << 0 << "50,0001"
                                        << "50,00";
    // The end is exclusive: 4 to 5 removes just the last of the five characters.
    QTest::newRow("delete") << "0,025"
                            << "delete" << 4 << 5 << ""
                            << "0,02";
    // An end beyond the text is taken as the end of the text.
    QTest::newRow("delete past the end") << "50"
                                         << "delete" << 1 << 99 << ""
                                         << "5";
}

void TestAccessibility::textThroughTheInterfaceIsTyped() {
    QFETCH(QString, before);
    QFETCH(QString, how);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, given);
    QFETCH(QString, after);
    FormFixture fx;
    TmainForm& f = *fx.form;
    QWidget* const focused = QApplication::focusWidget();
    // Each row runs on all seven fields, so one that lacked the key filter would be found.
    for (ui::EntryField* field : answerFields(f)) {
        field->setText(before);
        QAccessibleInterface* iface = a11y(field);
        QAccessibleEditableTextInterface* edit = iface->editableTextInterface();
        if (how == QLatin1String("insert"))
            edit->insertText(start, given);
        else if (how == QLatin1String("replace"))
            edit->replaceText(start, end, given);
        else if (how == QLatin1String("set"))
            iface->setText(QAccessible::Value, given);
        else
            edit->deleteText(start, end);
        QCOMPARE(field->text(), after);
        // An end of -1 stands for the end of the text. Field, text interface and value must all
        // give the same string, and the character count must fit it.
        QCOMPARE(iface->textInterface()->text(0, -1), after);
        QCOMPARE(iface->text(QAccessible::Value), after);
        QCOMPARE(iface->textInterface()->characterCount(), after.size());
    }
    // Editing through the interface must not move the focus, whatever it was on before.
    QCOMPARE(QApplication::focusWidget(), focused);
}

void TestAccessibility::labelsExposeTheirText() {
    FormFixture fx;
    TmainForm& f = *fx.form;
    for (ui::Label* label : f.findChildren<ui::Label*>()) {
        QAccessibleInterface* iface = a11y(label);
        QCOMPARE(iface->role(), QAccessible::StaticText);
        // A line break written as two characters is exposed as one, so the count and all offsets
        // after it differ from the caption's own. The replacement works on a copy, because
        // replace() changes the string it is called on.
        const QString spoken =
            QString(label->caption()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QCOMPARE(iface->text(QAccessible::Name), spoken);
        QVERIFY(iface->textInterface());
        QCOMPARE(iface->textInterface()->characterCount(), spoken.size());
        QCOMPARE(iface->textInterface()->text(0, -1), spoken);
    }
    QCOMPARE(a11y(f.Label5)->textInterface()->text(0, -1),
             QStringLiteral("Исследовать зависимость силы упругости от удлинения пружины \nи "
                            "определить коэффициент упругости пружины."));
    // Sixty characters come before the break, counting the space at the end of the line, so offset
    // 60 is the line feed. With the carriage return kept, it would be found here instead.
    QCOMPARE(a11y(f.Label5)->textInterface()->text(60, 61), QStringLiteral("\n"));
    QCOMPARE(a11y(f.Label40)->textInterface()->text(0, 6), QStringLiteral("Вопрос"));
}

void TestAccessibility::pictures() {
    FormFixture fx;
    TmainForm& f = *fx.form;
    for (ui::Picture* picture : f.findChildren<ui::Picture*>()) {
        QAccessibleInterface* iface = a11y(picture);
        const QString what = picture->objectName();
        QCOMPARE(iface->role(), QAccessible::Graphic);
        const QString name = iface->text(QAccessible::Name);
        const QString description = iface->text(QAccessible::Description);
        // Lower limits that catch an empty or token text on any picture; the exact wording is
        // checked only for the few below.
        QVERIFY2(name.size() >= 4, qPrintable(what));
        QVERIFY2(description.size() >= 12, qPrintable(what));
        // Russian: mostly Cyrillic letters.
        const auto cyrillic = std::count_if(description.begin(), description.end(), [](QChar c) {
            return c.script() == QChar::Script_Cyrillic;
        });
        // More than half of all characters, with spaces, digits and punctuation counting against
        // it.
        QVERIFY2(cyrillic * 2 > description.size(), qPrintable(description));
        QVERIFY(iface->imageInterface());
        QCOMPARE(iface->imageInterface()->imageDescription(), description);
        QCOMPARE(iface->imageInterface()->imageSize(), picture->size());
    }
    QCOMPARE(nameOf(f.Img_gruz), QStringLiteral("Пустой подвес"));
    QCOMPARE(nameOf(f.Img_graf), QStringLiteral("График"));
    QVERIFY(descriptionOf(f.Img_graf).contains(QStringLiteral("6 см и 3 Н")));
    // With nothing loaded, the description of the scale already ends with the pointer's reading at
    // zero.
    QCOMPARE(descriptionOf(f.Image6), QStringLiteral("Шкала от 0 до 3 Н. ") + reading(0));
}

void TestAccessibility::readingOrder() {
    FormFixture fx;
    TmainForm& f = *fx.form;
    QStringList procedure;
    // Only the first word of each name is kept, enough to tell the order without repeating the
    // long texts.
    for (QObject* o : childrenOf(f.GB1))
        procedure << nameOf(o).section(QLatin1Char(' '), 0, 0);
    QCOMPARE(procedure, QStringList({"Цель", "Исследовать", "Оборудование", "Набор", "Ход", "С",
                                     "Динамометр", "Электронный"}));
    const QList<QObject*> questions{f.Label40, f.Label44, f.Label41, f.Label45,
                                    f.Label42, f.Label46, f.Label43, f.Label47};
    QCOMPARE(childrenOf(f.GB3), questions);
    const QList<QObject*> title{f.Image1, f.Image2, f.Label1};
    QCOMPARE(childrenOf(f.GB0), title);
    // On the bench page each answer's caption, field and verdict follow one
    // another, from top to bottom.
    const QList<QObject*> bench = childrenOf(f.GB2);
    const qsizetype first = bench.indexOf(f.Label10);
    // The step buttons are read before the answers. This also fails when the first caption is not
    // listed, as its index is then -1.
    QVERIFY(first > bench.indexOf(f.SBtn_zaver));
    const QList<QObject*> column{f.Label10,   f.Edit_f1,   f.Lbl_f1,  f.Label14, f.Edit_l1,
                                 f.Lbl_l1,    f.Label20,   f.Edit_f2, f.Lbl_f2,  f.Label22,
                                 f.Edit_l2,   f.Lbl_l2,    f.Label17, f.Edit_f3, f.Lbl_f3,
                                 f.Label15,   f.Edit_l3,   f.Lbl_l3,  f.Label18, f.Edit_uprug,
                                 f.Lbl_uprug, f.SBtn_sbros};
    // Compares an unbroken stretch of the list, so any control read between a caption, its field
    // and its verdict makes the test fail.
    QCOMPARE(bench.mid(first, column.size()), column);
    QCOMPARE(bench.first(), f.Image6);
}

void TestAccessibility::benchReadingValues_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    // For pointers that stand on a mark of both scales at once; the rows below that fall between
    // marks spell out their own sentences.
    const QString on = QStringLiteral("Указатель стоит на отметке %1 Н шкалы динамометра и на "
                                      "линии %2 см линейки.");
    QTest::newRow("0 N") << 234 << on.arg(0).arg(0);
    // A newton takes 80 rows and a centimetre 40, counted from 234: 234 + 80 = 314 is 1 N and 2
    // cm, and 234 + 240 = 474 is 3 N and 6 cm.
    QTest::newRow("1 N") << 314 << on.arg(1).arg(2);
    QTest::newRow("3 N") << 474 << on.arg(3).arg(6);
    // 66 rows below zero: 66 / 80 is about 0.8 N and 66 / 40 is 1.65 cm, so the pointer is between
    // marks on both.
    QTest::newRow("between") << 300
                             << QStringLiteral("Указатель стоит между отметками 0 и 1 Н шкалы "
                                               "динамометра и между линиями 1 и 2 см линейки.");
    // 120 rows below zero make 1.5 N but exactly 3 cm, so the two halves of the sentence are
    // worded independently.
    QTest::newRow("on a ruler line between marks")
        << 354
        << QStringLiteral("Указатель стоит между отметками 1 и 2 Н шкалы динамометра и на "
                          "линии 3 см линейки.");
    QTest::newRow("above") << 233
                           << QStringLiteral("Указатель стоит выше отметки 0 Н шкалы динамометра "
                                             "и выше линии 0 см линейки.");
    // One row past the last mark. The scale ends at 3 N, while the ruler goes on, so the
    // centimetres are still given as lying between two lines.
    QTest::newRow("below the scale") << 475
                                     << QStringLiteral("Указатель стоит ниже отметки 3 Н шкалы "
                                                       "динамометра и между линиями 6 и 7 см "
                                                       "линейки.");
}

void TestAccessibility::benchReadingValues() {
    QFETCH(int, row);
    QFETCH(QString, text);
    // Both zero marks are given as row 234, so a pointer at that row reads 0 on the scale and on
    // the ruler.
    QCOMPARE(experiment::pointerReading(row, 234, 234), text);
}

// The whole work through the interfaces alone: every step pressed, the
// seven answers set, and after each step the bench's description and the
// events a screen reader speaks.
void TestAccessibility::wholeExperimentByActions() {
    BenchFixture fx(BenchFixture::Unshown);
    TmainForm& f = fx.f();
    f.showAtStart();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // The bench page is opened by a press as well; a Shown fixture would have got there with a
    // plain click().
    press(f.Btn_exp1);
    settle();
    QCOMPARE(f.GB2->width(), TmainForm::shownWidth);

    const QString scale = QStringLiteral("Шкала от 0 до 3 Н. ");
    const std::tuple<ui::StepButton*, ui::Picture*, const char*> loads[] = {
        {f.SBtn_gr1, f.Img_gr_01, "Подвес с одним грузом"},
        {f.SBtn_gr2, f.Img_gr_02, "Подвес с двумя грузами"},
        {f.SBtn_gr3, f.Img_gr_03, "Подвес с тремя грузами"}};
    int n = 0;
    for (const auto& [button, weight, hanger] : loads) {
        // Serves three purposes: the number of weights, the reading in newtons and the number of
        // the stage reached.
        ++n;
        announced.clear();
        press(button);
        settle();
        QCOMPARE(stageOf(f), static_cast<experiment::Stage>(n));
        QCOMPARE(descriptionOf(f.Image6), scale + reading(n));
        QCOMPARE(nameOf(f.Img_gruz), QString::fromUtf8(hanger));
        QVERIFY(a11y(weight)->state().invisible);
        // The weight leaves, the hanger is renamed, the reading comes once
        // the pointer is at rest.
        const qsizetype gone = indexOf(weight, QAccessible::ObjectHide);
        const qsizetype renamed = indexOf(f.Img_gruz, QAccessible::NameChanged);
        const qsizetype described = indexOf(f.Image6, QAccessible::DescriptionChanged);
        // The first index is checked against -1 and the others must be larger, so this one line
        // proves that all three events came, and in this order.
        QVERIFY(gone >= 0 && renamed > gone && described > renamed);
        // Exactly one change per step: a description updated at every move of the animation would
        // make a screen reader speak without pause.
        QCOMPARE(eventsOf(f.Image6), QList<QAccessible::Event>{QAccessible::DescriptionChanged});
        // The prompt is named first, then shown, after the first weight
        // only.
        if (n == 1) {
            const qsizetype named = indexOf(f.Lbl_objav, QAccessible::NameChanged);
            QVERIFY(named > described);
            QVERIFY(indexOf(f.Lbl_objav, QAccessible::ObjectShow) > named);
            QCOMPARE(nameOf(f.Lbl_objav), QStringLiteral("Записать данные"));
        } else {
            // The prompt stays up from the first weight on, so the next two have nothing to
            // announce about it.
            QVERIFY(eventsOf(f.Lbl_objav).isEmpty());
        }
        QVERIFY(a11y(button)->state().disabled);
    }

    announced.clear();
    QVERIFY(a11y(f.Img_graf)->state().invisible);
    press(f.SBtn_graf);
    settle();
    QCOMPARE(stageOf(f), experiment::Stage::GraphShown);
    QVERIFY(!a11y(f.Img_graf)->state().invisible);
    QCOMPARE(eventsOf(f.Img_graf), QList<QAccessible::Event>{QAccessible::ObjectShow});
    QVERIFY(descriptionOf(f.Img_graf).contains(QStringLiteral("2 см и 1 Н")));
    QVERIFY(!a11y(f.SBtn_prov)->state().disabled);

    // One wrong answer (given with a full stop, typed as a comma).
    const auto fields = answerFields(f);
    const auto verdicts = verdictLabels(f);
    QStringList given = rightAnswers();
    // Index 1 is Edit_l1. The value keeps the permitted length and form, so the check below meets
    // a wrong number and not an incomplete answer.
    given[1] = QStringLiteral("0.03");
    for (std::size_t i = 0; i < fields.size(); ++i)
        a11y(fields[i])->setText(QAccessible::Value, given.at(static_cast<qsizetype>(i)));
    QCOMPARE(f.Edit_l1->text(), QStringLiteral("0,03"));
    announced.clear();
    press(f.SBtn_prov);
    settle();
    // One wrong answer keeps the stage, which leaves "проверить" enabled for the second attempt
    // further down.
    QCOMPARE(stageOf(f), experiment::Stage::GraphShown);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const QString verdict = i == 1 ? QStringLiteral("ошибка") : QStringLiteral("верно");
        QCOMPARE(descriptionOf(fields[i]), verdict);
        QCOMPARE(nameOf(verdicts[i]), verdict);
        // Named (unless the caption stays "ошибка"), then shown; the field's
        // description changes with each.
        const qsizetype shown = indexOf(verdicts[i], QAccessible::ObjectShow);
        QVERIFY(shown >= 0);
        QVERIFY(indexOf(fields[i], QAccessible::DescriptionChanged) >= 0);
        if (i != 1) {
            const qsizetype named = indexOf(verdicts[i], QAccessible::NameChanged);
            QVERIFY(named >= 0 && named < shown);
            // The search starts at the verdict's own event, which belongs to another object, so a
            // match always lies behind it: the description followed the new name.
            QVERIFY(indexOf(fields[i], QAccessible::DescriptionChanged, named) > named);
        } else {
            // The label already held "ошибка" while hidden; setting the same caption again
            // announces nothing.
            QVERIFY(!eventsOf(verdicts[i]).contains(QAccessible::NameChanged));
        }
        // A second search, now from the moment the verdict appeared: becoming visible must change
        // the description too, and not only the new caption.
        QVERIFY(indexOf(fields[i], QAccessible::DescriptionChanged, shown) > shown);
    }
    QCOMPARE(nameOf(f.Lbl_objav), QStringLiteral("Исправить ошибки"));
    // The prompt has been visible since the first weight, so only its text changes.
    QCOMPARE(eventsOf(f.Lbl_objav), QList<QAccessible::Event>{QAccessible::NameChanged});

    // Corrected through the interface, checked again: all right.
    a11y(f.Edit_l1)->editableTextInterface()->replaceText(0, 4, QStringLiteral("0,02"));
    announced.clear();
    press(f.SBtn_prov);
    settle();
    QCOMPARE(stageOf(f), experiment::Stage::Verified);
    QCOMPARE(descriptionOf(f.Edit_l1), QStringLiteral("верно"));
    // The prompt is hidden without being renamed first, so no outdated or empty text is spoken.
    QCOMPARE(eventsOf(f.Lbl_objav), QList<QAccessible::Event>{QAccessible::ObjectHide});
    QVERIFY(a11y(f.SBtn_prov)->state().disabled);
    QVERIFY(!a11y(f.SBtn_zaver)->state().disabled);

    // "завершить": the weights back, the hanger up, the bench reset; the
    // verdicts hidden and no longer the fields' descriptions.
    announced.clear();
    press(f.SBtn_zaver);
    settle();
    // The work ends where it began, ready for a second run with the first step enabled again.
    QCOMPARE(stageOf(f), experiment::Stage::Unloaded);
    QCOMPARE(descriptionOf(f.Image6), scale + reading(0));
    QCOMPARE(nameOf(f.Img_gruz), QStringLiteral("Пустой подвес"));
    for (std::size_t i = 0; i < fields.size(); ++i) {
        QCOMPARE(descriptionOf(fields[i]), QString());
        // Finishing empties the answers as well, not only the verdicts.
        QCOMPARE(fields[i]->text(), QString());
        const qsizetype hidden = indexOf(verdicts[i], QAccessible::ObjectHide);
        QVERIFY(hidden >= 0);
        // The description may change only after the verdict is hidden, since it is the visible
        // verdict that supplies it.
        QVERIFY(indexOf(fields[i], QAccessible::DescriptionChanged, hidden) > hidden);
    }
    QCOMPARE(eventsOf(f.Img_graf), QList<QAccessible::Event>{QAccessible::ObjectHide});
    // Asks only that the weight reappeared, whatever else it announced on the way.
    QVERIFY(eventsOf(f.Img_gr_01).contains(QAccessible::ObjectShow));
}

// Creates the application and runs the slots. The moc file has to be included below because the
// classes with Q_OBJECT are defined in a source file, not in a header.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"

#!/usr/bin/python3
"""A screen reader's view of the program, through the AT-SPI registry.

Run by accessibility.sh with the test's session bus. Registers for the
events a screen reader speaks, prints "ready" (the program is started only
then, so that its bridge sees the listeners at once), waits for the
program's window, and then:

  tree      each page shown by pressing its navigation button, its controls
            written as one table (role, name, states, relations,
            description) to the file given, compared by the caller;
  run       the whole experiment through actions and editable text alone:
            every step pressed, the announced events and the descriptions
            checked after each step, text set through the interface
            filtered; finally "выход" closes the program.

Every wait is for an event or a state, with a deadline that only a broken
program reaches; no fixed pauses.
"""

import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402

import pyatspi  # noqa: E402

DEADLINE = 20.0  # seconds for one wait; far beyond a working program
WINDOW = "Лабораторные работы, 7 класс"
PAGES = [
    ("заставка", "Лабораторная работа"),
    ("ход работы", "Ход работы"),
    ("задание", "Зависимость силы упругости от удлинения пружины"),
    ("вопросы", "Вопросы"),
]
SCALE = "Шкала от 0 до 3 Н. "
TABLE_STATES = ("visible", "showing", "enabled", "sensitive", "focusable", "editable")

events = []


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def note(message):
    print("-- " + message, flush=True)


def on_event(event):
    # A new name or description is read from the program as the event comes.
    data = None
    if event.type == "object:property-change:accessible-name":
        data = event.source.name
    elif event.type == "object:property-change:accessible-description":
        data = event.source.description
    events.append((event.type, event.source, event.detail1, data))


# A timer keeps the main loop turning so that waits look at their condition
# at least every 50 ms even when nothing arrives.
GLib.timeout_add(50, lambda: True)


def wait_for(what, condition):
    end = time.monotonic() + DEADLINE
    context = GLib.MainContext.default()
    while True:
        while context.pending():
            context.iteration(False)
        result = condition()
        if result:
            return result
        if time.monotonic() > end:
            fail("waited in vain for %s; the last events:\n  %s" % (what, "\n  ".join(
                "%s %r %s %r" % (t, src.name if src else None, d, a) for t, src, d, a in events[-30:])))
        context.iteration(True)


def states(acc):
    s = acc.getState()
    return {pyatspi.stateToString(st) for st in s.getStates()}


def has(acc, state):
    return state in states(acc)


def children(acc):
    return [acc.getChildAtIndex(i) for i in range(acc.childCount)]


def find(root, name, role=None):
    stack = [root]
    while stack:
        a = stack.pop(0)
        if a.name == name and (role is None or a.getRoleName() == role):
            return a
        stack.extend(children(a))
    fail("no %s named %r" % (role or "object", name))


def press(acc):
    action = acc.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            if not action.doAction(i):
                fail("the press of %r was refused" % acc.name)
            return
    fail("%r has no press action" % acc.name)


def text_of(acc):
    t = acc.queryText()
    return t.getText(0, -1)


def relations(acc):
    out = []
    for rel in acc.getRelationSet():
        kind = pyatspi.relationToString(rel.getRelationType()).lower().replace("_", "-")
        targets = [rel.getTarget(i) for i in range(rel.getNTargets())]
        out.append("%s: %s" % (kind, " | ".join("%s %r" % (t.getRoleName(), t.name) for t in targets)))
    return " ".join(sorted(out))


def row(acc, depth):
    st = " ".join(s for s in TABLE_STATES if has(acc, s))
    cells = [
        "  " * depth + acc.getRoleName(),
        repr(acc.name),
        "[" + st + "]",
    ]
    rel = relations(acc)
    if rel:
        cells.append(rel)
    if acc.description:
        cells.append("desc=" + repr(acc.description))
    return " ".join(cells)


def subtree(acc, depth=0):
    lines = [row(acc, depth)]
    for kid in children(acc):
        lines.extend(subtree(kid, depth + 1))
    return lines


def find_window():
    desktop = pyatspi.Registry.getDesktop(0)

    def window():
        for app in children(desktop):
            if app is None:
                continue
            for w in children(app):
                if w is not None and w.name == WINDOW:
                    return app, w
        return None

    app, win = wait_for("the program on the bus", window)
    # Ask the program itself every time, never a cache of earlier answers.
    app.set_cache_mask(0)
    app.clear_cache()
    return win


def events_since(mark):
    return events[mark:]


def index_of(log, kind, source, detail=None, data=None, start=0):
    for i in range(start, len(log)):
        t, s, d, a = log[i]
        if t == kind and s == source and (detail is None or d == detail) and (data is None or a == data):
            return i
    return -1


def expect_order(log, steps, what):
    """steps: (kind, source, detail, data) that must come in this order."""
    at = 0
    for kind, source, detail, data in steps:
        i = index_of(log, kind, source, detail, data, at)
        if i < 0:
            seen = ["%s %r %s %r" % (t, s.name if s else None, d, a) for t, s, d, a in log]
            fail("%s: no %s of %r (%s, %r) after event %d; events:\n  %s"
                 % (what, kind, source.name, detail, data, at, "\n  ".join(seen)))
        at = i + 1


NAME = "object:property-change:accessible-name"
DESC = "object:property-change:accessible-description"
SHOWING = "object:state-changed:showing"


def show_page(win, button, page_name):
    """Presses a navigation button; the page shown is announced as showing."""
    page = find(win, page_name, "panel")
    was = has(page, "showing")
    mark = len(events)
    press(find(win, button, "push button"))
    if not was:
        wait_for("page %r announced as showing" % page_name,
                 lambda: index_of(events, SHOWING, page, 1, start=mark) >= 0)
    wait_for("page %r showing" % page_name, lambda: has(page, "showing"))
    return page


def tree(win, out_path):
    lines = [row(win, 0)]
    for kid in children(win):
        if kid.getRoleName() != "panel":
            lines.append(row(kid, 1))
    for button, page_name in PAGES:
        page = show_page(win, button, page_name)
        for other_button, other in PAGES:
            if other == page_name:
                continue
            o = find(win, other, "panel")
            if has(o, "visible") or has(o, "showing"):
                fail("page %r is visible while %r is shown" % (other, page_name))
            for kid in children(o):
                if has(kid, "showing"):
                    fail("%r of the hidden page %r is showing" % (kid.name, other))
        for other_button, other in PAGES:
            if other != page_name and index_of(events, SHOWING, find(win, other, "panel"), 1) >= 0 \
                    and index_of(events, SHOWING, find(win, other, "panel"), 0) < 0:
                fail("page %r was announced as showing and never as hidden" % other)
        lines.append("# %r shown" % button)
        lines.extend(subtree(page, 1))
    with open(out_path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    note("tree of %d lines written" % len(lines))


def run(win):
    start_button = find(win, "заставка", "push button")
    wait_for("the focus on 'заставка'", lambda: has(start_button, "focused"))
    page = show_page(win, "задание", "Зависимость силы упругости от удлинения пружины")
    dyn = find(page, "Динамометр", "image")
    hanger = find(page, "Пустой подвес", "image")
    prompt = [k for k in children(page) if k.getRoleName() == "label" and not has(k, "visible")][0]
    weights = [k for k in children(page) if k.name == "Груз 1 Н"]
    steps = {b: find(page, b, "push button") for b in
             ("один груз ", "два груза", "три груза", "показать график", "проверить", "завершить",
              "сброс")}
    order = ["один груз ", "два груза", "три груза", "показать график", "проверить", "завершить"]

    def only_enabled(name):
        on = [b for b in order if has(steps[b], "enabled")]
        if on != [name] or not has(steps["сброс"], "enabled"):
            fail("enabled step buttons %r, not %r and 'сброс'" % (on, name))

    def reading(n):
        return SCALE + ("Указатель стоит на отметке %d Н шкалы динамометра и на линии %d см линейки."
                        % (n, 2 * n))

    only_enabled("один груз ")
    if dyn.description != reading(0):
        fail("the bench at rest reads %r" % dyn.description)

    hangers = ["Подвес с одним грузом", "Подвес с двумя грузами", "Подвес с тремя грузами"]
    for n, button in enumerate(order[:3], start=1):
        mark = len(events)
        press(steps[button])
        wait_for("the reading after %r" % button,
                 lambda: index_of(events, DESC, dyn, data=reading(n), start=mark) >= 0)
        log = events_since(mark)
        expected = [(SHOWING, weights[n - 1], 0, None), (NAME, hanger, None, hangers[n - 1]),
                    (DESC, dyn, None, reading(n))]
        if n == 1:
            expected += [(NAME, prompt, None, "Записать данные"), (SHOWING, prompt, 1, None)]
        expect_order(log, expected, button)
        if n > 1 and index_of(log, NAME, prompt) >= 0:
            fail("the prompt was renamed by %r" % button)
        wait_for("%r enabled" % order[n], lambda: has(steps[order[n]], "enabled"))
        only_enabled(order[n])
        if dyn.description != reading(n) or hanger.name != hangers[n - 1]:
            fail("after %r: %r / %r" % (button, dyn.description, hanger.name))
        if has(weights[n - 1], "showing") or prompt.name != "Записать данные":
            fail("after %r the weight is still on the bench or the prompt is wrong" % button)
        note("%s: %s" % (button.strip(), dyn.description))

    graph = find(page, "График", "image")
    mark = len(events)
    press(steps["показать график"])
    wait_for("the graph shown", lambda: index_of(events, SHOWING, graph, 1, start=mark) >= 0)
    wait_for("'проверить' enabled", lambda: has(steps["проверить"], "enabled"))
    only_enabled("проверить")
    if "2 см и 1 Н, 4 см и 2 Н, 6 см и 3 Н" not in graph.description:
        fail("the graph is described as %r" % graph.description)
    note("graph: " + graph.description)

    captions = ["Сила упругости Fупр1, Н ", "Удлинение l1, м", "Сила упругости Fупр2, Н ",
                "Удлинение l2, м", "Сила упругости Fупр3, Н ", "Удлинение l3, м",
                "Жесткость пружины, Н/м"]
    fields = [find(page, c, "text") for c in captions]
    for f, c in zip(fields, captions):
        by = [r for r in f.getRelationSet()
              if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
        if len(by) != 1 or by[0].getTarget(0).name != c:
            fail("%r is not labelled by its caption" % c)

    # Text through the interface is typed: the key filter and the length.
    f1 = fields[0]
    edit = f1.queryEditableText()
    edit.setTextContents("a1.5,3x99")
    wait_for("the filtered text", lambda: text_of(f1) == "1,539")
    edit.insertText(0, "-+e ", 4)
    edit.insertText(5, "7", 1)
    edit.deleteText(0, 5)
    edit.insertText(0, "0.0.2", 5)
    wait_for("the second filtered text", lambda: text_of(f1) == "0,02")
    note("typed through the interface: " + repr(text_of(f1)))

    answers = ["1", "0.03", "2", "0,04", "3", "0,06", "50"]
    for f, a in zip(fields, answers):
        f.queryEditableText().setTextContents(a)
    wait_for("the answers in the fields",
             lambda: [text_of(f) for f in fields] == ["1", "0,03", "2", "0,04", "3", "0,06", "50"])

    verdicts = {}
    for f, c in zip(fields, captions):
        caption = find(page, c, "label")
        kids = children(page)
        verdicts[c] = kids[kids.index(caption) + 2]
    mark = len(events)
    press(steps["проверить"])
    wait_for("the prompt to correct",
             lambda: index_of(events, NAME, prompt, data="Исправить ошибки", start=mark) >= 0)
    log = events_since(mark)
    for f, c in zip(fields, captions):
        right = c != "Удлинение l1, м"
        verdict = "верно" if right else "ошибка"
        v = verdicts[c]
        expected = [(SHOWING, v, 1, None), (DESC, f, None, verdict)]
        if right:
            expected = [(NAME, v, None, verdict)] + expected
        expect_order(log, expected, "the check of %r" % c)
        if f.description != verdict:
            fail("%r is described as %r" % (c, f.description))
    only_enabled("проверить")
    note("check: one answer wrong, prompt " + repr(prompt.name))

    e = fields[1].queryEditableText()
    e.deleteText(0, 4)
    e.insertText(0, "0.02", 4)
    wait_for("the corrected answer", lambda: text_of(fields[1]) == "0,02")
    mark = len(events)
    press(steps["проверить"])
    wait_for("the prompt hidden", lambda: index_of(events, SHOWING, prompt, 0, start=mark) >= 0)
    wait_for("'завершить' enabled", lambda: has(steps["завершить"], "enabled"))
    only_enabled("завершить")
    for f in fields:
        if f.description != "верно":
            fail("after the second check %r is described as %r" % (f.name, f.description))
    note("check: all seven right")

    mark = len(events)
    press(steps["завершить"])
    wait_for("the bench back at rest",
             lambda: index_of(events, DESC, dyn, data=reading(0), start=mark) >= 0)
    log = events_since(mark)
    for f, c in zip(fields, captions):
        expect_order(log, [(SHOWING, verdicts[c], 0, None), (DESC, f, None, "")],
                     "the reset of %r" % c)
    expect_order(log, [(SHOWING, graph, 0, None)], "the graph hidden")
    wait_for("'один груз ' enabled", lambda: has(steps["один груз "], "enabled"))
    only_enabled("один груз ")
    if [text_of(f) for f in fields] != [""] * 7 or any(f.description for f in fields):
        fail("the fields are not empty and undescribed after 'завершить'")
    if hanger.name != "Пустой подвес" or not all(has(w, "showing") for w in weights):
        fail("the hanger is %r or a weight is missing" % hanger.name)
    # No press took the focus.
    if not has(start_button, "focused"):
        fail("the focus left 'заставка'")
    note("finished: " + dyn.description)

    show_page(win, "заставка", "Лабораторная работа")
    press(find(win, "выход", "push button"))


def main():
    mode = sys.argv[1]
    for kind in ("object:property-change:accessible-name",
                 "object:property-change:accessible-description",
                 "object:state-changed:showing", "object:state-changed:enabled",
                 "object:state-changed:focused"):
        pyatspi.Registry.registerEventListener(on_event, kind)
    # The registry answers: the listeners are known.
    pyatspi.Registry.getDesktop(0).childCount
    print("ready", flush=True)
    win = find_window()
    note("the window is on the bus")
    if mode == "tree":
        tree(win, sys.argv[2])
        press(find(win, "заставка", "push button"))
        page = find(win, "Лабораторная работа", "panel")
        wait_for("the title page", lambda: has(page, "showing"))
        press(find(win, "выход", "push button"))
    else:
        run(win)


if __name__ == "__main__":
    main()

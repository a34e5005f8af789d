"""The context menu of a calculator's fields as a screen reader meets it: opened with
the mouse, walked with the arrow keys, again and again. The entries that open the
explorer windows must be there every time, named with their keys as the standard
entries are ("Kopieren\tStrg+C"), and pressing one must open its window."""
import sys
import time

import pyatspi
from gi.repository import GLib

from atspi_common import MENU_ITEM, Window, open_from_menu, press, running, wait_for

KEY_DOWN, KEY_ESCAPE = 0xFF54, 0xFF1B  # X keysyms
ENTRIES = ["Verlauf …\tF2", "Formel …\tF1"]


class Events:
    """The objects that the program reports as shown or focused, in order."""

    def __init__(self):
        self.sources = []
        pyatspi.Registry.registerEventListener(self.heard, "object:state-changed:focused",
                                               "object:state-changed:showing")

    def heard(self, event):
        if event.detail1:
            self.sources.append(event.source)

    def pump(self, seconds=0.3):
        deadline = time.monotonic() + seconds
        context = GLib.MainContext.default()
        while time.monotonic() < deadline:
            while context.iteration(False):
                pass
            time.sleep(0.02)

    def clear(self):
        self.pump(0.1)
        self.sources.clear()

    def focused_items(self):
        return [s for s in self.sources if s is not None and s.getRole() in MENU_ITEM]


def key(keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


def open_menu(events, field):
    """Right-clicks the field; returns the pop-up menu that opened."""
    box = field.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    events.clear()
    pyatspi.Registry.generateMouseEvent(box.x + box.width // 2, box.y + box.height // 2, "b3c")

    def menu():
        events.pump(0.1)
        for source in events.sources:
            if source is not None and source.getRole() == pyatspi.ROLE_POPUP_MENU:
                return source
        key(KEY_DOWN)  # the first entry takes the focus; its parent is the menu
        events.pump(0.2)
        items = events.focused_items()
        return items[-1].parent if items else None

    return wait_for("the field's context menu", menu, timeout=10)


def walk(events, menu, label):
    names = [child.name if child is not None else None for child in menu]
    print(f"  {label}: {names}")
    for entry in ENTRIES:
        assert entry in names, f"{label}: no object named {entry!r} in the menu, only {names}"
    standard = [n for n in names if n and "\t" in n and n not in ENTRIES]
    assert any(n.startswith("Kopieren\tStrg+C") for n in standard), f"{label}: standard entries {standard}"
    # Walked with the arrow keys, each entry is announced when it takes the focus.
    events.clear()
    for _ in names:
        key(KEY_DOWN)
        events.pump(0.1)
    events.pump(0.3)
    heard = {item.name for item in events.focused_items()}
    for entry in ENTRIES:
        assert entry in heard, f"{label}: {entry!r} never announced, only {sorted(heard)}"
    return {child.name: child for child in menu if child is not None}


def main(binary):
    with running(binary) as (_, app):
        events = Events()
        form1 = open_from_menu(app, "Resonanzfrequenz", "Resonanzfrequenz")
        fields = ["Induktivität [uH] :", "Induktivität [uH] :", "Kapazität [nF] :"]
        for turn, label in enumerate(fields, 1):
            menu = open_menu(events, form1.field(label))
            entries = walk(events, menu, f"menu {turn} of '{label}'")
            if turn < len(fields):
                key(KEY_ESCAPE)
                wait_for("the menu to close", lambda: events.pump(0.1) or not menu.getState().contains(
                    pyatspi.STATE_SHOWING), timeout=10)
        press(entries["Formel …\tF1"])
        Window(app, "Formel – Resonanzfrequenz")
        print("  'Formel …' pressed through AT-SPI opened its window")
    print("field context menus through AT-SPI: passed")


if __name__ == "__main__":
    main(sys.argv[1])

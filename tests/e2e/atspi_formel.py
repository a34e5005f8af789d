"""The Formel window as a screen reader reads it over AT-SPI: its text reads every
power of ten as a power ("10 hoch 6"), never as digits run together ("106"), and its
description is the formula in words."""
import sys

import pyatspi

from atspi_common import FIELD, Window, find, press, resonance_computed, running, wait_for
from atspi_field_menus import Events, open_menu, walk

TITLE = "Formel – Resonanzfrequenz"


def main(binary):
    with running(binary) as (_, app):
        form1 = resonance_computed(app)
        events = Events()
        entries = walk(events, open_menu(events, form1.field("Kapazität [nF] :")), "the field's menu")
        press(entries["Formel …\tF1"])
        formel = Window(app, TITLE)
        view = wait_for("the Formel text", lambda: find(formel.node, TITLE, FIELD | {pyatspi.ROLE_TEXT}))
        text = view.queryText()
        read = text.getText(0, text.characterCount)
        print(f"  text: {read[:160]!r} …")
        for heard in ("/ 2 / 3.14159265 / 10 hoch 6", "10 hoch −15: µH · nF → H · F"):
            assert heard in read, f"the text does not read {heard!r}: {read!r}"
        assert "/ 106" not in read, f"a power read as digits: {read!r}"
        assert "\u2060" not in read
        assert view.description.startswith("Frequenz in MHz: f gleich 1 durch"), view.description
        print(f"  description: {view.description[:80]!r} …")
    print("Formel read through AT-SPI: passed")


if __name__ == "__main__":
    main(sys.argv[1])

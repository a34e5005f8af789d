"""Drives the resonance workflow of the running program through the accessibility
bus, as a screen reader or a GUI automation client would: menu entries, fields
found by their labels, buttons pressed by their captions, results read back."""
import sys

from atspi_common import open_from_menu, resonance_computed, running


def main(binary):
    with running(binary) as (_, app):
        resonance_computed(app)

        form7 = open_from_menu(app, "Induktivität (Fres)", "Induktivität (Fres)")
        form7.press("Übernehmen")
        form7.expect("Kapazität [nF] :", " 100")
        form7.expect("Frequenz [MHz] :", " .159")
    print("resonance workflow through AT-SPI: passed")


if __name__ == "__main__":
    main(sys.argv[1])

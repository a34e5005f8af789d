"""What the end-to-end tests share: the running program on the accessibility bus, and
finding, reading and pressing its objects as a screen reader or a GUI automation
client does."""
import contextlib
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 30.0


def wait_for(what, probe, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    last_error = None
    while time.monotonic() < deadline:
        try:
            found = probe()
        except (GLib.Error, LookupError, RuntimeError) as error:  # the tree changes while windows open
            found, last_error = None, error
        if found:
            return found
        time.sleep(0.1)
    raise AssertionError(f"timed out waiting for {what}" + (f" (last error: {last_error})" if last_error else ""))


class EndedEarly(Exception):
    pass


def application(program):
    if program.poll() is not None:
        raise EndedEarly(f"the program ended with status {program.returncode} before it appeared")
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == program.pid:
            return app
    return None


def find(root, name, roles):
    return pyatspi.findDescendant(root, lambda node: node is not None and node.name == name and
                                  node.getRole() in roles)


def press(node):
    action = node.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    assert names, f"{node.name} offers no action"
    action.doAction(names.index("press") if "press" in names else 0)


def text_of(field):
    text = field.queryText()
    return text.getText(0, text.characterCount)


MENU_ITEM = {pyatspi.ROLE_MENU_ITEM}
WINDOW = {pyatspi.ROLE_INTERNAL_FRAME, pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW, pyatspi.ROLE_DIALOG}
FIELD = {pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY}
BUTTON = {pyatspi.ROLE_PUSH_BUTTON}


class Window:
    def __init__(self, app, title):
        self.node = wait_for(f"window '{title}'", lambda: find(app, title, WINDOW))

    def field(self, label):
        return wait_for(f"field '{label}'", lambda: find(self.node, label, FIELD))

    def type(self, label, value):
        self.field(label).queryEditableText().setTextContents(value)

    def press(self, caption):
        press(wait_for(f"button '{caption}'", lambda: find(self.node, caption, BUTTON)))

    def expect(self, label, value):
        field = self.field(label)
        try:
            wait_for(f"'{label}' to read '{value}'", lambda: text_of(field) == value, timeout=10)
        except AssertionError:
            raise AssertionError(f"'{label}' reads '{text_of(field)}', expected '{value}'") from None
        print(f"  {label} {value!r}")


def open_from_menu(app, entry, title):
    press(wait_for(f"menu entry '{entry}'", lambda: find(app, entry, MENU_ITEM)))
    print(f"menu: {entry}")
    return Window(app, title)


def resonance_computed(app):
    """The resonance window, opened from the menu and computed with 10 uH and 100 nF."""
    form1 = open_from_menu(app, "Resonanzfrequenz", "Resonanzfrequenz")
    form1.type("Induktivität [uH] :", "10")
    form1.type("Kapazität [nF] :", "100")
    form1.press("Rechnen")
    form1.expect("Frequenz [MHz] :", " .159")
    return form1


def registry_up():
    pyatspi.Registry.getDesktop(0).childCount  # raises until the registry answers
    return True



@contextlib.contextmanager
def running(binary):
    """The program, started once the accessibility registry answers, and its
    application object; the program is ended on leaving."""
    # The session bus starts the accessibility bus and its registry on this first
    # request; the program must find them running when it starts.
    wait_for("the accessibility registry", registry_up)
    # A start that fails outright (the X server refusing a connection on a busy
    # machine) is tried again; a program that never starts fails the test.
    for attempt in range(3):
        program = subprocess.Popen([binary])
        try:
            app = wait_for("the program on the accessibility bus", lambda: application(program))
            break
        except EndedEarly as error:
            print(error, file=sys.stderr)
            if attempt == 2:
                raise
    try:
        wait_for("the main window", lambda: find(app, "Berechnungen für den Elektronik- und Amateurfunkbereich",
                                                 WINDOW))
        yield program, app
        assert program.poll() is None, "the program ended"
    finally:
        program.terminate()
        program.wait(timeout=10)

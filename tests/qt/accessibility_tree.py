"""Reads both windows as a screen reader does, through the accessibility bus, and holds every
control to its role and name; pressing 產生 must announce the new number."""

import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# (role, name) of each window and of each control in it, in the order the tree gives them;
# "*" stands for a name that changes (the chosen place).
MAIN_WINDOW = [
    ("frame", "Nadrevo " + os.environ["NADREVO_VERSION"]),
    ("combo box", "戶籍地"),
    ("list", "戶籍地"),
    ("text", "戶籍地"),
    ("radio button", "男"),
    ("radio button", "女"),
    ("text", "產生的號碼"),
    ("push button", "產生"),
    ("push button", "關於"),
]
ABOUT_BOX = [
    ("dialog", "About"),
    ("panel", "程式資訊"),
    ("image", "Nadrevo 圖示"),
    ("label", "程式名稱: Nadrevo"),
    ("label", "版本:" + os.environ["NADREVO_VERSION"]),
    ("label", "Nadrevo 開發小組 製作"),
    ("push button", "離開"),
]


DOWN = 0xFF54  # the X key symbol of the Down arrow


def wait_for(find, what, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    sys.exit(f"no {what} on the accessibility bus")


def application():
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(index)
        if app is not None and app.get_name() == "nadrevo":
            return app
    return None


def window(app, role):
    for index in range(app.get_child_count()):
        child = app.get_child_at_index(index)
        if child is not None and child.get_role_name() == role:
            return child
    return None


def controls(node):
    """The node and its descendants, less the list's items, which are the places' own texts."""
    rows = [(node.get_role_name(), node.get_name(), node)]
    if node.get_role_name() != "list":
        for index in range(node.get_child_count()):
            rows += controls(node.get_child_at_index(index))
    return rows


def check(tree, expected):
    got = [(role, name) for role, name, _ in tree]
    if got != expected:
        sys.exit(f"expected {expected}\n     got {got}")
    return {name: node for _, name, node in tree}


def press(node):
    """Presses a button by its first action, as a screen reader's command does."""
    Atspi.Action.do_action(node, 0)


def click(node):
    """Clicks the middle of a control with the pointer: a button that opens a modal box answers
    its action only once the box has closed."""
    box = Atspi.Component.get_extents(node, Atspi.CoordType.SCREEN)
    Atspi.generate_mouse_event(box.x + box.width // 2, box.y + box.height // 2, "b1c")


def choose_first_place(combo):
    """Down in the region list, with the focus in it, as a keyboard user chooses."""
    Atspi.Component.grab_focus(combo)
    Atspi.generate_keyboard_event(DOWN, None, Atspi.KeySynthType.SYM)


def main():
    program = subprocess.Popen([sys.argv[1]])
    try:
        app = wait_for(application, "program")
        main_window = wait_for(lambda: window(app, "frame"), "main window")
        nodes = check(controls(main_window), MAIN_WINDOW)

        # A new number in the result box is announced as text inserted into it.
        announced = []
        loop = GLib.MainLoop()

        def heard(event):
            if event.source.get_name() == "產生的號碼" and event.any_data:
                announced.append(event.any_data)
                loop.quit()

        listener = Atspi.EventListener.new(heard)
        listener.register("object:text-changed:insert")
        choose_first_place(nodes["戶籍地"])
        wait_for(lambda: Atspi.Action.get_n_actions(nodes["產生"]) or None, "產生 enabled")
        press(nodes["產生"])
        GLib.timeout_add_seconds(10, loop.quit)
        loop.run()
        listener.deregister("object:text-changed:insert")
        if len(announced) != 1 or len(announced[0]) != 10:
            sys.exit(f"the new number was not announced: {announced}")

        click(nodes["關於"])
        about = wait_for(lambda: window(app, "dialog"), "About box")
        check(controls(about), ABOUT_BOX)
    finally:
        program.kill()
        program.wait()


if __name__ == "__main__":
    main()

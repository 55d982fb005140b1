"""The open message dialogs as the accessibility bus (AT-SPI) shows them to a screen reader:
what the user reads in a native dialog, which X11 does not carry, and its buttons to press."""
import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# GTK names a message dialog by its kind ("Information", "Error"), not by its window title.
MESSAGE_ROLES = (Atspi.Role.ALERT, Atspi.Role.DIALOG)


def _children(node):
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is not None:
            yield child


def _descendants(node, depth=0):
    yield node
    if depth < 30:
        for child in _children(node):
            yield from _descendants(child, depth + 1)


def _dialog_windows(application):
    for app in _children(Atspi.get_desktop(0)):
        if app.get_name() == application:
            yield from (window for window in _children(app) if window.get_role() in MESSAGE_ROLES)


def _named(window, role):
    return [node for node in _descendants(window) if node.get_role() == role and node.get_name()]


def message_dialogs(application):
    """[{"labels": [...], "buttons": [...]}] for each open message dialog of the application."""
    return [{"labels": [node.get_name() for node in _named(window, Atspi.Role.LABEL)],
             "buttons": [node.get_name() for node in _named(window, Atspi.Role.PUSH_BUTTON)]}
            for window in _dialog_windows(application)]


def press(application, button):
    """Presses the button of that name in the application's open message dialog."""
    for window in _dialog_windows(application):
        for node in _named(window, Atspi.Role.PUSH_BUTTON):
            if node.get_name() == button:
                return node.get_action_iface().do_action(0)
    raise AssertionError(f"no dialog button {button!r}")

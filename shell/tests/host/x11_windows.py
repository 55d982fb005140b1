"""The program's windows as the X server sees them (python3-xlib): title, mapping, frame hints,
and the close request a window manager sends."""
from Xlib import X, Xatom, display, error, protocol

# _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status.
MWM_HINTS_DECORATIONS = 1 << 1


class X11:
    def __init__(self):
        self.display = display.Display()
        self.root = self.display.screen().root

    def atom(self, name):
        return self.display.intern_atom(name)

    def top_level_windows(self):
        return self.root.query_tree().children

    def title(self, window):
        prop = window.get_full_property(self.atom("_NET_WM_NAME"), self.atom("UTF8_STRING"))
        return None if prop is None else prop.value.decode("utf-8")

    def set_title(self, window, title):
        window.change_property(self.atom("_NET_WM_NAME"), self.atom("UTF8_STRING"), 8,
                               title.encode("utf-8"))
        self.display.sync()

    def pid(self, window):
        prop = window.get_full_property(self.atom("_NET_WM_PID"), Xatom.CARDINAL)
        return None if prop is None else int(prop.value[0])

    def window_titled(self, title):
        """The top-level window showing this title, or None."""
        for window in self.top_level_windows():
            try:
                if self.title(window) == title:
                    return window
            except error.BadWindow:  # gone since the listing
                continue
        return None

    def exists(self, window):
        try:
            window.get_attributes()
            return True
        except error.BadWindow:
            return False

    def is_mapped(self, window):
        return window.get_attributes().map_state == X.IsViewable

    def is_decorated(self, window):
        """What a window manager would read: no Motif hint, or one that asks for a frame."""
        prop = window.get_full_property(self.atom("_MOTIF_WM_HINTS"), self.atom("_MOTIF_WM_HINTS"))
        if prop is None or not prop.value[0] & MWM_HINTS_DECORATIONS:
            return True
        return prop.value[2] != 0

    def request_close(self, window):
        """WM_DELETE_WINDOW, as a window manager sends when the user closes the window."""
        message = protocol.event.ClientMessage(
            window=window, client_type=self.atom("WM_PROTOCOLS"),
            data=(32, [self.atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
        window.send_event(message, event_mask=X.NoEventMask)
        self.display.sync()


class TrayManager:
    """An XEmbed system tray: it owns _NET_SYSTEM_TRAY_S0, announces itself, and records the
    icon windows that ask to dock."""

    def __init__(self):
        self.display = display.Display()
        screen = self.display.screen()
        self.root = screen.root
        self.window = self.root.create_window(0, 0, 1, 1, 0, screen.root_depth)
        selection = self.display.intern_atom("_NET_SYSTEM_TRAY_S0")
        self.window.set_selection_owner(selection, X.CurrentTime)
        announce = protocol.event.ClientMessage(
            window=self.root, client_type=self.display.intern_atom("MANAGER"),
            data=(32, [X.CurrentTime, selection, self.window.id, 0, 0]))
        self.root.send_event(announce, event_mask=X.StructureNotifyMask)
        self.display.sync()
        self.opcode = self.display.intern_atom("_NET_SYSTEM_TRAY_OPCODE")
        self.docked = []

    def dock_requests(self):
        """The icon windows that asked to dock so far (SYSTEM_TRAY_REQUEST_DOCK)."""
        while self.display.pending_events():
            event = self.display.next_event()
            if (event.type == X.ClientMessage and event.client_type == self.opcode
                    and event.data[1][1] == 0):
                self.docked.append(event.data[1][2])
        return list(self.docked)

    def close(self):
        self.window.destroy()
        self.display.close()

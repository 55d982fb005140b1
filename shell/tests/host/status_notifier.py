"""A desktop's status notifier side on the test's session bus: a StatusNotifierWatcher that
records the items registering with it, and reads of an item's properties and of its menu
(com.canonical.dbusmenu), with clicks on the menu's entries."""
import threading

from gi.repository import Gio, GLib

WATCHER = "org.kde.StatusNotifierWatcher"
WATCHER_XML = """<node><interface name="org.kde.StatusNotifierWatcher">
  <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
  <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
  <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
  <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
  <property name="ProtocolVersion" type="i" access="read"/>
</interface></node>"""


class FakeWatcher:
    """Owns the watcher's name while present; items: (bus name, object path) in the order they
    registered."""

    def __init__(self):
        self.items = []
        self.context = GLib.MainContext()
        self.loop = GLib.MainLoop(self.context)
        self.owner_id = None
        ready = threading.Event()
        threading.Thread(target=self._run, args=(ready,), daemon=True).start()
        ready.wait(10)

    def _run(self, ready):
        self.context.push_thread_default()
        self.bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        info = Gio.DBusNodeInfo.new_for_xml(WATCHER_XML).interfaces[0]
        self.bus.register_object("/StatusNotifierWatcher", info, self._call, self._property, None)
        ready.set()
        self.loop.run()

    def _call(self, bus, sender, path, interface, method, parameters, invocation):
        if method == "RegisterStatusNotifierItem":
            service = parameters.unpack()[0]
            self.items.append((sender, service) if service.startswith("/") else (service, "/StatusNotifierItem"))
        invocation.return_value(None)

    def _property(self, bus, sender, path, interface, name):
        return {"RegisteredStatusNotifierItems": GLib.Variant("as", [f"{s}{p}" for s, p in self.items]),
                "IsStatusNotifierHostRegistered": GLib.Variant("b", True),
                "ProtocolVersion": GLib.Variant("i", 0)}[name]

    def _in_loop(self, work):
        done = threading.Event()

        def run(*_):
            work()
            done.set()
            return False
        source = GLib.idle_source_new()
        source.set_callback(run)
        source.attach(self.context)
        done.wait(10)

    def appear(self):
        def own():
            self.owner_id = Gio.bus_own_name_on_connection(self.bus, WATCHER, Gio.BusNameOwnerFlags.NONE,
                                                           None, None)
        self._in_loop(own)

    def vanish(self):
        self._in_loop(lambda: Gio.bus_unown_name(self.owner_id))

    def close(self):
        self.loop.quit()


def _call(bus, item, interface, method, arguments, reply_type):
    name, path = item
    return bus.call_sync(name, path, interface, method, arguments, GLib.VariantType(reply_type),
                         Gio.DBusCallFlags.NONE, 5000, None).unpack()


def item_properties(item):
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    return _call(bus, item, "org.freedesktop.DBus.Properties", "GetAll",
                 GLib.Variant("(s)", ("org.kde.StatusNotifierItem",)), "(a{sv})")[0]


def menu_entries(item, menu_path):
    """The menu's top-level entries: label -> id."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    _, (_, _, children) = _call(bus, (item[0], menu_path), "com.canonical.dbusmenu", "GetLayout",
                                GLib.Variant("(iias)", (0, -1, [])), "(u(ia{sv}av))")
    return {child[1].get("label"): child[0] for child in children}


def click(item, menu_path, entry_id):
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    _call(bus, (item[0], menu_path), "com.canonical.dbusmenu", "Event",
          GLib.Variant("(isvu)", (entry_id, "clicked", GLib.Variant("i", 0), 0)), "()")

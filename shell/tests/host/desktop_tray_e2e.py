#!/usr/bin/env python3
"""Desktop end-to-end test of the tray on both kinds of desktop.

With a StatusNotifierWatcher on the session bus (KDE, GNOME with the AppIndicator extension)
the program's tray is a StatusNotifierItem: its id, title and icon, and a menu whose Show,
Hide and Quit act on window "main". When the watcher goes away the program falls back to
the XEmbed icon, which docks in the system tray; when the watcher comes back the item
registers again and the XEmbed icon goes.
"""
import os

from desktop_driver import is_running, run_test, wait_for_entry_page, wait_until
from status_notifier import FakeWatcher, click, item_properties, menu_entries
from x11_windows import X11, TrayManager

TITLE = "Jexa Helpdesk v0.3.17"


def start_watcher(options, stack):
    watcher = FakeWatcher()
    stack.callback(watcher.close)
    watcher.appear()
    start_watcher.watcher = watcher
    return {}


def check_tray(session, check, options):
    watcher = start_watcher.watcher
    wait_for_entry_page(session.driver)
    x11 = X11()
    main = wait_until(lambda: x11.window_titled(TITLE), "window main", 30)
    pid = x11.pid(main)

    item = wait_until(lambda: watcher.items and watcher.items[-1], "the item to register with the watcher", 10)
    properties = item_properties(item)
    check((properties["Id"], properties["Title"], properties["Status"], properties["IconName"])
          == ("com.jexa.quorvelant", "Jexa Helpdesk", "Active", "com.jexa.quorvelant"),
          f"item properties: {properties}")
    icon = os.path.join(properties["IconThemePath"], "com.jexa.quorvelant.png")
    check(os.path.isfile(icon), f"the icon file the host reads: {icon}")
    entries = menu_entries(item, properties["Menu"])
    check(list(entries) == ["Show", "Hide", "Quit"], f"menu entries: {list(entries)}")

    x11.request_close(main)
    wait_until(lambda: not x11.is_mapped(main), "window main to hide on close", 10)
    click(item, properties["Menu"], entries["Show"])
    wait_until(lambda: x11.is_mapped(main), "Show in the item's menu to bring window main back", 10)
    click(item, properties["Menu"], entries["Hide"])
    wait_until(lambda: not x11.is_mapped(main), "Hide in the item's menu to hide window main", 10)

    tray = TrayManager()
    try:
        registered = len(watcher.items)
        watcher.vanish()
        docked = wait_until(lambda: tray.dock_requests(), "the XEmbed icon to dock once the watcher went", 10)
        watcher.appear()
        wait_until(lambda: len(watcher.items) > registered, "the item to register again", 10)
        wait_until(lambda: not x11.exists(x11.display.create_resource_object("window", docked[-1])),
                   "the XEmbed icon to go once the watcher is back", 10)
    finally:
        tray.close()

    click(watcher.items[-1], properties["Menu"], menu_entries(watcher.items[-1], properties["Menu"])["Quit"])
    wait_until(lambda: not is_running(pid), "Quit in the item's menu to end the program", 10)


if __name__ == "__main__":
    run_test(check_tray, prepare=start_watcher)

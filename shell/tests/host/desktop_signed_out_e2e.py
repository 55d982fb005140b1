#!/usr/bin/env python3
"""Desktop end-to-end test of the web app's signed-out flow in the program's own window.

Window "main" has no system frame; the app draws its own title bar. Signed out, the landing
page leads to sign-in. Nobody is signed in, so the flow needs no back end, and the test checks
that no request left the app's own origin. Screenshots of both pages go to the artifacts folder.
"""
from desktop_driver import run_test, save_screenshot, wait_for_entry_page, wait_for_paint, wait_until
from x11_windows import X11

TITLE = "Jexa Helpdesk v0.3.17"

TITLE_BAR = """
const bar = document.querySelector('[data-testid="titlebar"]');
if (!bar) return null;
const box = bar.getBoundingClientRect();
return { text: bar.innerText.trim(), top: box.top, height: box.height,
         fullWidth: box.width === window.innerWidth,
         buttons: [...bar.querySelectorAll("button")].map((b) => b.id) };"""

PAGE = """
return { path: location.pathname, redirect: new URLSearchParams(location.search).get("redirect"),
         text: document.body.innerText,
         foreign: performance.getEntriesByType("resource").map((e) => e.name)
                    .filter((name) => !name.startsWith("quorvelant://localhost/")) };"""

GET_STARTED = """
const button = [...document.querySelectorAll("button")].find((b) => b.innerText.trim() === "Get Started");
if (button) button.click();
return !!button;"""


def check_title_bar(driver, check, where):
    # The version part of the title comes from its own command, after the bar first paints.
    def bar_with_title():
        bar = driver.run_sync(TITLE_BAR)
        return bar if bar and bar["text"] == TITLE else None

    bar = wait_until(bar_with_title, f"the title bar on the {where} to show {TITLE!r}")
    print(f"title bar on the {where}:", bar)
    check(bar["top"] == 0 and bar["height"] == 32 and bar["fullWidth"],
          f"the title bar spans the top of the {where}")
    check(bar["buttons"] == ["titlebar-minimize", "titlebar-maximize", "titlebar-close"],
          f"the title bar's buttons on the {where}")


def check_no_system_frame(driver, check):
    x11 = X11()
    main = wait_until(lambda: x11.window_titled(TITLE), "window main")
    check(not x11.is_decorated(main), "window main asks the window manager for a frame")
    decorated = driver.invoke("plugin:window|is_decorated")
    check(decorated == {"ok": True, "value": False}, f"is_decorated: {decorated}")


def page_showing(driver, path, text):
    page = driver.run_sync(PAGE)
    return page if page["path"] == path and text in page["text"] else None


def check_signed_out(session, check, options):
    driver = session.driver
    wait_for_entry_page(driver)
    check_no_system_frame(driver, check)

    landing = wait_until(lambda: page_showing(driver, "/", "Get Started"), "the landing page")
    check("Quorvelant" in landing["text"].replace("\n", ""), "the landing page shows the product name")
    check_title_bar(driver, check, "landing page")
    wait_for_paint(driver)
    save_screenshot(options.artifacts, "desktop-signed-out-landing.png", check)

    check(driver.run_sync(GET_STARTED), "the landing page has its Get Started button")
    sign_in = wait_until(lambda: page_showing(driver, "/login", "Sign in to manage your support tickets"), "the sign-in page")
    check(sign_in["redirect"] == "/dashboard/support",
          f"sign-in remembers where Get Started led: {sign_in['redirect']}")
    check_title_bar(driver, check, "sign-in page")
    check(sign_in["foreign"] == [], f"requests left the app: {sign_in['foreign']}")
    wait_for_paint(driver)
    save_screenshot(options.artifacts, "desktop-signed-out-sign-in.png", check)


if __name__ == "__main__":
    run_test(check_signed_out)

#!/usr/bin/env python3
"""Desktop end-to-end test: a flood of bridge calls, then a very long navigation.

The page in window "main" sends 20,000 bridge calls, many answered from worker
threads, and without waiting for them navigates to a 6 MB address of the local origin.
Three cycles; the program must live through all of them and its bridge keep answering.
"""
from desktop_driver import run_test, wait_for_entry_page, wait_until

CALLS = 20000
CYCLES = 3
LONG_PATH = "a" * (6 * 1024 * 1024)

FLOOD_AND_LEAVE = """
const [calls, path] = arguments;
for (let i = 0; i < calls; i += 1) {
  window.__QUORVELANT__.invoke(i % 2 ? "get_safe_area_insets" : "greet", { name: "flood" })
    .catch(() => {});
}
setTimeout(() => { location.href = "quorvelant://localhost/" + path; }, 0);
return true;"""

LOCATION = "return { length: location.href.length, inside: !!window.__QUORVELANT__ };"


def check_flood(session, check, options):
    driver = session.driver
    wait_for_entry_page(driver)
    for cycle in range(1, CYCLES + 1):
        driver.run_sync(FLOOD_AND_LEAVE, CALLS, LONG_PATH)
        wait_until(lambda: driver.run_sync(LOCATION)["length"] > len(LONG_PATH),
                   f"the long address in cycle {cycle}", 60)
        driver.call("POST", "/url", {"url": "quorvelant://localhost/"})
        wait_for_entry_page(driver, 60)
        version = driver.invoke("get_app_version")
        check(version.get("ok") is True, f"the bridge answers after cycle {cycle}: {version}")
    crashes = [line for line in session.output.lines() if "panic" in line or "Segmentation" in line]
    check(crashes == [], f"the program reported a crash: {crashes}")


if __name__ == "__main__":
    run_test(check_flood)

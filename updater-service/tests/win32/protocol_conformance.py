"""The pipe protocol's answers that must not depend on the platform: each case is sent to a
fresh service, in this order, and the replies of the Linux and the Windows service must be
the same text once the status time is masked."""
import json
import re

KEYLESS_DOWNLOAD = {"DownloadAndInstall": {"version": "1.0.0", "url": "http://127.0.0.1:9/x.exe", "signature": "c2ln"}}

CASES = [
    ("status as a bare name", '{"request_type":"GetUpdateStatus"}'),
    ("status as an object", '{"request_type":{"GetUpdateStatus":null}}'),
    ("empty object", "{}"),
    ("not JSON", "status please"),
    ("unknown request", '{"request_type":{"Reboot":null}}'),
    ("check without endpoints", json.dumps({"request_type": {"CheckForUpdate": {
        "current_version": "1.0.0", "endpoints": [], "pub_key": None}}})),
    ("download before any key was stored", json.dumps({"request_type": KEYLESS_DOWNLOAD})),
    ("apostrophe and non-ASCII text", '{"request_type":{"GetUpdateStatus":null},"note":"l\'été ✓"}'),
]


def masked(reply_text):
    return re.sub(r"\(as of [^)]*\)", "(as of TIME)", reply_text)


def check_reply(test, name, reply_text):
    """What every platform must answer, beyond being the same text."""
    reply = json.loads(reply_text)
    test.assertIn("success", reply, name)
    test.assertIn("message", reply, name)
    if name.startswith("status"):
        test.assertTrue(reply["success"], name)
        test.assertTrue(reply["update_body"].startswith("Status: Idle"), name)
    if name in ("empty object", "not JSON", "unknown request", "download before any key was stored"):
        test.assertFalse(reply["success"], name)

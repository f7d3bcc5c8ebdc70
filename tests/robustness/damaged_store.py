#!/usr/bin/env python3
"""Damaged stores: every preference key of the game is set to garbage in turn
(a value of the wrong type, random bytes, a huge number, a negative number,
an empty text, and rows the table's type constraint forbids: a real number,
a blob, an unknown kind); the game must start, play a short visit through
the driver (home, dress-up salon, make-up salon, settings) and keep every
other value.

"Keep" is measured against a baseline: the same visit on the undamaged
store (run twice, so that values the visit itself changes in a way that is
not repeatable are known). After a damaged run every other key must hold
the baseline's value, apart from the few keys the damaged one legitimately
feeds (DERIVED below). The coin balance must never read negative.

The garbage goes straight into the SQLite file with Python's sqlite3, so it
can be anything the store's schema admits, bytes that are not UTF-8 included,
and with the CHECK constraint switched off, anything another tool could leave.

    damaged_store.py --exe build/debug/chickstyle [--all] [--jobs 4]

Without --all each key gets one kind of garbage (the kinds rotate over the
keys); with --all every key gets every kind.
"""

import argparse
import concurrent.futures
import json
import os
import random
import shutil
import sqlite3
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "randomplay"))
from game_driver import Game, GameExited, quote  # noqa: E402

CATALOGUES = [
    "blushesPallete", "dressesCategoryData", "eyeBrowsPallete", "eyeColorPallete", "eyeLashesPallete",
    "eyeLinersPallete", "eyeShadowsPallete", "facePaintPallete", "hairCategoryData", "lipstickPallete",
    "pantsCategoryData", "shirtsCategoryData", "shoesCategoryData", "skirtsCategoryData", "stickerData",
]

NOW = "2024-05-17T10:00:00"

# A complete, valid store. Keys the game writes on its own first start
# (SignInArr, GlobalRankings) are added by the preparing run.
VALID = {
    "CurrentCoins": 777,
    "PlayerName": "Ann",
    "SoundOn": 1,
    "MusicOn": 0,
    "alreadyRated": 0,
    "appStartedNumber": 1,
    "RateNoThanks": "clicked",
    "DailyRewardClaimed": "2024-05-17 09:00:00",
    "TimeInit": "2024-05-17 09:00:00",
    "Filter3": "AAA",
    "Filter4": "AAAAAAAAA",
    **{name + "Unlocked": "0,1," for name in CATALOGUES},
}

# Keys a damaged key may change besides itself: a lost name is taken back
# from the player's ranking entry (were that lost too, the name prompt would
# come back and rename the entry); a lost gift date offers
# the gift again (coins); the two sound switches are trusted only together,
# so an unreadable "SoundOn" puts both back to their defaults.
DERIVED = {
    "PlayerName": {"GlobalRankings"},
    "DailyRewardClaimed": {"CurrentCoins"},
    "SoundOn": {"MusicOn"},
}

GARBAGE_KINDS = ["wrong type", "random bytes", "huge number", "negative number", "empty",
                 "real number", "blob", "unknown kind"]

NAME = "Ann"
# Buttons that close or answer a pop-up, most harmless first.
CLOSERS = ["ButtonClose", "Close", "NoThanks", "ButtonNo", "ButtonOk", "GiftPink", "OK"]


def garbage(kind, valid_value, rng):
    """(kind column, value) for the store row."""
    is_int = isinstance(valid_value, int)
    if kind == "wrong type":
        return ("string", "garbage") if is_int else ("int", 12345)
    if kind == "random bytes":
        return "string", bytes(rng.randrange(256) for _ in range(64))
    if kind == "huge number":
        return ("int", 2 ** 40) if is_int else ("string", "9" * 30)
    if kind == "negative number":
        return ("int", -2147483648) if is_int else ("string", "-1,-2,-2147483649,")
    # Rows the table's CHECK forbids.
    if kind == "real number":
        return ("int" if is_int else "string"), 1.5
    if kind == "blob":
        return ("int" if is_int else "string"), sqlite3.Binary(bytes(rng.randrange(256) for _ in range(16)))
    if kind == "unknown kind":
        return "float", 3
    return "string", ""


def damage(store_file, key, kind, value):
    db = sqlite3.connect(store_file)
    db.execute("PRAGMA ignore_check_constraints = ON")
    with db:
        if isinstance(value, bytes):
            db.execute("INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?, ?, CAST(? AS TEXT))",
                       (key, kind, value))
        else:
            db.execute("INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?, ?, ?)", (key, kind, value))
    db.close()


def read_store(store_file):
    db = sqlite3.connect(store_file)
    db.text_factory = bytes
    rows = {k.decode("utf-8", "replace"): (kind.decode(), v) for k, kind, v in
            db.execute("SELECT key, kind, value FROM prefs")}
    db.close()
    return rows


class Visit:
    """A short play through the driver. Every scene change must succeed."""

    def __init__(self, game):
        self.game = game
        self.steps = []
        self.coins = []

    def call(self, line, must=True):
        answer = self.game.call(line)
        self.steps.append((line, answer.get("ok"), answer.get("error")))
        if must and not answer.get("ok"):
            raise VisitFailed(f"{line!r}: {answer.get('error')}")
        return answer

    def tap(self, path, must=True):
        """Taps `path`, dealing first with whatever pop-up covers it."""
        for _ in range(6):
            answer = self.game.call("tap " + quote(path))
            if answer.get("ok"):
                self.steps.append(("tap " + path, True, None))
                return answer
            error = answer.get("error", "")
            if "covered by" not in error or not self.handle_cover(error):
                break
        self.steps.append(("tap " + path, False, answer.get("error")))
        if must:
            raise VisitFailed(f"tap {path}: {answer.get('error')}")
        return answer

    def handle_cover(self, error):
        cover = error[error.find("covered by") + len("covered by"):].strip().strip('"')
        if cover.endswith("Transition/Cover"):
            self.call("wait 1")
            return True
        parts = cover.split("/")
        if "PopUps" not in parts:
            return False
        popup = "/".join(parts[: parts.index("PopUps") + 2])
        if popup.endswith("PopUpEnterYourName"):
            body = popup + "/AnimationHolder/Body"
            self.call("tap " + quote(body + "/InputField"))
            self.call("type " + NAME)
            self.call("tap " + quote(body + "/ButtonOk"))
            self.call("wait 1")
            return True
        tree = self.game.call("tree " + quote(popup)).get("tree", {})
        found = {}
        walk_active(tree, popup, found)
        for name in CLOSERS:
            if name in found:
                self.call("tap " + quote(found[name]), must=False)
                self.call("wait 1.5")
                return True
        return False

    def check_coins(self):
        coins = self.call("state").get("state", {}).get("coins")
        if coins is not None:
            self.coins.append(coins)

    def scene_is(self, name):
        scene = self.call("scene").get("scene")
        if scene != name:
            raise VisitFailed(f"expected scene {name}, found {scene}")

    def go(self, button, scene):
        self.tap(button)
        self.call("wait 3")
        self.scene_is(scene)
        self.check_coins()

    def back_home(self):
        self.call("key back")
        self.call("wait 0.6")
        self.tap("Canvas/PopUps/PopUpDialog/AnimationHolder/Body/ButtonYes")
        self.call("wait 3")
        self.scene_is("HomeScene")

    def run(self):
        self.call("clock set " + NOW)
        self.call("wait 4")
        self.scene_is("HomeScene")
        self.check_coins()
        self.go("Canvas/HomeScene/DressUpButton", "DressUp")
        content = "Canvas/DressUp/ScrollHolder/SelectionScrollView/Viewport/Content"
        for child in ("[1]", "[2]"):
            self.tap(f"{content}/{child}", must=False)
            self.call("wait 0.5")
        self.back_home()
        self.go("Canvas/HomeScene/MakeUpButton", "MakeUpSalon")
        self.back_home()
        self.tap("Canvas/HomeScene/SettingsButton")
        self.call("wait 1")
        for _ in range(2):
            self.tap("Canvas/PopUps/PopUpSettings/AnimationHolder/Body/SoundButton", must=False)
            self.call("wait 0.3")
        self.check_coins()


class VisitFailed(Exception):
    pass


def walk_active(node, path, found):
    if not node.get("active"):
        return
    found.setdefault(node["name"], path)
    names = [c["name"] for c in node.get("children", [])]
    for i, child in enumerate(node.get("children", [])):
        segment = child["name"] if names.count(child["name"]) == 1 else f"[{i}]"
        walk_active(child, path + "/" + segment, found)


def play(exe, data_dir, log_path):
    """Plays the visit; (final store rows, visit, failure text or None)."""
    game = Game(exe, data_dir, seed=7, log_path=log_path)
    visit = Visit(game)
    failure = None
    try:
        visit.run()
        code = game.quit()
        if code != 0:
            failure = f"the game exited with code {code}"
    except (VisitFailed, GameExited) as e:
        failure = str(e)
    finally:
        if game.proc.poll() is None:
            game.kill()
    return read_store(os.path.join(data_dir, "prefs.sqlite3")), visit, failure


def prepare(exe, work):
    """A valid store with every key, written by the game itself."""
    data = os.path.join(work, "template")
    game = Game(exe, data, seed=7, log_path=os.path.join(work, "prepare.log"))
    try:
        game.call("clock set " + NOW)
        for key, value in VALID.items():
            kind = "int" if isinstance(value, int) else "string"
            answer = game.call(f"prefs set {key} {kind} {quote(value)}")
            if not answer.get("ok"):
                raise RuntimeError(f"prefs set {key}: {answer}")
        visit = Visit(game)
        visit.call("wait 4")
        visit.tap("Canvas/HomeScene/SettingsButton")  # closes what the first start opens
        game.quit()
    finally:
        if game.proc.poll() is None:
            game.kill()
    rows = read_store(os.path.join(data, "prefs.sqlite3"))
    missing = [k for k in list(VALID) + ["SignInArr", "GlobalRankings"] if k not in rows]
    if missing:
        raise RuntimeError(f"the prepared store lacks {missing}")
    return data


def run_case(exe, work, template, key, kind, seed):
    name = f"{key}-{kind.replace(' ', '_')}"
    data = os.path.join(work, name)
    shutil.copytree(template, data)
    valid = read_store(os.path.join(template, "prefs.sqlite3"))[key]
    column, value = garbage(kind, VALID.get(key, valid[1] if valid[0] == "int" else "text"), random.Random(seed))
    damage(os.path.join(data, "prefs.sqlite3"), key, column, value)
    log = os.path.join(work, name + ".log")
    rows, visit, failure = play(exe, data, log)
    if not failure and any(".damaged-" in n for n in os.listdir(data)):
        failure = "the whole store was set aside as damaged"
    return name, key, rows, visit, failure, complaints(log)


def complaints(log):
    """The warning and error lines of a run's log."""
    with open(log, encoding="utf-8", errors="replace") as f:
        return {line.strip() for line in f if line.startswith(("warning: ", "error: "))}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--exe", required=True)
    parser.add_argument("--all", action="store_true", help="every kind of garbage for every key")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()

    started = time.monotonic()
    work = tempfile.mkdtemp(prefix="chickstyle-damaged-")
    print(f"damaged stores: work folder {work}", flush=True)
    template = prepare(args.exe, work)
    keys = sorted(read_store(os.path.join(template, "prefs.sqlite3")))

    baselines = []
    for n in range(2):
        data = os.path.join(work, f"baseline{n}")
        shutil.copytree(template, data)
        rows, _, failure = play(args.exe, data, os.path.join(work, f"baseline{n}.log"))
        if failure:
            print(f"FAILED: the undamaged store does not play: {failure}")
            return 1
        baselines.append(rows)
    baseline = baselines[0]
    unsteady = {k for k in set(baselines[0]) | set(baselines[1]) if baselines[0].get(k) != baselines[1].get(k)}

    cases = []
    for i, key in enumerate(keys):
        kinds = GARBAGE_KINDS if args.all else [GARBAGE_KINDS[i % len(GARBAGE_KINDS)]]
        cases += [(key, kind) for kind in kinds]
    failures = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = [pool.submit(run_case, args.exe, work, template, key, kind, args.seed + n)
                   for n, (key, kind) in enumerate(cases)]
        quiet_baseline = complaints(os.path.join(work, "baseline0.log"))
        silent = []
        for future in futures:
            name, key, rows, visit, failure, lines = future.result()
            if not lines - quiet_baseline:
                silent.append(name)
            if failure:
                failures.append(f"{name}: the visit failed: {failure}")
                continue
            changed = sorted(k for k in baseline if k != key and k not in unsteady
                             and k not in DERIVED.get(key, set()) and rows.get(k) != baseline[k])
            if changed:
                failures.append(f"{name}: other values changed: {changed}")
            if any(c < 0 for c in visit.coins):
                failures.append(f"{name}: the coin balance read {min(visit.coins)}")

    seconds = time.monotonic() - started
    print(f"{len(cases)} damaged stores over {len(keys)} keys in {seconds:.1f} s "
          f"(values the visit changes unrepeatably: {sorted(unsteady) or 'none'})")
    # Not a failure: many keys are read with a default, so garbage reads as
    # "not set" without a word. Listed so that a reader can judge.
    print(f"damage the log says nothing about ({len(silent)} of {len(cases)}): {', '.join(silent) or 'none'}")
    if failures:
        print("FAILED:\n  " + "\n  ".join(failures))
        print(f"stores and logs kept in {work}")
        return 1
    shutil.rmtree(work, ignore_errors=True)
    print("every damaged store started, played the visit and kept every other value")
    return 0


if __name__ == "__main__":
    sys.exit(main())

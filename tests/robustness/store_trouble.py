#!/usr/bin/env python3
"""A store in trouble: the game on a read-only data folder, on a disk that
fills up during play, with no store it can open (it runs on one in memory)
and with a damaged store (set aside). Each time the player must see the
notice once (not again while saving keeps failing), play must go on, and
nothing already saved may be lost; on the full disk, the saves the game
keeps retrying must land once there is room again.

The read-only folder and the full disk are real: a small tmpfs mounted in a
mount namespace of our own (`unshare -r -m`, no root needed where user
namespaces are allowed), made read-only with a remount or filled up with a
file. Without namespaces those cases are skipped (exit code 77, after the
others ran).

    store_trouble.py --exe build/release/chickstyle [--screenshots DIR]
"""

import argparse
import errno
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "randomplay"))
from game_driver import Game  # noqa: E402

NOT_SAVING = "存档失败，进度可能无法保存"
STARTED_AFRESH = "存档已损坏，已重新开始"
LABEL = "StoreNoticeLine/Plate/Label"
YES = "Canvas/PopUps/PopUpDialog/AnimationHolder/Body/ButtonYes"
HAIR = "Canvas/HairSalon/ScrollHolder/CategoryScrollView/Viewport/Content/[{}]"
START = ["clock set 2024-05-17T10:00:00"]
SKIPPED = 77


class Failure(Exception):
    pass


class Run:
    """One game process and the checks made on it."""

    def __init__(self, args, data, name):
        self.game = Game(args.exe, data, log_path=os.path.join(args.work, name + ".log"))
        self.shots = args.screenshots
        self.name = name

    def must(self, line):
        answer = self.game.call(line)
        if not answer.get("ok"):
            raise Failure(f"{self.name}: {line!r} failed: {answer.get('error', answer)}")
        return answer

    def notice(self):
        """The notice's text, or None when none is shown."""
        answer = self.game.call(f"get {LABEL}")
        return answer.get("text") if answer.get("ok") else None

    def expect_notice(self, text, when):
        shown = self.notice()
        if shown != text:
            raise Failure(f"{self.name}: {when}: the notice shows {shown!r}, not {text!r}")

    def expect_told_once(self, text):
        """The run's log so far; it must show the notice exactly once."""
        log = "\n".join(self.must("log")["lines"])
        told = log.count("Store notice shown: ")
        if told != 1 or f"Store notice shown: {text}" not in log:
            raise Failure(f"{self.name}: the notice was shown {told} times, not once with {text!r}")
        return log

    def screenshot(self, file):
        if self.shots:
            self.must(f"screenshot {os.path.join(self.shots, file)}")

    def buy_hair(self, entry):
        for line in [f"tap {HAIR.format(entry)}", "wait 0.6", f"tap {YES}", "frames 2"]:
            self.must(line)

    def quit(self):
        code = self.game.quit()
        if code != 0:
            raise Failure(f"{self.name}: the game ended with exit code {code}")


def rows(store):
    db = sqlite3.connect(store)
    try:
        return dict(((k, (kind, v)) for k, kind, v in db.execute("SELECT key, kind, value FROM prefs")))
    finally:
        db.close()


def prepare(args, data):
    """A store as a player leaves it: a name, 1000 coins, a visit home."""
    run = Run(args, data, os.path.basename(data) + "-prepare")
    for line in START + ["prefs set PlayerName string Ann", "prefs set CurrentCoins int 1000",
                         "prefs set DailyRewardClaimed string \"2024-05-17 09:00:00\"", "wait 3"]:
        run.must(line)
    run.quit()
    return rows(os.path.join(data, "prefs.sqlite3"))


def mount_tmpfs(folder, size):
    os.makedirs(folder, exist_ok=True)
    subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={size}", "tmpfs", folder], check=True)


def remount(folder, mode):
    subprocess.run(["mount", "-o", f"remount,{mode}", folder], check=True)


def fill(folder):
    """Writes a file until the disk is full."""
    try:
        with open(os.path.join(folder, "filler"), "wb") as f:
            while True:
                f.write(b"\0" * 4096)
                f.flush()
    except OSError as e:
        if e.errno != errno.ENOSPC:
            raise


def purchases_while_failing(run, trouble):
    """Two hair styles bought (150 and 250 coins of 1000) after `trouble`:
    the notice is on screen after the first, gone and not shown again after
    the second, and play goes on."""
    for line in START + ["wait 3", "load HairSalon", "wait 1"]:
        run.must(line)
    trouble()
    run.buy_hair(2)
    run.expect_notice(NOT_SAVING, "a purchase that cannot be saved")
    run.screenshot(run.name + ".png")
    run.must("wait 6")
    run.buy_hair(3)
    run.expect_notice(None, "a second purchase while saving still fails")
    coins = run.must("state")["state"]["coins"]
    if coins != 600:
        raise Failure(f"{run.name}: play did not go on: {coins} coins after buying for 400 of 1000")
    run.expect_told_once(NOT_SAVING)


def told_at_start(run, text, seconds):
    """A start whose notice `text` is up `seconds` in (before any save of
    the player's), gone 6 s later and shown once; the run's log."""
    for line in START + [f"wait {seconds}"]:
        run.must(line)
    run.expect_notice(text, f"{seconds} s after the start")
    run.screenshot(run.name + ".png")
    run.must("wait 6")
    run.expect_notice(None, "6 s later")
    return run.expect_told_once(text)


def read_only_folder(args):
    data = os.path.join(args.work, "readonly")
    mount_tmpfs(data, "1m")
    saved = prepare(args, data)
    remount(data, "ro")
    run = Run(args, data, "readonly")
    purchases_while_failing(run, lambda: None)
    run.quit()
    remount(data, "rw")
    if rows(os.path.join(data, "prefs.sqlite3")) != saved:
        raise Failure("readonly: the stored values changed")
    return "told once; play went on; the store kept every saved value"


def store_in_memory(args):
    data = os.path.join(args.work, "nostore")
    mount_tmpfs(data, "1m")
    remount(data, "ro")
    run = Run(args, data, "nostore")
    log = told_at_start(run, NOT_SAVING, 0.5)
    if "using an in-memory store" not in log:
        raise Failure("nostore: the log does not say the store is in memory")
    run.quit()
    return "told once, at the start; the game played on a store in memory"


def full_disk(args):
    data = os.path.join(args.work, "full")
    mount_tmpfs(data, "512k")
    saved = prepare(args, data)
    run = Run(args, data, "full")
    purchases_while_failing(run, lambda: fill(data))
    # Room again: the quit's save commits what the failed ones kept.
    os.remove(os.path.join(data, "filler"))
    run.quit()
    after = rows(os.path.join(data, "prefs.sqlite3"))
    if after.get("CurrentCoins") != ("int", 600):
        raise Failure(f"full: after the retried save the balance reads {after.get('CurrentCoins')}, not 600")
    unlocked = after.get("hairCategoryDataUnlocked", ("", ""))[1]
    if not {"2", "3"} <= set(unlocked.split(",")):
        raise Failure(f"full: after the retried save the hair styles unlocked are {unlocked!r}")
    lost = [k for k in saved if k not in after]
    if lost:
        raise Failure(f"full: keys lost: {lost}")
    return "told once; both purchases landed once there was room"


def damaged_store(args):
    data = os.path.join(args.work, "damaged")
    os.makedirs(data)
    with open(os.path.join(data, "prefs.sqlite3"), "wb") as f:
        f.write(b"not a database at all" * 300)
    run = Run(args, data, "damaged")
    told_at_start(run, STARTED_AFRESH, 2.5)
    run.quit()
    if not any(".damaged-" in n for n in os.listdir(data)):
        raise Failure("damaged: the store was not set aside")
    return "notice shown at start, once; the damaged file set aside"


MOUNTED = [("read-only data folder", read_only_folder), ("no store can be opened", store_in_memory),
           ("disk full during play", full_disk)]
PLAIN = [("damaged store", damaged_store)]


def run_cases(args, cases):
    failures = []
    for title, case in cases:
        try:
            print(f"  {title}: {case(args)}", flush=True)
        except Failure as e:
            print(f"  {title}: FAILED", flush=True)
            failures.append(str(e))
    return failures


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--exe", required=True)
    parser.add_argument("--screenshots", help="keep a screenshot of each notice in this folder")
    parser.add_argument("--inside", help=argparse.SUPPRESS)  # the work folder, inside the namespace
    args = parser.parse_args()
    args.exe = os.path.abspath(args.exe)
    if args.screenshots:
        args.screenshots = os.path.abspath(args.screenshots)
        os.makedirs(args.screenshots, exist_ok=True)

    if args.inside:
        args.work = args.inside
        failures = run_cases(args, MOUNTED)
        for f in failures:
            print("FAILED: " + f)
        return 1 if failures else 0

    args.work = tempfile.mkdtemp(prefix="chickstyle-trouble-")
    print(f"store trouble: work in {args.work}", flush=True)
    failures = run_cases(args, PLAIN)
    command = [sys.executable, os.path.abspath(__file__), "--exe", args.exe, "--inside", args.work]
    if args.screenshots:
        command += ["--screenshots", args.screenshots]
    probe = subprocess.run(["unshare", "-r", "-m", "true"], capture_output=True)
    mounted = probe.returncode == 0
    if mounted:
        inside = subprocess.run(["unshare", "-r", "-m", *command])
        if inside.returncode != 0:
            failures.append("a case run with a mounted folder failed (above)")
    else:
        print("  skipped the read-only, in-memory and full-disk cases: no mount namespace here "
              f"({probe.stderr.decode(errors='replace').strip()})")
    if failures:
        print("FAILED:\n  " + "\n  ".join(failures))
        print(f"logs kept in {args.work}")
        return 1
    shutil.rmtree(args.work, ignore_errors=True)
    if not mounted:
        return SKIPPED
    print("the player was told each time, once; nothing saved was lost")
    return 0


if __name__ == "__main__":
    sys.exit(main())

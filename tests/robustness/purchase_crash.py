#!/usr/bin/env python3
"""Purchases cut short: the game is killed (SIGKILL, as a phone ending the
app would) a few milliseconds after the "yes" of a coin purchase made
through the screens, over and over, and every time the next start must show
the purchase whole or not at all: the price spent exactly when the item is
unlocked.

Each round starts the game on the job's data folder, tops the balance up
and locks the item again (store writes before the first frame), goes to
the item's screen, taps the locked item, reads the store while the offer is
open, sends the tap on the dialog's yes and kills the process 0 to
--window-ms milliseconds later. The purchases rotate over one item of each
kind of coin unlock: a hair style, a dress, an eye liner, a sticker and the
sepia filter. The next start must show, before its first frame:

- the balance and the item's unlock as before the tap, or the balance less
  the price and the item unlocked (anything else is a partial purchase);
- no store moved aside as damaged.

    purchase_crash.py --exe build/release/chickstyle [--kills 40] [--seed 1] [--jobs 4]
"""

import argparse
import concurrent.futures
import os
import random
import re
import shutil
import sys
import tempfile
import threading
import time
from dataclasses import dataclass

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "randomplay"))
from game_driver import Game, GameExited  # noqa: E402

YES = "Canvas/PopUps/PopUpDialog/AnimationHolder/Body/ButtonYes"
BALANCE = 1_000_000
NOW = "2024-05-17T10:00:00"
PHOTO = ["load PhotoShootingScene", "wait 1"] + ["tap Canvas/AnimationHolder/BottomUI/ShutterButton"] * 4 + [
    "wait 1.5", "tap Canvas/AnimationHolder/PicturesHolder/Frame3", "wait 1"]


@dataclass
class Purchase:
    name: str
    key: str  # the stored key the unlock writes
    entry: int  # catalogue position, or -1 for a key that is only set
    price: int
    steps: list  # from the home scene to the item's screen
    item: str

    def unlocked(self, prefs):
        if self.entry < 0:
            return self.key in prefs
        text = prefs.get(self.key)
        return isinstance(text, str) and str(self.entry) in re.findall(r"\d+", text)


PURCHASES = [
    Purchase("hair style", "hairCategoryDataUnlocked", 2, 150, ["load HairSalon", "wait 1"],
             "Canvas/HairSalon/ScrollHolder/CategoryScrollView/Viewport/Content/[2]"),
    Purchase("dress", "dressesCategoryDataUnlocked", 3, 150, ["load DressUp", "wait 1"],
             "Canvas/DressUp/ScrollHolder/SelectionScrollView/Viewport/Content/[3]"),
    Purchase("eye liner", "eyeLinersPalleteUnlocked", 2, 30,
             ["load MakeUpSalon", "wait 1",
              "tap Canvas/MakeUpSalon/ScrollHolder/CategoryScrollView/Viewport/Content/EyeLinerCategory", "wait 0.6"],
             "Canvas/MakeUpSalon/ScrollHolder/SelectionScrollView/Viewport/Content/[3]"),
    Purchase("sticker", "stickerDataUnlocked", 6, 40, PHOTO + ["tap Canvas/AnimationHolder/BottomUI/NextButton",
                                                             "wait 0.5"],
             "Canvas/AnimationHolder/StickersHolder/Content/[6]"),
    Purchase("sepia filter", "Filter3", -1, 200, PHOTO, "Canvas/AnimationHolder/FiltersHolder/Filter3"),
]


class Failure(Exception):
    pass


def must(game, line):
    answer = game.call(line)
    if not answer.get("ok"):
        raise Failure(f"{line!r} failed: {answer.get('error', answer)}")
    return answer


def outcome(purchase, before, after):
    """'bought', 'not bought' or 'partial' for the store after the kill."""
    spent = before["CurrentCoins"] - after.get("CurrentCoins", 0)
    unlocked = purchase.unlocked(after)
    if spent == 0 and not unlocked:
        return "not bought"
    if spent == purchase.price and unlocked:
        return "bought"
    return "partial"


def damaged_files(data_dir):
    return [n for n in os.listdir(data_dir) if ".damaged-" in n]


class Job:
    """One data folder, its rounds in turn."""

    def __init__(self, args, number, work, counts, lock):
        self.args = args
        self.number = number
        self.data = os.path.join(work, f"job{number}")
        self.logs = os.path.join(work, f"job{number}-logs")
        os.makedirs(self.logs, exist_ok=True)
        self.rng = random.Random(args.seed * 1000 + number)
        self.counts = counts
        self.lock = lock
        self.pending = None  # (purchase, store before the yes) of the round just killed

    def start(self, round_no):
        extra = ["--assets", self.args.assets] if self.args.assets else []
        return Game(self.args.exe, self.data, seed=round_no, extra_args=extra,
                    log_path=os.path.join(self.logs, f"round{round_no}.log"))

    def check_last(self, game, round_no):
        prefs = must(game, "prefs")["prefs"]
        if damaged_files(self.data):
            raise Failure(f"the store was moved aside: {damaged_files(self.data)}")
        if self.pending:
            purchase, before = self.pending
            result = outcome(purchase, before, prefs)
            with self.lock:
                self.counts[(purchase.name, result)] = self.counts.get((purchase.name, result), 0) + 1
            if result == "partial" and not self.args.keep_going:
                raise Failure(f"a partial {purchase.name} purchase: before the yes {summary(purchase, before)}, "
                              f"after the kill {summary(purchase, prefs)}")
        self.pending = None

    def round(self, round_no, purchase):
        game = self.start(round_no)
        try:
            self.check_last(game, round_no)
            for line in [f"clock set {NOW}", "prefs set PlayerName string Ann",
                         "prefs set DailyRewardClaimed string \"2024-05-17 09:00:00\"",
                         f"prefs set CurrentCoins int {BALANCE}", f"prefs delete {purchase.key}",
                         "wait 3", *purchase.steps, f"tap {purchase.item}", "wait 0.6"]:
                must(game, line)
            before = must(game, "prefs")["prefs"]
            if purchase.unlocked(before) or before.get("CurrentCoins") != BALANCE:
                raise Failure(f"the {purchase.name} is not for sale: {summary(purchase, before)}")
            self.pending = (purchase, before)
            game.send(f"tap {YES}")
            time.sleep(self.rng.uniform(0, self.args.window_ms) / 1000)
        except GameExited as e:
            raise Failure(f"the game died on its own: {e}") from e
        finally:
            game.kill()
        if os.path.exists(os.path.join(self.data, "prefs.sqlite3-journal")):
            with self.lock:
                self.counts[("any", "journal")] = self.counts.get(("any", "journal"), 0) + 1

    def run(self, rounds):
        done = 0
        try:
            for n in range(rounds):
                self.round(n + 1, PURCHASES[(n + self.number) % len(PURCHASES)])
                done += 1
            # The last kill is judged by one more start.
            game = self.start(rounds + 1)
            try:
                self.check_last(game, rounds + 1)
            finally:
                game.kill()
            return done, None
        except Failure as e:
            return done, f"job {self.number}, round {done + 1}: {e} (logs in {self.logs})"


def summary(purchase, prefs):
    return {"CurrentCoins": prefs.get("CurrentCoins"), purchase.key: prefs.get(purchase.key)}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--exe", required=True)
    parser.add_argument("--assets", help="the game's assets folder, for a game built elsewhere")
    parser.add_argument("--kills", type=int, default=40)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--window-ms", type=float, default=12.0,
                        help="the kill comes this many milliseconds after the yes at most")
    parser.add_argument("--keep-going", action="store_true",
                        help="count partial purchases and go on (to measure a build that has the fault)")
    args = parser.parse_args()

    work = tempfile.mkdtemp(prefix="chickstyle-purchase-")
    print(f"purchases killed: seed {args.seed}, {args.kills} kills in {args.jobs} jobs, work in {work}", flush=True)
    started = time.monotonic()
    counts, lock = {}, threading.Lock()
    jobs = [Job(args, n, work, counts, lock) for n in range(args.jobs)]
    shares = [args.kills // args.jobs + (1 if n < args.kills % args.jobs else 0) for n in range(args.jobs)]
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        results = list(pool.map(lambda js: js[0].run(js[1]), zip(jobs, shares)))
    seconds = time.monotonic() - started
    kills = sum(done for done, _ in results)
    failures = [f for _, f in results if f]
    partial = sum(n for (_, result), n in counts.items() if result == "partial")
    if partial and not failures:
        failures.append(f"{partial} partial purchases")

    print(f"{kills} kills in {seconds:.1f} s; {counts.get(('any', 'journal'), 0)} in the middle of a transaction "
          f"(a journal left behind)")
    for p in PURCHASES:
        row = {r: counts.get((p.name, r), 0) for r in ("not bought", "bought", "partial")}
        print(f"  {p.name} ({p.price} coins): {row['not bought']} not bought, {row['bought']} bought, "
              f"{row['partial']} partial")
    if failures:
        print("FAILED:\n  " + "\n  ".join(failures))
        return 1
    shutil.rmtree(work, ignore_errors=True)
    print("every purchase was whole or not made at all")
    return 0


if __name__ == "__main__":
    sys.exit(main())

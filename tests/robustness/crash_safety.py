#!/usr/bin/env python3
"""Crash safety of the preferences store: the game is killed (SIGKILL) at
random moments while it saves, over and over, and every time the store opens
afterwards with the last saved values.

Each round starts the game on the same data folder and sends a burst of
store writes through the driver without waiting (each `prefs set` is one
saved transaction; the game's own start-up saves run at the same time),
reads a random number of the answers, and kills the process while the rest
are still in flight. The next start must show, before its first frame:

- the probe keys exactly as after some prefix of the burst that includes
  every acknowledged write (a write may land or not, never half-land, and
  an acknowledged one is never lost);
- no store moved aside as damaged.

    crash_safety.py --exe build/debug/chickstyle [--rounds 40] [--seed 1]
"""

import argparse
import os
import random
import shutil
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "randomplay"))
from game_driver import Game, GameExited, quote  # noqa: E402

PROBES = ["crashProbeA", "crashProbeB", "crashProbeC"]
# A long text per write, so that one transaction spans many pages of the file.
FILLER = "小鸡时尚" * 600


def write_command(i):
    """Write number i (1-based): the probe it changes and the command."""
    key = PROBES[i % len(PROBES)]
    if i % 2:
        return key, i, f"prefs set {key} int {i}"
    text = f"{i}:{FILLER[: (i * 37) % len(FILLER)]}"
    return key, text, f"prefs set {key} string {quote(text)}"


def expected_after(prefix, base, start):
    """The probe values after the first `prefix` writes of the burst that
    follows write number `start`, over the values `base`."""
    values = dict(base)
    for i in range(start + 1, start + prefix + 1):
        key, value, _ = write_command(i)
        values[key] = value
    return values


def probe_values(prefs):
    return {k: prefs[k] for k in PROBES if k in prefs}


def matching_prefix(found, base, start, acked, sent):
    """The prefix length (acked..sent) the store shows, or None."""
    for prefix in range(sent, acked - 1, -1):
        if expected_after(prefix, base, start) == found:
            return prefix
    return None


def send_all(game, lines):
    try:
        for line in lines:
            game.send(line)
    except GameExited:
        pass  # killed with writes still to send: that is the point


def damaged_files(data_dir):
    return [n for n in os.listdir(data_dir) if ".damaged-" in n]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--exe", required=True)
    parser.add_argument("--rounds", type=int, default=40)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--keep", action="store_true", help="keep the data folder")
    args = parser.parse_args()

    rng = random.Random(args.seed)
    work = tempfile.mkdtemp(prefix="chickstyle-crash-")
    data_dir = os.path.join(work, "data")
    print(f"crash safety: seed {args.seed}, {args.rounds} rounds, data in {data_dir}", flush=True)
    started = time.monotonic()
    failures = []
    base = {}  # probe values known to be in the store at the start of a round
    counter = 0  # writes sent before the current burst
    start = acked = sent = 0
    landed_unacked = 0
    kills_during_startup = 0
    kills_mid_transaction = 0

    for round_no in range(1, args.rounds + 1):
        game = Game(args.exe, data_dir, seed=round_no, log_path=os.path.join(work, f"round{round_no}.log"))
        try:
            prefs = game.call("prefs")
            if not prefs.get("ok"):
                failures.append(f"round {round_no}: the store did not open: {prefs}")
                break
            found = probe_values(prefs["prefs"])
            if round_no > 1:
                prefix = matching_prefix(found, base, start, acked, sent)
                if prefix is None:
                    failures.append(
                        f"round {round_no}: after the kill the store holds {summary(found)}, not the state "
                        f"after {acked}..{sent} writes of the last burst")
                    break
                landed_unacked += prefix - acked
            if damaged_files(data_dir):
                failures.append(f"round {round_no}: the store was moved aside: {damaged_files(data_dir)}")
                break
            base = found

            # Let the game start (its services save too) for some rounds;
            # others are killed in the middle of the start-up saves.
            if rng.random() < 0.5:
                game.call(f"frames {rng.randint(1, 90)}")
            else:
                kills_during_startup += 1
            start = counter
            sent = rng.randint(1, 40)
            counter += sent
            # Sent from a thread: every answer repeats the whole store, so
            # the pipes fill up long before a burst is through.
            sender = threading.Thread(target=send_all, args=(game, [write_command(i)[2] for i in
                                                                     range(start + 1, start + sent + 1)]))
            sender.start()
            acked = rng.randint(0, sent)
            for n in range(acked):
                answer = game.receive()
                if not answer.get("ok"):
                    failures.append(f"round {round_no}: write {n + 1} failed: {answer}")
        except GameExited as e:
            failures.append(f"round {round_no}: the game died on its own: {e}")
            break
        finally:
            game.kill()
            if "sender" in locals():
                sender.join()
            # A journal left behind: the kill came in the middle of a transaction.
            if os.path.exists(os.path.join(data_dir, "prefs.sqlite3-journal")):
                kills_mid_transaction += 1
        if failures:
            break

    seconds = time.monotonic() - started
    print(f"{args.rounds if not failures else round_no} rounds in {seconds:.1f} s; "
          f"{kills_during_startup} kills during start-up, {kills_mid_transaction} in the middle of a transaction "
          f"(a journal left behind); {landed_unacked} unacknowledged writes had landed")
    if failures:
        print("FAILED:\n  " + "\n  ".join(failures))
        print(f"data and logs kept in {work}")
        return 1
    if not args.keep:
        shutil.rmtree(work, ignore_errors=True)
    print("every reopened store held exactly the saved values")
    return 0


def summary(values):
    return {k: (v if isinstance(v, int) else str(v).split(":")[0] + ":...") for k, v in values.items()}


if __name__ == "__main__":
    sys.exit(main())

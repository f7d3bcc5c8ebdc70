#!/usr/bin/env python3
"""A long random play of Chick Style through the headless driver.

Taps, drags, raw presses and back presses at random across every scene, on
the virtual clock, with the host answering videos at random. Tappable
objects come from the driver's `tree` (active objects) and `get` (their
components); they are picked with a fixed seed, so a run can be repeated
exactly with the same seed and the same build. Every 2,500 events the walk
loads the scene it has spent the fewest events in, so that deep screens (the
contest) get their share; after 1,500 events in one scene it loads another.

Checked all along: the game never dies, the coin balance is never negative,
and the memory of the game process does not grow from the first quarter of
the run to the last: its resident size (VmRSS) and its heap in use (the
driver's `memory`), which leaves out the pages the allocator keeps.

    tools/randomplay/randomplay.py --exe build/debug/chickstyle --events 100000 --seed 1

Prints a JSON report (also written with --report FILE); exit code 0 when
every check held, 1 otherwise.
"""

import argparse
import json
import os
import random
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from game_driver import Game, GameExited, quote  # noqa: E402

SCREEN_W, SCREEN_H = 576, 1024

# Components a player can press, and those that take a drag.
TAPPABLE = {"Button", "Toggle", "InputField", "EventTrigger", "BoxCollider2D", "CircleCollider2D"}
DRAGGABLE = {"ItemDrag", "DraggableMakeUpChoice", "ScrollRect", "EventTrigger", "Sticker", "Rotator"}

# Scenes the walk may jump to when it has stayed in one place too long. The
# loader is never loaded twice in a run (it holds the process-wide services).
NEVER_LOADED = {"Loader"}
# The back key ends the game in these (the phone's "leave the app"); the walk
# keeps one process so that its memory can be followed from start to end.
BACK_QUITS = {"Loader", "Splash", "HomeScene"}

# Texts typed into a focused field: ordinary names, the ranking's separators,
# control characters and a long one.
TYPED = ["小美", "Ann", "a:b|c", "名字很长很长很长很长很长很长很长很长", "\\t", "😀", "x" * 80]


class Walk:
    def __init__(self, game, rng, events, check_every, rss_every, stay_limit, neglect_every):
        self.game = game
        self.rng = rng
        self.target_events = events
        self.check_every = check_every
        self.rss_every = rss_every
        self.stay_limit = stay_limit
        self.neglect_every = neglect_every
        self.events = 0
        self.scene = ""
        self.scenes_seen = {}
        self.build = []
        self.components = {}  # (scene, path) -> component names
        self.active_paths = []
        self.tappable = []
        self.draggable = []
        self.stale = True
        self.since_scene_change = 0
        self.rss = []  # (event, KiB, scene)
        self.heap = []  # (event, KiB in use, scene)
        self.coins = []  # (event, balance)
        self.failures = []
        self.errors = {}  # error log line -> count
        self.warnings = 0
        self.kinds = {}
        self.refused = 0
        self.refusals = {}
        self.focus = None  # the pop-up that covers the screen, when a tap said so
        self.field_tapped = False
        self.jumps = 0
        self.host_mode = "off"

    # --- talking to the game -------------------------------------------

    def call(self, line):
        answer = self.game.call(line)
        if not answer.get("ok", False):
            error = answer.get("error", "")
            # Answers that mean the walk itself sent something malformed.
            if "unknown command" in error or "should be a" in error or "unexpected" in error:
                self.failures.append(f"the driver refused {line!r}: {error}")
        return answer

    def event(self, kind, line):
        self.events += 1
        self.kinds[kind] = self.kinds.get(kind, 0) + 1
        self.scenes_seen[self.scene] = self.scenes_seen.get(self.scene, 0) + 1
        answer = self.call(line)
        if not answer.get("ok", False):
            self.refused += 1
            reason = answer.get("error", "")
            if "covered by" in reason:
                self.focus_on_cover(reason)
                reason = "covered by " + reason[reason.find("covered by") + 11:][:50]
            else:
                reason = reason.split(":")[0][:60]
            self.refusals[reason] = self.refusals.get(reason, 0) + 1
        self.stale = True
        return answer

    # --- what is on the screen -----------------------------------------

    def focus_on_cover(self, error):
        # 'X is covered by "Canvas/PopUps/PopUpEnterYourName/Dim"': a player
        # would deal with what covers the screen, so later taps favour the
        # objects beside the cover (its pop-up). A scene transition is waited out.
        cover = error[error.find("covered by") + len("covered by"):].strip().strip('"')
        if cover.endswith("Transition/Cover"):
            self.call("wait 1")
            return
        self.focus = cover.rsplit("/", 1)[0] if "/" in cover else cover

    def pick_tappable(self):
        if self.focus:
            near = [p for p in self.tappable if p.startswith(self.focus + "/") or p == self.focus]
            if near and self.rng.random() < 0.8:
                return self.rng.choice(near)
        return self.rng.choice(self.tappable)

    def refresh(self):
        answer = self.call("tree")
        scene = answer.get("scene", "")
        if scene != self.scene:
            self.scene = scene
            self.since_scene_change = 0
            self.focus = None
        paths = []
        for root in answer.get("roots", []) + answer.get("persistent", []):
            self._collect(root, root["name"], paths)
        self.active_paths = paths
        self.tappable, self.draggable = [], []
        for path in paths:
            comps = self._components_of(path)
            if comps & TAPPABLE:
                self.tappable.append(path)
            if comps & DRAGGABLE:
                self.draggable.append(path)
        self.stale = False

    def _collect(self, node, path, out):
        if not node.get("active", False):
            return
        out.append(path)
        children = node.get("children", [])
        names = [c["name"] for c in children]
        for i, child in enumerate(children):
            name = child["name"]
            segment = name if names.count(name) == 1 and "/" not in name and not name.startswith("[") else f"[{i}]"
            self._collect(child, path + "/" + segment, out)

    def _components_of(self, path):
        key = (self.scene, path)
        if key not in self.components:
            answer = self.game.call("get " + quote(path))
            self.components[key] = set(answer.get("components", [])) if answer.get("ok") else set()
        return self.components[key]

    # --- the player's moves --------------------------------------------

    def random_point(self):
        return self.rng.uniform(0, SCREEN_W), self.rng.uniform(0, SCREEN_H)

    def step(self):
        if self.stale:
            self.refresh()
        r = self.rng.random()
        if self.field_tapped and r < 0.7:
            self.field_tapped = False
            self.call("type " + self.rng.choice(TYPED))
            return
        self.field_tapped = False
        if r < 0.55 and self.tappable:
            path = self.pick_tappable()
            answer = self.event("tap", "tap " + quote(path))
            self.field_tapped = answer.get("ok", False) and "InputField" in self._components_of(path)
        elif r < 0.62 and self.active_paths:
            self.event("tap-any", "tap " + quote(self.rng.choice(self.active_paths)))
        elif r < 0.72 and (self.draggable or self.tappable):
            path = self.rng.choice(self.draggable or self.tappable)
            x, y = self.random_point()
            self.event("drag", f"drag {quote(path)} {x:.1f} {y:.1f} {self.rng.randint(2, 14)}")
        elif r < 0.80:
            self.raw_gesture()
        elif r < 0.85:
            if self.scene not in BACK_QUITS:
                self.event("back", "key back")
        elif r < 0.92:
            self.call(f"wait {self.rng.choice([0.1, 0.3, 0.8, 1.5, 3.0])}")
            self.stale = True
        elif r < 0.94:
            self.call("type " + self.rng.choice(TYPED))
        elif r < 0.96:
            self.host_move()
        elif r < 0.965:
            self.call(f"clock advance {self.rng.choice([1, 12, 25, 49, 170])}")
        else:
            self.call("frames 1")
        self.since_scene_change += 1
        if self.since_scene_change > self.stay_limit:
            self.jump()

    def raw_gesture(self):
        x, y = self.random_point()
        self.event("press", f"press {x:.1f} {y:.1f}")
        for _ in range(self.rng.randint(0, 4)):
            x = min(max(x + self.rng.uniform(-120, 120), 0), SCREEN_W)
            y = min(max(y + self.rng.uniform(-120, 120), 0), SCREEN_H)
            self.event("move", f"move {x:.1f} {y:.1f}")
        self.event("release", f"release {x:.1f} {y:.1f}")

    def host_move(self):
        mode = self.rng.choice(["true", "false", "off"])
        self.call("host auto " + mode)
        self.host_mode = mode

    def answer_host(self):
        answer = self.call("host")
        if answer.get("videoPending") and self.host_mode == "off":
            self.call("host video " + self.rng.choice(["true", "false"]))

    def jump(self, scene=None):
        # A player gets out of any screen eventually; a random walk may not.
        choices = [s for s in self.build if s not in NEVER_LOADED and s != self.scene]
        if scene or choices:
            self.call("load " + quote(scene or self.rng.choice(choices)))
            self.jumps += 1
        self.since_scene_change = 0
        self.stale = True

    def visit_neglected(self):
        # Some screens lie deep (the contest needs a whole photo shoot): now
        # and then the walk goes to the scene it has spent the fewest events in
        # (not the splash, which every start shows and which leaves by itself).
        candidates = [s for s in self.build if s not in NEVER_LOADED and s != "Splash"]
        if candidates:
            least = min(candidates, key=lambda s: (self.scenes_seen.get(s, 0), candidates.index(s)))
            if least != self.scene:
                self.jump(least)

    # --- checks ---------------------------------------------------------

    def check(self):
        state = self.call("state")
        coins = state.get("state", {}).get("coins")
        if coins is not None:
            self.coins.append((self.events, coins))
            if coins < 0:
                self.failures.append(f"coin balance {coins} after {self.events} events in {self.scene}")
        self.answer_host()
        for line in self.call("log").get("lines", []):
            if line.startswith("error: "):
                self.errors[line] = self.errors.get(line, 0) + 1
            elif line.startswith("warning: "):
                self.warnings += 1

    def sample_memory(self):
        answer = self.call("memory")
        if not answer.get("ok"):
            answer = {}  # a build without the command: VmRSS from /proc, no heap figure
        kib = answer.get("residentKiB", -1)
        if kib < 0:
            kib = self.game.rss_kib()
        if kib is not None:
            self.rss.append((self.events, kib, self.scene))
        heap = answer.get("heapKiB", -1)
        if heap >= 0:
            self.heap.append((self.events, heap, self.scene))

    def run(self):
        self.build = self.learn_build()
        next_check, next_rss, next_neglect = 0, 0, self.neglect_every
        while self.events < self.target_events:
            self.step()
            if self.neglect_every and self.events >= next_neglect:
                self.visit_neglected()
                next_neglect = self.events + self.neglect_every
            if self.events >= next_check:
                self.check()
                next_check = self.events + self.check_every
            if self.events >= next_rss:
                self.sample_memory()
                next_rss = self.events + self.rss_every
                if len(self.rss) % 20 == 0:
                    print(f"  {self.events} events, {self.scene}, VmRSS {self.rss[-1][1]} KiB",
                          file=sys.stderr, flush=True)
        self.check()
        self.sample_memory()

    def learn_build(self):
        # "load" of an unknown name answers with the build: "... (Loader, Splash, ...)".
        error = self.call("load " + quote("?")).get("error", "")
        inside = error[error.find("(") + 1:error.rfind(")")] if "(" in error else ""
        return [name.strip() for name in inside.split(",") if name.strip()]


def memory_verdict(samples, tolerance):
    """The last quarter's median (KiB) against the first quarter's peak.

    Each scene holds its own pictures, so the quarters' medians move with the
    scenes they spent their events in; the per-scene figures compare like with
    like (samples taken in the same scene, first quarter against last)."""
    if len(samples) < 8:
        return {"ok": True, "note": "too few samples to judge"}
    q = len(samples) // 4
    first = [kib for _, kib, _ in samples[:q]]
    last = [kib for _, kib, _ in samples[-q:]]
    half = samples[len(samples) // 2:]
    slope = 0.0
    if len(half) >= 2:
        xs = [e for e, _, _ in half]
        ys = [k for _, k, _ in half]
        mx, my = statistics.fmean(xs), statistics.fmean(ys)
        den = sum((x - mx) ** 2 for x in xs)
        slope = sum((x - mx) * (y - my) for x, y in zip(xs, ys)) / den if den else 0.0
    verdict = {
        "firstQuarterPeakKiB": max(first),
        "firstQuarterMedianKiB": statistics.median(first),
        "lastQuarterMedianKiB": statistics.median(last),
        "lastQuarterPeakKiB": max(last),
        "secondHalfSlopeKiBPer10kEvents": round(slope * 10000, 1),
        "perScene": per_scene_quarters(samples[:q], samples[-q:]),
        "tolerance": tolerance,
    }
    verdict["ok"] = statistics.median(last) <= max(first) * (1 + tolerance)
    return verdict


def per_scene_quarters(first, last, least=3):
    """Median KiB per scene in the first and the last quarter, for the scenes
    with at least `least` samples in both."""
    out = {}
    for scene in sorted({s for _, _, s in first} & {s for _, _, s in last}):
        a = [k for _, k, s in first if s == scene]
        b = [k for _, k, s in last if s == scene]
        if len(a) >= least and len(b) >= least:
            out[scene] = {"firstQuarterMedianKiB": statistics.median(a), "lastQuarterMedianKiB": statistics.median(b),
                          "samples": [len(a), len(b)]}
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--exe", required=True, help="the chickstyle executable")
    parser.add_argument("--events", type=int, default=3000, help="input events to send (default 3000)")
    parser.add_argument("--seed", type=int, default=1, help="seed of the walk and of the game (default 1)")
    parser.add_argument("--data-dir", help="the game's data folder (default: a fresh temporary one)")
    parser.add_argument("--report", help="also write the JSON report here")
    parser.add_argument("--draw-frames", action="store_true",
                        help="have the game draw every frame as its window does (slower; its memory then "
                             "includes what drawing keeps), not only the frames a capture or screenshot reads")
    parser.add_argument("--check-every", type=int, default=50, help="events between state checks")
    parser.add_argument("--rss-every", type=int, default=250, help="events between memory samples")
    parser.add_argument("--stay-limit", type=int, default=1500,
                        help="events in one scene before the walk jumps elsewhere")
    parser.add_argument("--neglect-every", type=int, default=2500,
                        help="events between jumps to the least visited scene (0: never)")
    parser.add_argument("--memory-tolerance", type=float, default=0.05,
                        help="allowed growth of the last quarter over the first quarter's peak")
    parser.add_argument("--no-memory-check", action="store_true",
                        help="report the memory figures without judging them (a short run is mostly the "
                             "warm-up: the first visit to each scene loads its pictures)")
    args = parser.parse_args()

    data_dir = args.data_dir or tempfile.mkdtemp(prefix="chickstyle-randomplay-")
    print(f"random play: seed {args.seed}, {args.events} events, data in {data_dir}", file=sys.stderr, flush=True)
    rng = random.Random(args.seed)
    started = time.monotonic()
    game = Game(args.exe, data_dir, seed=args.seed, extra_args=["--draw-frames"] if args.draw_frames else ())
    walk = Walk(game, rng, args.events, args.check_every, args.rss_every, args.stay_limit, args.neglect_every)
    crashed = None
    try:
        walk.call("clock set 2024-05-17T10:00:00")
        walk.run()
        code = game.quit()
        if code != 0:
            walk.failures.append(f"the game exited with code {code} after quit")
    except GameExited as e:
        crashed = str(e)
        walk.failures.append(f"the game died after {walk.events} events in {walk.scene}: {e}")
    finally:
        if game.proc.poll() is None:
            game.kill()

    # The resident size includes pages the allocator keeps after frees; the
    # heap in use is what the game holds. Both are judged.
    memory = {"resident": memory_verdict(walk.rss, args.memory_tolerance),
              "heap": memory_verdict(walk.heap, args.memory_tolerance)}
    for kind, verdict in memory.items():
        if not verdict["ok"] and not args.no_memory_check:
            walk.failures.append(f"memory ({kind}) grew from the first quarter to the last: " + json.dumps(verdict))
    coins = [c for _, c in walk.coins]
    report = {
        "seed": args.seed,
        "drawFrames": args.draw_frames,
        "events": walk.events,
        "seconds": round(time.monotonic() - started, 1),
        "eventKinds": walk.kinds,
        "refusedEvents": walk.refused,
        "refusals": dict(sorted(walk.refusals.items(), key=lambda kv: -kv[1])[:10]),
        "eventsPerScene": walk.scenes_seen,
        "jumps": walk.jumps,
        "coins": {"min": min(coins), "max": max(coins), "last": coins[-1]} if coins else {},
        "memory": memory,
        "rssSamples": len(walk.rss),
        "rssSeries": [list(sample) for sample in walk.rss],
        "heapSeries": [list(sample) for sample in walk.heap],
        "errorLines": dict(sorted(walk.errors.items(), key=lambda kv: -kv[1])[:40]),
        "warningLines": walk.warnings,
        "crashed": crashed,
        "log": game.log_path,
        "failures": walk.failures,
        "ok": not walk.failures,
    }
    text = json.dumps(report, ensure_ascii=False, indent=2)
    print(text)
    if args.report:
        with open(args.report, "w", encoding="utf-8") as out:
            out.write(text + "\n")
    return 0 if report["ok"] else 1


if __name__ == "__main__":
    sys.exit(main())

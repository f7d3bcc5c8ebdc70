#!/usr/bin/env python3
"""The game as `cmake --install` lays it out: into a fresh prefix, then the
installed game is started through the link in bin/ with an empty picture
cache of the user's. It must read the installed assets and the installed
picture layer (never the source tree, never rasterising again on a first
run), pass its own check of every scene, and leave the build tree alone.

    installed_game.py --cmake CMAKE --build-dir BUILD
"""

import argparse
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "randomplay"))
from game_driver import Game  # noqa: E402

SCENES = ["MakeUpSalon", "HairSalon", "DressUp", "HireStylist", "PhotoShootingScene", "Contest"]


class Failure(Exception):
    pass


def expect(condition, message):
    if not condition:
        raise Failure(message)


def install(cmake, build_dir, prefix):
    done = subprocess.run([cmake, "--install", build_dir, "--prefix", prefix],
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    expect(done.returncode == 0, "cmake --install failed:\n" + done.stdout[-2000:])


def check_layout(prefix):
    folder = os.path.join(prefix, "lib", "chickstyle")
    link = os.path.join(prefix, "bin", "chickstyle")
    expect(os.path.islink(link), "bin/chickstyle is not a link")
    expect(os.path.realpath(link) == os.path.realpath(os.path.join(folder, "chickstyle")),
           "bin/chickstyle does not lead to lib/chickstyle/chickstyle")
    expect(os.path.isfile(os.path.join(folder, "assets", "build.json")), "no assets/build.json installed")
    pictures = os.path.join(folder, "pictures")
    expect(os.path.isdir(pictures), "no shipped picture layer installed")
    shipped = [n for n in os.listdir(pictures) if n.endswith(".px")]
    expect(len(shipped) > 100, f"only {len(shipped)} shipped pictures installed")
    return folder, link


def play_through_scenes(link, work, env):
    data = os.path.join(work, "data")
    with Game(link, data, env=env) as game:
        expect(game.call("wait 4").get("ok"), "the installed game did not start")
        for scene in SCENES:
            answer = game.call(f"load {scene}")
            expect(answer.get("scene") == scene, f"load {scene}: {answer}")
            game.call("wait 1")
        expect(game.quit() == 0, "the installed game did not end cleanly")
    with open(os.path.join(data, "chickstyle.log"), encoding="utf-8", errors="replace") as f:
        return f.read()


def run(cmake, build_dir):
    with tempfile.TemporaryDirectory(prefix="chickstyle-install-") as work:
        prefix = os.path.join(work, "prefix")
        install(cmake, build_dir, prefix)
        folder, link = check_layout(prefix)
        cache = os.path.join(work, "cache")
        os.makedirs(cache)
        env = {"CHICKSTYLE_PICTURE_CACHE": cache}
        # The layer the installed game finds beside itself, not one named from outside.
        os.environ.pop("CHICKSTYLE_PICTURE_SHIPPED", None)

        log = play_through_scenes(link, work, env)
        where = (f"assets from {os.path.join(folder, 'assets')}; "
                 f"pictures shipped in {os.path.join(folder, 'pictures')}, cached in {cache}")
        expect(where in log, "the log does not name the installed folders; it says:\n" +
               "\n".join(l for l in log.splitlines() if "assets from" in l))
        made = os.listdir(cache)
        expect(not made, f"the first run rasterised {len(made)} pictures the installed layer should hold")

        check = subprocess.run([link, "--check"], env={**os.environ, **env},
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        expect(check.returncode == 0, "the installed game's check failed:\n" + check.stdout[-2000:])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cmake", required=True)
    parser.add_argument("--build-dir", required=True)
    args = parser.parse_args()
    try:
        run(args.cmake, args.build_dir)
    except Failure as failure:
        print(f"installed game: {failure}", file=sys.stderr)
        return 1
    print("installed game: layout, assets, shipped pictures and check as installed")
    return 0


if __name__ == "__main__":
    sys.exit(main())

"""Talks to `chickstyle --headless` over its standard input and output, one
command line out, one JSON answer line back. Shared by the random play and
the robustness tests (crash safety, damaged stores).

Python 3 standard library only.
"""

import json
import os
import signal
import subprocess


class GameExited(Exception):
    """The game process ended (or closed its output) while a command was pending."""


def quote(word):
    """A driver word: paths with blanks or quotes go as JSON strings."""
    text = str(word)
    if text == "" or any(c in text for c in ' \t"\\#') or not text.isprintable():
        return json.dumps(text, ensure_ascii=False)
    return text


class Game:
    """One headless game process.

    `log_path` receives the game's log (standard error); it is a file rather
    than a pipe so that a chatty run never blocks on a full pipe.
    """

    def __init__(self, exe, data_dir, seed=1, log_path=None, extra_args=(), env=None):
        self.exe = exe
        self.data_dir = data_dir
        os.makedirs(data_dir, exist_ok=True)
        self.log_path = log_path or os.path.join(data_dir, "game.log")
        run_env = dict(os.environ)
        run_env.setdefault("SDL_VIDEODRIVER", "dummy")
        run_env.setdefault("SDL_AUDIODRIVER", "dummy")
        if env:
            run_env.update(env)
        self._log = open(self.log_path, "ab")
        self.proc = subprocess.Popen(
            [exe, "--headless", "--data-dir", data_dir, "--seed", str(seed), *extra_args],
            stdin=subprocess.PIPE,
            stdout=subprocess.PIPE,
            stderr=self._log,
            env=run_env,
        )
        self.sent = 0

    @property
    def pid(self):
        return self.proc.pid

    def send(self, line):
        """Writes one command without waiting for its answer."""
        try:
            self.proc.stdin.write((line + "\n").encode("utf-8"))
            self.proc.stdin.flush()
        except (BrokenPipeError, OSError, ValueError) as e:
            # ValueError: the pipe was closed meanwhile (another thread ended the game).
            raise GameExited(f"could not send {line!r}: {e}") from e
        self.sent += 1

    def receive(self):
        """The next answer line as a dict."""
        raw = self.proc.stdout.readline()
        if not raw:
            raise GameExited(f"the game ended (exit code {self.proc.poll()})")
        return json.loads(raw.decode("utf-8", errors="replace"))

    def call(self, line):
        self.send(line)
        return self.receive()

    def rss_kib(self):
        """VmRSS of the game process in KiB, or None once it is gone."""
        try:
            with open(f"/proc/{self.proc.pid}/status") as status:
                for row in status:
                    if row.startswith("VmRSS:"):
                        return int(row.split()[1])
        except OSError:
            return None
        return None

    def kill(self):
        """SIGKILL, as a crash or the phone's task killer would."""
        if self.proc.poll() is None:
            os.kill(self.proc.pid, signal.SIGKILL)
        self.proc.wait()
        self._close()

    def quit(self, timeout=60):
        """The normal end: `quit`, then the exit code."""
        try:
            self.send("quit")
            self.proc.stdin.close()
        except GameExited:
            pass
        try:
            code = self.proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            self.kill()
            raise
        self._close()
        return code

    def _close(self):
        for stream in (self.proc.stdin, self.proc.stdout):
            try:
                stream.close()
            except OSError:
                pass
        self._log.close()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        if self.proc.poll() is None:
            self.kill()
        else:
            self._close()
        return False

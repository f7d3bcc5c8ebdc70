#!/usr/bin/env python3
"""Synthesises the game's sound effects and its background music loop.

Standard library only, with a fixed random seed, so every run writes the
same bytes. Effects go to assets/audio/sfx/*.wav; the music loop goes to
assets/audio/music/idleSound.ogg (rendered as WAV, then encoded with sox).

Every clip is mono, 22050 Hz, 16-bit, peak-normalised to -3 dBFS, with its
DC offset removed. One-shot effects get a short raised-cosine fade at both
ends so they never click; loops are rendered circularly instead (anything
that rings past the end wraps round to the start), which makes the seam
inaudible without fading.

Usage: python3 tools/sounds/generate.py [--keep-wav]
"""

import math
import os
import random
import shutil
import struct
import subprocess
import sys
import wave

SR = 22050
PEAK = 10 ** (-3 / 20)          # -3 dBFS
TWO_PI = 2 * math.pi

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SFX_DIR = os.path.join(ROOT, "assets", "audio", "sfx")
MUSIC_DIR = os.path.join(ROOT, "assets", "audio", "music")

rng = random.Random(20240611)


# --------------------------------------------------------------------------
# Building blocks
# --------------------------------------------------------------------------

def blank(seconds):
    return [0.0] * int(round(seconds * SR))


def note_freq(name):
    """'C5', 'F#4', 'Bb3' -> Hz (A4 = 440)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = steps[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        semis += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2 ** ((semis + 12 * (octave - 4)) / 12)


def tone(buf, start, dur, freq, amp=1.0, attack=0.004, tau=0.15, sustain=0.0,
         release=0.02, partials=((1, 1.0, 0.0),), glide=None, vibrato=(0.0, 0.0),
         wrap=False):
    """Adds one note to buf.

    freq: Hz; glide=(end_hz, seconds) slides exponentially to end_hz.
    Envelope: linear attack, exponential decay (tau) towards sustain, and a
    raised-cosine release over the last `release` seconds of dur.
    partials: (multiple, amplitude, extra decay per second) tuples.
    vibrato: (rate Hz, depth as a frequency ratio).
    """
    n = len(buf)
    i0 = int(round(start * SR))
    count = int(round(dur * SR))
    rel_n = max(1, int(release * SR))
    phase = 0.0
    vib_rate, vib_depth = vibrato
    # Partials that would pass Nyquist fold back as harsh, off-key tones.
    top = max(freq, glide[0] if glide else freq) * (1.0 + vib_depth)
    partials = [p for p in partials if p[0] * top < 0.45 * SR]
    if glide:
        g_end, g_time = glide
        g_ratio = math.log(g_end / freq)
    for k in range(count):
        t = k / SR
        if t < attack:
            env = t / attack
        else:
            env = sustain + (1.0 - sustain) * math.exp(-(t - attack) / tau)
        left = count - k
        if left < rel_n:
            env *= 0.5 - 0.5 * math.cos(math.pi * left / rel_n)
        f = freq
        if glide:
            f = freq * math.exp(g_ratio * min(1.0, t / g_time))
        if vib_depth:
            # Vibrato fades in so short notes stay clean.
            f *= 1.0 + vib_depth * min(1.0, t / 0.15) * math.sin(TWO_PI * vib_rate * t)
        phase += TWO_PI * f / SR
        s = 0.0
        for mult, pamp, pdecay in partials:
            if pdecay:
                s += pamp * math.exp(-pdecay * t) * math.sin(mult * phase)
            else:
                s += pamp * math.sin(mult * phase)
        idx = i0 + k
        if wrap:
            buf[idx % n] += amp * env * s
        elif idx < n:
            buf[idx] += amp * env * s


def noise(seconds):
    return [rng.uniform(-1.0, 1.0) for _ in range(int(round(seconds * SR)))]


def svf(x, cutoff, q=0.7, mode="band"):
    """State-variable filter (trapezoidal, stable for time-varying cutoff).

    cutoff may be a number or a function of time in seconds.
    """
    k = 1.0 / q
    ic1 = ic2 = 0.0
    out = [0.0] * len(x)
    fixed = not callable(cutoff)
    if fixed:
        g = math.tan(math.pi * min(cutoff, SR * 0.45) / SR)
    for i, v0 in enumerate(x):
        if not fixed:
            g = math.tan(math.pi * min(cutoff(i / SR), SR * 0.45) / SR)
        a1 = 1.0 / (1.0 + g * (g + k))
        a2 = g * a1
        a3 = g * a2
        v3 = v0 - ic2
        v1 = a1 * ic1 + a2 * v3
        v2 = ic2 + a2 * ic1 + a3 * v3
        ic1 = 2 * v1 - ic1
        ic2 = 2 * v2 - ic2
        if mode == "band":
            out[i] = v1
        elif mode == "low":
            out[i] = v2
        else:
            out[i] = v0 - k * v1 - v2
    return out


def shape(x, env):
    """Multiplies x by env(t) sample by sample."""
    return [v * env(i / SR) for i, v in enumerate(x)]


def burst(seconds, cutoff, q=0.7, mode="band", attack=0.001, tau=0.02):
    """A filtered noise burst with a fast attack and exponential decay."""
    x = svf(noise(seconds), cutoff, q, mode)
    return shape(x, lambda t: min(1.0, t / attack) * math.exp(-t / tau))


def mix(dst, src, start, gain=1.0, wrap=False):
    i0 = int(round(start * SR))
    n = len(dst)
    for k, v in enumerate(src):
        idx = i0 + k
        if wrap:
            dst[idx % n] += gain * v
        elif idx < n:
            dst[idx] += gain * v


def bell(buf, start, freq, amp=1.0, tau=0.25, dur=None, wrap=False):
    """Soft glockenspiel-like ping: inharmonic upper partials die fast."""
    tone(buf, start, dur or tau * 5, freq, amp, attack=0.002, tau=tau,
         partials=((1, 1.0, 0.0), (2.0, 0.25, 8.0), (2.76, 0.12, 14.0), (5.4, 0.04, 30.0)),
         wrap=wrap)


def pluck(buf, start, freq, amp=1.0, tau=0.12, dur=None, wrap=False):
    """Round plucked tone, like a soft marimba."""
    tone(buf, start, dur or tau * 5, freq, amp, attack=0.003, tau=tau,
         partials=((1, 1.0, 0.0), (4.0, 0.18, 25.0), (10.0, 0.03, 60.0)), wrap=wrap)


def softsquare(buf, start, dur, freq, amp=1.0, tau=0.3, sustain=0.0, vibrato=(0, 0),
               glide=None, release=0.04, wrap=False):
    """Odd-harmonic tone, gentle enough to be friendly: a toy trumpet."""
    tone(buf, start, dur, freq, amp, attack=0.008, tau=tau, sustain=sustain,
         release=release, glide=glide, vibrato=vibrato,
         partials=((1, 1.0, 0.0), (3, 0.22, 6.0), (5, 0.07, 12.0), (2, 0.12, 4.0)),
         wrap=wrap)


# --------------------------------------------------------------------------
# Finishing and writing
# --------------------------------------------------------------------------

def finish(buf, fade_in=0.003, fade_out=0.015, loop=False):
    """Removes DC, fades one-shots at both ends and normalises to -3 dBFS."""
    mean = sum(buf) / len(buf)
    buf = [v - mean for v in buf]
    if not loop:
        n_in = max(1, int(fade_in * SR))
        n_out = max(1, int(fade_out * SR))
        for k in range(min(n_in, len(buf))):
            buf[k] *= 0.5 - 0.5 * math.cos(math.pi * k / n_in)
        for k in range(min(n_out, len(buf))):
            buf[-1 - k] *= 0.5 - 0.5 * math.cos(math.pi * k / n_out)
    peak = max(abs(v) for v in buf) or 1.0
    return [v * PEAK / peak for v in buf]


def write_wav(path, buf):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    frames = struct.pack("<%dh" % len(buf),
                         *(max(-32767, min(32767, int(round(v * 32767)))) for v in buf))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(frames)


def read_wav(path):
    with wave.open(path, "rb") as w:
        assert w.getnchannels() == 1 and w.getsampwidth() == 2 and w.getframerate() == SR, path
        data = w.readframes(w.getnframes())
    return [v / 32768 for v in struct.unpack("<%dh" % (len(data) // 2), data)]


def check(path, expect_seconds, loop=False):
    """Numerical listen-check: returns a list of problems (empty when fine)."""
    x = read_wav(path)
    problems = []
    dur = len(x) / SR
    peak = max(abs(v) for v in x)
    dc = sum(x) / len(x)
    if abs(dur - expect_seconds) > 0.01:
        problems.append("duration %.3f s, expected %.3f s" % (dur, expect_seconds))
    if peak >= 0.99:
        problems.append("peak at full scale")
    if not 0.6 < peak < 0.75:
        problems.append("peak %.3f not about -3 dBFS" % peak)
    if abs(dc) > 0.002:
        problems.append("DC offset %.4f" % dc)
    if loop:
        # The seam must be no bigger a step than the signal makes anyway.
        steps = sorted(abs(x[i + 1] - x[i]) for i in range(len(x) - 1))
        typical = steps[int(len(steps) * 0.99)]
        if abs(x[0] - x[-1]) > typical + 1e-4:
            problems.append("loop seam step %.4f above 99th percentile %.4f"
                            % (abs(x[0] - x[-1]), typical))
    else:
        if abs(x[0]) > 0.001 or abs(x[-1]) > 0.001:
            problems.append("ends not silent (%.4f, %.4f)" % (x[0], x[-1]))
    print("  %-28s %6.3f s  peak %6.2f dBFS  dc %+.5f  ends %+.4f %+.4f  %s" % (
        os.path.basename(path), dur, 20 * math.log10(peak), dc, x[0], x[-1],
        "ok" if not problems else "; ".join(problems)))
    return problems


# --------------------------------------------------------------------------
# Sound effects
# --------------------------------------------------------------------------

SFX = []   # (file stem, seconds, builder, is_loop)


def sfx(stem, seconds, loop=False):
    def register(fn):
        SFX.append((stem, seconds, fn, loop))
        return fn
    return register


@sfx("buttonClick", 0.12)
def button_click(b):
    # A soft bubble pop: a short upward chirp.
    tone(b, 0.0, 0.11, 520, 1.0, attack=0.002, tau=0.03, glide=(1150, 0.035),
         partials=((1, 1.0, 0.0), (2, 0.18, 30.0)))


@sfx("dressUpButtonClick", 0.24)
def dress_up_click(b):
    # Two quick rising plinks, brighter than the generic click.
    bell(b, 0.0, note_freq("A5"), 0.8, tau=0.05, dur=0.12)
    bell(b, 0.06, note_freq("E6"), 1.0, tau=0.06, dur=0.17)


@sfx("makeUpButtonClick", 0.3)
def make_up_click(b):
    # A glassy "tink", like a cosmetics jar lid.
    bell(b, 0.0, note_freq("C7"), 0.7, tau=0.07, dur=0.28)
    tone(b, 0.0, 0.2, note_freq("C6"), 0.35, attack=0.002, tau=0.05)


@sfx("kissSound", 0.4)
def kiss(b):
    # Lip smack, then a little popping "mwah" and a sweet ping.
    mix(b, burst(0.03, 2800, q=1.2, tau=0.006), 0.0, 0.5)
    tone(b, 0.012, 0.12, 1500, 0.9, attack=0.002, tau=0.035, glide=(320, 0.05))
    tone(b, 0.05, 0.32, note_freq("A6"), 0.25, attack=0.01, tau=0.09, vibrato=(9, 0.01))


@sfx("ActionCompletedSound", 0.8)
def action_completed_1(b):
    # Make-up applied: quick rising C-major arpeggio of bells.
    for i, name in enumerate(["C6", "E6", "G6", "C7"]):
        bell(b, i * 0.06, note_freq(name), 0.85 + 0.05 * i, tau=0.14, dur=0.8 - i * 0.06)


@sfx("ActionCompletedSound2", 1.0)
def action_completed_2(b):
    # Filter or sticker: a magic twinkle glissando and a shimmering landing.
    scale = ["C6", "D6", "E6", "G6", "A6", "C7", "D7", "E7"]
    for i, name in enumerate(scale):
        bell(b, i * 0.035, note_freq(name), 0.45 + 0.04 * i, tau=0.08, dur=0.35)
    for name in ["G6", "C7"]:
        tone(b, 0.3, 0.7, note_freq(name), 0.35, attack=0.01, tau=0.22,
             vibrato=(7, 0.006), partials=((1, 1.0, 0.0), (2, 0.15, 10.0)))
    mix(b, shape(svf(noise(0.5), lambda t: 2000 + 9000 * t, q=1.0),
                 lambda t: math.sin(math.pi * t / 0.5) ** 2), 0.0, 0.12)


@sfx("ActionCompletedSound3", 1.6)
def action_completed_3(b):
    # Climbing the leaderboard: a small "ta-da-da-daaa" fanfare over a chord.
    for start, dur, name in [(0.0, 0.12, "G5"), (0.12, 0.12, "C6"),
                             (0.24, 0.12, "E6"), (0.36, 1.2, "G6")]:
        softsquare(b, start, dur, note_freq(name), 0.55, tau=0.5 if dur > 1 else 0.2,
                   sustain=0.25 if dur > 1 else 0.0, vibrato=(6, 0.007), release=0.3 if dur > 1 else 0.03)
    for name in ["C5", "E5", "G5"]:
        tone(b, 0.36, 1.2, note_freq(name), 0.22, attack=0.03, tau=0.6, release=0.35,
             partials=((1, 1.0, 0.0), (2, 0.3, 3.0)))
    for i, name in enumerate(["C7", "E7", "G7"]):
        bell(b, 0.4 + i * 0.07, note_freq(name), 0.18, tau=0.12, dur=0.6)


@sfx("cameraChangeButtonClick", 0.32)
def camera_change(b):
    # Lens flip: tick, swish, tock.
    mix(b, burst(0.02, 3600, q=2.0, tau=0.004), 0.0, 0.9)
    mix(b, shape(svf(noise(0.12), lambda t: 900 + 30000 * t, q=1.2),
                 lambda t: math.sin(math.pi * t / 0.12) ** 2), 0.02, 0.35)
    mix(b, burst(0.02, 2400, q=2.0, tau=0.005), 0.13, 1.0)
    tone(b, 0.13, 0.12, note_freq("E6"), 0.25, attack=0.002, tau=0.03)


@sfx("cameraShot", 0.45)
def camera_shot(b):
    # Shutter: opening click with a low thump, a short rattle, closing click.
    mix(b, burst(0.03, 4200, q=1.5, tau=0.006), 0.0, 1.0)
    tone(b, 0.0, 0.08, 190, 0.6, attack=0.001, tau=0.018, glide=(110, 0.05))
    rattle = shape(svf(noise(0.09), 1800, q=0.8),
                   lambda t: 0.6 * math.exp(-t / 0.03) * (0.6 + 0.4 * math.sin(TWO_PI * 120 * t)))
    mix(b, rattle, 0.015, 0.5)
    mix(b, burst(0.03, 3200, q=1.5, tau=0.007), 0.11, 0.8)
    tone(b, 0.11, 0.1, 150, 0.4, attack=0.001, tau=0.02)


@sfx("coinsSound", 0.6)
def coins(b):
    # The classic two-note coin: short B5, ringing E6, with a glint on top.
    softsquare(b, 0.0, 0.08, note_freq("B5"), 0.6, tau=0.2, release=0.01)
    softsquare(b, 0.075, 0.52, note_freq("E6"), 0.7, tau=0.16, release=0.08)
    bell(b, 0.075, note_freq("E7"), 0.2, tau=0.1, dur=0.4)


@sfx("failSound", 0.9)
def fail(b):
    # A gentle "aww": two soft notes sliding down, no harsh buzz.
    tri = ((1, 1.0, 0.0), (3, 0.11, 3.0), (5, 0.04, 6.0))
    tone(b, 0.0, 0.24, note_freq("E5"), 0.8, attack=0.01, tau=0.25, sustain=0.4,
         release=0.05, partials=tri, vibrato=(5, 0.008))
    tone(b, 0.22, 0.66, note_freq("C5"), 0.85, attack=0.015, tau=0.35, sustain=0.3,
         release=0.25, partials=tri, glide=(note_freq("A4"), 0.6), vibrato=(5, 0.012))


# Effects the screens may use beyond the named sources above.

@sfx("coinTick", 0.06)
def coin_tick(b):
    # One step of a counting coin display; short enough to repeat fast.
    tone(b, 0.0, 0.055, note_freq("E7"), 1.0, attack=0.001, tau=0.014,
         partials=((1, 1.0, 0.0), (2, 0.2, 60.0)))


@sfx("rankClimbTick", 0.1)
def rank_tick(b):
    # One row moved up the leaderboard (rows move every 0.15 s).
    tone(b, 0.0, 0.09, 950, 1.0, attack=0.002, tau=0.025, glide=(1500, 0.04),
         partials=((1, 1.0, 0.0), (2, 0.15, 40.0)))


@sfx("popupOpen", 0.32)
def popup_open(b):
    mix(b, shape(svf(noise(0.25), lambda t: 600 * 5 ** (t / 0.25), q=1.4),
                 lambda t: math.sin(math.pi * t / 0.25) ** 2), 0.0, 0.5)
    tone(b, 0.14, 0.17, 420, 0.9, attack=0.003, tau=0.04, glide=(950, 0.05))


@sfx("popupClose", 0.3)
def popup_close(b):
    mix(b, shape(svf(noise(0.22), lambda t: 3000 * 0.2 ** (t / 0.22), q=1.4),
                 lambda t: math.sin(math.pi * t / 0.22) ** 2), 0.0, 0.5)
    tone(b, 0.12, 0.17, 900, 0.8, attack=0.003, tau=0.04, glide=(380, 0.06))


@sfx("whoosh", 0.9)
def whoosh(b):
    # Scene transition: airy sweep up and back down.
    mix(b, shape(svf(noise(0.85), lambda t: 500 + 3500 * math.sin(math.pi * t / 0.85), q=0.9),
                 lambda t: math.sin(math.pi * t / 0.85) ** 2), 0.02, 0.8)


@sfx("sparkle", 0.9)
def sparkle(b):
    # Garment-change particles: scattered high pentatonic pings.
    names = ["C7", "D7", "E7", "G7", "A7"]
    for i in range(12):
        start = 0.04 * i + rng.uniform(0.0, 0.03)
        bell(b, start, note_freq(rng.choice(names)), rng.uniform(0.25, 0.6),
             tau=rng.uniform(0.06, 0.12), dur=0.4)


@sfx("brushRubLoop", 1.0, loop=True)
def brush_rub(b):
    # Two brush strokes (there and back) per second; the stroke envelope is
    # zero at the seam, so the loop repeats without a bump.
    length = len(b) / SR
    x = svf(noise(length), lambda t: 1600 + 700 * math.sin(TWO_PI * t / length), q=0.6)
    x = svf(x, 5000, q=0.7, mode="low")
    mix(b, shape(x, lambda t: math.sin(TWO_PI * t / length) ** 2), 0.0)


@sfx("lipstick", 0.45)
def lipstick(b):
    # A smooth waxy swipe with a faint squeak.
    mix(b, shape(svf(noise(0.42), lambda t: 1200 + 2400 * t, q=3.0),
                 lambda t: math.sin(math.pi * t / 0.42) ** 1.5), 0.0, 1.0)
    tone(b, 0.08, 0.3, 1500, 0.08, attack=0.05, tau=0.2, sustain=0.5, release=0.1,
         glide=(1900, 0.3), vibrato=(11, 0.01))


@sfx("applause", 2.6)
def applause(b):
    # A friendly crowd: many small claps, quickly swelling then fading.
    total = len(b) / SR
    for _ in range(170):
        t = rng.uniform(0.0, total - 0.1) * rng.random() ** 0.4
        density = min(1.0, t / 0.15) * math.exp(-max(0.0, t - 0.6) / 0.8)
        if rng.random() > density:
            continue
        clap = burst(0.05, rng.uniform(900, 2200), q=1.3, tau=rng.uniform(0.006, 0.012))
        mix(b, clap, t, rng.uniform(0.3, 1.0))
    bed = shape(svf(noise(total), 1500, q=0.5),
                lambda t: 0.15 * min(1.0, t / 0.15) * math.exp(-max(0.0, t - 0.6) / 0.8))
    mix(b, bed, 0.0)


@sfx("winnerFanfare", 2.2)
def winner_fanfare(b):
    # Contest win: "ta-ta-ta-taaa" with a warm chord and a cymbal shimmer.
    for start, dur, name in [(0.0, 0.12, "C6"), (0.13, 0.12, "C6"), (0.26, 0.12, "C6"),
                             (0.39, 0.3, "E6"), (0.7, 0.15, "D6"), (0.86, 1.3, "G6")]:
        long_note = dur > 1
        softsquare(b, start, dur, note_freq(name), 0.5, tau=0.7 if long_note else 0.2,
                   sustain=0.3 if long_note else 0.1, vibrato=(6, 0.008),
                   release=0.45 if long_note else 0.03)
    for name in ["C5", "E5", "G5", "C4"]:
        tone(b, 0.86, 1.3, note_freq(name), 0.2, attack=0.04, tau=0.8, release=0.5,
             partials=((1, 1.0, 0.0), (2, 0.3, 2.0)))
    mix(b, shape(svf(noise(1.2), 7000, q=0.5, mode="high"),
                 lambda t: min(1.0, t / 0.02) * math.exp(-t / 0.35)), 0.86, 0.25)
    for i, name in enumerate(["G6", "C7", "E7", "G7"]):
        bell(b, 0.9 + i * 0.08, note_freq(name), 0.15, tau=0.15, dur=0.7)


@sfx("unlockSuccess", 1.0)
def unlock_success(b):
    # Padlock clicks open, then a bright two-chord "ta-da".
    mix(b, burst(0.02, 3000, q=2.0, tau=0.004), 0.0, 0.7)
    mix(b, burst(0.02, 2200, q=2.0, tau=0.004), 0.05, 0.6)
    for name in ["G5", "B5", "D6"]:
        bell(b, 0.12, note_freq(name), 0.35, tau=0.08, dur=0.2)
    for name in ["C6", "E6", "G6"]:
        bell(b, 0.26, note_freq(name), 0.4, tau=0.3, dur=0.74)


@sfx("chickPeep", 0.34)
def chick_peep(b):
    # The home chick's happy "peep-peep" when tapped: two quick upward chirps.
    tone(b, 0.0, 0.12, 1250, 0.8, attack=0.004, tau=0.05, glide=(2100, 0.07),
         partials=((1, 1.0, 0.0), (2, 0.15, 20.0)))
    tone(b, 0.15, 0.17, 1400, 0.9, attack=0.004, tau=0.07, glide=(2500, 0.09),
         partials=((1, 1.0, 0.0), (2, 0.15, 20.0)), vibrato=(14, 0.015))


@sfx("giftOpen", 1.2)
def gift_open(b):
    # Paper rustle, a cork-like pop, then rising sparkles.
    for i in range(7):
        mix(b, burst(0.06, rng.uniform(2500, 5000), q=0.8, tau=0.02), i * 0.04, 0.3)
    tone(b, 0.32, 0.12, 700, 0.9, attack=0.001, tau=0.03, glide=(220, 0.05))
    mix(b, burst(0.03, 1500, q=1.0, tau=0.008), 0.32, 0.5)
    for i, name in enumerate(["E6", "G6", "C7", "E7", "G7"]):
        bell(b, 0.4 + i * 0.06, note_freq(name), 0.5, tau=0.14, dur=0.7)


@sfx("signInStamp", 0.5)
def sign_in_stamp(b):
    # Rubber stamp thump on paper, then a tiny "ding" of approval.
    tone(b, 0.0, 0.15, 150, 1.0, attack=0.002, tau=0.04, glide=(70, 0.08))
    mix(b, burst(0.05, 900, q=0.7, mode="low", tau=0.012), 0.0, 0.7)
    bell(b, 0.12, note_freq("G6"), 0.4, tau=0.12, dur=0.38)
    bell(b, 0.12, note_freq("C7"), 0.3, tau=0.1, dur=0.38)


# --------------------------------------------------------------------------
# Music: a 32-second loop, 120 BPM, 16 bars of 4/4 in C major
# --------------------------------------------------------------------------

BPM = 120
BEAT = 60.0 / BPM
BARS = 16

CHORDS = ["C", "G", "Am", "F", "C", "G", "F", "G",
          "F", "G", "Em", "Am", "Dm", "G", "C", "G"]
CHORD_NOTES = {  # bass root, then a close voicing around middle C
    "C": ("C3", ["C4", "E4", "G4"]),
    "G": ("G2", ["B3", "D4", "G4"]),
    "Am": ("A2", ["C4", "E4", "A4"]),
    "F": ("F2", ["C4", "F4", "A4"]),
    "Em": ("E2", ["B3", "E4", "G4"]),
    "Dm": ("D3", ["D4", "F4", "A4"]),
}
# One bar per string: note:beats, "r" is a rest. The last bar leads back
# into the first, so the loop ends on the dominant.
MELODY = [
    "E5:1 G5:1 C6:1.5 B5:0.5",
    "A5:0.5 G5:0.5 D5:1 G5:2",
    "C6:1 B5:0.5 A5:0.5 E5:1 A5:1",
    "G5:0.5 F5:0.5 E5:0.5 F5:0.5 A5:2",
    "E5:1 G5:1 C6:1 E6:1",
    "D6:1.5 C6:0.5 B5:1 G5:1",
    "A5:1 C6:0.5 A5:0.5 G5:1 F5:1",
    "D5:1 E5:0.5 F5:0.5 G5:2",
    "A5:1 A5:0.5 C6:0.5 F6:2",
    "D6:1 B5:0.5 D6:0.5 G5:2",
    "E6:1 D6:0.5 B5:0.5 G5:1 E5:1",
    "A5:1.5 B5:0.5 C6:2",
    "F6:1 E6:0.5 D6:0.5 A5:1 F5:1",
    "G5:0.5 A5:0.5 B5:0.5 D6:0.5 G6:2",
    "E6:1 D6:0.5 C6:0.5 G5:1 E5:1",
    "D5:0.5 E5:0.5 G5:0.5 A5:0.5 B5:1 r:1",
]
ARP_ORDER = [0, 1, 2, 3, 2, 1, 0, 1]   # up and down the voicing plus octave


def octave_up(name):
    return name[:-1] + str(int(name[-1]) + 1)


def build_music():
    length = BARS * 4 * BEAT
    mel = blank(length)
    pad = blank(length)
    arp = blank(length)
    bass = blank(length)
    drums = blank(length)
    W = dict(wrap=True)

    for bar, chord in enumerate(CHORDS):
        t0 = bar * 4 * BEAT
        root, voicing = CHORD_NOTES[chord]
        # Pad: the whole bar, slow swell, tail overlapping the next chord.
        for name in voicing:
            f = note_freq(name)
            for detune in (0.998, 1.002):
                tone(pad, t0, 4 * BEAT + 0.3, f * detune, 0.5, attack=0.25, tau=1.5,
                     sustain=0.55, release=0.45, partials=((1, 1.0, 0.0), (2, 0.2, 0.0)), **W)
        # Bass: bouncy root / root / fifth / root.
        rf = note_freq(root)
        for beat, dur, mult in [(0, 1.4, 1.0), (1.5, 0.45, 1.0), (2, 0.9, 1.5), (3, 0.9, 2.0)]:
            tone(bass, t0 + beat * BEAT, dur * BEAT, rf * mult, 1.0, attack=0.006, tau=0.25,
                 sustain=0.3, release=0.05, partials=((1, 1.0, 0.0), (2, 0.3, 4.0), (3, 0.08, 8.0)), **W)
        # Arpeggio: soft eighth-note plucks over the chord (second half of the loop busier).
        tones = voicing + [octave_up(voicing[0])]
        for step, idx in enumerate(ARP_ORDER):
            if bar < 8 and step % 2 == 0 and step != 0:
                continue
            pluck(arp, t0 + step * 0.5 * BEAT, note_freq(octave_up(tones[idx])),
                  0.8 if step % 2 == 0 else 0.55, tau=0.1, dur=0.45, **W)
        # Drums: soft kick on 1 and 3, snap on 2 and 4, shaker on the eighths.
        for beat in (0, 2):
            kick = blank(0.25)
            tone(kick, 0.0, 0.25, 120, 1.0, attack=0.002, tau=0.08, glide=(48, 0.07), release=0.04)
            mix(drums, kick, t0 + beat * BEAT, 0.9, **W)
        for beat in (1, 3):
            mix(drums, burst(0.12, 1900, q=1.1, tau=0.03), t0 + beat * BEAT, 0.55, **W)
        for step in range(8):
            mix(drums, burst(0.06, 8000, q=0.7, mode="high", attack=0.004, tau=0.012),
                t0 + step * 0.5 * BEAT, 0.3 if step % 2 else 0.16, **W)

    t = 0.0
    for line in MELODY:
        for item in line.split():
            name, beats = item.split(":")
            beats = float(beats)
            if name != "r":
                f = note_freq(name)
                dur = beats * BEAT
                # Marimba-like attack doubled by a soft flute that carries long notes.
                pluck(mel, t, f, 0.7, tau=0.18, dur=min(1.2, dur + 0.6), **W)
                tone(mel, t, dur * 0.95, f, 0.35, attack=0.04, tau=0.6, sustain=0.6,
                     release=min(0.12, dur * 0.4), vibrato=(5, 0.004),
                     partials=((1, 1.0, 0.0), (2, 0.12, 0.0), (3, 0.04, 0.0)), **W)
            t += beats * BEAT
    assert abs(t - length) < 1e-9, "melody must fill the loop exactly"

    def rms(x):
        return math.sqrt(sum(v * v for v in x) / len(x)) or 1.0

    # Balance by loudness so the mix stays gentle: melody on top, drums light.
    out = [0.0] * len(mel)
    for part, level in [(mel, 1.0), (pad, 0.38), (arp, 0.34), (bass, 0.55), (drums, 0.3)]:
        g = level / rms(part)
        for i, v in enumerate(part):
            out[i] += g * v
    return out


# --------------------------------------------------------------------------

def main():
    keep_wav = "--keep-wav" in sys.argv
    problems = []
    print("effects -> %s" % os.path.relpath(SFX_DIR, ROOT))
    for stem, seconds, build, loop in SFX:
        buf = blank(seconds)
        build(buf)
        path = os.path.join(SFX_DIR, stem + ".wav")
        write_wav(path, finish(buf, loop=loop))
        problems += check(path, seconds, loop=loop)

    print("music -> %s" % os.path.relpath(MUSIC_DIR, ROOT))
    music = finish(build_music(), loop=True)
    wav_path = os.path.join(MUSIC_DIR, "idleSound.wav")
    ogg_path = os.path.join(MUSIC_DIR, "idleSound.ogg")
    write_wav(wav_path, music)
    problems += check(wav_path, BARS * 4 * BEAT, loop=True)
    if shutil.which("sox") is None:
        problems.append("sox not found: cannot encode the music loop")
    else:
        subprocess.run(["sox", wav_path, "-C", "4", ogg_path], check=True)
        print("  %-28s %d bytes" % (os.path.basename(ogg_path), os.path.getsize(ogg_path)))
        if not keep_wav:
            os.remove(wav_path)

    if problems:
        print("%d problem(s) found" % len(problems))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

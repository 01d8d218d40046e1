#!/usr/bin/env python3
"""End-to-end check of what the real game plays, through a real OpenAL device.

Usage, from the repository root (it holds data/): sound_e2e.py path/to/rotmarch

OpenAL Soft's wave writer stands in for a sound card: ALSOFT_CONF points at a configuration whose only
driver is "wave", so everything the game mixes lands in a WAV file, sample by sample in real time. The
game runs twice in its own X server with a window manager, each time on a copy of data/ whose zombies
stand where they enter, and is closed with a real close request:
  - shots: the zombies enter in the far corner of the grounds, out of earshot. After the round's sting
    the game idles for two seconds, then five real clicks (XTEST) fire five shots. Before the first shot
    the output is quiet (nothing in it comes near the loudness of a shot), and each shot starts a burst
    of sound within 100 ms of its click;
  - groans: every zombie enters at the west window of the starting room, 450 px left of the player, and
    groans there; those groans are louder in the left channel than in the right.
Exit status 0 when every check passes; the WAV files are kept in $SOUND_E2E_OUT (a folder) when that is set.
"""
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time

DEADLINE = 60
RATE = 44100
# The round's sting at the start of the game lasts under 2.5 s; its first windows are far louder than the
# ambient loop under it.
STING_SECONDS = 2.6
STING_LOUDNESS = 0.08
IDLE_SECONDS = 2.0
SHOTS = 5
SHOT_SPACING = 0.7
GROAN_SECONDS = 15.0
# Loudness is measured over windows this long.
WINDOW = RATE // 200
LATEST_ONSET = 0.100
# The click's time is taken from the wall clock against the moment the wave file appeared, and the
# writer, when the machine keeps it waiting, mixes a late start into the samples it owes from before:
# a burst may seem to lead its click by a few tens of milliseconds, never by more.
EARLIEST_ONSET = -0.050
# A shot's burst must stand this far above everything in the idle seconds before the first shot.
QUIET_RATIO = 4.0
# And the groans from the west this much louder on the left.
SIDE_RATIO = 1.5
# Where the zombies enter, in the level's Main layer: outside the west window of the starting room, 450 px
# left of the player; and the grounds' far corner, 1,700 px away, beyond hearing.
WEST_SPAWN = (-200, 725)
OUT_OF_EARSHOT = (1650, -200)


def log(text):
    print("  .. " + text, flush=True)


class Checks:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def check(self, ok, text):
        print(("PASS: " if ok else "FAIL: ") + text, flush=True)
        if ok:
            self.passed += 1
        else:
            self.failed += 1
        return ok


def wait_until(seconds, condition, interval=0.1):
    end = time.time() + seconds
    while time.time() < end:
        if condition():
            return True
        time.sleep(interval)
    return condition()


class Display:
    """A virtual X server with a window manager."""

    def __enter__(self):
        read, write = os.pipe()
        self.server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten",
                                        "tcp", "-noreset"], pass_fds=(write,), stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
        os.close(write)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read, 16)
            if not chunk:
                raise RuntimeError("Xvfb did not start")
            number += chunk
        os.close(read)
        self.env = dict(os.environ, DISPLAY=":" + number.decode().strip())
        self.env.pop("XAUTHORITY", None)
        self.manager = subprocess.Popen(["openbox", "--sm-disable"], env=self.env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        if not wait_until(20, lambda: self.run("wmctrl", "-m").returncode == 0):
            raise RuntimeError("the window manager did not start")
        return self

    def run(self, *command):
        return subprocess.run(list(command), env=self.env, capture_output=True, text=True)

    def __exit__(self, *_):
        for process in (self.manager, self.server):
            process.terminate()
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()


def zombies_entering_at(work, spawn):
    """data/ copied into work with zombies that stand still and all enter at one place of the level."""
    data = os.path.join(work, "data")
    shutil.copytree("data", data)
    zombies = os.path.join(data, "xml", "zombies.xml")
    with open(zombies) as f:
        text = f.read()
    with open(zombies, "w") as f:
        f.write(re.sub(r"<speed>[^<]*</speed>", "<speed>0</speed>", text))
    level = os.path.join(data, "maps", "test_map.svg")
    with open(level) as f:
        text = f.read()

    def move(match):
        rect = match.group(0)
        rect = re.sub(r'\bx="[^"]*"', 'x="%d"' % spawn[0], rect, count=1)
        return re.sub(r'\by="[^"]*"', 'y="%d"' % spawn[1], rect, count=1)

    text, moved = re.subn(r'<rect\s+id="zombie_spawn_[^"]*"[^>]*>', move, text)
    with open(level, "w") as f:
        f.write(text)
    return moved


def read_wave(path):
    """Interleaved 16-bit stereo samples as (left, right) lists, read past a header a killed writer left."""
    with open(path, "rb") as f:
        raw = f.read()
    at = raw.index(b"fmt ")
    channels, rate, bits = struct.unpack("<HI", raw[at + 10:at + 16]) + struct.unpack("<H", raw[at + 22:at + 24])
    if (channels, rate, bits) != (2, RATE, 16):
        raise RuntimeError("unexpected wave format %s" % ((channels, rate, bits),))
    data = raw[raw.index(b"data") + 8:]
    count = len(data) // 4
    samples = struct.unpack("<%dh" % (2 * count), data[:4 * count])
    return samples[0::2], samples[1::2]


def loudness(samples, start, end):
    """RMS, 0 to 1, of samples[start:end]."""
    start, end = max(0, start), min(len(samples), end)
    if end <= start:
        return 0.0
    return (sum(s * s for s in samples[start:end]) / (end - start)) ** 0.5 / 32768.0


def envelope(left, right):
    """Loudness of the two channels together, window by window."""
    mono = [(l + r) // 2 for l, r in zip(left, right)]
    return [loudness(mono, i, i + WINDOW) for i in range(0, len(mono) - WINDOW, WINDOW)]


def window_at(seconds):
    return int(seconds * RATE) // WINDOW


def check_shots(checks, level, clicks):
    first = clicks[0]
    idle = level[window_at(first - IDLE_SECONDS):window_at(first - 0.05)]
    idle_peak = max(idle) if idle else 1.0
    log("loudest window of the idle seconds: %.4f" % idle_peak)
    peaks = []
    for number, click in enumerate(clicks, 1):
        threshold = QUIET_RATIO * idle_peak
        start, end = window_at(click + EARLIEST_ONSET), window_at(click + 0.3)
        onset = next((i for i in range(start, min(end, len(level))) if level[i] > threshold), None)
        peak = max(level[window_at(click):end]) if end <= len(level) else 0.0
        peaks.append(peak)
        if onset is None:
            checks.check(False, "shot %d: a burst above %.4f (four times the idle's loudest) within %d ms of the "
                                "click (loudest after it %.4f)" % (number, threshold, LATEST_ONSET * 1000, peak))
            continue
        delay = onset * WINDOW / RATE - click
        checks.check(EARLIEST_ONSET <= delay <= LATEST_ONSET,
                     "shot %d: its burst starts %+.0f ms after the click (loudest %.3f)" % (number, delay * 1000, peak))
    checks.check(idle_peak * QUIET_RATIO <= min(peaks),
                 "quiet before the first shot: the idle's loudest window (%.4f) is under a quarter of the softest "
                 "shot (%.4f)" % (idle_peak, min(peaks)))


def check_groans(checks, left, right, since):
    """Compares the channels where sounds come from one side: in the difference of the channels, whatever
    plays from the middle (the ambient loop, the round's sting) cancels and the groans remain."""
    start = int(since * RATE)
    side = [l - r for l, r in zip(left[start:], right[start:])]
    windows = range(0, len(side) - WINDOW, WINDOW)
    difference = [loudness(side, i, i + WINDOW) for i in windows]
    if not difference:
        checks.check(False, "sound recorded after the sting")
        return
    floor = max(sorted(difference)[len(difference) // 2], 1e-4)
    loud = [start + i for i, value in zip(windows, difference) if value > 4.0 * floor]
    log("%d windows of %.1f s after the sting come from one side" % (len(loud), len(side) / RATE))
    if not checks.check(len(loud) * WINDOW >= 0.3 * RATE, "the zombies at the west window are heard off the middle"):
        return
    left_energy = sum(loudness(left, i, i + WINDOW) ** 2 for i in loud)
    right_energy = sum(loudness(right, i, i + WINDOW) ** 2 for i in loud)
    ratio = (left_energy / right_energy) ** 0.5 if right_energy > 0 else float("inf")
    checks.check(ratio >= SIDE_RATIO, "the groans from the west window are louder on the left: left/right %.2f "
                                      "(at least %.1f)" % (ratio, SIDE_RATIO))


def play(checks, display, work, name, spawn, act):
    """Runs the game on a copy of data/ whose zombies enter at spawn, does act(display, window, opened) once
    its window is up, closes it and returns its output's (left, right) samples and what act returned."""
    folder = os.path.join(work, name)
    moved = zombies_entering_at(folder, spawn)
    checks.check(moved >= 1, "%s: the copy of data/ has every zombie enter at %s (%d spawns moved)" % (name, spawn, moved))
    wave = os.path.join(folder, "out.wav")
    config = os.path.join(folder, "alsoft.conf")
    with open(config, "w") as f:
        # A short mixing period, as a sound card's: the writer adds no delay of its own to what is measured.
        f.write("[general]\ndrivers = wave\nchannels = stereo\nsample-type = int16\nfrequency = %d\n"
                "period_size = 256\nhrtf = false\n[wave]\nfile = %s\n" % (RATE, wave))
    env = dict(display.env, ALSOFT_CONF=config)
    env.pop("ALSOFT_DRIVERS", None)
    output = open(os.path.join(folder, "game.log"), "w+")
    game = subprocess.Popen([binary_path], cwd=folder, env=env, stdout=output, stderr=subprocess.STDOUT)
    # The writer's sample 0 is the moment it opened the file.
    wait_until(DEADLINE, lambda: os.path.exists(wave) or game.poll() is not None, interval=0.002)
    opened = time.time()

    def window():
        found = display.run("xdotool", "search", "--onlyvisible", "--name", "^Rotmarch$").stdout.split()
        return found[0] if found else None

    if not checks.check(os.path.exists(wave), "%s: the game opens the audio device (the wave writer's file)" % name) or \
            not checks.check(wait_until(DEADLINE, lambda: window() is not None), "%s: the game opens its window" % name):
        game.kill()
        return None
    wid = window()
    display.run("xdotool", "windowmove", "--sync", wid, "0", "0")
    display.run("wmctrl", "-i", "-a", wid)
    checks.check(wait_until(20, lambda: display.run("xdotool", "getactivewindow").stdout.strip() == wid),
                 "%s: the game's window is active" % name)
    display.run("xdotool", "mousemove", "--window", wid, "400", "300")
    sting = wait_for_sting(wave)
    if not checks.check(sting is not None, "%s: the round's sting plays when the game starts" % name):
        game.kill()
        return None
    # Sleeps until the sting has ended, by the writer's clock.
    time.sleep(max(0.0, opened + sting + STING_SECONDS - time.time()))
    acted = act(display, opened)
    display.run("wmctrl", "-i", "-c", wid)
    try:
        status = game.wait(DEADLINE)
    except subprocess.TimeoutExpired:
        game.kill()
        status = "hung after the close request"
    output.seek(0)
    printed = output.read()
    checks.check(status == 0, "%s: the game ends with status 0 when closed (got %s)" % (name, status))
    checks.check("Warning:" not in printed and "Error:" not in printed,
                 "%s: no warning or error from the game: %r" % (name, printed.strip()[-300:]))
    if os.environ.get("SOUND_E2E_OUT"):
        os.makedirs(os.environ["SOUND_E2E_OUT"], exist_ok=True)
        shutil.copy(wave, os.path.join(os.environ["SOUND_E2E_OUT"], name + ".wav"))
    left, right = read_wave(wave)
    log("%s: %.1f s recorded" % (name, len(left) / RATE))
    return left, right, acted


def wait_for_sting(wave):
    """Seconds into the output at which the round's sting began, read as the writer writes; None if it never did."""
    end = time.time() + DEADLINE
    while time.time() < end:
        left, right = read_wave(wave)
        level = envelope(left, right)
        start = next((i for i, value in enumerate(level) if value > STING_LOUDNESS), None)
        if start is not None:
            return start * WINDOW / RATE
        time.sleep(0.1)
    return None


def idle_then_shoot(display, opened):
    """Clicks five times after two idle seconds; the clicks' times on the writer's clock."""
    time.sleep(IDLE_SECONDS)
    clicks = []
    for _ in range(SHOTS):
        # The click goes out while xdotool runs: the middle of its run is the best guess.
        before = time.time()
        display.run("xdotool", "click", "1")
        clicks.append((before + time.time()) / 2 - opened)
        time.sleep(SHOT_SPACING)
    return clicks


def listen(display, opened):
    time.sleep(GROAN_SECONDS)
    return opened


binary_path = None


def main():
    global binary_path
    if len(sys.argv) < 2 or not os.access(sys.argv[1], os.X_OK) or not os.path.isdir("data"):
        print("usage: sound_e2e.py path/to/rotmarch (run from the repository root)", file=sys.stderr)
        return 2
    binary_path = os.path.abspath(sys.argv[1])
    checks = Checks()
    work = tempfile.mkdtemp(prefix="rotmarch-sound-e2e-")
    try:
        with Display() as display:
            shots = play(checks, display, work, "shots", OUT_OF_EARSHOT, idle_then_shoot)
            groans = play(checks, display, work, "groans", WEST_SPAWN, listen)
        if shots:
            left, right, clicks = shots
            log("clicks at %s s" % ", ".join("%.2f" % c for c in clicks))
            check_shots(checks, envelope(left, right), clicks)
        if groans:
            left, right, _ = groans
            check_groans(checks, left, right, len(left) / RATE - GROAN_SECONDS)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("sound e2e: %d passed, %d failed" % (checks.passed, checks.failed))
    return 1 if checks.failed else 0


if __name__ == "__main__":
    sys.exit(main())

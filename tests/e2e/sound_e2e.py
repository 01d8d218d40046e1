#!/usr/bin/env python3
"""End-to-end check of what the real game plays, through a real OpenAL device.

Usage, from the repository root (it holds data/): sound_e2e.py path/to/rotmarch

OpenAL Soft's wave writer stands in for a sound card: ALSOFT_CONF points at a configuration whose only
driver is "wave", so everything the game mixes lands in a WAV file, sample by sample in real time. The
game runs in its own X server with a window manager on a copy of data/ in which every zombie enters at
the west window of the starting room and stands there. The script waits for the round's sting to end,
lets the game idle for two seconds, fires five shots with real clicks (XTEST), then listens to the zombie
groan at the window for a while, closes the game and reads the file:
  - before the first shot the output is quiet: nothing in it comes near the loudness of a shot;
  - each shot starts a burst of sound within 100 ms of its click;
  - the groans at the west window, left of the player, are louder in the left channel than in the right.
Exit status 0 when every check passes; the WAV file is kept in $SOUND_E2E_OUT when that is set.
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
# The round's sting at the start of the game lasts under 2.5 s.
STING_SECONDS = 3.0
IDLE_SECONDS = 2.0
SHOTS = 5
SHOT_SPACING = 0.7
GROAN_SECONDS = 12.0
# Loudness is measured over windows this long.
WINDOW = RATE // 200
LATEST_ONSET = 0.100
# The click's time is taken from the wall clock against the moment the wave file appeared: a few
# milliseconds either way.
EARLIEST_ONSET = -0.030
# A shot's burst must stand this far above everything in the idle seconds before the first shot.
QUIET_RATIO = 4.0
# And the groans from the west this much louder on the left.
SIDE_RATIO = 1.5
# Where the zombies enter: outside the west window of the starting room, 450 px left of the player.
WEST_SPAWN = (-200, 725)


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


def all_zombies_at_the_west_window(work):
    """data/ copied with zombies that stand still and enter only at the west window of the start room."""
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
        rect = re.sub(r'\bx="[^"]*"', 'x="%d"' % WEST_SPAWN[0], rect, count=1)
        return re.sub(r'\by="[^"]*"', 'y="%d"' % WEST_SPAWN[1], rect, count=1)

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
    plays from the middle (the ambient loop, the player's own sounds) cancels and the groans remain."""
    start = int(since * RATE)
    side = [l - r for l, r in zip(left[start:], right[start:])]
    windows = range(0, len(side) - WINDOW, WINDOW)
    difference = [loudness(side, i, i + WINDOW) for i in windows]
    if not difference:
        checks.check(False, "sound recorded after the shots")
        return
    floor = max(sorted(difference)[len(difference) // 2], 1e-4)
    loud = [start + i for i, value in zip(windows, difference) if value > 4.0 * floor]
    log("%d windows of %.1f s after the shots come from one side" % (len(loud), len(side) / RATE))
    if not checks.check(len(loud) * WINDOW >= 0.3 * RATE, "the zombies at the west window are heard off the middle"):
        return
    left_energy = sum(loudness(left, i, i + WINDOW) ** 2 for i in loud)
    right_energy = sum(loudness(right, i, i + WINDOW) ** 2 for i in loud)
    ratio = (left_energy / right_energy) ** 0.5 if right_energy > 0 else float("inf")
    checks.check(ratio >= SIDE_RATIO, "the groans from the west window are louder on the left: left/right %.2f "
                                      "(at least %.1f)" % (ratio, SIDE_RATIO))


def main():
    if len(sys.argv) < 2 or not os.access(sys.argv[1], os.X_OK) or not os.path.isdir("data"):
        print("usage: sound_e2e.py path/to/rotmarch (run from the repository root)", file=sys.stderr)
        return 2
    binary = os.path.abspath(sys.argv[1])
    checks = Checks()
    work = tempfile.mkdtemp(prefix="rotmarch-sound-e2e-")
    wave = os.path.join(work, "out.wav")
    try:
        moved = all_zombies_at_the_west_window(work)
        checks.check(moved >= 1, "the copy of data/ lets zombies in only at the west window (%d spawns moved)" % moved)
        config = os.path.join(work, "alsoft.conf")
        with open(config, "w") as f:
            f.write("[general]\ndrivers = wave\nchannels = stereo\nsample-type = int16\nfrequency = %d\n"
                    "hrtf = false\n[wave]\nfile = %s\n" % (RATE, wave))
        with Display() as display:
            # The player's files stay in the scratch folder. The recording must not stop for a focus change.
            env = dict(display.env, ALSOFT_CONF=config, XDG_CONFIG_HOME=os.path.join(work, "config"),
                       XDG_DATA_HOME=os.path.join(work, "share"))
            os.makedirs(os.path.join(work, "config", "rotmarch"))
            with open(os.path.join(work, "config", "rotmarch", "settings.toml"), "w") as f:
                f.write("pause_on_focus_loss = false\n")
            env.pop("ALSOFT_DRIVERS", None)
            output = open(os.path.join(work, "game.log"), "w+")
            game = subprocess.Popen([binary], cwd=work, env=env, stdout=output, stderr=subprocess.STDOUT)
            # The writer's sample 0 is the moment it opened the file.
            wait_until(DEADLINE, lambda: os.path.exists(wave) or game.poll() is not None, interval=0.002)
            opened = time.time()
            if not checks.check(os.path.exists(wave), "the game opens the audio device (the wave writer's file)"):
                game.kill()
                return 1

            def window():
                found = display.run("xdotool", "search", "--onlyvisible", "--name", "^Rotmarch$").stdout.split()
                return found[0] if found else None

            if not checks.check(wait_until(DEADLINE, lambda: window() is not None), "the game opens its window"):
                game.kill()
                return 1
            wid = window()
            display.run("xdotool", "windowmove", "--sync", wid, "0", "0")
            display.run("wmctrl", "-i", "-a", wid)
            checks.check(wait_until(20, lambda: display.run("xdotool", "getactivewindow").stdout.strip() == wid),
                         "the game's window is active")
            display.run("xdotool", "mousemove", "--window", wid, "400", "300")
            time.sleep(STING_SECONDS + IDLE_SECONDS)
            clicks = []
            for _ in range(SHOTS):
                clicks.append(time.time() - opened)
                display.run("xdotool", "click", "1")
                time.sleep(SHOT_SPACING)
            time.sleep(GROAN_SECONDS)
            display.run("wmctrl", "-i", "-c", wid)
            try:
                status = game.wait(DEADLINE)
            except subprocess.TimeoutExpired:
                game.kill()
                status = "hung after the close request"
            output.seek(0)
            printed = output.read()
            checks.check(status == 0, "the game ends with status 0 when closed (got %s)" % status)
            checks.check("Warning:" not in printed and "Error:" not in printed,
                         "no warning or error from the game: %r" % printed.strip()[-300:])
        if os.environ.get("SOUND_E2E_OUT"):
            shutil.copy(wave, os.environ["SOUND_E2E_OUT"])
        left, right = read_wave(wave)
        level = envelope(left, right)
        log("%.1f s recorded; clicks at %s s" % (len(left) / RATE, ", ".join("%.2f" % c for c in clicks)))
        check_shots(checks, level, clicks)
        # Past the last bullets' hits on the walls.
        check_groans(checks, left, right, clicks[-1] + 1.5)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("sound e2e: %d passed, %d failed" % (checks.passed, checks.failed))
    return 1 if checks.failed else 0


if __name__ == "__main__":
    sys.exit(main())

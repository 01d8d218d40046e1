#!/usr/bin/env python3
"""End-to-end check of what the real game plays, through a real OpenAL device.

Usage: sound_e2e.py path/to/rotmarch

OpenAL Soft's wave writer stands in for a sound card: ALSOFT_CONF points at a configuration whose only
driver is "wave", so everything the game mixes lands in a WAV file, sample by sample in real time. The
game runs three times in its own X server with a window manager, each time on a copy of data/ whose
zombies all enter at one place and stand there, and is closed with a real close request:
  - shots: the zombies enter in the far corner of the grounds, out of earshot. After the round's sting
    the game idles for two seconds, then five real clicks (XTEST) fire five shots. Each shot starts a burst
    of sound within 100 ms of its click, and its loudest sample reaches a floor set by the pistol's report
    as generated (its peak in the data) at the cue's gain and the master volume, so a mix far too quiet
    fails. On its own, the idle before the first shot stays under an absolute ceiling from the same level;
  - groans west: the zombies enter at the west window of the starting room, 450 px left of the player, and
    groan there; those groans are louder in the left channel than in the right;
  - groans east, the control side: the zombies enter at the garage's east window, right of the player, and
    are louder on the right, so that a mix that pans everything to one side fails.
Exit status 0 when every check passes; the WAV files are kept in the folder $SOUND_E2E_OUT when that is set.
The caller's ROTMARCH_DATA is dropped: the game must find the copy of data/ it is run beside.
"""
import ctypes
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree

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
# The click's time is taken from the wall clock, as the X server has it, against the moment the wave
# file appeared. The writer mixes each period once its time has passed, so a sound started within it
# lands at the period's start, up to a period (and the writer's late wake-ups) before the click.
EARLIEST_ONSET = -0.030
# A shot's burst must stand this far above everything in the idle seconds before the first shot.
QUIET_RATIO = 4.0
# And the groans from the west this much louder on the left.
SIDE_RATIO = 1.5
# The share of the recording's quietest windows whose loudness is taken for the floor of the channels'
# difference: under the seconds the recording surely holds nothing from the side.
FLOOR_SHARE = 0.02
# Where the zombies enter, in the level's Main layer: outside the west window of the starting room, 450 px
# left of the player; outside the garage's east window, 1,275 px right of it; and the grounds' far corner,
# 1,664 px away, beyond hearing (1,600 px), as the zombies at the window groan often enough to be as loud
# as a shot in the idle seconds.
WEST_SPAWN = (-200, 725)
EAST_SPAWN = (1550, 725)
OUT_OF_EARSHOT = (1650, -200)
# The groans are listened to without the ambient loop, which plays from the middle: the far east window's
# groans would otherwise be half drowned.
GROANS_ALONE = "ambient_volume = 0.0\n"
# The absolute levels. The player's pistol plays its report at the shot cue's gain (the game's cue table)
# times the master volume, which the check sets; the report's own peak is read from the data folder.
STARTING_REPORT = os.path.join("sounds", "shot_m9.wav")
SHOT_CUE_GAIN = 0.8
MASTER_VOLUME = 0.8
# Allowances under that expected peak, in dB: a shot's loudest sample (the middle's pan law takes 3 dB,
# the mixer's resampling a little more: about 4.3 dB measured); a burst's onset, window loudness; the idle's
# loudest window (the ambient loop, measured about 27 dB under).
SHOT_FLOOR_DB = -10.0
ONSET_DB = -15.0
IDLE_CEILING_DB = -18.0
# How far behind the wall clock the wave writer may be before a click: about two periods and stdio's buffer.
WRITER_LAG = 0.050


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


class Clicker:
    """Presses the left mouse button through XTEST from this process: a click's time is then known to the
    millisecond, where a run of xdotool takes from 10 to 100 ms on a busy machine to send its click."""

    LEFT = 1

    def __init__(self, display):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtst = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.connection = self.x11.XOpenDisplay(display.env["DISPLAY"].encode())
        if not self.connection:
            raise RuntimeError("cannot connect to the X server")

    def click(self):
        """Returns the wall-clock time at which the X server had taken the press."""
        self.xtst.XTestFakeButtonEvent(self.connection, self.LEFT, 1, 0)
        self.x11.XSync(self.connection, 0)
        pressed = time.time()
        self.xtst.XTestFakeButtonEvent(self.connection, self.LEFT, 0, 0)
        self.x11.XSync(self.connection, 0)
        return pressed

    def close(self):
        self.x11.XCloseDisplay(self.connection)


def game_data(binary):
    """The data the game reads: its build folder's data/, beside the binary."""
    return os.path.join(os.path.dirname(binary), "data")


def zombies_entering_at(work, spawn, source):
    """The game's data (source) copied into work with zombies that stand still and all enter at one place of
    the level. The copy follows the build's links to the checkout's files, so that editing it leaves them be."""
    data = os.path.join(work, "data")
    shutil.copytree(source, data)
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

    text = re.sub(r'<rect\s+id="zombie_spawn_[^"]*"[^>]*>', move, text)
    with open(level, "w") as f:
        f.write(text)
    return spawns_at(level, spawn)


def spawns_at(level, spawn):
    """(spawns in the level, those at spawn), read back as the level's parser would see them."""
    spawns = [e for e in ElementTree.parse(level).iter()
              if e.get("id", "").startswith("zombie_spawn") or
              any((d.text or "").strip() == "zombie_spawn" for d in e if d.tag.endswith("desc"))]
    at = [e for e in spawns if (e.get("x"), e.get("y")) == (str(spawn[0]), str(spawn[1]))]
    return len(spawns), len(at)


def decibels(db):
    return 10.0 ** (db / 20.0)


def file_peak(path):
    """Loudest sample, 0 to 1, of a 16-bit wave file of any channel count."""
    with open(path, "rb") as f:
        raw = f.read()
    data = raw[raw.index(b"data") + 8:]
    count = len(data) // 2
    return max(abs(s) for s in struct.unpack("<%dh" % count, data[:2 * count])) / 32768.0


def recorded_seconds(path):
    """How much the wave writer has written so far, in seconds of its clock."""
    try:
        size = os.path.getsize(path)
    except OSError:
        return 0.0
    return max(0, size - 44) / 4.0 / RATE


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


def check_shots(checks, left, right, clicks, expected_peak):
    """The shots against the absolute levels; the idle seconds on their own, then against the shots."""
    level = envelope(left, right)
    first = clicks[0]
    idle = level[window_at(first - IDLE_SECONDS):window_at(first - 0.05)]
    idle_peak = max(idle) if idle else 1.0
    floor = expected_peak * decibels(SHOT_FLOOR_DB)
    onset_level = expected_peak * decibels(ONSET_DB)
    log("the report's expected peak %.3f: shot floor %.3f, onset above %.3f, idle ceiling %.3f" %
        (expected_peak, floor, onset_level, expected_peak * decibels(IDLE_CEILING_DB)))
    checks.check(idle_peak <= expected_peak * decibels(IDLE_CEILING_DB),
                 "quiet before the first shot: the idle's loudest window %.4f is at most %.4f (%.0f dB under the "
                 "report's expected peak)" % (idle_peak, expected_peak * decibels(IDLE_CEILING_DB), -IDLE_CEILING_DB))
    peaks = []
    for number, click in enumerate(clicks, 1):
        start, end = window_at(click + EARLIEST_ONSET), window_at(click + 0.3)
        onset = next((i for i in range(start, min(end, len(level))) if level[i] > onset_level), None)
        peak = max(level[start:end]) if end <= len(level) else 0.0
        peaks.append(peak)
        first_sample, last_sample = start * WINDOW, end * WINDOW
        loudest = max((abs(v) for v in left[first_sample:last_sample] + right[first_sample:last_sample]),
                      default=0) / 32768.0
        checks.check(loudest >= floor, "shot %d: its loudest sample %.3f reaches the floor %.3f" %
                     (number, loudest, floor))
        if onset is None:
            checks.check(False, "shot %d: a burst above %.4f within %d ms of the click (loudest after it %.4f)" %
                         (number, onset_level, LATEST_ONSET * 1000, peak))
            continue
        delay = onset * WINDOW / RATE - click
        checks.check(EARLIEST_ONSET <= delay <= LATEST_ONSET,
                     "shot %d: its burst starts %+.0f ms after the click (loudest %.3f)" % (number, delay * 1000, peak))
    checks.check(idle_peak * QUIET_RATIO <= min(peaks),
                 "quiet before the first shot: the idle's loudest window (%.4f) is under a quarter of the softest "
                 "shot (%.4f)" % (idle_peak, min(peaks)))


def check_groans(checks, left, right, since, side_name):
    """Compares the channels where sounds come from one side: in the difference of the channels, whatever
    plays from the middle (the ambient loop, the round's sting) cancels and the groans remain. side_name is
    "west" (louder on the left) or "east" (on the right)."""
    side = [l - r for l, r in zip(left, right)]
    windows = range(0, len(side) - WINDOW, WINDOW)
    difference = [loudness(side, i, i + WINDOW) for i in windows]
    start = int(since * RATE)
    after = [(i, value) for i, value in zip(windows, difference) if i >= start]
    if not after:
        checks.check(False, "sound recorded after the sting")
        return
    # The floor is what the difference holds when nothing plays off the middle (the writer's dither). Six
    # zombies groaning at one window overlap for most of the listening, so the floor is read from the
    # quietest windows of the whole recording, whose first seconds (the sting, before any zombie is in)
    # are heard from the middle only.
    floor = max(sorted(difference)[int(len(difference) * FLOOR_SHARE)], 1e-4)
    loud = [i for i, value in after if value > 4.0 * floor]
    log("%d windows of %.1f s after the sting come from one side (above %.5f)" %
        (len(loud), (len(side) - start) / RATE, 4.0 * floor))
    if not checks.check(len(loud) * WINDOW >= 0.3 * RATE,
                        "the zombies at the %s window are heard off the middle" % side_name):
        return
    left_energy = sum(loudness(left, i, i + WINDOW) ** 2 for i in loud)
    right_energy = sum(loudness(right, i, i + WINDOW) ** 2 for i in loud)
    near, far, near_name = (left_energy, right_energy, "left") if side_name == "west" else \
        (right_energy, left_energy, "right")
    ratio = (near / far) ** 0.5 if far > 0 else float("inf")
    checks.check(ratio >= SIDE_RATIO, "the groans from the %s window are louder on the %s: %s/other %.2f "
                                      "(at least %.1f)" % (side_name, near_name, near_name, ratio, SIDE_RATIO))


def play(checks, display, binary, folder, name, spawn, act, settings=""):
    """Runs the game on a copy of data/ in folder whose zombies enter at spawn, with the settings lines
    given, calls act(display, opened, wave) once the round's sting is over, closes the game and returns its
    output's (left, right) samples and what act returned; None when the game did not come up."""
    os.makedirs(folder)
    spawns, moved = zombies_entering_at(folder, spawn, game_data(binary))
    checks.check(spawns > 0 and moved == spawns, "%s: every zombie of the copy of data/ enters at %s (%d of %d "
                 "spawns moved)" % (name, spawn, moved, spawns))
    wave = os.path.join(folder, "out.wav")
    config = os.path.join(folder, "alsoft.conf")
    with open(config, "w") as f:
        # A short period, as a sound card's: the writer's default of 1,024 samples (23 ms) would place
        # bursts that far before their clicks.
        f.write("[general]\ndrivers = wave\nchannels = stereo\nsample-type = int16\nfrequency = %d\n"
                "period_size = 256\nhrtf = false\n[wave]\nfile = %s\n" % (RATE, wave))
    # The player's files stay in the scratch folder. The recording must not stop for a focus change.
    env = dict(display.env, ALSOFT_CONF=config, XDG_CONFIG_HOME=os.path.join(folder, "config"),
               XDG_DATA_HOME=os.path.join(folder, "share"))
    os.makedirs(os.path.join(folder, "config", "rotmarch"))
    with open(os.path.join(folder, "config", "rotmarch", "settings.toml"), "w") as f:
        f.write("pause_on_focus_loss = false\nmaster_volume = %s\n%s" % (MASTER_VOLUME, settings))
    env.pop("ALSOFT_DRIVERS", None)
    env.pop("ROTMARCH_DATA", None)
    output = open(os.path.join(folder, "game.log"), "w+")
    game = subprocess.Popen([binary], cwd=folder, env=env, stdout=output, stderr=subprocess.STDOUT)
    # The writer's sample 0 is the moment it opened the file.
    wait_until(DEADLINE, lambda: os.path.exists(wave) or game.poll() is not None, interval=0.002)
    opened = time.time()

    def window():
        found = display.run("xdotool", "search", "--onlyvisible", "--name", "^Rotmarch$").stdout.split()
        return found[0] if found else None

    if not checks.check(os.path.exists(wave), "%s: the game opens the audio device (the wave writer's file)" % name) \
            or not checks.check(wait_until(DEADLINE, lambda: window() is not None), "%s: the game opens its window" % name):
        game.kill()
        game.wait()
        return None
    wid = window()
    display.run("xdotool", "windowmove", "--sync", wid, "0", "0")
    display.run("wmctrl", "-i", "-a", wid)
    checks.check(wait_until(20, lambda: display.run("xdotool", "getactivewindow").stdout.strip() == wid),
                 "%s: the game's window is active" % name)
    display.run("xdotool", "mousemove", "--window", wid, "400", "300")
    # The sting starts with the game's first frames, when its window is up: however long a busy machine
    # took to get there, and however far it holds the writer behind the wall clock.
    sting_over = time.time() - opened + STING_SECONDS
    checks.check(wait_until(DEADLINE, lambda: recorded_seconds(wave) >= sting_over, interval=0.01),
                 "%s: the wave writer records past the round's sting" % name)
    acted = act(display, opened, wave)
    display.run("wmctrl", "-i", "-c", wid)
    try:
        status = game.wait(DEADLINE)
    except subprocess.TimeoutExpired:
        game.kill()
        game.wait()
        status = "hung after the close request"
    output.seek(0)
    printed = output.read()
    checks.check(status == 0, "%s: the game ends with status 0 when closed (got %s)" % (name, status))
    checks.check("Warning:" not in printed and "Error:" not in printed,
                 "%s: no warning or error from the game: %r" % (name, printed.strip()[-300:]))
    if os.environ.get("SOUND_E2E_OUT"):
        os.makedirs(os.environ["SOUND_E2E_OUT"], exist_ok=True)
        shutil.copy(wave, os.path.join(os.environ["SOUND_E2E_OUT"], name.replace(" ", "-") + ".wav"))
    left, right = read_wave(wave)
    log("%s: %.1f s recorded" % (name, len(left) / RATE))
    return left, right, acted


def writer_reaches(wave, seconds):
    """Waits until the writer has recorded up to seconds on its clock; false at the deadline."""
    return wait_until(DEADLINE, lambda: recorded_seconds(wave) >= seconds, interval=0.002)


def idle_then_shoot(display, opened, wave):
    """Five clicks after the idle seconds; their times on the writer's clock. Each click waits for the
    writer to be current (a writer running behind would place the burst before its click) and for the
    previous shot to be recorded whole."""
    clicker = Clicker(display)
    try:
        next_click = time.time() - opened + IDLE_SECONDS
        clicks = []
        for _ in range(SHOTS):
            writer_reaches(wave, next_click)
            writer_reaches(wave, time.time() - opened - WRITER_LAG)
            clicks.append(clicker.click() - opened)
            next_click = clicks[-1] + SHOT_SPACING
        writer_reaches(wave, next_click)
        return clicks
    finally:
        clicker.close()


def listen(display, opened, wave):
    """Waits while the zombies groan, for as long as the writer takes to record it; when the listening
    began, on the writer's clock."""
    began = time.time() - opened
    writer_reaches(wave, began + GROAN_SECONDS)
    return began


def main():
    if len(sys.argv) < 2 or not os.access(sys.argv[1], os.X_OK) or not os.path.isdir(game_data(sys.argv[1])):
        print("usage: sound_e2e.py path/to/rotmarch (built, its data/ beside it)", file=sys.stderr)
        return 2
    binary = os.path.abspath(sys.argv[1])
    checks = Checks()
    work = tempfile.mkdtemp(prefix="rotmarch-sound-e2e-")
    try:
        with Display() as display:
            shots = play(checks, display, binary, os.path.join(work, "shots"), "shots", OUT_OF_EARSHOT,
                         idle_then_shoot)
            groans = {side: play(checks, display, binary, os.path.join(work, "groans-" + side), "groans " + side,
                                 spawn, listen, GROANS_ALONE)
                      for side, spawn in (("west", WEST_SPAWN), ("east", EAST_SPAWN))}
        if shots:
            left, right, clicks = shots
            log("clicks at %s s" % ", ".join("%.2f" % c for c in clicks))
            report = file_peak(os.path.join(work, "shots", "data", STARTING_REPORT))
            check_shots(checks, left, right, clicks, report * SHOT_CUE_GAIN * MASTER_VOLUME)
        for side, heard in groans.items():
            if heard:
                left, right, began = heard
                check_groans(checks, left, right, began, side)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("sound e2e: %d passed, %d failed" % (checks.passed, checks.failed))
    return 1 if checks.failed else 0


if __name__ == "__main__":
    sys.exit(main())

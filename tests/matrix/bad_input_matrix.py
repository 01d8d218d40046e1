#!/usr/bin/env python3
"""Runs the real game binary on broken variants of every data file and checks each outcome.

Usage: bad_input_matrix.py <rotmarch binary> [case-name-filter]

Each case copies the build's data/ (beside the binary) into a scratch folder, breaks one file (a data
file, or the player's settings or records, kept in the scratch folder too through XDG_CONFIG_HOME and
XDG_DATA_HOME; or the whole data folder, or moves it where $ROTMARCH_DATA points), starts the binary
there (a link of it with no data beside it, so that it cannot fall back to the build's), with the case's
arguments, in its own virtual X server with a window manager, and expects either an "Error: ..." line
with exit status 255 (the game ends by itself: it is never closed), or a game that runs: its window must
be shown, the game must play past round 1's first spawn (counted in game frames, from the records it
keeps or its run log) and still be running when a real close request is sent, and that request must end
it with status 0. A replay that fits must show its window and end by itself with 0. Some running cases
also expect one warning line and files left behind. Sounds are optional:
a broken one, or no audio device at all, must leave a running game with exactly the expected
"Warning: ..." lines and nothing else said about sound. Every case plays into OpenAL's null device
unless it chooses a driver that does not exist. Any sanitizer report fails the case.
"""
import collections
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import tomllib
import zlib

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
RUNS = "runs"
# A replay plays to its last frame and ends by itself.
ENDS = "ends"
# Round 1's first zombie spawns after 2 s of game time: a running game is closed only after it.
PLAY_FRAMES = 150
FRAME_RATE = 60
# Tries at letting a running game reach PLAY_FRAMES before it is closed, each waiting twice as long.
PLAY_TRIES = 3
# A floor of 1x1 tiles is drawn a pixel a sprite, about one frame a second: those games need only show
# that they go on drawing.
DRAWN_SLOWLY = {"textures/granite.png 1x1", "textures/wood.png 1x1", "textures/grass.png 1x1"}
SLOW_FRAMES = 5
# A game given any of these keeps no records; it is asked for its run log instead.
DRIVEN = ("--bot", "--replay", "--record", "--seed")
SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "SUMMARY: UndefinedBehaviorSanitizer")

# Mesa's software driver stays loaded so that its blocks are not reported as leaks at exit.
SANITIZER_ENV = {
    "LD_PRELOAD": "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
    "ASAN_OPTIONS": "verify_asan_link_order=0:detect_leaks=1",
    "UBSAN_OPTIONS": "print_stacktrace=1",
}

WEAPONS = "data/xml/weapons.xml"
ZOMBIES = "data/xml/zombies.xml"
LEVEL = "data/maps/test_map.svg"
FONT = "data/fonts/VeraBd.ttf"
SHOT = "data/sounds/shot_m9.wav"
GROAN = "data/sounds/groan_walker.wav"
STING = "data/sounds/round_start.wav"
AMBIENT = "data/sounds/ambient_loop.wav"

NULL_DEVICE = {"ALSOFT_DRIVERS": "null"}
NO_DEVICE = {"ALSOFT_DRIVERS": "no-such-driver"}
NO_DEVICE_WARNING = "Warning: no audio device could be opened; the game plays without sound"
# What the audio libraries say for themselves when they are not kept quiet.
SOUND_CHATTER = re.compile(r"ALSA|AL lib|OpenAL|audio device|sound", re.IGNORECASE)
# The player's folders, inside the scratch folder.
CONFIG_HOME = "config"
DATA_HOME = "share"
SETTINGS = CONFIG_HOME + "/rotmarch/settings.toml"
RECORDS = DATA_HOME + "/rotmarch/records.toml"


class RunsWith(collections.namedtuple("RunsWith", "warning leaves gone")):
    """The game runs and exits 0, printing exactly one warning line that holds `warning`; afterwards the
    paths in `leaves` exist and those in `gone` do not."""


class Warns:
    """The game runs and exits 0, its "Warning: " lines are exactly these, and no other line speaks of sound."""

    def __init__(self, *lines):
        self.lines = list(lines)


def sound_warning(path):
    return Warns("Warning: could not load sound %s; it stays silent" % path)


def written_afresh(path):
    """Whether a file moved aside as bad was written again by the game (which saves its settings when a game
    ends): a plain file of valid TOML with keys, never the broken one left in place."""
    if os.path.islink(path) or not os.path.isfile(path):
        return False
    try:
        with open(path, "rb") as f:
            return bool(tomllib.load(f))
    except (OSError, tomllib.TOMLDecodeError):
        return False


def runs_with(warning, leaves=(), gone=()):
    return RunsWith(warning, list(leaves), list(gone))


def error(message):
    return "Error: " + message


def png(width, height):
    """A valid RGBA PNG of the given size, written without any imaging library."""
    raw = b"".join(b"\x00" + b"\x80\x40\x20\xff" * width for _ in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


# --- mutations: each takes the file's text (or bytes) and returns the broken content, or None to delete

def missing(_):
    return None


def empty(_):
    return b""


def truncated(data):
    return data[: len(data) // 2]


def not_xml(_):
    return b"this is not a definitions file\n"


def bom(data):
    return b"\xef\xbb\xbf" + data


def unchanged(data):
    return data


def contents(written):
    def mutate(_):
        return written.encode()
    return mutate


def huge_comment(data):
    return data.replace(b"?>", b"?>\n<!--" + b"x" * (4 << 20) + b"-->", 1) if b"?>" in data else b"<!--" + b"x" * (4 << 20) + b"-->" + data


def replace(old, new, count=1):
    def mutate(data):
        assert old.encode() in data, "fixture text not found: " + old
        return data.replace(old.encode(), new.encode(), count)
    return mutate


def wrap_roots(root, other):
    def mutate(data):
        return data.replace(("<" + root + ">").encode(), ("<" + other + ">").encode()).replace(
            ("</" + root + ">").encode(), ("</" + other + ">").encode())
    return mutate


def two_roots(root):
    def mutate(data):
        return data + ("<" + root + "></" + root + ">\n").encode()
    return mutate


# --- mutations of the whole data folder: each gets the folder's path

def folder_removed(folder):
    shutil.rmtree(folder)


def folder_moved(to):
    def mutate(folder):
        shutil.move(folder, os.path.join(os.path.dirname(folder), to))
    return mutate


def folder_copied(to, in_copy=None, in_original=None):
    """Copies the folder beside itself; in_copy and in_original are (path, file mutation) to break one file
    of the copy or of the original."""
    def mutate(folder):
        copy = os.path.join(os.path.dirname(folder), to)
        shutil.copytree(folder, copy)
        for root, change in ((copy, in_copy), (folder, in_original)):
            if change:
                mutate_file(os.path.join(root, change[0]), change[1])
    return mutate


def image_bytes(content):
    def mutate(_):
        return content
    return mutate


def svg_append_to_main(fragment):
    """Adds elements at the end of the Main layer."""
    def mutate(data):
        text = data.decode()
        at = text.index('inkscape:label="Main"')
        close = text.index("</g>", at)
        return (text[:close] + fragment + text[close:]).encode()
    return mutate


def svg_append_to_control(fragment):
    """Adds elements at the end of the Control layer, after the level's own rules."""
    def mutate(data):
        text = data.decode()
        at = text.index('inkscape:label="Control"')
        close = text.index("</g>", at)
        return (text[:close] + fragment + text[close:]).encode()
    return mutate


def rule(description):
    return svg_append_to_main('<rect x="0" y="0" width="10" height="10"><desc>' + description + "</desc></rect>")


def weapon_field(field, value):
    def mutate(data):
        text = data.decode()
        start = text.index("<" + field + ">")
        end = text.index("</" + field + ">", start)
        return (text[: start + len(field) + 2] + value + text[end:]).encode()
    return mutate


LEVEL_ERROR = error("Could not load level: " + LEVEL)
WEAPON_ERROR = error("Could not load weapon data: " + WEAPONS)
ZOMBIE_ERROR = error("Could not load zombie data: " + ZOMBIES)


def resource_error(path):
    return error("Could not load resource: " + path)


# {work} stands for the case's scratch folder, {beside} and {installed} for the data folders the binary
# would read beside itself (a build folder's data/, the installed ../share/rotmarch).
def no_data(*places):
    return error("Could not find the game data; looked in " + ", ".join(
        "%s (no such folder)" % place for place in places + ("{beside}", "{installed}")) +
        "; set $ROTMARCH_DATA to the folder that holds it")


def game_version():
    """The version the game writes in its recordings: the project's, from the top CMakeLists.txt."""
    with open(os.path.join(REPO, "CMakeLists.txt")) as f:
        return re.search(r"project\(Rotmarch VERSION ([^ )]+)", f.read()).group(1)


def level_hash(path):
    """The level's hash in a recording's header: 64-bit FNV-1a of the file's bytes."""
    value = 14695981039346656037
    with open(path, "rb") as f:
        for byte in f.read():
            value = ((value ^ byte) * 1099511628211) & 0xFFFFFFFFFFFFFFFF
    return "%016x" % value


def recording(version=None, level=None, body="seed 1\n0 cursor 400 300\n10 key_down W\n40 key_up W\nframes 90\n"):
    """A recording of the shipped level, header as the game writes it unless given."""
    version = version or game_version()
    level = level or "test_map " + level_hash(os.path.join(REPO, LEVEL))
    return contents("version %s\nlevel %s\n%s" % (version, level, body))


def level_edited_after_recording(folder):
    """The data folder's level gets a wall more, and a recording of it as shipped lies beside the data."""
    with open(os.path.join(os.path.dirname(folder), "run.replay"), "wb") as f:
        f.write(recording()(b""))
    mutate_file(os.path.join(folder, "maps", "test_map.svg"),
                svg_append_to_main('<rect x="0" y="0" width="50" height="50"><desc>wall</desc></rect>'))


def cases():
    table = [
        # weapons.xml
        # With no whole data folder the first that exists is read: its loader names what is missing.
        ("weapons missing", WEAPONS, missing, WEAPON_ERROR),
        ("weapons empty", WEAPONS, empty, WEAPON_ERROR),
        ("weapons truncated", WEAPONS, truncated, WEAPON_ERROR),
        ("weapons not xml", WEAPONS, not_xml, WEAPON_ERROR),
        ("weapons wrong root", WEAPONS, wrap_roots("weapons", "armoury"), error("Could not load weapon: m9")),
        ("weapons two roots", WEAPONS, two_roots("weapons"), RUNS),
        ("weapons bom", WEAPONS, bom, RUNS),
        ("weapons huge text", WEAPONS, huge_comment, RUNS),
        ("weapons nan damage", WEAPONS, weapon_field("bulletDamage", "nan"), WEAPON_ERROR),
        ("weapons inf speed", WEAPONS, weapon_field("bulletSpeed", "inf"), WEAPON_ERROR),
        ("weapons 1e999 lifetime", WEAPONS, weapon_field("bulletLifeTime", "1e999"), WEAPON_ERROR),
        ("weapons overflowing clip", WEAPONS, weapon_field("clipSize", "99999999999999"), RUNS),
        ("weapons overflowing reserve", WEAPONS, weapon_field("maxReserveBullets", "-99999999999999"), RUNS),
        ("weapons zero clip", WEAPONS, weapon_field("clipSize", "0"), RUNS),
        ("weapons zero fire rate", WEAPONS, weapon_field("bulletPerSecond", "0"), RUNS),
        ("weapons negative lifetime", WEAPONS, weapon_field("bulletLifeTime", "-5"), RUNS),
        ("weapons unknown firing mode", WEAPONS, weapon_field("firingMode", "BURST"), RUNS),
        ("weapons no m9", WEAPONS, replace("<name>m9</name>", "<name>m10</name>"), error("Could not load weapon: m9")),
        ("weapons missing image", WEAPONS, weapon_field("weaponImage", "data/images/weapons/none.png"),
         resource_error("data/images/weapons/none.png")),
        ("weapons device as image", WEAPONS, weapon_field("bulletImage", "/dev/zero"), resource_error("/dev/zero")),
        # zombies.xml
        ("zombies missing", ZOMBIES, missing, ZOMBIE_ERROR),
        ("zombies empty", ZOMBIES, empty, ZOMBIE_ERROR),
        ("zombies truncated", ZOMBIES, truncated, ZOMBIE_ERROR),
        ("zombies not xml", ZOMBIES, not_xml, ZOMBIE_ERROR),
        # Round 1 then spawns a kind nobody defines.
        ("zombies wrong root", ZOMBIES, wrap_roots("zombies", "horde"), error("Could not load zombie: walker")),
        ("zombies two roots", ZOMBIES, two_roots("zombies"), RUNS),
        ("zombies bom", ZOMBIES, bom, RUNS),
        ("zombies huge text", ZOMBIES, huge_comment, RUNS),
        ("zombies nan health", ZOMBIES, weapon_field("health", "nan"), ZOMBIE_ERROR),
        ("zombies inf speed", ZOMBIES, weapon_field("speed", "inf"), ZOMBIE_ERROR),
        ("zombies 1e999 speed", ZOMBIES, weapon_field("speed", "1e999"), ZOMBIE_ERROR),
        ("zombies overflowing points", ZOMBIES, weapon_field("pointsForKill", "99999999999999"), RUNS),
        ("zombies zero health", ZOMBIES, weapon_field("health", "0"), RUNS),
        ("zombies negative speed", ZOMBIES, weapon_field("speed", "-40"), RUNS),
        ("zombies huge speed", ZOMBIES, weapon_field("speed", "3e38"), RUNS),
        # test_map.svg
        ("level missing", LEVEL, missing, LEVEL_ERROR),
        ("level empty", LEVEL, empty, LEVEL_ERROR),
        ("level truncated", LEVEL, truncated, LEVEL_ERROR),
        ("level not xml", LEVEL, not_xml, LEVEL_ERROR),
        # Nothing of the level is read, not even a player: no game goes to the records, the run log counts.
        ("level wrong root", LEVEL, lambda d: d.replace(b"<svg\n", b"<drawing\n", 1).replace(b"</svg>", b"</drawing>"), RUNS,
         ["--log-rounds"]),
        ("level two roots", LEVEL, two_roots("svg"), RUNS),
        ("level bom", LEVEL, bom, RUNS),
        ("level huge text", LEVEL, huge_comment, RUNS),
        ("level nan coordinate", LEVEL, svg_append_to_main('<rect x="nan" y="5" width="50" height="50"><desc>wall</desc></rect>'), LEVEL_ERROR),
        ("level inf size", LEVEL, svg_append_to_main('<rect x="5" y="5" width="inf" height="50"><desc>wall</desc></rect>'), LEVEL_ERROR),
        ("level 1e999 marker", LEVEL, svg_append_to_main('<rect x="1e999" y="5" width="50" height="50"><desc>zombie_spawn</desc></rect>'), LEVEL_ERROR),
        ("level nan layer offset", LEVEL, replace('transform="translate(300,250)"', 'transform="translate(nan,250)"'), LEVEL_ERROR),
        ("level huge coordinates", LEVEL, svg_append_to_main('<rect x="3e38" y="-3e38" width="50" height="50"><desc>wall</desc></rect>'), LEVEL_ERROR),
        ("level huge door", LEVEL, svg_append_to_main('<rect x="0" y="0" width="400" height="3.4e38"><desc>door: cost=750</desc></rect>'), LEVEL_ERROR),
        ("level overflowing width", LEVEL, replace('width="2000"', 'width="99999999999999"'), RUNS),
        ("level zero size", LEVEL, lambda d: d.replace(b'width="2000"', b'width="0"', 1).replace(b'height="1500"', b'height="0"', 1), RUNS),
        ("level negative wall", LEVEL, svg_append_to_main('<rect x="100" y="100" width="-50" height="-30"><desc>wall</desc></rect>'), RUNS),
        ("level zero-size window and door", LEVEL, svg_append_to_main(
            '<rect x="100" y="100" width="0" height="0"><desc>window</desc></rect>'
            '<rect x="150" y="100" width="0" height="20"><desc>door: cost=5</desc></rect>'), RUNS),
        ("level zombie name over 99 characters", LEVEL, rule("zombie_spawn_rules: round 1 = 3 " + "z" * 150), RUNS),
        ("level round below 1", LEVEL, rule("zombie_spawn_rules: round 0 = 3 ghoul, round -4 = 2 ghoul"), RUNS),
        ("level huge round", LEVEL, rule("zombie_spawn_rules: round 2147483647 = 3 ghoul, round 99999999999 = 1 ghoul"), RUNS),
        ("level undefined zombie", LEVEL, svg_append_to_control("<text><desc>zombie_spawn_rules: round 1 = 3 ghoul</desc></text>"),
         error("Could not load zombie: ghoul")),
        ("level undefined pickup weapon", LEVEL, svg_append_to_main(
            '<rect x="100" y="100" width="50" height="50"><desc>weapon_pickup: type=laser</desc></rect>'),
         error("Could not load weapon: laser")),
        ("level device as floor texture", LEVEL, svg_append_to_main(
            '<rect x="100" y="100" width="50" height="50"><desc>floor: texture=../../../../dev/zero</desc></rect>'),
         resource_error("data/images/textures/../../../../dev/zero")),
        # the font: text is simply not drawn
        ("font missing", FONT, missing, RUNS),
        ("font zero bytes", FONT, empty, RUNS),
        ("font not a font", FONT, not_xml, RUNS),
        # the command line
        ("unknown option", None, None, error("unknown option '--bogus' (see --help)"), ["--bogus"]),
        ("stray argument", None, None, error("unexpected argument 'level.svg' (see --help)"), ["level.svg"]),
        ("missing level file", None, None, error("--level: no such level file: data/maps/none.svg"),
         ["--level", "data/maps/none.svg"]),
        ("level file is a folder", None, None, error("--level: no such level file: data/maps"), ["--level", "data/maps"]),
        ("fullscreen and windowed", None, None, error("choose one of --fullscreen and --windowed"),
         ["--fullscreen", "--windowed"]),
        ("another level file", "data/maps/other.svg", lambda _: open(os.path.join(REPO, LEVEL), "rb").read(), RUNS,
         ["--level", "data/maps/other.svg", "--windowed"]),
        ("another level file that is broken", "data/maps/other.svg", not_xml,
         error("Could not load level: data/maps/other.svg"), ["--level", "data/maps/other.svg"]),
        # watching and recording: a recording must fit the game's version and level, and be readable
        ("replay missing file", None, None, error("Could not read recording: none.replay"), ["--replay", "none.replay"]),
        ("replay corrupt file", "run.replay", recording(body="seed 1\n0 key_down W\n5 jump\n"),
         error("run.replay:5: unknown event 'jump' (key_down, key_up, button_down, button_up or cursor)"),
         ["--replay", "run.replay"]),
        ("replay binary garbage", "run.replay", image_bytes(b"\x00\xff\xfe" * 40000),
         error("run.replay:1: line longer than 4096 characters"), ["--replay", "run.replay"]),
        ("replay wrong level", "run.replay", recording(level="other_map 0123456789abcdef"),
         error("Recording is for level other_map, not test_map"), ["--replay", "run.replay"]),
        ("replay wrong version", "run.replay", recording(version="0.0.1"),
         error("Recording is for Rotmarch 0.0.1, not " + game_version()), ["--replay", "run.replay"]),
        ("replay without header", "run.replay", contents("seed 1\n0 key_down W\nframes 90\n"),
         error("Recording has no version line (it was not made by this version of Rotmarch)"),
         ["--replay", "run.replay"]),
        ("replay of a level edited since", "data", level_edited_after_recording,
         error("Recording is for another edit of level test_map: the level file has changed since"),
         ["--replay", "run.replay"]),
        ("replay that fits ends by itself", "run.replay", recording(), ENDS, ["--replay", "run.replay"]),
        ("record into a file, not a folder", "notafolder", contents("x"),
         error("Could not write recording: notafolder/run.replay (could not create the folder notafolder: "
               "Not a directory)"), ["--record", "notafolder/run.replay"]),
        ("record over a folder", None, None, error("Could not write recording: data (not a regular file)"),
         ["--record", "data"]),
        ("record a game", None, None, RUNS, ["--record", "run.replay", "--seed", "5"]),
        ("bot plays", None, None, RUNS, ["--bot", "--seed", "3"]),
        # the player's files: the game starts with defaults, warns once and keeps the bad file aside
        ("settings corrupt", SETTINGS, contents("master_volume = = 1\n\x00junk"),
         runs_with(SETTINGS + " is not valid TOML", leaves=[SETTINGS + ".bad"], gone=[SETTINGS])),
        ("settings empty", SETTINGS, empty, runs_with(SETTINGS + " is empty", leaves=[SETTINGS + ".bad"], gone=[SETTINGS])),
        ("settings a folder", SETTINGS + "/inside", contents(""),
         runs_with(SETTINGS + " cannot be read (it is a folder)", leaves=[SETTINGS + ".bad/inside"], gone=[SETTINGS])),
        ("settings bad values", SETTINGS, contents("master_volume = 3\nfullscreen = \"yes\"\nshow_fps = true\n"),
         runs_with(SETTINGS + " has bad values for master_volume, fullscreen;", leaves=[SETTINGS, SETTINGS + ".bad"])),
        ("settings level gone", SETTINGS, contents('level = "data/maps/gone.svg"\n'),
         runs_with("the level file data/maps/gone.svg chosen in the settings is not there", leaves=[SETTINGS])),
        ("settings level broken", SETTINGS, contents('level = "data/fonts/VeraBd.ttf"\n'),
         error("Could not load level: data/fonts/VeraBd.ttf")),
        # The game closed counts as a game played: a fresh records file holds it beside the bad one.
        ("records corrupt", RECORDS, contents("[test_map\nbest_round = 3\n"),
         runs_with(RECORDS + " is not valid TOML", leaves=[RECORDS + ".bad", RECORDS])),
        # a file where the game's folder should be: no one, root included, can write there
        ("config folder unwritable", CONFIG_HOME, contents("not a folder"), RUNS),
        # No records can be kept: the run log counts the frames played.
        ("data folder unwritable", DATA_HOME, contents("not a folder"), RUNS, ["--log-rounds"]),
        # sounds: the game plays on without the one that cannot be read
        ("sound shot missing", SHOT, missing, sound_warning(SHOT)),
        ("sound groan zero bytes", GROAN, empty, sound_warning(GROAN)),
        ("sound sting not a sound", STING, not_xml, sound_warning(STING)),
        ("sound sting truncated", STING, truncated, sound_warning(STING)),
        ("sound ambient loop missing", AMBIENT, missing, sound_warning(AMBIENT)),
        ("weapons fireSound names a missing file", WEAPONS, weapon_field("fireSound", "data/sounds/none.wav"),
         sound_warning("data/sounds/none.wav")),
        ("zombies groanSound names a device", ZOMBIES, weapon_field("groanSound", "/dev/zero"),
         sound_warning("/dev/zero")),
        ("sounds all there", WEAPONS, unchanged, Warns()),
        # no audio device: one line, and silence
        ("no audio device", WEAPONS, unchanged, Warns(NO_DEVICE_WARNING), [], NO_DEVICE),
        ("no audio device and a sound missing", SHOT, missing, Warns(NO_DEVICE_WARNING), [], NO_DEVICE),
    ]
    images = [
        "data/images/player/player.png",
        "data/images/objects/door.png",
        "data/images/textures/granite.png",
        "data/images/textures/bricks.jpg",
        "data/images/textures/wood.png",
        "data/images/textures/grass.png",
        "data/images/weapons/m9.png",
        "data/images/bullets/m9.png",
        "data/images/weapons/lmg.png",
        "data/images/zombies/walker.png",
        "data/images/effects/blood_pool.png",
    ]
    for image in images:
        name = os.path.relpath(image, "data/images")
        table += [
            (name + " missing", image, missing, resource_error(image)),
            (name + " zero bytes", image, empty, resource_error(image)),
            (name + " not an image", image, not_xml, resource_error(image)),
            (name + " 1x1", image, image_bytes(png(1, 1)), RUNS),
        ]
    table.append(("granite.png wider than the GPU limit", "data/images/textures/granite.png",
                  image_bytes(png(40000, 2)), resource_error("data/images/textures/granite.png")))
    # Where the data is found: $ROTMARCH_DATA, ./data, the installed folder; the first whole one wins.
    elsewhere = {"ROTMARCH_DATA": "{work}/elsewhere"}
    table += [
        ("no data folder", "data", folder_removed, no_data("./data")),
        ("data only where ROTMARCH_DATA points", "data", folder_moved("elsewhere"), RUNS, [], elsewhere),
        ("ROTMARCH_DATA a missing folder, no data folder", "data", folder_removed,
         no_data("$ROTMARCH_DATA={work}/nowhere", "./data"),
         [], {"ROTMARCH_DATA": "{work}/nowhere"}),
        ("ROTMARCH_DATA lacking the level, data folder whole", "data",
         folder_copied("elsewhere", in_copy=("maps/test_map.svg", missing)), RUNS, [], elsewhere),
        # Neither is whole: the first is read, and a missing font leaves the texts undrawn.
        ("ROTMARCH_DATA lacking the font, data folder lacking zombies", "data",
         folder_copied("elsewhere", in_copy=("fonts/VeraBd.ttf", missing), in_original=("xml/zombies.xml", missing)),
         RUNS, [], elsewhere),
        ("ROTMARCH_DATA lacking zombies, data folder lacking the font", "data",
         folder_copied("elsewhere", in_copy=("xml/zombies.xml", missing), in_original=("fonts/VeraBd.ttf", missing)),
         error("Could not load zombie data: {work}/elsewhere/xml/zombies.xml"), [], elsewhere),
        ("ROTMARCH_DATA whole wins over a broken data folder", "data",
         folder_copied("elsewhere", in_original=("xml/zombies.xml", not_xml)), RUNS, [], elsewhere),
        ("ROTMARCH_DATA is read, not the data folder", "data",
         folder_copied("elsewhere", in_copy=("xml/zombies.xml", not_xml)),
         error("Could not load zombie data: {work}/elsewhere/xml/zombies.xml"), [], elsewhere),
    ]
    table.append(("blood_pool.png wider than the effects take", "data/images/effects/blood_pool.png",
                  image_bytes(png(4000, 2)), resource_error("data/images/effects/blood_pool.png")))
    return table


class Display:
    """A virtual X server with a window manager, shared by all cases."""

    def __enter__(self):
        for number in range(140, 200):
            if not os.path.exists("/tmp/.X11-unix/X%d" % number) and not os.path.exists("/tmp/.X%d-lock" % number):
                break
        self.name = ":%d" % number
        self.env = dict(os.environ, DISPLAY=self.name)
        # Each case says where the data is; the caller's choice would hide it.
        self.env.pop("ROTMARCH_DATA", None)
        self.server = subprocess.Popen(["Xvfb", self.name, "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.time() + 30
        while not os.path.exists("/tmp/.X11-unix/X%d" % number):
            if time.time() > deadline:
                raise RuntimeError("Xvfb did not start")
            time.sleep(0.1)
        self.manager = subprocess.Popen(["openbox"], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Close requests go through the window manager: wait until it manages the screen.
        while subprocess.run(["wmctrl", "-m"], env=self.env, capture_output=True).returncode != 0:
            if time.time() > deadline:
                raise RuntimeError("the window manager did not start")
            time.sleep(0.1)
        return self

    def __exit__(self, *_):
        for process in (self.manager, self.server):
            process.terminate()
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()


def window_shown(pid, env):
    """True once the game's window is mapped and viewable on the screen."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", "Rotmarch"], env=env,
                           capture_output=True, text=True)
    return bool(found.stdout.split())


def close_window(process, env):
    """Asks the window manager to close the game's window, as a player would, and returns the exit status.
    The request is repeated: on a busy machine the window manager may not be managing the window yet."""
    deadline = time.time() + 60
    while time.time() < deadline:
        subprocess.run(["wmctrl", "-c", "Rotmarch"], env=env)
        try:
            return process.wait(2)
        except subprocess.TimeoutExpired:
            pass
    process.kill()
    return "hung after close"


def is_running(expected):
    return expected == RUNS or isinstance(expected, (RunsWith, Warns))


def frames_played(text, work):
    """Game frames the closed game played: from its run log's summary when it wrote one, else from the
    play time its records kept; None when neither says."""
    summary = re.search(r"^summary frames (\d+) ", text, re.MULTILINE)
    if summary:
        return int(summary.group(1))
    try:
        with open(os.path.join(work, RECORDS), "rb") as f:
            records = tomllib.load(f)
    except (OSError, tomllib.TOMLDecodeError):
        return None
    seconds = sum(level.get("play_seconds", 0) for level in records.values() if isinstance(level, dict))
    return round(seconds * FRAME_RATE)


def break_file(work, path, mutate):
    """Writes the case's content at path (folders made as needed); a mutation returning None deletes."""
    target = os.path.join(work, path)
    original = b""
    if os.path.exists(target):
        with open(target, "rb") as f:
            original = f.read()
    broken = mutate(original)
    if broken is None:
        os.remove(target)
        return
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with open(target, "wb") as f:
        f.write(broken)


def mutate_file(target, mutate):
    with open(target, "rb") as f:
        original = f.read()
    broken = mutate(original)
    if broken is None:
        os.remove(target)
    else:
        with open(target, "wb") as f:
            f.write(broken)


def installed_data(binary):
    """The installed data folder the binary looks in last: ../share/rotmarch beside it."""
    return os.path.normpath(os.path.join(os.path.dirname(os.path.realpath(binary)), "..", "share", "rotmarch"))


def game_data(binary):
    """The data folder the game is given, where the end-to-end scripts find it."""
    found = subprocess.run(["bash", "-c", 'REPO="$1"; source "$1/tests/e2e/lib/begin.sh"; game_data "$2"', "-", REPO,
                            binary], capture_output=True, text=True, check=True)
    return found.stdout.strip()


def lone_binary(binary, folder):
    """The binary hard-linked (or copied) into folder, where no data folder stands beside it: on a broken
    data/ in its working directory it cannot fall back to its build's data folder."""
    lone = os.path.join(folder, os.path.basename(binary))
    try:
        os.link(binary, lone)
    except OSError:
        shutil.copy2(binary, lone)
    return lone


def run_case(binary, data, display, play_seconds, name, path, mutate, expected, arguments=(), case_env=None):
    """Runs binary (with no data beside it) on a copy of data. Returns the problems found, what the game
    printed, whether a running game was closed before it had played enough (to be tried again with a longer
    wait), and the frames a closed game played a second of the wall clock (None when not known)."""
    work = tempfile.mkdtemp(prefix="rotmarch-matrix-")

    def placed(text):
        beside = os.path.join(os.path.dirname(binary), "data")
        return text.replace("{work}", work).replace("{beside}", beside).replace("{installed}", installed_data(binary))

    try:
        # The copy follows the build's links to the checkout's files, so that breaking it leaves them be.
        shutil.copytree(data, os.path.join(work, "data"), symlinks=False)
        target = os.path.join(work, path) if path is not None else None
        if target is not None and os.path.isdir(target) and os.path.basename(path) == "data":
            mutate(target)
        elif path is not None:
            break_file(work, path, mutate)
        if isinstance(expected, str):
            expected = placed(expected)
        # The player's files stay in the scratch folder, whatever this machine's user has.
        player = {"XDG_CONFIG_HOME": os.path.join(work, CONFIG_HOME), "XDG_DATA_HOME": os.path.join(work, DATA_HOME)}
        env = dict(display.env, **SANITIZER_ENV, **player, **NULL_DEVICE)
        env.update({key: placed(value) for key, value in (case_env or {}).items()})
        arguments = list(arguments)
        if any(a in DRIVEN for a in arguments) and "--log-rounds" not in arguments:
            arguments.append("--log-rounds")
        out = open(os.path.join(work, "out.txt"), "w+")
        process = subprocess.Popen([binary] + arguments, cwd=work, env=env, stdout=out, stderr=subprocess.STDOUT)
        status, shown_at, closed = None, None, False
        deadline = time.time() + 90
        while time.time() < deadline:
            status = process.poll()
            if status is not None:
                break
            if shown_at is None and window_shown(process.pid, display.env):
                shown_at = time.time()
            # A running game plays on until round 1 has spawned, then is closed; every other case ends by itself.
            if is_running(expected) and shown_at is not None and time.time() - shown_at > play_seconds:
                status = close_window(process, display.env)
                closed, played = True, time.time() - shown_at
                break
            time.sleep(0.1)
        else:
            process.kill()
            status = "timed out"
        out.seek(0)
        text = out.read()
        out.close()
        problems = []
        if any(mark in text for mark in SANITIZER_MARKS):
            problems.append("sanitizer report")
        too_short, rate = False, None
        if is_running(expected) or expected == ENDS:
            if shown_at is None:
                problems.append("the window was never shown")
            if is_running(expected) and not closed:
                problems.append("ended by itself (status %s) before the close request" % status)
            elif expected == ENDS and closed:
                problems.append("had to be closed")
            elif status != 0:
                problems.append("expected to exit 0, got status %s" % status)
            if "Error:" in text:
                problems.append("unexpected error line")
        if is_running(expected) and closed and status == 0:
            frames = frames_played(text, work)
            if frames is None:
                problems.append("no records and no run log say how long it played")
            elif name not in DRAWN_SLOWLY:
                rate = frames / max(played, 0.1)
            if frames is not None and frames < (SLOW_FRAMES if name in DRAWN_SLOWLY else PLAY_FRAMES):
                needed = SLOW_FRAMES if name in DRAWN_SLOWLY else PLAY_FRAMES
                problems.append("closed after %d frames, before it had played %d" % (frames, needed))
                too_short = True
        if isinstance(expected, RunsWith):
            warnings = [l for l in text.splitlines() if l.startswith("Warning: ")]
            if len(warnings) != 1 or expected.warning not in warnings[0]:
                problems.append("expected one warning with %r, got %r" % (expected.warning, warnings))
            for left in expected.leaves:
                if not os.path.lexists(os.path.join(work, left)):
                    problems.append("expected %s to be left" % left)
            for gone in expected.gone:
                if os.path.lexists(os.path.join(work, gone)) and not written_afresh(os.path.join(work, gone)):
                    problems.append("expected %s to be moved aside (gone, or written afresh by the game)" % gone)
        elif isinstance(expected, Warns):
            lines = text.splitlines()
            warnings = [l for l in lines if l.startswith("Warning: ")]
            if warnings != expected.lines:
                problems.append("expected warnings %r, got %r" % (expected.lines, warnings))
            chatter = [l for l in lines if SOUND_CHATTER.search(l) and l not in expected.lines]
            if chatter:
                problems.append("more said about sound: %r" % chatter[:3])
        elif expected not in (RUNS, ENDS):
            lines = [l for l in text.splitlines() if l.startswith("Error: ")]
            if status != 255:
                problems.append("expected status 255, got %s" % status)
            if lines != [expected]:
                problems.append("expected %r, got %r" % (expected, lines))
        return problems, text, too_short, rate
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    built = os.path.realpath(sys.argv[1])
    # The data the build assembled beside the binary, which the cases copy and break.
    data = game_data(built)
    selected = sys.argv[2] if len(sys.argv) > 2 else ""
    failures = 0
    table = [c for c in cases() if selected in c[0]]
    lone_folder = tempfile.mkdtemp(prefix="rotmarch-matrix-binary-")
    binary = lone_binary(built, lone_folder)
    # Frames a second the game is seen to play, learnt from the cases closed so far: a sanitizer build or a busy
    # machine plays far fewer than the frame limit, and every running case waits for its frames alike.
    rate = FRAME_RATE
    with Display() as display:
        for case in table:
            name, expected = case[0], case[3]
            started = time.time()
            # A busy machine plays fewer frames in the same wall-clock time: a game closed too early is
            # played again for longer.
            play_seconds = PLAY_FRAMES / rate * 1.2
            for _ in range(PLAY_TRIES):
                problems, text, too_short, seen = run_case(binary, data, display, play_seconds, *case)
                if seen:
                    rate = min(max(seen, 1.0), FRAME_RATE)
                if not too_short:
                    break
                play_seconds = max(play_seconds * 2, PLAY_FRAMES / rate * 1.2)
            verdict = "PASS" if not problems else "FAIL"
            runs = expected == RUNS or isinstance(expected, RunsWith)
            kind = ("warns" if isinstance(expected, Warns) else "runs" if runs else
                    "ends" if expected == ENDS else "error")
            print("%s  %-45s %-30s %5.1fs %s" % (verdict, name, kind,
                                                time.time() - started, "; ".join(problems)), flush=True)
            if problems:
                failures += 1
                print("    | " + "\n    | ".join(text.splitlines()[-25:]), flush=True)
    shutil.rmtree(lone_folder, ignore_errors=True)
    print("%d of %d cases failed" % (failures, len(table)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

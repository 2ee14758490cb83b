#!/usr/bin/env python3
"""Plays the real game window on an X display with real clicks, as a new player would.

Run by scripts/window-play, which builds the game and gives this a display of its own:

    window_play.py PROGRAM OUT_FOLDER

From a new player folder: the loading screen, the main menu's play button, levels 1 to 5 won by
clicking items and the screens between them clicked through; then the window resized inside a
level, where the screen must show whole and clicks must still land; then a quit inside a level by
closing the window, and another by SIGKILL, each followed by a new start that must charge one life
and keep everything else earned. Pictures of the window go to OUT_FOLDER as PNG.

Where to click comes from the game's screen report (the developer setting devtools.screenReport),
in screen pixels from the lower left; the way from there to the window's pixels is worked out here
from the window's size alone, so that a fault in the game's own mapping makes clicks miss.

Prints one line of what it saw and exits with 0, or with 1 and the reason on any failure.
"""

import ctypes
import json
import math
import os
import signal
import struct
import subprocess
import sys
import time
import zlib

MENU = "UIForm/Canvas_Main"
LOADING = "UIForm/Canvas_Loading"
LEVEL = "UIForm/Canvas_Touch"
REWARD = "UIForm/Canvas_GameReward"
COMPLETE = "UIForm/Canvas_Success"
UNLOCK = "UIForm/Canvas_UnlockItem"
PAUSE = "UIForm/Canvas_Puse"
CHEST = "UIForm/Canvas_MainBoxOpenAuto"
# Forms that mean the level was lost: the loss banner and what follows it.
LOST = ("UIForm/Canvas_BannersUI", "UIForm/Canvas_TimeUp", "UIForm/Canvas_OutOfBox",
        "UIForm/Canvas_Fail", "UIForm/Canvas_FailToStay")

LEVELS = 5
ROW_SLOTS = 7
TRIPLE = 3
BOOSTERS = ("hint", "undo", "freeze", "shuffle")

# Seconds: how long the pointer stays down in a click, how long after a tap before the board is
# read again, how much game time a tapped item may take to leave the box, and the longest waits
# for the window, a form and a level.
PRESS = 0.06
AFTER_TAP = 0.2
ITEM_TAKEN = 1.5
WINDOW_WAIT = 30
# Seconds of game time that the main menu stays on top before it counts as settled, since a chest
# that is due opens over it a moment after it shows; and that a chest's opening and collection
# take before its box may be tapped again.
MENU_SETTLES = 2.5
CHEST_OPENS = 6
FORM_WAIT = 30
LEVEL_WAIT = 120


class Failure(Exception):
    pass


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


# --- Pictures ------------------------------------------------------------------------------------

def grab(window):
    """The window's pixels as (width, height, rows of RGB bytes), from the X server."""
    data = subprocess.run(["xwd", "-silent", "-id", str(window)], check=True,
                          capture_output=True).stdout
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    masks = fields[14:17]
    colours = fields[19]
    if bits_per_pixel != 32:
        raise Failure(f"the display has {bits_per_pixel} bits a pixel; 32 are needed")
    start = header_size + colours * 12
    # Each channel is one byte of the pixel: its place in memory follows from its mask and the
    # byte order.
    places = []
    for mask in masks:
        shift = (mask & -mask).bit_length() - 1
        if mask >> shift != 0xFF or shift % 8:
            raise Failure(f"the display's colour masks {[hex(m) for m in masks]} are not bytes")
        places.append(shift // 8 if byte_order == 0 else 3 - shift // 8)
    rows = []
    for y in range(height):
        line = data[start + y * bytes_per_line:start + y * bytes_per_line + width * 4]
        row = bytearray(width * 3)
        for channel, place in enumerate(places):
            row[channel::3] = line[place::4]
        rows.append(bytes(row))
    return width, height, rows


def write_png(path, picture):
    width, height, rows = picture

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    raw = b"".join(b"\0" + row for row in rows)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw, 6)))
        out.write(chunk(b"IEND", b""))


def pixel(picture, x, y):
    row = picture[2][y]
    return tuple(row[x * 3:x * 3 + 3])


# --- Closing a window as the desktop does --------------------------------------------------------

class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class Event(ctypes.Union):
    # An XEvent is 24 longs, whatever kind it holds.
    _fields_ = [("client", ClientMessage), ("pad", ctypes.c_long * 24)]


def ask_to_close(window):
    """Sends the window the request that a desktop's close button sends."""
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.POINTER(Event)]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    if not display:
        raise Failure("the display cannot be opened to close the window")
    client_message = 33
    event = Event()
    event.client.type = client_message
    event.client.window = window
    event.client.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.client.format = 32
    event.client.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    event.client.data[1] = 0
    x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))
    x11.XFlush(display)
    x11.XCloseDisplay(display)


# --- The game ------------------------------------------------------------------------------------

class Game:
    """One run of the game's program in its window, read through its screen report."""

    def __init__(self, program, home, out):
        self.report_file = os.path.join(home, "screen.json")
        if os.path.exists(self.report_file):
            os.remove(self.report_file)
        self.out = out
        self.log = open(os.path.join(out, "game.log"), "a")
        self.process = subprocess.Popen(
            [program, "--set", f"devtools.screenReport={self.report_file}"],
            stdout=self.log, stderr=subprocess.STDOUT)
        self.window = self.find_window()
        self.notes = open(os.path.join(out, "clicks.log"), "a")
        self.last = None

    def find_window(self):
        deadline = time.monotonic() + WINDOW_WAIT
        while time.monotonic() < deadline:
            self.check_alive()
            found = subprocess.run(["xdotool", "search", "--pid", str(self.process.pid),
                                    "--name", "^Plume$"], capture_output=True, text=True)
            if found.returncode == 0 and found.stdout.split():
                return int(found.stdout.split()[0])
            time.sleep(0.1)
        raise Failure("no window appeared")

    def note(self, line):
        """A line of what was done, with the time, for reading after a failure."""
        self.notes.write(f"{time.monotonic():.2f} {line}\n")
        self.notes.flush()

    def check_alive(self):
        if self.process.poll() is not None:
            raise Failure(f"the game ended by itself with {self.process.returncode}")

    # The report.

    def report(self, newer_than=None, wait=5.0):
        """The latest report, one written after the frame `newer_than` if that is given."""
        deadline = time.monotonic() + wait
        while True:
            self.check_alive()
            try:
                with open(self.report_file) as file:
                    report = json.load(file)
                if newer_than is None or report["frame"] > newer_than:
                    self.last = report
                    return report
            except (OSError, ValueError):
                pass
            if time.monotonic() > deadline:
                raise Failure("the game stopped writing its screen report")
            time.sleep(0.02)

    def fresh(self):
        return self.report(self.last["frame"] if self.last else None)

    def top(self, report):
        shown = [form for form in report["forms"] if not form["hidden"]]
        return shown[-1] if shown else None

    def until(self, path, wait=FORM_WAIT, on_top=True):
        deadline = time.monotonic() + wait
        while time.monotonic() < deadline:
            report = self.fresh()
            top = self.top(report)
            if on_top and top and top["path"] == path:
                return report
            if not on_top and any(form["path"] == path for form in report["forms"]):
                return report
            time.sleep(0.05)
        raise Failure(f"{path} did not open; open were {self.form_paths()}")

    def form_paths(self):
        return [form["path"] for form in self.last["forms"]] if self.last else []

    # The window.

    def size(self):
        shell = run("xdotool", "getwindowgeometry", "--shell", str(self.window))
        values = dict(line.split("=", 1) for line in shell.split())
        return int(values["WIDTH"]), int(values["HEIGHT"])

    def fit(self):
        """Where the phone's screen lies in the window: the left and top edges in window pixels,
        the window pixels a screen pixel, and the screen drawn, in window pixels."""
        width, height = self.size()
        screen_w, screen_h = self.last["screen"]
        scale = min(width / screen_w, height / screen_h)
        shown_w, shown_h = round(screen_w * scale), round(screen_h * scale)
        left = math.floor((width - shown_w) / 2)
        bottom = math.floor((height - shown_h) / 2)
        return left, height - bottom - shown_h, scale, shown_w, shown_h

    def to_window(self, point):
        left, top, scale, _, shown_h = self.fit()
        return round(left + point[0] * scale), round(top + shown_h - point[1] * scale)

    def click(self, point):
        x, y = self.to_window(point)
        run("xdotool", "mousemove", "--window", str(self.window), str(x), str(y),
            "mousedown", "1", "sleep", str(PRESS), "mouseup", "1")

    def button(self, report, form_path, child):
        for form in report["forms"]:
            if form["path"] != form_path:
                continue
            for button in form["buttons"]:
                if button["path"] == child:
                    return button
        return None

    def press(self, form_path, child, wait=FORM_WAIT):
        """Clicks the button once a tap at its middle reaches it and it holds still, as a player
        waits for a popup to finish coming in."""
        deadline = time.monotonic() + wait
        seen = None
        while time.monotonic() < deadline:
            report = self.fresh()
            button = self.button(report, form_path, child)
            if button and button["takes"] and seen == button["rect"]:
                x, y, w, h = button["rect"]
                self.note(f"frame {report['frame']}: {form_path} {child}")
                self.click((x + w / 2, y + h / 2))
                return
            seen = button["rect"] if button else None
            time.sleep(0.05)
        raise Failure(f"{form_path} {child} never took a click; open were {self.form_paths()}")

    def shot(self, name):
        write_png(os.path.join(self.out, name), grab(self.window))

    def resize(self, width, height):
        run("xdotool", "windowsize", str(self.window), str(width), str(height))
        deadline = time.monotonic() + 5
        while self.size() != (width, height):
            if time.monotonic() > deadline:
                raise Failure(f"the window did not take the size {width}x{height}")
            time.sleep(0.05)
        # The frame drawn at the new size.
        for _ in range(3):
            self.fresh()

    def close(self):
        ask_to_close(self.window)
        try:
            code = self.process.wait(timeout=15)
        except subprocess.TimeoutExpired:
            raise Failure("the game did not end when its window was closed")
        if code != 0:
            raise Failure(f"the game ended with {code} when its window was closed")

    def kill(self):
        self.process.send_signal(signal.SIGKILL)
        self.process.wait()

    def keep_evidence(self):
        """The window and the last report as they were at a failure."""
        if self.process.poll() is not None:
            return
        try:
            self.shot("failure.png")
            with open(os.path.join(self.out, "failure-report.json"), "w") as file:
                json.dump(self.report(), file, indent=1)
        except (Failure, OSError, subprocess.CalledProcessError):
            pass

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.log.close()
        self.notes.close()


# --- Playing -------------------------------------------------------------------------------------

def held(row):
    """What the row keeps of each kind once its triples have gone, and the slots left."""
    counts = {}
    for kind in row:
        counts[kind] = counts.get(kind, 0) + 1
    kept = {kind: count % TRIPLE for kind, count in counts.items() if count % TRIPLE}
    return kept, ROW_SLOTS - sum(kept.values())


def choose(board):
    """The kind a careful player takes next: one that can be finished now, fewest missing first,
    else one brought closer while the row keeps room, else the one that fills it least badly."""
    kept, free_slots = held(board["row"])
    reach = {}
    for item in board["items"]:
        reach[item["kind"]] = reach.get(item["kind"], 0) + 1
    if not reach:
        return None
    finishable = [(TRIPLE - kept.get(kind, 0), -count, kind) for kind, count in reach.items()
                  if count >= TRIPLE - kept.get(kind, 0) and TRIPLE - kept.get(kind, 0) <= free_slots]
    if finishable:
        return min(finishable)[2]
    closer = [(-kept.get(kind, 0), -count, kind) for kind, count in reach.items()
              if free_slots - 1 >= 2 and TRIPLE - kept.get(kind, 0) - 1 <= free_slots - 1]
    if closer:
        return min(closer)[2]
    return min((-kept.get(kind, 0), kind) for kind in reach)[1]


def target(board, kind):
    items = [item for item in board["items"] if item["kind"] == kind]
    items.sort(key=lambda item: not item["resting"])
    return items[0]


def check_not_lost(report):
    lost = [form["path"] for form in report["forms"] if form["path"] in LOST]
    if lost:
        raise Failure(f"level {report['player']['level']} was lost ({lost[0]} opened)")


def take_item(game):
    """Clicks one item by the careful choice and sees it leave the box; false if none can be
    reached now."""
    report = game.fresh()
    board = report["board"]
    if not board or not board["items"]:
        return False
    kind = choose(board)
    item = target(board, kind)
    free = board["free"]
    held_before = board["row"].count(kind)
    game.click((item["x"], item["y"]))
    game.note(f"frame {report['frame']}: kind {kind} at ({item['x']:.0f}, {item['y']:.0f}), "
              f"resting {item['resting']}, row {board['row']}")
    while True:
        after = game.fresh()
        check_not_lost(after)
        if after["board"] and after["board"]["free"] < free:
            break
        if after["seconds"] - report["seconds"] > ITEM_TAKEN:
            raise Failure(f"a click on an item of kind {kind} at ({item['x']:.0f}, "
                          f"{item['y']:.0f}) took nothing")
        time.sleep(0.03)
    # An item at rest is where the report put it, so the click must have taken that one: its
    # kind's count in the row changes, by one more or by a triple gone.
    if item["resting"] and after["board"]["row"].count(kind) == held_before:
        raise Failure(f"a click on a resting item of kind {kind} at ({item['x']:.0f}, "
                      f"{item['y']:.0f}) took another: the row went from {board['row']} to "
                      f"{after['board']['row']}")
    time.sleep(AFTER_TAP)
    return True


def unlock_booster(game, number):
    """Clicks the unlock popup's OK and sees three of a booster land; returns its name."""
    if number == 3:
        game.shot("06-booster-unlock.png")
    before = game.last["player"]
    game.press(UNLOCK, "Bg/OkBtn")
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        after = game.fresh()["player"]
        gained = [name for name in BOOSTERS if after[name] > before[name]]
        if gained:
            if after[gained[0]] - before[gained[0]] != 3:
                raise Failure(f"level {number} unlocked {after[gained[0]] - before[gained[0]]} "
                              f"of {gained[0]}, not three")
            return gained[0]
        time.sleep(0.1)
    raise Failure(f"the unlock popup of level {number} gave no booster")


def win_level(game, number, pictures):
    """Wins the level under way by clicking items; returns the clicks and the boosters that its
    start unlocked."""
    report = game.until(LEVEL)
    level = report["player"]["level"]
    if level != number:
        raise Failure(f"level {level} began where level {number} was due")
    begun = time.monotonic()
    deadline = begun + LEVEL_WAIT
    taps = 0
    unlocked = []
    game.note(f"level {number} begins at frame {report['frame']}")
    while time.monotonic() < deadline:
        report = game.fresh()
        check_not_lost(report)
        top = game.top(report)
        if top and top["path"] == REWARD:
            break
        if top and top["path"] == UNLOCK:
            unlocked.append(unlock_booster(game, number))
            continue
        board = report["board"]
        if top and top["path"] == LEVEL and board and board["free"] > 0:
            if take_item(game):
                taps += 1
                if taps == 3 and number in pictures:
                    game.shot(pictures[number])
                continue
        time.sleep(0.05)
    else:
        raise Failure(f"level {number} was not won in {LEVEL_WAIT} s")
    game.note(f"level {number} won by {taps} clicks in {time.monotonic() - begun:.1f} s, "
              f"at frame {game.last['frame']}")
    return taps, unlocked


def between_levels(game, number):
    """From the star reward through level complete into the next level."""
    game.until(REWARD)
    if number == 1:
        game.shot("04-star-reward.png")
    game.press(REWARD, "Bg/Claim")
    game.until(COMPLETE)
    if number == 1:
        game.shot("05-level-complete.png")
    game.press(COMPLETE, "Bg/PlayBtn")


def through_menu(game):
    """From the start to the main menu, opening every chest that is due there. Returns the
    player as the menu first showed, before any chest paid, and the report once the menu has
    stayed on top for MENU_SETTLES seconds of game time."""
    deadline = time.monotonic() + LEVEL_WAIT
    first = None
    settled_from = None
    opened_at = None
    shown = None
    while time.monotonic() < deadline:
        report = game.fresh()
        top = game.top(report)
        path = top["path"] if top else None
        now = report["seconds"]
        if path != shown:
            game.note(f"{path} on top at {now:.1f} s")
            shown = path
        if path in (MENU, CHEST) and first is None:
            first = report["player"]
        if path == MENU and game.button(report, MENU, "Bg/Home/PlayBtn"):
            settled_from = now if settled_from is None else settled_from
            if now - settled_from >= MENU_SETTLES:
                return first, report
        else:
            settled_from = None
        box = game.button(report, CHEST, "Bg/Btn") if path == CHEST else None
        # One tap opens the box; the rewards then fly and are collected by themselves, and the
        # next chest, if one is due, comes closed.
        if box and box["takes"] and (opened_at is None or now - opened_at >= CHEST_OPENS):
            x, y, w, h = box["rect"]
            game.note(f"chest opened at {now:.1f} s with {report['player']}")
            game.click((x + w / 2, y + h / 2))
            opened_at = now
        time.sleep(0.1)
    raise Failure(f"the main menu did not come; open were {game.form_paths()}")


def check_whole_screen(game, name):
    """The screen must fill the middle of the window as large as fits, with the bars beside it
    plain: the picture's edges of content lie where the fit puts them, within two pixels."""
    picture = grab(game.window)
    write_png(os.path.join(game.out, name), picture)
    width, height, _ = picture
    left, top, _, shown_w, shown_h = game.fit()
    bar = pixel(picture, 0, 0) if (left > 2 or top > 2) else None
    middle_x, middle_y = left + shown_w // 2, top + shown_h // 2

    def differs(x, y):
        return bar is None or pixel(picture, x, y) != bar

    # Just inside each edge of the screen something is drawn: the screen reaches its edges.
    inside = [(left + 2, middle_y), (left + shown_w - 3, middle_y), (middle_x, top + 2),
              (middle_x, top + shown_h - 3)]
    # Just outside, where there is a bar, nothing is.
    outside = []
    if left > 2:
        outside += [(left - 3, middle_y), (left + shown_w + 2, middle_y)]
    if top > 2:
        outside += [(middle_x, top - 3), (middle_x, top + shown_h + 2)]
    for x, y in inside:
        if not differs(x, y):
            raise Failure(f"{width}x{height}: the screen does not reach ({x}, {y})")
    for x, y in outside:
        if differs(x, y):
            raise Failure(f"{width}x{height}: something is drawn beyond the screen at ({x}, {y})")
    colours = {pixel(picture, x, y) for x in range(left, left + shown_w, 7)
               for y in range(top, top + shown_h, 7)}
    if len(colours) < 20:
        raise Failure(f"{width}x{height}: the window shows almost nothing ({len(colours)} colours)")


def clicks_land(game, size):
    """In a level at the window's new size: an item clicked leaves the box, and the pause
    button opens the pause form, whose close button returns to the level."""
    game.until(LEVEL)
    deadline = time.monotonic() + 10
    while not take_item(game):
        if time.monotonic() > deadline:
            raise Failure(f"{size}: no item could be reached")
        time.sleep(0.1)
    game.press(LEVEL, "Bg/TopBg/Pause")
    game.until(PAUSE)
    game.press(PAUSE, "Bg/Close")
    game.until(LEVEL)


def earned(player):
    return {key: value for key, value in player.items() if key != "lives"}


def quit_and_return(program, home, out, game, how, picture):
    """Quits inside a level, starts again, and checks that one life went and nothing else."""
    game.until(LEVEL)
    before = game.fresh()["player"]
    if how == "close":
        game.close()
    else:
        game.kill()
    game.stop()
    again = Game(program, home, out)
    try:
        after, _ = through_menu(again)
        # The window comes back at the size it was left at, with the screen whole in it.
        check_whole_screen(again, picture)
        if after["lives"] != before["lives"] - 1:
            raise Failure(f"after a {how} inside a level the lives went from {before['lives']} to "
                          f"{after['lives']}; one was due")
        if earned(after) != earned(before):
            raise Failure(f"after a {how} the game came back with {earned(after)}, "
                          f"not {earned(before)}")
        again.press(MENU, "Bg/Home/PlayBtn")
        again.until(LEVEL)
        if again.fresh()["player"]["level"] != before["level"]:
            raise Failure(f"after a {how} the level under way was not the one left")
        return again, before["lives"], after["lives"]
    except Failure:
        again.keep_evidence()
        again.stop()
        raise
    except BaseException:
        again.stop()
        raise


def play(program, out):
    home = os.environ["HOME"]
    begun = time.monotonic()
    game = Game(program, home, out)
    try:
        report = game.until(LOADING, on_top=False)
        game.shot("01-loading.png")
        through_menu(game)
        game.shot("02-main-menu.png")
        if game.last["player"]["level"] != 1:
            raise Failure("a new player does not begin at level 1")
        game.press(MENU, "Bg/Home/PlayBtn")

        taps = []
        unlocked = []
        pictures = {1: "03-first-level.png", 5: "07-fifth-level.png"}
        for number in range(1, LEVELS + 1):
            clicks, gained = win_level(game, number, pictures)
            taps.append(clicks)
            unlocked += [(number, name) for name in gained]
            between_levels(game, number)
        if unlocked != [(3, "hint"), (5, "undo")]:
            raise Failure(f"the boosters unlocked on the way were {unlocked}, not the hint at "
                          f"level 3 and the undo at level 5")
        earned_at_six = game.until(LEVEL)["player"]

        sizes = [(700, 560), (420, 1000), (900, 900)]
        for index, (width, height) in enumerate(sizes):
            game.resize(width, height)
            check_whole_screen(game, f"08-resized-{width}x{height}.png")
            clicks_land(game, f"{width}x{height}")

        game, lives_before, lives_after = quit_and_return(program, home, out, game, "close",
                                                          "09-after-close.png")
        game, _, lives_killed = quit_and_return(program, home, out, game, "kill",
                                                "10-after-kill.png")
        game.close()
        seconds = time.monotonic() - begun
        player = earned_at_six
        print(f"window-play: won levels 1-{LEVELS} by {sum(taps)} clicks "
              f"({'/'.join(map(str, taps))}), unlocked "
              f"{' and '.join(f'the {name} at level {level}' for level, name in unlocked)}, "
              f"{player['stars']} stars; resized to "
              f"{', '.join(f'{w}x{h}' for w, h in sizes)} with the screen whole and clicks landing; "
              f"a closed window and a kill inside level {player['level']} each cost one life "
              f"({lives_before}->{lives_after}->{lives_killed}) and kept the rest; "
              f"{seconds:.0f} s")
    except Failure:
        game.keep_evidence()
        raise
    finally:
        game.stop()


def main():
    if len(sys.argv) != 3:
        print("usage: window_play.py PROGRAM OUT_FOLDER", file=sys.stderr)
        return 2
    program, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    try:
        play(program, out)
    except Failure as failure:
        print(f"window-play: FAILED: {failure}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Kills the autoplaying game inside each kind of write it makes, aimed by a preloaded library, and at
start-up; after each kill the game is started again and its data folder checked.

Every file must parse, no temp file may be left, progress never goes backwards, the cash changes only by
the payments and purchases the killed run logged (and each purchase kept is one paid for), and a photo the
preferences name exists as a whole PNG.
Usage: kill_during_save.py FROSTOVA SHIM LEVELS_JSON [--short] [--rounds N --seed S]
  --short: the aims that need no whole level (the sanitizer builds)
  --rounds: that many extra kills at random moments of a level (the stress run)
"""
import argparse
import concurrent.futures
import json
import os
import random
import re
import struct
import subprocess
import sys
import tempfile
import time
import zlib

# (what, call, path pattern, which matching call, before or after it). A kill "after open" leaves an
# empty temp file; "before rename" a whole one; "after rename" the new file with the rest still to come.
STARTUP_AIMS = [
    ("the start-up probe, its temp file just created", "open", "prefs.json.probe.tmp-", 1, "after"),
    ("the start-up probe, written but not removed", "rename", "prefs.json.probe", 1, "after"),
    ("prefs, a whole temp file not yet in place", "rename", "prefs.json.tmp-", 1, "before"),
    ("prefs, a temp file half done", "write", "prefs.json.tmp-", 2, "after"),
    ("prefs, just replaced", "rename", "prefs.json.tmp-", 3, "after"),
    ("the analytics outbox, a line appended", "write", "analytics-outbox.jsonl", 4, "after"),
    ("a purchase, its save file about to be written", "open", "shopPurchase.txt.tmp-", 1, "after"),
    ("a purchase, its save file just replaced", "rename", "shopPurchase.txt", 1, "after"),
]
RESULTS_AIMS = [
    ("a photo at the results, not yet in place", "rename", "frostova_", 1, "before"),
    ("a photo just in place, the level's end still to be written", "rename", "frostova_", 1, "after"),
]
CASH = re.compile(r"Cash (added|reduced): (-?\d+): Current amount: (-?\d+)")


class Damage(Exception):
    pass


def complete_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        return False
    pos = 8
    while pos + 12 <= len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if len(body) != length or pos + 12 + length > len(data):
            return False
        if struct.unpack(">I", data[pos + 8 + length:pos + 12 + length])[0] != zlib.crc32(kind + body):
            return False
        if kind == b"IEND":
            return True
        pos += 12 + length
    return False


class State:
    """What the data folder held after the last check."""

    def __init__(self, level_count):
        self.level_count, self.played, self.cash, self.bought = level_count, 0, 0, []

    def check(self, folder, logged):
        names = [os.path.relpath(os.path.join(root, n), folder) for root, _, files in os.walk(folder) for n in files]
        stale = [n for n in names if ".tmp-" in n or n.endswith(".probe") or ".corrupt-" in n]
        if stale:
            raise Damage(f"left behind: {stale}")
        prefs = {}
        if os.path.exists(os.path.join(folder, "prefs.json")):
            try:
                prefs = json.load(open(os.path.join(folder, "prefs.json"), encoding="utf-8"))
            except ValueError as e:
                raise Damage(f"prefs.json does not parse: {e}")
        bought = self.bought
        if os.path.exists(os.path.join(folder, "shopPurchase.txt")):
            try:
                bought = json.load(open(os.path.join(folder, "shopPurchase.txt"), encoding="utf-8"))
            except ValueError as e:
                raise Damage(f"shopPurchase.txt does not parse: {e}")
        outbox = os.path.join(folder, "analytics-outbox.jsonl")
        if os.path.exists(outbox):
            for number, line in enumerate(open(outbox, encoding="utf-8"), 1):
                try:
                    json.loads(line)
                except ValueError:
                    raise Damage(f"analytics-outbox.jsonl line {number} does not parse: {line[:80]!r}")
        played, level = prefs.get("Frostova_PlayedLevel", 0), prefs.get("Frostova_Level", 0)
        if played < self.played:
            raise Damage(f"progress went back: Frostova_PlayedLevel {self.played} -> {played}")
        if level != played % self.level_count:
            raise Damage(f"Frostova_Level {level} and Frostova_PlayedLevel {played} disagree")
        for photo in range(1, prefs.get("pgLastPhotoId", 0) + 1):
            path = os.path.join(folder, f"frostova_{photo}.png")
            if f"frostovaLikes_{photo}" in prefs and not (os.path.exists(path) and complete_png(path)):
                raise Damage(f"the preferences name photo {photo}, but {path} is missing or not a whole PNG")
        for name in names:
            if name.endswith(".png") and not complete_png(os.path.join(folder, name)):
                raise Damage(f"{name} is not a whole PNG")
        self.check_cash(prefs.get("Frostova_Currency", 0), bought, logged)
        self.played, self.cash, self.bought = played, prefs.get("Frostova_Currency", 0), bought

    def check_cash(self, cash, bought, logged):
        # Some prefix of the logged changes landed, and the purchases kept are the ones in it.
        changes = [(+1 if kind == "added" else -1) * int(amount) for kind, amount, _ in CASH.findall(logged)]
        new_upgrades = len(bought) - len(self.bought)
        if bought[:len(self.bought)] != self.bought:
            raise Damage(f"bought upgrades lost: {self.bought} -> {bought}")
        for landed in range(len(changes) + 1):
            prefix = changes[:landed]
            if self.cash + sum(prefix) == cash and sum(c < 0 for c in prefix) == new_upgrades:
                return
        raise Damage(f"cash {self.cash} -> {cash} with upgrades {self.bought} -> {bought}, "
                     f"but the run logged {changes or 'no cash change'}")


class Game:
    def __init__(self, binary, shim, folder):
        self.binary, self.shim, self.folder = binary, shim, folder
        self.env = dict(os.environ, SDL_VIDEODRIVER="offscreen", ALSOFT_DRIVERS="null", LP_NUM_THREADS="2")
        # gcc's ASan wants to be first; the shim only wraps five calls.
        self.env["ASAN_OPTIONS"] = self.env.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0"
        # The smallest window the game lays out at: the frames cost least, the logic is the same.
        self.base = [binary, "--offscreen", "--mute", "--fixed-dt", "0.0166667", "--size", "90x160",
                     "--data-dir", folder]

    def run(self, extra, aim=None, kill_after=None, timeout=900):
        env = dict(self.env)
        if aim:
            _, call, path, nth, when = aim
            env.update(LD_PRELOAD=self.shim, FAULT_CALL=call, FAULT_PATH=path, FAULT_NTH=str(nth), FAULT_WHEN=when)
        with tempfile.TemporaryFile("w+", encoding="utf-8") as log:
            game = subprocess.Popen(self.base + extra, env=env, stdout=log, stderr=subprocess.STDOUT)
            try:
                game.wait(timeout=kill_after if kill_after is not None else timeout)
            except subprocess.TimeoutExpired:
                game.kill()
                game.wait()
            log.seek(0)
            return game.returncode, log.read()


def aimed_round(game, state, aim, extra):
    code, logged = game.run(["--autoplay"] + extra, aim)
    if code != -9:
        raise Damage(f"the aimed write never came (exit {code}): {logged[-600:]}")
    # The next start must find everything whole, and finish what the kill cut short.
    code, restart = game.run(["--frames", "30"])
    if code != 0:
        raise Damage(f"the start after the kill failed with exit {code}: {restart[-600:]}")
    state.check(game.folder, logged + restart)


def timed_round(game, state, seconds, extra):
    code, logged = game.run(["--autoplay"] + extra, kill_after=seconds)
    if code not in (-9, 0):
        raise Damage(f"the game ended by itself with exit {code}: {logged[-600:]}")
    code, restart = game.run(["--frames", "30"])
    if code != 0:
        raise Damage(f"the start after the kill failed with exit {code}: {restart[-600:]}")
    state.check(game.folder, logged + restart)


def seed(folder, state):
    """An empty folder but for cash enough for an upgrade on every shop visit, so each purchase aim has a
    purchase to hit."""
    subprocess.run(["find", folder, "-mindepth", "1", "-delete"], check=True)
    with open(os.path.join(folder, "prefs.json"), "w") as f:
        f.write('{"Frostova_Currency": 5000}\n')
    state.cash = 5000


def lane(binary, shim, level_count, rounds, damage):
    """Plays `rounds` (what, how) one after another on a data folder of their own."""
    with tempfile.TemporaryDirectory() as folder:
        game, state = Game(binary, shim, folder), State(level_count)
        seed(folder, state)
        for what, play in rounds:
            try:
                round_started = time.monotonic()
                play(game, state)
                print(f"kill_during_save: {what}: whole ({time.monotonic() - round_started:.1f} s)", flush=True)
            except Damage as e:
                damage.append(f"{what}: {e}")
                print(f"kill_during_save: {what}: DAMAGE: {e}", flush=True)
                # The next aims are judged on a fresh folder of their own.
                state.__init__(level_count)
                seed(folder, state)
        # A clean start clears what the killed writers left and keeps everything else whole.
        code, _ = game.run(["--frames", "3"])
        if code != 0:
            damage.append(f"the last clean start failed with exit {code}")
        return state


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game")
    parser.add_argument("shim")
    parser.add_argument("levels_json")
    parser.add_argument("--short", action="store_true")
    parser.add_argument("--rounds", type=int, default=0)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    level_count = len(json.load(open(args.levels_json, encoding="utf-8"))["LevelData"])
    one_level = ["--levels", "1"]

    def aimed(aim):
        return aim[0], lambda game, state: aimed_round(game, state, aim, one_level)

    startup = [("start-up itself", lambda game, state: timed_round(game, state, 0.4, one_level))]
    startup += [aimed(aim) for aim in STARTUP_AIMS]
    rng = random.Random(args.seed)
    startup += [(f"random moment {i + 1}", lambda game, state: timed_round(game, state, rng.uniform(0.5, 90), one_level))
                for i in range(args.rounds)]
    # Each aim at the results needs a whole level: they play beside the others, each in its own folder.
    lanes = [startup] + ([] if args.short else [[aimed(aim)] for aim in RESULTS_AIMS])
    damage = []
    started = time.monotonic()
    with concurrent.futures.ThreadPoolExecutor(len(lanes)) as pool:
        states = list(pool.map(lambda rounds: lane(args.game, args.shim, level_count, rounds, damage), lanes))
    kills = sum(len(rounds) for rounds in lanes)
    print(f"kill_during_save: {kills} kills in {time.monotonic() - started:.0f} s, "
          f"{sum(len(s.bought) for s in states)} upgrades bought, {len(damage)} damaged")
    if damage:
        print("\n".join(["kill_during_save: damage found:"] + damage), file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""The game on a full disk, in a read-only folder and with a data folder that cannot be created: each
behaves like a failed write. The problem is said once, nothing is left half-written (what was there
stays whole), and play goes on to the end of the run.

A small tmpfs gives the full disk and the read-only folder where this user may mount one (root); else
the preloaded test library fails the game's writes with the same errors.
Usage: failed_writes.py FROSTOVA SHIM
"""
import collections
import json
import os
import re
import subprocess
import sys
import tempfile

SEEDED = '{"Frostova_Currency": 500, "Frostova_Level": 1, "Frostova_PlayedLevel": 1}\n'


def mount(folder, options):
    return subprocess.run(["mount", "-t", "tmpfs", "-o", options, "tmpfs", folder],
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0


def fill(folder):
    """Takes every free byte of the file system that holds `folder`."""
    fd = os.open(os.path.join(folder, "filler"), os.O_WRONLY | os.O_CREAT)
    for size in (4096, 1):
        try:
            while os.write(fd, b"\0" * size):
                pass
        except OSError:
            pass
    os.close(fd)


def play(game, folder, env):
    command = [game, "--offscreen", "--mute", "--size", "90x160", "--fixed-dt", "0.0166667", "--autoplay",
               "--frames", "400", "--data-dir", folder]
    done = subprocess.run(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                          timeout=600)
    return done.returncode, done.stdout


def judge(what, folder, code, log, seeded):
    problems = []
    if code != 0:
        problems.append(f"exit {code}, expected the run to play on to its end: {log[-500:]}")
    said = log.count("preferences cannot be saved")
    if said != 1:
        problems.append(f"the preferences problem was said {said} times, expected once")
    errors = collections.Counter(re.sub(r"^\[[^]]*\] ", "", line) for line in log.splitlines() if "[error]" in line)
    repeated = [line for line, n in errors.items() if n > 1]
    if repeated:
        problems.append(f"said more than once: {repeated}")
    if os.path.isdir(folder):
        names = os.listdir(folder)
        left = [n for n in names if ".tmp-" in n or ".corrupt-" in n or n.endswith(".probe")]
        if left:
            problems.append(f"left behind: {left}")
        prefs = os.path.join(folder, "prefs.json")
        if seeded and open(prefs).read() != SEEDED:
            problems.append(f"prefs.json changed: {open(prefs).read()[:200]!r}")
        for name in names:
            path = os.path.join(folder, name)
            if name.endswith(".jsonl"):
                for line in open(path, encoding="utf-8", errors="replace"):
                    try:
                        json.loads(line)
                    except ValueError:
                        problems.append(f"{name} holds a half-written line: {line[:80]!r}")
            elif name.endswith((".json", ".txt")):
                try:
                    json.load(open(path, encoding="utf-8"))
                except ValueError:
                    problems.append(f"{name} is half-written")
            elif name.endswith(".png") and os.path.getsize(path) == 0:
                problems.append(f"{name} is empty")
    for problem in problems:
        print(f"failed_writes: {what}: {problem}")
    if not problems:
        print(f"failed_writes: {what}: said once, nothing half-written, played on")
    return not problems


def main():
    game, shim = sys.argv[1], sys.argv[2]
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", ALSOFT_DRIVERS="null", LP_NUM_THREADS="2")
    env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0"
    ok = True
    with tempfile.TemporaryDirectory() as work:
        for what, error in (("a full disk", "ENOSPC"), ("a read-only folder", "EROFS")):
            folder = os.path.join(work, error)
            os.mkdir(folder)
            mounted = mount(folder, "size=256k")
            try:
                with open(os.path.join(folder, "prefs.json"), "w") as f:
                    f.write(SEEDED)
                run_env = dict(env)
                if mounted and error == "ENOSPC":
                    fill(folder)
                elif mounted:
                    mounted = mount(folder, "remount,ro")
                if not mounted:
                    run_env.update(LD_PRELOAD=shim, FAULT_PATH=folder, FAULT_ERRNO=error)
                    what += " (simulated)"
                for call in (["open", "write", "rename"] if not mounted else [None]):
                    if call:
                        run_env["FAULT_CALL"] = call
                    code, log = play(game, folder, run_env)
                    ok &= judge(what + (f", failing {call}" if call else ""), folder, code, log, seeded=True)
            finally:
                subprocess.run(["umount", folder], stderr=subprocess.DEVNULL)
        code, log = play(game, "/proc/frostova", env)
        ok &= judge("a data folder that cannot be created", "/proc/frostova", code, log, seeded=False)
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()

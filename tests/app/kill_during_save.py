#!/usr/bin/env python3
"""Kills the autoplaying game at random moments, many times, while it completes levels and saves.

After every kill the preference file must parse, nothing may have been set aside as corrupt, and the
two level keys must agree (the index is the played count wrapped over the level list): keys changed
together land together. Usage: kill_during_save.py FROSTOVA LEVELS_JSON [ROUNDS] [SEED]
"""
import json
import os
import random
import signal
import subprocess
import sys
import tempfile
import time


def fail(message):
    print(f"kill_during_save: {message}", file=sys.stderr)
    sys.exit(1)


def check(data_dir, level_count, round_no):
    names = os.listdir(data_dir)
    corrupt = [n for n in names if ".corrupt-" in n]
    if corrupt:
        fail(f"round {round_no}: a file was set aside as corrupt: {corrupt}")
    path = os.path.join(data_dir, "prefs.json")
    if not os.path.exists(path):
        return 0
    with open(path, encoding="utf-8") as f:
        try:
            prefs = json.load(f)
        except json.JSONDecodeError as e:
            fail(f"round {round_no}: prefs.json does not parse: {e}")
    level = prefs.get("Frostova_Level", 0)
    played = prefs.get("Frostova_PlayedLevel", 0)
    if level != played % level_count:
        fail(f"round {round_no}: Frostova_Level {level} and Frostova_PlayedLevel {played} disagree")
    return played


def fail_if_ended(run, log, round_no):
    if run.poll() is None:
        return
    log.seek(0)
    tail = "".join(log.readlines()[-20:])
    fail(f"round {round_no}: the game ended by itself with exit code {run.returncode}; its last words:\n{tail}")


def wait_for_level_end(run, log, data_dir, level_count, round_no, played, timeout):
    deadline = time.monotonic() + timeout
    while check(data_dir, level_count, round_no) <= played:
        fail_if_ended(run, log, round_no)
        if time.monotonic() > deadline:
            fail(f"round {round_no}: no level was completed in {timeout:.0f} s")
        time.sleep(0.005)


def main():
    game, levels_json = sys.argv[1], sys.argv[2]
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 12
    rng = random.Random(int(sys.argv[4]) if len(sys.argv) > 4 else 1)
    with open(levels_json, encoding="utf-8") as f:
        level_count = len(json.load(f)["LevelData"])
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", ALSOFT_DRIVERS="null", LP_NUM_THREADS="2")
    with tempfile.TemporaryDirectory() as data_dir:
        command = [game, "--offscreen", "--mute", "--autoplay", "--fixed-dt", "0.0166667", "--size", "180x320",
                   "--data-dir", data_dir]
        # How long this build takes to play one level here, from start-up: the kills are spread round it,
        # so some runs end before their first level is done and most after, whatever the build's speed.
        started = time.monotonic()
        subprocess.run(command + ["--levels", "1"], env=env, check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        level_seconds = time.monotonic() - started
        played = check(data_dir, level_count, 0)
        for round_no in range(1, rounds + 1):
            log = tempfile.TemporaryFile("w+", encoding="utf-8")
            run = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=log)
            if round_no % 2:
                # Anywhere in the level: most of these land before its end.
                time.sleep(rng.uniform(0.3, 1.6) * level_seconds)
            else:
                # Just after the level's end is recorded, while its other saves are being written. Waiting for
                # the end, not guessing it, keeps every second round completing a level however slow the build.
                wait_for_level_end(run, log, data_dir, level_count, round_no, played, 4 * level_seconds + 60)
                time.sleep(rng.uniform(0.0, 0.4))
            fail_if_ended(run, log, round_no)
            run.send_signal(signal.SIGKILL)
            run.wait()
            log.close()
            played = check(data_dir, level_count, round_no)
        if played <= 1:
            fail("no level was completed after the first, so no save was interrupted")
        # The next start clears what the killed writers left behind.
        subprocess.run(command[:-2] + ["--frames", "3", "--data-dir", data_dir], env=env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        stale = [n for n in os.listdir(data_dir) if ".tmp-" in n]
        if stale:
            fail(f"temp files left after a clean start: {stale}")
        print(f"kill_during_save: {rounds} kills around {level_seconds:.1f} s, {played} levels completed, every save whole")


if __name__ == "__main__":
    main()

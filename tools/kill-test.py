#!/usr/bin/env python3
"""Kills the game at random moments and checks that Continue always finds a whole kingdom.

Each round plays a seeded headless autoplay in a data folder of its own and kills it with
SIGKILL after a random wall-clock time, a few times over (each time continuing from what the
last one left), then continues once more to the end of a day. Every run is checked against the
save it started from:
  - the save loads (the save tool reads it; the game reports no unreadable save);
  - no more than the day's six answers, and its summary only after the sixth;
  - a save taken during the day's end replays that end once: no question before the summary,
    and the summary shows the stored numbers (nothing of the end applied twice);
  - a question left waiting for its answer is the first thing asked again;
  - a challenge only at its day's end, never before its day;
  - nothing after an ending, and once an ending was printed, only a new kingdom is stored;
  - the last run finishes its day (exit code 0: not stalled, no question behind a popup).

  tools/kill-test.py --rounds 300 --jobs 3
"""

import argparse
import concurrent.futures
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SAVE = "Game.weeklyhow"
DAY_ANSWERS = 6


def fresh_kingdom():
    return {"dayCount": 0, "morningCount": 0, "nightCount": 0, "dayNight": 0, "happenedQueue": [],
            "people": 100, "gold": 200, "happiness": 100}


class Round:
    def __init__(self, args, number):
        self.args = args
        self.number = number
        self.rng = random.Random(args.seed * 1000003 + number)
        self.folder = tempfile.mkdtemp(prefix="vellmora-kill-")
        self.faults = []
        self.kills = 0
        self.printed = {}  # answers printed per day of the kingdom, as the save should count them
        self.last_asked = None
        self.cut = False  # whether the last run was killed, so its last line may be missing

    def fault(self, run, text):
        self.faults.append(f"round {self.number} run {run}: {text}")

    def stored(self, run):
        """The save as the next run finds it: (kingdom, challenge), fresh when there is none."""
        path = os.path.join(self.folder, SAVE)
        if not os.path.exists(path):
            return fresh_kingdom(), None
        dump = subprocess.run([self.args.save_tool, "dump", path], capture_output=True, text=True)
        if dump.returncode != 0:
            self.fault(run, "the save does not load: " + dump.stderr.strip())
            return None, None
        data = json.loads(dump.stdout)
        return data["kingdomStat"], data.get("specialEvent")

    def play(self, run, new_game, days, kill_after):
        command = [self.args.game, "--headless", "--autoplay", "random", "--days", str(days),
                   "--seed", str(self.rng.randrange(1 << 30)), "--data-dir", self.folder]
        if new_game:
            command.append("--new-game")
        with tempfile.TemporaryFile("w+") as out, tempfile.TemporaryFile("w+") as err:
            game = subprocess.Popen(command, stdout=out, stderr=err, text=True)
            killed = False
            try:
                game.wait(timeout=kill_after if kill_after is not None else self.args.timeout)
            except subprocess.TimeoutExpired:
                game.send_signal(signal.SIGKILL)
                game.wait()
                killed = kill_after is not None
                if not killed:
                    self.fault(run, "the run did not finish in time")
            out.seek(0)
            err.seek(0)
            lines = [line for line in out.read().splitlines() if line.strip()]
            return killed, game.returncode, lines, err.read()

    def waiting(self, run, kingdom):
        """The question Continue must ask first, judged from what the runs before printed: the
        last one recorded as asked when no answer to it was printed, or when its printed answer
        is not stored yet (a quit while the answer played). None when a new one may come."""
        day = kingdom["dayCount"] + 1
        stored = kingdom["morningCount"] + kingdom["nightCount"]
        printed = self.printed.get(day, 0)
        queue = kingdom.get("happenedQueue") or []
        if not queue:
            # A new kingdom. Its ending is stored before it is printed, so a kill may cut the line;
            # without a kill, the ending must have been printed.
            if any(self.printed.values()) and not self.cut:
                self.fault(run, "a new kingdom without an ending")
            self.printed, self.last_asked = {}, None
            printed = 0
        asked = queue[-1] if queue else None
        first = None
        if stored == printed:
            if asked is not None and asked != self.last_asked and kingdom["nightCount"] < 3:
                first = asked  # asked, never answered
        elif stored == printed - 1 and asked == self.last_asked:
            first = asked  # answered on screen, not stored: asked again
        else:
            self.fault(run, f"{stored} answers stored for day {day}, {printed} printed (asked last: {asked})")
        self.printed = {day: stored}
        return first

    def check(self, run, kingdom, challenge, lines, errors):
        if "cannot be read" in errors or "without saving" in errors:
            self.fault(run, "the game could not load or keep the save: " + errors.strip())
        answered = kingdom["morningCount"] + kingdom["nightCount"]
        at_day_end = kingdom["nightCount"] >= 3
        waiting = self.waiting(run, kingdom)
        summaries, ended, since_summary = 0, False, False
        for text in lines:
            try:
                line = json.loads(text)
            except json.JSONDecodeError:
                continue  # the last line, cut by the kill
            kind = line.get("kind")
            if ended:
                self.fault(run, "play after an ending: " + text)
                break
            if kind == "question":
                since_summary = False
                self.last_asked = line["event"]
                if line["answer"] != "none":
                    self.printed[line["day"]] = self.printed.get(line["day"], 0) + 1
                if waiting is not None:
                    if line["event"] != waiting:
                        self.fault(run, f"the waiting question {waiting} was lost for {line['event']}")
                    waiting = None
                if summaries == 0 and at_day_end:
                    self.fault(run, "a question before the stored day's end was replayed")
                if line["answer"] != "none":
                    answered += 1
                    if answered > DAY_ANSWERS:
                        self.fault(run, f"a seventh answer on day {line['day']}")
            elif kind == "daySummary":
                summaries += 1
                since_summary = True
                if line["day"] != kingdom["dayCount"] + summaries:
                    self.fault(run, f"day {line['day']} summarised as the {summaries}. after day "
                                    f"{kingdom['dayCount'] + 1} was stored")
                if answered != DAY_ANSWERS:
                    self.fault(run, f"day {line['day']} summarised after {answered} answers")
                if summaries == 1 and at_day_end and (line["people"], line["gold"], line["happiness"]) != (
                        kingdom["people"], kingdom["gold"], kingdom["happiness"]):
                    self.fault(run, "the stored day's end was applied before its summary")
                answered = 0
            elif kind == "challenge":
                if not since_summary:
                    self.fault(run, "a challenge outside a day's end")
                if summaries == 1 and (challenge is None or kingdom["dayCount"] < challenge["occurDay"]):
                    self.fault(run, "a challenge before its day")
            elif kind == "gameOver":
                ended = True
                self.printed, self.last_asked = {}, None  # a new kingdom
        return ended

    def run(self):
        try:
            runs = self.rng.randint(1, self.args.max_kills)
            for run in range(runs + 1):
                last = run == runs
                kingdom, challenge = self.stored(run)
                if kingdom is None:
                    return
                kill_after = None if last else self.rng.uniform(0, self.args.kill_window)
                killed, code, lines, errors = self.play(run, run == 0, 1 if last else 30, kill_after)
                self.kills += killed
                ended = self.check(run, kingdom, challenge, lines, errors)
                self.cut = killed
                if not killed and code != 0:
                    self.fault(run, f"exit code {code}: {errors.strip()[-300:]}")
                if ended:
                    after, _ = self.stored(run)
                    if after and (after["dayCount"], after["morningCount"], after["nightCount"]) != (0, 0, 0):
                        self.fault(run, "a fallen kingdom is stored after its ending")
        finally:
            shutil.rmtree(self.folder, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--rounds", type=int, default=300)
    parser.add_argument("--jobs", type=int, default=3, help="rounds at once (the machine may be shared)")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--max-kills", type=int, default=3, help="killed runs a round, at most")
    parser.add_argument("--kill-window", type=float, default=0.8, help="seconds of wall time a kill falls within")
    parser.add_argument("--timeout", type=float, default=120, help="seconds the last run of a round may take")
    parser.add_argument("--game", default=os.path.join(ROOT, "build", "app", "vellmora"))
    parser.add_argument("--save-tool", default=os.path.join(ROOT, "build", "app", "vellmora-save"))
    args = parser.parse_args()

    started = time.monotonic()
    faults, kills = [], 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        rounds = [Round(args, n) for n in range(args.rounds)]
        for finished in pool.map(lambda r: (r.run(), r)[1], rounds):
            faults += finished.faults
            kills += finished.kills
    for fault in faults:
        print(fault)
    print(f"{args.rounds} rounds, {kills} kills, {len(faults)} faults, {time.monotonic() - started:.0f} s")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""How the comfort settings change the pace of play, side by side, from the autoplay's game
time ("time" in its lines). The bot presses at once (--think 0), so only the game's own
choreography is timed.

    python3 bench/comfort_pace.py build/app/vellmora [seeds] [days]

For each setting: a day's game time (between two day summaries, median over the days of every
seed) and its ratio to the default; and the time from one answer to the next, taken between
two question lines with nothing between them (the second answer comes the moment its buttons
answer, so this is the answer-to-buttons time plus the next answer's own reply and stat change).
"""
import json
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

SETTINGS = {
    "default": {},
    "reduced motion": {"reducedMotion": 1},
    "fast": {"textSpeed": "fast"},
    "instant": {"textSpeed": "instant"},
    "fast + reduced motion": {"textSpeed": "fast", "reducedMotion": 1},
}


def play(game, seed, days, preferences):
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "preferences.json").write_text(json.dumps({"language": "vi", **preferences}))
        out = subprocess.run([game, "--headless", "--autoplay", "wise", "--seed", str(seed), "--days", str(days),
                              "--new-game", "--think", "0", "--data-dir", folder],
                             check=True, capture_output=True, text=True).stdout
    return [json.loads(line) for line in out.splitlines()]


def main():
    game = sys.argv[1] if len(sys.argv) > 1 else "build/app/vellmora"
    seeds = range(1, 1 + (int(sys.argv[2]) if len(sys.argv) > 2 else 3))
    days = int(sys.argv[3]) if len(sys.argv) > 3 else 10
    base = None
    print(f"{'setting':24} {'day (s)':>8} {'ratio':>6} {'answer to answer (s): min':>26} {'median':>7} {'max':>6}")
    for name, preferences in SETTINGS.items():
        day_times, turns = [], []
        for seed in seeds:
            lines = play(game, seed, days, preferences)
            summaries = [line["time"] for line in lines if line["kind"] == "daySummary"]
            day_times += [b - a for a, b in zip(summaries, summaries[1:])]
            turns += [b["time"] - a["time"] for a, b in zip(lines, lines[1:])
                      if a["kind"] == b["kind"] == "question"]
        day = statistics.median(day_times)
        base = base or day
        print(f"{name:24} {day:8.2f} {day / base:6.2f} {min(turns):26.2f} {statistics.median(turns):7.2f} "
              f"{max(turns):6.2f}")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Measures the moves and star scores of the shipped levels from noisy autoplays.

    tools/levelgen/calibrate.py [--build build/release] [--plays 40] [--aim-error 2] [--jobs 5]
    tools/levelgen/calibrate.py --report [--levels DIR] [--build build/release] [--plays 40] ...

A noisy player is the autoplayer with an unsteady hand (--aim-error degrees). The calibration runs in
two rounds, on level files written into a scratch copy of the assets:

1. Every level with moves to spare: the shots each noisy play needs to win. A level's moves are the
   fewest that let the wanted share of those plays win (about 95 % on levels 1 to 10, falling evenly
   to 60 % on the last level), and never fewer than the exact player (no aim error) needs with the
   best of its five seeds, plus a little room.
2. Every level with those moves, played by fresh noisy seeds: the wins give the star scores (one star
   below every winning score, two at the median, three at the upper quartile) and the win rates.

The table goes to tools/levelgen/calibration.txt and the level files are written from it; levelgen
--check then reproduces them. --report only plays the shipped levels (or those in --levels) and prints
the figures.
"""

import argparse
import json
import math
import os
import statistics
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
LEVELS = 100
SPARE_MOVES = 150
EXACT_SEEDS = range(1, 6)
# Fresh seeds for the second round, so that its win rates are not the ones the moves were fitted to.
CHECK_SEED_BASE = 1000
# Moves above the exact player's best play.
EXACT_ROOM = 2
# The first star sits this far below the lowest winning score.
FIRST_STAR_SHARE = 0.9


def wanted_win_rate(level):
    if level <= 10:
        return 0.95
    return 0.95 - 0.35 * (level - 10) / (LEVELS - 10)


def round_down(value, step=10):
    return max(step, int(value) // step * step)


def round_near(value, step=10):
    return max(step, int(round(value / step)) * step)


def upper_quartile(values):
    return statistics.quantiles(values, n=4, method="inclusive")[2] if len(values) > 1 else values[0]


class Workshop:
    """A scratch copy of the assets whose level files can be rewritten, and the programs that play them."""

    def __init__(self, build, jobs, aim_error, scratch):
        self.levelgen = build / "tools" / "levelgen"
        self.autoplay = build / "tools" / "autoplay" / "autoplay"
        self.jobs = jobs
        self.aim_error = aim_error
        self.assets = Path(scratch) / "assets"
        self.assets.mkdir()
        for entry in (ROOT / "assets").iterdir():
            if entry.name != "Levels":
                (self.assets / entry.name).symlink_to(entry)
        (self.assets / "Levels").mkdir()

    def write_levels(self, table):
        table_file = self.assets.parent / "calibration.txt"
        table_file.write_text(table)
        subprocess.run([str(self.levelgen), "--quiet", "--assets", str(self.assets), "--out",
                        str(self.assets / "Levels"), "--calibration", str(table_file)], check=True)

    def use_levels(self, folder):
        for level in range(1, LEVELS + 1):
            (self.assets / "Levels" / f"{level}.txt").symlink_to(folder / f"{level}.txt")

    def play_all(self, seed, aim_error):
        command = [str(self.autoplay), "--all", "--seed", str(seed), "--assets", str(self.assets)]
        if aim_error > 0:
            command += ["--aim-error", str(aim_error)]
        done = subprocess.run(command, check=True, capture_output=True, text=True)
        return [json.loads(line) for line in done.stdout.splitlines() if line.startswith("{")]

    def plays(self, noisy_seeds, exact_seeds):
        """Noisy and exact plays of every level, as {level: [report, ...]} each."""
        runs = [(seed, self.aim_error) for seed in noisy_seeds] + [(seed, 0) for seed in exact_seeds]
        with ThreadPoolExecutor(max_workers=self.jobs) as pool:
            results = list(pool.map(lambda run: self.play_all(*run), runs))
        noisy, exact = {}, {}
        for (_, aim_error), reports in zip(runs, results):
            for report in reports:
                (noisy if aim_error > 0 else exact).setdefault(report["level"], []).append(report)
        return noisy, exact


def wins(reports):
    return [report for report in reports if report["result"] == "win"]


def table_text(entries, header):
    lines = ["# " + line if line else "#" for line in header]
    lines.append("# level moves star1 star2 star3")
    for level in range(1, LEVELS + 1):
        moves, stars, note = entries[level]
        lines.append(f"{level} {moves} {stars[0]} {stars[1]} {stars[2]}" + (f"  # {note}" if note else ""))
    return "\n".join(lines) + "\n"


def fit_moves(noisy, exact, plays):
    """The moves of each level from the shots that noisy and exact plays with moves to spare needed."""
    moves = {}
    for level in range(1, LEVELS + 1):
        needed = sorted(report["shots"] for report in wins(noisy.get(level, [])))
        wanted = math.ceil(wanted_win_rate(level) * plays)
        fitted = needed[min(wanted, len(needed)) - 1] if needed else SPARE_MOVES
        exact_best = min((report["shots"] for report in wins(exact.get(level, []))), default=0)
        moves[level] = max(fitted, exact_best + EXACT_ROOM)
        if len(needed) < wanted:
            print(f"level {level}: only {len(needed)} of {plays} noisy plays win with moves to spare",
                  file=sys.stderr)
    return moves


def fit_stars(noisy, exact, level):
    scores = sorted(report["score"] for report in wins(noisy.get(level, [])) + wins(exact.get(level, [])))
    if not scores:
        return None
    one = round_down(scores[0] * FIRST_STAR_SHARE)
    two = max(round_near(statistics.median(scores)), one + 10)
    three = max(round_near(upper_quartile(scores)), two + 10)
    return one, two, three


def with_stars(plays, entries):
    """The plays scored against the stars fitted to them (they were played under placeholder stars)."""
    for level, reports in plays.items():
        thresholds = entries[level][1]
        for report in reports:
            report["stars"] = sum(report["score"] >= needed for needed in thresholds)
    return plays


def level_limits(assets):
    limits = {}
    for level in range(1, LEVELS + 1):
        for line in (assets / "Levels" / f"{level}.txt").read_text().splitlines():
            if line.startswith("LIMIT "):
                limits[level] = int(line.split("/")[1])
    return limits


def figures(noisy, exact, limits, label):
    """Prints the share of plays with three stars, the share of the moves a win used and the noisy win rates."""
    print(f"== {label}")
    for name, plays in (("exact", exact), ("noisy", noisy)):
        every = [report for reports in plays.values() for report in reports]
        won = wins(every)
        if not every:
            continue
        three = sum(report["stars"] == 3 for report in every) / len(every)
        used = statistics.median(report["shots"] / limits[report["level"]] for report in won) if won else 0
        print(f"{name}: {len(every)} plays, {len(won) / len(every):.1%} won, {three:.1%} with three stars, "
              f"median share of moves used by a win {used:.0%}")
    rates = {level: len(wins(reports)) / len(reports) for level, reports in noisy.items()}
    for first in range(1, LEVELS + 1, 10):
        decade = [rates[level] for level in range(first, first + 10) if level in rates]
        if decade:
            print(f"levels {first}-{first + 9}: noisy win rate {statistics.mean(decade):.0%} "
                  f"(lowest {min(decade):.0%})")
    exact_lost = [level for level in range(1, LEVELS + 1) if not wins(exact.get(level, []))]
    if exact:
        print("levels no exact seed wins:", exact_lost or "none")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", type=Path, default=ROOT / "build" / "release")
    parser.add_argument("--plays", type=int, default=40, help="noisy plays per level and round")
    parser.add_argument("--aim-error", type=float, default=2.0, help="the noisy hand's error in degrees")
    parser.add_argument("--jobs", type=int, default=5, help="plays run at once")
    parser.add_argument("--report", action="store_true", help="only measure the shipped levels")
    parser.add_argument("--levels", type=Path, default=ROOT / "assets" / "Levels",
                        help="with --report: the folder of the level files to measure")
    options = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="calibrate_") as scratch:
        shop = Workshop(options.build.resolve(), options.jobs, options.aim_error, scratch)
        check_seeds = range(CHECK_SEED_BASE + 1, CHECK_SEED_BASE + options.plays + 1)
        if options.report:
            shop.use_levels(options.levels.resolve())
            noisy, exact = shop.plays(check_seeds, EXACT_SEEDS)
            figures(noisy, exact, level_limits(shop.assets), str(options.levels))
            return 0

        placeholder = (1, 2, 3)
        shop.write_levels(table_text({level: (SPARE_MOVES, placeholder, "") for level in range(1, LEVELS + 1)},
                                     ["moves to spare"]))
        noisy, exact = shop.plays(range(1, options.plays + 1), EXACT_SEEDS)
        moves = fit_moves(noisy, exact, options.plays)

        shop.write_levels(table_text({level: (moves[level], placeholder, "") for level in moves},
                                     ["fitted moves"]))
        noisy, exact = shop.plays(check_seeds, EXACT_SEEDS)
        entries = {}
        for level in range(1, LEVELS + 1):
            stars = fit_stars(noisy, exact, level) or placeholder
            won = len(wins(noisy.get(level, [])))
            entries[level] = (moves[level], stars, f"noisy wins {won}/{len(noisy.get(level, []))}")
        figures(with_stars(noisy, entries), with_stars(exact, entries), level_limits(shop.assets),
                "calibrated levels")

    header = [
        "Moves and star scores of the shipped levels, measured by calibrate.py (next to this file) from",
        f"autoplays with an aim error of {options.aim_error:g} degrees, {options.plays} plays per level and round.",
        "levelgen writes them into the level files; re-measure after the play changes.",
    ]
    table = table_text(entries, header)
    (ROOT / "tools" / "levelgen" / "calibration.txt").write_text(table)
    subprocess.run([str(options.build.resolve() / "tools" / "levelgen"), "--quiet", "--assets",
                    str(ROOT / "assets")], check=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())

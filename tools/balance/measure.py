#!/usr/bin/env python3
"""Measures how long the autoplayer takes for each level and what it bought there.

For every seed the game runs headless from a new game up to the start of each level in
turn; the game time between two starts is the time of one level. A second run per level
stops one second before that level ends and reads the save, which still holds the level's
upgrade levels and train (a new level resets both).

Usage: tools/balance/measure.py BUILD_DIR [--levels 7] [--seeds 1 2 3] [--assets assets]
"""
import argparse
import concurrent.futures
import json
import os
import re
import statistics
import subprocess
import tempfile

FRAME_RATE = 60


def run(binary, assets, save, extra):
    cmd = [binary, "--headless", "--autoplay", "full", "--assets", assets, "--save", save] + extra
    done = subprocess.run(cmd, capture_output=True, text=True, check=True)
    frames = re.search(r"ran (\d+) frames", done.stderr)
    return int(frames.group(1)), done.stdout


def dump(binary, assets, save):
    done = subprocess.run([binary, "--assets", assets, "--save", save, "--dump-save"],
                          capture_output=True, text=True, check=True)
    return json.loads(done.stdout)


def measure_seed(binary, assets, seed, levels):
    with tempfile.TemporaryDirectory() as tmp:
        starts = [0]
        for level in range(1, levels + 1):
            save = os.path.join(tmp, f"until{level}.db")
            frames, _ = run(binary, assets, save,
                            ["--seed", str(seed), "--new-game", "--until-level", str(level)])
            starts.append(frames)
        result = []
        for level in range(levels):
            save = os.path.join(tmp, f"end{level}.db")
            stop = max(starts[level + 1] - FRAME_RATE, 1)
            run(binary, assets, save, ["--seed", str(seed), "--new-game", "--frames", str(stop)])
            data = dump(binary, assets, save)
            stats = json.loads(data["UpgradeData"])["stats"]
            carriages = json.loads(data["TrainData"])["carrages"]
            result.append({
                "seconds": (starts[level + 1] - starts[level]) / FRAME_RATE,
                "stats": stats,
                # The saved train is the list of its carriages' levels, head first.
                "train": carriages,
            })
        return result


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--levels", type=int, default=7)
    parser.add_argument("--seeds", type=int, nargs="+", default=[1, 2, 3, 4, 5])
    parser.add_argument("--assets", default="assets")
    args = parser.parse_args()
    binary = os.path.join(args.build, "railring")
    with concurrent.futures.ThreadPoolExecutor() as pool:
        futures = {s: pool.submit(measure_seed, binary, args.assets, s, args.levels)
                   for s in args.seeds}
        results = {s: f.result() for s, f in futures.items()}
    print("| level | " + " | ".join(f"seed {s}" for s in args.seeds) + " | median |")
    print("|---|" + "---|" * (len(args.seeds) + 1))
    for level in range(args.levels):
        times = [results[s][level]["seconds"] for s in args.seeds]
        cells = " | ".join(f"{t:.0f} s" for t in times)
        median = statistics.median(times)
        print(f"| {level} | {cells} | {median:.0f} s ({median / 60:.1f} min) |")
    print()
    for s in args.seeds:
        for level, r in enumerate(results[s]):
            st = r["stats"]
            missing = [k for k, v in st.items() if v == 0]
            print(f"seed {s} level {level}: {r['seconds']:.0f} s, bought {st}, "
                  f"carriage levels {r['train']}" + (f"  NOT BOUGHT: {missing}" if missing else ""))


if __name__ == "__main__":
    main()

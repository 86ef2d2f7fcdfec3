#!/usr/bin/env python3
"""Measures the performance table in one run: start-up to the title, the peak
memory of the busy flight, a system's body pictures and battle frames, for the
optimised tree build/release and, beside it, an older tree's build when given.
Old and new are run in turn, each held to one core, so both meet the same load.

    python3 scripts/perf_table.py [--old OLD_BUILD_DIR] [--core N] [--runs N]

OLD_BUILD_DIR is the build/release folder of another checkout (its own
orvandel and bench programs); the scenario is this tree's
bench/scenarios/busy_system.scn. Prints a Markdown table. Every program runs
on a fresh data folder of its own, removed after it (never the player's); the
vector sheets are kept between runs in each tree's benchdata/sheets, as the
benchmarks keep theirs.
"""
import argparse
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
SCENARIO = os.path.join(ROOT, "bench", "scenarios", "busy_system.scn")
BATTLES = [10, 50, 100, 200, 400]


def run(cmd, core, build, cwd=None):
    """The output of one run of a program of `build`, on a data folder of its own."""
    with tempfile.TemporaryDirectory(prefix="orvandel-perf-") as data:
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy", ORVANDEL_DATA_DIR=data,
                   ORVANDEL_SHEETS_DIR=os.path.join(os.path.abspath(build), "benchdata", "sheets"))
        if core is not None:
            cmd = ["taskset", "-c", str(core)] + cmd
        p = subprocess.run(cmd, capture_output=True, text=True, env=env, cwd=cwd, timeout=1800)
        return p.stdout + p.stderr


def startup(build, core):
    out = run([os.path.join(build, "orvandel"), "--headless", "--bench", "startup"], core, build, cwd=build)
    m = re.search(r"startup: title in (\d+) ms \(CPU (\d+) ms\)", out)
    return (float(m.group(1)), float(m.group(2))) if m else None


def plain_scenario(work):
    """The busy flight without its drawing steps, for a tree older than them (it paints every frame)."""
    path = os.path.join(work, "busy_system_every_frame.scn")
    with open(SCENARIO) as src, open(path, "w") as dst:
        dst.writelines(line for line in src if not line.startswith("draw "))
    return path


def busy_peak(build, core, work):
    for scenario in (SCENARIO, plain_scenario(work)):
        out = run([os.path.join(build, "orvandel"), "--headless", "--scenario", scenario, "--bench", "memory"], core,
                  build, cwd=build)
        m = re.search(r"memory: peak resident (\d+) MB", out)
        if m and "passed" in out:
            return float(m.group(1))
    return None


def gbench(program, flt, core):
    if not os.path.exists(program):
        return {}
    build = os.path.dirname(program)
    out = run([program, "--benchmark_filter=" + flt, "--benchmark_format=json"], core, build, cwd=build)
    start = out.find("{")
    try:
        data = json.loads(out[start:out.rfind("}") + 1])
    except ValueError:
        return {}
    # Names carry their arguments and options ("BM_Battle/10/min_time:2.000"): keyed by name and first argument.
    return {"/".join(b["name"].split("/")[:2]): b for b in data.get("benchmarks", [])
            if b.get("run_type", "iteration") == "iteration"}


def median(values):
    values = [v for v in values if v is not None]
    return statistics.median(values) if values else None


def fmt(v, unit="", digits=0):
    return "n/a" if v is None else f"{v:.{digits}f}{unit}"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--old", help="build/release folder of the older tree")
    ap.add_argument("--new", default=os.path.join(ROOT, "build", "release"))
    ap.add_argument("--core", type=int, default=(os.cpu_count() or 1) - 1)
    ap.add_argument("--runs", type=int, default=5)
    args = ap.parse_args()
    trees = [("new", args.new)] + ([("old", args.old)] if args.old else [])
    res = {name: {"startup": [], "cpu": [], "peak": []} for name, _ in trees}
    for _ in range(args.runs):
        for name, build in trees:
            s = startup(build, args.core)
            res[name]["startup"].append(s[0] if s else None)
            res[name]["cpu"].append(s[1] if s else None)
    with tempfile.TemporaryDirectory(prefix="orvandel-perf-") as work:
        for _ in range(max(1, args.runs // 2 + 1)):
            for name, build in trees:
                res[name]["peak"].append(busy_peak(build, args.core, work))
    for name, build in trees:
        res[name]["bodies"] = gbench(os.path.join(build, "bench_system_bodies"), "BM_SystemBodies", args.core)
        res[name]["battle"] = gbench(os.path.join(build, "bench_universe_frame"), "BM_Battle/", args.core)

    def col(fn):
        return " | ".join(fn(res[name]) for name, _ in trees)

    def bodies(r, key):
        b = next(iter(r["bodies"].values()), None)
        return fmt(b.get(key) if b else None, " ms", 1)

    def battle(r, n):
        b = r["battle"].get(f"BM_Battle/{n}")
        return fmt(b["cpu_time"] if b else None, " ms", 3)

    head = " | ".join(name for name, _ in trees)
    print(f"Held to core {args.core}; start-up: the median of {args.runs} runs; peak memory: the median of "
          f"{max(1, args.runs // 2 + 1)} runs; benchmarks: Google Benchmark's CPU time; old and new in turn.\n")
    print(f"| Measure | {head} |")
    print("|---|" + "---|" * len(trees))
    print(f"| start-up to the title (wall) | {col(lambda r: fmt(median(r['startup']), ' ms'))} |")
    print(f"| start-up to the title (CPU) | {col(lambda r: fmt(median(r['cpu']), ' ms'))} |")
    print(f"| busy flight, peak resident | {col(lambda r: fmt(median(r['peak']), ' MB'))} |")
    print(f"| BM_SystemBodies, arrival (wall) | {col(lambda r: bodies(r, 'arrival_ms'))} |")
    print(f"| BM_SystemBodies, longest frame (wall) | {col(lambda r: bodies(r, 'longest_frame_ms'))} |")
    print(f"| BM_SystemBodies, arrival (CPU) | {col(lambda r: bodies(r, 'arrival_cpu_ms'))} |")
    print(f"| BM_SystemBodies, work | {col(lambda r: bodies(r, 'work_ms'))} |")
    print(f"| BM_SystemBodies, longest frame (CPU) | {col(lambda r: bodies(r, 'longest_frame_cpu_ms'))} |")
    for n in BATTLES:
        print(f"| BM_Battle/{n}, frame (CPU) | {col(lambda r, n=n: battle(r, n))} |")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Plays the scenarios with one build and compares two builds' runs.

    python3 scripts/scenario_compare.py run BINARY OUTDIR [--jobs N] [SCENARIO ...]
    python3 scripts/scenario_compare.py diff OLDDIR NEWDIR

`run` plays every tests/scenarios/*.scn and bench/scenarios/*.scn (or the ones
named) headless as the tests do, and keeps for each NAME.report (the run's
report: every wait with its frame count, the frames run and painted) and
NAME.trace (every event dispatched on the game bus, with its frame).
`diff` compares two such folders and exits 1 when any run differs: a change
that should not change behaviour leaves both files the same. Each run plays
on a fresh data folder of its own, removed after it (never the player's); the
drawn vector sheets are kept in OUTDIR/sheets for the runs after the first.
"""
import concurrent.futures
import difflib
import glob
import os
import subprocess
import sys
import tempfile


def scenarios(named):
    if named:
        return named
    return sorted(glob.glob('tests/scenarios/*.scn')) + sorted(glob.glob('bench/scenarios/*.scn'))


def name_of(path):
    return os.path.splitext(os.path.basename(path))[0]


def play(binary, out, path):
    name = name_of(path)
    with tempfile.TemporaryDirectory(prefix='orvandel-compare-') as data:
        env = dict(os.environ, SDL_VIDEODRIVER='offscreen', SDL_AUDIODRIVER='dummy', ORVANDEL_TEST='1',
                   ORVANDEL_DATA_DIR=data,
                   ORVANDEL_SHEETS_DIR=os.path.join(out, 'sheets'),
                   ORVANDEL_SCENARIO_TRACE=os.path.join(out, name + '.trace'))
        try:
            run = subprocess.run([binary, '--headless', '--draw-scale', '0.25', '--scenario', path,
                                  '--output', os.path.join(out, 'shots', name)],
                                 env=env, capture_output=True, text=True, timeout=1800)
            lines, code = run.stdout.splitlines(), run.returncode
        except subprocess.TimeoutExpired:
            lines, code = ['TIMED OUT'], -1
    report = []
    for line in lines:
        if line.startswith('['):
            continue  # the log, which carries times and addresses
        if line.startswith('wrote '):
            line = 'wrote ' + os.path.basename(line[len('wrote '):])
        report.append(line)
    with open(os.path.join(out, name + '.report'), 'w') as f:
        f.write('\n'.join(report) + '\n')
    return name, code


def cmd_run(args):
    jobs = 2
    if '--jobs' in args:
        i = args.index('--jobs')
        jobs = int(args[i + 1])
        del args[i:i + 2]
    binary, out, named = os.path.abspath(args[0]), os.path.abspath(args[1]), args[2:]
    os.makedirs(out, exist_ok=True)
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        for name, code in pool.map(lambda p: play(binary, out, p), scenarios(named)):
            print(f'{name}: {"passed" if code == 0 else "FAILED (" + str(code) + ")"}', flush=True)
            failed += code != 0
    return 1 if failed else 0


def cmd_diff(old, new):
    differ = 0
    names = sorted({os.path.basename(p) for d in (old, new) for p in glob.glob(os.path.join(d, '*.report'))
                    + glob.glob(os.path.join(d, '*.trace'))})
    for n in names:
        a, b = os.path.join(old, n), os.path.join(new, n)
        if not (os.path.exists(a) and os.path.exists(b)):
            print(f'{n}: only in {old if os.path.exists(a) else new}')
            differ += 1
            continue
        la, lb = open(a).read().splitlines(), open(b).read().splitlines()
        if la == lb:
            print(f'{n}: same ({len(la)} lines)')
            continue
        differ += 1
        print(f'{n}: DIFFERS')
        for i, line in enumerate(difflib.unified_diff(la, lb, a, b, lineterm='', n=1)):
            if i >= 40:
                print('  ...')
                break
            print('  ' + line)
    return 1 if differ else 0


def main(argv):
    if len(argv) >= 3 and argv[0] == 'run':
        return cmd_run(argv[1:])
    if len(argv) == 3 and argv[0] == 'diff':
        return cmd_diff(argv[1], argv[2])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))

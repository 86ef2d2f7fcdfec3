#!/usr/bin/env python3
"""Plays every scenario with every frame painted and prints its long frames.

    python3 scripts/long_frames.py [--binary build/release/orvandel] [--jobs N]
                                   [--draw-scale S] [--over MS] [SCENARIO ...]

Each scenario (every tests/scenarios/*.scn, or the ones named) is copied with
`draw every 1` at its head and played headless with the game's frame report
(`--bench frames`). For each one the script prints the frames whose game-thread
CPU time is over 16.7 ms (or --over), with what the report says ran in them: the
step, the timed sections and the bus events, and the page faults. Frames before
the title's first frame are start-up and are listed apart. Runs write only under
a temporary folder. Take the figures on a quiet machine, with --jobs 1, and
again under load to see what the load adds.
"""
import argparse
import concurrent.futures
import glob
import os
import re
import subprocess
import sys
import tempfile

LONG = re.compile(r'^long frame (\S+)( \((start-up|loading)\))?: CPU ([0-9.]+) ms, wall ([0-9.]+) ms, '
                  r'(\d+) page faults, (painted|not painted); step (.*?); sections:(.*)$')
SUMMARY = re.compile(r'^frame summary ')


def play(binary, scale, over, path, tmp):
    name = os.path.splitext(os.path.basename(path))[0]
    work = os.path.join(tmp, name)
    os.makedirs(work, exist_ok=True)
    with open(path) as f:
        text = f.read()
    # Next to the original, so that anything the script names relative to itself is found.
    copy = os.path.join(os.path.dirname(os.path.abspath(path)), '.long_frames_' + name + '.scn')
    with open(copy, 'w') as f:
        f.write('draw every 1\n' + text)
    env = dict(os.environ, SDL_VIDEODRIVER='offscreen', SDL_AUDIODRIVER='dummy', ORVANDEL_TEST='1',
               ORVANDEL_DATA_DIR=os.path.join(work, 'data'),
               ORVANDEL_SHEETS_DIR=os.path.join(tmp, 'sheets'))
    try:
        run = subprocess.run([binary, '--headless', '--draw-scale', str(scale), '--bench', 'frames',
                              '--scenario', copy, '--output', os.path.join(work, 'shots')],
                             env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                             timeout=3600)
        out, code = run.stdout, run.returncode
    except subprocess.TimeoutExpired:
        out, code = '', 'timeout'
    finally:
        os.remove(copy)
    rows, summary = [], ''
    for line in out.splitlines():
        m = LONG.match(line)
        if m and float(m.group(4)) > over:
            rows.append((m.group(1), m.group(3) or 'play', float(m.group(4)), int(m.group(6)),
                         m.group(8), m.group(9).strip()))
        elif SUMMARY.match(line):
            summary = line
    return name, code, rows, summary


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('--binary', default='build/release/orvandel')
    ap.add_argument('--jobs', type=int, default=1)
    ap.add_argument('--draw-scale', type=float, default=1.0)
    ap.add_argument('--over', type=float, default=16.7)
    ap.add_argument('scenarios', nargs='*')
    a = ap.parse_args()
    if not os.access(a.binary, os.X_OK):
        sys.exit(f'long_frames: no game at {a.binary} (bash scripts/build.sh release)')
    paths = a.scenarios or sorted(glob.glob('tests/scenarios/*.scn'))
    failed = 0
    with tempfile.TemporaryDirectory(prefix='long_frames_') as tmp:
        with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, a.jobs)) as pool:
            results = list(pool.map(lambda p: play(a.binary, a.draw_scale, a.over, p, tmp), paths))
    total = 0
    for name, code, rows, summary in results:
        play_rows = [r for r in rows if r[1] != 'start-up']
        total += len(play_rows)
        state = '' if code == 0 else f' (the run ended with {code})'
        failed += code != 0
        print(f'{name}: {len(play_rows)} frames over {a.over} ms{state}')
        for frame, kind, cpu, faults, step, sections in rows:
            print(f'  frame {frame} [{kind}] CPU {cpu:.1f} ms, {faults} faults; step {step}; {sections}')
    print(f'all: {total} frames over {a.over} ms from the title on, in {len(results)} scenarios'
          + (f'; {failed} runs failed' if failed else ''))
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())

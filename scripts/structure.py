#!/usr/bin/env python3
"""Figures of the source tree's structure, and the check that keeps its layers.

    python3 scripts/structure.py [ROOT] [--list] [--check] [--prune] [--draw]

Counts, over src/ (tests are not read):
  - upward includes: includes that run up the order of the packages given in
    src/LAYERS (a package includes only the packages before it there);
  - class loops: classes (a header with its sources) that include each other in
    a loop, through their headers or their sources; a loop is counted once;
  - package loops: folders of src/ that include each other in a loop;
  - files over 1,000 lines;
  - lower files: files outside src/root (and main.cpp) that include a header of src/root;
  - mutable statics of the game layer (outside src/engine), counted as
    `scripts/statics.py` counts them: names declared `static` and variables
    of namespace scope that are neither constexpr nor const themselves;
    entries of the code-built catalogues (`static const Kind* Name;`, set once
    at start) are shown apart.
--list names the members of every loop, the long files and the lower files, and
the upward includes by package pair and by the header they include.
--check fails on an upward include that src/LAYERS.upward does not list, on a
class or package loop that src/LAYERS.loops does not record (a loop may shrink,
never grow or join another), on a listed include or recorded loop member that is
gone (the lists only shrink: --prune drops what is gone), on a folder of src/
missing from the order, and on a docs/packages.dot that differs from the code.
--draw writes docs/packages.dot, the picture of the packages, and renders it
into docs/packages.svg with Graphviz's dot.
"""
import collections
import os
import re
import sys

import statics as statics_check  # the statics check beside this script: one count of the mutable statics
from statics import untemplate  # and declarations read the same way

root = next((a for a in sys.argv[1:] if not a.startswith('--')), '.')
listing = '--list' in sys.argv
checking, pruning, draw_wanted = '--check' in sys.argv, '--prune' in sys.argv, '--draw' in sys.argv
src = os.path.join(root, 'src')
files = sorted(os.path.relpath(os.path.join(d, f), root)
               for d, _, fs in os.walk(src) for f in fs if f.endswith(('.h', '.cpp', '.c')))
fileset = set(files)
text = {f: open(os.path.join(root, f), errors='replace').read() for f in files}
include = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def resolve(frm, inc):
    for base in (os.path.dirname(frm), 'src'):
        p = os.path.normpath(os.path.join(base, inc))
        if p in fileset:
            return p
    return None


edges = {f: {r for r in (resolve(f, i) for i in include.findall(text[f])) if r and r != f} for f in files}


def unit(f):
    """The class a file belongs to: its header and source, the further sources
    of a class split along its sections (whose first include is the class's
    header) and the header of helpers those share (named ClassParts.h)."""
    stem = os.path.splitext(f)[0]
    if stem.endswith('Parts') and stem[:-len('Parts')] + '.h' in fileset:
        return stem[:-len('Parts')]
    if f.endswith('.cpp') and stem + '.h' not in fileset:
        first = include.search(text[f])
        owner = resolve(f, first.group(1)) if first else None
        if owner and os.path.dirname(owner) == os.path.dirname(f):
            return os.path.splitext(owner)[0]
    return stem


package = lambda f: os.path.dirname(f)[len('src/'):] or '.'


def loops(nodes, adj):
    """Strongly connected groups of more than one node (Tarjan, iterative)."""
    index, low, stack, on, out, counter = {}, {}, [], set(), [], [0]
    for start in nodes:
        if start in index:
            continue
        work = [(start, iter(sorted(adj.get(start, ()))))]
        index[start] = low[start] = counter[0]; counter[0] += 1
        stack.append(start); on.add(start)
        while work:
            v, it = work[-1]
            w = next(it, None)
            if w is not None:
                if w not in index:
                    index[w] = low[w] = counter[0]; counter[0] += 1
                    stack.append(w); on.add(w)
                    work.append((w, iter(sorted(adj.get(w, ())))))
                elif w in on:
                    low[v] = min(low[v], index[w])
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[v])
            if low[v] == index[v]:
                group = []
                while True:
                    w = stack.pop(); on.discard(w); group.append(w)
                    if w == v:
                        break
                if len(group) > 1:
                    out.append(sorted(group))
    return out


uadj, padj = collections.defaultdict(set), collections.defaultdict(set)
for f, targets in edges.items():
    for t in targets:
        if unit(f) != unit(t):
            uadj[unit(f)].add(unit(t))
        if package(f) != package(t):
            padj[package(f)].add(package(t))
class_loops = loops(sorted({unit(f) for f in files}), uadj)
package_loops = loops(sorted({package(f) for f in files}), padj)

lines = {f: text[f].count('\n') for f in files}
long_files = sorted((f for f in files if lines[f] > 1000), key=lambda f: -lines[f])
lower = sorted(f for f in files if not f.startswith('src/root/') and f != 'src/main.cpp'
               and any(t.startswith('src/root/') for t in edges[f]))


def strip(t):
    t = re.sub(r'/\*.*?\*/', '', t, flags=re.S)
    t = re.sub(r'//[^\n]*', '', t)
    t = re.sub(r'"(\\.|[^"\\])*"', '""', t)
    return re.sub(r"'(\\.|[^'\\])'", "''", t)


# The mutable statics are counted as the statics check counts them.
game_statics = statics_check.found(root)
mutable = len(game_statics)
catalogue = sum(1 for entry in game_statics if entry[3])

layers_file = os.path.join(src, 'LAYERS')
upward_file = os.path.join(src, 'LAYERS.upward')
loops_file = os.path.join(src, 'LAYERS.loops')
dot_file = os.path.join(root, 'docs', 'packages.dot')


def entries(path):
    """The lines of a list file that are not comments or blank, stripped."""
    if not os.path.exists(path):
        return []
    return [l.strip() for l in open(path) if l.strip() and not l.lstrip().startswith('#')]


order = entries(layers_file)
rank = {p: i for i, p in enumerate(order)}


def layer(f):
    """The layer of a file: the deepest folder of src/LAYERS that holds it (a
    line may name a folder inside a package, which then stands apart from the
    rest of its package); src/main.cpp is the root's."""
    if f.count('/') == 1:
        return 'root'
    parts = f.split('/')[1:-1]
    for n in range(len(parts), 1, -1):
        if '/'.join(parts[:n]) in rank:
            return '/'.join(parts[:n])
    return parts[0]


short = lambda f: f[len('src/'):]
unplaced = sorted({layer(f) for f in files} - set(rank))
upward = sorted((f, t) for f, ts in edges.items() for t in ts
                if layer(f) in rank and layer(t) in rank and rank[layer(t)] > rank[layer(f)])
allowed = set()
for line in entries(upward_file):
    a, _, b = line.partition('->')
    allowed.add(('src/' + a.strip(), 'src/' + b.strip()))
new_upward = [e for e in upward if e not in allowed]
gone_upward = sorted(allowed - set(upward))


def records(path):
    """The recorded loops: (kind, reason, members) for each `classes:` or
    `packages:` line and the indented member lines under it."""
    out = []
    if not os.path.exists(path):
        return out
    for line in open(path):
        if not line.strip() or line.lstrip().startswith('#'):
            continue
        if line[0].isspace() and out:
            out[-1][2].add(line.strip())
        else:
            kind, _, reason = line.partition(':')
            out.append((kind.strip(), reason.strip(), set()))
    return out


recorded = records(loops_file)
live_loops = {'classes': [{short(u) for u in g} for g in class_loops],
              'packages': [set(g) for g in package_loops]}


def judge(kind):
    """(loops no record holds, record members no longer in a loop they hold)."""
    held = [r[2] for r in recorded if r[0] == kind]
    unheld = [g for g in live_loops[kind] if not any(g <= r for r in held)]
    live = set().union(*live_loops[kind])
    stale = sorted(m for r in held for m in r - live)
    return unheld, stale


def unheld_fault(kind, what, g):
    """What is wrong with a loop no record holds: the members it takes in from
    outside every record, and the recorded loops it joins."""
    held = [r for r in recorded if r[0] == kind]
    outside = sorted(g - set().union(*(r[2] for r in held)))
    joined = [min(r[2]) for r in held if g & r[2]]
    text = f'a {what} loop that src/LAYERS.loops does not hold'
    if outside:
        text += f', taking in {len(outside)}: ' + ' '.join(outside[:12]) + (' ...' if len(outside) > 12 else '')
    if joined:
        text += f'; it joins the recorded loop{"s" if len(joined) > 1 else ""} of ' + ', '.join(joined)
    return text


def subfolders(p):
    """The folders right under a layer's folder that hold its sources."""
    at = p.count('/') + 2  # the place of the folder under p in a path 'src/...'
    return sorted({f.split('/')[at] for f in files if layer(f) == p and f.count('/') > at})


def drawing():
    """The picture of the packages in Graphviz's language: the order from the
    root down, an arrow for every pair of packages one includes the other by;
    the arrows that run up the order in red."""
    pairs = collections.defaultdict(int)
    for f, ts in edges.items():
        for t in ts:
            if layer(f) != layer(t) and layer(f) in rank and layer(t) in rank:
                pairs[layer(f), layer(t)] += 1
    out = ['// The packages of src/ and which include which. Made from the code by',
           '// scripts/structure.py --draw (do not edit; --check compares it with the code).',
           'digraph packages {',
           '  graph [rankdir=TB, nodesep=0.5, ranksep=0.3, fontname="DejaVu Sans", fontsize=10,',
           '         labelloc=b, label="grey: includes down the order (none drawn where a path of grey arrows leads already);\\nred: includes up the order, still to go"];',
           '  node [shape=box, style="rounded,filled", fillcolor="#eef2f8", color="#55667a",',
           '        fontname="DejaVu Sans", fontsize=12, margin="0.15,0.05"];',
           '  edge [color="#9aa6b4", arrowsize=0.6];']
    for p in reversed(order):
        subs, lines, line = subfolders(p), [], ''
        for s in subs:
            if line and len(line) + len(s) > 30:
                lines.append(line)
                line = ''
            line += (' ' if line else '') + s
        if line:
            lines.append(line)
        has = any(layer(f) == p for f in files)
        small = ''.join(f'<br/><font point-size="9">{l}</font>' for l in (lines if has else ['(empty)']))
        style = '' if has else ', style="rounded,dashed"'
        out.append(f'  "{p}" [label=<<b>{p}</b>{small}>{style}];')
    out.append('  // the order, from the root down')
    out.append('  ' + ' -> '.join(f'"{p}"' for p in reversed(order)) + ' [style=invis, weight=20];')
    down = {e for e in pairs if rank[e[1]] < rank[e[0]]}
    reach = {p: set() for p in order}  # what each package reaches down the order
    for p in order:
        for a, b in down:
            if a == p:
                reach[p] |= {b} | reach[b]
    shown = {(a, b) for a, b in down
             if not any(b in reach[c] for a2, c in down if a2 == a and c != b)}
    for (a, b) in sorted(pairs, key=lambda e: (-rank[e[0]], -rank[e[1]])):
        if rank[b] > rank[a]:
            out.append(f'  "{a}" -> "{b}" [color="#cc2020", penwidth=1.4, constraint=false];')
        elif (a, b) in shown:
            out.append(f'  "{a}" -> "{b}";')
    out.append('}')
    return '\n'.join(out) + '\n'


def marks(picture, svg):
    """The arrows and words of the picture: (from its Graphviz text, from the
    rendered SVG). The two are equal when the SVG was rendered from the text."""
    want = (set(re.findall(r'^  "([\w/]+)" -> "([\w/]+)"(?: \[color|;)', picture, re.M)),
            set(re.findall(r'<b>([\w/]+)</b>', picture)) | set(re.findall(r'point-size="9">([^<]*)</font>', picture))
            | set(re.search(r'label="([^"]*)"', picture).group(1).split('\\n')))
    have = (set(re.findall(r'<title>([\w/]+)&#45;&gt;([\w/]+)</title>', svg)),
            set(re.findall(r'<text[^>]*>([^<]*)</text>', svg)))
    return want, have


print(f'upward includes: {len(upward)} ({len(new_upward)} not listed in src/LAYERS.upward)')
print(f'class loops: {len(class_loops)}, holding {sum(map(len, class_loops))} classes (largest {max(map(len, class_loops), default=0)})')
print(f'package loops: {len(package_loops)}, holding {sum(map(len, package_loops))} folders (largest {max(map(len, package_loops), default=0)})')
print(f'files over 1,000 lines: {len(long_files)}')
print(f'lower files that include src/root: {len(lower)}')
print(f'mutable statics in the game layer: {mutable} ({catalogue} catalogue entries, {mutable - catalogue} others)')
if listing:
    for g in class_loops:
        print('class loop:', ' '.join(u[len('src/'):] for u in g))
    for g in package_loops:
        print('package loop:', ' '.join(g))
    for f in long_files:
        print('long file:', lines[f], f)
    for f in lower:
        print('includes the root:', f)
    for (a, b), n in collections.Counter((layer(f), layer(t)) for f, t in upward).most_common():
        print(f'upward: {n} {a} -> {b}')
    for t, n in collections.Counter(t for _, t in upward).most_common():
        print(f'upward into: {n} {short(t)}')

if pruning:
    # The lists keep their opening comments and lose what the code no longer has.
    head = [l for l in open(upward_file)] if os.path.exists(upward_file) else []
    # The opening comment ends at the first blank line; the headings of the
    # package pairs below it are written anew.
    head = head[:next((i for i, l in enumerate(head) if not l.strip() or not l.startswith('#')), len(head))]
    while head and not head[-1].strip():
        head.pop()
    body, last = [], None
    for f, t in sorted((e for e in upward if e in allowed), key=lambda e: (rank[layer(e[0])], rank[layer(e[1])], e)):
        pair = (layer(f), layer(t))
        if pair != last:
            body.append(f'\n# {pair[0]} -> {pair[1]}\n')
            last = pair
        body.append(f'{short(f)} -> {short(t)}\n')
    open(upward_file, 'w').write(''.join(head) + ''.join(body))
    stale = {m for kind in live_loops for m in judge(kind)[1]}
    kept, skipping = [], False
    for line in open(loops_file) if os.path.exists(loops_file) else []:
        if line.strip() and not line.lstrip().startswith('#') and not line[0].isspace():
            kind = line.partition(':')[0].strip()
            members = next(r[2] for r in recorded if r[0] == kind and line.partition(':')[2].strip() == r[1])
            skipping = members <= stale
        if skipping or (line[0].isspace() and line.strip() in stale):
            continue
        kept.append(line)
    open(loops_file, 'w').write(''.join(kept))
    print(f'pruned: {len(gone_upward)} includes, {len(stale)} loop members')

if draw_wanted:
    os.makedirs(os.path.dirname(dot_file), exist_ok=True)
    open(dot_file, 'w').write(drawing())
    svg = os.path.splitext(dot_file)[0] + '.svg'
    import subprocess
    subprocess.run(['dot', '-Tsvg', dot_file, '-o', svg], check=True)
    print('drew', os.path.relpath(dot_file, root), 'and', os.path.relpath(svg, root))

if checking:
    faults = []
    if not order:
        faults.append('src/LAYERS gives no order of the packages')
    for p in unplaced:
        faults.append(f'src/{p} is in no layer: add it to src/LAYERS')
    for f, t in new_upward:
        faults.append(f'{short(f)} includes {short(t)}, which runs up the order '
                      f'({layer(f)} comes before {layer(t)}): hand it what it needs from above, or move the type down')
    for f, t in gone_upward:
        faults.append(f'src/LAYERS.upward lists {short(f)} -> {short(t)}, which no longer runs up the order: '
                      'run scripts/structure.py --prune')
    for kind, what in (('classes', 'class'), ('packages', 'package')):
        unheld, stale = judge(kind)
        for g in unheld:
            faults.append(unheld_fault(kind, what, g))
        for m in stale:
            faults.append(f'src/LAYERS.loops keeps {m} in a {what} loop it is no longer in: '
                          'run scripts/structure.py --prune')
    svg_file = os.path.splitext(dot_file)[0] + '.svg'
    if not os.path.exists(dot_file) or not os.path.exists(svg_file):
        faults.append('docs/packages.dot or docs/packages.svg is missing: run scripts/structure.py --draw')
    elif open(dot_file).read() != drawing():
        faults.append('docs/packages.dot differs from the code: run scripts/structure.py --draw')
    else:
        want, have = marks(open(dot_file).read(), open(svg_file).read())
        if want != have:
            faults.append('docs/packages.svg was not drawn from docs/packages.dot: run scripts/structure.py --draw')
    for f in faults:
        print('structure:', f)
    if faults:
        sys.exit(1)
    print('structure holds')

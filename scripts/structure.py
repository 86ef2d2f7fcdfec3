#!/usr/bin/env python3
"""Figures of the source tree's structure, for reviews of its shape.

    python3 scripts/structure.py [ROOT] [--list]

Counts, over src/ (tests are not read):
  - class loops: classes (a header with its sources) that include each other in
    a loop, through their headers or their sources; a loop is counted once;
  - package loops: folders of src/ that include each other in a loop;
  - files over 1,000 lines;
  - lower files: files outside src/root (and main.cpp) that include a header of src/root;
  - mutable statics of the game layer (outside src/engine): names declared
    `static` that are neither constexpr nor const themselves (nor references
    to something const), one per name,
    class members and function-local ones alike; entries of the code-built
    catalogues (`static const Kind* Name;`, set once at start) are shown apart.
--list names the members of every loop, the long files and the lower files.
"""
import collections
import os
import re
import sys

root = next((a for a in sys.argv[1:] if not a.startswith('--')), '.')
listing = '--list' in sys.argv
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


def untemplate(s):
    out, depth = [], 0
    for ch in s:
        if ch == '<':
            depth += 1
        elif ch == '>' and depth:
            depth -= 1
        elif not depth:
            out.append(ch)
    return ''.join(out)


def statics(t):
    """(names, catalogue entries) declared static and mutable in one file."""
    count = catalogue = 0
    for m in re.finditer(r'(?:(?<=[;{}:\n])|^)\s*((?:inline\s+|thread_local\s+)*static\b[^;{]*)([;{])', strip(t)):
        decl = m.group(1)
        if re.search(r'\bstatic_(assert|cast)\b', decl):
            continue
        head = untemplate(decl)
        body = head.split('=')[0]
        if re.search(r'\bconstexpr\b', body) or re.search(r'\bconst\b', body.split('*')[-1].split('&')[-1]):
            continue  # the name itself is constant
        if '&' in body.split('*')[-1] and re.search(r'\bconst\b', body.split('*')[-1].split('&')[0]):
            continue  # a reference to something constant: a read-only view
        if '(' in body or (m.group(2) == '{' and '=' not in head):
            continue  # a function
        names = 1 + sum(1 for _ in re.finditer(r',', re.sub(r'\[[^\]]*\]|\([^)]*\)|\{[^}]*\}', '', body)))
        count += names
        if re.fullmatch(r'\s*static\s+const\s+\w+\s*\*\s*\w+(\s*,\s*\*?\s*\w+)*\s*', body):
            catalogue += names
    return count, catalogue


game = [f for f in files if not f.startswith('src/engine/')]
mutable = catalogue = 0
for f in game:
    n, c = statics(text[f])
    mutable += n; catalogue += c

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

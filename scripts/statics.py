#!/usr/bin/env python3
"""The mutable statics of the game layer, each listed with its owner and kind.

    python3 scripts/statics.py [ROOT] [--check] [--list] [--missing]

A mutable static is a name declared `static` outside src/engine that is neither
constexpr nor const itself (nor a reference to something const), one per name,
pointers to functions included: class members, function-local ones and those of
a file alike. src/STATICS lists
every one of them, a line each:

    FILE  OWNER  NAME  KIND

FILE is the file's name without its folder (files move between packages, their
names stay), OWNER the class that keeps it (`Class::function` for one that a
function keeps), NAME the static's name and KIND one of
  - rules:     the game's rules give it as a static field or a singleton;
  - catalogue: an entry of a code-built catalogue, declared
               `static const Kind* Name;` and set once at start;
  - hook, cache, state, mailbox, seam, counter, table: our own, which the rules
    do not give as statics and which belong in the objects the game owns.
Prints the three figures: kept by the rules, catalogue entries, our own.
--check fails on a static the list does not hold, on a line of the list that no
static answers, and on a catalogue entry whose declaration is not one (a
pointer declared like an entry may be listed as what it is: a system's safety
level the rules keep on a manager, a page's mailbox).
--list prints every static found with the line the list holds for it;
--missing prints a line for each static the list lacks (kind left as `?`).
"""
import os
import re
import sys

RULES, CATALOGUE = 'rules', 'catalogue'
OWN = ('hook', 'cache', 'state', 'mailbox', 'seam', 'counter', 'table')
KINDS = (RULES, CATALOGUE) + OWN


def strip(t):
    """The text without comments, strings and character literals (their places
    kept, so brace and line counts stay)."""
    t = re.sub(r'/\*.*?\*/', lambda m: re.sub(r'[^\n]', ' ', m.group(0)), t, flags=re.S)
    t = re.sub(r'//[^\n]*', '', t)
    t = re.sub(r'R"(\w*)\((.|\n)*?\)\1"', lambda m: '""' + '\n' * m.group(0).count('\n'), t)
    t = re.sub(r'"(\\.|[^"\\\n])*"', '""', t)
    t = re.sub(r"'(\\.|[^'\\])'", "''", t)
    return re.sub(r'^[ \t]*#[^\n]*', '', t, flags=re.M)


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


def declarators(head):
    """The declarators of a declaration (its text split at the commas outside
    brackets, braces and parentheses), each with its initialiser."""
    out, depth, start = [], 0, 0
    for i, ch in enumerate(head):
        if ch in '([{':
            depth += 1
        elif ch in ')]}':
            depth -= 1
        elif ch == ',' and depth == 0:
            out.append(head[start:i])
            start = i + 1
    out.append(head[start:])
    return out


DECL = re.compile(r'(?:(?<=[;{}:\n])|^)\s*((?:inline\s+|thread_local\s+)*static\b[^;{]*)([;{])')


def declarations(t):
    """(offset, names, catalogue) of each mutable static declared in the stripped text t."""
    for m in DECL.finditer(t):
        decl = m.group(1)
        if re.search(r'\bstatic_(assert|cast)\b', decl):
            continue
        head = untemplate(decl)
        body = head.split('=')[0]
        pointer = re.search(r'\(\s*\*\s*(\w+)\s*\)\s*\(', body)
        if pointer and '(' in body[:pointer.start()]:
            pointer = None  # a function taking a pointer to a function
        if pointer and not re.search(r'\*\s*const\s+\w+\s*\)', body) and not re.search(r'\bconstexpr\b', body):
            yield m.start(1), [pointer.group(1)], False  # a pointer to a function
            continue
        if re.search(r'\bconstexpr\b', body) or re.search(r'\bconst\b', body.split('*')[-1].split('&')[-1]):
            continue  # the name itself is constant
        if '&' in body.split('*')[-1] and re.search(r'\bconst\b', body.split('*')[-1].split('&')[0]):
            continue  # a reference to something constant: a read-only view
        body = re.sub(r'\{.*\}', '', body)  # a braced initialiser
        if '(' in body or re.search(r'\b(struct|class|union|enum)\b', body):
            continue  # a function, or a type
        names = [re.findall(r'\w+', re.sub(r'\[[^\]]*\]', '', piece.split('=')[0]))[-1]
                 for piece in declarators(head)]
        catalogue = bool(re.fullmatch(r'\s*static\s+const\s+\w+\s*\*\s*\w+(\s*,\s*\*?\s*\w+)*\s*', body))
        yield m.start(1), names, catalogue


def scopes(t):
    """For each opening brace of t, what it opens: ('class', Name), ('function',
    Owner, name) or ('other',). Returns a list of (offset, closing offset, what)."""
    out, stack, last = [], [], 0
    for i, ch in enumerate(t):
        if ch == '{':
            head = t[last:i]
            stack.append((i, opened(head)))
            last = i + 1
        elif ch == '}':
            if stack:
                start, what = stack.pop()
                out.append((start, i, what))
            last = i + 1
        elif ch == ';':
            last = i + 1
    return out


def opened(head):
    h = ' '.join(untemplate(head).split())
    c = re.search(r'\b(?:class|struct|union)\s+(?:\w+\s+)*?(\w+)\s*(?:final\s*)?(?::[^()]*)?$', h)
    if c and not re.search(r'\benum\s+(class|struct)\b', h):
        return ('class', c.group(1))
    if re.search(r'\bnamespace\b', h) or re.search(r'\benum\b', h) or '=' in h.split('(')[0]:
        return ('other',)
    for f in re.finditer(r'((?:\w+::)*)(~?\w+|operator\W+)\s*\(', h):
        if f.group(2) in ('if', 'for', 'while', 'switch', 'catch', 'return', 'sizeof', 'decltype'):
            return ('other',)
        if ')' in h[f.end():]:
            return ('function', f.group(1).rstrip(':').split('::')[-1] if f.group(1) else '', f.group(2))
    return ('other',)


def owner_of(offset, spans, stem):
    enclosing = sorted((s for s in spans if s[0] < offset < s[1]), key=lambda s: s[0])
    classes = [w[1] for _, _, w in enclosing if w[0] == 'class']
    functions = [w for _, _, w in enclosing if w[0] == 'function']
    if functions:
        f = functions[0]
        cls = f[1] or (classes[0] if classes else stem)
        return f'{cls}::{f[2]}'
    return classes[0] if classes else stem


def found(root):
    """Every mutable static of the game layer: (file name, owner, name, catalogue, path, line)."""
    src = os.path.join(root, 'src')
    out = []
    for d, _, fs in os.walk(src):
        for f in sorted(fs):
            if not f.endswith(('.h', '.cpp', '.c')):
                continue
            path = os.path.relpath(os.path.join(d, f), root)
            if path.startswith(os.path.join('src', 'engine') + os.sep):
                continue
            t = strip(open(os.path.join(d, f), errors='replace').read())
            spans = None
            for offset, names, catalogue in declarations(t):
                spans = spans if spans is not None else scopes(t)
                owner = owner_of(offset, spans, os.path.splitext(f)[0])
                line = t.count('\n', 0, offset) + 1 + len(t[offset:]) - len(t[offset:].lstrip('\n'))
                for n in names:
                    out.append((f, owner, n, catalogue, path, line))
    return sorted(out, key=lambda r: (r[4], r[5], r[2]))


def listed(root):
    """The lines of src/STATICS: {(file, owner, name): kind}, and the faults of its form."""
    entries, faults = {}, []
    path = os.path.join(root, 'src', 'STATICS')
    for number, line in enumerate(open(path) if os.path.exists(path) else [], 1):
        line = line.split('#')[0].strip()
        if not line:
            continue
        parts = line.split()
        if len(parts) != 4 or parts[3] not in KINDS:
            faults.append(f'src/STATICS:{number}: "{line}" is not FILE OWNER NAME KIND with KIND one of {", ".join(KINDS)}')
            continue
        key = tuple(parts[:3])
        if key in entries:
            faults.append(f'src/STATICS:{number}: {" ".join(key)} is listed twice')
        entries[key] = parts[3]
    return entries, faults


def figures(root):
    """(statics found, list entries, faults of the check)."""
    statics = found(root)
    entries, faults = listed(root)
    seen = set()
    for f, owner, name, catalogue, path, line in statics:
        key = (f, owner, name)
        if key in seen:
            continue
        seen.add(key)
        kind = entries.get(key)
        if kind is None:
            faults.append(f'{path}:{line}: the static {owner} {name} is not in src/STATICS: list it with its kind, '
                          'or better, make it a member of the object that owns it')
        elif kind == CATALOGUE and not catalogue:
            faults.append(f'{path}:{line}: {owner} {name} is listed as a catalogue entry, but is not declared '
                          'as one (`static const Kind* Name;`)')
    for key in sorted(set(entries) - seen):
        faults.append(f'src/STATICS lists {" ".join(key)}, which is no longer a mutable static: drop the line')
    return statics, entries, faults


def counts(statics, entries):
    rules = catalogue = own = 0
    for f, owner, name, is_catalogue, _, _ in statics:
        kind = entries.get((f, owner, name), CATALOGUE if is_catalogue else '?')
        if kind == RULES:
            rules += 1
        elif kind == CATALOGUE:
            catalogue += 1
        else:
            own += 1
    return rules, catalogue, own


def main(argv):
    root = next((a for a in argv if not a.startswith('--')), '.')
    statics, entries, faults = figures(root)
    rules, catalogue, own = counts(statics, entries)
    print(f'mutable statics of the game layer: {len(statics)}: {rules} kept by the rules, '
          f'{catalogue} catalogue entries, {own} our own')
    if '--list' in argv:
        for f, owner, name, catalogue_entry, path, line in statics:
            print(f'{path}:{line}: {f} {owner} {name} {entries.get((f, owner, name), "?")}')
    if '--missing' in argv:
        for f, owner, name, catalogue_entry, path, line in statics:
            if (f, owner, name) not in entries:
                print(f'{f} {owner} {name} {CATALOGUE if catalogue_entry else "?"}')
    if '--check' in argv:
        for fault in faults:
            print('statics:', fault)
        if faults:
            return 1
        print('statics hold')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))

#!/usr/bin/env python3
"""The mutable statics of the game layer, each listed with its owner and kind.

    python3 scripts/statics.py [ROOT] [--check] [--list] [--missing]

A mutable static is a name outside src/engine that lives as long as the process
and is neither constexpr nor const itself (nor a reference to something const),
one per name, pointers to functions included: one declared `static` (class
members, function-local ones and those of a file alike), and a variable defined
at namespace scope without `static` (in a named or unnamed namespace or none,
`inline` or not), which is as process-wide as a static. src/STATICS lists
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


NOT_A_VARIABLE = re.compile(r'(using|typedef|template|namespace|static_assert|extern|friend|static|'
                            r'thread_local\s+static|inline\s+static|class|struct|union|enum|return)\b')


def opens_initialiser(head):
    """Whether a brace at namespace scope after this head opens a variable's
    initialiser (`Type name{...}`, `Type name = {...}`, `auto f = [] {...}`)
    rather than a function's body, a class or an enumeration."""
    h = ' '.join(untemplate(re.sub(r'\boperator\s*\W+', 'operator', head)).split())
    if not h or NOT_A_VARIABLE.match(h) or re.search(r'\b(class|struct|union|enum)\b', h.split('=')[0]):
        return False
    before = h.split('(')[0]
    if '=' in before:
        return True
    if '(' in h:
        return False
    return bool(re.fullmatch(r'[\w:\s\*&]+\s*[\s\*&]\s*\w+(\s*\[[^\]]*\])*', h))


def matching(t, i):
    """The offset of the brace that closes the one at t[i]."""
    depth = 0
    for j in range(i, len(t)):
        if t[j] == '{':
            depth += 1
        elif t[j] == '}':
            depth -= 1
            if depth == 0:
                return j
    return len(t) - 1


def namespace_variables(t):
    """(offset, names) of each mutable variable defined at namespace scope of the
    stripped text t without `static` (which declarations() finds)."""
    stack, last, i = [], 0, 0
    while i < len(t):
        ch = t[i]
        at_namespace = all(k == 'ns' for k in stack)
        if ch == '{':
            head = t[last:i]
            if at_namespace:
                h = ' '.join(head.split())
                if re.search(r'\bnamespace\b', h) or re.fullmatch(r'extern\s*""', h):
                    stack.append('ns')
                    last = i + 1
                elif opens_initialiser(head):
                    i = matching(t, i)   # the statement goes on to its `;`
                else:
                    stack.append('other')
            else:
                stack.append('other')
        elif ch == '}':
            if stack:
                stack.pop()
            if all(k == 'ns' for k in stack):
                last = i + 1
        elif ch == ';' and at_namespace:
            statement, start = t[last:i], last
            last = i + 1
            found = variable_names(statement)
            if found:
                yield start + len(statement) - len(statement.lstrip()), found
        i += 1


def variable_names(statement):
    """The names a namespace-scope statement defines as mutable variables, or []."""
    s = ' '.join(statement.split())
    if not s or NOT_A_VARIABLE.match(s) or re.match(r'(inline\s+)?(constexpr|consteval|constinit\s+const)\b', s):
        return []
    head = untemplate(re.sub(r'\boperator\s*\W+', 'operator', s))
    out = []
    for piece in declarators(head):
        body = re.sub(r'\{.*\}', '', piece.split('=')[0]).strip()
        name = re.sub(r'\[[^\]]*\]', '', body).split()[-1] if body else ''
        if not body or '(' in body or '::' in name:
            continue   # a function, or the definition of a class's static (counted where it is declared)
        if re.search(r'\bconstexpr\b', s.split('=')[0]) or re.search(r'\bconst\b', body.split('*')[-1].split('&')[-1]):
            continue
        if '&' in body.split('*')[-1] and re.search(r'\bconst\b', body.split('*')[-1].split('&')[0]):
            continue
        words = re.findall(r'\w+', re.sub(r'\[[^\]]*\]', '', body))
        if len(words) < (2 if not out else 1):
            continue   # no type and name: not a declaration
        out.append(words[-1])
    return out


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
            found_here = list(declarations(t)) + [(o, n, False) for o, n in namespace_variables(t)]
            for offset, names, catalogue in found_here:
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

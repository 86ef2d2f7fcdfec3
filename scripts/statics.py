#!/usr/bin/env python3
"""The mutable statics of the game and of the engine, each listed with its owner and kind.

    python3 scripts/statics.py [ROOT] [--check] [--list] [--missing] [--expect]
    python3 scripts/statics.py [ROOT] --objects FILE... [--expect]

A mutable static is an object that lives as long as the process and is neither
constexpr nor const itself (nor a reference to something const), whatever its
type: a number, a pointer (to a function or a member function too), an array,
a function object, a closure, an object made with braces or parentheses, or one
declared with its type (`struct Config {...} config;`). Each of these is one:
  - a member of a class declared `static` (`inline` or not), and one declared
    `static` or `thread_local` in a function;
  - any variable of namespace scope (a named or unnamed namespace or none),
    `static`, `inline`, `thread_local` or none of them, and a variable template.
A closure's body is a function's (a static there is its enclosing function's,
or its class's or file's outside any function), wherever the closure stands:
in a function, as an argument, in an initialiser, in a constructor's
initialiser list; a macro of the file read is written out where it is used.
The game layer (src/ outside src/engine) lists every one of its statics in
src/STATICS, the engine (src/engine) in src/engine/STATICS, a line each:

    FILE  OWNER  NAME  KIND

FILE is the file's name without its folder (files move between packages, their
names stay), OWNER the class that keeps it (`Class::function` for one that a
function keeps, the file's name for a variable of namespace scope), NAME the
static's name and KIND one of
  - rules:     the game's rules (for the engine: the runtime the game is
               written against) give it as a static field or a singleton;
  - catalogue: an entry of a code-built catalogue, declared
               `static const Kind* Name;` and set once at start;
  - hook, cache, state, mailbox, seam, counter, table: our own, which the rules
    do not give as statics and which belong in the objects the game owns.
Prints the three figures of each list: kept by the rules, catalogue entries, our own.
--check fails on a static a list does not hold, on a line of a list that no
static answers, and on a catalogue entry whose declaration is not one (a
pointer declared like an entry may be listed as what it is: a system's safety
level the rules keep on a manager, a page's mailbox).
--list prints every static found with the line the list holds for it;
--missing prints a line for each static the lists lack (kind left as `?`).
--expect checks the check itself on a fixture (tests/scripts/statics): the
statics it reports missing there are exactly those the fixture's EXPECTED
names, one of every shape, and none of the declarations beside them that are
no mutable static (functions, constants, types, declarations of names defined
elsewhere).
--objects checks the built code against the lists: every object of ours that
FILE (an object file, or the engine's and the game's libraries) keeps in a
section the program writes (`nm`) must be named by a line of the lists, or be
a constant the reader of the sources saw. So a static the reader misses (one
made by a macro of another file, a shape it cannot read) is still caught. With
--expect, on the fixture: the objects it reports in the object built of the
fixture's Hidden.cpp are exactly those its EXPECTED_BUILT names.
"""
import os
import re
import subprocess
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
    return expanded(t)


# A macro of a file that takes arguments: `#define NAME(a, b) body`, on one line or more.
DEFINE = re.compile(r'^[ \t]*#[ \t]*define[ \t]+(\w+)\(([^)]*)\)((?:[^\n]*\\\n)*[^\n]*)', re.M)


def expanded(t):
    """t (stripped) without its preprocessor's lines (their count kept), and
    with every use of a macro it defines that takes arguments written out as
    the preprocessor writes it (`#define LIST(fn) ... static ... list ...` makes
    a static wherever it is used): a macro of another file is not."""
    macros = {}
    for m in DEFINE.finditer(t):
        params = [p.strip() for p in m.group(2).split(',') if p.strip()]
        macros[m.group(1)] = (params, ' '.join(m.group(3).replace('\\\n', ' ').split()))
    t = re.sub(r'^[ \t]*#(?:[^\n]*\\\n)*[^\n]*', lambda m: '\n' * m.group(0).count('\n'), t, flags=re.M)
    if not macros:
        return t
    use = re.compile(r'\b(' + '|'.join(map(re.escape, macros)) + r')\s*\(')
    for _ in range(4):   # a macro's text may use another
        out, pos = [], 0
        for m in use.finditer(t):
            if m.start() < pos:
                continue
            close = balanced(t, m.end() - 1)
            params, body = macros[m.group(1)]
            body = re.sub(r'\s*##\s*', '\0', body)   # pasted tokens: joined once the arguments stand
            args = [a.strip() for a in top_level_split(t[m.end():close - 1], ',')]
            for index, param in enumerate(params):
                value = ', '.join(args[index:]) if param == '...' else (args[index] if index < len(args) else '')
                name = '__VA_ARGS__' if param == '...' else param
                body = re.sub(r'#\s*' + re.escape(name) + r'\b', '""', body)
                body = re.sub(r'\b' + re.escape(name) + r'\b', lambda _: value, body)
            out.append(t[pos:m.start()] + body.replace('\0', '') + '\n' * t.count('\n', m.start(), close))
            pos = close
        if not out:
            break
        t = ''.join(out) + t[pos:]
    return t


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


STORAGE = re.compile(r'\b(static|thread_local)\b')
SKIPPED = re.compile(r'(using|typedef|namespace|static_assert|extern|friend|return|goto|throw|delete|co_return|'
                     r'co_yield|break|continue|requires|concept)\b')
LABEL = re.compile(r'^(?:(?:public|private|protected|default)\s*:(?!:)|case\b[^:]*:(?!:))\s*')
BUILTIN = {'void', 'bool', 'char', 'short', 'int', 'long', 'float', 'double', 'unsigned', 'signed', 'auto',
           'size_t', 'wchar_t', 'char8_t', 'char16_t', 'char32_t', 'int8_t', 'int16_t', 'int32_t', 'int64_t',
           'uint8_t', 'uint16_t', 'uint32_t', 'uint64_t', 'ptrdiff_t', 'intptr_t', 'uintptr_t'}
# A declarator that names a pointer (or an array of pointers) to a function or
# to a member function: `(*name)(`, `(*name[4])(`, `(Class::*name)(`.
FUNCTION_POINTER = re.compile(r'\(\s*(?:[\w:]*::)?\*\s*(const\s+)?(\w+)\s*(?:\[[^\]]*\]\s*)*\)\s*\(')


# An operator's name (operator(), operator[], operator+= ...), read as the one word `operator`.
OPERATOR = re.compile(r'\boperator\s*(\(\)|\[\]|[^\w\s(]+)')


def balanced(s, i):
    """The offset just past the bracket that closes the one at s[i]."""
    pairs = {'(': ')', '[': ']', '{': '}', '<': '>'}
    opening, closing, depth = s[i], pairs[s[i]], 0
    for j in range(i, len(s)):
        if s[j] == opening:
            depth += 1
        elif s[j] == closing:
            depth -= 1
            if depth == 0:
                return j + 1
    return len(s)


def unattributed(s):
    """A declaration without its attributes: `[[...]]`, `alignas(...)`, `__attribute__((...))`,
    and `template <...>` before a variable template."""
    out, i = [], 0
    while i < len(s):
        if s.startswith('[[', i):
            i = balanced(s, i)
            continue
        m = re.match(r'(alignas|__attribute__|__declspec)\s*\(', s[i:])
        if m and (i == 0 or not (s[i - 1].isalnum() or s[i - 1] == '_')):
            i = balanced(s, i + m.end() - 1)
            continue
        out.append(s[i])
        i += 1
    s = ''.join(out).strip()
    m = re.match(r'template\s*<', s)
    if m:
        s = s[balanced(s, m.end() - 1):].strip()
    return s


def top_level_split(s, sep):
    """s split at `sep` outside brackets, braces and parentheses."""
    out, depth, start = [], 0, 0
    for i, ch in enumerate(s):
        if ch in '([{':
            depth += 1
        elif ch in ')]}':
            depth -= 1
        elif ch == sep and depth == 0:
            out.append(s[start:i])
            start = i + 1
    out.append(s[start:])
    return out


def declarators(head):
    """The declarators of a declaration (its text split at the commas outside
    brackets, braces and parentheses), each with its initialiser."""
    return top_level_split(head, ',')


def last_group(s):
    """The offset of the parenthesis that opens the group closing s."""
    depth = 0
    for j in range(len(s) - 1, -1, -1):
        if s[j] == ')':
            depth += 1
        elif s[j] == '(':
            depth -= 1
            if depth == 0:
                return j
    return 0


def typed_argument(arg):
    """Whether an argument in parentheses after a name reads as a parameter of a
    function (a type, with or without a name) rather than an initialiser's value."""
    a = arg.strip()
    if re.search(r'(^|[^=!<>])=($|[^=])', a):
        return True  # a parameter with its default
    if a == '...' or FUNCTION_POINTER.search('(' + a + ')') or re.search(r'\(\s*[\w:]*\*\s*\w*\s*\)\s*\(', a):
        return True
    if re.search(r'["\'{(.]|->|^\d|^[-+!~&]|[-+/%|^?]|\b(new|nullptr|true|false|this|sizeof)\b', a):
        return False
    words = re.findall(r'[A-Za-z_][\w:]*', a)
    if len(words) >= 2:
        return True  # a type and a name, or a qualified type
    if not words:
        return False
    w = words[0].split('::')[-1]
    return w in BUILTIN or w[:1].isupper() or words[0].startswith('std::')


def mutable_names(statement, storage_needed):
    """(names, catalogue, constants) of the objects a statement declares that
    live as long as the process: the names of the mutable ones, whether they
    are a catalogue's entries, and the names of the constant ones (which the
    check of the built objects answers with), or ([], False, []).
    `storage_needed`: only a declaration that says `static` or `thread_local` counts
    (in a class or a function); at namespace scope every variable does."""
    none = [], False, []
    s = ' '.join(statement.split())
    while True:
        m = LABEL.match(s)
        if not m:
            break
        s = s[m.end():]
    s = unattributed(s)
    if not s or SKIPPED.match(s) or re.search(r'\bstatic_(assert|cast)\b', s.split('=')[0]):
        return none
    if storage_needed and not STORAGE.search(s.split('=')[0].split('(')[0]):
        return none
    head = untemplate(OPERATOR.sub('operator', s))
    # A type defined in the declaration (`struct Config {...} config;`) reads as a plain type.
    head = re.sub(r'\b(?:struct|class|union|enum(?:\s+class|\s+struct)?)\s+(?:\w+\s*)?(?::[^{]*)?\{\}', 'T ', head)
    if re.match(r'(?:(?:static|inline|thread_local|extern|mutable)\s+)*(?:struct|class|union|enum)\b', head):
        return none  # a type's declaration, or a class's forward one
    specifiers = head.split('=')[0]
    frozen = bool(re.search(r'\b(constexpr|consteval)\b', specifiers))
    names, constants, first_type = [], [], ''
    for index, piece in enumerate(declarators(head)):
        before = top_level_split(piece, '=')[0].strip()
        before = re.sub(r'\s*\{.*\}\s*$', '', before)  # a braced initialiser
        pointer = FUNCTION_POINTER.search(before)
        if pointer:
            if '(' in before[:pointer.start()]:
                return none  # a function that takes or returns a pointer to a function
            (constants if pointer.group(1) or frozen else names).append(pointer.group(2))
            continue
        if before.endswith(')'):
            opening = last_group(before)
            name_part, inside = before[:opening].rstrip(), before[opening + 1:-1]
            if '(' in name_part or not re.search(r'[\w\]]$', name_part):
                return none  # a function that returns a pointer to a function, an operator
            if not inside.strip() or any(typed_argument(a) for a in top_level_split(inside, ',')):
                return none  # a function's declaration
            before = name_part  # an initialiser in parentheses
        if '(' in before:
            return none  # a function, or an operator
        words = re.findall(r'\w+', re.sub(r'\[[^\]]*\]', '', before))
        if index == 0:
            if len(words) < 2:
                return none  # no type and name: not a declaration
            first_type = before[:before.rfind(words[-1])]
            first_type = first_type.split('*')[0].split('&')[0]
        elif not words:
            continue
        name = words[-1]
        if re.search(r'::\s*' + name + r'\s*(\[[^\]]*\]\s*)*$', before):
            continue  # the definition of a class's static: counted where it is declared
        declarator = before if index == 0 else first_type + ' ' + before
        own = declarator.split('*')[-1]
        if frozen or re.search(r'\bconst\b', own.split('&')[-1]):
            constants.append(name)  # the name itself is constant
        elif '&' in own and re.search(r'\bconst\b', own.split('&')[0]):
            constants.append(name)  # a reference to something constant: a read-only view
        else:
            names.append(name)
    body = head.split('=')[0]
    catalogue = bool(names) and bool(
        re.fullmatch(r'\s*static\s+const\s+\w+\s*\*\s*\w+(\s*,\s*\*?\s*\w+)*\s*', body))
    return names, catalogue, constants


def flat(s):
    """s with what its brackets, braces and parentheses hold left out (`f(int x = 0) const`
    -> `f() const`): the text a declaration's own signs stand in."""
    out, depth = [], 0
    for ch in s:
        if ch in ')]}':
            depth -= 1
        if depth <= 0:
            out.append(ch)
            depth = 0
        if ch in '([{':
            depth += 1
    return ''.join(out)


def is_initialiser(head):
    """Whether a brace after this head opens a variable's initialiser (`Type
    name{...}`, `Type name = {...}`) rather than a body, a class or an
    enumeration."""
    h = unattributed(' '.join(head.split()))
    if h.count('(') > h.count(')'):
        return True  # a brace inside parentheses: part of an expression (`Type name({...})`)
    h = ' '.join(untemplate(OPERATOR.sub('operator', h)).split())
    h = re.sub(r'^(?:(?:static|inline|thread_local|constexpr|constinit|const|mutable|extern)\s+)+', '', h)
    if not h or re.match(r'(using|typedef|template|namespace|static_assert|friend|return|class|struct|union|enum|'
                         r'else|do|try|if|for|while|switch|catch)\b', h):
        return False
    if re.search(r'\b(class|struct|union|enum)\b', h.split('=')[0]):
        return False
    # An `=` of the declaration's own (a default argument's stands in its parentheses).
    if '=' in h.split('(')[0] or re.search(r'[^=!<>]=[^=]', ' ' + flat(h) + ' '):
        return True
    if '(' in h:
        return False
    return bool(re.fullmatch(r'[\w:\s\*&]+\s*[\s\*&]\s*\w+(\s*\[[^\]]*\])*', h))


def closure_follows(rest):
    """Whether `rest`, the text after a closure's captures, is all that may come
    before its body: a template's and a function's parameters, specifiers,
    attributes, a return type, a constraint."""
    rest = rest.strip()
    for opening in '<(':
        if rest.startswith(opening):
            rest = rest[balanced(rest, 0):].strip()
    while rest:
        m = re.match(r'(mutable|constexpr|consteval|static|noexcept)\b', rest)
        if m:
            rest = rest[m.end():].strip()
            if m.group(1) == 'noexcept' and rest.startswith('('):
                rest = rest[balanced(rest, 0):].strip()
            continue
        m = re.match(r'\[\[|__attribute__\s*\(', rest)
        if not m:
            break
        rest = rest[balanced(rest, m.end() - 1 if rest.startswith('__') else 0):].strip()
    return not rest or rest.startswith(('->', 'requires'))


def opens_closure(head):
    """Whether a brace after `head` opens a closure's body (`[] {`, `call([&](int x) {`,
    `auto f = [this]() mutable -> int {`): the head ends with a closure's captures
    standing where an expression starts, and what may follow them."""
    h = OPERATOR.sub('operator', ' '.join(head.split()))  # `operator[]` captures nothing
    for m in re.finditer(r'\[', h):
        i = m.start()
        if h.startswith('[[', i) or (i and h[i - 1] == '['):
            continue  # an attribute
        before = h[:i].rstrip()
        if before and before[-1] not in '=(,{?:;!&|+-*/%^~<>' and \
                not re.search(r'\b(return|co_return|co_yield|throw)$', before):
            continue  # an array's bound or a subscript: `int a[2]`, `v[i]`
        if closure_follows(h[balanced(h, i):]):
            return True
    return False


def in_initialiser_list(head):
    """Whether `head` has come into a constructor's initialiser list (`Shapes() : first_`)."""
    h = flat(' '.join(untemplate(OPERATOR.sub('operator', head)).split()))
    return bool(re.search(r'\)\s*(?:noexcept\s*(?:\(\))?\s*)?(?<!:):(?!:)', h))


def member_initialiser(head):
    """Whether a brace after `head` gives a member or a base its value in a
    constructor's initialiser list (`Shapes() : first_{1}, second_{2}`): the body
    of that constructor follows the last of them."""
    return in_initialiser_list(head) and bool(re.search(r'\w\s*$', flat(untemplate(head))))


def opens(head, scope):
    """What a brace after `head` opens, in a scope: 'ns', 'class', 'enum',
    'function', 'block' (inside a function), 'lambda' (a closure's body), 'init'
    (an initialiser) or 'other'."""
    h = ' '.join(untemplate(OPERATOR.sub('operator', head)).split())
    if scope not in ('enum', 'other') and opens_closure(head):
        return 'lambda'
    if scope == 'init':
        return 'init'
    if scope in ('function', 'block', 'lambda'):
        return 'init' if is_initialiser(head) else 'block'
    if scope not in ('ns', 'class'):
        return 'other'
    if re.search(r'\bnamespace\b', h) or re.fullmatch(r'extern\s*""', h):
        return 'ns' if scope == 'ns' else 'other'
    if is_initialiser(head) or member_initialiser(head):
        return 'init'
    pre = h.split('=')[0]
    if re.search(r'\benum\b', pre):
        return 'enum'
    if re.search(r'\b(class|struct|union)\b', pre) and not re.search(r'\)\s*(const\s*)?(noexcept\s*)?(->.*)?$', h):
        return 'class'
    if ')' in h:
        return 'function'
    return 'other'


def opened(head):
    """Who keeps what a brace after `head` opens: ('class', Name), ('function',
    Owner, name) or ('other',)."""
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


def owner_of(frames, stem):
    """The owner of what is declared inside `frames` (outermost first): the
    function that keeps it (a closure's statics are its enclosing function's),
    else the class, else the file."""
    classes = [w[1] for w in frames if w[0] == 'class']
    functions = [w for w in frames if w[0] == 'function']
    if functions:
        f = functions[0]
        cls = f[1] or (classes[0] if classes else stem)
        return f'{cls}::{f[2]}'
    return classes[0] if classes else stem


def statics_in(t, stem):
    """(offset, owner, names, catalogue, constants) of every object of t
    (stripped text, of the file named `stem`) that lives as long as the
    process: declared `static` or `thread_local` in a class, a function or a
    closure's body (wherever the closure stands), or any variable of namespace
    scope. `names` are the mutable ones, `constants` the constant ones."""
    # A frame: (kind, where its head starts, its head, who keeps it, and for an
    # initialiser or a closure, which stand inside a statement, that statement's
    # start and its type's body, taken up again once the brace closes).
    stack, last, i, typed = [], 0, 0, None
    n = len(t)
    while i < n:
        ch = t[i]
        scope = stack[-1][0] if stack else 'ns'
        if ch == '{':
            head = t[last:i]
            kind = opens(head, scope)
            if kind in ('init', 'lambda'):
                # In a constructor's initialiser list, the constructor keeps what a closure there holds.
                what = opened(head) if scope in ('ns', 'class') and in_initialiser_list(head) else ('other',)
                stack.append((kind, last, head, what, last, typed))
                if kind == 'lambda':
                    last, typed = i + 1, None   # the closure's own statements
            else:
                stack.append((kind, last, head, opened(head), None, None))
                last, typed = i + 1, None
        elif ch == '}':
            if stack:
                kind, start, head, _, outer_last, outer_typed = stack.pop()
                if kind in ('init', 'lambda'):
                    last, typed = outer_last, outer_typed   # the statement goes on to its `;`
                    i += 1
                    continue
                # Declarators may follow a type's body: `struct Config {...} config;`.
                typed = (start, head + '{}') if kind in ('class', 'enum') else None
            last = i + 1
        elif ch == ';' and scope != 'init':
            start, statement = last, t[last:i]
            if typed:
                start, statement = typed[0], typed[1] + ' ' + statement
                typed = None
            last = i + 1
            if scope in ('ns', 'class', 'function', 'block', 'lambda'):
                names, catalogue, constants = mutable_names(statement, scope != 'ns')
                if names or constants:
                    owner = owner_of([f[3] for f in stack], stem)
                    yield start + len(statement) - len(statement.lstrip()), owner, names, catalogue, constants
        i += 1


# The two layers and their lists: the game (everything in src/ but the engine)
# and the engine (src/engine), each checked against a list of its own.
LISTS = {'game': os.path.join('src', 'STATICS'), 'engine': os.path.join('src', 'engine', 'STATICS')}


def in_layer(path, layer):
    engine = path.startswith(os.path.join('src', 'engine') + os.sep)
    return engine if layer == 'engine' else not engine


def read(root, layer='game'):
    """Every object of a layer that lives as long as the process: the mutable
    ones, (file name, owner, name, catalogue, path, line), and the constant
    ones, (file name, owner, name)."""
    src = os.path.join(root, 'src')
    statics, constants = [], set()
    for d, _, fs in os.walk(src):
        for f in sorted(fs):
            if not f.endswith(('.h', '.cpp', '.c')):
                continue
            path = os.path.relpath(os.path.join(d, f), root)
            if not in_layer(path, layer):
                continue
            t = strip(open(os.path.join(d, f), errors='replace').read())
            for offset, owner, names, catalogue, constant in statics_in(t, os.path.splitext(f)[0]):
                line = t.count('\n', 0, offset) + 1 + len(t[offset:]) - len(t[offset:].lstrip('\n'))
                for n in names:
                    statics.append((f, owner, n, catalogue, path, line))
                constants.update((f, owner, n) for n in constant)
    return sorted(statics, key=lambda r: (r[4], r[5], r[2])), constants


def found(root, layer='game'):
    """Every mutable static of a layer: (file name, owner, name, catalogue, path, line)."""
    return read(root, layer)[0]


def listed(root, layer='game'):
    """The lines of the layer's list: {(file, owner, name): kind}, and the faults of its form."""
    entries, faults = {}, []
    name = LISTS[layer]
    path = os.path.join(root, name)
    for number, line in enumerate(open(path) if os.path.exists(path) else [], 1):
        line = line.split('#')[0].strip()
        if not line:
            continue
        parts = line.split()
        if len(parts) != 4 or parts[3] not in KINDS:
            faults.append(f'{name}:{number}: "{line}" is not FILE OWNER NAME KIND with KIND one of {", ".join(KINDS)}')
            continue
        key = tuple(parts[:3])
        if key in entries:
            faults.append(f'{name}:{number}: {" ".join(key)} is listed twice')
        entries[key] = parts[3]
    return entries, faults


def figures(root, layer='game'):
    """(statics found, list entries, faults of the check) of a layer."""
    statics = found(root, layer)
    entries, faults = listed(root, layer)
    name = LISTS[layer]
    seen = set()
    for f, owner, static, catalogue, path, line in statics:
        key = (f, owner, static)
        if key in seen:
            continue
        seen.add(key)
        kind = entries.get(key)
        if kind is None:
            faults.append(f'{path}:{line}: the static {owner} {static} is not in {name}: list it with its kind, '
                          'or better, make it a member of the object that owns it')
        elif kind == CATALOGUE and not catalogue:
            faults.append(f'{path}:{line}: {owner} {static} is listed as a catalogue entry, but is not declared '
                          'as one (`static const Kind* Name;`)')
    for key in sorted(set(entries) - seen):
        faults.append(f'{name} lists {" ".join(key)}, which is no longer a mutable static: drop the line')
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


def expectations(root, name='EXPECTED'):
    """The fixture's EXPECTED lines: {(file, owner, name)}; of EXPECTED_BUILT: {symbol}."""
    path = os.path.join(root, name)
    lines = [l.strip() for l in open(path) if l.strip() and not l.lstrip().startswith('#')]
    return {tuple(l.split()[:3]) for l in lines} if name == 'EXPECTED' else set(lines)


# The check of the built code. The reader of the sources above may miss a
# shape of declaration; the compiler never does. So the objects the build
# made (the engine's and the game's libraries, or object files) are read too:
# every object of ours that the program may write (what `nm` places in the
# sections of data and of zero-filled data, a thread's ones too) must be
# answered by a line of the lists, or be a constant the reader saw (a
# constant made when the program starts is written there once, by its
# constructor). What the compiler makes for itself is left out.
WRITABLE = ('.bss', '.data', '.tbss', '.tdata')
MADE_BY_THE_COMPILER = ('guard variable for ', 'vtable for ', 'VTT for ', 'construction vtable for ',
                        'typeinfo for ', 'typeinfo name for ')
# Namespaces of the libraries whose templates and inline variables our code
# instantiates, and the statics of the image codecs the engine compiles in
# (src/engine/textures/StbImpl.cpp): theirs, not ours.
THEIRS = {'std', '__gnu_cxx', '__cxxabiv1', 'nlohmann', 'pugi', 'testing', 'fmt'}
THEIR_NAMES = re.compile(r'(stbi\w*|first_row_filter)\b')
DEMANGLED_OPERATOR = re.compile(r'\boperator\s*(\(\)|\[\]|<=>|<<=|>>=|<<|>>|->\*|->|&&|\|\||\+\+|--|'
                                r'[-+*/%^&|~!=<>,]=?|new\[\]|delete\[\]|new\b|delete\b)')


def built_objects(paths):
    """(symbol, file) of every object the built files define in writable
    sections, demangled (`nm`)."""
    out = []
    for path in paths:
        listing = subprocess.run(['nm', '-C', '--defined-only', '--format=sysv', path],
                                 capture_output=True, text=True)
        if listing.returncode != 0:
            raise SystemExit(f'statics: nm cannot read {path}: {listing.stderr.strip()}')
        for line in listing.stdout.splitlines():
            fields = line.rsplit('|', 6)
            if len(fields) != 7:
                continue
            name, kind, section = fields[0].strip(), fields[3].strip(), fields[6].strip()
            if kind not in ('OBJECT', 'TLS') or not section.startswith(WRITABLE) or \
                    section.startswith('.data.rel.ro'):
                continue
            out.append((name, os.path.basename(path)))
    return out


def components(symbol):
    """A demangled name split at its `::` outside brackets, each part without
    its template arguments and ABI tags: `engine::K<int>::f[abi:cxx11]() const::n`
    -> ['engine', 'K', 'f() const', 'n']."""
    s = re.sub(r'\[abi:\w+\]', '', DEMANGLED_OPERATOR.sub('operator', symbol))
    parts, depth, start, i = [], 0, 0, 0
    while i < len(s):
        ch = s[i]
        if ch in '([{<':
            depth += 1
        elif ch in ')]}>':
            depth -= 1
        elif s.startswith('::', i) and depth == 0:
            parts.append(s[start:i])
            start = i + 2
            i += 1
        i += 1
    parts.append(s[start:])
    return [untemplate(p).strip() for p in parts]


def symbol_key(symbol):
    """(qualifiers, function, name) of a demangled object of ours, or None for
    what the compiler or a library made: the name, the function that keeps it
    (the outermost one: a closure's statics are its function's; None for an
    object of a class or a namespace, or of a closure outside any function),
    and the names that qualify the object or that function."""
    if symbol.startswith(MADE_BY_THE_COMPILER):
        return None
    m = re.match(r'reference temporary #\d+ for (.*)', symbol)
    if m:
        symbol = m.group(1)   # what a reference of static storage is bound to: the reference's own
    if symbol.startswith(('_', '.')) or '.' in symbol:
        return None   # the compiler's and the sanitizers' own (`__odr_asan.x`, `DW.ref.x`, `completed.0`)
    parts = components(symbol)
    if parts[0] in THEIRS or THEIR_NAMES.match(parts[0]):
        return None
    name, qualifiers, function = parts[-1], [], None
    for part in parts[:-1]:
        if part == '(anonymous namespace)' or part.startswith('{'):
            continue   # an unnamed namespace, a closure's type
        if '(' in part:
            if function is None and not part.startswith('operator'):
                function = part[:part.index('(')].strip()
            elif function is None:
                continue   # a closure's call, outside any function
            break
        qualifiers.append(part)
    return qualifiers, function, name


def answered(key, known):
    """Whether one of the `known` (file, owner, name) is the object `key` names."""
    qualifiers, function, name = key
    for f, owner, n in known.get(name, ()):
        keeper, _, kept_by = owner.partition('::')
        if (kept_by or None) != function:
            continue
        if keeper in qualifiers or keeper == os.path.splitext(f)[0]:
            return True   # a class's, or the file's (a namespace's, a free function's)
    return False


def unanswered_objects(root, paths):
    """The writable objects of ours in the built files that no list line names
    and that the reader of the sources did not see as constants: [(symbol, file)]."""
    known = {}
    for layer in ('game', 'engine'):
        _, constants = read(root, layer)
        entries, _ = listed(root, layer)
        for f, owner, name in list(entries) + sorted(constants):
            known.setdefault(name, []).append((f, owner, name))
    out = []
    for symbol, path in built_objects(paths):
        key = symbol_key(symbol)
        if key and not answered(key, known):
            out.append((symbol, path))
    return sorted(set(out))


def check_objects(root, argv):
    paths = argv[argv.index('--objects') + 1:]
    paths = [p for p in paths if not p.startswith('--')]
    missing = unanswered_objects(root, paths)
    if '--expect' in argv:
        expected = expectations(root, 'EXPECTED_BUILT')
        found_symbols = {symbol for symbol, _ in missing}
        for symbol in sorted(expected - found_symbols):
            print('statics: the check of the built objects does not see', symbol)
        for symbol in sorted(found_symbols - expected):
            print('statics: the check of the built objects takes for a static what is none:', symbol)
        if expected != found_symbols:
            return 1
        print(f'statics: the check of the built objects sees the fixture\'s {len(expected)} hidden statics, '
              'and nothing else')
        return 0
    for symbol, path in missing:
        print(f'statics: {path} holds {symbol}, a mutable object that lives as long as the process and that no '
              f'line of {" or ".join(LISTS.values())} names: the reader of the sources does not see its shape '
              '(mend scripts/statics.py and its fixture) or the list lacks it')
    if missing:
        return 1
    print(f'statics hold in the built objects ({", ".join(os.path.basename(p) for p in paths)})')
    return 0


def main(argv):
    head = argv[:argv.index('--objects')] if '--objects' in argv else argv
    root = next((a for a in head if not a.startswith('--')), '.')
    if '--objects' in argv:
        return check_objects(root, argv)
    faults, missing = [], set()
    for layer in ('game', 'engine'):
        statics, entries, layer_faults = figures(root, layer)
        faults += layer_faults
        rules, catalogue, own = counts(statics, entries)
        print(f'mutable statics of the {layer} layer ({LISTS[layer]}): {len(statics)}: {rules} kept by the rules, '
              f'{catalogue} catalogue entries, {own} our own')
        if '--list' in argv:
            for f, owner, name, catalogue_entry, path, line in statics:
                print(f'{path}:{line}: {f} {owner} {name} {entries.get((f, owner, name), "?")}')
        for f, owner, name, catalogue_entry, path, line in statics:
            if (f, owner, name) not in entries:
                missing.add((f, owner, name))
                if '--missing' in argv:
                    print(f'{f} {owner} {name} {CATALOGUE if catalogue_entry else "?"}')
    if '--expect' in argv:
        expected = expectations(root)
        for key in sorted(expected - missing):
            print('statics: the check does not see', ' '.join(key))
        for key in sorted(missing - expected):
            print('statics: the check takes for a static what is none:', ' '.join(key))
        if expected != missing:
            return 1
        print(f'statics: the check sees every one of the fixture\'s {len(expected)} statics, and nothing else')
        return 0
    if '--check' in argv:
        for fault in faults:
            print('statics:', fault)
        if faults:
            return 1
        print('statics hold')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))

"""Declarations files for the benchmark: its own lists of function lines,
real-shaped lists, and pathological lines."""

import bisect
import itertools
import random
import re
from pathlib import Path

NEWLINE = b"\r\n"

HEADER = [
    b"; quillstem.decls - generated for the benchmark",
    b"; name, result suffix, (parameters with suffixes): \"symbol\"",
    b".lib \"quillstem.dll\"",
    b"",
]

# The shapes a real library's declarations take: every suffix, no suffix,
# empty brackets, a reserved parameter name with and without a blank before it.
TEMPLATES = [
    'dxSetValue{i}%(handle%, value#, name$):"dSetValue{i}"',
    'dxGetValue{i}#(handle%, key$):"dGetValue{i}"',
    'dxCreateThing{i}%(kind%, scale#, x#, y#, z#):"dCreateThing{i}"',
    'dxDescribe{i}$(handle%):"dDescribe{i}"',
    'dxVersion{i}%():"dVersion{i}"',
    'dxSetType{i}(handle%,type%):"dSetType{i}"',
    'dxMoveEntity{i}(entity, x#, y#, z#, global):"dMoveEntity{i}"',
    'dxFreeThing{i}(handle%):"dFreeThing{i}"',
]

GROUP = 100  # function lines between two comment lines


def write_lines(path: Path, lines) -> None:
    with open(path, "wb", buffering=1 << 20) as file:
        for line in lines:
            file.write(line)
            file.write(NEWLINE)


def function_lines(count: int):
    yield from HEADER
    for i in range(count):
        if i % GROUP == 0:
            yield b""
            yield b"; group %d" % (i // GROUP)
        yield TEMPLATES[i % len(TEMPLATES)].format(i=i).encode("ascii")


# Real-shaped lists: function lines as declarations files written by hand
# for real libraries have them. Counted over 10,861 function lines of such
# files, 87 % hold a blank inside the declaration (`( a%, b% )`), 50 % a
# pointer parameter (`rect*`), 39 % blanks around the declaration (before
# its name, or between its ")" and the colon), 9 % a tab, 5 % empty brackets
# and 3.5 % an object parameter (`e.Entity`); 71 % are not of the plain
# shape the reader takes in one walk.
#
# A file keeps one habit of spacing for a stretch of functions, and the
# shares above go together: the lines with blanks at the brackets' insides
# are mostly those with blanks around the declaration too. So the spacing is
# drawn for each section of the file: "airy" sections write blanks inside
# the brackets and around the declaration (some with tabs, some with a blank
# after the colon as well), "inner" ones only inside the brackets, "comma"
# ones a blank after each comma, "tight" ones none. Pointer and object
# parameters are drawn for each function.
#
# Parameter names are ordinary words that no name rule renames (no keyword,
# no macro of the headers before the glue), and no name repeats within a
# function; function names carry their line's number: every line converts
# as it stands, as in a file whose outputs build.

REAL_SEED = 20_861

REAL_HEADER = [
    b"; quillstem.decls",
    b"; Declarations for quillstem.dll, written by hand over the years.",
    b";",
    b'.lib "quillstem.dll"',
]


class Draw:
    """Picks from (weight, value) pairs with one random number."""

    def __init__(self, table):
        total = sum(weight for weight, _ in table)
        self.bounds = list(itertools.accumulate(weight / total for weight, _ in table))
        self.values = [value for _, value in table]

    def __call__(self, rng):
        return self.values[min(bisect.bisect(self.bounds, rng.random()), len(self.values) - 1)]


def pick(rng, values):
    return values[int(rng.random() * len(values))]


# Of every 100 sections, how many have each spacing habit, and how many of
# the airy ones use tabs where the others put blanks. The sections are dealt
# from a shuffled deck of these 100, so that the shares hold in every part
# of a file, not only on average.
SECTION_DECK = [("airy", True)] * 9 + [("airy", False)] * 30 + [("inner", False)] * 3 + [("comma", False)] * 57 + [
    ("tight", False)]
SECTION_BLANK_AFTER_COLON = 0.3  # of airy sections: `) : "symbol"`
SECTION_INDENT = 0.3  # of airy sections: the lines indented, no blank after the ")"

EMPTY_BRACKETS = 0.05
POINTER = 0.5 / (1 - EMPTY_BRACKETS)  # of the lines with parameters
OBJECT = 0.035 / (1 - EMPTY_BRACKETS)
COMMENT_LINE = 0.02  # a comment among a section's functions
TRAILING_COMMENT = 0.03  # `:"symbol" ; what it does`
TRAILING_BLANKS = 0.04  # blanks after the symbol

RESULTS = Draw([(0.52, "%"), (0.27, ""), (0.13, "#"), (0.08, "$")])
PARAMETER_COUNTS = Draw([(0.15, 1), (0.25, 2), (0.18, 3), (0.14, 4), (0.08, 5), (0.05, 6), (0.04, 7), (0.02, 8),
                         (0.02, 9), (0.01, 10), (0.01, 12)])
# An integer with its suffix and without, a float, a string: (suffix, names).
PARAMETER_KINDS = Draw([
    (0.44, ("%", ["hwnd", "hdc", "handle", "entity", "body", "joint", "world", "space", "geom", "image", "sound",
                  "channel", "stream", "parent", "camera", "mesh", "surface", "texture", "brush", "font", "window",
                  "device", "flags", "mode", "index", "count", "width", "height", "id", "style", "button", "format",
                  "enable", "visible", "frame", "length", "offset", "mask", "depth", "color", "red", "green", "blue",
                  "alpha", "nIndex", "dwFlags", "wParam", "lParam", "uFlags", "nWidth", "nHeight", "bRepaint",
                  "hInstance", "cchMax", "msgid", "layer", "slot", "timeout", "priority", "kind"])),
    (0.10, ("", ["hwnd", "entity", "image", "flags", "mode", "index", "count", "frame", "parent", "handle", "body",
                 "button", "enable", "hWnd", "nCmdShow"])),
    (0.32, ("#", ["x", "y", "z", "angle", "speed", "scale", "pitch", "yaw", "roll", "volume", "pan", "radius", "mass",
                  "density", "friction", "factor", "ratio", "strength", "tween", "range", "nx", "ny", "nz", "bounce",
                  "damping", "fov"])),
    (0.14, ("$", ["name", "text", "title", "path", "filename", "caption", "label", "message", "classname", "section",
                  "command", "lpString", "lpText", "lpCaption", "keyname"])),
])
# None of these is among the names above.
POINTER_NAMES = ["rect", "point", "buffer", "bank", "pixels", "info", "values", "vector", "matrix", "quat", "bytes",
                 "lpRect", "lpPoint", "lpBuffer", "lpSize", "result", "contact", "ray", "matrixout"]
OBJECT_PARAMETERS = ["e.Entity", "cam.Camera", "img.Image", "snd.Sound", "win.Window", "sprite.Sprite",
                     "body.Body", "light.Light"]

VERBS = ["Create", "Free", "Set", "Get", "Load", "Save", "Show", "Hide", "Move", "Turn", "Position", "Rotate",
         "Scale", "Add", "Remove", "Update", "Render", "Draw", "Find", "Enable", "Count", "Copy", "Init", "Close"]
NOUNS = ["Entity", "Body", "Joint", "Window", "Image", "Sound", "Channel", "Camera", "Mesh", "Surface", "Texture",
         "Brush", "Font", "Text", "Rect", "Value", "Mode", "State", "World", "Space", "Geom", "Light", "Pivot",
         "Sprite", "Buffer", "Stream", "Param", "Key", "Cursor", "Timer"]
LIBRARY_PREFIXES = ["FSOUND_", "ODE_", "BP_", "GUI_", "NET_"]
SECTION_TITLES = ["Window", "Graphics", "Sound", "Physics", "Input", "Files", "Strings", "Timers", "Network", "Misc"]


def real_parameters(rng) -> list[str]:
    if rng.random() < EMPTY_BRACKETS:
        return []
    count = PARAMETER_COUNTS(rng)
    taken = set()
    params = []
    while len(params) < count:
        suffix, names = PARAMETER_KINDS(rng)
        name = pick(rng, names)
        if name.lower() not in taken:
            taken.add(name.lower())
            params.append(name + suffix)
    if rng.random() < POINTER:
        params[int(rng.random() * count)] = pick(rng, POINTER_NAMES) + "*"
    if rng.random() < OBJECT:
        # First, as a method's receiver; its name is the part before the
        # ".", which no other parameter may have.
        obj = pick(rng, OBJECT_PARAMETERS)
        if obj[:obj.index(".")] not in taken:
            params.insert(0, obj)
    return params


def real_name_and_symbol(rng, i: int, params: list[str]) -> tuple[str, str]:
    """A blitz-style name, exported as "d" and the rest (now and then
    stdcall-decorated, or under the name itself); a Windows-style CamelCase
    name, exported as it is, in its ANSI form or decorated; or a C library's
    prefixed name."""
    words = pick(rng, VERBS) + pick(rng, NOUNS) + str(i)
    decoration = "@%d" % (4 * len(params))
    family, form = rng.random(), rng.random()
    if family < 0.45:
        name = "dx" + words
        return name, "d" + words if form < 0.7 else "_d" + words + decoration if form < 0.85 else name
    if family < 0.85:
        return words, words if form < 0.4 else words + "A" if form < 0.8 else "_" + words + decoration
    name = pick(rng, LIBRARY_PREFIXES) + words
    return name, "_" + name + decoration if form < 0.5 else name


class SectionStyle:
    def __init__(self, rng, kind: str, tabs: bool):
        self.kind, self.tabs = kind, tabs
        airy = kind == "airy"
        self.colon = ": " if airy and rng.random() < SECTION_BLANK_AFTER_COLON else ":"
        indent = airy and rng.random() < SECTION_INDENT
        self.indent = ("\t" if self.tabs else "  ") if indent else ""
        self.gap = ("\t" if self.tabs else " ") if airy and not indent else ""  # between ")" and ":"
        self.comment = "\t; " if self.tabs else "; "

    def brackets(self, rng, params: list[str]) -> str:
        if self.kind == "tight":
            return ",".join(params)
        if self.kind == "comma":
            return ", ".join(params)
        if not params:
            return " " if rng.random() < 0.5 else ""
        return " " + (",\t" if self.tabs and rng.random() < 0.3 else ", ").join(params) + " "

    def line(self, rng, name: str, result: str, params: list[str], symbol: str) -> str:
        line = f'{self.indent}{name}{result}({self.brackets(rng, params)}){self.gap}{self.colon}"{symbol}"'
        end = rng.random()
        if end < TRAILING_COMMENT:
            return line + " ; " + ("returns 0 on failure" if result else "no result")
        return line + "  " if end < TRAILING_COMMENT + TRAILING_BLANKS else line


def real_function_lines(count: int, seed: int = REAL_SEED):
    """`count` function lines shaped as in declarations files written for
    real libraries (the shares above), in sections of 5 to 60 functions,
    each after an empty line and a comment, with a comment line now and
    then. The same seed gives the same lines, and a shorter list is the
    start of a longer one, so that the difference of two sizes counts lines
    of one kind."""
    rng = random.Random(seed)
    yield from REAL_HEADER
    deck = []
    left = 0
    for i in range(count):
        if left == 0:
            if not deck:
                deck = SECTION_DECK.copy()
                rng.shuffle(deck)
            style = SectionStyle(rng, *deck.pop())
            left = 5 + int(rng.random() * 56)
            yield b""
            yield f"; {pick(rng, SECTION_TITLES)} functions".encode("ascii")
        elif rng.random() < COMMENT_LINE:
            yield f"{style.comment}the next one needs the window open".encode("ascii")
        left -= 1
        result = RESULTS(rng)
        params = real_parameters(rng)
        name, symbol = real_name_and_symbol(rng, i, params)
        yield style.line(rng, name, result, params, symbol).encode("ascii")


def check_real_outputs(glue: bytes, module: bytes) -> None:
    """Raises when the outputs of a real-shaped list show a name that a name
    rule changed (a keyword's "_", a clash's "qs_" or "QS_", a repeat's
    "_2"): the list would measure rules it is not meant to, and its names
    need changing. Its parameter names hold no "_", and its function names
    none of "qs_", "QS_" and "String"."""
    renamed = re.search(rb"qs_(?!String)|QS_LP", glue)
    if renamed:
        raise RuntimeError(f"real-shaped list: a renamed name in the glue source, at {glue[renamed.start():][:60]!r}")
    for line in module.splitlines():
        opening, closing = line.find(b" ("), line.find(b")")
        if not line.startswith(b"\tFunction ") or opening < 0 or closing < opening:
            continue
        binding = line[closing + 1:]
        if b"_" in line[opening:closing] or binding and not binding.startswith(b'="qs_String_'):
            raise RuntimeError(f"real-shaped list: a renamed name in the module, at {line!r}")


def real_shares(lines) -> dict[str, float]:
    """The shares of function lines with each feature the real files were
    counted for, found in the text: "inside", a blank or tab between the
    brackets; "around", one before the name or between the ")" and the
    colon; "tab", a tab anywhere in the line; "pointer" and "object", a
    parameter with a "*" or a "."; "empty", nothing but blanks between the
    brackets."""
    counts = dict.fromkeys(["inside", "around", "tab", "pointer", "object", "empty"], 0)
    total = 0
    for line in lines:
        text = line.decode("latin-1")
        if not text or text.lstrip().startswith((";", ".lib")):
            continue
        total += 1
        head, rest = text.split(":", 1)[0].split("(", 1)
        inner, tail = rest.split(")", 1)
        counts["inside"] += " " in inner or "\t" in inner
        counts["around"] += head != head.lstrip() or tail != ""
        counts["tab"] += "\t" in text
        counts["pointer"] += "*" in inner
        counts["object"] += "." in inner
        counts["empty"] += inner.strip() == ""
    return {name: n / total for name, n in counts.items()}

def many_parameters_line(count: int) -> bytes:
    """One function line with `count` parameters, about 11 bytes each."""
    params = b", ".join(b"p%07d%%" % i for i in range(count))
    return b'dxManyParams%(' + params + b'):"dManyParams"'


def alike_names_list(count: int) -> bytes:
    """`count` function lines whose names, and so their pointer types, differ
    only in seven digits in their middle: a hash of a name's first, middle
    and last eight codes alone put every record in one run of the pointer
    types' slots, and the pass over them took quadratic time."""
    return b"\r\n".join(b'dxAAAAAAAAA%07dBBBBBBBBBBBBBBBBBBBBBBBBBBBBB%%(a%%):"dAAAAAAAAA%07dBBBBBBBBBBBBBBBBBBBBBBBBBBBBB"'
                        % (i, i) for i in range(count))


def suffix_run_in_name(count: int) -> bytes:
    """`count` result suffixes: each becomes ":Int", and the result type word
    "Int:Int:..." has no C mapping, so the run ends with a fatal error that
    repeats the whole rewritten text (4 x count characters) on stderr."""
    return b"dxSuffixes" + b"%" * count + b'():"dSuffixes"'


def suffix_run_after_brackets(count: int) -> bytes:
    """`count` suffixes after the closing bracket: they are rewritten too (the
    rewriting runs over the whole declaration part) but never used, so the run
    stays valid and writes one ordinary record."""
    return b'dxTail%()' + b"%" * count + b':"dTail"'


def write_function_list(path: Path, count: int) -> None:
    write_lines(path, function_lines(count))


def write_single_line(path: Path, line: bytes) -> None:
    write_lines(path, HEADER + [line])


def write_bytes(path: Path, byte: bytes, count: int) -> None:
    """`count` copies of one byte: a file of nothing but line ends."""
    with open(path, "wb") as file:
        file.write(byte * count)



if __name__ == "__main__":
    # inputs.py [LINES]: the shares of a real-shaped list of LINES function lines (default 100,000).
    import sys

    lines = int(sys.argv[1]) if len(sys.argv) > 1 else 100_000
    for feature, share in real_shares(real_function_lines(lines)).items():
        print(f"{feature:8} {share * 100:5.1f} %")

"""Declarations files for the benchmark: realistic lists and pathological lines."""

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


def many_parameters_line(count: int) -> bytes:
    """One function line with `count` parameters, about 11 bytes each."""
    params = b", ".join(b"p%07d%%" % i for i in range(count))
    return b'dxManyParams%(' + params + b'):"dManyParams"'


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

#!/usr/bin/env python3
"""Write and check practice texts (.nrg).

  nrgtext.py encode SRC.txt OUT.nrg   UTF-8 lines -> code page 949, CR LF, no final CR LF
  nrgtext.py decode IN.nrg            print a practice text as UTF-8
  nrgtext.py check LIMIT FILE...      check encoding, characters and line lengths

A practice text may hold only what a learner can type: printable ASCII and the
2,350 Hangul syllables of KS X 1001 (lead byte 0xB0-0xC8, trail 0xA1-0xFE).
"""
import sys


def encode(src, out):
    with open(src, encoding="utf-8") as f:
        lines = f.read().split("\n")
    while lines and lines[-1] == "":
        lines.pop()
    data = "\r\n".join(lines).encode("cp949")
    with open(out, "wb") as f:
        f.write(data)


def problems(data, limit):
    if data.endswith(b"\r\n"):
        yield "ends with CR LF"
    for n, line in enumerate(data.split(b"\r\n"), 1):
        if len(line) > limit:
            yield f"line {n}: {len(line)} bytes (limit {limit})"
        i = 0
        while i < len(line):
            b = line[i]
            if 0x20 <= b <= 0x7E:
                i += 1
            elif 0xB0 <= b <= 0xC8 and i + 1 < len(line) and 0xA1 <= line[i + 1] <= 0xFE:
                i += 2
            else:
                yield f"line {n}: byte 0x{b:02X} at {i} is not printable ASCII or a KS X 1001 syllable"
                break


def main(argv):
    if len(argv) == 4 and argv[1] == "encode":
        encode(argv[2], argv[3])
        return 0
    if len(argv) == 3 and argv[1] == "decode":
        with open(argv[2], "rb") as f:
            sys.stdout.write(f.read().decode("cp949").replace("\r\n", "\n") + "\n")
        return 0
    if len(argv) >= 4 and argv[1] == "check":
        limit, bad = int(argv[2]), 0
        for path in argv[3:]:
            with open(path, "rb") as f:
                data = f.read()
            found = list(problems(data, limit))
            for p in found:
                print(f"{path}: {p}")
            bad += bool(found)
            if not found:
                count = len(data.split(b"\r\n"))
                print(f"{path}: {count} lines")
        return 1 if bad else 0
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))

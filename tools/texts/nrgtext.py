#!/usr/bin/env python3
"""Write and check practice texts (.nrg).

  nrgtext.py encode SRC.txt OUT.nrg   UTF-8 lines -> code page 949, CR LF, no final CR LF
  nrgtext.py decode IN.nrg            print a practice text as UTF-8
  nrgtext.py check LIMIT FILE...      check encoding, characters, blank lines and line lengths
  nrgtext.py coverage FILE...         count the keys a set of texts exercises

A practice text may hold only what a learner can type: printable ASCII and the
2,350 Hangul syllables of KS X 1001 (lead byte 0xB0-0xC8, trail 0xA1-0xFE). A blank
line would be a line to type with one key, so no text has one.

The coverage report counts, over all the files given together, every Korean initial,
vowel and final (a syllable split into its jamo), every English letter, digit and mark,
and how many lines hold a comma, a question mark or an exclamation mark.
"""
import string
import sys

INITIALS = "ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ"
VOWELS = "ㅏㅐㅑㅒㅓㅔㅕㅖㅗㅘㅙㅚㅛㅜㅝㅞㅟㅠㅡㅢㅣ"
FINALS = "ㄱㄲㄳㄴㄵㄶㄷㄹㄺㄻㄼㄽㄾㄿㅀㅁㅂㅄㅅㅆㅇㅈㅊㅋㅌㅍㅎ"
MARKS = string.punctuation
# The least count of each key that gives it enough practice.
LEAST = {"initials": 5, "vowels": 5, "finals": 5, "lowercase": 3, "uppercase": 3, "digits": 3}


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
        if not line.strip(b" "):
            yield f"line {n}: blank"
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


def jamo(syllable):
    """The initial, vowel and final (None for none) of a precomposed Hangul syllable."""
    code = ord(syllable) - 0xAC00
    final = code % 28
    return INITIALS[code // 588], VOWELS[code // 28 % 21], FINALS[final - 1] if final else None


def coverage(lines):
    """Counts per key and mark over the lines, and per mark the number of lines holding it."""
    counts = {name: dict.fromkeys(keys, 0) for name, keys in (
        ("initials", INITIALS), ("vowels", VOWELS), ("finals", FINALS),
        ("lowercase", string.ascii_lowercase), ("uppercase", string.ascii_uppercase),
        ("digits", string.digits), ("marks", MARKS))}
    lines_with = dict.fromkeys(",?!", 0)
    for line in lines:
        for c in line:
            if "가" <= c <= "힣":
                initial, vowel, final = jamo(c)
                counts["initials"][initial] += 1
                counts["vowels"][vowel] += 1
                if final:
                    counts["finals"][final] += 1
            for name in ("lowercase", "uppercase", "digits", "marks"):
                if c in counts[name]:
                    counts[name][c] += 1
        for mark in lines_with:
            lines_with[mark] += mark in line
    return counts, lines_with


def report(paths):
    lines = []
    for path in paths:
        with open(path, "rb") as f:
            lines += f.read().decode("cp949").split("\r\n")
    counts, lines_with = coverage(lines)
    print(f"{' + '.join(paths)}: {len(lines)} lines")
    for name, table in counts.items():
        if any(table.values()):
            sep = ":" if name == "digits" else ""
            print(f"{name:9} " + " ".join(f"{k}{sep}{v}" for k, v in table.items() if name != "marks" or v))
            least = LEAST.get(name, 0)
            low = [k for k, v in table.items() if v < least]
            if low:
                print(f"{'':9} under {least}: {' '.join(low)}")
    print("lines with " + ", ".join(f"{k} {v}" for k, v in lines_with.items()))
    polite = sum(line.rstrip(".?!\"").endswith(("요", "니다", "니까")) for line in lines)
    questions = sum(line.rstrip("\"").endswith("?") for line in lines)
    print(f"lines ending politely {polite}, ending in a question {questions}")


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
    if len(argv) >= 3 and argv[1] == "coverage":
        report(argv[2:])
        return 0
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))

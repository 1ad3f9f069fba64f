#!/usr/bin/env python3
"""Writes the program's sounds into a folder (default: data/ beside this tool).

click.wav    - a soft, short click for every click on a screen
error.wav    - a low, dull buzz for a typing error
update.wav   - a bright rising chime for a new best speed
clear.wav    - the game: a short bright pop for a word cleared
miss.wav     - the game: a soft falling thud for a word landed or typed wrong
levelup.wav  - the game: a quick rising arpeggio for a new level
gameover.wav - the game: a slow falling three-note phrase at the game's end

All are 16-bit PCM mono at 44.1 kHz, under 0.4 s, with peaks at -12 dBFS so that
hearing them hundreds of times in a lesson stays pleasant.
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 44100
PEAK = 10 ** (-12 / 20)  # -12 dBFS


def envelope(t, attack, decay):
    """A quick linear attack followed by an exponential decay (seconds)."""
    rise = min(1.0, t / attack) if attack > 0 else 1.0
    return rise * math.exp(-t / decay)


def fade_edges(samples, ms=3):
    """Fades the last few milliseconds so the sound ends without a click."""
    n = min(len(samples), int(RATE * ms / 1000))
    for i in range(n):
        samples[-1 - i] *= i / n
    return samples


def click():
    rng = random.Random(1)
    noise = 0.0
    out = []
    for i in range(int(RATE * 0.045)):
        t = i / RATE
        noise = 0.6 * noise + 0.4 * rng.uniform(-1, 1)  # softened, not hissy
        tick = math.sin(2 * math.pi * 1900 * t) * envelope(t, 0.0004, 0.004)
        body = math.sin(2 * math.pi * 190 * t) * envelope(t, 0.001, 0.012)
        out.append(0.55 * tick + 0.6 * body + 0.25 * noise * envelope(t, 0.0002, 0.002))
    return fade_edges(out)


def buzz():
    out = []
    length = 0.22
    for i in range(int(RATE * length)):
        t = i / RATE
        # Two slightly detuned low tones with a few odd harmonics: dull, not harsh.
        v = 0.0
        for f0 in (98.0, 103.0):
            for k, w in ((1, 1.0), (3, 0.33), (5, 0.12), (7, 0.05)):
                v += w * math.sin(2 * math.pi * f0 * k * t)
        gate = min(1.0, t / 0.008) * min(1.0, (length - t) / 0.06)
        out.append(v * gate)
    return fade_edges(out)


def chime():
    out = [0.0] * int(RATE * 0.38)
    notes = (1046.5, 1318.5, 1568.0, 2093.0)  # C6 E6 G6 C7, rising
    for n, f in enumerate(notes):
        start = int(RATE * 0.055 * n)
        for i in range(len(out) - start):
            t = i / RATE
            bell = (math.sin(2 * math.pi * f * t) + 0.35 * math.sin(2 * math.pi * 2 * f * t)
                    + 0.12 * math.sin(2 * math.pi * 3.01 * f * t))
            out[start + i] += bell * envelope(t, 0.002, 0.07 + 0.02 * n) * (0.8 + 0.1 * n)
    return fade_edges(out)


def tones(notes, step, length, decay):
    """Bell-like notes (Hz) starting step seconds apart, in a sound of length seconds."""
    out = [0.0] * int(RATE * length)
    for n, f in enumerate(notes):
        start = int(RATE * step * n)
        for i in range(len(out) - start):
            t = i / RATE
            bell = math.sin(2 * math.pi * f * t) + 0.25 * math.sin(2 * math.pi * 2 * f * t)
            out[start + i] += bell * envelope(t, 0.003, decay)
    return fade_edges(out)


def pop():
    out = []
    for i in range(int(RATE * 0.09)):
        t = i / RATE
        f = 880 + 1400 * t / 0.09  # a quick upward sweep
        out.append(math.sin(2 * math.pi * f * t) * envelope(t, 0.002, 0.025))
    return fade_edges(out)


def thud():
    out = []
    phase = 0.0
    for i in range(int(RATE * 0.25)):
        t = i / RATE
        phase += 2 * math.pi * (220 - 500 * t) / RATE  # falling from 220 Hz
        out.append((math.sin(phase) + 0.2 * math.sin(3 * phase)) * envelope(t, 0.004, 0.07))
    return fade_edges(out)


def levelup():
    return tones((784.0, 988.0, 1175.0, 1568.0), 0.06, 0.42, 0.09)  # G5 B5 D6 G6


def gameover():
    return tones((392.0, 330.0, 262.0), 0.22, 1.0, 0.22)  # G4 E4 C4, falling


def write(path, samples):
    top = max(abs(s) for s in samples)
    scale = PEAK * 32767 / top
    frames = b"".join(struct.pack("<h", int(round(s * scale))) for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "data")
    sounds = (("click.wav", click), ("error.wav", buzz), ("update.wav", chime),
              ("clear.wav", pop), ("miss.wav", thud), ("levelup.wav", levelup),
              ("gameover.wav", gameover))
    for name, make in sounds:
        write(os.path.join(folder, name), make())


if __name__ == "__main__":
    main()

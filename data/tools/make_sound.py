#!/usr/bin/env python3
"""Writes the calculator's start sound app/DAT/sfintro.wav.

A short rising chime of three notes (16-bit PCM, mono, 22050 Hz), each note
a sine with its octave, struck softly and dying away. The output is the same
on every run. Run from anywhere:  python3 data/tools/make_sound.py
"""
import math
import os
import struct
import wave

RATE = 22050
NOTES = [  # start (s), frequency (Hz), length (s)
    (0.00, 659.25, 0.45),
    (0.12, 830.61, 0.45),
    (0.24, 987.77, 0.55),
]
LENGTH = 0.80
VOLUME = 0.28


def sample(t):
    value = 0.0
    for start, freq, length in NOTES:
        u = t - start
        if 0.0 <= u < length:
            attack = min(1.0, u / 0.008)
            decay = math.exp(-u * 6.0) * (1.0 - u / length)
            tone = math.sin(2 * math.pi * freq * u) + 0.3 * math.sin(4 * math.pi * freq * u)
            value += attack * decay * tone
    return value


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    path = os.path.join(here, "..", "app", "DAT", "sfintro.wav")
    frames = bytearray()
    for i in range(int(RATE * LENGTH)):
        v = max(-1.0, min(1.0, VOLUME * sample(i / RATE)))
        frames += struct.pack("<h", int(round(v * 32767)))
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(bytes(frames))
    print(os.path.normpath(path), len(frames) // 2, "samples")


if __name__ == "__main__":
    main()

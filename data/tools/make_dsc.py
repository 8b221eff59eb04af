#!/usr/bin/env python3
"""Writes the shipped discount file app/VEMA.DSC.

Layout (little-endian, no padding):
    int32   version (1)
    uint16  N, then N category records of 160 bytes:
              code         length byte + 75 bytes
              description  length byte + 75 bytes
              percent      IEEE 64-bit real
    uint16  M, then M note lines of 256 bytes (length byte + 255 bytes)
    8 bytes reserved (kept by the reader, not interpreted)

The categories are the discount classes of column 6 of M_LOM.DAT and
JUMPERLOM.DAT. Class "NET" (tools) is left out on purpose: its parts are
sold at list price. The second "B" record shows that the first record of a
code wins. Run from anywhere:  python3 data/tools/make_dsc.py
"""
import os
import struct
import sys

CATEGORIES = [
    # code, description, percent
    ("A", "Connectors and GPS items", 30.0),
    ("B", "KORAX coaxial cable", 33.333),
    ("C", "Special order and customer items", 1.0),
    ("ANT", "Antennas and antenna mounts", 25.0),
    ("D", "Jumper cable assemblies", 20.0),
    ("E", "Installation hardware", 28.0),
    ("G", "Grounding and weatherproofing kits", 22.0),
    ("S", "Surge protection", 15.0),
    ("B", "KORAX coaxial cable, former schedule", 10.0),
]

NOTES = [
    "Standard distributor discount schedule, effective 01/01/2025.",
    "Tools (class NET) are sold at list price.",
]


def pstring(text, width):
    """A length byte followed by `width` bytes of text (zero filled)."""
    data = text.encode("ascii")
    if len(data) > width:
        raise ValueError("text longer than %d characters: %r" % (width, text))
    return bytes([len(data)]) + data + bytes(width - len(data))


def build():
    out = bytearray(struct.pack("<iH", 1, len(CATEGORIES)))
    for code, description, percent in CATEGORIES:
        record = pstring(code, 75) + pstring(description, 75) + struct.pack("<d", percent)
        assert len(record) == 160
        out += record
    out += struct.pack("<H", len(NOTES))
    for note in NOTES:
        out += pstring(note, 255)
    out += bytes(8)
    assert len(out) == 16 + 160 * len(CATEGORIES) + 256 * len(NOTES)
    return bytes(out)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "app", "VEMA.DSC")
    with open(target, "wb") as f:
        f.write(build())
    print("wrote", os.path.normpath(target))


if __name__ == "__main__":
    main()

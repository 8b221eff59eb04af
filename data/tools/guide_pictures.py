#!/usr/bin/env python3
"""Copies the pictures the user guide shows from the window gallery's output.

    python3 data/tools/guide_pictures.py GALLERY_FOLDER GUIDE_FOLDER

Every <img src="pictures/NAME.png"> of the guide's pages (GUIDE_FOLDER/*.htm)
names a gallery picture NAME.png. Each is copied to GUIDE_FOLDER/pictures/,
made MAX_WIDTH pixels wide when it is wider (averaging the pixels each new
pixel covers), so that it fits the help window without scrolling sideways;
stored as an 8-bit palette PNG when it has at most 256 colours (exactly the
same pixels, a fraction of the size) and otherwise recompressed at the
highest zlib level. A picture the gallery did not make keeps its committed
copy and is listed; a committed picture no page shows is removed.
"""
import os
import re
import struct
import sys
import zlib


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(path + " is not a PNG file")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        return None  # not a plain 8-bit RGB(A) picture: copied as it is
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    pos = 0
    for _ in range(height):
        kind = raw[pos]
        line = bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            upleft = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + ((left + up) >> 1)) & 255
            elif kind == 4:
                p = left + up - upleft
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - upleft)
                pred = left if pa <= pb and pa <= pc else (up if pb <= pc else upleft)
                line[i] = (line[i] + pred) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, channels, rows


MAX_WIDTH = 600


def weights(size, new_size):
    """For each new pixel, the old pixels it covers and their shares."""
    scale = size / new_size
    result = []
    for i in range(new_size):
        start, end = i * scale, (i + 1) * scale
        parts = []
        j = int(start)
        while j < end and j < size:
            share = min(end, j + 1) - max(start, j)
            if share > 1e-9:
                parts.append((j, share / scale))
            j += 1
        result.append(parts)
    return result


def shrink(width, height, channels, rows, new_width):
    new_height = max(1, round(height * new_width / width))
    across = weights(width, new_width)
    down = weights(height, new_height)
    wide = []
    for row in rows:
        line = []
        for parts in across:
            for c in range(channels):
                line.append(sum(row[j * channels + c] * w for j, w in parts))
        wide.append(line)
    out = []
    for parts in down:
        line = bytearray(new_width * channels)
        for k in range(new_width * channels):
            line[k] = min(255, int(sum(wide[j][k] * w for j, w in parts) + 0.5))
        out.append(bytes(line))
    return new_width, new_height, channels, out


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)


def write_png(path, width, height, channels, rows):
    colours = {}
    palette_ok = True
    for row in rows:
        for i in range(0, len(row), channels):
            px = row[i:i + channels]
            if px not in colours:
                if len(colours) == 256:
                    palette_ok = False
                    break
                colours[px] = len(colours)
        if not palette_ok:
            break
    if palette_ok:
        body = b"".join(b"\x00" + bytes(colours[row[i:i + channels]] for i in range(0, len(row), channels))
                        for row in rows)
        plte = b"".join(px[:3] for px in colours)
        extra = chunk(b"PLTE", plte)
        if channels == 4 and any(px[3] != 255 for px in colours):
            extra += chunk(b"tRNS", bytes(px[3] for px in colours))
        ihdr = struct.pack(">IIBBBBB", width, height, 8, 3, 0, 0, 0)
    else:
        body = b"".join(b"\x00" + row for row in rows)
        extra = b""
        ihdr = struct.pack(">IIBBBBB", width, height, 8, 2 if channels == 3 else 6, 0, 0, 0)
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + extra +
           chunk(b"IDAT", zlib.compress(body, 9)) + chunk(b"IEND", b""))
    with open(path, "wb") as f:
        f.write(png)


def main():
    gallery, guide = sys.argv[1], sys.argv[2]
    pictures = os.path.join(guide, "pictures")
    os.makedirs(pictures, exist_ok=True)
    wanted = set()
    for name in sorted(os.listdir(guide)):
        if name.endswith(".htm"):
            with open(os.path.join(guide, name), encoding="utf-8") as f:
                wanted.update(re.findall(r'src="pictures/([A-Za-z0-9_.-]+\.png)"', f.read()))
    missing = []
    for name in sorted(wanted):
        source = os.path.join(gallery, name)
        if not os.path.exists(source):
            missing.append(name)
            continue
        target = os.path.join(pictures, name)
        picture = read_png(source)
        if picture is None:
            with open(source, "rb") as f, open(target, "wb") as g:
                g.write(f.read())
        else:
            if picture[0] > MAX_WIDTH:
                picture = shrink(*picture, MAX_WIDTH)
            write_png(target, *picture)
    for name in sorted(os.listdir(pictures)):
        if name not in wanted:
            os.remove(os.path.join(pictures, name))
            print("removed (no page shows it):", name)
    total = sum(os.path.getsize(os.path.join(pictures, n)) for n in os.listdir(pictures))
    print(len(wanted) - len(missing), "pictures,", total // 1024, "KiB")
    for name in missing:
        kept = "kept the committed copy" if os.path.exists(os.path.join(pictures, name)) else "none committed"
        print("not made by the gallery:", name, "(" + kept + ")")


if __name__ == "__main__":
    main()

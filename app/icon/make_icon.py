#!/usr/bin/env python3
"""Writes the program icon from its pixel map, MAINICON.txt: ../MAINICON.ico with a 32 x 32 and
a 16 x 16 image, 16 colours with a transparency mask; one PNG per size for the desktop; and one
raw RGBA pixel map per size, which the Qt program shows without an image reader."""

import pathlib
import struct
import zlib

HERE = pathlib.Path(__file__).resolve().parent

# The standard 16-colour palette, as (red, green, blue).
PALETTE = [
    (0, 0, 0),
    (128, 0, 0),
    (0, 128, 0),
    (128, 128, 0),
    (0, 0, 128),
    (128, 0, 128),
    (0, 128, 128),
    (192, 192, 192),
    (128, 128, 128),
    (255, 0, 0),
    (0, 255, 0),
    (255, 255, 0),
    (0, 0, 255),
    (255, 0, 255),
    (0, 255, 255),
    (255, 255, 255),
]
INDEX = {".": None, "k": 0, "w": 15, "B": 12, "b": 4}


def read_images(path):
    images, current = {}, None
    for line in path.read_text().splitlines():
        if not line or line.startswith("#"):
            continue
        if line.isdigit():
            current = images.setdefault(int(line), [])
        else:
            current.append([INDEX[ch] for ch in line])
    for size, rows in images.items():
        assert len(rows) == size and all(len(row) == size for row in rows), size
    return images


def padded(data):
    return data + b"\0" * (-len(data) % 4)


def ico_image(rows):
    size = len(rows)
    xor, mask = b"", b""
    for row in reversed(rows):  # bottom-up
        nibbles = [0 if i is None else i for i in row]
        xor += padded(bytes(nibbles[x] << 4 | nibbles[x + 1] for x in range(0, size, 2)))
        bits = "".join("1" if i is None else "0" for i in row)
        mask += padded(int(bits, 2).to_bytes(size // 8, "big"))
    header = struct.pack(
        "<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, len(xor) + len(mask), 0, 0, 16, 0
    )
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    return header + palette + xor + mask


def ico(images):
    sizes = sorted(images, reverse=True)
    blobs = [ico_image(images[size]) for size in sizes]
    out = struct.pack("<HHH", 0, 1, len(blobs))
    offset = 6 + 16 * len(blobs)
    for size, blob in zip(sizes, blobs):
        out += struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(blob), offset)
        offset += len(blob)
    return out + b"".join(blobs)


def rgba_row(row):
    return b"".join(bytes((0, 0, 0, 0)) if i is None else bytes(PALETTE[i] + (255,)) for i in row)


def rgba(rows):
    return b"".join(rgba_row(row) for row in rows)


def png(rows):
    size = len(rows)
    raw = b"".join(b"\0" + rgba_row(row) for row in rows)

    def chunk(kind, data):
        return (
            struct.pack(">I", len(data))
            + kind
            + data
            + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
        )

    return (
        b"\x89PNG\r\n\x1a\n"
        + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
        + chunk(b"IDAT", zlib.compress(raw, 9))
        + chunk(b"IEND", b"")
    )


def main():
    images = read_images(HERE / "MAINICON.txt")
    (HERE.parent / "MAINICON.ico").write_bytes(ico(images))
    for size, rows in images.items():
        (HERE / f"nadrevo-{size}.png").write_bytes(png(rows))
        (HERE / f"MAINICON-{size}.rgba").write_bytes(rgba(rows))


if __name__ == "__main__":
    main()

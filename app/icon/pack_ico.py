#!/usr/bin/env python3
"""Packs PNG images into one Windows icon file, a PNG-compressed image a size, as Windows
Vista and later read them: pack_ico.py OUTPUT.ico IMAGE.png..."""

import struct
import sys


def size_of(png):
    width, height = struct.unpack(">II", png[16:24])  # the IHDR chunk, first after the signature
    assert width == height and width <= 256, (width, height)
    return width


def main(output, images):
    blobs = sorted((open(path, "rb").read() for path in images), key=size_of)
    out = struct.pack("<HHH", 0, 1, len(blobs))
    offset = 6 + 16 * len(blobs)
    for blob in blobs:
        size = size_of(blob) % 256  # 0 stands for 256
        out += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(blob), offset)
        offset += len(blob)
    with open(output, "wb") as file:
        file.write(out + b"".join(blobs))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2:])

#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws Zifferion's application icon and writes it in every size it is used in.

The artwork is geometry, so it is drawn here at any size without a graphics
library: a blue rounded tile with a white plus, a white minus, a yellow
fraction bar with two dots (a division sign) and a green set-square corner.

Writes layouts/MAINICON.ico (256 px stored as PNG, 128/64/48/32/16 px as
32-bit bitmaps) and packaging/icons/hicolor/<n>x<n>/apps/zifferion.png.
Run it again after changing the artwork; both outputs are kept in the
repository so that building needs no Python.
"""
import os
import struct
import zlib

SIZES = [256, 128, 64, 48, 32, 16]
SS = 4  # supersampling per axis


def rounded_rect(x, y, x0, y0, x1, y1, r):
    cx = min(max(x, x0 + r), x1 - r)
    cy = min(max(y, y0 + r), y1 - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r and x0 <= x <= x1 and y0 <= y <= y1


def shape_colour(u, v):
    """Colour (r, g, b, a) at unit coordinates u, v in [0, 1]."""
    if not rounded_rect(u, v, 0.03, 0.03, 0.97, 0.97, 0.18):
        return (0, 0, 0, 0)
    # plus, top left
    if (abs(u - 0.30) < 0.045 and abs(v - 0.30) < 0.16) or (abs(v - 0.30) < 0.045 and abs(u - 0.30) < 0.16):
        return (255, 255, 255, 255)
    # minus, top right
    if abs(v - 0.30) < 0.045 and abs(u - 0.70) < 0.16:
        return (255, 255, 255, 255)
    # division sign, bottom left
    if abs(v - 0.70) < 0.035 and abs(u - 0.30) < 0.16:
        return (255, 214, 10, 255)
    if (u - 0.30) ** 2 + (v - 0.57) ** 2 < 0.045 ** 2 or (u - 0.30) ** 2 + (v - 0.83) ** 2 < 0.045 ** 2:
        return (255, 214, 10, 255)
    # set square, bottom right: a right triangle outline
    if 0.55 <= u <= 0.86 and 0.55 <= v <= 0.86:
        d_left = u - 0.55
        d_bottom = 0.86 - v
        d_hyp = (0.31 - ((u - 0.55) + (0.86 - v))) / 1.4142
        if d_hyp >= 0 and min(d_left, d_bottom, d_hyp) < 0.04:
            return (120, 220, 120, 255)
    shade = int(40 * v)
    return (30, 90 - shade // 2, 190 - shade, 255)


def render(n):
    pixels = []
    for y in range(n):
        row = []
        for x in range(n):
            acc = [0, 0, 0, 0]
            for sy in range(SS):
                for sx in range(SS):
                    r, g, b, a = shape_colour((x + (sx + 0.5) / SS) / n, (y + (sy + 0.5) / SS) / n)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            alpha = acc[3] / (SS * SS)
            if acc[3]:
                row.append((round(acc[0] / acc[3]), round(acc[1] / acc[3]), round(acc[2] / acc[3]), round(alpha)))
            else:
                row.append((0, 0, 0, 0))
        pixels.append(row)
    return pixels


def png(pixels):
    n = len(pixels)
    raw = b''.join(b'\x00' + bytes(c for p in row for c in p) for row in pixels)

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)

    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', n, n, 8, 6, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def dib(pixels):
    n = len(pixels)
    header = struct.pack('<IiiHHIIiiII', 40, n, 2 * n, 1, 32, 0, 0, 0, 0, 0, 0)
    xor = b''.join(bytes((b, g, r, a)) for row in reversed(pixels) for (r, g, b, a) in row)
    mask_row = ((n + 31) // 32) * 4
    mask = b'\x00' * (mask_row * n)
    return header + xor + mask


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    images = []
    for n in SIZES:
        pixels = render(n)
        data = png(pixels) if n == 256 else dib(pixels)
        images.append((n, data))
        out = os.path.join(root, 'packaging', 'icons', 'hicolor', f'{n}x{n}', 'apps')
        os.makedirs(out, exist_ok=True)
        with open(os.path.join(out, 'zifferion.png'), 'wb') as f:
            f.write(png(pixels))
    header = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries = b''
    blobs = b''
    for n, data in images:
        entries += struct.pack('<BBBBHHII', n % 256, n % 256, 0, 0, 1, 32, len(data), offset + len(blobs))
        blobs += data
    with open(os.path.join(root, 'layouts', 'MAINICON.ico'), 'wb') as f:
        f.write(header + entries + blobs)


if __name__ == '__main__':
    main()

#!/usr/bin/env python3
"""Puts the page together beside the built chess.js, chess.wasm and chess.data:
   stage-page.py PAGE_SOURCES PAGE_DIR SERVER OPERATOR_FILES
the HTML page (with the build's operator server, empty for the page's own origin), the
manifest, the icons (drawn here: a pawn on a board), a copy of the operator's files (the
settings file and the consent texts, served from the page's origin by default; fetched
fresh, never kept offline), and the service worker, whose version is a digest of
everything it keeps so that a new build replaces the offline copy."""
import hashlib
import json
import os
import shutil
import struct
import sys
import zlib

LIGHT, DARK, PAWN, EDGE = (240, 217, 181), (181, 136, 99), (30, 30, 30), (250, 250, 250)


def pawn(x, y):
    """Whether (x, y) in the unit square (y down) is inside the pawn."""
    if (x - 0.5) ** 2 + (y - 0.3) ** 2 < 0.1 ** 2:
        return True
    if 0.38 <= y <= 0.72:  # the body widens from the neck to the base
        half = 0.06 + 0.16 * ((y - 0.38) / 0.34) ** 1.6
        return abs(x - 0.5) < half
    return 0.72 <= y <= 0.8 and abs(x - 0.5) < 0.27


def colour(x, y):
    if pawn(x, y):
        return PAWN
    near = any(pawn(x + dx, y + dy) for dx, dy in ((0.025, 0), (-0.025, 0), (0, 0.025), (0, -0.025)))
    if near:
        return EDGE
    return LIGHT if (int(x * 4) + int(y * 4)) % 2 == 0 else DARK


def icon(size):
    rows = []
    for py in range(size):
        row = bytearray([0])
        for px in range(size):
            samples = [colour((px + sx) / size, (py + sy) / size) for sx in (0.25, 0.75) for sy in (0.25, 0.75)]
            row += bytes(sum(s[i] for s in samples) // 4 for i in range(3))
        rows.append(bytes(row))
    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', size, size, 8, 2, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(b''.join(rows), 9)) + chunk(b'IEND', b''))


def main():
    sources, page, server, operator = sys.argv[1:5]
    with open(os.path.join(sources, 'index.html'), encoding='utf-8') as f:
        html = f.read().replace('@CHESS_WEB_SERVER@', server.replace('\\', '\\\\').replace("'", "\\'"))
    with open(os.path.join(page, 'index.html'), 'w', encoding='utf-8') as f:
        f.write(html)
    shutil.copy(os.path.join(sources, 'manifest.webmanifest'), page)
    if os.path.isdir(operator):
        shutil.copytree(operator, page, dirs_exist_ok=True, ignore=shutil.ignore_patterns('README*'))
    for size in (180, 192, 512):
        path = os.path.join(page, f'icon-{size}.png')
        if not os.path.exists(path):
            with open(path, 'wb') as f:
                f.write(icon(size))

    kept = ['index.html', 'chess.js', 'chess.wasm', 'chess.data', 'manifest.webmanifest',
            'icon-180.png', 'icon-192.png', 'icon-512.png']
    digest = hashlib.sha256()
    for name in kept:
        with open(os.path.join(page, name), 'rb') as f:
            digest.update(f.read())
    with open(os.path.join(sources, 'sw.js'), encoding='utf-8') as f:
        worker = f.read()
    worker = worker.replace('@VERSION@', digest.hexdigest()[:16]).replace('@FILES@', json.dumps(['./'] + kept))
    with open(os.path.join(page, 'sw.js'), 'w', encoding='utf-8') as f:
        f.write(worker)


if __name__ == '__main__':
    main()

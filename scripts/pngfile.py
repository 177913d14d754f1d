"""Writes 8-bit RGBA PNG files with the standard library only (used by make-icons and make-floor)."""
import struct
import zlib


def write_rgba(path, width, height, rows):
    """rows: `height` byte strings of width * 4 bytes (R, G, B, A), top row first."""
    raw = b''.join(b'\x00' + bytes(row) for row in rows)

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)

    png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0))
    png += chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')
    with open(path, 'wb') as f:
        f.write(png)

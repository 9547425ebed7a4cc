#!/usr/bin/python3
"""Writes a novel of Jane Austen (public domain) as a plain text file.

The text comes from Debian's package r-cran-janeaustenr, which keeps the six
novels as character vectors in an R lazy-load database. The package is only
downloaded and unpacked (apt-get download, dpkg-deb -x), never installed, so R
is not needed: this script reads the little of R's serialisation format that
the database uses.

Usage: austen_text.py PACKAGE_DATA_FOLDER NAME OUT.txt
  NAME: prideprejudice, emma, mansfieldpark, northangerabbey, persuasion,
        sensesensibility
"""

import gzip
import struct
import sys
import zlib

NIL, SYMBOL, PAIRLIST, CHARS, LOGICAL, INTEGER, REAL, STRINGS, LIST, REF = 254, 1, 2, 9, 10, 13, 14, 16, 19, 255


class Reader:
    def __init__(self, data):
        if data[:2] != b"X\n":
            raise ValueError("not an R serialisation in XDR format")
        self.data = data
        self.pos = 2
        self.refs = []
        version = self.int()
        self.int()  # writer's R version
        self.int()  # oldest R version that reads it
        if version == 3:
            length = self.int()
            self.pos += length  # the native encoding's name

    def int(self):
        (value,) = struct.unpack(">i", self.data[self.pos:self.pos + 4])
        self.pos += 4
        return value

    def item(self):
        flags = self.int()
        kind = flags & 0xFF
        has_attributes = flags & (1 << 9)
        has_tag = flags & (1 << 10)
        if kind == NIL:
            return None
        if kind == REF:
            return self.refs[(flags >> 8) - 1]
        if kind == SYMBOL:
            name = self.item()
            self.refs.append(name)
            return name
        if kind == CHARS:
            length = self.int()
            if length == -1:
                return None
            text = self.data[self.pos:self.pos + length].decode("utf-8", "replace")
            self.pos += length
            return text
        if kind == PAIRLIST:
            if has_attributes:
                self.item()
            tag = self.item() if has_tag else None
            pairs = {tag: self.item()}
            rest = self.item()
            if isinstance(rest, dict):
                pairs.update(rest)
            return pairs
        length = self.int()
        if kind in (STRINGS, LIST):
            value = [self.item() for _ in range(length)]
        elif kind in (INTEGER, LOGICAL):
            value = list(struct.unpack(">%di" % length, self.data[self.pos:self.pos + 4 * length]))
            self.pos += 4 * length
        elif kind == REAL:
            value = list(struct.unpack(">%dd" % length, self.data[self.pos:self.pos + 8 * length]))
            self.pos += 8 * length
        else:
            raise ValueError("R object type %d is not read here" % kind)
        if has_attributes:
            attributes = self.item()
            if isinstance(attributes, dict) and "names" in attributes:
                return dict(zip(attributes["names"], value))
        return value


def lazy_load_objects(folder):
    """The objects of an R lazy-load database Rdata.rdx/Rdata.rdb."""
    with open(folder + "/Rdata.rdx", "rb") as f:
        index = Reader(gzip.decompress(f.read())).item()
    with open(folder + "/Rdata.rdb", "rb") as f:
        database = f.read()
    objects = {}
    for name, (offset, length) in index["variables"].items():
        blob = database[offset:offset + length]
        objects[name] = Reader(zlib.decompress(blob[4:])).item()  # 4 bytes: the unpacked length
    return objects


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    folder, name, out = sys.argv[1:]
    lines = lazy_load_objects(folder)[name]
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(line or "" for line in lines) + "\n")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Generates the reproducible trees the scan benchmark runs on.

    gen_tree.py small DEST [--files N]   many small files (all >= 10 KiB), most sizes shared
    gen_tree.py mixed DEST               ~2.5 GB: copies, near-copies, odd names, large files
    gen_tree.py tiny DEST --files N      N files of 1-200 bytes (every one digested), and
    gen_tree.py sparse DEST --files N    N sparse files of 10 KiB-1 GB, every size unique
                                         (nothing digested), for memory per record

Every file the duplicate finders compare is at least 10 KiB (except in "tiny"), so all tools
see the same files without size options. No links, hard links, hidden names or package
folders: those are where the tools differ by design, not by result. The same seed always
gives the same tree.
"""
import argparse
import os
import random
import shutil

KIB = 1024
MIB = 1024 * KIB
POOL_SIZE = 64 * MIB


class Content:
    """File contents cut from one random pool, made unique by an 8-byte stamp per file."""

    def __init__(self, rng):
        self.rng = rng
        self.pool = rng.randbytes(POOL_SIZE)
        self.next_stamp = 0

    def make(self, size):
        self.next_stamp += 1
        stamp = self.next_stamp.to_bytes(8, "little")
        offset = self.rng.randrange(0, POOL_SIZE - min(size, POOL_SIZE) + 1)
        body = bytearray()
        while len(body) < size:
            take = min(size - len(body), POOL_SIZE - offset)
            body += self.pool[offset:offset + take]
            offset = 0
        body[0:8] = stamp[: min(8, size)]
        return bytes(body[:size])


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def nested_folder(rng, root, depth_max, fanout):
    parts = [root]
    for _ in range(rng.randint(1, depth_max)):
        parts.append("d%02d" % rng.randrange(fanout))
    return os.path.join(*parts)


ODD_NAMES = [
    "with space", "it's", 'say "hi"', "caf\u00e9", "tab\there", "brackets [1] (2) {3}",
    "dollar$ and&amp", "back\\slash", "semi;colon", "star*question?", "\u65e5\u672c\u8a9e",
    "emoji \U0001F600", "trailing dot.", "-leading-dash", "#hash", "percent%20",
]
# Names that are not valid UTF-8 (bytes only).
BAD_NAMES = [b"latin1-\xe9t\xe9", b"bad-\xff\xfe", b"half-\xc3"]


def generate_small(dest, files, rng):
    content = Content(rng)
    made = []
    for i in range(files):
        folder = os.path.join(dest, "s%03d" % (i % 400), "t%02d" % (i % 37 % 20))
        path = os.path.join(folder, "f%06d.bin" % i)
        if made and rng.random() < 0.2:
            data = made[rng.randrange(len(made))]
        else:
            data = content.make(10 * KIB + rng.randrange(0, 8 * KIB))
            if len(made) < 2000:
                made.append(data)
            else:
                made[rng.randrange(len(made))] = data
        write(path, data)


def generate_mixed(dest, rng):
    content = Content(rng)
    documents = []

    def size_log_uniform(low, high):
        return int(low * (high / low) ** rng.random())

    # Documents from 10 KiB to 2 MiB in nested folders, a quarter with one to three copies.
    for i in range(3000):
        data = content.make(size_log_uniform(10 * KIB, 2 * MIB))
        folder = nested_folder(rng, os.path.join(dest, "docs"), 7, 6)
        path = os.path.join(folder, "doc%05d.dat" % i)
        write(path, data)
        documents.append(path)
        if rng.random() < 0.25:
            for c in range(rng.randint(1, 3)):
                copy_folder = nested_folder(rng, os.path.join(dest, "copies"), 5, 5)
                write(os.path.join(copy_folder, "copy%05d-%d.dat" % (i, c)), data)
    # Same size, different content: at the first byte or at the last.
    for i in range(300):
        data = content.make(size_log_uniform(10 * KIB, 4 * MIB))
        write(os.path.join(dest, "near", "n%04d-a.bin" % i), data)
        changed = bytearray(data)
        where = 0 if i % 2 == 0 else len(changed) - 1
        changed[where] ^= 0xFF
        write(os.path.join(dest, "near", "sub", "n%04d-b.bin" % i), bytes(changed))
        if i % 3 == 0:
            write(os.path.join(dest, "near", "sub2", "n%04d-c.bin" % i), data)
    # Odd names, each with a copy under a plain name.
    for i, name in enumerate(ODD_NAMES):
        data = content.make(20 * KIB + i)
        write(os.path.join(dest, "odd", name, name + ".txt"), data)
        write(os.path.join(dest, "odd", "plain", "copy%02d" % i), data)
    for i, name in enumerate(BAD_NAMES):
        data = content.make(30 * KIB + i)
        folder = os.path.join(os.fsencode(dest), b"odd", b"bytes")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
        write(os.path.join(dest, "odd", "bytes-copy", "copy%02d" % i), data)
        write(os.path.join(dest, "odd", "bytes-copy2", "copy%02d" % i), data)
    # A few large files: two copies, a near-copy differing at the end, two loners.
    big = content.make(200 * MIB)
    write(os.path.join(dest, "large", "video.mov"), big)
    write(os.path.join(dest, "large", "backup", "video copy.mov"), big)
    tail_changed = bytearray(big)
    tail_changed[-1] ^= 0xFF
    write(os.path.join(dest, "large", "edited", "video.mov"), bytes(tail_changed))
    write(os.path.join(dest, "large", "disk.img"), content.make(128 * MIB))
    write(os.path.join(dest, "large", "archive.tar"), content.make(100 * MIB))


def generate_tiny(dest, files, rng):
    for i in range(files):
        folder = os.path.join(dest, "m%03d" % (i % 500))
        size = 1 + rng.randrange(200)
        write(os.path.join(folder, "x%07d" % i), rng.randbytes(size))


def generate_sparse(dest, files, rng):
    for i in range(files):
        folder = os.path.join(dest, "m%03d" % (i % 500))
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "x%07d" % i), "wb") as f:
            # An odd multiplier permutes the numbers below 2**30: every size is unique.
            f.truncate(10 * KIB + (i * 2654435761) % (1 << 30))


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("kind", choices=["small", "mixed", "tiny", "sparse"])
    parser.add_argument("dest")
    parser.add_argument("--files", type=int, default=100000)
    parser.add_argument("--seed", type=int, default=20261214)
    args = parser.parse_args()
    if os.path.exists(args.dest):
        shutil.rmtree(args.dest)
    os.makedirs(args.dest)
    rng = random.Random(args.seed)
    if args.kind == "small":
        generate_small(args.dest, args.files, rng)
    elif args.kind == "mixed":
        generate_mixed(args.dest, rng)
    elif args.kind == "tiny":
        generate_tiny(args.dest, args.files, rng)
    else:
        generate_sparse(args.dest, args.files, rng)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Reads the outputs of the duplicate finders and checks they found the same groups.

    compare.py REFERENCE_KIND:FILE [KIND:FILE]...

KIND is "lines" (groups of one path per line, a blank line between groups: tessaline-scan,
jdupes, fdupes) or "rdfind" (rdfind's results file). Paths that are not valid UTF-8 are left
out of every output (tessaline-scan skips such names by design), then groups of fewer than two.
Prints one line per output; exits 1 when any output differs from the first.
"""
import sys


def valid(path):
    try:
        path.decode("utf-8")
        return True
    except UnicodeDecodeError:
        return False


def read_lines(data):
    groups, group = [], []
    for line in data.split(b"\n"):
        if line:
            group.append(line)
        elif group:
            groups.append(group)
            group = []
    if group:
        groups.append(group)
    return groups


def read_rdfind(data):
    by_id = {}
    for line in data.split(b"\n"):
        if not line or line.startswith(b"#"):
            continue
        fields = line.split(b" ", 7)
        by_id.setdefault(abs(int(fields[1])), []).append(fields[7])
    return list(by_id.values())


def normalise(groups):
    result = set()
    for group in groups:
        kept = sorted(p for p in group if valid(p))
        if len(kept) >= 2:
            result.add(tuple(kept))
    return result


def main():
    outputs = []
    for argument in sys.argv[1:]:
        kind, path = argument.split(":", 1)
        with open(path, "rb") as f:
            data = f.read()
        groups = read_rdfind(data) if kind == "rdfind" else read_lines(data)
        outputs.append((path, normalise(groups)))
    reference = outputs[0][1]
    same = True
    for path, groups in outputs:
        files = sum(len(g) for g in groups)
        verdict = "same" if groups == reference else "DIFFERENT"
        same = same and groups == reference
        print("%-48s %7d groups %8d files  %s" % (path, len(groups), files, verdict))
    sys.exit(0 if same else 1)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Exit 0 when two JSON files hold the same value, object keys in the same order."""
import json
import sys


def load(path):
    with open(path, encoding="utf-8") as f:
        # Pairs keep the order of the keys, which the save's maps must keep too.
        return json.load(f, object_pairs_hook=lambda pairs: pairs)


def first_difference(a, b, path="$"):
    if type(a) is not type(b) and not (isinstance(a, (int, float)) and isinstance(b, (int, float))):
        return f"{path}: {a!r:.80} versus {b!r:.80}"
    if isinstance(a, list):
        if len(a) != len(b):
            return f"{path}: {len(a)} items versus {len(b)}"
        for i, (x, y) in enumerate(zip(a, b)):
            if isinstance(x, tuple):  # an object's key and value
                if x[0] != y[0]:
                    return f"{path}: key {x[0]!r} versus {y[0]!r} at position {i}"
                found = first_difference(x[1], y[1], f"{path}.{x[0]}")
            else:
                found = first_difference(x, y, f"{path}[{i}]")
            if found:
                return found
        return None
    return None if a == b else f"{path}: {a!r:.80} versus {b!r:.80}"


if __name__ == "__main__":
    difference = first_difference(load(sys.argv[1]), load(sys.argv[2]))
    if difference:
        print(f"{sys.argv[1]} and {sys.argv[2]} differ at {difference}")
        sys.exit(1)

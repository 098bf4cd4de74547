#!/usr/bin/env python3
"""Cuts the code out of the lesson texts, word for word, for the snippets test to compile.

A snippet is a run of lines indented by two spaces. Snippet n of t1_5.txt goes to
t1_5_<n>.inc, and each of its lines, numbered from 1, to t1_5_<n>_<line>.inc, so that the
test can put lines of one snippet into another, as the texts tell the learner to.

Usage: cut-snippets.py <output folder> <text file>...
"""
import sys
from pathlib import Path


def snippets(text):
    blocks, block = [], []
    for line in text.lstrip("\ufeff").splitlines():
        if line.startswith("  "):
            block.append(line)
        elif block:
            blocks.append(block)
            block = []
    if block:
        blocks.append(block)
    return blocks


def main(out, files):
    out = Path(out)
    out.mkdir(parents=True, exist_ok=True)
    for file in map(Path, files):
        for n, block in enumerate(snippets(file.read_text(encoding="utf-8")), 1):
            (out / f"{file.stem}_{n}.inc").write_text("\n".join(block) + "\n")
            for i, line in enumerate(block, 1):
                (out / f"{file.stem}_{n}_{i}.inc").write_text(line + "\n")
    (out / "stamp").write_text("")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2:])

#!/usr/bin/env python3
"""Writes the manifest of an asset tree for the web page: its folders (as the Java side
lists them) and, for each, every file under it, so that the page fetches one resource set
and the "res.cfg" of every other.

    tools/webmanifest.py ASSET_TREE OUT.json
"""
import json
import os
import sys


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip())
    tree, out = sys.argv[1], sys.argv[2]
    folders = sorted(name for name in os.listdir(tree) if os.path.isdir(os.path.join(tree, name)))
    files = {}
    for folder in folders:
        top = os.path.join(tree, folder)
        found = []
        for root, _, names in os.walk(top):
            for name in names:
                found.append(os.path.relpath(os.path.join(root, name), top).replace(os.sep, "/"))
        files[folder] = sorted(found)
    with open(out, "w", encoding="utf-8") as f:
        json.dump({"folders": folders, "files": files}, f, indent=1, sort_keys=True)
        f.write("\n")


if __name__ == "__main__":
    main()

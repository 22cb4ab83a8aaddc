#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the service worker with the list of the page's files to keep and a cache name made from
their contents, so that every build with other contents replaces the kept copies.

Usage: stamp_service_worker.py TEMPLATE OUTPUT ROOT FILE...   (FILE relative to ROOT)
"""

import hashlib
import json
import os
import sys


def main(template_path, output_path, root, files):
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0")
        with open(os.path.join(root, name), "rb") as file:
            digest.update(file.read())
    # The page's address itself is kept too, so that opening it offline finds the page.
    listed = ", ".join(json.dumps(name) for name in ["./", *files])
    with open(template_path, encoding="utf-8") as template:
        worker = template.read()
    worker = worker.replace("@CACHE_NAME@", "tarvel-" + digest.hexdigest()[:16])
    worker = worker.replace("@FILES@", listed)
    with open(output_path, "w", encoding="utf-8") as output:
        output.write(worker)


if __name__ == "__main__":
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:])

#!/usr/bin/env python3
"""The text of a written Word document for the tests: `docxdump.py FILE`
prints its tables as JSON (table, row, cell texts) and its paragraphs."""
import json
import sys

import docx


def dump(path):
    d = docx.Document(path)
    tables = [[[c.text for c in row.cells] for row in t.rows] for t in d.tables]
    print(json.dumps({'tables': tables, 'paragraphs': [p.text for p in d.paragraphs]}, ensure_ascii=False))


if __name__ == '__main__':
    dump(sys.argv[1])

#!/usr/bin/env python3
"""The text of a written Word document for the tests: `docxdump.py FILE`
prints its tables as JSON (table, row, cell texts) and its paragraphs."""
import json
import sys

import docx
from docx.table import _Cell


def dump(path):
    # The cells of each row as Word numbers them (python-docx's row.cells
    # lays out the whole table for every row).
    d = docx.Document(path)
    tables = [[[_Cell(tc, t).text for tc in row._tr.tc_lst] for row in t.rows] for t in d.tables]
    print(json.dumps({'tables': tables, 'paragraphs': [p.text for p in d.paragraphs]}, ensure_ascii=False))


if __name__ == '__main__':
    dump(sys.argv[1])

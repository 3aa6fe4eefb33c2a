#!/usr/bin/env python3
"""Templates of the list reports in Word and the text of written documents,
for the tests: `make DIR` writes the six templates, `dump FILE` prints the
document's tables as JSON (table, row, cell texts) and its paragraphs."""
import json
import sys

import docx


def table(doc, rows, cols, texts=None):
    t = doc.add_table(rows=rows, cols=cols)
    for (r, c), text in (texts or {}).items():
        t.cell(r - 1, c - 1).text = text
    return t


def make(directory):
    d = docx.Document()
    table(d, 7, 10, {(1, 2): 'Platnost:', (2, 1): 'Seznam jednotek', (7, 1): 'Důvod nedodržení:'})
    d.save(f'{directory}/fMelDr.docx')
    d = docx.Document()
    table(d, 6, 9, {(2, 1): 'Mýtní těžby podle §33 odstavec 4 lesního zákona'})
    d.save(f'{directory}/fDuvTO.docx')
    d = docx.Document()
    table(d, 5, 10, {(2, 1): 'Plánované zalesnění'})
    d.save(f'{directory}/fZales.docx')
    d = docx.Document()
    table(d, 10, 6, {(8, 1): 'Celkem', (9, 4): 'Jehličnaté', (10, 4): 'Listnaté'})
    d.save(f'{directory}/fZalDr.docx')
    d = docx.Document()
    table(d, 5, 18, {(2, 1): 'Fenotypově hodnotné porosty'})
    d.save(f'{directory}/fGenKl.docx')
    d = docx.Document()
    table(d, 5, 10, {(2, 1): 'Minimální plošný rozsah výchovy do 40 let'})
    table(d, 1, 10, {(1, 1): 'Celkem za oddělení:'})
    d.save(f'{directory}/fVychova.docx')


def dump(path):
    d = docx.Document(path)
    tables = [[[c.text for c in row.cells] for row in t.rows] for t in d.tables]
    print(json.dumps({'tables': tables, 'paragraphs': [p.text for p in d.paragraphs]}, ensure_ascii=False))


if __name__ == '__main__':
    {'make': make, 'dump': dump}[sys.argv[1]](sys.argv[2])

# Prints the text of table cells of a Word document, one line each, for the
# cells named on the command line as TABLE,ROW,CELL (from 1; a merged cell
# counts once, as Word numbers the cells of a row). First argument: the file.
import sys

import docx
from docx.table import _Cell

dokument = docx.Document(sys.argv[1])
for adresa in sys.argv[2:]:
    t, r, c = (int(x) for x in adresa.split(","))
    tabulka = dokument.tables[t - 1]
    tc = tabulka.rows[r - 1]._tr.tc_lst[c - 1]
    print(adresa + "\t" + _Cell(tc, tabulka).text.replace("\n", "\\n"))

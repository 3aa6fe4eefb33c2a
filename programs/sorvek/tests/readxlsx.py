# Prints cells of a workbook as "SHEET!CELL<TAB>value<TAB>number format<TAB>font size",
# one line each, for the cells named on the command line (first argument: the file).
import sys

import openpyxl

kniha = openpyxl.load_workbook(sys.argv[1])
print("SHEETS\t" + "|".join(kniha.sheetnames))
for adresa in sys.argv[2:]:
    list_, bunka = adresa.split("!")
    c = kniha[list_][bunka]
    print("%s\t%s\t%s\t%s" % (adresa, "" if c.value is None else c.value, c.number_format, c.font.size))

#pragma once
// The templates of the national-park edition's book in a workbook: the
// first layout with the park's records part (HK_NPD) and plain (HK_NPDo),
// the second layout plain (HK_NPD2008B) and with the records part
// (HK_NPD2008E). Each holds the labels of its model rows; the program
// copies the rows and fills the cells beside the labels.
#include "platform/office/workbook.h"

namespace gensablonybrandul {

platform::office::TWorkbook KnihaParkuSeZaznamy();
platform::office::TWorkbook KnihaParku();
platform::office::TWorkbook KnihaParku2();
platform::office::TWorkbook KnihaParku2SeZaznamy();

} // namespace gensablonybrandul

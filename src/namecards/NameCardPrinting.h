#pragma once

#include "NameCards.h"

#include <array>

class QPrinter;

namespace namecards {

// Prints the four cards in one job titled "Label VelaDoorPhone" on a printer
// the print dialog has set up. The pictures the job draws, and only those,
// are loaded before it begins: one that can't be loaded raises AppError
// naming the file and nothing is printed. A printer's failure raises
// AppError, a file printed to that can't be written InOutError naming it
// (PrintJob); an existing file then stays as it was.
void PrintNameCards(QPrinter& printer, const NameCards& cards, const std::array<bool, CardCount>& panelHasPicture);

} // namespace namecards

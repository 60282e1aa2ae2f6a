#pragma once

#include "NameCards.h"

#include <array>

class QPrinter;

namespace namecards {

// Prints the four cards in one job titled "Label VelaDoorPhone" on a printer
// the print dialog has set up. The pictures are loaded before the job
// begins: one that can't be loaded raises AppError and nothing is printed.
void PrintNameCards(QPrinter& printer, const NameCards& cards, const std::array<bool, CardCount>& panelHasPicture);

} // namespace namecards

#pragma once

#include <QLocale>

// Qt's own texts (the standard buttons of message boxes, the file and print
// dialogs) in the desktop's language, as the platform's own dialogs speak it;
// the programs' texts come from their language files.
namespace qttranslations {

// Installs Qt's translation for `locale` in place of one installed before.
// False when Qt has none for it: its English texts stay.
bool install(const QLocale& locale = QLocale::system());

} // namespace qttranslations

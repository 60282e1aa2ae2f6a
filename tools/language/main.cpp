// Writes the built-in texts of both programs as a language file: the shipped
// data/work/Cesky.lng comes from here. Run it again after a built-in text
// changed: write_czech_language data/work/Cesky.lng
#include "CzechLanguage.h"

#include <QFile>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <file.lng>\n", argv[0]);
        return 2;
    }
    QSaveFile file(QFile::decodeName(argv[1]));
    const QByteArray bytes = language::fileBytes(czechLanguageEntries());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}

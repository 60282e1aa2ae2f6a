/*
 * Creates the application and the kit runtime, then exits with 0 at once.
 */
#include "groupbox/KitRuntime.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    KitRuntime kit;
    return 0;
}

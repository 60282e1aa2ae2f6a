#pragma once

// The choices of the main window's pages are those both programs build.
#include "common/ChoiceBoxes.h"

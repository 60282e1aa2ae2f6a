#pragma once

// The link's short pauses, blocking the GUI thread as the adapter expects.
namespace platform {
void Sleep(int milliseconds);
}

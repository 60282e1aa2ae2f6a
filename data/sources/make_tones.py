#!/usr/bin/env python3
"""Writes the door unit's tone samples as WAV files (8 kHz, 16-bit mono).

The door unit signals on the line with short tone patterns; these files let
the user hear them. Each pattern is a list of (frequency in Hz, milliseconds),
frequency 0 being silence.
"""
import math
import struct
import sys
import wave

RATE = 8000

PATTERNS = {
    "PickUp.WAV": [(600, 120), (0, 40), (900, 160)],
    "HangUp.WAV": [(900, 120), (0, 40), (600, 160)],
    "Confirm.WAV": [(1000, 150)],
    "Error.WAV": [(300, 500)],
    "Buttonerror.WAV": [(800, 100), (0, 80), (800, 100), (0, 80), (800, 100)],
    "Allert.WAV": [(1400, 150), (0, 100)] * 4,
    "PowerOn.WAV": [(500, 120), (700, 120), (900, 120), (1200, 200)],
    "OnProgram.WAV": [(1200, 100), (0, 60), (1200, 100), (0, 60), (1600, 300)],
    "Programming.WAV": [(1000, 60), (1300, 60)] * 5,
    "LockOpen.WAV": [(700, 900)],
}


def samples(pattern):
    for freq, ms in pattern:
        count = RATE * ms // 1000
        for i in range(count):
            # A short fade at both ends keeps the tones free of clicks.
            envelope = min(1.0, i / 80, (count - i) / 80)
            value = math.sin(2 * math.pi * freq * i / RATE) if freq else 0.0
            yield int(12000 * envelope * value)


def main(folder):
    for name, pattern in PATTERNS.items():
        with wave.open(f"{folder}/{name}", "wb") as out:
            out.setnchannels(1)
            out.setsampwidth(2)
            out.setframerate(RATE)
            out.writeframes(b"".join(struct.pack("<h", s) for s in samples(pattern)))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else ".")

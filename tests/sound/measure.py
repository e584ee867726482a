#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a recording of the lab sink holds, as a person would hear it: the
stretches of sound (a run each) and the silences between them.

    measure.py RECORDING.raw [FROM_SECONDS]

The recording is parec's: 16-bit little-endian mono at 44100 Hz. Prints one
line a stretch of sound after FROM_SECONDS:
    sound START END RMS CROSSINGS_HZ FIRST_SECOND_CROSSINGS_HZ
(seconds; the loudness as a root mean square of full scale; how often it
crosses zero, as a frequency: higher for a brighter sound), then
    silence_after LAST_SOUND_END RECORDING_END
"""
import array
import math
import sys

RATE = 44100
PIECE = RATE // 100  # 10 ms
QUIET = 0.002  # below this a 10 ms piece is silent
GAP = 0.5  # silences shorter than this lie within one stretch of sound


def main():
    samples = array.array('h')
    with open(sys.argv[1], 'rb') as f:
        samples.frombytes(f.read())
    if sys.byteorder != 'little':
        samples.byteswap()
    start = int(float(sys.argv[2]) * RATE) if len(sys.argv) > 2 else 0
    pieces = []
    for at in range(start - start % PIECE, len(samples) - PIECE + 1, PIECE):
        chunk = samples[at : at + PIECE]
        pieces.append(math.sqrt(sum(v * v for v in chunk) / PIECE) / 32768 > QUIET)
    stretches = []
    for i, loud in enumerate(pieces):
        if not loud:
            continue
        t = (start - start % PIECE) / RATE + i * PIECE / RATE
        if stretches and t - stretches[-1][1] <= GAP:
            stretches[-1][1] = t + PIECE / RATE
        else:
            stretches.append([t, t + PIECE / RATE])
    for first, last in stretches:
        part = samples[int(first * RATE) : int(last * RATE)]
        head = samples[int(first * RATE) : int(min(last, first + 1.0) * RATE)]
        print('sound %.2f %.2f %.4f %.0f %.0f' % (first, last, loudness(part), crossings(part), crossings(head)))
    print('silence_after %.2f %.2f' % (stretches[-1][1] if stretches else start / RATE, len(samples) / RATE))


def loudness(part):
    return math.sqrt(sum(v * v for v in part) / max(len(part), 1)) / 32768


def crossings(part):
    n = sum(1 for a, b in zip(part, part[1:]) if (a < 0) != (b < 0))
    return n / 2 / (max(len(part), 1) / RATE)


if __name__ == '__main__':
    main()

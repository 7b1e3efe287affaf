#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Nivalor-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
"""Independent reference for the mixture calculation's rounding.

Emulates the x87 extended format with exact fractions: every operation is
rounded to a 64-bit significand (ties to even), every stored value to a double.
Prints C++ table rows (hex-float literals) for the cases given on the command
line or, with --search N, for N random slider positions where computing in plain
doubles would give a different result, to pin the extended precision down.
"""
import random
import sys
from fractions import Fraction as F


def round_bits(x, bits):
    if x == 0:
        return F(0)
    sign = -1 if x < 0 else 1
    x = abs(x)
    e = x.numerator.bit_length() - x.denominator.bit_length()
    if F(2) ** e > x:
        e -= 1
    scale = F(2) ** (bits - 1 - e)
    m = x * scale
    q, r = divmod(m.numerator, m.denominator)
    twice = 2 * r
    if twice > m.denominator or (twice == m.denominator and q % 2 == 1):
        q += 1
    return sign * F(q) / scale


def ext(x):
    return round_bits(x, 64)


def dbl(x):
    return round_bits(x, 53)


def recalculate(inp, R):
    """R rounds one operation: ext for the program, dbl for a plain-double variant."""
    t_min, t_max, vo2_min, vo2_max, po2_min, po2_max = inp
    thr, n2 = R(F(1, 100000)), R(F(79, 100))
    add = lambda a, b: R(a + b)
    sub = lambda a, b: R(a - b)
    mul = lambda a, b: R(a * b)
    div = lambda a, b: R(a / b)
    p_min = dbl(add(div(t_min, 10), 1))
    p_max = dbl(add(div(t_max, 10), 1))
    d = sub(mul(po2_min, p_max), mul(po2_max, p_min))
    if abs(d) < thr:
        dos = F(-1)
    else:
        inner = sub(add(mul(po2_min, vo2_max), mul(p_min, vo2_min)), mul(p_min, vo2_max))
        dos = dbl(div(sub(mul(p_max, inner), mul(mul(vo2_min, po2_max), p_min)), d))
    if dos == 0 or p_max == 0:
        fo2 = F(-1)
    else:
        fo2 = dbl(add(div(div(mul(sub(dos, vo2_min), po2_max), dos), p_max), div(vo2_min, dos)))
    pin_min = dbl(sub(p_max, po2_max))
    excess = sub(dos, vo2_max)
    if excess < thr:
        pin_max = F(0)
    else:
        pin_max = dbl(div(mul(mul(p_max, dos), sub(1, fo2)), excess))
    ead_min = dbl(mul(sub(div(pin_min, n2), 1), 10))
    ead_max = dbl(mul(sub(div(pin_max, n2), 1), 10))
    return [p_min, p_max, dos, fo2, pin_min, pin_max, ead_min, ead_max]


def hexf(x):
    return float(x).hex()


def inputs_from_positions(pos):
    t_min, t_max = F(pos[0]), F(pos[1])
    tenths = [dbl(ext(F(p, 10))) for p in pos[2:]]
    return [t_min, t_max] + tenths


def row(pos):
    inp = inputs_from_positions(pos)
    out = recalculate(inp, ext)
    name = "_".join(str(p).replace("-", "m") for p in pos)
    return '{"pos_%s", {%s}, {%s}},' % (
        name, ", ".join(str(p) for p in pos), ", ".join(hexf(v) for v in out))


def main():
    if len(sys.argv) > 2 and sys.argv[1] == "--search":
        rng = random.Random(2026)
        wanted, found = int(sys.argv[2]), 0
        while found < wanted:
            pos = [rng.randint(0, 10), rng.randint(10, 60), rng.randint(2, 8),
                   rng.randint(8, 30), rng.randint(2, 4), rng.randint(10, 16)]
            inp = inputs_from_positions(pos)
            if recalculate(inp, ext) != recalculate(inp, dbl):
                print(row(pos))
                found += 1
    else:
        for arg in sys.argv[1:]:
            print(row([int(p) for p in arg.split(",")]))


if __name__ == "__main__":
    main()

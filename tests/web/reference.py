"""What Quotra should show for an equation A x + B y = C, worked out in
Python's exact integers, apart from the program's own arithmetic: the
fuzz (fuzz.py) checks each thing the page shows against it.

- outcome(A, B, C): what "solve" leads to, as the status line says it
  ("A and B must be unequal to 0", "A, B, C reduced", "no solution for this
  numbers", or, with no common divisor, "solution found" where the numbers
  fit, else "numbers are too big" or the error box "Integer overflow.":
  which of the last three depends on the program's intermediate results, so
  each is taken there);
- reduced(A, B, C): the equation divided by the common divisor of A and B;
- smallest(A, B, C): the least |x| + |y| over all solutions.
"""
import math

ZERO = 'A and B must be unequal to 0'
REDUCED = 'A, B, C reduced'
NONE = 'no solution for this numbers'
FOUND = 'solution found'
TOOBIG = 'numbers are too big'
OVERFLOW = 'Integer overflow.'  # the error box's text
INT32 = range(-2 ** 31, 2 ** 31)


def outcomes(a, b, c):
    """The status texts "solve" may end in for these numbers (or the error
    box's)."""
    if a == 0 or b == 0:
        return {ZERO}
    g = math.gcd(a, b)
    if c % g:
        return {NONE}
    if g > 1:
        return {REDUCED}
    return {FOUND, TOOBIG, OVERFLOW}


def reduced(a, b, c):
    g = math.gcd(a, b)
    return a // g, b // g, c // g


def family(a, b, c):
    """One solution and the step between solutions, for gcd(a, b) = 1."""
    g, u, v = extended(a, b)
    assert g == 1
    return u * c, v * c, b, -a


def extended(a, b):
    """g, u, v with a u + b v = g = gcd(a, b) > 0."""
    old, r = (a, 1, 0), (b, 0, 1)
    while r[0]:
        q = old[0] // r[0]
        old, r = r, (old[0] - q * r[0], old[1] - q * r[1], old[2] - q * r[2])
    g, u, v = old
    return (g, u, v) if g > 0 else (-g, -u, -v)


def smallest(a, b, c):
    """The least |x| + |y| of all the solutions (gcd(a, b) = 1): |x| + |y|
    along the family is convex in the step's count, so its least is at a
    count next to where x or y crosses 0."""
    x0, y0, dx, dy = family(a, b, c)
    near = {0}
    for start, step in ((x0, dx), (y0, dy)):
        k = -start // step
        near.update((k - 1, k, k + 1))
    return min(abs(x0 + k * dx) + abs(y0 + k * dy) for k in near)

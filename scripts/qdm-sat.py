#!/usr/bin/env python3
"""A (Q, K; 1, 1; 1) quasi-difference matrix over Z_Q (Q prime) with a symmetry,
found by the SAT solver CaDiCaL (Debian package cadical, 1.5.3).

    python3 scripts/qdm-sat.py Q K E SIGMA TYPES

The matrix has Q + 2 rows and K columns over Z_Q and a blank (printed Q);
every column holds one blank, every row at most one, and for any two columns
the differences over the rows where both are filled run over Z_Q once.  It
gives OA((Q + 1)^2, K, Q + 1, 2), i.e. K - 2 mutually orthogonal Latin
squares of order Q + 1 (Colbourn and Dinitz, Handbook of Combinatorial
Designs, V.9).

The symmetry tau = (c, sigma), c = g^E (g the least primitive root mod Q),
sigma a permutation of the columns (SIGMA: sigma(0), ..., sigma(K - 1)),
maps a row r to r' with r'[sigma(j)] = c r[j], a blank to a blank.  TYPES
lists the representative rows, "b/o": the blank column b ("-" for none) and
the size o of the row's tau-orbit; a representative of orbit size o is fixed
by tau^o.  The rows of the matrix are tau^e(rep) for e < o, representatives
in the order given.  A representative whose orbit carries no multiplier
(c^o = 1) is normalized to a 0 in its first filled column.

The CNF (one variable per value of a representative's cell, one per row and
difference of two columns) goes to cadical -q; the first model is decoded,
checked and printed, one row per line.
"""
import itertools
import subprocess
import sys
import tempfile

Q, K, E = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3])
sigma = [int(t) for t in sys.argv[4].split(',')]
types = []
for t in sys.argv[5].split(','):
    b, o = t.split('/')
    types.append((None if b == '-' else int(b), int(o)))
g = next(a for a in range(2, Q) if len({pow(a, i, Q) for i in range(Q - 1)}) == Q - 1)
c = pow(g, E, Q)

clauses = []
count = 0


def var():
    global count
    count += 1
    return count


def at_most_one(lits):
    """Pairwise for a few literals, a sequential counter (Sinz 2005) beyond."""
    lits = list(lits)
    if len(lits) <= 6:
        clauses.extend([-a, -b] for a, b in itertools.combinations(lits, 2))
        return
    s = [var() for _ in lits[:-1]]
    clauses.append([-lits[0], s[0]])
    for i in range(1, len(lits) - 1):
        clauses.extend([[-lits[i], s[i]], [-s[i - 1], s[i]], [-lits[i], -s[i - 1]]])
    clauses.append([-lits[-1], -s[-1]])


def power(j, e):
    for _ in range(e):
        j = sigma[j]
    return j


# x[rep][j][v]: representative rep holds v in column j.
x = []
for b, o in types:
    cells = {j: {v: var() for v in range(Q)} for j in range(K) if j != b}
    for values in cells.values():
        clauses.append(list(values.values()))
        at_most_one(values.values())
    co = pow(c, o, Q)
    for j in cells:
        if power(j, o) == b:
            sys.exit('the blank of a row of orbit size %d is not fixed by tau^%d' % (o, o))
        for v in range(Q):
            clauses.append([-cells[j][v], cells[power(j, o)][co * v % Q]])
    if co == 1:
        clauses.append([cells[min(cells)][0]])
    x.append(cells)

rows = [(rep, e) for rep, (b, o) in enumerate(types) for e in range(o)]


def blank(rep, e, j):
    b = types[rep][0]
    return b is not None and power(b, e) == j


if len(rows) != Q + 2 or any(sum(blank(r, e, j) for r, e in rows) != 1 for j in range(K)):
    sys.exit('TYPES give %d rows, not Q + 2, or a column without exactly one blank' % len(rows))


def cell(rep, e, j, v):
    """The literal of tau^e(rep) holding v in column j: rep holds c^-e v in sigma^-e(j)."""
    for _ in range(e):
        j = sigma.index(j)
    return x[rep][j][v * pow(c, (Q - 2) * e, Q) % Q]


for a, b in itertools.combinations(range(K), 2):
    for d in range(Q):
        meets = []
        for rep, e in rows:
            if blank(rep, e, a) or blank(rep, e, b):
                continue
            y = var()
            meets.append(y)
            for v in range(Q):
                la, lb = cell(rep, e, a, v), cell(rep, e, b, (v - d) % Q)
                clauses += [[y, -la, -lb], [-y, -la, lb]]
        clauses.append(meets)
        at_most_one(meets)

with tempfile.NamedTemporaryFile('w', suffix='.cnf') as cnf:
    cnf.write('p cnf %d %d\n' % (count, len(clauses)))
    for clause in clauses:
        cnf.write(' '.join(map(str, clause)) + ' 0\n')
    cnf.flush()
    result = subprocess.run(['cadical', '-q', cnf.name], capture_output=True, text=True)
model = set()
for line in result.stdout.splitlines():
    if line.startswith('v '):
        model.update(int(t) for t in line[2:].split() if int(t) > 0)
if not model:
    sys.exit('no such matrix: ' + ' '.join(l for l in result.stdout.splitlines() if l.startswith('s ')))

matrix = [[Q if blank(rep, e, j) else next(v for v in range(Q) if cell(rep, e, j, v) in model) for j in range(K)]
          for rep, e in rows]
for a, b in itertools.combinations(range(K), 2):
    differences = sorted((r[a] - r[b]) % Q for r in matrix if r[a] < Q and r[b] < Q)
    assert differences == list(range(Q)), (a, b)
for r in matrix:
    print('{' + ', '.join(map(str, r)) + '},')

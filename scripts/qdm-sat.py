#!/usr/bin/env python3
"""Difference matrices with a symmetry, found by the SAT solver CaDiCaL
(Debian package cadical, 1.5.3).

    python3 scripts/qdm-sat.py FIELDS K EXPONENTS SIGMA TYPES
    python3 scripts/qdm-sat.py dm FIELDS K EXPONENTS SIGMA ORBITS
    python3 scripts/qdm-sat.py classes FIELDS S K EXPONENTS RHO SIGMA ORBITS

The first form: a (Q, K; 1, 1; u) quasi-difference matrix over G = GF(q1) x
GF(q2) x ..., FIELDS = q1,q2,... (prime powers, Q their product; one field
q gives GF(q), Z_q for q prime; an entry zm stands for the ring Z_m, its g
the least unit of the largest multiplicative order).  The matrix has Q + 2u
rows and K columns over G and a blank (printed Q); every column holds u
blanks, every row at most one, and for any two columns the differences over
the rows where both are filled run over G once.  With OA(u^2, K, u, 2) on
the blanks it gives OA((Q + u)^2, K, Q + u, 2), i.e. K - 2 mutually
orthogonal Latin squares of order Q + u (Colbourn and Dinitz, Handbook of
Combinatorial Designs, V.9).  u is read off TYPES.

The symmetry tau = (alpha, sigma), alpha the multiplier (g1^e1, g2^e2, ...)
acting coordinatewise (EXPONENTS = e1,e2,...; g the least primitive element
of its field; an entry e.f over GF(p^m) takes x to g^e x^(p^f), the f-th
power of the Frobenius map followed by the multiplier) and sigma a
permutation of the columns (SIGMA: sigma(0), ..., sigma(K - 1)), maps a row
r to r' with r'[sigma(j)] = alpha(r[j]), a blank to a blank.  TYPES lists
the representative rows, "b/o": the blank column b ("-" for none) and the
size o of the row's tau-orbit; a representative of orbit size o is fixed by
tau^o.  The rows of the matrix are tau^e(rep) for e < o, representatives in
the order given.  A representative whose orbit carries no multiplier
(alpha^o = 1) is normalized to a 0 in its first filled column.

The second form: an (n, K; 1) difference matrix over G as above (n the
order of G): n rows, K columns, and for any two columns the differences run
over G once.  It gives OA(n^2, K + 1, n, 2) (Colbourn and Dinitz, V.17).
An element of GF(p^e) is its coefficient vector over GF(p) in the base-p
digits of a code 0 ... q - 1 (p^i the coefficient of x^i), the field
GF(p)[x] modulo the least monic irreducible polynomial of degree e; an
element of G is the mixed-radix code of its coordinates.  The symmetry tau
= (alpha, sigma) maps rows as above.  ORBITS lists the orbit sizes o of the
representatives ("o*m" for m of them); each is fixed by tau^o, one whose
orbit carries no multiplier (alpha^o = 1) is normalized to 0 in column 0,
and representatives of one orbit size come in increasing order of their
difference in columns 0, 1.  A size written "o~" ("o~*m") is that of a
representative fixed by tau^o only up to a translation, tau^o(rep) = rep + h
for some h in G (a row of a difference matrix matters only up to one); it is
normalized to 0 in column 0 whatever its multiplier, and ordered among the
representatives of its size that are so written.
The model found is translated by rows (0 in column 0) and by columns (the
first row zero) and printed with its rows sorted by column 1, as codes
whose moduli are p repeated e times for each GF(p^e) and m for each Z_m.

The third form: an (m, K; S) class difference matrix over G as above (m
the order of G): S^2 m rows and K columns of symbols (i, g), a class i < S
and g in G, coded i m + g, such that for any two columns a, b, classes i,
i' and d in G exactly one row holds (i, g) in a and (i', g + d) in b.
Developed over G it gives OA((S m)^2, K, S m, 2), G acting on the symbols
in S orbits.  The symmetry tau = (rho, alpha, sigma), RHO a permutation of
the classes (rho(0), ..., rho(S - 1)), maps a row r to r' with
r'[sigma(j)] = (rho(i), alpha(g)) for r[j] = (i, g); ORBITS and the
normalization are as in the second form (a representative whose orbit
carries no multiplier holds an element 0 in column 0), the order of the
representatives of one size by the classes and difference they meet in
columns 0, 1.  The model found is printed with each row translated to the
element 0 in column 0, the rows sorted.

Each CNF (one variable per value of a representative's cell, one per row and
difference of two columns) goes to cadical -q; the first model is decoded,
checked and printed, one row per line.

Reached (the sources of src/construct/tabulated.cpp give the commands):
(13, 5; 1, 1; 1), (19, 6; 1, 1; 1), (25, 5; 1, 1; 1) and (37, 5; 1, 1; 1),
each with alpha of order 3 cycling three columns and fixing the others, in
0.6 s, 20 s, 2 min and about 40 min; (21, 5; 1, 1; 1) over Z3 x Z7 and
(33, 5; 1, 1; 1) over Z3 x Z11, alpha = (1, g) swapping two pairs of
columns, in 1 s and 3 s; (33, 5; 1, 1; 9) over Z3 x Z11, alpha = (1, g^2)
cycling the five columns, in 17 s; (33, 6; 1) and (39, 5; 1) in 28 s and 2 s;
(24, 7; 1) over Z3 x GF(8), alpha = (1, g) cycling seven columns, in 31 s;
(35, 6; 1) over Z5 x Z7, alpha = (g^2, g) of order 6 cycling three columns,
in 64 s; (21, 6; 1) over Z3 x Z7, (25, 5; 1, 1; 5) over Z5 x Z5 and
(21, 6; 1, 1; 5) over Z3 x Z7, alpha = 1 and sigma cycling five columns, in
7 s, 6 s and 6 s; (48, 5; 1) over GF(16) x Z3, alpha = (x^2, -1) cycling
four columns (dm 16,3 5 0.1,1 1,2,3,0,4 2*2,4*11), in 31 s; the
(7, 6; 2) class difference matrix over Z7, tau = (swapping the classes,
x -> 2x, cycling the six columns) (classes 7 2 6 2 1,0 1,2,3,4,5,0
1*2,2,6*4), in 26 s; the (28, 6; 1) over GF(4) x Z7, alpha = (w, 2)
swapping three pairs of columns, the orbit of size 3 fixed by tau^3 up to a
translation (dm 4,7 6 1,2 1,0,3,2,5,4 1,3~,6*4), in 3 s.  The
(25, 5; 1, 1; 1), outdone at 26 by the (21, 6; 1, 1; 5), came from
25 5 8 0,1,3,4,2 0/1,1/1,2/3,-/3,-/3,-/3,-/3,-/3,-/3,-/3,-/1, and the
(13, 5; 1, 1; 1), outdone at 14 by the (7, 6; 2), from
13 5 4 0,1,3,4,2 0/1,1/1,2/3,-/3,-/3,-/3,-/1.
Not reached: with sigma a cycle of columns of length dividing the order of
alpha plus up to three fixed ones, and every orbit partition of the rows
with at most three orbits below the largest size, nothing for Q = 13 (K = 6),
17, 23, 29, 41, 47 (K = 5, 6), 37, 43 (K = 6), 53, 59 (K = 7) and GF(25)
(K = 6), each instance unsatisfiable or stopped after 5 to 45 minutes;
nor, over about 800 symmetry types in 40 s each (the 37 stopped ones
again for 10 minutes), any further difference matrix at orders 24, 35, 36,
40, 44, 45, 48, 51, 52, 55, 56, 57 or 60 with one column more than the
family has there.  A second sweep took every alpha = (g1^((q1 - 1)/d1),
...) with d_i dividing q_i - 1, every sigma whose cycles have lengths
dividing the order d of alpha, one orbit of blank rows a cycle (u = 1) or
orbits of sizes dividing d giving u blanks a column, and at most two (for
some groups three or four) orbits of filled rows below d, and the sigma
with a cycle length (2, 3, 4 or 6) not dividing the order of alpha,
alpha = 1 among them: about 2500 instances, 4 or 5 minutes each, 11 of the
109 stopped ones again for 30 minutes (one unsatisfiable, ten stopped
again).  It found the two over Z3 x Z_p above and nothing for K = 5 to 7
over Z17, Z29 and Z41, K = 6 over Z13, Z23, Z47, GF(25) and Z3 x Z11,
K = 6 and 7 over Z37 and Z43 and Z3 x Z17, K = 7 over Z53, Z59,
Z3 x Z13, Z2 x Z17, Z2 x Z19, GF(4) x Z5, GF(4) x Z11, Z5 x Z7,
Z2 x Z5 x Z5, Z2 x GF(25), Z2 x GF(27) and Z2 x Z3 x GF(9), K = 9 over
GF(8) x Z7 and Z5 x Z11; nor with u > 1 for (21, 6; 1, 1; 5) over
Z3 x Z7, (25, 6; 1, 1; 5) over GF(25) and Z5 x Z5, (29, 6; 1, 1; 5),
(31, 6; 1, 1; 7), (35, 6 and 7; 1, 1; 7) over Z5 x Z7, (37, 6 and 7; 1, 1;
7), (43, 7; 1, 1; 8), (45, 7; 1, 1; 7) over GF(9) x Z5, (47, 7; 1, 1; 7)
and (53, 7; 1, 1; 7).  Most were unsatisfiable within seconds.  Without
symmetry, (17, 5; 1, 1; 1) and (13, 6; 1, 1; 1) ran 10 and 45 minutes
without an answer.  A third sweep took u = 4 to 9 wherever OA(u^2, K, u, 2)
exists and Q + u >= (K - 1) u, over every product of fields of order Q
(about 1000 instances, 3 or 4 minutes each): only the (33, 5; 1, 1; 9)
above; with sigma a 5-cycle of columns and alpha of any order, also
(25, 5; 1, 1; 5), (21, 6; 1, 1; 5) and (23, 5; 1, 1; 7).  Difference
matrices at orders 21, 24, 28, 35, 36, 39, 40, 44, 45, 48, 51, 52, 55, 56,
57 and 60 with one to three columns more than there were, tau as above with
up to seven fixed rows and three smaller orbits (about 8450 instances, 2 to
5 minutes each, 99 stopped, six of them again for 45 minutes): only the
(24, 7; 1) and (35, 6; 1) above.  A fourth sweep took alpha = 1 with sigma
of every cycle type, and alpha of every order with sigma having a cycle
length (2 to 9) not dividing it, up to three fixed rows and two smaller
orbits.  Difference matrices with one column more at 24, 28, 36, 39, 40,
44, 45, 48, 51, 52, 55, 56, 57 and 60, over the products of fields and over
Z2 x Z4 x Z3, Z2 x Z4 x Z5, Z2 x Z4 x Z7, Z2 x Z2 x Z9, Z4 x Z4 x Z3,
Z2 x Z8 x Z3, Z2 x Z2 x Z4 x Z3 and Z9 x Z5 (over these alpha = 1, and
alpha of every order with sigma's cycle lengths dividing it, up to seven
fixed rows and three smaller orbits; 3098 instances, 90 s to 2.5 min each,
72 stopped), gave only the (21, 6; 1) above; quasi-difference matrices with
one or two columns more, u = 1 at 14, 18, 24, 28, 30, 34, 36, 38, 39, 40,
42, 44, 45, 48, 51, 52, 54, 55, 56, 57 and 60 (Z27, Z3 x Z9, Z4 x Z11,
Z25 x Z2, Z2 x Z4 x Z7 and Z8 x Z7 among the groups) and u = 5 to 9 at 34,
38, 42, 44, 45, 48, 51, 52, 54 and 55 (890 instances, 150 s each, 114
stopped), nothing.  A fifth sweep, with a variant taking any automorphism
of G as a table, took alpha over the classes of Aut(G) holding no
coordinatewise multiplier (the Frobenius maps and the rest of GL(m, p) on
the Sylow subgroups Z2^2, Z2^3, Z2^4, Z3^2, Z2 x Z4, Z2^2 x Z4 and
Z4 x Z4), sigma of every cycle type, and as orbit sizes alpha's orbits on
G when sigma fixes two columns, else every partition with up to seven fixed
rows and three smaller orbits.  Difference matrices with one column more
at 24, 28, 36, 40, 44, 45, 48 (two more too), 52, 56 and 60, and with
every alpha but sigma fixing two columns also at 39, 51, 55 and 57 (13539
instances, 75 to 120 s each, 115 stopped, 38 of them again for 7 to 10
minutes: 2 unsatisfiable), gave only the (48, 5; 1) above, at 48 also over
Z2 x Z2 x Z4 x Z3; quasi-difference matrices (25, 6; 1, 1; 5) over
Z5 x Z5, (49, 7; 1, 1; 5) over Z7 x Z7, (45, 7; 1, 1; 7 and 9) over
GF(9) x Z5, (27, 7; 1, 1; 1) over Z3^3, (44, 8; 1, 1; 1) and
(44, 7; 1, 1; 7 and 8) over GF(4) x Z11, (50, 7; 1, 1; 1) over
Z2 x GF(25) and (52, 7; 1, 1; 8) over GF(4) x Z13 (1110 instances, 90 s
each, 46 stopped), nothing.  A sixth sweep took the third form, alpha any
coordinatewise multiplier, rho and sigma of every cycle type, and orbit
sizes the order of tau but for up to two fixed rows and two smaller orbits
(about 8950 instances, 60 to 90 s each, 434 stopped, 20 of them again for
8 minutes, stopped again): class difference matrices with S = 2 and K = 6
over Z7 (the one above), Z15, Z17, Z19, Z21, Z22 and Z26, K = 7 over Z7,
Z9, Z3 x Z3, GF(9), Z14, Z18, Z20, Z21, Z27 and Z3 x GF(9), K = 5 and 6 over
Z9, Z3 x Z3 and GF(9), K = 9 over Z12, and with S = 3 K = 5 to 7 over Z6,
K = 6 over Z10 and K = 7 over Z13 gave nothing else (64 instances were
left when it ended for time); nor did a variant with one infinite point
(S^2 m + 2S rows, each column S blanks; about 1330 instances, 158 stopped,
199 left) for S = 3, K = 7 over Z3 x Z3 and Z13, S = 3, K = 6 over Z11 and
S = 2, K = 7 over Z19.  A seventh sweep, with a variant taking every
representative up to a translation and letting tau also translate each
column and class (w[j][i] added, up to coboundaries, the translations of G
and the multipliers, at most one nonzero invariant a cycle of (column,
class) pairs), took alpha any coordinatewise multiplier, rho and sigma of
every cycle type with at most two fixed columns, and orbit sizes the order
of tau on the rows up to translation with any number of fixed rows, up to
two smaller orbits and at most eight representatives (19966 instances,
50 s each, 68 stopped; then 3462 with w = 0, 60 s each, 21 stopped; the 89
stopped ones again for 4 minutes, 87 stopped again): difference
matrices with one or two columns more over GF(8) x Z3, GF(8) x Z7, Z3 x Z19,
GF(16) x Z3, GF(8) x Z5, GF(4) x GF(9), GF(9) x Z5, Z5 x Z11, GF(4) x Z7,
GF(4) x Z3 x Z5, Z3 x Z13, Z3 x Z17, GF(4) x Z13 and GF(4) x Z11, and with
w = 0 over Z2 x Z4 x Z3, GF(4) x Z9, Z2 x Z4 x Z5, GF(4) x GF(4) x Z3,
Z2 x GF(8) x Z3, Z3 x Z3 x Z5, Z9 x Z5 and Z2 x Z4 x Z7; class difference
matrices (9, 5; 2) over GF(9), Z3 x Z3 and Z9, (15, 6; 2) over Z15,
(17, 6; 2) and (19, 6; 2), and with w = 0 (27, 7; 2) over GF(27) and
Z3 x GF(9), (18, 7; 2) over GF(9) x Z2, (20, 7; 2) over GF(4) x Z5,
(24, 7; 2) over GF(8) x Z3, (12, 9; 2) over GF(4) x Z3, (21, 6; 2) over
Z3 x Z7, (8, 9; 3) over Z2 x Z4 and GF(8) and (12, 7; 3) over GF(4) x Z3
gave only the (28, 6; 1) above, when its stopped instance ran again.  Its
tau at 52, (52, 6; 1) over GF(4) x Z13 with alpha = (w, 3), (w, 9) or
(w^2, 3) and orbits 1, 3, 6 x 8, stopped after 13 minutes (and, as
dm 4,13 6 1,4 or 1,8 1,0,3,2,5,4 1,3~,6*8, after 10).  With S odd there
is none over an abelian G with a nontrivial cyclic Sylow 2-subgroup: its
elements add up to its involution t, the differences of columns 0, 1 over
all rows add up to S^2 t, so do those of 1, 2 and those of 0, 2, their
sum, whence S^2 t = 0, false for S odd (S = 1 is Paige 1947).  The S = 3
instances over Z6 and Z10 above could not succeed.  The same holds for a
nonabelian G whose quotient G/G' has a nontrivial cyclic Sylow 2-subgroup
when S^2 |G'| is odd (map the symbols to G/G': every difference is met
|G'| times), so there is none with S = 3 over S3 either.
An eighth sweep, with variants, found nothing new.
 - Rows up to left translation over nonabelian groups, given as tables
   (alpha any automorphism up to conjugacy in Aut(G), sigma of every cycle
   type with at most two fixed columns or none moved, orbit sizes the
   order of tau, at most 12, but for up to two smaller orbits):
   (39, 6; 1) over Z13 x| Z3, (55, 7; 1) over Z11 x| Z5, (57, 8; 1) over
   Z19 x| Z3, (60, 6; 1) over A5 and (24, 8; 1) over the eleven
   nonabelian groups of order 24 with a noncyclic Sylow 2-subgroup (S4,
   SL(2, 3), Z2 x A4, Z3 x Q8, Z3 x D4, D12, Z3 x| D4 with kernel
   Z2 x Z2, Z2 x Z2 x S3, Z4 x S3, Z2 x Dic3 and Dic6): 3415 instances,
   20 or 30 s each, 23 stopped.
 - Quasi-difference matrices with every representative up to translation
   and the blanks placed by the solver, sigma with a cycle length sharing
   a prime with the order of G (elsewhere a translation changes nothing):
   with u = 1, (33, 6; 1, 1; 1) over Z3 x Z11, (44, 8; 1, 1; 1) over
   GF(4) x Z11, (51, 7; 1, 1; 1) over Z3 x Z17, (35, 7; 1, 1; 1) over
   Z5 x Z7, (39, 7; 1, 1; 1) over Z3 x Z13, (55, 9; 1, 1; 1) over
   Z5 x Z11 and (56, 9; 1, 1; 1) over GF(8) x Z7; with u = 5 to 9,
   (33, 6; 1, 1; 5), (35, 7; 1, 1; 7), (44, 7; 1, 1; 7 and 8) and
   (51, 7; 1, 1; 9) over the same groups, (45, 7; 1, 1; 7 and 9) over
   GF(9) x Z5, (48, 8; 1, 1; 7) over GF(16) x Z3, (52, 7; 1, 1; 8) over
   GF(4) x Z13 and (40, 7; 1, 1; 8) over GF(8) x Z5: 3063 instances, 45 s
   each, 6 stopped.
 - The seventh sweep's form with w = 0 and up to twelve representatives:
   difference matrices giving 7 columns at 36, 39, 40, 44, 48, 51, 52 and
   60, 8 at 45 and 55 and 9 at 24 (over GF(8) x Z3 and Z2 x Z4 x Z3);
   class difference matrices (30, 7; 2), (22, 6 and 7; 2) and (26, 6 and
   7; 2) over Z30, Z22 and Z26, and (3, 5; 6) and (3, 7; 6) with up to
   fourteen: 5739 instances, 45 s each, 38 stopped.
 - The 67 stopped ones and 5 cut short, again for 3 minutes: 12
   unsatisfiable, 60 stopped again.
 - (52, 6; 1) over GF(4) x Z13 with alpha = (w, 3) or (w, 9), sigma two
   3-cycles, a 3-cycle or none moved and orbits 1, 3 x 17, and (44, 6; 1)
   over GF(4) x Z11 with alpha = (w, 1), sigma two 3-cycles and orbits
   1 x 2, 3 x 14 (the instances of this shape not unsatisfiable within a
   minute), ran 45 and 35 minutes each under cadical --sat without a model.
"""
import itertools
from math import gcd
import subprocess
import sys
import tempfile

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


def exactly_one(lits):
    lits = list(lits)
    clauses.append(lits)
    at_most_one(lits)


def solve():
    """The true variables of cadical's first model of the clauses; exits if there is none."""
    with tempfile.NamedTemporaryFile('w', suffix='.cnf') as cnf:
        cnf.write('p cnf %d %d\n' % (count, len(clauses)))
        for clause in clauses:
            cnf.write(' '.join(map(str, clause)) + ' 0\n')
        cnf.flush()
        clauses.clear()
        result = subprocess.run(['cadical', '-q', cnf.name], capture_output=True, text=True)
    model = set()
    for line in result.stdout.splitlines():
        if line.startswith('v '):
            model.update(int(t) for t in line[2:].split() if int(t) > 0)
    if not model:
        sys.exit('no such matrix: ' + ' '.join(l for l in result.stdout.splitlines() if l.startswith('s ')))
    return model


def permutation(text, K, name='SIGMA', of='columns'):
    sigma = [int(t) for t in text.split(',')]
    if sorted(sigma) != list(range(K)):
        sys.exit('%s is no permutation of the %d %s' % (name, K, of))
    return sigma


def representatives(orbits, loose, K, n, sigma, image, plain, zero, translated):
    """x[rep][j][v], representative rep holding v in column j: exactly one v a cell, rep
    fixed by tau^o (v in column j puts image(o, v) in column sigma^o(j)) or, if loose[rep],
    fixed by tau^o up to a translation: for one h of G, v in column j puts
    translated[image(o, v)][h] in column sigma^o(j).  If its orbit carries no multiplier
    (plain(o)) or it is loose, the clause zero(cells) normalizes it."""
    x = []
    for o, free in zip(orbits, loose):
        cells = [[var() for v in range(n)] for j in range(K)]
        for values in cells:
            exactly_one(values)
        if free:
            shifts = [var() for h in translated[0]]
            exactly_one(shifts)
        for j in range(K):
            target = cells[power(sigma, j, o)]
            for v in range(n):
                w = image(o, v)
                if free:
                    clauses.extend([-cells[j][v], -shift, target[translated[w][h]]] for h, shift in enumerate(shifts))
                else:
                    clauses.append([-cells[j][v], target[w]])
        if plain(o) or free:
            clauses.append(zero(cells))
        x.append(cells)
    return x


def orbit_sizes(text, rows):
    """ORBITS ("o", "o*m" for m of size o, "o~" or "o~*m" for representatives fixed by tau^o
    up to a translation) as the list of sizes adding up to rows and the list of the loose."""
    orbits, loose = [], []
    for t in text.split(','):
        o, _, m = t.partition('*')
        orbits += [int(o.rstrip('~'))] * int(m or 1)
        loose += [o.endswith('~')] * int(m or 1)
    if sum(orbits) != rows:
        sys.exit('ORBITS give %d rows, not %d' % (sum(orbits), rows))
    return orbits, loose


def increasing(y, orbits, loose):
    """Clauses putting representatives of one orbit size (and looseness) in increasing order
    of their literal y[rep][0, 1][c], true for exactly one c."""
    for rep in range(1, len(orbits)):
        if (orbits[rep], loose[rep]) == (orbits[rep - 1], loose[rep - 1]):
            later = y[rep][0, 1]
            for c, lit in enumerate(y[rep - 1][0, 1]):
                clauses.append([-lit] + later[c + 1:])


def power(sigma, j, e):
    for _ in range(e):
        j = sigma[j]
    return j


def print_rows(matrix):
    for r in matrix:
        print('{' + ', '.join(map(str, r)) + '},')


def qdm(args):
    group = Group(args[0], args[2])
    Q, K = group.n, int(args[1])
    sigma = permutation(args[3], K)
    types = []
    for t in args[4].split(','):
        b, o = t.split('/')
        types.append((None if b == '-' else int(b), int(o)))
    alpha, inverse = group.powers(max(o for b, o in types))

    # x[rep][j][v]: representative rep holds v in column j.
    x = []
    for b, o in types:
        cells = {j: {v: var() for v in range(Q)} for j in range(K) if j != b}
        for values in cells.values():
            exactly_one(values.values())
        for j in cells:
            if power(sigma, j, o) == b:
                sys.exit('the blank of a row of orbit size %d is not fixed by tau^%d' % (o, o))
            for v in range(Q):
                clauses.append([-cells[j][v], cells[power(sigma, j, o)][alpha[o][v]]])
        if alpha[o] == alpha[0]:
            clauses.append([cells[min(cells)][0]])
        x.append(cells)

    rows = [(rep, e) for rep, (b, o) in enumerate(types) for e in range(o)]

    def blank(rep, e, j):
        b = types[rep][0]
        return b is not None and power(sigma, b, e) == j

    u = sum(blank(r, e, 0) for r, e in rows)
    if u < 1 or len(rows) != Q + 2 * u or any(sum(blank(r, e, j) for r, e in rows) != u for j in range(K)):
        sys.exit('TYPES give %d rows and %d blanks in column 0, not Q + 2u rows and u >= 1 blanks in every column'
                 % (len(rows), u))

    def cell(rep, e, j, v):
        """The literal of tau^e(rep) holding v in column j: rep holds alpha^-e v in sigma^-e(j)."""
        for _ in range(e):
            j = sigma.index(j)
        return x[rep][j][inverse[e][v]]

    for a, b in itertools.combinations(range(K), 2):
        for d in range(Q):
            meets = []
            for rep, e in rows:
                if blank(rep, e, a) or blank(rep, e, b):
                    continue
                y = var()
                meets.append(y)
                for v in range(Q):
                    la, lb = cell(rep, e, a, v), cell(rep, e, b, group.sub(v, d))
                    clauses.extend([[y, -la, -lb], [-y, -la, lb]])
            exactly_one(meets)

    model = solve()
    matrix = [[Q if blank(rep, e, j) else next(v for v in range(Q) if cell(rep, e, j, v) in model)
               for j in range(K)] for rep, e in rows]
    for a, b in itertools.combinations(range(K), 2):
        differences = sorted(group.sub(r[a], r[b]) for r in matrix if r[a] < Q and r[b] < Q)
        assert differences == list(range(Q)), (a, b)
    print_rows(matrix)


class Field:
    """GF(p^e): codes 0 ... q - 1, addition digitwise mod p, g the least primitive element."""

    def __init__(self, q):
        self.p = next((p for p in range(2, q + 1) if q % p == 0), None)
        if self.p is None:
            sys.exit('%d is no prime power' % q)
        self.e, r = 0, q
        while r % self.p == 0:
            r, self.e = r // self.p, self.e + 1
        if r != 1:
            sys.exit('%d is no prime power' % q)
        self.q = q
        # The least monic irreducible f of degree e: its low coefficients as a code.
        self.f = next(f for f in range(q) if all(self.remainder(f, h) for h in self.monic_below()))
        units = range(1, q)
        self.g = next(a for a in range(2 if q > 2 else 1, q) if len({self.pow(a, i) for i in units}) == q - 1)

    def digits(self, a, n):
        return [a // self.p ** i % self.p for i in range(n)]

    def monic_below(self):
        """Monic polynomials of degree 1 ... e - 1 as coefficient lists, low first."""
        for d in range(1, self.e):
            for low in range(self.p ** d):
                yield self.digits(low, d) + [1]

    def remainder(self, f, h):
        """Whether h leaves a nonzero remainder on x^e + f."""
        r = self.digits(f, self.e) + [1]
        for top in range(len(r) - 1, len(h) - 2, -1):
            t = r[top]
            for i, hc in enumerate(h):
                r[top - len(h) + 1 + i] = (r[top - len(h) + 1 + i] - t * hc) % self.p
        return any(r[:len(h) - 1])

    def add(self, a, b, sign=1):
        return sum((x + sign * y) % self.p * self.p ** i
                   for i, (x, y) in enumerate(zip(self.digits(a, self.e), self.digits(b, self.e))))

    def mul(self, a, b):
        pa, pb = self.digits(a, self.e), self.digits(b, self.e)
        prod = [0] * (2 * self.e - 1)
        for i, x in enumerate(pa):
            for j, y in enumerate(pb):
                prod[i + j] = (prod[i + j] + x * y) % self.p
        f = self.digits(self.f, self.e)
        for top in range(len(prod) - 1, self.e - 1, -1):
            t = prod[top]
            prod[top] = 0
            for i, fc in enumerate(f):
                prod[top - self.e + i] = (prod[top - self.e + i] - t * fc) % self.p
        return sum(c * self.p ** i for i, c in enumerate(prod[:self.e]))

    def pow(self, a, n):
        r = 1
        for _ in range(n):
            r = self.mul(r, a)
        return r


class Cyclic:
    """The ring Z_m (FIELDS entry zm): codes 0 ... m - 1, g a unit of the largest
    multiplicative order (the least such)."""

    def __init__(self, m):
        if m < 2:
            sys.exit('z%d is no ring of order 2 or more' % m)
        self.q = m
        units = [a for a in range(1, m) if gcd(a, m) == 1]
        self.g = max(units, key=lambda a: (self.order(a), -a))

    def order(self, a):
        k, b = 1, a
        while b != 1:
            b, k = b * a % self.q, k + 1
        return k

    def add(self, a, b, sign=1):
        return (a + sign * b) % self.q

    def mul(self, a, b):
        return a * b % self.q

    def pow(self, a, n):
        return pow(a, n, self.q)


class Group:
    """G = GF(q1) x GF(q2) x ... (FIELDS = q1,q2,..., zm for Z_m), its elements the mixed-radix
    codes of their coordinates, q1 most significant, and the automorphism alpha = (g1^e1, g2^e2,
    ...) acting coordinatewise (EXPONENTS = e1,e2,..., e.f for g^e x^(p^f))."""

    def __init__(self, fields, exponents):
        self.fields = [Cyclic(int(t[1:])) if t.startswith('z') else Field(int(t)) for t in fields.split(',')]
        # e or e.f: x -> g^e x^(p^f), f > 0 (a power of the Frobenius map) only over a field.
        self.exponents = [tuple(int(a) for a in (t + '.0').split('.')[:2]) for t in exponents.split(',')]
        if len(self.exponents) != len(self.fields):
            sys.exit('one exponent a field')
        if any(f and not isinstance(F, Field) for F, (k, f) in zip(self.fields, self.exponents)):
            sys.exit('a Frobenius power only over a field')
        self.n = 1
        for F in self.fields:
            self.n *= F.q
        self.difference = [[self.join([F.add(x, y, -1) for F, x, y in zip(self.fields, self.split(a), self.split(b))])
                            for b in range(self.n)] for a in range(self.n)]

    def split(self, a):
        coords = []
        for F in reversed(self.fields):
            coords.append(a % F.q)
            a //= F.q
        return coords[::-1]

    def join(self, coords):
        a = 0
        for F, c in zip(self.fields, coords):
            a = a * F.q + c
        return a

    def sub(self, a, b):
        return self.difference[a][b]

    def powers(self, top):
        """alpha^e as a table of the codes, and its inverse, for 0 <= e <= top."""
        alpha = [list(range(self.n))]
        for _ in range(top):
            alpha.append([self.join([F.mul(F.pow(F.g, k), F.pow(c, F.p ** f) if f else c)
                                     for F, (k, f), c in zip(self.fields, self.exponents, self.split(v))])
                          for v in alpha[-1]])
        return alpha, [[a.index(v) for v in range(self.n)] for a in alpha]


def dm(args):
    group = Group(args[0], args[2])
    n, K = group.n, int(args[1])
    sigma = permutation(args[3], K)
    orbits, loose = orbit_sizes(args[4], n)
    sub = group.sub
    alpha, inverse = group.powers(max(orbits))

    x = representatives(orbits, loose, K, n, sigma, lambda o, v: alpha[o][v], lambda o: alpha[o] == alpha[0],
                        lambda cells: [cells[0][0]], [[sub(v, sub(0, h)) for h in range(n)] for v in range(n)])

    # y[rep][a, b][d]: representative rep differs by d in columns a, b (a < b).
    y = []
    for cells in x:
        differ = {}
        for a, b in itertools.combinations(range(K), 2):
            differ[a, b] = [var() for d in range(n)]
            for d in range(n):
                for v in range(n):
                    la, lb = cells[a][v], cells[b][sub(v, d)]
                    clauses.extend([[differ[a, b][d], -la, -lb], [-differ[a, b][d], -la, lb]])
        y.append(differ)

    # Representatives of one orbit size in increasing order of their difference in columns 0, 1.
    increasing(y, orbits, loose)

    rows = [(rep, e) for rep, o in enumerate(orbits) for e in range(o)]

    def differs(rep, e, a, b, d):
        """The literal of tau^e(rep) differing by d in columns a, b: rep by alpha^-e d in sigma^-e."""
        for _ in range(e):
            a, b = sigma.index(a), sigma.index(b)
        d = inverse[e][d]
        return y[rep][a, b][d] if a < b else y[rep][b, a][sub(0, d)]

    for a, b in itertools.combinations(range(K), 2):
        for d in range(n):
            exactly_one(differs(rep, e, a, b, d) for rep, e in rows)

    model = solve()

    def entry(rep, e, j):
        for _ in range(e):
            j = sigma.index(j)
        v = next(v for v in range(n) if x[rep][j][v] in model)
        return alpha[e][v]

    matrix = [[entry(rep, e, j) for j in range(K)] for rep, e in rows]
    matrix = [[sub(v, r[0]) for v in r] for r in matrix]
    matrix = sorted(([sub(v, z) for v, z in zip(r, matrix[0])] for r in matrix), key=lambda r: r[1])
    for a, b in itertools.combinations(range(K), 2):
        assert sorted(sub(r[a], r[b]) for r in matrix) == list(range(n)), (a, b)
    print_rows(matrix)


def classes(args):
    group = Group(args[0], args[3])
    m, s, K = group.n, int(args[1]), int(args[2])
    n, R = s * m, s * s * m
    rho = permutation(args[4], s, 'RHO', 'classes')
    sigma = permutation(args[5], K)
    orbits, loose = orbit_sizes(args[6], R)
    sub = group.sub
    plus = [[sub(g, sub(0, d)) for d in range(m)] for g in range(m)]
    alpha, inverse = group.powers(max(orbits))

    def image(e, v):
        """tau^e of the symbol v = i m + g: rho^e(i) m + alpha^e(g)."""
        return power(rho, v // m, e) * m + alpha[e][v % m]

    x = representatives(orbits, loose, K, n, sigma, image, lambda o: alpha[o] == alpha[0],
                        lambda cells: [cells[0][i * m] for i in range(s)],
                        [[v // m * m + plus[v % m][h] for h in range(m)] for v in range(n)])

    # y[rep][a, b][(i s + i') m + d]: representative rep holds classes i, i' in columns a, b
    # (a < b) and their elements differ by d (g' - g).
    y = []
    for cells in x:
        differ = {}
        for a, b in itertools.combinations(range(K), 2):
            differ[a, b] = [var() for c in range(s * s * m)]
            for i, i2, d in itertools.product(range(s), range(s), range(m)):
                meet = differ[a, b][(i * s + i2) * m + d]
                for g in range(m):
                    la, lb = cells[a][i * m + g], cells[b][i2 * m + plus[g][d]]
                    clauses.extend([[meet, -la, -lb], [-meet, -la, lb]])
        y.append(differ)

    # Representatives of one orbit size in increasing order of their meeting in columns 0, 1.
    increasing(y, orbits, loose)

    rows = [(rep, e) for rep, o in enumerate(orbits) for e in range(o)]

    def meets(rep, e, a, b, i, i2, d):
        """The literal of tau^e(rep) meeting (i, i', d) in columns a, b: rep meets
        (rho^-e i, rho^-e i', alpha^-e d) in sigma^-e(a), sigma^-e(b)."""
        for _ in range(e):
            a, b, i, i2 = sigma.index(a), sigma.index(b), rho.index(i), rho.index(i2)
        d = inverse[e][d]
        return y[rep][a, b][(i * s + i2) * m + d] if a < b else y[rep][b, a][(i2 * s + i) * m + sub(0, d)]

    for a, b in itertools.combinations(range(K), 2):
        for i, i2, d in itertools.product(range(s), range(s), range(m)):
            exactly_one(meets(rep, e, a, b, i, i2, d) for rep, e in rows)

    model = solve()

    def entry(rep, e, j):
        for _ in range(e):
            j = sigma.index(j)
        return image(e, next(v for v in range(n) if x[rep][j][v] in model))

    matrix = [[entry(rep, e, j) for j in range(K)] for rep, e in rows]
    # Each row translated to the element 0 in column 0.
    matrix = sorted([v // m * m + sub(v % m, r[0] % m) for v in r] for r in matrix)
    for a, b in itertools.combinations(range(K), 2):
        assert sorted((r[a] // m, r[b] // m, sub(r[b] % m, r[a] % m)) for r in matrix) == \
            list(itertools.product(range(s), range(s), range(m))), (a, b)
    print_rows(matrix)


if len(sys.argv) > 1 and sys.argv[1] == 'dm':
    dm(sys.argv[2:])
elif len(sys.argv) > 1 and sys.argv[1] == 'classes':
    classes(sys.argv[2:])
else:
    qdm(sys.argv[1:])

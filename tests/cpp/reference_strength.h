// The strength checks and the design diagnostics written out literally, as
// the oracle of the tests and the baseline of the benchmarks: every symbol
// tuple scans all rows, every pair of rows is compared column by column, the
// column combinations of the general check advance like an odometer.  Same
// texts through oaprintf.  Valid for q >= 1 with q^t inside the int range and
// arrays whose counts fit in an int.
#ifndef OALIB_TESTS_REFERENCE_STRENGTH_H
#define OALIB_TESTS_REFERENCE_STRENGTH_H

#include <vector>

#include "base/console.h"
#include "base/matrix.h"
#include "galois/primes.h"

namespace oareference {

using oalib::matrix;
using oalib::oaprintf;

// Measures how close a design comes to an orthogonal array, by counting. Each strength check first
// rejects shapes that cannot have the strength, then compares the count of every symbol tuple with
// the one value lambda that balance requires, and returns 1 or 0 at the first mismatch.
// OA_strength climbs through the checks of strength 0, 1 and then OA_strt until one fails, and
// oastr reports the result. oaagree and oatriple look instead at coincidences between pairs of
// rows. The functions share no state; the two limits here affect only what is printed, never the
// verdict.
constexpr int BIGWORK = 100000000;
// Besides the notice of OA_strworkcheck, passing this limit switches on the progress line after
// each column in the checks of strength 1 and up, provided verbose is at least 1.
constexpr int MEDWORK = 10000000;

// work is a double so that estimates beyond the int range can still be compared and printed.
// Nothing is refused here: the caller goes on with the check whatever the estimate.
inline void OA_strworkcheck(double work, int str) {
  // The larger limit is tested first because work above it also exceeds MEDWORK; in the other
  // order the long-run warning could not be reached.
  if (work > BIGWORK) {
    oaprintf("If the array has strength %d, %g comparisons will\n", str, work);
    oaprintf("be required to prove it.  This might take a long time.\n");
    oaprintf("This warning is triggered when more than %d comparisons\n", BIGWORK);
    oaprintf("are required.  To avoid this warning increase BIGWORK in\n");
    oaprintf("oa.  Intermediate results will be printed.\n\n");
  } else if (work > MEDWORK) {
    oaprintf("Since more than %d comparisons may be required to\n", MEDWORK);
    oaprintf("to check whether the array has strength %d, intermediate\n", str);
    oaprintf("results will be printed.  To avoid this warning increase\n");
    oaprintf("MEDWORK in oa\n\n");
  }
}

// Walks column by column, so the exception named is the one in the lowest column, and within it
// the lowest row. An array without entries passes.
inline int OA_str0(int q, const matrix<int> &A, int verbose) {
  const int N = static_cast<int>(A.getRows()), k = static_cast<int>(A.getCols());
  for (int j = 0; j < k; j++)
    for (int i = 0; i < N; i++)
      if (A(i, j) < 0 || A(i, j) >= q) {
        if (verbose >= 2) {
          oaprintf("Array is not even of strength 0, that is there are elements\n");
          oaprintf("other than integers 0 through %d inclusive in it.\n", q - 1);
          oaprintf("The first exception is A[%d,%d] = %d.\n", i, j, A(i, j));
        }
        return 0;
      }
  if (verbose >= 2)
    oaprintf("The array has strength (at least) 0.\n");
  return 1;
}

// Entries outside 0 to q-1 fail here too: they match no s, so the counts of their column sum to
// less than N = q * lambda and some count falls short.
inline int OA_str1(int q, const matrix<int> &A, int verbose) {
  const int N = static_cast<int>(A.getRows()), k = static_cast<int>(A.getCols());
  const int lambda = N / q;
  // Without this test lambda would be a truncated quotient: 10 rows at q = 3 would give 3, though
  // three equal counts can only sum to 9.
  if (N % q != 0) {
    if (verbose >= 2) {
      oaprintf("The array cannot have strength 1, because the number\n");
      oaprintf("of rows %d is not a multiple of q = %d.\n", N, q);
    }
    return 0;
  }
  const double work = static_cast<double>(N) * static_cast<double>(k) * q;
  OA_strworkcheck(work, 1);
  for (int j = 0; j < k; j++) {
    for (int s = 0; s < q; s++) {
      int count = 0;
      for (int i = 0; i < N; i++)
        count += A(i, j) == s;
      if (count != lambda) {
        if (verbose >= 2) {
          oaprintf("Array is not of strength 1.  The first violation arises for\n");
          oaprintf("the number of times A[,%d] = %d.\n", j, s);
          oaprintf("This happened in %d rows, it should have happened in %d rows.\n", count, lambda);
        }
        return 0;
      }
    }
    if (work > MEDWORK && verbose >= 1)
      oaprintf("No violation of strength 1 involves column %d.\n", j);
  }
  if (verbose >= 2)
    oaprintf("The array has strength (at least) 1.\n");
  return 1;
}

// Too few columns or an indivisible row count is reported from verbose 1 on, an unbalanced pair
// only from 2.
inline int OA_str2(int q, const matrix<int> &A, int verbose) {
  const int N = static_cast<int>(A.getRows()), k = static_cast<int>(A.getCols());
  if (k <= 1) {
    if (verbose >= 1) {
      oaprintf("Array has only %d column(s).  At least two\n", k);
      oaprintf("columns are necessary for strength 2 to make sense.\n");
    }
    return 0;
  }
  const int q2 = q * q;
  if (N % q2 != 0) {
    if (verbose >= 1) {
      oaprintf("The array cannot have strength 2, because the number\n");
      oaprintf("of rows %d is not a multiple of q^2 = %d^2 = %d.\n", N, q, q2);
    }
    return 0;
  }
  const int lambda = N / q2;
  // This is C(k,2) * q^2 * N, the row visits of a full pass: q = 3, k = 4, N = 9 gives 3 * 9 * 36
  // * 0.5 = 486, that is 6 pairs times 9 tuples times 9 rows.
  const double work = static_cast<double>(k - 1) * q * q * static_cast<double>(k * N) * 0.5;
  OA_strworkcheck(work, 2);
  for (int j1 = 0; j1 < k; j1++) {
    // Starting past j1 visits each unordered pair once; swapping the two columns only swaps the
    // symbols and leaves the set of counts unchanged.
    for (int j2 = j1 + 1; j2 < k; j2++)
      for (int s1 = 0; s1 < q; s1++)
        for (int s2 = 0; s2 < q; s2++) {
          int count = 0;
          for (int i = 0; i < N; i++)
            if (A(i, j1) == s1 && A(i, j2) == s2)
              count++;
          if (count != lambda) {
            if (verbose >= 2) {
              oaprintf("Array is not of strength 2.  The first violation arises for\n");
              oaprintf("the number of times (A[,%d],A[,%d]) = (%d,%d).\n", j1, j2, s1, s2);
              oaprintf("This happened in %d rows, it should have happened in %d rows.\n", count, lambda);
            }
            return 0;
          }
        }
    // Pairs of j1 with a lower column were settled in earlier passes, so by now every pair
    // containing j1 has been checked. The last column has no partner left and gets its line at
    // once.
    if (work > MEDWORK && verbose >= 1)
      oaprintf("No violation of strength 2 involves column %d.\n", j1);
  }
  if (verbose >= 2)
    oaprintf("The array has strength (at least) 2.\n");
  return 1;
}

inline int OA_str3(int q, const matrix<int> &A, int verbose) {
  const int N = static_cast<int>(A.getRows()), k = static_cast<int>(A.getCols());
  if (k <= 2) {
    if (verbose >= 1) {
      oaprintf("Array has only %d column(s).  At least three\n", k);
      oaprintf("columns are necessary for strength 3 to make sense.\n");
    }
    return 0;
  }
  const int q3 = q * q * q;
  if (N % q3 != 0) {
    if (verbose >= 1) {
      oaprintf("The array cannot have strength 3, because the number\n");
      oaprintf("of rows %d is not a multiple of q^3 = %d^3 = %d.\n", N, q, q3);
    }
    return 0;
  }
  const int lambda = N / q3;
  // C(k,3) * q^3 * N: for q = 3, k = 4, N = 27 it is 3 * 2 * 27 * 108 / 6 = 2916, or 4 triples
  // times 27 tuples times 27 rows.
  const double work = static_cast<double>(k - 1) * static_cast<double>(k - 2) * q * q * q * static_cast<double>(k * N) / 6;
  OA_strworkcheck(work, 3);
  for (int j1 = 0; j1 < k; j1++) {
    for (int j2 = j1 + 1; j2 < k; j2++)
      for (int j3 = j2 + 1; j3 < k; j3++)
        for (int s1 = 0; s1 < q; s1++)
          for (int s2 = 0; s2 < q; s2++)
            for (int s3 = 0; s3 < q; s3++) {
              int count = 0;
              for (int i = 0; i < N; i++)
                if (A(i, j1) == s1 && A(i, j2) == s2 && A(i, j3) == s3)
                  count++;
              if (count != lambda) {
                if (verbose >= 2) {
                  oaprintf("Array is not of strength 3.  The first violation arises for\n");
                  oaprintf("the number of times (A[,%d],A[,%d],A[,%d]) = (%d,%d,%d).\n", j1, j2, j3, s1, s2, s3);
                  oaprintf("This happened in %d rows, it should have happened in %d rows.\n", count, lambda);
                }
                return 0;
              }
            }
    if (work > MEDWORK && verbose >= 1)
      oaprintf("No violation of strength 3 involves column %d.\n", j1);
  }
  if (verbose >= 2)
    oaprintf("The array has strength (at least) 3.\n");
  return 1;
}

inline int OA_str4(int q, const matrix<int> &A, int verbose) {
  const int N = static_cast<int>(A.getRows()), k = static_cast<int>(A.getCols());
  if (k <= 3) {
    if (verbose >= 1) {
      oaprintf("Array has only %d column(s).  At least four\n", k);
      oaprintf("columns are necessary for strength 4 to make sense.\n");
    }
    return 0;
  }
  const int q4 = q * q * q * q;
  if (N % q4 != 0) {
    if (verbose >= 1) {
      oaprintf("The array cannot have strength 4, because the number\n");
      oaprintf("of rows %d is not a multiple of q^4 = %d^4 = %d.\n", N, q, q4);
    }
    return 0;
  }
  const int lambda = N / q4;
  // C(k,4) * q^4 * N, the factor k sitting inside k * N: q = 2, k = 5, N = 16 gives 4 * 3 * 2 * 80
  // * 16 / 24 = 1280, or 5 * 16 * 16.
  const double work = static_cast<double>(k - 1) * static_cast<double>(k - 2) * static_cast<double>(k - 3) *
                      static_cast<double>(k * N) * static_cast<double>(q4) / 24;
  OA_strworkcheck(work, 4);
  for (int j1 = 0; j1 < k; j1++) {
    for (int j2 = j1 + 1; j2 < k; j2++)
      for (int j3 = j2 + 1; j3 < k; j3++)
        for (int j4 = j3 + 1; j4 < k; j4++)
          for (int s1 = 0; s1 < q; s1++)
            for (int s2 = 0; s2 < q; s2++)
              for (int s3 = 0; s3 < q; s3++)
                for (int s4 = 0; s4 < q; s4++) {
                  int count = 0;
                  for (int i = 0; i < N; i++)
                    if (A(i, j1) == s1 && A(i, j2) == s2 && A(i, j3) == s3 && A(i, j4) == s4)
                      count++;
                  if (count != lambda) {
                    if (verbose >= 2) {
                      oaprintf("Array is not of strength 4.  The first violation arises for\n");
                      oaprintf("the number of times (A[,%d],A[,%d],A[,%d],A[,%d]) = (%d,%d,%d,%d).\n", j1, j2, j3,
                               j4, s1, s2, s3, s4);
                      oaprintf("This happened in %d rows, it should have happened in %d rows.\n", count, lambda);
                    }
                    return 0;
                  }
                }
    if (work > MEDWORK && verbose >= 1)
      oaprintf("No violation of strength 4 involves column %d.\n", j1);
  }
  if (verbose >= 2)
    oaprintf("The array has strength (at least) 4.\n");
  return 1;
}

// Replaces the nested loops of the fixed-strength checks by two counters, columns and symbols,
// whose last position moves fastest. Combinations therefore come in the same order as there, and
// the first violation found is the same one.
inline int OA_strt(int q, const matrix<int> &A, int t, int verbose) {
  const int N = static_cast<int>(A.getRows()), k = static_cast<int>(A.getCols());
  if (t < 0) {
    if (verbose >= 1) {
      oaprintf("Don't know how to verify strength %d.  It doesn't\n", t);
      oaprintf("make sense.\n");
    }
    return 0;
  }
  if (k < t) {
    if (verbose >= 1) {
      oaprintf("Array has only %d column(s).  At least %d\n", k, t);
      oaprintf("columns are necessary for strength %d to make sense.\n", t);
    }
    return 0;
  }
  // Strength 0 has to leave before the counters are set up, since they index position t - 1.
  if (t == 0)
    return OA_str0(q, A, verbose);
  const int Q = oalib::primes::ipow(q, t);
  if (N % Q != 0) {
    if (verbose >= 1) {
      oaprintf("The array cannot have strength %d, because the number\n", t);
      oaprintf("of rows %d is not a multiple of q^%d = %d^%d = %d.\n", N, t, q, t, Q);
    }
    return 0;
  }
  const int lambda = N / Q;
  // The first combination is columns 0 to t-1 with all symbols 0. Both vectors must stay at the
  // failing combination when a violation is found, because the report prints them.
  std::vector<int> columns(t), symbols(t, 0);
  for (int i = 0; i < t; i++)
    columns[i] = i;
  double work = static_cast<double>(Q * N);
  for (int i = 0; i < t; i++)
    work *= static_cast<double>(k - i) / static_cast<double>(i + 1);
  // M becomes C(k,t), the number of column sets. Multiplying everything before dividing keeps each
  // division exact: k = 5, t = 3 gives 60, then 60, 30 and 10.
  int M = 1;
  for (int i = 0; i < t; i++)
    M *= k - i;
  for (int i = 1; i <= t; i++)
    M /= i;
  OA_strworkcheck(work, t);
  // Declared outside the loops because the report after the violation label still needs the last
  // count.
  int count = 0;
  for (int m = 0; m < M; m++) {
    for (int tuple = 0; tuple < Q; tuple++) {
      count = 0;
      for (int r = 0; r < N; r++) {
        bool match = true;
        for (int i = 0; i < t && match; i++)
          match = A(r, columns[i]) == symbols[i];
        if (match)
          count++;
      }
      // The jump comes before the symbols advance, so they still name the tuple that was
      // miscounted.
      if (count != lambda)
        goto violation;
      int p = t - 1;
      // Adds one in base q with carry to the left: for q = 2, 011 becomes 100. After Q steps all
      // digits are back at 0, ready for the next column set without a reset.
      symbols[p] = (symbols[p] + 1) % q;
      while (symbols[p] == 0 && p > 0) {
        p--;
        symbols[p] = (symbols[p] + 1) % q;
      }
    }
    {
      int p = t - 1;
      // Position p wraps at k - (t - 1 - p), which leaves room for the larger columns after it.
      // With k = 5, t = 3, the set (0,3,4) turns into (1,0,0) here, and the loop further down
      // raises it to (1,2,3).
      columns[p] = (columns[p] + 1) % k;
      while (columns[p] == 0 && p > 0) {
        p--;
        columns[p] = (columns[p] + 1) % (k - (t - 1 - p));
      }
    }
    // A zero in columns[1] means the carry has reached columns[0], so the previous leading column
    // is finished. This must be tested before the repair below overwrites the zero; t >= 2 guards
    // the index. After the last set columns[0] has wrapped to 0 and the line names column k - 1.
    if (work > MEDWORK && verbose >= 1 && t >= 2 && columns[1] == 0)
      oaprintf("No violation of strength %d involves column %d.\n", t, (columns[0] + k - 1) % k);
    // Restores strictly increasing columns from left to right, each wrapped position becoming its
    // left neighbour plus one.
    for (int i = 0; i + 1 < t; i++)
      if (columns[i] >= columns[i + 1])
        columns[i + 1] = columns[i] + 1;
  }
  if (verbose >= 2)
    oaprintf("The array has strength (at least) %d.\n", t);
  return 1;
violation:
  if (verbose >= 2) {
    oaprintf("Array is not of strength %d.  The first violation arises for\n", t);
    oaprintf("the number of times (");
    for (int i = 0; i < t; i++)
      oaprintf("A(,%d)%s", columns[i], i < t - 1 ? "," : ")");
    oaprintf(" = (");
    for (int i = 0; i < t; i++)
      oaprintf("%d%s", symbols[i], i < t - 1 ? "," : ").\n");
    oaprintf("This happened in %d rows, it should have happened in %d rows.\n", count, lambda);
  }
  return 0;
}

// Stores the highest strength confirmed, or -1 when some entry is not a symbol. Stopping at the
// first failure is enough because strength t implies every lower strength.
inline void OA_strength(int q, const matrix<int> &A, int *str, int verbose) {
  *str = -1;
  if (OA_str0(q, A, verbose) != 1)
    return;
  *str = 0;
  if (OA_str1(q, A, verbose) != 1)
    return;
  *str = 1;
  // The loop needs no bound: at the latest t = k + 1 fails in OA_strt for lack of columns.
  for (int t = 2;; t++) {
    if (OA_strt(q, A, t, verbose) != 1)
      return;
    *str = t;
  }
}

// The facade's diagnostics on the design A with nrow rows, ncol columns.
inline int oastr(int q, const matrix<int> &A, bool verbose) {
  int str;
  // The level 2 is fixed, so the checks print their findings whatever verbose says; verbose
  // governs only the closing summary.
  OA_strength(q, A, &str, 2);
  if (verbose) {
    if (str < 0) {
      oaprintf("\nThe array does not even have strength 0, meaning that\n");
      oaprintf("it is not composed of symbols 0 through %d.\n", q - 1);
    } else
      oaprintf("\nThe array has strength %d and no higher strength.\n", str);
  }
  return str;
}

// Returns the largest number of columns in which two distinct rows coincide, 0 when there are
// fewer than two rows.
inline int oaagree(const matrix<int> &A, int nrow, int ncol, bool verbose) {
  int best = 0, besti = 0, bestj = 0;
  for (int i = 0; i < nrow; i++) {
    for (int j = i + 1; j < nrow; j++) {
      int agree = 0;
      for (int c = 0; c < ncol; c++)
        agree += A(i, c) == A(j, c);
      // The strict comparison keeps the first pair that reaches the maximum; later ties are
      // neither printed nor recorded.
      if (agree > best) {
        if (verbose)
          oaprintf("New max %d %d %d\n", i, j, agree);
        best = agree;
        besti = i;
        bestj = j;
      }
    }
    if (verbose && i > 0 && i % 50 == 0)
      oaprintf("Checked rows <= %d vs all other rows.\n", i);
  }
  if (verbose) {
    // With best still 0 no pair was recorded, and besti and bestj hold only their initial zeros.
    if (best == 0)
      oaprintf("No two distinct rows agree in any columns.\n");
    else {
      oaprintf("Maximum number of columns matching for two distinct rows is %d.\n", best);
      oaprintf("This is attained by rows %d and %d.\n", besti, bestj);
    }
  }
  return best;
}

// The result counts column triples, not row pairs: a triple adds one however many pairs of rows
// agree in it. Fewer than three columns give 0.
inline int oatriple(const matrix<int> &A, int nrow, int ncol, bool verbose) {
  int count = 0;
  for (int c1 = 0; c1 < ncol; c1++)
    for (int c2 = c1 + 1; c2 < ncol; c2++)
      for (int c3 = c2 + 1; c3 < ncol; c3++) {
        // Counts pairs, so three rows alike in these columns contribute 3 matches, and four
        // contribute 6.
        int matches = 0;
        for (int r1 = 0; r1 < nrow; r1++)
          for (int r2 = r1 + 1; r2 < nrow; r2++)
            if (A(r1, c1) == A(r2, c1) && A(r1, c2) == A(r2, c2) && A(r1, c3) == A(r2, c3))
              matches++;
        if (matches > 0) {
          count++;
          if (verbose)
            oaprintf("Cols %d %d %d match in %d distinct pairs of rows.\n", c1, c2, c3, matches);
        }
      }
  if (verbose) {
    oaprintf("There are %d distinct triples of columns that agree\n", count);
    oaprintf("in at least two distinct rows.\n");
  }
  return count;
}

} // namespace oareference

#endif
